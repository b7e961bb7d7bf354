// The relations of class parts: two parts that must, or may not, be taken
// together. A pair is stored in one direction, once; neither part may be
// the empty part.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"

namespace tessaron {

struct TypeRelationPartiesDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroPartie1 = 0;
  uint32_t NumeroPartie2 = 0;
  bool Obligatoire = false;
};
TS_DECRIRE_RECORD(TypeRelationPartiesDeClasse, (Ident, NumeroPartie1, NumeroPartie2, Obligatoire))

class TXiRelationPartiesDeClasse_Base : public TXiSco<TypeRelationPartiesDeClasse> {
 public:
  TS_CLASSE(TXiRelationPartiesDeClasse_Base, TXiSco<TypeRelationPartiesDeClasse>)
  explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties);
  void DeclarerReferencements() override;
  // The empty part, as the parts table holds it now.
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationPartiesDeClasse_Base() override = default;

  TXiPartieDeClasse* FParties;
  TIndexComparaison_* FIndexPartie1Partie2;
  TIndexComparaison_* FIndexPartie2Partie1;
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
 public:
  TS_CLASSE(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)
  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

  // The row (AP1, AP2) in that direction; 0 when none.
  uint32_t ChercherRelationParties(uint32_t AP1, uint32_t AP2);
  bool ExisteRelation(uint32_t AP1, uint32_t AP2) { return ChercherRelationParties(AP1, AP2) != 0; }
  // The rows (AP1, AP2) then (AP2, AP1) that exist.
  std::vector<uint32_t> ListerRelationsEntreParties(uint32_t AP1, uint32_t AP2);
  std::vector<uint32_t> ListerRelationsCommePartie1(uint32_t AP);
  std::vector<uint32_t> ListerRelationsCommePartie2(uint32_t AP);
  // The rows as first part, then as second part.
  std::vector<uint32_t> ListerRelationsDePartie(uint32_t AP);
  // The second parts of the rows whose first part is AP.
  std::vector<uint32_t> ListerPartiesLiees(uint32_t AP);

 protected:
  ~TXiRelationPartiesDeClasse() override = default;
};

}  // namespace tessaron
