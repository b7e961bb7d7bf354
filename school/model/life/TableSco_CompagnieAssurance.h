// The insurance companies of pupils and companies: a name, unique among
// them (case ignored).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

// Stores insurance companies as records of a number and a name, with one unique index on the name
// that the base class builds in its constructor and hands out for lookups.
struct TypeCompagnieAssurance {
  uint32_t Ident = 0;
  UString Nom;  // unique
};
TS_DECRIRE_RECORD(TypeCompagnieAssurance, (Ident, Nom))

class TXiCompagnieAssurance_Base : public TXiSco<TypeCompagnieAssurance> {
 public:
  TS_CLASSE(TXiCompagnieAssurance_Base, TXiSco<TypeCompagnieAssurance>)
  TXiCompagnieAssurance_Base() { FIndexNom = CreerIndex(true, {u"Nom"}); }

  // The field is private, so derived classes also reach the index through this accessor; only the
  // constructor sets it.
  TIndexComparaison_* IndexNom() const { return FIndexNom; }

 protected:
  ~TXiCompagnieAssurance_Base() override = default;

 private:
  TIndexComparaison_* FIndexNom;
};

class TXiCompagnieAssurance : public TXiCompagnieAssurance_Base {
 public:
  TS_CLASSE(TXiCompagnieAssurance, TXiCompagnieAssurance_Base)
  TXiCompagnieAssurance() = default;

 protected:
  ~TXiCompagnieAssurance() override = default;
};

}  // namespace tessaron
