// The trades of the companies. Index 1 (NumeroEntreprise, NumeroMetier) is
// unique: a trade is linked to a company once; index 2 (NumeroMetier) is
// not. Both references are required.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationEntrepriseMetier {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMetier = 0;
};
TS_DECRIRE_RECORD(TypeRelationEntrepriseMetier, (Ident, NumeroEntreprise, NumeroMetier))

class TXiRelationEntrepriseMetier_Base : public TXiSco<TypeRelationEntrepriseMetier> {
 public:
  TS_CLASSE(TXiRelationEntrepriseMetier_Base, TXiSco<TypeRelationEntrepriseMetier>)
  // The targets (none: not checked).
  explicit TXiRelationEntrepriseMetier_Base(TXiClientServeur_* AEntreprises = nullptr,
                                            TXiClientServeur_* AMetiers = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* Index1() const { return FIndex[0]; }
  TIndexComparaison_* Index2() const { return FIndex[1]; }

 protected:
  ~TXiRelationEntrepriseMetier_Base() override = default;

 private:
  TXiClientServeur_* FEntreprises;
  TXiClientServeur_* FMetiers;
  TIndexComparaison_* FIndex[2];
};

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
 public:
  TS_CLASSE(TXiRelationEntrepriseMetier, TXiRelationEntrepriseMetier_Base)
  using TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base;

  // By trade.
  std::vector<uint32_t> ListerParEntreprise(uint32_t AEntreprise);
  std::vector<uint32_t> ListerParMetier(uint32_t AMetier);

 protected:
  ~TXiRelationEntrepriseMetier() override = default;
};

}  // namespace tessaron
