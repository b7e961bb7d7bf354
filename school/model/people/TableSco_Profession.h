// The table of professions of the pupils' responsible persons: one profession with a
// long label, unique, a short label and its code in the national pupil
// database, which several rows may share.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeProfession {
  uint32_t Ident = 0;
  UString LibelleLong;  // unique
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeProfession, (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiProfession : public TXiSco<TypeProfession> {
 public:
  TS_CLASSE(TXiProfession, TXiSco<TypeProfession>)
  TXiProfession() {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"});
  }

  TIndexComparaison_* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndexComparaison_* IndexCodeSconet() const { return FIndexCodeSconet; }

 protected:
  ~TXiProfession() override = default;

 private:
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexCodeSconet;
};

}  // namespace tessaron
