// The display queries of staff members.
#include "school/queries/people/RequetesVisuPersonnel.h"

namespace tessaron {

// Turns a staff number into the member's name, civility and address texts. Lookups by number go
// through Personnel, so a null table and an unknown number both end as an empty string. Address
// lines and postcode come from the staff table's own GetCoordonnees, while town, department and
// country are delegated to FVisuCoordonnees with the record's address number.
UString TRequetesVisuPersonnel::FormaterNom(const TypePersonnel& APersonnel,
                                            TypeModeNomEtPrenom AMode) const {
  return NomEtPrenomSelonMode(APersonnel.Nom, APersonnel.Prenom,
                              LibelleCiviliteVisu(FCivilites, APersonnel.NumeroCivilite), AMode);
}

// A non-null result also proves that FPersonnels is set, which ChampAdresse relies on.
const TypePersonnel* TRequetesVisuPersonnel::Personnel(uint32_t APersonnel) const {
  return FPersonnels ? FPersonnels->TrouverArticle(APersonnel) : nullptr;
}

UString TRequetesVisuPersonnel::NomPersonnel(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? FormaterNom(*p, AMode) : UString();
}

UString TRequetesVisuPersonnel::GetCivilite(uint32_t APersonnel) {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? LibelleCiviliteVisu(FCivilites, p->NumeroCivilite) : UString();
}

UString TRequetesVisuPersonnel::GetNom(uint32_t APersonnel, TypeModeNomEtPrenom AMode) {
  return NomPersonnel(APersonnel, AMode);
}

// AChamp is a pointer to member that selects the field, so the four address lines and the postcode
// share one existence check.
UString TRequetesVisuPersonnel::ChampAdresse(uint32_t APersonnel,
                                             UString TypeCoordonnees::*AChamp) const {
  if (!Personnel(APersonnel)) return {};
  return FPersonnels->GetCoordonnees(APersonnel).*AChamp;
}

// AOperation selects the address query to run. Its out text t starts empty, so an unknown member
// or a null FVisuCoordonnees returns an empty string without any call.
UString TRequetesVisuPersonnel::TexteAdresse(
    uint32_t APersonnel, void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&)) {
  const TypePersonnel* p = Personnel(APersonnel);
  UString t;
  if (p && FVisuCoordonnees) (FVisuCoordonnees->*AOperation)(p->NumeroCoordonnees, t);
  return t;
}

UString TRequetesVisuPersonnel::GetAdresse1(uint32_t APersonnel) {
  return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse1);
}
UString TRequetesVisuPersonnel::GetAdresse2(uint32_t APersonnel) {
  return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse2);
}
UString TRequetesVisuPersonnel::GetAdresse3(uint32_t APersonnel) {
  return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse3);
}
UString TRequetesVisuPersonnel::GetAdresse4(uint32_t APersonnel) {
  return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse4);
}
UString TRequetesVisuPersonnel::GetCodePostal(uint32_t APersonnel) {
  return ChampAdresse(APersonnel, &TypeCoordonnees::CodePostal);
}
UString TRequetesVisuPersonnel::GetVille(uint32_t APersonnel) {
  return TexteAdresse(APersonnel, &TRequetesVisuCoordonnees::GetVille);
}
UString TRequetesVisuPersonnel::GetCodeDepartement(uint32_t APersonnel) {
  return TexteAdresse(APersonnel, &TRequetesVisuCoordonnees::GetCodeDepartement);
}
UString TRequetesVisuPersonnel::GetPays(uint32_t APersonnel) {
  return TexteAdresse(APersonnel, &TRequetesVisuCoordonnees::GetPays);
}

}  // namespace tessaron
