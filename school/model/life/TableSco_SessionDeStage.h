// The internship sessions of the current school year. Index 1
// (NumeroTypeDeStage, Libelle) and index 2 (Libelle) are not unique: labels
// may repeat, also within a type. The type, when set, is a row of the types
// (0 stays allowed: a base without its initial types holds sessions without
// type); a new session takes the standard type of the types' table.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/life/TableSco_TypeDeStage.h"

namespace tessaron {

struct TypeSessionDeStage {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroTypeDeStage = 0;
};
TS_DECRIRE_RECORD(TypeSessionDeStage, (Ident, Libelle, NumeroTypeDeStage))

class TXiSessionDeStage_Base : public TXiSco<TypeSessionDeStage> {
 public:
  TS_CLASSE(TXiSessionDeStage_Base, TXiSco<TypeSessionDeStage>)
  // The types (none: not checked, no default type).
  explicit TXiSessionDeStage_Base(TXiTypeDeStage* ATypes = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexTypeLibelle() const { return FIndexTypeLibelle; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  ~TXiSessionDeStage_Base() override = default;
  TXiTypeDeStage* FTypes;

 private:
  TIndexComparaison_* FIndexTypeLibelle;
  TIndexComparaison_* FIndexLibelle;
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
 public:
  TS_CLASSE(TXiSessionDeStage, TXiSessionDeStage_Base)
  explicit TXiSessionDeStage(TXiTypeDeStage* ATypes = nullptr) : TXiSessionDeStage_Base(ATypes) {}

  void ValeursParDefaut(TypeSessionDeStage& AEnregistrement) override;
  // The sessions of the type, by label.
  std::vector<uint32_t> ListerParTypeDeStage(uint32_t ANumeroTypeDeStage);
  // The standard type; 0 while none is set.
  uint32_t GetNumeroTypeDeStageParDefaut() const;

 protected:
  ~TXiSessionDeStage() override = default;
};

}  // namespace tessaron
