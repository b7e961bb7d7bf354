// The classes of each MEF. The classes table is reached generically; its
// empty row is forbidden.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/structure/TableSco_MEF.h"

namespace tessaron {

struct TypeRelationClasseMEF {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMEF = 0;  // (NumeroClasse, NumeroMEF) unique
};
TS_DECRIRE_RECORD(TypeRelationClasseMEF, (Ident, NumeroClasse, NumeroMEF))

class TXiRelationClasseMEF_Base : public TXiSco<TypeRelationClasseMEF> {
 public:
  TS_CLASSE(TXiRelationClasseMEF_Base, TXiSco<TypeRelationClasseMEF>)
  TXiRelationClasseMEF_Base(TypeCibleAvecVide AClasses, TXiMEF* AMEF);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // 0 when none.
  uint32_t GetNumeroRelation(uint32_t AClasse, uint32_t AMEF);
  std::vector<uint32_t> ListerParClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerParMEF(uint32_t AMEF);

 protected:
  ~TXiRelationClasseMEF_Base() override = default;

 private:
  TypeCibleAvecVide FClasses;
  TXiMEF* FMEF;
  TIndexComparaison_* FIndexClasseMEF;
  TIndexComparaison_* FIndexMEFClasse;
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
 public:
  TS_CLASSE(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)
  using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;

 protected:
  ~TXiRelationClasseMEF() override = default;
};

}  // namespace tessaron
