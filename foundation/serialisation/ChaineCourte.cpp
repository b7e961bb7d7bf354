/*
 * Converts texts to and from short strings in UTF-16 and ANSI form, on raw pointers and a
 * capacity, so that the templates of each size share one body. Reading rejects a stored length
 * above the capacity before touching the characters; writing truncates silently and zeroes the
 * rest, which the byte-wise equality of records relies on.
 */
#include "foundation/serialisation/ChaineCourte.h"

#include <algorithm>
#include <cstring>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

UString VersTexte(uint16_t ALongueur, const char16_t* ACaracteres, size_t ACapacite) {
  if (ALongueur > ACapacite)
    throw ERangeError(Format(RS_ChaineCourteTropLongue,
                             {static_cast<int64_t>(ALongueur), static_cast<int64_t>(ACapacite)}));
  return UString(ACaracteres, ALongueur);
}

void DepuisTexte(uint16_t& ALongueur, char16_t* ACaracteres, size_t ACapacite, UStringView ATexte) {
  const size_t n = std::min(ACapacite, ATexte.size());
  std::copy_n(ATexte.data(), n, ACaracteres);
  std::fill(ACaracteres + n, ACaracteres + ACapacite, u'\0');
  ALongueur = static_cast<uint16_t>(n);
}

UString VersTexteAnsi(const uint8_t* AChaine, size_t ACapacite) {
  if (AChaine[0] > ACapacite)
    throw ERangeError(Format(RS_ChaineCourteAnsiTropLongue,
                             {static_cast<int64_t>(AChaine[0]), static_cast<int64_t>(ACapacite)}));
  return TexteShortString(AChaine);
}

void DepuisTexteAnsi(uint8_t* AChaine, size_t ACapacite, UStringView ATexte) {
  // The extra byte is the length: a capacity of 60 clears 61 bytes.
  std::memset(AChaine, 0, ACapacite + 1);
  // A one-byte length cannot go beyond 255.
  EcrireShortString(AChaine, std::min<size_t>(ACapacite, 255), ATexte);
}

int ComparerTextesChainesCourtes(UStringView A, UStringView B) {
  if (A == B) return 0;
  return ComparerSelonLocale(A, B, NORM_IGNORECASE);
}

}  // namespace tessaron
