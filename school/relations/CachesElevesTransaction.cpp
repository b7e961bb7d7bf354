// The pupils' caches reset now and at the end of the transaction.
#include "school/relations/CachesElevesTransaction.h"

#include "database/ActionsFinTransaction.h"
#include "school/base/BaseXiSco.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

void ReinitialiserCachesElevesJusquAFinTransaction(TBaseXiSco* ABase) {
  const auto LReinitialiser = [ABase] {
    if (TRequetesEleve* e = ABase->RequetesEleve()) e->ReinitialiserCaches();
  };
  LReinitialiser();
  AjouterActionFinTransaction(ABase, u"TRequetesEleve.ReinitialiserCaches", LReinitialiser);
}

}  // namespace tessaron
