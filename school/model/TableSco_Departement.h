// The table of departments: so far only its rows.
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"

namespace tessaron {

struct TypeDepartement {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeDepartement, (Ident))

class TXiDepartement : public TXiSco<TypeDepartement> {
 public:
  TS_CLASSE(TXiDepartement, TXiSco<TypeDepartement>)
  TXiDepartement() = default;

 protected:
  ~TXiDepartement() override = default;
};

}  // namespace tessaron
