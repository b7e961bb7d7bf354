// The pupils of each MEF in a forecast class: one row per (forecast class,
// MEF) with its number of pupils.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/structure/TableSco_MEF.h"

namespace tessaron {

struct TypeRelationClassePrevMEF {
  uint32_t Ident = 0;
  uint32_t NumeroClassePrev = 0;
  uint32_t NumeroMEF = 0;
  uint32_t Effectif = 0;
};
TS_DECRIRE_RECORD(TypeRelationClassePrevMEF, (Ident, NumeroClassePrev, NumeroMEF, Effectif))

class TXiRelationClassePrevMEF_Base : public TXiSco<TypeRelationClassePrevMEF> {
 public:
  TS_CLASSE(TXiRelationClassePrevMEF_Base, TXiSco<TypeRelationClassePrevMEF>)
  // The references' targets (none: not checked).
  TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEF);
  void DeclarerReferencements() override;

  // (NumeroClassePrev, NumeroMEF), unique.
  TIndexComparaison_* IndexClassePrevMEF() const { return FIndexClassePrevMEF; }
  TIndexComparaison_* IndexMEFClassePrev() const { return FIndexMEFClassePrev; }

 protected:
  ~TXiRelationClassePrevMEF_Base() override = default;

 private:
  TXiClassePrev* FClassesPrev;
  TXiMEF* FMEF;
  TIndexComparaison_* FIndexClassePrevMEF;
  TIndexComparaison_* FIndexMEFClassePrev;
};

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
 public:
  TS_CLASSE(TXiRelationClassePrevMEF, TXiRelationClassePrevMEF_Base)
  TXiRelationClassePrevMEF(TXiClassePrev* AClassesPrev, TXiMEF* AMEF)
      : TXiRelationClassePrevMEF_Base(AClassesPrev, AMEF) {}

  // Relation rows.
  std::vector<uint32_t> ListerParClassePrev(uint32_t AClassePrev);
  std::vector<uint32_t> ListerParMEF(uint32_t AMEF);
  // The rows' NumeroMEF, by MEF.
  std::vector<uint32_t> ListerMEF(uint32_t AClassePrev);
  // The rows' NumeroClassePrev, by forecast class.
  std::vector<uint32_t> ListerClassesPrev(uint32_t AMEF);
  // 0 when none.
  uint32_t ChercherRelation(uint32_t AClassePrev, uint32_t AMEF);
  // 0 when none.
  uint32_t GetEffectif(uint32_t AClassePrev, uint32_t AMEF);
  // The pupils of every MEF of the class; 0 without MEF.
  int32_t EffectifTotal(uint32_t AClassePrev);

 protected:
  ~TXiRelationClassePrevMEF() override = default;
};

}  // namespace tessaron
