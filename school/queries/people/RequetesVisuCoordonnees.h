// The display queries of civilities, countries and addresses: a civility's
// label, a country's name, and an address's town, department code and
// country. Every operation empties its out text first; a record that cannot
// be read gives an empty text.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/queries/people/RequetesCoordonnees.h"

namespace tessaron {

class TRequetesVisuCivilite : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuCivilite, TRequetesVisu)
  explicit TRequetesVisuCivilite(TXiCivilite* ACivilites) : FCivilites(ACivilites) {}

  // The civility's name, trimmed.
  void GetLibelle(uint32_t ACivilite, UString& ATexte);

 protected:
  ~TRequetesVisuCivilite() override = default;

 private:
  TXiCivilite* FCivilites;
};

class TRequetesVisuPays : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuPays, TRequetesVisu)
  explicit TRequetesVisuPays(TXiPays* APays) : FPays(APays) {}

  void GetNom(uint32_t APays, UString& ATexte);

 protected:
  ~TRequetesVisuPays() override = default;

 private:
  TXiPays* FPays;
};

class TRequetesVisuCoordonnees : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuCoordonnees, TRequetesVisu)
  // References kept as given, none owned.
  TRequetesVisuCoordonnees(TRequetesCoordonnees* ACoordonnees, TRequetesVisuPays* AVisuPays,
                           TXiVille* AVilles)
      : FCoordonnees(ACoordonnees), FVilles(AVilles), FVisuPays(AVisuPays) {}

  // Of the address's town, department and country.
  void GetVille(uint32_t ACoordonnees, UString& ATexte);
  void GetCodeDepartement(uint32_t ACoordonnees, UString& ATexte);
  void GetPays(uint32_t ACoordonnees, UString& ATexte);

 protected:
  ~TRequetesVisuCoordonnees() override = default;

 private:
  TRequetesCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TRequetesVisuPays* FVisuPays;
};

}  // namespace tessaron
