// The table of countries: a code, a name (unique) and the name of the
// nationality (unique over every country, the empty text included).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypePays {
  uint32_t Ident = 0;
  UString Code;
  UString Nom;          // unique
  UString Nationalite;  // unique
};
TS_DECRIRE_RECORD(TypePays, (Ident, Code, Nom, Nationalite))

class TXiPays : public TXiSco<TypePays> {
 public:
  TS_CLASSE(TXiPays, TXiSco<TypePays>)
  TXiPays() {
    FIndexNom = CreerIndex(true, {u"Nom"});
    FIndexCode = CreerIndex(false, {u"Code"});
    FIndexNationalite = CreerIndex(true, {u"Nationalite"});
  }

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexCode() const { return FIndexCode; }
  TIndexComparaison_* IndexNationalite() const { return FIndexNationalite; }

  // Empty when absent.
  UString GetNom(uint32_t ANumero) const {
    const TypePays* r = TrouverArticle(ANumero);
    return r ? r->Nom : UString();
  }

 protected:
  ~TXiPays() override = default;

 private:
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexNationalite;
};

}  // namespace tessaron
