// The establishment queries.
#include "school/queries/structure/RequetesEtablissement.h"

namespace tessaron {

// Numbers lead to rows here in two ways. The coordinates and telephones go from the
// establishment's row to the addresses table and are flattened into one record, while the address
// and the town searches hand the address number to FRequetesCoordonnees. The base class below
// first turns a base establishment's number into an establishment's, then relies on this one for
// the coordinates. The pointers are stored as given, and the methods use them without a null test.
TRequetesEtablissement::TRequetesEtablissement(TXiEtablissement* AEtablissements,
                                               TXiCoordonnees* ACoordonnees, TXiVille* AVilles,
                                               TXiPays* APays, TXiDepartement* ADepartements,
                                               TRequetesCoordonnees* ARequetesCoordonnees)
    : FEtablissements(AEtablissements),
      FCoordonnees(ACoordonnees),
      FVilles(AVilles),
      FPays(APays),
      FDepartements(ADepartements),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

TypeCoordonneesEtablissement TRequetesEtablissement::CoordonneesEtablissementDeCoordonnees(
    const TypeCoordonnees& ACoordonnees) {
  TypeCoordonneesEtablissement r;
  r.Adresse1 = ACoordonnees.Adresse1;
  r.Adresse2 = ACoordonnees.Adresse2;
  r.Adresse3 = ACoordonnees.Adresse3;
  r.Adresse4 = ACoordonnees.Adresse4;
  r.CodePostal = ACoordonnees.CodePostal;
  r.NumeroVille = ACoordonnees.NumeroVille;
  r.NumeroDepartement = ACoordonnees.NumeroDepartement;
  r.NumeroPays = ACoordonnees.NumeroPays;
  r.TelSecretariat = ACoordonnees.TelephoneFixe;
  r.TelScolarite = ACoordonnees.TelephonePortable.Numero;
  r.Fax = ACoordonnees.AutreTelephone;
  r.SiteInternet = ACoordonnees.SiteInternet;
  r.EMail = ACoordonnees.Email;
  return r;
}

TypeCoordonneesEtablissement TRequetesEtablissement::CoordonneesDEtablissement(
    uint32_t AEtablissement) const {
  const TypeEtablissement* e = FEtablissements->TrouverArticle(AEtablissement);
  // A missing establishment leaves c null just as a missing address does, so both cases share the
  // default path below.
  const TypeCoordonnees* c = e ? FCoordonnees->TrouverArticle(e->NumeroCoordonnees) : nullptr;
  if (c) return CoordonneesEtablissementDeCoordonnees(*c);
  TypeCoordonnees LVide;
  // The defaults come from the table rather than from a bare TypeCoordonnees, so any default value
  // the table defines appears in the result.
  FCoordonnees->ValeursParDefaut(LVide);
  return CoordonneesEtablissementDeCoordonnees(LVide);
}

TypeInfosAdresse TRequetesEtablissement::AdresseDEtablissement(uint32_t AEtablissement) const {
  const TypeEtablissement* e = FEtablissements->TrouverArticle(AEtablissement);
  // A missing establishment is asked for as address number 0, and the answer is whatever the
  // address queries give for 0.
  return FRequetesCoordonnees->GetInfosAdresse(e ? e->NumeroCoordonnees : 0);
}

TypeInfosTelephoneEtablissement TRequetesEtablissement::TelephonesDEtablissement(
    uint32_t AEtablissement) const {
  // Reading through the full coordinates gives the telephones the same fallback: with a missing
  // row they are those of the default record.
  const TypeCoordonneesEtablissement c = CoordonneesDEtablissement(AEtablissement);
  return TypeInfosTelephoneEtablissement{c.TelSecretariat, c.TelScolarite, c.Fax};
}

// This scans the whole table with one address lookup per establishment, and keeps the order of
// GetNumerosArticles. With AVille at 0 it returns the establishments whose address gives town 0.
std::vector<uint32_t> TRequetesEtablissement::EtablissementsDeVille(uint32_t AVille) const {
  std::vector<uint32_t> r;
  for (uint32_t n : FEtablissements->GetNumerosArticles())
    if (AdresseDEtablissement(n).NumeroVille == AVille) r.push_back(n);
  return r;
}

// The full list is built just to be counted, so a caller needing both should take the list and its
// size.
int32_t TRequetesEtablissement::NombreEtablissementsDeVille(uint32_t AVille) const {
  return int32_t(EtablissementsDeVille(AVille).size());
}

TRequetesEtablissementBase::TRequetesEtablissementBase(
    TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
    TXiCoordonnees* ACoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
    TRequetesEtablissement* ARequetesEtablissement)
    : FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FCoordonnees(ACoordonnees),
      FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesEtablissement(ARequetesEtablissement) {}

bool TRequetesEtablissementBase::EtablissementDEtablissementBase(
    uint32_t AEtablissementBase, TypeEtablissement& AEtablissement) const {
  uint32_t LNumero = 0;
  return EtablissementEtNumeroDEtablissementBase(AEtablissementBase, LNumero, AEtablissement);
}

bool TRequetesEtablissementBase::EtablissementEtNumeroDEtablissementBase(
    uint32_t AEtablissementBase, uint32_t& ANumero, TypeEtablissement& AEtablissement) const {
  const TypeEtablissementBase* b = FEtablissementsBase->TrouverArticle(AEtablissementBase);
  if (!b) return false;
  const TypeEtablissement* e = FEtablissements->TrouverArticle(b->NumeroEtablissement);
  if (!e) return false;
  // Both outputs are written after the two lookups have succeeded, so a caller's values survive a
  // false result.
  ANumero = b->NumeroEtablissement;
  AEtablissement = *e;
  return true;
}

uint32_t TRequetesEtablissementBase::NumeroEtablissementDEtablissementBase(
    uint32_t AEtablissementBase) const {
  uint32_t n = 0;
  TypeEtablissement e;
  // The result is tested before n is read. The establishment's record is copied along the way
  // although the number alone is wanted.
  return EtablissementEtNumeroDEtablissementBase(AEtablissementBase, n, e) ? n : 0;
}

TypeCoordonneesEtablissement TRequetesEtablissementBase::CoordonneesDEtablissementBase(
    uint32_t AEtablissementBase) const {
  const TypeEtablissementBase* b = FEtablissementsBase->TrouverArticle(AEtablissementBase);
  // The two missing cases differ: without a base row the record is value-initialised here, whereas
  // a base row pointing to a missing establishment gets the addresses table's defaults from
  // CoordonneesDEtablissement.
  if (!b) return TypeCoordonneesEtablissement();
  return FRequetesEtablissement->CoordonneesDEtablissement(b->NumeroEtablissement);
}

UString TRequetesEtablissementBase::RNEDEtablissementBase(uint32_t AEtablissementBase) const {
  TypeEtablissement e;
  return EtablissementDEtablissementBase(AEtablissementBase, e) ? e.NumeroRNE : UString();
}

UString TRequetesEtablissementBase::RNEDeRang(TypeRangEtablissement ARang) const {
  // The number found for the rank is not tested here; one without a row gives an empty string
  // through RNEDEtablissementBase.
  return RNEDEtablissementBase(FEtablissementsBase->GetNumeroParRang(ARang));
}

}  // namespace tessaron
