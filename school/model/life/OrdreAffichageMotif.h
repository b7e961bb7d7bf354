// The display order of the absence and lateness motives: the predefined
// not-yet-known motive first, the others by label in the French locale,
// case ignored (two labels equal but for case are one key of that index).
#pragma once

#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {

template <class TMotif, auto ANonEncoreConnu>
int ComparerAffichageMotif(const void*, const void* A, const void* B, int) {
  const auto& a = *static_cast<const TMotif*>(A);
  const auto& b = *static_cast<const TMotif*>(B);
  const bool na = a.OrigineCreation == ANonEncoreConnu;
  const bool nb = b.OrigineCreation == ANonEncoreConnu;
  if (na != nb) return na ? -1 : 1;
  return ComparerSelonLocale(a.Libelle, b.Libelle, NORM_IGNORECASE);
}

}  // namespace tessaron
