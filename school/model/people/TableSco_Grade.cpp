// The grades table.
#include "school/model/people/TableSco_Grade.h"

namespace tessaron {

// Separates predefined grades from users' grades by the single field OrigineCreation, which
// decides both whether a row enters the unique origin index and whether it may be changed.
// Protection is read from the row at each call, with no separate set to keep in step.
TXiGrade_Base::TXiGrade_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiGrade_Base::FiltreIndexOrigineCreation);
}

void TXiGrade::ValeursParDefaut(TypeGrade& AEnregistrement) {
  TXiGrade_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCG_Utilisateur;
}

TypeModeIndexation TXiGrade::FiltreIndexOrigineCreation(const TypeGrade& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCG_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiGrade::PeutModifier(uint32_t ANumero) {
  // An absent number is not predefined, so the base class decides.
  return !EstPredefini(ANumero) && TXiGrade_Base::PeutModifier(ANumero);
}

bool TXiGrade::PeutSupprimer(uint32_t ANumero) {
  return !EstPredefini(ANumero) && TXiGrade_Base::PeutSupprimer(ANumero);
}

bool TXiGrade::EstPredefini(uint32_t ANumero) const {
  const TypeGrade* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation != OCG_Utilisateur;
}

}  // namespace tessaron
