// The forecast course query object, which only holds its tables, and the
// dates with a half-day that the forecast management service gathers in a
// sorted set (by date, then morning before afternoon).
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

using TypeEnsembleDateEtDemiJournee = TypeEnsemble<TypeDateEtDemiJournee>;

class TRequetesCoursPrevisionnel : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCoursPrevisionnel, TRequetesXi)
  TRequetesCoursPrevisionnel(TXiCoursPrevisionnel* ACoursPrev, TXiServicePrevisionnel* AServices,
                             TXiClassePrev* AClassesPrev)
      : FCoursPrev(ACoursPrev), FClassesPrev(AClassesPrev), FServices(AServices) {}

  TXiCoursPrevisionnel* CoursPrev() const { return FCoursPrev; }
  TXiClassePrev* ClassesPrev() const { return FClassesPrev; }
  TXiServicePrevisionnel* Services() const { return FServices; }

 protected:
  ~TRequetesCoursPrevisionnel() override = default;

 private:
  TXiCoursPrevisionnel* FCoursPrev;
  TXiClassePrev* FClassesPrev;
  TXiServicePrevisionnel* FServices;
};

}  // namespace tessaron
