// The address query.
#include "school/queries/people/RequetesCoordonnees.h"

namespace tessaron {

TRequetesCoordonnees::TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles,
                                           TXiPays* APays, TXiDepartement* ADepartements)
    : FCoordonnees(ACoordonnees), FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {}

TypeInfosAdresse TRequetesCoordonnees::GetInfosAdresse(uint32_t ACoordonnees) const {
  TypeInfosAdresse r;
  TypeCoordonnees c;
  uint32_t LDepartement = 0;
  if (const TypeCoordonnees* a = FCoordonnees->TrouverArticle(ACoordonnees)) {
    c = *a;
    LDepartement = FCoordonnees->GetNumeroDepartement(ACoordonnees);
  } else {
    FCoordonnees->ValeursParDefaut(c);
  }
  r.Adresse1 = c.Adresse1;
  r.Adresse2 = c.Adresse2;
  r.Adresse3 = c.Adresse3;
  r.Adresse4 = c.Adresse4;
  r.CodePostal = c.CodePostal;
  if (FVilles) r.Ville = FVilles->GetLibelle(c.NumeroVille);
  if (FPays) r.Pays = FPays->GetNom(c.NumeroPays);
  if (FDepartements) r.CodeDepartement = FDepartements->GetCode(LDepartement);
  r.NumeroVille = c.NumeroVille;
  r.NumeroDepartement = LDepartement;
  r.NumeroPays = c.NumeroPays;
  r.AdressePrivee = c.AdressePrivee;
  r.CourrierPapierAutorise = c.CourrierPapierAutorise;
  return r;
}

}  // namespace tessaron
