// The address query: an address with the names of its town and country and
// the code of its department, as the display queries and the establishment
// queries show it.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

struct TypeInfosAdresse {
  UString Adresse1;
  UString Adresse2;
  UString Adresse3;
  UString Adresse4;
  UString CodePostal;
  UString Ville;
  UString Pays;
  UString CodeDepartement;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  bool AdressePrivee = false;
  bool CourrierPapierAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCoordonnees, TRequetesXi)
  TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles, TXiPays* APays,
                       TXiDepartement* ADepartements);

  // The address ACoordonnees; a missing one reads as the table's new
  // record (no texts, numbers 0, paper mail allowed). NumeroDepartement is
  // the town's department when the address has none; each name is empty
  // when its row is missing.
  TypeInfosAdresse GetInfosAdresse(uint32_t ACoordonnees) const;

  TXiCoordonnees* Coordonnees() const { return FCoordonnees; }

 protected:
  ~TRequetesCoordonnees() override = default;

 private:
  TXiCoordonnees* FCoordonnees;
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
};

}  // namespace tessaron
