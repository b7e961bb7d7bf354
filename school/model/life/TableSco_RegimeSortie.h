// The exit regimes of pupils (the rules by which a pupil may leave the
// establishment): a code, unique among them (case ignored; the empty code
// too), and a description. Beside its rows the table keeps the number of
// the standard exit regime (NumeroRegimeStandard), the row of the empty
// code that the initial-rows step finds or makes: a new pupil takes it, and
// the table protects it from modification and deletion. The number is 0
// when the table is made and after Vider, and follows the transaction levels
// like every designated number.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRegimeSortie {
  uint32_t Ident = 0;
  UString Code;  // unique
  UString Description;
};
TS_DECRIRE_RECORD(TypeRegimeSortie, (Ident, Code, Description))

class TXiRegimeSortie_Base : public TXiSco<TypeRegimeSortie> {
 public:
  TS_CLASSE(TXiRegimeSortie_Base, TXiSco<TypeRegimeSortie>)
  TXiRegimeSortie_Base() : TXiSco<TypeRegimeSortie>(1) { FIndexCode = CreerIndex(true, {u"Code"}); }

  TIndexComparaison_* IndexCode() const { return FIndexCode; }

 protected:
  ~TXiRegimeSortie_Base() override = default;

 private:
  TIndexComparaison_* FIndexCode;
};

class TXiRegimeSortie : public TXiRegimeSortie_Base {
 public:
  TS_CLASSE(TXiRegimeSortie, TXiRegimeSortie_Base)
  TXiRegimeSortie() = default;

  uint32_t NumeroRegimeStandard() const { return NumeroDesigne(0); }
  void SetNumeroRegimeStandard(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  // The names the stored form and its tests use.
  uint32_t RegimeVide() const { return NumeroRegimeStandard(); }
  void SetRegimeVide(uint32_t ANumero) { SetNumeroRegimeStandard(ANumero); }

  // False for the standard exit regime.
  bool PeutModifier(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiRegimeSortie_Base::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiRegimeSortie_Base::PeutSupprimer(ANumero);
  }

 protected:
  ~TXiRegimeSortie() override = default;
};

}  // namespace tessaron
