// The table of departments: a code, unique, and a name. A code typed by a
// user or read from an import is found through its normal form: trimmed,
// upper-cased and, when decimal digits only, padded to three with "0".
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
  // An empty text stays empty; otherwise the text without its characters up
  // to the space at both ends, upper-cased, and, when made of decimal digits
  // only (no sign, no "$" form), prefixed with "0" to three characters:
  // "75" gives "075", " 7 " "007", "2a" "2A", "+5" "+5".
  static UString NormaliserCode(UStringView ACode);
  uint32_t TrouverParCodeNormalise(UStringView ACode) {
    return TrouverParCode(NormaliserCode(ACode));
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
