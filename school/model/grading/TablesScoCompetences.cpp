// The competences and sub-items: their lookups by identifier and by code.
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron {

// --- TXiCompetence

TXiCompetence::TXiCompetence() {
  FIndexIdCompetence = CreerIndex(true, {u"IdCompetence"});
}

uint32_t TXiCompetence::ChercherParIdCompetence(UStringView AIdCompetence) {
  TypeCompetence LCle;
  LCle.IdCompetence = UString(AIdCompetence);
  return FIndexIdCompetence->Chercher(&LCle, 0);
}

// --- TXiSousItem

TXiSousItem::TXiSousItem() {
  FIndexCode = CreerIndexDeclare({u"Code"}, &TXiSousItem::FiltreIndexCode);
}

TypeModeIndexation TXiSousItem::FiltreIndexCode(const TypeSousItem& AEnregistrement) const {
  return AEnregistrement.Code.empty() ? modeNonIndexe : modeUnique;
}

uint32_t TXiSousItem::ChercherParCode(UStringView ACode) {
  if (ACode.empty()) return 0;
  TypeSousItem LCle;
  LCle.Code = UString(ACode);
  return ChercherSiUnique(FIndexCode, LCle);
}

}  // namespace tessaron
