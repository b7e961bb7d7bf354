// The set of message-visibility options kept in a 32-bit number: the set's
// byte (bit N for value N) is the number's low byte.
#pragma once

#include <cstdint>

#include "school/model/life/TablesScoCourriers.h"

namespace tessaron {

class TMethodesEnsembleOptionVisibiliteMessage {
 public:
  static uint32_t EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AEnsemble) {
    return *AEnsemble.Octets();
  }
  // The number's low byte; the other bits, and the bits of no value (6 and
  // 7), are dropped.
  static TypeOptionsVisibiliteMessage CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsVisibiliteMessage LEnsemble;
    *LEnsemble.Octets() = static_cast<uint8_t>(AValeur & KMasqueValeurs);
    return LEnsemble;
  }

 private:
  static constexpr uint32_t KMasqueValeurs = (1u << (OVM_VS + 1)) - 1;
};

}  // namespace tessaron
