// The modifications of resources: per resource and per kind of
// modification, the time of the last change of its timetable in each week
// (gmrKiv) or of the last time that change was taken into account
// (gmrKivActualise). The kinds without a table (subjects, partitions,
// invalid) take any number.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {

enum TypeGenreModificationRessource : uint8_t { gmrKiv, gmrKivActualise };
TS_DECRIRE_ENUM(TypeGenreModificationRessource, gmrKiv, gmrKivActualise)

// Week 1 to 52 at index 0 to 51; 0 for none. Laid out as
// TypeDatesParSemaine, held as a plain array so that the record is described.
using TypeDatesModificationParSemaine = std::array<TDateTime, 52>;

struct TypeModificationRessource {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  uint32_t NumeroRessource = 0;
  TypeGenreModificationRessource GenreModification = gmrKiv;
  TypeDatesModificationParSemaine DatesModification{};
};
TS_DECRIRE_RECORD(TypeModificationRessource,
                  (Ident, GenreRessourceEx, NumeroRessource, GenreModification, DatesModification))

class TXiModificationRessource_Base : public TXiSco<TypeModificationRessource> {
 public:
  TS_CLASSE(TXiModificationRessource_Base, TXiSco<TypeModificationRessource>)
  TXiModificationRessource_Base();
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexRessource() const { return FIndexRessource; }

 protected:
  ~TXiModificationRessource_Base() override = default;

 private:
  TIndexComparaison_* FIndexRessource;
};

class TXiModificationRessource : public TXiModificationRessource_Base {
 public:
  TS_CLASSE(TXiModificationRessource, TXiModificationRessource_Base)
  // The reference goes through the base's association of kinds to tables;
  // the tables are not kept.
  TXiModificationRessource(TXiClientServeur_* AClasses, TXiClientServeur_* AEleves,
                           TXiClientServeur_* AGroupes, TXiClientServeur_* AParties,
                           TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs,
                           TXiClientServeur_* AResponsables, TXiClientServeur_* ASalles);

  // The row of the whole key, 0 when none.
  uint32_t ChercherModification(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                TypeGenreModificationRessource AModification);
  // In index order.
  std::vector<uint32_t> ListerModificationsDeRessource(uint32_t ARessource,
                                                       TypeGenreRessourceEx AGenre);
  // The extended kind of a resource kind.
  static TypeGenreRessourceEx GenreRessourceEx(TypeGenreRessource AGenre);

  // The table's own value, 0 at construction.
  uint32_t ValeurPropre() const { return FValeurPropre; }
  void SetValeurPropre(uint32_t AValeur) { FValeurPropre = AValeur; }

 protected:
  ~TXiModificationRessource() override = default;

 private:
  uint32_t FValeurPropre = 0;
};

}  // namespace tessaron
