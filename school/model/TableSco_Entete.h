// The letter headers: so far only what the establishments of the base need,
// the rows and the article number of the default header, which the table
// protects from deletion (advisory: PeutSupprimer).
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"

namespace tessaron {

struct TypeEntete {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeEntete, (Ident))

class TXiEntete : public TXiSco<TypeEntete> {
 public:
  TS_CLASSE(TXiEntete, TXiSco<TypeEntete>)
  TXiEntete() : TXiSco<TypeEntete>(1) {}

  // False for the default header.
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiSco<TypeEntete>::PeutSupprimer(ANumero);
  }

  uint32_t NumeroEnteteParDefaut() const { return NumeroDesigne(0); }
  void SetNumeroEnteteParDefaut(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiEntete() override = default;
};

}  // namespace tessaron
