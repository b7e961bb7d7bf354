// Text encodings at the boundaries (files, streams, resources): ANSI (code
// page 1252), US-ASCII, UTF-8, UTF-16 in both byte orders, each with its
// byte order mark, and the OEM Latin-1 code page 850 of dBASE files (its
// table from ICU). Encoding to ANSI or ASCII replaces the characters that the
// code page lacks by their best fit (é becomes e in ASCII), else by "?".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TEncodage {
 public:
  enum TypeCodage : uint8_t { ecANSI, ecASCII, ecUTF8, ecUnicode, ecBigEndianUnicode, ecOEM850 };

  constexpr TEncodage() = default;
  constexpr explicit TEncodage(TypeCodage ACodage) : FCodage(ACodage) {}

  // The platform's standard encodings.
  static constexpr TEncodage ANSI() { return TEncodage(ecANSI); }
  static constexpr TEncodage Default() { return TEncodage(ecANSI); }
  static constexpr TEncodage ASCII() { return TEncodage(ecASCII); }
  static constexpr TEncodage UTF8() { return TEncodage(ecUTF8); }
  static constexpr TEncodage Unicode() { return TEncodage(ecUnicode); }  // UTF-16 LE
  static constexpr TEncodage BigEndianUnicode() { return TEncodage(ecBigEndianUnicode); }
  static constexpr TEncodage OEM850() { return TEncodage(ecOEM850); }

  constexpr TypeCodage Codage() const { return FCodage; }
  // 1252, 20127, 65001, 1200, 1201, 850.
  uint32_t CodePage() const;
  // The byte order mark: EF BB BF, FF FE, FE FF; empty for ANSI and ASCII.
  std::string_view Preambule() const;

  std::vector<uint8_t> Encoder(UStringView ATexte) const;
  UString Decoder(const uint8_t* AOctets, size_t ATaille) const;
  UString Decoder(const std::vector<uint8_t>& AOctets) const {
    return Decoder(AOctets.data(), AOctets.size());
  }

  friend constexpr bool operator==(TEncodage, TEncodage) = default;

 private:
  TypeCodage FCodage = ecANSI;
};

// Code page 1252: the character of a byte (the five unassigned bytes map to
// the control characters of the same value, as the platform does).
char16_t Cp1252VersCaractere(uint8_t AOctet);
// The byte of a character in code page 1252, its best fit, or '?'.
uint8_t CaractereVersCp1252(char16_t ACaractere);
// Code page 850: the character of a byte, and the byte of a character, its
// ASCII best fit, or '?'.
char16_t Cp850VersCaractere(uint8_t AOctet);
uint8_t CaractereVersCp850(char16_t ACaractere);
// The US-ASCII best fit of a character (accents dropped, typographic quotes
// and dashes made plain), or '?'.
char CaractereVersAscii(char16_t ACaractere);

// Writes the UTF-8 form of a text at ASortie, which has room for three bytes
// per UTF-16 unit; the bytes written. A lone surrogate becomes U+FFFD, as in
// VersUtf8.
size_t EcrireUtf8(UStringView ATexte, char* ASortie);

}  // namespace tessaron
