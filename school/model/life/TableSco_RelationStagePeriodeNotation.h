// The grading periods to which an internship belongs. Index 1 (NumeroStage,
// NumeroPeriodeNotation) is unique; index 2 (NumeroPeriodeNotation) is not.
// Both references are required.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
TS_DECRIRE_RECORD(TypeRelationStagePeriodeNotation, (Ident, NumeroStage, NumeroPeriodeNotation))

class TXiRelationStagePeriodeNotation_Base : public TXiSco<TypeRelationStagePeriodeNotation> {
 public:
  TS_CLASSE(TXiRelationStagePeriodeNotation_Base, TXiSco<TypeRelationStagePeriodeNotation>)
  // The targets (none: not checked).
  explicit TXiRelationStagePeriodeNotation_Base(TXiClientServeur_* APeriodes = nullptr,
                                                TXiClientServeur_* AStages = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* Index1() const { return FIndex[0]; }
  TIndexComparaison_* Index2() const { return FIndex[1]; }

 protected:
  ~TXiRelationStagePeriodeNotation_Base() override = default;

 private:
  TXiClientServeur_* FPeriodes;
  TXiClientServeur_* FStages;
  TIndexComparaison_* FIndex[2];
};

class TXiRelationStagePeriodeNotation : public TXiRelationStagePeriodeNotation_Base {
 public:
  TS_CLASSE(TXiRelationStagePeriodeNotation, TXiRelationStagePeriodeNotation_Base)
  using TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base;

  // The link of the internship and period; 0 when none.
  uint32_t Chercher(uint32_t AStage, uint32_t APeriode);
  // By period.
  std::vector<uint32_t> ListerParStage(uint32_t AStage);
  // The periods of the internship's links, in the order of ListerParStage.
  std::vector<uint32_t> ListerPeriodesDeStage(uint32_t AStage);
  std::vector<uint32_t> ListerParPeriodeNotation(uint32_t APeriode);

 protected:
  ~TXiRelationStagePeriodeNotation() override = default;
};

}  // namespace tessaron
