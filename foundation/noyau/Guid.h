// TGUID: the 16-byte identifier of interfaces, meta-information and records,
// with its braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
  friend constexpr auto operator<=>(const TGUID&, const TGUID&) = default;

  constexpr bool EstNul() const { return *this == TGUID{}; }

  // Parses "{8-4-4-4-12}" (braces optional). Compile-time on literals; raises
  // std::invalid_argument on a malformed text at run time.
  static constexpr TGUID Depuis(std::string_view ATexte);

  // 16 bytes in memory order: D1 little-endian, D2, D3 little-endian, D4 as is.
  std::array<uint8_t, 16> Octets() const;
  static TGUID DepuisOctets(const uint8_t* AOctets);

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal.
  UString VersTexte() const;
  // Parses the braced form; false when the text is not a GUID.
  static bool EssayerDepuisTexte(UStringView ATexte, TGUID& AResultat);
};

namespace detail {
constexpr int ValeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace detail

constexpr TGUID TGUID::Depuis(std::string_view ATexte) {
  if (!ATexte.empty() && ATexte.front() == '{') {
    if (ATexte.back() != '}') throw std::invalid_argument("GUID mal formé");
    ATexte = ATexte.substr(1, ATexte.size() - 2);
  }
  if (ATexte.size() != 36 || ATexte[8] != '-' || ATexte[13] != '-' || ATexte[18] != '-' ||
      ATexte[23] != '-')
    throw std::invalid_argument("GUID mal formé");
  size_t pos = 0;
  auto hexa = [&](int ANombre) {
    uint64_t v = 0;
    for (int i = 0; i < ANombre; ++i) {
      if (ATexte[pos] == '-') ++pos;
      int d = detail::ValeurHexa(ATexte[pos++]);
      if (d < 0) throw std::invalid_argument("GUID mal formé");
      v = v * 16 + static_cast<uint64_t>(d);
    }
    return v;
  };
  TGUID g;
  g.D1 = static_cast<uint32_t>(hexa(8));
  g.D2 = static_cast<uint16_t>(hexa(4));
  g.D3 = static_cast<uint16_t>(hexa(4));
  for (auto& b : g.D4) b = static_cast<uint8_t>(hexa(2));
  return g;
}

struct HachageGUID {
  size_t operator()(const TGUID& g) const noexcept {
    uint64_t a = (uint64_t(g.D1) << 32) | (uint64_t(g.D2) << 16) | g.D3;
    uint64_t b = 0;
    for (auto x : g.D4) b = (b << 8) | x;
    return std::hash<uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
  }
};

// A new random GUID (version 4) from the system's secure generator.
TGUID NouveauGUID();

}  // namespace tessaron
