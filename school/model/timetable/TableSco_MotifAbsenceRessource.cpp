// The motives of resource absences.
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"

namespace tessaron {

// Manages absence motives, where a row's origin separates the predefined ones from the users' own.
// The constructor gives the base one slot per origin, which the standard motive accessors read and
// write by origin. The index of origins asks the virtual filter about a row, so the derived class
// decides which rows enter it.
TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base()
    : TXiSco<TypeMotifAbsenceRessource>(KNombreOriginesMotifAbsence) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation = CreerIndexDeclare(
      {u"OrigineCreation"}, &TXiMotifAbsenceRessource_Base::FiltreIndexOrigineCreation);
}

TypeModeIndexation TXiMotifAbsenceRessource::FiltreIndexOrigineCreation(
    const TypeMotifAbsenceRessource& AEnregistrement) const {
  const int o = AEnregistrement.OrigineCreation;
  // Users' rows stay out of the index, so many of them can share OCMAR_Utilisateur without
  // breaking uniqueness.
  return o >= OCMAR_Pre_Maladie && o <= OCMAR_Pre_Stage ? modeUnique : modeNonIndexe;
}

bool TXiMotifAbsenceRessource::PeutSupprimer(uint32_t ANumero) {
  // An unknown number is not predefined, so the base's answer decides for it.
  return !EstMotifPredefini(ANumero) && TXiMotifAbsenceRessource_Base::PeutSupprimer(ANumero);
}

uint32_t TXiMotifAbsenceRessource::GetMotifStandard(
    TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
  return NumeroDesigne(static_cast<size_t>(AOrigine));
}

void TXiMotifAbsenceRessource::SetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                                uint32_t AMotif) {
  DesignerNumero(static_cast<size_t>(AOrigine), AMotif);
}

bool TXiMotifAbsenceRessource::EstMotifPredefini(uint32_t AMotif) const {
  const TypeMotifAbsenceRessource* r = TrouverArticle(AMotif);
  // Judged on the row's own origin, not on the slots filled by SetMotifStandard, so a predefined
  // row is protected even before it is designated.
  return r && r->OrigineCreation != OCMAR_Utilisateur;
}

TypeStatutMotif TXiMotifAbsenceRessource::GetStatutMotif(uint32_t AMotif,
                                                         TypeGenreRessource AGenre) const {
  const TypeMotifAbsenceRessource* r = TrouverArticle(AMotif);
  return r ? r->StatutMotif[AGenre] : SMAucun;
}

}  // namespace tessaron
