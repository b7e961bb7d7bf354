// The public holidays of the school year: each a first and a last day and a
// name; no two holidays start, nor end, on the same day.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

struct TypeJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut = 0;  // unique
  TDateTime DateFin = 0;    // unique
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeJourFerie, (Ident, DateDebut, DateFin, Libelle))

class TXiJourFerie_Base : public TXiSco<TypeJourFerie> {
 public:
  TS_CLASSE(TXiJourFerie_Base, TXiSco<TypeJourFerie>)
  TXiJourFerie_Base();

  TIndexComparaison_* IndexDateDebut() const { return FIndexDateDebut; }
  TIndexComparaison_* IndexDateFin() const { return FIndexDateFin; }

 protected:
  ~TXiJourFerie_Base() override = default;

 private:
  TIndexComparaison_* FIndexDateDebut;
  TIndexComparaison_* FIndexDateFin;
};

class TXiJourFerie : public TXiJourFerie_Base {
 public:
  TS_CLASSE(TXiJourFerie, TXiJourFerie_Base)

  // The holiday starting (ending) exactly on ADate; 0 when none.
  uint32_t ChercherParDateDebut(TDateTime ADate);
  uint32_t ChercherParDateFin(TDateTime ADate);
  // The first holiday, by last day, that does not end before ADate, when it
  // has started by then; 0 otherwise.
  uint32_t JourFerieContenant(TDateTime ADate);
  bool EstFerie(TDateTime ADate) { return JourFerieContenant(ADate) != 0; }
  // The holidays that meet [ADebut, AFin], bounds included, by increasing
  // article number.
  void ListerJoursFeriesChevauchant(std::vector<uint32_t>& AJoursFeries, TDateTime ADebut,
                                    TDateTime AFin) const;
  // The days of the holidays of AJoursFeries that exist, sorted and merged.
  void IntervallesDesJoursFeries(const std::vector<uint32_t>& AJoursFeries,
                                 TIntervalDatetimeDynArray& AIntervalles) const;

 protected:
  ~TXiJourFerie() override = default;
};

}  // namespace tessaron
