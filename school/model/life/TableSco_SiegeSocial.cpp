// The head offices of host companies.
#include "school/model/life/TableSco_SiegeSocial.h"

namespace tessaron {

// Creates the indexes of the head offices and declares their references. The class keeps no
// pointer to these indexes. A head office may have no insurance company: 0 is accepted there.
TXiSiegeSocial_Base::TXiSiegeSocial_Base(TXiClientServeur_* AAssurances,
                                         TXiClientServeur_* ACoordonnees)
    : FAssurances(AAssurances), FCoordonnees(ACoordonnees) {
  CreerIndex(false, {u"Nom"});
  CreerIndex(false, {u"NumeroCompagnieAssurance"});
  CreerIndex(false, {u"NumeroCoordonnees"});
}

void TXiSiegeSocial_Base::DeclarerReferencements() {
  TXiSco<TypeSiegeSocial>::DeclarerReferencements();
  if (FAssurances) DeclarerReference({u"NumeroCompagnieAssurance"}, FAssurances, true);
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

}  // namespace tessaron
