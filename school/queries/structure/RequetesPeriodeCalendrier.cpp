// The query object over the calendar periods.
#include "school/queries/structure/RequetesPeriodeCalendrier.h"

namespace tessaron {

// The rank is found by one pass over the periods in index order, counting those related to the
// calendar.
TRequetesPeriodeCalendrier::TRequetesPeriodeCalendrier(
    TXiPeriodeCalendrier* APeriodes, TXiCalendrier* ACalendriers,
    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations,
    TParametresAnnee* AParametresAnnee)
    : FPeriodes(APeriodes),
      FCalendriers(ACalendriers),
      FRelations(ARelations),
      FParametresAnnee(AParametresAnnee) {}

uint32_t TRequetesPeriodeCalendrier::RangPeriodeDansCalendrier(uint32_t ACalendrier,
                                                               uint32_t APeriode) {
  uint32_t LRang = 0;
  for (uint32_t p : FPeriodes->IndexDomaine()->ListeNumeros()) {
    // Counting comes before the comparison so that a period of the calendar includes itself. With
    // periods 4, 7 and 9, where 4 and 9 belong, 9 gets 2 and 7 gets 1.
    if (FRelations->ExisteRelationPeriodeCalendrier(p, ACalendrier)) ++LRang;
    if (p == APeriode) return LRang;
  }
  return 0;
}

}  // namespace tessaron
