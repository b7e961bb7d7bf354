// The links between a subject-MEF relation (the mother) and its
// sub-relations (the daughters); a relation has at most one mother. Also the
// walks over a MEF's relations that need both tables.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

struct TypeRelationRelationsMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0;
  uint32_t NumeroRelationFille = 0;  // unique
};
TS_DECRIRE_RECORD(TypeRelationRelationsMatiereMEF, (Ident, NumeroRelationMere, NumeroRelationFille))

class TXiRelationRelationsMatiereMEF_Base : public TXiSco<TypeRelationRelationsMatiereMEF> {
 public:
  TS_CLASSE(TXiRelationRelationsMatiereMEF_Base, TXiSco<TypeRelationRelationsMatiereMEF>)
  explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelations);
  void DeclarerReferencements() override;

  TXiRelationMatiereMEF* Relations() const { return FRelations; }

 protected:
  ~TXiRelationRelationsMatiereMEF_Base() override = default;

  TIndexComparaison_* FIndexMereFille;
  TIndexComparaison_* FIndexFille;

 private:
  TXiRelationMatiereMEF* FRelations;
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
 public:
  TS_CLASSE(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)
  using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

  // The link of a daughter relation; 0 when none.
  uint32_t GetNumeroParFille(uint32_t AFille);
  // The links of a mother relation.
  std::vector<uint32_t> ListerFilles(uint32_t AMere);
  int32_t NombreFilles(uint32_t AMere);
  // ARelation is a relation, is its own mother, and has no daughter.
  bool EstRacineSansFille(uint32_t ARelation);
  // ARelation is a relation, is not disabled, and has no daughter.
  bool EstRelationFeuilleActive(uint32_t ARelation);
  // The MEF's relations, less those with daughters unless AAvecMeres, less
  // the disabled ones unless AAvecDesactivees; in increasing number.
  std::vector<uint32_t> ListerRelationsDuMEF(uint32_t AMEF, bool AAvecMeres, bool AAvecDesactivees);

 protected:
  ~TXiRelationRelationsMatiereMEF() override = default;
};

}  // namespace tessaron
