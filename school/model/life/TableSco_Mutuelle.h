// The mutual insurers of pupils: a name, unique among them (case
// ignored).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeMutuelle {
  uint32_t Ident = 0;
  UString Nom;  // unique
};
TS_DECRIRE_RECORD(TypeMutuelle, (Ident, Nom))

class TXiMutuelle_Base : public TXiSco<TypeMutuelle> {
 public:
  TS_CLASSE(TXiMutuelle_Base, TXiSco<TypeMutuelle>)
  TXiMutuelle_Base() { FIndexNom = CreerIndex(true, {u"Nom"}); }

  TIndexComparaison_* IndexNom() const { return FIndexNom; }

 protected:
  ~TXiMutuelle_Base() override = default;

 private:
  TIndexComparaison_* FIndexNom;
};

class TXiMutuelle : public TXiMutuelle_Base {
 public:
  TS_CLASSE(TXiMutuelle, TXiMutuelle_Base)
  TXiMutuelle() = default;

 protected:
  ~TXiMutuelle() override = default;
};

}  // namespace tessaron
