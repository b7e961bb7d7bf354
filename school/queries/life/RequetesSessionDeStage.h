// The internship sessions' query object: a session's ranges within the
// school year, and the sessions that a move of the year's first or last date
// would cut.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/model/life/TableSco_DatesSession.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/settings/ParametresAnnee.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TRequetesSessionDeStage : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSessionDeStage, TRequetesXi)
  TRequetesSessionDeStage(TXiSessionDeStage* ASessions, TXiDatesSession* ADates,
                          const IParametresAnnee* AAnnee)
      : FSessions(ASessions), FDates(ADates), FAnnee(AAnnee) {}

  // The session's ranges that end after the year's first date, the latest
  // end first; empty for a missing session.
  TIntervalDatetimeDynArray IntervallesDeSession(uint32_t ASession);
  // The sessions with a range of IntervallesDeSession starting before ADate.
  TypeEnsembleCardinal SessionsDebutantAvant(TDateTime ADate);
  // The sessions with a range of IntervallesDeSession ending after ADate.
  TypeEnsembleCardinal SessionsFinissantApres(TDateTime ADate);

 protected:
  ~TRequetesSessionDeStage() override = default;

 private:
  template <class FGarder>
  TypeEnsembleCardinal SessionsAvecIntervalle(FGarder AGarder);

  TXiSessionDeStage* FSessions;
  TXiDatesSession* FDates;
  const IParametresAnnee* FAnnee;
};

}  // namespace tessaron
