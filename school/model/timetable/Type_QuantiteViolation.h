// How much a violation is broken in one week: 84 bytes read five ways,
// chosen by the diagnostic, every reading starting at byte 0. The bytes are
// kept as the stored forms copy them (Integers little-endian):
//   Places, Couples   one Integer;
//   DemiJours         per day 0 to 6: morning, midday, evening totals;
//   ServicesOqp       a set of 32 bits;
//   LimitesAuPlus     per day 0 to 6: earliest, latest totals.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeTotalDemiJour : uint8_t { tdjMatin, tdjMidi, tdjSoir };
enum TypeTotalLimiteAuPlus : uint8_t { tlpAuPlusTot, tlpAuPlusTard };

struct TypeQuantiteViolation {
  static constexpr size_t KTaille = 84;
  std::array<uint8_t, KTaille> Octets{};

  int32_t Places() const { return LireEntier(0); }
  void SetPlaces(int32_t AValeur) { EcrireEntier(0, AValeur); }
  int32_t Couples() const { return LireEntier(0); }
  void SetCouples(int32_t AValeur) { EcrireEntier(0, AValeur); }
  int32_t DemiJour(int AJour, TypeTotalDemiJour ATotal) const {
    return LireEntier(OffsetDemiJour(AJour, ATotal));
  }
  void SetDemiJour(int AJour, TypeTotalDemiJour ATotal, int32_t AValeur) {
    EcrireEntier(OffsetDemiJour(AJour, ATotal), AValeur);
  }
  uint32_t ServicesOqp() const { return static_cast<uint32_t>(LireEntier(0)); }
  void SetServicesOqp(uint32_t AValeur) { EcrireEntier(0, static_cast<int32_t>(AValeur)); }
  int32_t LimiteAuPlus(int AJour, TypeTotalLimiteAuPlus ATotal) const {
    return LireEntier(OffsetLimite(AJour, ATotal));
  }
  void SetLimiteAuPlus(int AJour, TypeTotalLimiteAuPlus ATotal, int32_t AValeur) {
    EcrireEntier(OffsetLimite(AJour, ATotal), AValeur);
  }

  int32_t LireEntier(size_t AOffset) const {
    assert(AOffset + 4 <= KTaille);
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v |= uint32_t(Octets[AOffset + k]) << (8 * k);
    return static_cast<int32_t>(v);
  }
  void EcrireEntier(size_t AOffset, int32_t AValeur) {
    assert(AOffset + 4 <= KTaille);
    for (size_t k = 0; k < 4; ++k)
      Octets[AOffset + k] = static_cast<uint8_t>(static_cast<uint32_t>(AValeur) >> (8 * k));
  }

 private:
  static size_t OffsetDemiJour(int AJour, TypeTotalDemiJour ATotal) {
    assert(AJour >= 0 && AJour < 7);
    return static_cast<size_t>(AJour) * 12 + static_cast<size_t>(ATotal) * 4;
  }
  static size_t OffsetLimite(int AJour, TypeTotalLimiteAuPlus ATotal) {
    assert(AJour >= 0 && AJour < 7);
    return static_cast<size_t>(AJour) * 8 + static_cast<size_t>(ATotal) * 4;
  }
};
TS_DECRIRE_RECORD(TypeQuantiteViolation, (Octets))

// Week 1 to 52 at index 0 to 51.
using TypeQuantiteViolationHebdo = std::array<TypeQuantiteViolation, 52>;
using TypeValeursHebdomadaires = std::array<int32_t, 52>;

}  // namespace tessaron
