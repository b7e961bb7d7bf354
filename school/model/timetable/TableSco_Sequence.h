// The named sequences of the day (school hours): a unique code, the first
// place and the length in places.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeSequence {
  uint32_t Ident = 0;
  UString CodeSequence;  // unique
  uint32_t PlaceDebut = 0;
  uint32_t DureeSequence = 0;
};
TS_DECRIRE_RECORD(TypeSequence, (Ident, CodeSequence, PlaceDebut, DureeSequence))

class TXiSequence_Base : public TXiSco<TypeSequence> {
 public:
  TS_CLASSE(TXiSequence_Base, TXiSco<TypeSequence>)
  TXiSequence_Base() { FIndexCodeSequence = CreerIndex(true, {u"CodeSequence"}); }

  TIndexComparaison_* IndexCodeSequence() const { return FIndexCodeSequence; }

 protected:
  ~TXiSequence_Base() override = default;

 private:
  TIndexComparaison_* FIndexCodeSequence;
};

class TXiSequence : public TXiSequence_Base {
 public:
  TS_CLASSE(TXiSequence, TXiSequence_Base)

 protected:
  ~TXiSequence() override = default;
};

}  // namespace tessaron
