// A target table of references together with its empty row, as the table
// that owns it designates that row: the relation tables forbid their fields
// to point to it. The function is asked when the forbidden values are
// declared, once the base has been read; no function, or one answering 0,
// forbids nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace tessaron {

class TXiClientServeur_;

struct TypeCibleAvecVide {
  TXiClientServeur_* Table = nullptr;
  std::function<uint32_t()> NumeroVide;

  uint32_t LireNumeroVide() const { return NumeroVide ? NumeroVide() : 0; }
};

}  // namespace tessaron
