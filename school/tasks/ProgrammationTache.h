// The programming of a scheduled export task from its settings, shared by
// the exports of the base: once a day at a fixed time (tomorrow when the
// time is past), or every period from now.
#pragma once

#include <cmath>
#include <cstdint>

#include "service/application/TachePlanifiee.h"
#include "valeurs/Duree.h"

namespace tessaron {

// Deactivates the task; when AActiver, sets its start and period and
// activates it. AHeureExport in minutes after midnight.
inline void ProgrammerTacheExport(TCustomTachePlanifiee& ATache, bool AActiver, bool AHeureFixe,
                                  uint32_t AHeureExport, TypeDuree APeriode) {
  ATache.SetActive(false);
  if (!AActiver) return;
  const double LMaintenant = MaintenantTachesPlanifiees();
  if (AHeureFixe) {
    ATache.SetPeriode(TypeDuree(1.0));
    double LDebut = std::trunc(LMaintenant) + double(AHeureExport) / 1440.0;
    if (LDebut <= LMaintenant) LDebut += 1.0;
    ATache.SetDebut(LDebut);
  } else {
    ATache.SetPeriode(APeriode);
    ATache.SetDebut(LMaintenant + APeriode.FValeur);
  }
  ATache.SetActive(true);
}

}  // namespace tessaron
