// Locale-aware comparison of texts by the French collation (ICU), with the
// platform's comparison flags: case and diacritics can be ignored, and the
// "word sort" (the default) sets hyphens and apostrophes aside so that
// "Jean-Pierre" sorts among the "Jeanp...". The collators are built once for
// the process; a comparison allocates nothing for texts of usual length and
// can run on any thread. Sort keys give the same order as bytes, for
// comparing one text with many others without running the collation again.
#pragma once

#include <cstdint>
#include <string>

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

// Appends to AOctets the sort key of ATexte under AFlags: two texts compare
// by ComparerSelonLocale as their keys compare by ComparerClesTri. A key is
// two parts, each ended by a zero byte (the only zeros): the collator's sort
// key of the text (under word sort, of the text without its hyphens and
// apostrophes), then, only when those were set aside, the sort key of the
// whole text; the second part is empty otherwise.
void AjouterCleTri(UStringView ATexte, uint32_t AFlags, std::string& AOctets);

// -1, 0 or 1: the order of the texts whose keys start at A and B.
int ComparerClesTri(const char* A, const char* B);

// As AjouterCleTri, with the second part left empty even when the whole
// text's key would fill it; true when it was left out. Such a key orders
// texts as the full key does until its first part equals another's: their
// whole texts then decide, by ComparerTextesEntiers. For a text searched
// once, this saves its second sort key.
bool AjouterCleTriSansTexteEntier(UStringView ATexte, uint32_t AFlags, std::string& AOctets);

// -1, 0 or 1: the order of two texts whose keys under AFlags have equal
// first parts, as their second parts give it (the collation of the whole
// texts, hyphens and apostrophes included).
int ComparerTextesEntiers(UStringView A, UStringView B, uint32_t AFlags);

// The byte just past the key that starts at ACle.
const char* FinCleTri(const char* ACle);

// Lower case of the whole text by the French locale's rules.
UString MinusculesLocale(UStringView ATexte);

}  // namespace tessaron
