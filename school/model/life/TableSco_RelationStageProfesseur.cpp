// The teachers who follow an internship.
#include "school/model/life/TableSco_RelationStageProfesseur.h"

namespace tessaron {

// --- TXiRelationStageProfesseur_Base

TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base(TXiClientServeur_* AProfesseurs,
                                                                 TXiClientServeur_* AStages)
    : FProfesseurs(AProfesseurs), FStages(AStages) {
  FIndex[0] = CreerIndex(true, {u"NumeroStage", u"NumeroProfesseur"});
  // The rank index sits in slot 1 and the one by teacher in slot 2, the reverse of
  // TXiRelationStageMaitreDeStage_Base: Index2() and Index3() cannot be swapped between the two
  // tables by analogy.
  FIndex[1] = CreerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
  FIndex[2] = CreerIndex(false, {u"NumeroProfesseur", u"NumeroStage"});
}

void TXiRelationStageProfesseur_Base::DeclarerReferencements() {
  TXiSco<TypeRelationStageProfesseur>::DeclarerReferencements();
  // Without its table a reference is not declared, and its numbers go unchecked.
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  if (FStages) DeclarerReference({u"NumeroStage"}, FStages, false);
}

// --- TXiRelationStageProfesseur

std::vector<uint32_t> TXiRelationStageProfesseur::ListerParProfesseur(uint32_t AProfesseur) {
  TypeRelationStageProfesseur LCle;
  LCle.NumeroProfesseur = AProfesseur;
  // The teacher leads index 3; the internship, left at 0 in the key, is not compared at level 1.
  return Index3()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationStageProfesseur::ListerParStage(uint32_t AStage) {
  TypeRelationStageProfesseur LCle;
  LCle.NumeroStage = AStage;
  // Index 2 rather than index 1, which would order the links by teacher number instead of rank.
  return Index2()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
