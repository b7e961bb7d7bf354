// Text and byte forms of GUIDs, and random GUIDs.
#include "foundation/noyau/Guid.h"

#include <sys/random.h>

#include <cstdio>
#include <system_error>

namespace tessaron {

std::array<uint8_t, 16> TGUID::Octets() const {
  std::array<uint8_t, 16> r{};
  // Shifting fixes the byte order on any host: D1 = 0x12345678 gives 78 56 34 12.
  for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(D1 >> (8 * i));
  r[4] = static_cast<uint8_t>(D2);
  r[5] = static_cast<uint8_t>(D2 >> 8);
  r[6] = static_cast<uint8_t>(D3);
  r[7] = static_cast<uint8_t>(D3 >> 8);
  for (int i = 0; i < 8; ++i) r[8 + i] = D4[i];
  return r;
}

// Inverse of Octets; p must give 16 readable bytes. The uint32_t casts keep p[3] << 24 out of
// signed overflow.
TGUID TGUID::DepuisOctets(const uint8_t* p) {
  TGUID g;
  g.D1 = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  g.D2 = static_cast<uint16_t>(p[4] | p[5] << 8);
  g.D3 = static_cast<uint16_t>(p[6] | p[7] << 8);
  for (int i = 0; i < 8; ++i) g.D4[i] = p[8 + i];
  return g;
}

UString TGUID::VersTexte() const {
  char b[40];
  std::snprintf(b, sizeof b, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3,
                D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return U(b);
}

bool TGUID::EssayerDepuisTexte(UStringView ATexte, TGUID& AResultat) {
  std::string s;
  s.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    // Checked before narrowing, or U+0130 would be cut to 0x30 and read as the digit 0.
    if (c > 0x7F) return false;
    s += static_cast<char>(c);
  }
  // Depuis also takes 36 characters without braces, so the opening one is required here; Depuis
  // itself checks the closing one.
  if (s.size() != 38 || s.front() != '{') return false;
  try {
    AResultat = Depuis(s);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

TGUID NouveauGUID() {
  uint8_t b[16];
  size_t n = 0;
  // getrandom may return fewer bytes than asked, so the loop resumes at b + n.
  while (n < sizeof b) {
    ssize_t r = getrandom(b + n, sizeof b - n, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    n += static_cast<size_t>(r);
  }
  // D3 is stored little-endian, so its high byte is b[7]: 0xAB becomes 0x4B.
  b[7] = static_cast<uint8_t>((b[7] & 0x0F) | 0x40);  // version 4 (D3 high nibble)
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // variant
  return TGUID::DepuisOctets(b);
}

}  // namespace tessaron
