// The pairings of a profession with a situation.
#include "school/model/people/TableSco_RelationProfessionSituation.h"

namespace tessaron {

TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base(
    TXiProfession* AProfessions, TXiSituation* ASituations)
    : FProfessions(AProfessions), FSituations(ASituations) {
  FIndexProfessionSituation = CreerIndex(true, {u"NumeroProfession", u"NumeroSituation"});
  FIndexSituationProfession = CreerIndex(false, {u"NumeroSituation", u"NumeroProfession"});
}

void TXiRelationProfessionSituation_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfessionSituation>::DeclarerReferencements();
  if (FProfessions) DeclarerReference({u"NumeroProfession"}, FProfessions, false);
  if (FSituations) DeclarerReference({u"NumeroSituation"}, FSituations, false);
}

std::vector<uint32_t> TXiRelationProfessionSituation::ListerParProfession(
    uint32_t ANumeroProfession) {
  TypeRelationProfessionSituation LCle;
  LCle.NumeroProfession = ANumeroProfession;
  return FIndexProfessionSituation->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfessionSituation::ListerParSituation(
    uint32_t ANumeroSituation) {
  TypeRelationProfessionSituation LCle;
  LCle.NumeroSituation = ANumeroSituation;
  return FIndexSituationProfession->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
