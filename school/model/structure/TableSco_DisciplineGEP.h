// The national disciplines of the staging data, each code once.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDisciplineGEP {
  uint32_t Ident = 0;
  UString Nom;  // the code, unique
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeDisciplineGEP, (Ident, Nom, Libelle))

class TXiDisciplineGEP_Base : public TXiSco<TypeDisciplineGEP> {
 public:
  TS_CLASSE(TXiDisciplineGEP_Base, TXiSco<TypeDisciplineGEP>)
  TXiDisciplineGEP_Base() { FIndexNom = CreerIndex(true, {u"Nom"}); }

  TIndexComparaison_* IndexNom() const { return FIndexNom; }

 protected:
  ~TXiDisciplineGEP_Base() override = default;

 private:
  TIndexComparaison_* FIndexNom;
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
 public:
  TS_CLASSE(TXiDisciplineGEP, TXiDisciplineGEP_Base)
  TXiDisciplineGEP() = default;

  // 0 when none.
  uint32_t GetNumeroParNom(UStringView ANom) {
    TypeDisciplineGEP LCle;
    LCle.Nom = UString(ANom);
    return IndexNom()->Chercher(&LCle, 1);
  }

 protected:
  ~TXiDisciplineGEP() override = default;
};

}  // namespace tessaron
