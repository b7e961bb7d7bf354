// The display queries of civilities, countries and addresses.
#include "school/queries/people/RequetesVisuCoordonnees.h"

#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

// Turns record numbers of civilities, countries and addresses into display text written to an out
// parameter. The address operations first read the address through FCoordonnees, then either take
// the department code straight from it or use its town or country number for a second lookup. A
// null table or query object gives an empty text.
void TRequetesVisuCivilite::GetLibelle(uint32_t ACivilite, UString& ATexte) {
  ATexte = LibelleCiviliteVisu(FCivilites, ACivilite);
}

void TRequetesVisuPays::GetNom(uint32_t APays, UString& ATexte) {
  ATexte = FPays ? FPays->GetNom(APays) : UString();
}

void TRequetesVisuCoordonnees::GetVille(uint32_t ACoordonnees, UString& ATexte) {
  ATexte.clear();
  if (FCoordonnees && FVilles)
    ATexte = FVilles->GetLibelle(FCoordonnees->GetInfosAdresse(ACoordonnees).NumeroVille);
}

void TRequetesVisuCoordonnees::GetCodeDepartement(uint32_t ACoordonnees, UString& ATexte) {
  ATexte.clear();
  if (FCoordonnees) ATexte = FCoordonnees->GetInfosAdresse(ACoordonnees).CodeDepartement;
}

void TRequetesVisuCoordonnees::GetPays(uint32_t ACoordonnees, UString& ATexte) {
  ATexte.clear();
  if (FCoordonnees && FVisuPays)
    FVisuPays->GetNom(FCoordonnees->GetInfosAdresse(ACoordonnees).NumeroPays, ATexte);
}

}  // namespace tessaron
