// The grants that pupils may hold: a code, unique among them (case
// ignored), a short and a long label, and whether the grant is national
// (index 2, not unique). The services never modify nor delete the number 0.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeBourse {
  uint32_t Ident = 0;
  UString Code;  // unique
  UString LibelleCourt;
  UString LibelleLong;
  bool BourseNationale = false;
};
TS_DECRIRE_RECORD(TypeBourse, (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))

class TXiBourse_Base : public TXiSco<TypeBourse> {
 public:
  TS_CLASSE(TXiBourse_Base, TXiSco<TypeBourse>)
  TXiBourse_Base() {
    FIndexCode = CreerIndex(true, {u"Code"});
    FIndexBourseNationale = CreerIndex(false, {u"BourseNationale"});
  }

  TIndexComparaison_* IndexCode() const { return FIndexCode; }
  TIndexComparaison_* IndexBourseNationale() const { return FIndexBourseNationale; }

 protected:
  ~TXiBourse_Base() override = default;

 private:
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexBourseNationale;
};

class TXiBourse : public TXiBourse_Base {
 public:
  TS_CLASSE(TXiBourse, TXiBourse_Base)
  TXiBourse() = default;

  // False for the number 0 (no grant).
  bool PeutModifier(uint32_t ANumero) override {
    return ANumero != 0 && TXiBourse_Base::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return ANumero != 0 && TXiBourse_Base::PeutSupprimer(ANumero);
  }

 protected:
  ~TXiBourse() override = default;
};

}  // namespace tessaron
