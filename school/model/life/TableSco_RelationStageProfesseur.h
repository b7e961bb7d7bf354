// The teachers who follow an internship. Index 1 (NumeroStage,
// NumeroProfesseur) is unique; index 2 (NumeroStage, OrdreHierarchique) and
// index 3 (NumeroProfesseur, NumeroStage) are not. Both references are
// required.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  UString Appreciation;
};
TS_DECRIRE_RECORD(TypeRelationStageProfesseur,
                  (Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation))

class TXiRelationStageProfesseur_Base : public TXiSco<TypeRelationStageProfesseur> {
 public:
  TS_CLASSE(TXiRelationStageProfesseur_Base, TXiSco<TypeRelationStageProfesseur>)
  // The targets (none: not checked).
  explicit TXiRelationStageProfesseur_Base(TXiClientServeur_* AProfesseurs = nullptr,
                                           TXiClientServeur_* AStages = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* Index1() const { return FIndex[0]; }
  TIndexComparaison_* Index2() const { return FIndex[1]; }
  TIndexComparaison_* Index3() const { return FIndex[2]; }

 protected:
  ~TXiRelationStageProfesseur_Base() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FStages;
  TIndexComparaison_* FIndex[3];
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
 public:
  TS_CLASSE(TXiRelationStageProfesseur, TXiRelationStageProfesseur_Base)
  using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;

  // By internship.
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  // By OrdreHierarchique, equal ones in link order.
  std::vector<uint32_t> ListerParStage(uint32_t AStage);

 protected:
  ~TXiRelationStageProfesseur() override = default;
};

}  // namespace tessaron
