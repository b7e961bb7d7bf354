// The course labels table.
#include "school/model/timetable/TableSco_LibelleCours.h"

namespace tessaron {

TXiLibelleCours_Base::TXiLibelleCours_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiLibelleCours_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

TXiLibelleCours::TXiLibelleCours() = default;

void TXiLibelleCours::ValeursParDefaut(TypeLibelleCours& AEnregistrement) {
  TXiLibelleCours_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCLC_Utilisateur;
}

TypeModeIndexation TXiLibelleCours::FiltreIndexOrigineCreation(
    const TypeLibelleCours& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCLC_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiLibelleCours::PeutModifier(uint32_t ANumero) {
  const TypeLibelleCours* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCLC_Utilisateur && TXiLibelleCours_Base::PeutModifier(ANumero);
}

bool TXiLibelleCours::PeutSupprimer(uint32_t ANumero) {
  const TypeLibelleCours* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCLC_Utilisateur &&
         TXiLibelleCours_Base::PeutSupprimer(ANumero);
}

uint32_t TXiLibelleCours::ChercherParLibelle(UStringView ALibelle) {
  TypeLibelleCours LCle;
  LCle.Libelle = UString(ALibelle);
  return IndexLibelle()->Chercher(&LCle, 0);
}

}  // namespace tessaron
