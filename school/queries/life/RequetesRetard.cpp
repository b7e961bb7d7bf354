// The lateness query object.
#include "school/queries/life/RequetesRetard.h"

#include <algorithm>

#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

// Turns two dates into a range of absolute places and has the lateness table list the pupil's rows
// in it; a missing collaborator gives an empty list.
std::vector<uint32_t> TRequetesRetard::RetardsDEleveEntreDates(uint32_t AEleve,
                                                               bool ASansMotifsDispenses,
                                                               TDateTime ADebut, TDateTime AFin) {
  if (!FRetards || !FPlaces || !FGrille) return {};
  const int64_t ppj = FGrille->Derivees().PlacesParJour;
  const int64_t LPremiere = std::max<int64_t>(FPlaces->PremierePlaceAbsolueDeDate(ADebut), 0);
  // A day starting at place 40 with 10 places ends at 49. Negative results become 0, since the
  // cast to uint32_t would wrap them.
  const int64_t LDerniere =
      std::max<int64_t>(FPlaces->PremierePlaceAbsolueDeDate(AFin) + ppj - 1, 0);
  return FRetards->ListerDEleveEntrePlaces(AEleve, static_cast<uint32_t>(LPremiere),
                                           static_cast<uint32_t>(LDerniere), ASansMotifsDispenses);
}

}  // namespace tessaron
