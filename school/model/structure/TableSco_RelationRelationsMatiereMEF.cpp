// The links between subject-MEF relations.
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"

#include <algorithm>

namespace tessaron {

// Keeps pairs of mother and daughter subject-MEF relations and answers through two indexes, one
// led by the mother, one unique on the daughter. The tests on a relation and the listing of a MEF
// read the relation's own row in the relations table, then count its daughters here. Without that
// table they answer false or an empty list.
TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelations)
    : TXiSco<TypeRelationRelationsMatiereMEF>(0), FRelations(ARelations) {
  FIndexMereFille = CreerIndex(false, {u"NumeroRelationMere", u"NumeroRelationFille"});
  FIndexFille = CreerIndex(true, {u"NumeroRelationFille"});
}

void TXiRelationRelationsMatiereMEF_Base::DeclarerReferencements() {
  TXiSco<TypeRelationRelationsMatiereMEF>::DeclarerReferencements();
  if (!FRelations) return;
  DeclarerReference({u"NumeroRelationFille"}, FRelations, false);
  DeclarerReference({u"NumeroRelationMere"}, FRelations, false);
}

uint32_t TXiRelationRelationsMatiereMEF::GetNumeroParFille(uint32_t AFille) {
  TypeRelationRelationsMatiereMEF LCle;
  LCle.NumeroRelationFille = AFille;
  return FIndexFille->Chercher(&LCle, 0);
}

// The numbers returned are those of link rows; the daughter itself is in each row's
// NumeroRelationFille.
std::vector<uint32_t> TXiRelationRelationsMatiereMEF::ListerFilles(uint32_t AMere) {
  TypeRelationRelationsMatiereMEF LCle;
  LCle.NumeroRelationMere = AMere;
  return FIndexMereFille->ChercherNumeros(&LCle, 1);
}

int32_t TXiRelationRelationsMatiereMEF::NombreFilles(uint32_t AMere) {
  TypeRelationRelationsMatiereMEF LCle;
  LCle.NumeroRelationMere = AMere;
  return FIndexMereFille->NbEgaux(&LCle, 1);
}

bool TXiRelationRelationsMatiereMEF::EstRacineSansFille(uint32_t ARelation) {
  const TypeRelationMatiereMEF* r = Relations() ? Relations()->TrouverArticle(ARelation) : nullptr;
  // A root names itself as mother in its own row: relation 12 passes when its NumeroRelationMere
  // is 12 and no link here has 12 as mother.
  return r && r->NumeroRelationMere == ARelation && NombreFilles(ARelation) == 0;
}

bool TXiRelationRelationsMatiereMEF::EstRelationFeuilleActive(uint32_t ARelation) {
  const TypeRelationMatiereMEF* r = Relations() ? Relations()->TrouverArticle(ARelation) : nullptr;
  return r && !r->Desactivee && NombreFilles(ARelation) == 0;
}

std::vector<uint32_t> TXiRelationRelationsMatiereMEF::ListerRelationsDuMEF(uint32_t AMEF,
                                                                           bool AAvecMeres,
                                                                           bool AAvecDesactivees) {
  std::vector<uint32_t> r;
  if (!Relations()) return r;
  TypeRelationMatiereMEF LCle;
  LCle.NumeroMEF = AMEF;
  for (uint32_t n : Relations()->IndexMEFMatiereModalite()->ChercherNumeros(&LCle, 1)) {
    const TypeRelationMatiereMEF* a = Relations()->TrouverArticle(n);
    if (!a) continue;
    // With relations 4, 7 and 9, where 4 is the mother of 7 and 9 is disabled, both options false
    // give {7} and both true give {4, 7, 9}.
    if (!AAvecMeres && NombreFilles(n) > 0) continue;
    if (a->Desactivee && !AAvecDesactivees) continue;
    r.push_back(n);
  }
  // A set of numbers.
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
