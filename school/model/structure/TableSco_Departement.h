// The table of departments: a code, unique, and a name.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDepartement {
  uint32_t Ident = 0;
  UString Code;  // unique
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeDepartement, (Ident, Code, Libelle))

class TXiDepartement : public TXiSco<TypeDepartement> {
 public:
  TS_CLASSE(TXiDepartement, TXiSco<TypeDepartement>)
  TXiDepartement() { FIndexCode = CreerIndex(true, {u"Code"}); }

  TIndexComparaison_* IndexCode() const { return FIndexCode; }

  // The department of that code; 0 when none.
  uint32_t TrouverParCode(UStringView ACode) {
    TypeDepartement LCle;
    LCle.Code = UString(ACode);
    return FIndexCode->Chercher(&LCle, 1);
  }
  // Empty when absent.
  UString GetCode(uint32_t ANumero) const {
    const TypeDepartement* r = TrouverArticle(ANumero);
    return r ? r->Code : UString();
  }

 protected:
  ~TXiDepartement() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

}  // namespace tessaron
