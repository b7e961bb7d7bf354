// The day and time comparisons of the school-life tables: whole days, the
// same day one year before (29 February gives 28 February), and date-times
// compared to the millisecond.
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

// The whole day of a date-time.
int32_t JourVieScolaire(TDateTime ADate);
// The day and month of ADate in the previous year, at midnight.
TDateTime MemeJourAnneePrecedente(TDateTime ADate);
// The day and month of ADate in the next year (29 February gives 28
// February), at midnight.
TDateTime MemeJourAnneeSuivante(TDateTime ADate);
// A date-time in whole milliseconds, for comparisons.
int64_t MillisecondesVieScolaire(TDateTime ADate);
// One second, as a date-time difference.
inline constexpr double CUneSecondeVieScolaire = 1.0 / 86400.0;

}  // namespace tessaron
