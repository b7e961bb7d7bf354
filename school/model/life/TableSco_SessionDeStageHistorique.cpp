// The internship sessions of past school years.
#include "school/model/life/TableSco_SessionDeStageHistorique.h"

namespace tessaron {

// Creates the indexes of past sessions and declares their type, for which 0 is refused, unlike in
// the current sessions. The unique key lets a label return in another year or type.
TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base(TXiClientServeur_* ATypes)
    : FTypes(ATypes) {
  FIndexAnneeTypeLibelle = CreerIndex(true, {u"Annee", u"NumeroTypeDeStage", u"Libelle"});
  FIndexType = CreerIndex(false, {u"NumeroTypeDeStage"});
}

void TXiSessionDeStageHistorique_Base::DeclarerReferencements() {
  TXiSco<TypeSessionDeStageHistorique>::DeclarerReferencements();
  if (FTypes) DeclarerReference({u"NumeroTypeDeStage"}, FTypes, false);
}

}  // namespace tessaron
