// The optimisation preferences: for one resource of the timetable, how its
// courses should preferably be arranged and how many gaps it accepts. The
// resource is checked through the table that the base associates with its
// kind.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/timetable/Type_PrefOptimAmenagement.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// A new preference's number of gaps.
inline constexpr int32_t KNbTrousPrefsOptimDefaut = 2;

struct TypePrefsOptim {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;  // (GenreRessource, NumeroRessource) unique
  TypePrefAmenagementOptim Preference = paoAucune;
  int32_t NbTrous = 0;
};
TS_DECRIRE_RECORD(TypePrefsOptim, (Ident, GenreRessource, NumeroRessource, Preference, NbTrous))

class TXiPrefsOptim_Base : public TXiSco<TypePrefsOptim> {
 public:
  TS_CLASSE(TXiPrefsOptim_Base, TXiSco<TypePrefsOptim>)
  // The classes and teachers tables are kept, not declared: the resource is
  // checked by its kind.
  TXiPrefsOptim_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AProfesseurs);
  void DeclarerReferencements() override;

  // The preference rows of resource (AGenre, ANumero).
  std::vector<uint32_t> ListerParRessource(uint32_t ANumero, TypeGenreRessource AGenre);
  TXiClientServeur_* Classes() const { return FClasses; }
  TXiClientServeur_* Professeurs() const { return FProfesseurs; }

 protected:
  ~TXiPrefsOptim_Base() override = default;

 private:
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexRessource;
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
 public:
  TS_CLASSE(TXiPrefsOptim, TXiPrefsOptim_Base)
  using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

  // No preference, 2 gaps.
  void ValeursParDefaut(TypePrefsOptim& AEnregistrement) override;

 protected:
  ~TXiPrefsOptim() override = default;
};

}  // namespace tessaron
