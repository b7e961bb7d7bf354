// The internship masters who follow an internship. Index 1 (NumeroStage,
// NumeroMaitreDeStage) is unique: a master follows an internship once;
// index 2 (NumeroMaitreDeStage, NumeroStage) and index 3 (NumeroStage,
// OrdreHierarchique) are not. Both references are required.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationStageMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroMaitreDeStage = 0;
  UString Appreciation;
  int32_t OrdreHierarchique = 0;
};
TS_DECRIRE_RECORD(TypeRelationStageMaitreDeStage,
                  (Ident, NumeroStage, NumeroMaitreDeStage, Appreciation, OrdreHierarchique))

class TXiRelationStageMaitreDeStage_Base : public TXiSco<TypeRelationStageMaitreDeStage> {
 public:
  TS_CLASSE(TXiRelationStageMaitreDeStage_Base, TXiSco<TypeRelationStageMaitreDeStage>)
  // The targets (none: not checked).
  explicit TXiRelationStageMaitreDeStage_Base(TXiClientServeur_* AMaitres = nullptr,
                                              TXiClientServeur_* AStages = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* Index1() const { return FIndex[0]; }
  TIndexComparaison_* Index2() const { return FIndex[1]; }
  TIndexComparaison_* Index3() const { return FIndex[2]; }

 protected:
  ~TXiRelationStageMaitreDeStage_Base() override = default;

 private:
  TXiClientServeur_* FMaitres;
  TXiClientServeur_* FStages;
  TIndexComparaison_* FIndex[3];
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
 public:
  TS_CLASSE(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base)
  using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;

  // By internship.
  std::vector<uint32_t> ListerParMaitreDeStage(uint32_t AMaitre);
  // By OrdreHierarchique, equal ones in link order.
  std::vector<uint32_t> ListerParStage(uint32_t AStage);

 protected:
  ~TXiRelationStageMaitreDeStage() override = default;
};

}  // namespace tessaron
