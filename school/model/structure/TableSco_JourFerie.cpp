// The public holidays table.
#include "school/model/structure/TableSco_JourFerie.h"

#include <algorithm>

namespace tessaron {

// Answers date questions about holidays through two unique indexes, one on the first day and one
// on the last, and turns lists of holidays into intervals. Searches fill a blank record with the
// one date the index needs and get back an article number, 0 meaning none. The overlap list scans
// every row, and its numbers can be passed on to get merged intervals.
TXiJourFerie_Base::TXiJourFerie_Base() {
  FIndexDateDebut = CreerIndex(true, {u"DateDebut"});
  FIndexDateFin = CreerIndex(true, {u"DateFin"});
}

uint32_t TXiJourFerie::ChercherParDateDebut(TDateTime ADate) {
  TypeJourFerie LCle;
  LCle.DateDebut = ADate;
  return IndexDateDebut()->Chercher(&LCle, 0);
}

uint32_t TXiJourFerie::ChercherParDateFin(TDateTime ADate) {
  TypeJourFerie LCle;
  LCle.DateFin = ADate;
  return IndexDateFin()->Chercher(&LCle, 0);
}

uint32_t TXiJourFerie::JourFerieContenant(TDateTime ADate) {
  TypeJourFerie LCle;
  LCle.DateFin = ADate;
  bool LTrouve = false;
  // LTrouve is ignored, as a position between two last days serves as well. With holidays 10 to 12
  // and 20 to 25, day 11 reaches the first, already started; day 15 reaches the second, which
  // starts at 20, so the result is 0.
  const uint32_t n =
      IndexDateFin()->NumeroDeRang(IndexDateFin()->ChercherPosition(&LCle, 0, LTrouve));
  const TypeJourFerie* r = TrouverArticle(n);
  return r && r->DateDebut <= ADate ? n : 0;
}

void TXiJourFerie::ListerJoursFeriesChevauchant(std::vector<uint32_t>& AJoursFeries,
                                                TDateTime ADebut, TDateTime AFin) const {
  AJoursFeries.clear();
  for (uint32_t n : IndexCreation()->ListeNumeros()) {
    const TypeJourFerie* r = TrouverArticle(n);
    // Two inclusive tests suffice: a holiday from 10 to 12 meets [12, 15] because 10 <= 15 and 12
    // >= 12.
    if (r && r->DateDebut <= AFin && r->DateFin >= ADebut) AJoursFeries.push_back(n);
  }
  std::sort(AJoursFeries.begin(), AJoursFeries.end());
}

void TXiJourFerie::IntervallesDesJoursFeries(const std::vector<uint32_t>& AJoursFeries,
                                             TIntervalDatetimeDynArray& AIntervalles) const {
  TIntervalDatetimeDynArray LIntervalles;
  for (uint32_t n : AJoursFeries)
    if (const TypeJourFerie* r = TrouverArticle(n))
      LIntervalles.push_back(CreerIntervalDateTime(r->DateDebut, r->DateFin));
  AIntervalles = NormaliserIntervalles(LIntervalles);
}

}  // namespace tessaron
