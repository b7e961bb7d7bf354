// Checks of the sort keys of ComparaisonLocale.h: the keys of Latin texts
// are written by a coder of our own, without running the collator, and must
// be the collator's bytes. For tests.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Whether the collator's sort key of ATexte under AFlags (one part of
// AjouterCleTri's keys) is written by our own coder.
bool CleTriEcriteSansCollateur(UStringView ATexte, uint32_t AFlags);

// The collator's own sort key of ATexte under AFlags with its zero byte,
// whoever writes AjouterCleTri's.
std::string CleTriDuCollateur(UStringView ATexte, uint32_t AFlags);

}  // namespace tessaron
