// The teaching modalities of the staging data, each code once.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

// Defines the staging modality record and a table indexed by code. The base class creates the
// index in its constructor and keeps the pointer private, so the derived class searches through
// IndexCode().
struct TypeModaliteGEP {
  uint32_t Ident = 0;
  UString Code;  // unique
  bool CoEns = false;
  bool Traite = false;
};
TS_DECRIRE_RECORD(TypeModaliteGEP, (Ident, Code, CoEns, Traite))

class TXiModaliteGEP_Base : public TXiSco<TypeModaliteGEP> {
 public:
  TS_CLASSE(TXiModaliteGEP_Base, TXiSco<TypeModaliteGEP>)
  TXiModaliteGEP_Base() { FIndexCode = CreerIndex(true, {u"Code"}); }

  TIndexComparaison_* IndexCode() const { return FIndexCode; }

 protected:
  ~TXiModaliteGEP_Base() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
 public:
  TS_CLASSE(TXiModaliteGEP, TXiModaliteGEP_Base)
  TXiModaliteGEP() = default;

  // 0 when none.
  uint32_t GetNumeroParCode(UStringView ACode) {
    // Only Code is filled in the key, as it is the one field of the index; the others keep their
    // defaults.
    TypeModaliteGEP LCle;
    LCle.Code = UString(ACode);
    return IndexCode()->Chercher(&LCle, 1);
  }

 protected:
  ~TXiModaliteGEP() override = default;
};

}  // namespace tessaron
