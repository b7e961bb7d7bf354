// The addresses of the national import data, held apart from the base's
// addresses and in memory only (no stored form): TypeCoordonnees records
// whose Ident index is not unique, so that two kept addresses may bear one
// Ident. A new kept address is the cleared record.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {

class TXiCoordonneesMemoire_Base : public TXiSco<TypeCoordonnees> {
 public:
  TS_CLASSE(TXiCoordonneesMemoire_Base, TXiSco<TypeCoordonnees>)
  // The references' targets (none: not checked): departments, countries and
  // towns.
  TXiCoordonneesMemoire_Base(TXiClientServeur_* ADepartements, TXiClientServeur_* APays,
                             TXiClientServeur_* AVilles);
  int32_t GenreIndexIdent() const override { return 2; }
  void DeclarerReferencements() override;

 protected:
  ~TXiCoordonneesMemoire_Base() override = default;

  TIndexComparaison_* FIndexDepartement;
  TIndexComparaison_* FIndexPays;
  TIndexComparaison_* FIndexVille;

 private:
  TXiClientServeur_* FDepartements;
  TXiClientServeur_* FPays;
  TXiClientServeur_* FVilles;
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
 public:
  TS_CLASSE(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)
  explicit TXiCoordonneesMemoire(TXiClientServeur_* ADepartements = nullptr,
                                 TXiClientServeur_* APays = nullptr,
                                 TXiClientServeur_* AVilles = nullptr)
      : TXiCoordonneesMemoire_Base(ADepartements, APays, AVilles) {}

  std::vector<uint32_t> ListerParPays(uint32_t ANumeroPays);
  std::vector<uint32_t> ListerParVille(uint32_t ANumeroVille);

 protected:
  ~TXiCoordonneesMemoire() override = default;
};

}  // namespace tessaron
