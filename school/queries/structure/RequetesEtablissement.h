// The establishment queries: the coordinates, telephones, address and
// national number of an establishment, and of the base's establishments
// (principal and secondary). Missing rows read as empty values.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/queries/people/RequetesCoordonnees.h"

namespace tessaron {

struct TypeCoordonneesEtablissement {
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  UString TelSecretariat;
  UString TelScolarite;
  UString Fax;
  UString SiteInternet;
  UString EMail;
};

struct TypeInfosTelephoneEtablissement {
  UString TelSecretariat;
  UString TelScolarite;
  UString Fax;
};

class TRequetesEtablissement : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEtablissement, TRequetesXi)
  TRequetesEtablissement(TXiEtablissement* AEtablissements, TXiCoordonnees* ACoordonnees,
                         TXiVille* AVilles, TXiPays* APays, TXiDepartement* ADepartements,
                         TRequetesCoordonnees* ARequetesCoordonnees);

  // The address fields by name; the landline is the secretariat's number,
  // the mobile's number (without its prefix) the school office's, the
  // other number the fax.
  static TypeCoordonneesEtablissement CoordonneesEtablissementDeCoordonnees(
      const TypeCoordonnees& ACoordonnees);
  // Those of the establishment's address; the addresses table's new record
  // when the establishment or its address is missing.
  TypeCoordonneesEtablissement CoordonneesDEtablissement(uint32_t AEtablissement) const;
  TypeInfosAdresse AdresseDEtablissement(uint32_t AEtablissement) const;
  TypeInfosTelephoneEtablissement TelephonesDEtablissement(uint32_t AEtablissement) const;
  // The establishments whose address is in that town, increasing.
  std::vector<uint32_t> EtablissementsDeVille(uint32_t AVille) const;
  int32_t NombreEtablissementsDeVille(uint32_t AVille) const;

  TXiEtablissement* Etablissements() const { return FEtablissements; }
  TXiVille* Villes() const { return FVilles; }
  TXiPays* Pays() const { return FPays; }
  TXiDepartement* Departements() const { return FDepartements; }

 protected:
  ~TRequetesEtablissement() override = default;

 private:
  TXiEtablissement* FEtablissements;
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

class TRequetesEtablissementBase : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEtablissementBase, TRequetesXi)
  TRequetesEtablissementBase(TXiEtablissement* AEtablissements,
                             TXiEtablissementBase* AEtablissementsBase,
                             TXiCoordonnees* ACoordonnees,
                             TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesEtablissement* ARequetesEtablissement);

  TXiCoordonnees* Coordonnees() const { return FCoordonnees; }
  TRequetesCoordonnees* RequetesCoordonnees() const { return FRequetesCoordonnees; }

  // True when the base establishment and its establishment are rows; the
  // record is written only then.
  bool EtablissementDEtablissementBase(uint32_t AEtablissementBase,
                                       TypeEtablissement& AEtablissement) const;
  // The same, with the establishment's number (written only when true).
  bool EtablissementEtNumeroDEtablissementBase(uint32_t AEtablissementBase, uint32_t& ANumero,
                                               TypeEtablissement& AEtablissement) const;
  // 0 when the base establishment or its establishment is missing.
  uint32_t NumeroEtablissementDEtablissementBase(uint32_t AEtablissementBase) const;
  // Every field empty or 0 when the base establishment is missing.
  TypeCoordonneesEtablissement CoordonneesDEtablissementBase(uint32_t AEtablissementBase) const;
  // Empty when either row is missing.
  UString RNEDEtablissementBase(uint32_t AEtablissementBase) const;
  // That of the base establishment of the rank; empty for Et_Secondaire,
  // which no single row holds.
  UString RNEDeRang(TypeRangEtablissement ARang) const;
  UString RNEPrincipal() const { return RNEDeRang(Et_Principal); }

 protected:
  ~TRequetesEtablissementBase() override = default;

 private:
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiCoordonnees* FCoordonnees;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesEtablissement* FRequetesEtablissement;
};

}  // namespace tessaron
