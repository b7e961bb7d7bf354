// The family links table: the kinds of link between a responsible and a
// pupil (father, mother, guardian...), with the national database's code.
// Index 1 (LibelleLong) is unique, index 2 (CodeSconet) is not. The
// pupil-responsible relations refer to it.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeLienParente {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeLienParente, (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiLienParente : public TXiSco<TypeLienParente> {
 public:
  TS_CLASSE(TXiLienParente, TXiSco<TypeLienParente>)
  TXiLienParente();

  TIndexComparaison_* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndexComparaison_* IndexCodeSconet() const { return FIndexCodeSconet; }

 protected:
  ~TXiLienParente() override = default;

 private:
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexCodeSconet;
};

}  // namespace tessaron
