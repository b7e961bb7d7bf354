// The super-subjects table: plain named rows, each label unique.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

// Defines a row made of a number and a label, and a table whose base class holds the index for
// finding rows by label. The derived class adds only its own class declaration.
struct TypeSurMatiere {
  uint32_t Ident = 0;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeSurMatiere, (Ident, Libelle))

class TXiSurMatiere_Base : public TXiSco<TypeSurMatiere> {
 public:
  TS_CLASSE(TXiSurMatiere_Base, TXiSco<TypeSurMatiere>)
  TXiSurMatiere_Base();

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  // Protected, so outside code cannot delete a table directly.
  ~TXiSurMatiere_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

class TXiSurMatiere : public TXiSurMatiere_Base {
 public:
  TS_CLASSE(TXiSurMatiere, TXiSurMatiere_Base)
  TXiSurMatiere();

 protected:
  ~TXiSurMatiere() override = default;
};

}  // namespace tessaron
