// The display queries of responsibles.
#include "school/queries/people/RequetesVisuResponsable.h"

namespace tessaron {

// Finds a responsible's record by number and builds the display texts from it, with null standing
// for both a missing table and an unknown number. The civility label comes from FVisuCivilite,
// address lines and postcode from the table's own getters, and town, department and country from
// FVisuCoordonnees.
const TypeResponsable* TRequetesVisuResponsable::Responsable(uint32_t AResponsable) const {
  return FResponsables ? FResponsables->TrouverArticle(AResponsable) : nullptr;
}

UString TRequetesVisuResponsable::FormaterNom(const TypeResponsable& AResponsable,
                                              TypeModeNomEtPrenom AMode) {
  UString LCivilite;
  // Without FVisuCivilite the civility stays empty and the name is still formatted.
  if (FVisuCivilite) FVisuCivilite->GetLibelle(AResponsable.NumeroCivilite, LCivilite);
  return NomEtPrenomSelonMode(AResponsable.Nom, AResponsable.Prenoms, LCivilite, AMode);
}

UString TRequetesVisuResponsable::NomResponsable(uint32_t AResponsable, TypeModeNomEtPrenom AMode) {
  const TypeResponsable* r = Responsable(AResponsable);
  return r ? FormaterNom(*r, AMode) : UString();
}

UString TRequetesVisuResponsable::GetCivilite(uint32_t AResponsable) {
  UString t;
  const TypeResponsable* r = Responsable(AResponsable);
  if (r && FVisuCivilite) FVisuCivilite->GetLibelle(r->NumeroCivilite, t);
  return t;
}

UString TRequetesVisuResponsable::GetAdresse1(uint32_t AResponsable) {
  // The record lookup is also the null test for FResponsables, so the table is dereferenced only
  // after it succeeds. The other address lines and the postcode follow the same pattern.
  return Responsable(AResponsable) ? FResponsables->GetAdresse1(AResponsable) : UString();
}

UString TRequetesVisuResponsable::GetAdresse2(uint32_t AResponsable) {
  return Responsable(AResponsable) ? FResponsables->GetAdresse2(AResponsable) : UString();
}

UString TRequetesVisuResponsable::GetAdresse3(uint32_t AResponsable) {
  return Responsable(AResponsable) ? FResponsables->GetAdresse3(AResponsable) : UString();
}

UString TRequetesVisuResponsable::GetAdresse4(uint32_t AResponsable) {
  return Responsable(AResponsable) ? FResponsables->GetAdresse4(AResponsable) : UString();
}

UString TRequetesVisuResponsable::GetCodePostal(uint32_t AResponsable) {
  return Responsable(AResponsable) ? FResponsables->GetCodePostal(AResponsable) : UString();
}

// The three address queries differ only in the member function they pass as AOperation; the record
// and null checks are kept here once.
UString TRequetesVisuResponsable::TexteAdresse(
    uint32_t AResponsable, void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&)) {
  UString t;
  const TypeResponsable* r = Responsable(AResponsable);
  // The parentheses around the ->* expression are required, since a function call binds tighter
  // than ->*.
  if (r && FVisuCoordonnees) (FVisuCoordonnees->*AOperation)(r->NumeroCoordonnees, t);
  return t;
}

UString TRequetesVisuResponsable::GetVille(uint32_t AResponsable) {
  return TexteAdresse(AResponsable, &TRequetesVisuCoordonnees::GetVille);
}

UString TRequetesVisuResponsable::GetCodeDepartement(uint32_t AResponsable) {
  return TexteAdresse(AResponsable, &TRequetesVisuCoordonnees::GetCodeDepartement);
}

UString TRequetesVisuResponsable::GetPays(uint32_t AResponsable) {
  return TexteAdresse(AResponsable, &TRequetesVisuCoordonnees::GetPays);
}

}  // namespace tessaron
