// Whether a date of effect leaves the whole school year affected.
#pragma once

#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

// Without year parameters: the date of effect is annual (both dates 0).
// With them: it starts on or before the year's first date and has no end or
// ends on or after the year's last date.
inline bool EstDateEffetDansAnnee(const TParametresAnnee* AAnnee, const TypeDateEffet& ADateEffet) {
  if (!AAnnee) return ADateEffet.EstAnnuel();
  if (ADateEffet.DebutDateEffet.Valeur > AAnnee->GetPremiereDate().Valeur) return false;
  return ADateEffet.FinDateEffet.Valeur == 0 ||
         ADateEffet.FinDateEffet.Valeur >= AAnnee->GetDerniereDate().Valeur;
}

}  // namespace tessaron
