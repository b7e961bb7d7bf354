// Byte ranges of a record compared together: the 8-byte words of the record
// that hold them, each with the mask of its bytes in the ranges, so that two
// records are compared on those bytes by a few loads, without a call.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tessaron {

class TMotsMasques {
 public:
  TMotsMasques() = default;
  // For records of ATaille bytes: no word is read past their end (the last
  // one ends with the record).
  explicit TMotsMasques(size_t ATaille) : FTaille(ATaille) {}

  void Ajouter(size_t AOffset, size_t ATaille) {
    if (FTaille < sizeof(uint64_t)) {
      FIncomplet = true;
      return;
    }
    for (size_t o = AOffset; o < AOffset + ATaille; ++o) {
      const size_t LMot =
          std::min(o / sizeof(uint64_t) * sizeof(uint64_t), FTaille - sizeof(uint64_t));
      const size_t LOctet =
          std::endian::native == std::endian::little ? o - LMot : sizeof(uint64_t) - 1 - (o - LMot);
      auto it =
          std::find_if(FMots.begin(), FMots.end(), [&](const TMot& m) { return m.Offset == LMot; });
      if (it == FMots.end()) it = FMots.insert(FMots.end(), {LMot, 0});
      it->Masque |= uint64_t(0xFF) << (8 * LOctet);
    }
  }
  // The ranges cannot be compared as words (a record shorter than a word):
  // Differents answers true.
  void Abandonner() { FIncomplet = true; }

  // A byte of the ranges differs between the two records (or they cannot
  // tell).
  bool Differents(const void* A, const void* B) const {
    if (FIncomplet) return true;
    const auto* a = static_cast<const char*>(A);
    const auto* b = static_cast<const char*>(B);
    uint64_t LEcarts = 0;
    for (const TMot& m : FMots) LEcarts |= (Lire(a + m.Offset) ^ Lire(b + m.Offset)) & m.Masque;
    return LEcarts != 0;
  }
  size_t NbMots() const { return FMots.size(); }

 private:
  struct TMot {
    size_t Offset;
    uint64_t Masque;
  };
  static uint64_t Lire(const char* AAdresse) {
    uint64_t r;
    std::memcpy(&r, AAdresse, sizeof r);
    return r;
  }
  size_t FTaille = 0;
  bool FIncomplet = false;
  std::vector<TMot> FMots;
};

}  // namespace tessaron
