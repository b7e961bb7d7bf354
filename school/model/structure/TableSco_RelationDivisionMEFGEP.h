// The national MEF of the staging divisions: one row per (division, MEF).
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationDivisionMEFGEP {
  uint32_t Ident = 0;
  uint32_t NumeroDivision = 0;  // (NumeroDivision, NumeroMEF) unique
  uint32_t NumeroMEF = 0;
};
TS_DECRIRE_RECORD(TypeRelationDivisionMEFGEP, (Ident, NumeroDivision, NumeroMEF))

class TXiRelationDivisionMEFGEP_Base : public TXiSco<TypeRelationDivisionMEFGEP> {
 public:
  TS_CLASSE(TXiRelationDivisionMEFGEP_Base, TXiSco<TypeRelationDivisionMEFGEP>)
  // The references' targets (none: not checked).
  TXiRelationDivisionMEFGEP_Base(TXiClientServeur_* ADivisionsGEP, TXiClientServeur_* AMEFGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexDivisionMEF() const { return FIndexDivisionMEF; }
  TIndexComparaison_* IndexMEFDivision() const { return FIndexMEFDivision; }

 protected:
  ~TXiRelationDivisionMEFGEP_Base() override = default;

 private:
  TXiClientServeur_* FDivisionsGEP;
  TXiClientServeur_* FMEFGEP;
  TIndexComparaison_* FIndexDivisionMEF;
  TIndexComparaison_* FIndexMEFDivision;
};

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
 public:
  TS_CLASSE(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)
  using TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base;

  TCardinalDynArray ListerParDivision(uint32_t ADivision);
  TCardinalDynArray ListerParMEF(uint32_t AMEF);
  // The MEF of a division.
  TCardinalDynArray ListerMEFDeDivision(uint32_t ADivision);

 protected:
  ~TXiRelationDivisionMEFGEP() override = default;
};

}  // namespace tessaron
