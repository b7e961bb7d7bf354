// The query object over the calendar periods: where a period stands among
// the periods of a calendar. Reads its tables only.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace tessaron {

class TRequetesPeriodeCalendrier : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPeriodeCalendrier, TRequetesXi)
  TRequetesPeriodeCalendrier(TXiPeriodeCalendrier* APeriodes, TXiCalendrier* ACalendriers,
                             TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations,
                             TParametresAnnee* AParametresAnnee);

  // The rank, from 1, of the period among the calendar's periods in the
  // order of their weeks; a period outside the calendar gets the rank of the
  // last of the calendar's periods before it. 0 for an absent period.
  uint32_t RangPeriodeDansCalendrier(uint32_t ACalendrier, uint32_t APeriode);

 protected:
  ~TRequetesPeriodeCalendrier() override = default;

  TXiPeriodeCalendrier* FPeriodes;
  TXiCalendrier* FCalendriers;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelations;
  TParametresAnnee* FParametresAnnee;
};

}  // namespace tessaron
