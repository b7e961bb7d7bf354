// The statistical codes of the national MEF, each code once.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

// Holds one row per statistical code and finds its number from the code. The base class creates
// the unique index when the table is constructed; the derived class searches it with a blank
// record in which only the code is set.
struct TypeMEFStat4GEP {
  uint32_t Ident = 0;
  UString Code;  // unique
  bool IndemnitePP = false;
};
TS_DECRIRE_RECORD(TypeMEFStat4GEP, (Ident, Code, IndemnitePP))

class TXiMEFStat4GEP_Base : public TXiSco<TypeMEFStat4GEP> {
 public:
  TS_CLASSE(TXiMEFStat4GEP_Base, TXiSco<TypeMEFStat4GEP>)
  TXiMEFStat4GEP_Base() { FIndexCode = CreerIndex(true, {u"Code"}); }

  TIndexComparaison_* IndexCode() const { return FIndexCode; }

 protected:
  // Protected, so outside code can neither declare such a table as a local variable nor delete it
  // through this type.
  ~TXiMEFStat4GEP_Base() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
 public:
  TS_CLASSE(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)
  TXiMEFStat4GEP() = default;

  // 0 when none.
  uint32_t GetNumeroParCode(UStringView ACode) {
    TypeMEFStat4GEP LCle;
    LCle.Code = UString(ACode);
    return IndexCode()->Chercher(&LCle, 1);
  }

 protected:
  ~TXiMEFStat4GEP() override = default;
};

}  // namespace tessaron
