// The half-days on which the school was closed, which its half-day
// statistics leave out: one row per date and half-day (unique).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

struct TypeDemiJourneeFermeeDEP {
  uint32_t Ident = 0;
  TDateTime Date;
  TypeDemiJournee DemiJournee = TypeDemiJournee::Matin;
};
TS_DECRIRE_RECORD(TypeDemiJourneeFermeeDEP, (Ident, Date, DemiJournee))

class TXiDemiJourneeFermeeDEP : public TXiSco<TypeDemiJourneeFermeeDEP> {
 public:
  TS_CLASSE(TXiDemiJourneeFermeeDEP, TXiSco<TypeDemiJourneeFermeeDEP>)
  TXiDemiJourneeFermeeDEP() { FIndex = CreerIndex(true, {u"Date", u"DemiJournee"}); }

  // The row of that exact date and half-day; 0 when none.
  uint32_t TrouverParDateEtDemiJournee(TypeDemiJournee ADemiJournee, TDateTime ADate) {
    TypeDemiJourneeFermeeDEP LCle;
    LCle.Date = ADate;
    LCle.DemiJournee = ADemiJournee;
    return FIndex->Chercher(&LCle, 0);
  }
  // ADebut <= Date <= AFin, in increasing record number.
  std::vector<uint32_t> ListerEntreDates(TDateTime ADebut, TDateTime AFin);

 protected:
  ~TXiDemiJourneeFermeeDEP() override = default;

 private:
  TIndexComparaison_* FIndex;
};

}  // namespace tessaron
