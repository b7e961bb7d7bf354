// The table of towns: so far only its rows.
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"

namespace tessaron {

struct TypeVille {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeVille, (Ident))

class TXiVille : public TXiSco<TypeVille> {
 public:
  TS_CLASSE(TXiVille, TXiSco<TypeVille>)
  TXiVille() = default;

 protected:
  ~TXiVille() override = default;
};

}  // namespace tessaron
