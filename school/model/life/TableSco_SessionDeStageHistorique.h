// The internship sessions of past school years. Index 1 (Annee,
// NumeroTypeDeStage, Libelle) is unique; index 2 (NumeroTypeDeStage) is not.
// The type is required.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeSessionDeStageHistorique {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroTypeDeStage = 0;
  int32_t Annee = 0;
};
TS_DECRIRE_RECORD(TypeSessionDeStageHistorique, (Ident, Libelle, NumeroTypeDeStage, Annee))

class TXiSessionDeStageHistorique_Base : public TXiSco<TypeSessionDeStageHistorique> {
 public:
  TS_CLASSE(TXiSessionDeStageHistorique_Base, TXiSco<TypeSessionDeStageHistorique>)
  // The types (none: not checked).
  explicit TXiSessionDeStageHistorique_Base(TXiClientServeur_* ATypes = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexAnneeTypeLibelle() const { return FIndexAnneeTypeLibelle; }
  TIndexComparaison_* IndexType() const { return FIndexType; }

 protected:
  ~TXiSessionDeStageHistorique_Base() override = default;

 private:
  TXiClientServeur_* FTypes;
  TIndexComparaison_* FIndexAnneeTypeLibelle;
  TIndexComparaison_* FIndexType;
};

class TXiSessionDeStageHistorique : public TXiSessionDeStageHistorique_Base {
 public:
  TS_CLASSE(TXiSessionDeStageHistorique, TXiSessionDeStageHistorique_Base)
  using TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base;

 protected:
  ~TXiSessionDeStageHistorique() override = default;
};

}  // namespace tessaron
