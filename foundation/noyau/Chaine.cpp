// UTF-16 conversions and locale-aware upper case over ICU.
#include "foundation/noyau/Chaine.h"

#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include "foundation/noyau/Encodage.h"

namespace tessaron {

// Both conversions write through a pointer into a result sized for the
// longest output (3 bytes per UTF-16 unit, one unit per byte), cut to the
// length written: no per-character growth check.
std::string VersUtf8(UStringView ATexte) {
  std::string LResultat;
  LResultat.resize(ATexte.size() * 3);
  LResultat.resize(EcrireUtf8(ATexte, LResultat.data()));
  return LResultat;
}

void DepuisUtf8(std::string_view ATexte, UString& ASortie) {
  ASortie.resize(ATexte.size());
  ASortie.resize(DecoderUtf8(ATexte, ASortie.data()));
}

size_t DecoderUtf8(std::string_view ATexte, char16_t* ASortie) {
  char16_t* o = ASortie;
  const auto* p = reinterpret_cast<const unsigned char*>(ATexte.data());
  const size_t n = ATexte.size();
  size_t i = 0;
  while (i < n) {
    unsigned char b = p[i];
    char32_t c;
    size_t LSuite;
    // Smallest code point that needs a sequence of this length. Checking it rejects overlong
    // forms: C0 80 decodes to 0, below 0x80, and becomes U+FFFD.
    char32_t LMin;
    if (b < 0x80) {
      *o++ = static_cast<char16_t>(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      LSuite = 1;
      LMin = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      LSuite = 2;
      LMin = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      LSuite = 3;
      LMin = 0x10000;
    } else {
      *o++ = u'\uFFFD';
      ++i;
      continue;
    }
    size_t j = 1;
    for (; j <= LSuite; ++j) {
      // Stops on the first byte that is not a continuation, or at the end of the text, leaving j
      // as the count of bytes accepted so far.
      if (i + j >= n || (p[i + j] & 0xC0) != 0x80) break;
      c = (c << 6) | (p[i + j] & 0x3F);
    }
    if (j <= LSuite || c < LMin || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      *o++ = u'\uFFFD';
      // A broken sequence skips only its accepted bytes, so the one that broke it is decoded
      // afresh: E2 82 41 gives one U+FFFD, then "A". A complete but invalid sequence is skipped
      // whole, for a single U+FFFD.
      i += (j <= LSuite) ? j : LSuite + 1;
      continue;
    }
    i += LSuite + 1;
    // U+1F600 leaves 0xF600 after the subtraction: the high ten bits, 0x3D, give D83D and the low
    // ten, 0x200, give DE00.
    if (c >= 0x10000) {
      // Four bytes in, two units out.
      c -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (c >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(c);
    }
  }
  return static_cast<size_t>(o - ASortie);
}

UString DepuisUtf8(std::string_view ATexte) {
  UString LResultat;
  DepuisUtf8(ATexte, LResultat);
  return LResultat;
}

UString MajusculesLocale(UStringView ATexte) {
  if (ATexte.empty()) return UString();
  // Upper case can be longer than the source ("ß" becomes "SS"); the eight spare units usually
  // avoid a second call.
  UString LResultat(ATexte.size() + 8, u'\0');
  UErrorCode LErreur = U_ZERO_ERROR;
  int32_t LLongueur =
      u_strToUpper(LResultat.data(), static_cast<int32_t>(LResultat.size()), ATexte.data(),
                   static_cast<int32_t>(ATexte.size()), "fr", &LErreur);
  if (LErreur == U_BUFFER_OVERFLOW_ERROR) {
    LResultat.assign(static_cast<size_t>(LLongueur), u'\0');
    // ICU returns at once when handed a failing code, so the overflow must be cleared before the
    // retry with the exact length.
    LErreur = U_ZERO_ERROR;
    LLongueur = u_strToUpper(LResultat.data(), LLongueur, ATexte.data(),
                             static_cast<int32_t>(ATexte.size()), "fr", &LErreur);
  }
  // When ICU fails, the caller gets the text unchanged, not an empty one.
  if (U_FAILURE(LErreur)) return UString(ATexte);
  LResultat.resize(static_cast<size_t>(LLongueur));
  return LResultat;
}

}  // namespace tessaron
