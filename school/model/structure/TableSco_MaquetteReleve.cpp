// The grade-sheet layouts table.
#include "school/model/structure/TableSco_MaquetteReleve.h"

namespace tessaron {

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base() : TXiSco<TypeMaquetteReleve>(1) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiMaquetteReleve_Base::FiltreIndexOrigineCreation);
}

uint32_t TXiMaquetteReleve_Base::ChercherParLibelle(UStringView ALibelle) {
  TypeMaquetteReleve LCle;
  LCle.Libelle = UString(ALibelle);
  return FIndexLibelle->Chercher(&LCle, 0);
}

uint32_t TXiMaquetteReleve_Base::GetNumeroStd(TypeOrigineCreationMaquetteReleve AOrigine) {
  if (AOrigine == OCMR_Utilisateur) return 0;
  TypeMaquetteReleve LCle;
  LCle.OrigineCreation = AOrigine;
  return ChercherSiUnique(FIndexOrigineCreation, LCle);
}

TypeModeIndexation TXiMaquetteReleve::FiltreIndexOrigineCreation(const TypeMaquetteReleve& AEnregistrement) const {
  return EstPredefini(AEnregistrement) ? modeUnique : modeNonIndexe;
}

bool TXiMaquetteReleve::PeutModifier(uint32_t ANumero) {
  const TypeMaquetteReleve* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCMR_Utilisateur;
}

bool TXiMaquetteReleve::PeutSupprimer(uint32_t ANumero) {
  const TypeMaquetteReleve* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCMR_Utilisateur;
}

}  // namespace tessaron
