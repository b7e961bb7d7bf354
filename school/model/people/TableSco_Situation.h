// The table of situations of the pupils' responsible persons: one situation with a
// long label, unique, a short label and its code in the national pupil
// database, which several rows may share.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeSituation {
  uint32_t Ident = 0;
  UString LibelleLong;  // unique
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeSituation, (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiSituation : public TXiSco<TypeSituation> {
 public:
  TS_CLASSE(TXiSituation, TXiSco<TypeSituation>)
  TXiSituation() {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"});
  }

  TIndexComparaison_* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndexComparaison_* IndexCodeSconet() const { return FIndexCodeSconet; }

 protected:
  ~TXiSituation() override = default;

 private:
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexCodeSconet;
};

}  // namespace tessaron
