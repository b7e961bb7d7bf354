// The grading periods table.
#include "school/model/grading/TableSco_PeriodeNotation.h"

namespace tessaron {

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base() : TXiSco<TypePeriodeNotation>(KNombrePeriodesNotationStd) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexModifiableDescLibelle = CreerIndex(false, {u"!Modifiable", u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiPeriodeNotation_Base::FiltreIndexOrigineCreation);
  FIndexModifiableLibelle = CreerIndex(false, {u"Modifiable", u"Libelle"});
}

TXiPeriodeNotation::TXiPeriodeNotation(const TParametresAnnee* AAnnee) : FAnnee(AAnnee) {}

void TXiPeriodeNotation::ValeursParDefaut(TypePeriodeNotation& AEnregistrement) {
  TXiPeriodeNotation_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPN_Utilisateur;
}

TypeModeIndexation TXiPeriodeNotation::FiltreIndexOrigineCreation(const TypePeriodeNotation& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCPN_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiPeriodeNotation::PeutModifier(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPeriodeNotation_Base::PeutModifier(ANumero);
}

bool TXiPeriodeNotation::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPeriodeNotation_Base::PeutSupprimer(ANumero);
}

uint32_t TXiPeriodeNotation::ChercherPeriodeParOrigine(TypeOrigineCreationPeriodeNotation AOrigine) {
  if (AOrigine < OCPN_Pre_Trimestre1 || AOrigine > OCPN_Expl_HorsPeriode) return 0;
  TypePeriodeNotation LCle;
  LCle.OrigineCreation = AOrigine;
  return IndexOrigineCreation()->Chercher(&LCle, 0);
}

uint32_t TXiPeriodeNotation::GetNumeroStd(int32_t ASlot) const {
  if (ASlot < 0 || ASlot >= KNombrePeriodesNotationStd) return 0;
  return NumeroDesigne(size_t(ASlot));
}

void TXiPeriodeNotation::SetNumeroStd(int32_t ASlot, uint32_t ANumero) {
  if (ASlot < 0 || ASlot >= KNombrePeriodesNotationStd) return;
  DesignerNumero(size_t(ASlot), ANumero);
}

TDateTime TXiPeriodeNotation::GetDateDebutStd(int32_t ASlot) const {
  if (!FAnnee) return 0.0;
  switch (ASlot) {
    case 0: case 3: case 5: return FAnnee->GetPremiereDate();
    case 1: return FAnnee->GetDateFinPeriodeNotation(0);
    case 2: return FAnnee->GetDateFinPeriodeNotation(1);
    case 4: return FAnnee->GetDateFinPeriodeNotation(3);
    default: return 0.0;
  }
}

TDateTime TXiPeriodeNotation::GetDateFinStd(int32_t ASlot) const {
  if (!FAnnee || ASlot < 0 || ASlot >= KNombrePeriodesNotationStd) return 0.0;
  // The boundaries of T1, T2 and S1 are the first day of the next period.
  const double LBorne = FAnnee->GetDateFinPeriodeNotation(ASlot).Valeur;
  return (ASlot == 0 || ASlot == 1 || ASlot == 3) ? LBorne - 1 : LBorne;
}

TDateTime TXiPeriodeNotation::GetDateDebut(uint32_t APeriode) const {
  const TypePeriodeNotation* r = TrouverArticle(APeriode);
  if (!r) return 0.0;
  if (r->OrigineCreation >= OCPN_Pre_Trimestre1 && r->OrigineCreation <= OCPN_Pre_Annuelle)
    return GetDateDebutStd(int32_t(r->OrigineCreation) - 1);
  return r->DateDebut;
}

TDateTime TXiPeriodeNotation::GetDateFin(uint32_t APeriode) const {
  const TypePeriodeNotation* r = TrouverArticle(APeriode);
  if (!r) return 0.0;
  if (r->OrigineCreation >= OCPN_Pre_Trimestre1 && r->OrigineCreation <= OCPN_Pre_Annuelle)
    return GetDateFinStd(int32_t(r->OrigineCreation) - 1);
  return r->DateFin;
}

}  // namespace tessaron
