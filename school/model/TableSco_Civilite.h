// The table of civilities: so far only its rows.
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"

namespace tessaron {

struct TypeCivilite {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeCivilite, (Ident))

class TXiCivilite : public TXiSco<TypeCivilite> {
 public:
  TS_CLASSE(TXiCivilite, TXiSco<TypeCivilite>)
  TXiCivilite() = default;

 protected:
  ~TXiCivilite() override = default;
};

}  // namespace tessaron
