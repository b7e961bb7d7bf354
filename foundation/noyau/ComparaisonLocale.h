// Locale-aware comparison of texts by the French collation (ICU), with the
// platform's comparison flags: case and diacritics can be ignored, and the
// "word sort" (the default) sets hyphens and apostrophes aside so that
// "Jean-Pierre" sorts among the "Jeanp...". The collators are built once for
// the process; a comparison allocates nothing for texts of usual length and
// can run on any thread.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Comparison flags (the platform's values).
inline constexpr uint32_t NORM_IGNORECASE = 0x00000001;
inline constexpr uint32_t NORM_IGNORENONSPACE = 0x00000002;
inline constexpr uint32_t SORT_STRINGSORT = 0x00001000;

// -1, 0 or 1 by the French collation under AFlags (other flags are ignored).
int ComparerSelonLocale(UStringView A, UStringView B, uint32_t AFlags);

// ComparerSelonLocale ignoring case and diacritics.
int ComparerSansAccentsNiCasse(UStringView A, UStringView B);

// Lower case of the whole text by the French locale's rules.
UString MinusculesLocale(UStringView ATexte);

}  // namespace tessaron
