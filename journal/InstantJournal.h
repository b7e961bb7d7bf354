// The time of the journals: one clock (the scheduled tasks' one, which tests
// replace) and its date-time split into fields, so that every journal writes
// its names and stamps with "/" and ":" whatever the locale.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TypeInstantJournal {
  int32_t Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
};

// The local date-time of the journals (MaintenantTachesPlanifiees).
double MaintenantJournal();
// Its fields, to the millisecond (never 24:00:00.000).
TypeInstantJournal DecomposerInstant(double ADate);
// AValeur written with at least AChiffres digits.
UString ChiffresJournal(int64_t AValeur, int ACChiffres);

}  // namespace tessaron
