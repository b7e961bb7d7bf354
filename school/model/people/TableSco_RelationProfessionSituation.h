// The pairings of a profession with a situation, each pair once.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_Situation.h"

namespace tessaron {

struct TypeRelationProfessionSituation {
  uint32_t Ident = 0;
  uint32_t NumeroProfession = 0;
  uint32_t NumeroSituation = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfessionSituation, (Ident, NumeroProfession, NumeroSituation))

class TXiRelationProfessionSituation_Base : public TXiSco<TypeRelationProfessionSituation> {
 public:
  TS_CLASSE(TXiRelationProfessionSituation_Base, TXiSco<TypeRelationProfessionSituation>)
  // The references' targets, both required (none: not checked).
  TXiRelationProfessionSituation_Base(TXiProfession* AProfessions, TXiSituation* ASituations);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationProfessionSituation_Base() override = default;

  TIndexComparaison_* FIndexProfessionSituation;
  TIndexComparaison_* FIndexSituationProfession;

 private:
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
 public:
  TS_CLASSE(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base)
  explicit TXiRelationProfessionSituation(TXiProfession* AProfessions = nullptr,
                                          TXiSituation* ASituations = nullptr)
      : TXiRelationProfessionSituation_Base(AProfessions, ASituations) {}

  // The relations of the profession, by situation; of the situation, by
  // profession.
  std::vector<uint32_t> ListerParProfession(uint32_t ANumeroProfession);
  std::vector<uint32_t> ListerParSituation(uint32_t ANumeroSituation);

 protected:
  ~TXiRelationProfessionSituation() override = default;
};

}  // namespace tessaron
