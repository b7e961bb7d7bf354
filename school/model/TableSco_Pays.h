// The table of countries: so far only its rows.
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"

namespace tessaron {

struct TypePays {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypePays, (Ident))

class TXiPays : public TXiSco<TypePays> {
 public:
  TS_CLASSE(TXiPays, TXiSco<TypePays>)
  TXiPays() = default;

 protected:
  ~TXiPays() override = default;
};

}  // namespace tessaron
