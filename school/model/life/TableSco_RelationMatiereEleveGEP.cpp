// The subjects of the pupil copies.
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"

namespace tessaron {

// Holds the ranked subject list of each pupil copy. One index, led by the pupil copy and then the
// rank, serves exact searches and lists in rank order; the other finds the relations of a subject
// copy. The subject list is built from the relation list, so it inherits its order.
TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base(TXiClientServeur_* AElevesGEP,
                                                                 TXiClientServeur_* AMatieresGEP)
    : FElevesGEP(AElevesGEP), FMatieresGEP(AMatieresGEP) {
  // Rang is part of the unique key, so one subject may stand at two ranks of the same list, and
  // two subjects may share a rank.
  FIndexEleveRangMatiere = CreerIndex(true, {u"NumeroEleveGEP", u"Rang", u"NumeroMatiereGEP"});
  FIndexMatiere = CreerIndex(false, {u"NumeroMatiereGEP"});
}

void TXiRelationMatiereEleveGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationMatiereEleveGEP>::DeclarerReferencements();
  if (FElevesGEP) DeclarerReference({u"NumeroEleveGEP"}, FElevesGEP, false);
  if (FMatieresGEP) DeclarerReference({u"NumeroMatiereGEP"}, FMatieresGEP, false);
}

TXiRelationMatiereEleveGEP::TXiRelationMatiereEleveGEP(TXiClientServeur_* AElevesGEP,
                                                       TXiClientServeur_* AMatieresGEP)
    : TXiRelationMatiereEleveGEP_Base(AElevesGEP, AMatieresGEP) {}

uint32_t TXiRelationMatiereEleveGEP::TrouverRelation(uint32_t AEleveGEP, uint32_t ARang,
                                                     uint32_t AMatiereGEP) {
  TypeRelationMatiereEleveGEP LCle;
  LCle.NumeroEleveGEP = AEleveGEP;
  LCle.Rang = ARang;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  // The rank must be given exactly: a subject held at rank 2 is not found when asked for at rank
  // 1.
  return FIndexEleveRangMatiere->Chercher(&LCle, 0);
}

TCardinalDynArray TXiRelationMatiereEleveGEP::ListerParEleveGEP(uint32_t AEleveGEP) {
  TypeRelationMatiereEleveGEP LCle;
  LCle.NumeroEleveGEP = AEleveGEP;
  return FIndexEleveRangMatiere->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationMatiereEleveGEP::ListerParMatiereGEP(uint32_t AMatiereGEP) {
  TypeRelationMatiereEleveGEP LCle;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  return FIndexMatiere->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationMatiereEleveGEP::ListerMatieresGEPDEleveGEP(uint32_t AEleveGEP) {
  TCardinalDynArray r;
  // Repeats are kept: rows of rank 1 and 2 that both name subject 30 give 30, 30. A relation
  // number without a row is skipped.
  for (uint32_t n : ListerParEleveGEP(AEleveGEP))
    if (const TypeRelationMatiereEleveGEP* a = TrouverArticle(n)) r.push_back(a->NumeroMatiereGEP);
  return r;
}

}  // namespace tessaron
