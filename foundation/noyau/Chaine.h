// Texts of the system: UTF-16 strings, with conversions to and from UTF-8 at the
// boundaries (wire, files, logs, console) and the locale-aware upper-casing that
// names and keys are compared with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaron {

// Every text of the system is UTF-16; lengths and positions count code units.
using UString = std::u16string;
using UStringView = std::u16string_view;

// UTF-16 to UTF-8. Lone surrogates become U+FFFD.
std::string VersUtf8(UStringView ATexte);
// UTF-8 to UTF-16. Invalid sequences become U+FFFD.
UString DepuisUtf8(std::string_view ATexte);
// The same into ASortie, whose storage is kept.
void DepuisUtf8(std::string_view ATexte, UString& ASortie);
// The same into ASortie, which has room for ATexte.size() units; the units
// written. Decoding may resume at any byte below 0x80 with the same result.
size_t DecoderUtf8(std::string_view ATexte, char16_t* ASortie);

// Upper case of the whole text by the French locale's rules (ICU), as the
// registry of names and the dictionaries compare them.
UString MajusculesLocale(UStringView ATexte);

// Plain ASCII literal to UString (for names built at run time).
inline UString U(std::string_view AAscii) {
  return UString(AAscii.begin(), AAscii.end());
}

}  // namespace tessaron
