// The date ranges of the internships.
#include "school/model/life/TableSco_DatesStage.h"

namespace tessaron {

// --- TXiDatesStage_Base

TXiDatesStage_Base::TXiDatesStage_Base(TXiClientServeur_* AStages) : FStages(AStages) {
  FIndexDebut = CreerIndex(false, {u"DateDebut"});
  FIndexStageDebut = CreerIndex(false, {u"NumeroStage", u"DateDebut"});
  // Descending DateFin puts an internship's latest end first, which ListerParStage and
  // GetDernieresDates rely on.
  FIndexStageFin = CreerIndex(false, {u"NumeroStage", u"!DateFin"});
}

void TXiDatesStage_Base::DeclarerReferencements() {
  TXiSco<TypeDatesStage>::DeclarerReferencements();
  if (FStages) DeclarerReference({u"NumeroStage"}, FStages, false);
}

// --- TXiDatesStage

std::vector<uint32_t> TXiDatesStage::ListerParStage(uint32_t AStage) {
  TypeDatesStage LCle;
  LCle.NumeroStage = AStage;
  return IndexStageFin()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiDatesStage::ListerFinissantApres(uint32_t AStage, TDateTime ADate) {
  std::vector<uint32_t> r = ListerParStage(AStage);
  // Whole days are compared: for ADate 100.5, an end at 100.9 is removed and one at 101.0 stays.
  // The remaining ranges keep their order, latest end first.
  std::erase_if(r, [&](uint32_t n) { return ComparerParJour(Article(n).DateFin, ADate) <= 0; });
  return r;
}

uint32_t TXiDatesStage::GetDernieresDates(uint32_t AStage) {
  TypeDatesStage LCle;
  LCle.NumeroStage = AStage;
  // DateFin is left out of the comparison, so the first entry for the internship is returned.
  return IndexStageFin()->Chercher(&LCle, 1);
}

}  // namespace tessaron
