// The day and time comparisons of the school-life tables.
#include "school/model/life/DatesVieScolaire.h"

#include <cmath>

#include "foundation/noyau/FormatDate.h"

namespace tessaron {

// Reduces date-times to whole days, shifts them by a year or turns them into whole milliseconds.
int32_t JourVieScolaire(TDateTime ADate) {
  return JourEntier(ADate);
}

namespace {

TDateTime MemeJourAutreAnnee(TDateTime ADate, int32_t AEcart) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  a += AEcart;
  // Year 1 shifted back, or 9999 shifted forward, keeps its own day.
  if (a < 1 || a > 9999) return JourEntier(ADate);
  // 29 February 2024 shifted to 2025 becomes 28 February.
  if (j > JoursDuMois(a, m)) j = JoursDuMois(a, m);
  return EncoderDate(a, m, j);
}

}  // namespace

TDateTime MemeJourAnneePrecedente(TDateTime ADate) {
  return MemeJourAutreAnnee(ADate, -1);
}
TDateTime MemeJourAnneeSuivante(TDateTime ADate) {
  return MemeJourAutreAnnee(ADate, 1);
}

int64_t MillisecondesVieScolaire(TDateTime ADate) {
  // Rounds because a day fraction is rarely exact in a double; 0.5 gives 43200000.
  return static_cast<int64_t>(std::llround(ADate.Valeur * 86400000.0));
}

}  // namespace tessaron
