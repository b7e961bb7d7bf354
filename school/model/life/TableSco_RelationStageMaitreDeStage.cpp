// The internship masters who follow an internship.
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"

namespace tessaron {

// --- TXiRelationStageMaitreDeStage_Base

TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base(TXiClientServeur_* AMaitres,
                                                                       TXiClientServeur_* AStages)
    : FMaitres(AMaitres), FStages(AStages) {
  // Index1() to Index3() return slots 0 to 2, so a change in the order of these slots changes what
  // the searches below read.
  FIndex[0] = CreerIndex(true, {u"NumeroStage", u"NumeroMaitreDeStage"});
  FIndex[1] = CreerIndex(false, {u"NumeroMaitreDeStage", u"NumeroStage"});
  // Not unique, so two masters of one internship may share the same OrdreHierarchique.
  FIndex[2] = CreerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
}

void TXiRelationStageMaitreDeStage_Base::DeclarerReferencements() {
  TXiSco<TypeRelationStageMaitreDeStage>::DeclarerReferencements();
  // A null table leaves its reference undeclared and so unchecked.
  if (FMaitres) DeclarerReference({u"NumeroMaitreDeStage"}, FMaitres, false);
  if (FStages) DeclarerReference({u"NumeroStage"}, FStages, false);
}

// --- TXiRelationStageMaitreDeStage

std::vector<uint32_t> TXiRelationStageMaitreDeStage::ListerParMaitreDeStage(uint32_t AMaitre) {
  TypeRelationStageMaitreDeStage LCle;
  LCle.NumeroMaitreDeStage = AMaitre;
  // Only the first field of the index is compared, so the other fields of the key can keep their
  // defaults.
  return Index2()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationStageMaitreDeStage::ListerParStage(uint32_t AStage) {
  TypeRelationStageMaitreDeStage LCle;
  LCle.NumeroStage = AStage;
  // Index 1 also starts with the internship but would order the links by master number; index 3
  // gives them by rank.
  return Index3()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
