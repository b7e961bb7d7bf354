// The grading periods to which an internship belongs.
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"

namespace tessaron {

// --- TXiRelationStagePeriodeNotation_Base

TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base(
    TXiClientServeur_* APeriodes, TXiClientServeur_* AStages)
    : FPeriodes(APeriodes), FStages(AStages) {
  FIndex[0] = CreerIndex(true, {u"NumeroStage", u"NumeroPeriodeNotation"});
  // The unique index starts with the internship and cannot serve a search by period alone, hence
  // this second one.
  FIndex[1] = CreerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiRelationStagePeriodeNotation_Base::DeclarerReferencements() {
  TXiSco<TypeRelationStagePeriodeNotation>::DeclarerReferencements();
  // Each reference is declared only when its table was given; false makes it required.
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, false);
  if (FStages) DeclarerReference({u"NumeroStage"}, FStages, false);
}

// --- TXiRelationStagePeriodeNotation

std::vector<uint32_t> TXiRelationStagePeriodeNotation::ListerParStage(uint32_t AStage) {
  TypeRelationStagePeriodeNotation LCle;
  LCle.NumeroStage = AStage;
  // Level 1 on the unique index: the internship is matched and the period, its second field,
  // orders the links.
  return Index1()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationStagePeriodeNotation::ListerParPeriodeNotation(uint32_t APeriode) {
  TypeRelationStagePeriodeNotation LCle;
  LCle.NumeroPeriodeNotation = APeriode;
  return Index2()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiRelationStagePeriodeNotation::Chercher(uint32_t AStage, uint32_t APeriode) {
  TypeRelationStagePeriodeNotation LCle;
  LCle.NumeroStage = AStage;
  LCle.NumeroPeriodeNotation = APeriode;
  // Both fields of the unique index are filled in, so at most one link can match.
  return Index1()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationStagePeriodeNotation::ListerPeriodesDeStage(uint32_t AStage) {
  std::vector<uint32_t> r;
  // ListerParStage returns link numbers, so each link is read to get its period. The unique index
  // keeps a period from appearing twice for an internship; without links the result is empty.
  for (uint32_t n : ListerParStage(AStage)) r.push_back(Article(n).NumeroPeriodeNotation);
  return r;
}

}  // namespace tessaron
