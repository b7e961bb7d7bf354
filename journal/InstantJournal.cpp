/*
 * Reads the scheduled tasks' clock and splits its day-number double into calendar and time fields,
 * with a helper that pads numbers with zeros.
 */
#include "journal/InstantJournal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/noyau/FormatDate.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

double MaintenantJournal() {
  return MaintenantTachesPlanifiees();
}

TypeInstantJournal DecomposerInstant(double ADate) {
  TypeInstantJournal r;
  const double LJour = std::floor(ADate);
  DecoderDate(LJour, r.Annee, r.Mois, r.Jour);
  // 0.9999999999 of a day rounds to 86400000 ms; the clamp brings it back to 86399999, so
  // 23:59:59.999 of the same day.
  const int64_t LMs = std::clamp<int64_t>(std::llround((ADate - LJour) * 86400000.0), 0, 86399999);
  r.Heure = static_cast<int32_t>(LMs / 3600000);
  r.Minute = static_cast<int32_t>(LMs / 60000 % 60);
  r.Seconde = static_cast<int32_t>(LMs / 1000 % 60);
  r.Milli = static_cast<int32_t>(LMs % 1000);
  return r;
}

UString ChiffresJournal(int64_t AValeur, int ACChiffres) {
  std::string s = std::to_string(AValeur);
  // 5 at width 2 gives "05"; longer numbers stay whole.
  if (static_cast<int>(s.size()) < ACChiffres)
    s.insert(0, static_cast<size_t>(ACChiffres) - s.size(), '0');
  return U(s);
}

}  // namespace tessaron
