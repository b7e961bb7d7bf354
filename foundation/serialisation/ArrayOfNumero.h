// Arrays of record numbers: always sorted, without duplicates, growing by 100.
#pragma once

#include <vector>

#include "foundation/serialisation/ArrayOfCardinal.h"

namespace tessaron {

class TArrayOfNumero : public TArrayOfCardinal {
 public:
  TS_CLASSE_ARRAY(TArrayOfNumero, TArrayOfCardinal)
  // The sizes are those of the virtual constructor; the array then refuses
  // duplicates and keeps itself sorted.
  TArrayOfNumero(int32_t ATaille = 0, int32_t AIncrement = 100);

  // The numbers in order, exactly as many as the elements.
  std::vector<uint32_t> VersTableau() const { return Elements(); }

 protected:
  ~TArrayOfNumero() override = default;
};

}  // namespace tessaron
