// The alternations table.
#include "school/model/structure/TableSco_Alternance.h"

namespace tessaron {

// Builds the indexes of the alternations and answers lookups by code and by origin from them. A
// row's origin decides how it enters the index of origins; the filter is passed as a pointer to a
// virtual member, so the override in TXiAlternance does the classing. Protection follows another
// path: SetNumeroStd records a row number for an origin, and PeutModifier and PeutSupprimer
// consult those recorded numbers, not the row's OrigineCreation. A predefined row is therefore
// protected only once it has been registered.
TXiAlternance_Base::TXiAlternance_Base() : TXiSco<TypeAlternance>(KNbOriginesCreationAlternance) {
  FIndexCode = CreerIndex(true, {u"Code"});
  FIndexNumerateurCode = CreerIndex(false, {u"Numerateur", u"Code"});
  FIndexDomaineCode = CreerIndex(false, {u"DomaineAlternance", u"Code"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiAlternance_Base::FiltreIndexOrigineCreation);
}

TXiAlternance::TXiAlternance() = default;

void TXiAlternance::ValeursParDefaut(TypeAlternance& AEnregistrement) {
  // The base runs first, so the values set below are the ones that remain.
  TXiAlternance_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCA_Utilisateur;
  AEnregistrement.ChoixFrequence = CChoixFrequenceH;
  AEnregistrement.DomaineAlternance = TypeDomaine();
}

TypeModeIndexation TXiAlternance::FiltreIndexOrigineCreation(
    const TypeAlternance& AEnregistrement) const {
  // An origin added to the enum without a case of its own falls to the default and is held to a
  // single row.
  switch (AEnregistrement.OrigineCreation) {
    case OCA_Utilisateur:
      return modeNonIndexe;
    case OCA_Expl_Hebdo:
      return modeNonUnique;
    default:
      return modeUnique;
  }
}

bool TXiAlternance::PeutModifier(uint32_t ANumero) {
  return !EstPredefinie(ANumero) && TXiAlternance_Base::PeutModifier(ANumero);
}

bool TXiAlternance::PeutSupprimer(uint32_t ANumero) {
  return !EstPredefinie(ANumero) && TXiAlternance_Base::PeutSupprimer(ANumero);
}

uint32_t TXiAlternance::GetNumeroStd(TypeOrigineCreationAlternance AOrigine) const {
  return NumeroDesigne(static_cast<size_t>(AOrigine));
}

void TXiAlternance::SetNumeroStd(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero) {
  // Relies on the enum order: a predefined origin has to come before OCA_Expl_Hebdo to be
  // registered.
  if (AOrigine == OCA_Utilisateur || AOrigine >= OCA_Expl_Hebdo) return;
  DesignerNumero(static_cast<size_t>(AOrigine), ANumero);
}

bool TXiAlternance::EstPredefinie(uint32_t ANumero) const {
  return EstNumeroDesigne(ANumero);
}

uint32_t TXiAlternance::ChercherParCode(UStringView ACode) {
  TypeAlternance LCle;
  LCle.Code = UString(ACode);
  return IndexCode()->Chercher(&LCle, 1);
}

bool TXiAlternance::TrouverParCode(UStringView ACode, uint32_t& ANumero) {
  // ANumero is overwritten even when the answer is false.
  ANumero = ChercherParCode(ACode);
  return ArticleExiste(ANumero);
}

uint32_t TXiAlternance::ChercherParOrigine(TypeOrigineCreationAlternance AOrigine) {
  if (AOrigine == OCA_Utilisateur) return 0;
  TypeAlternance LCle;
  LCle.OrigineCreation = AOrigine;
  // Searches the rows, not the registered numbers, so it can find a predefined row that
  // SetNumeroStd has not recorded yet.
  return IndexOrigineCreation()->Chercher(&LCle, 1);
}

bool TXiAlternance::TrouverParOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) {
  ANumero = ChercherParOrigine(AOrigine);
  return ArticleExiste(ANumero);
}

UString TXiAlternance::GetCode(uint32_t ANumero) const {
  const TypeAlternance* r = TrouverArticle(ANumero);
  return r ? r->Code : UString();
}

}  // namespace tessaron
