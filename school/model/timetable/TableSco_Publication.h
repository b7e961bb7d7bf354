// The publications of timetables: for a resource's timetable in one
// publication form and calendar, the date of publication of each school
// week.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {

enum TypeGenrePublication : uint8_t { gpKivImpression, gpKivHTML, gpKivActualiseHTML };
TS_DECRIRE_ENUM(TypeGenrePublication, gpKivImpression, gpKivHTML, gpKivActualiseHTML)

// Week 1 to 52 at index 0 to 51; 0 for none. Laid out as
// TypeDatesParSemaine, held as a plain array so that the record is described.
using TypeDatesPublicationParSemaine = std::array<TDateTime, 52>;

struct TypePublication {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  uint32_t NumeroRessource = 0;
  TypeGenrePublication GenrePublication = gpKivImpression;
  TypeDatesPublicationParSemaine DatesPublication{};
  uint32_t NumeroCalendrier = 0;  // 0 for none
};
TS_DECRIRE_RECORD(TypePublication, (Ident, GenreRessourceEx, NumeroRessource, GenrePublication,
                                    DatesPublication, NumeroCalendrier))

class TXiPublication_Base : public TXiSco<TypePublication> {
 public:
  TS_CLASSE(TXiPublication_Base, TXiSco<TypePublication>)
  explicit TXiPublication_Base(TXiClientServeur_* ACalendriers);
  void DeclarerReferencements() override;

  // Unique: one row per form, resource and calendar.
  TIndexComparaison_* IndexPublication() const { return FIndexPublication; }
  TIndexComparaison_* IndexRessource() const { return FIndexRessource; }
  TIndexComparaison_* IndexCalendrier() const { return FIndexCalendrier; }

 protected:
  ~TXiPublication_Base() override = default;

  TXiClientServeur_* FCalendriers;

 private:
  TIndexComparaison_* FIndexPublication;
  TIndexComparaison_* FIndexRessource;
  TIndexComparaison_* FIndexCalendrier;
};

class TXiPublication : public TXiPublication_Base {
 public:
  TS_CLASSE(TXiPublication, TXiPublication_Base)
  // The resources are reached through the base's association of kinds to
  // tables; only the calendars are kept.
  TXiPublication(TXiClientServeur_* ACalendriers, TXiClientServeur_* AClasses,
                 TXiClientServeur_* AEleves, TXiClientServeur_* AGroupes,
                 TXiClientServeur_* AParties, TXiClientServeur_* APersonnels,
                 TXiClientServeur_* AProfesseurs, TXiClientServeur_* AResponsables,
                 TXiClientServeur_* ASalles);

  // In index order; empty when none.
  std::vector<uint32_t> ListerPublications(uint32_t ANumeroRessource, TypeGenreRessourceEx AGenre);
  std::vector<uint32_t> ListerParCalendrier(uint32_t ANumeroCalendrier);

 protected:
  ~TXiPublication() override = default;
};

}  // namespace tessaron
