// The query object of the school's half-day statistics.
#include "school/queries/life/RequetesDEP.h"

#include <cmath>

#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

// Answers whether a half-day was recorded closed: the date-time is cut to its whole date, checked
// against the school year's bounds, then looked up, 0 meaning no record.
bool TRequetesDEP::EstDemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADateHeure) {
  if (!FFermees || !FAnnee) return false;
  const double LJour = std::floor(ADateHeure.Valeur);
  if (LJour < std::floor(FAnnee->GetPremiereDate().Valeur) ||
      LJour > std::floor(FAnnee->GetDerniereDate().Valeur))
    return false;
  return FFermees->TrouverParDateEtDemiJournee(ADemiJournee, TDateTime(LJour)) != 0;
}

}  // namespace tessaron
