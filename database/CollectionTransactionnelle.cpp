// Errors of the transactional collections and tables.
#include "database/CollectionTransactionnelle.h"

#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

void ErreurCommitSansTransaction(UStringView AQui) {
  throw EInvalidOperation(Format(RS_CommitSansTransaction, {AQui}));
}

void ErreurRollbackSansTransaction(UStringView AQui) {
  throw EInvalidOperation(Format(RS_RollbackSansTransaction, {AQui}));
}

void ErreurListeNonTriee() {
  throw ERangeError(Charger(RS_ListeNonTriee));
}

}  // namespace tessaron
