// The subject-MEF relations that each level-wide forecast structure gathers.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

struct TypeRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
TS_DECRIRE_RECORD(TypeRelationStructureMatiereMEF,
                  (Ident, NumeroStructure, NumeroRelationMatiereMEF))

class TXiRelationStructureMatiereMEF_Base : public TXiSco<TypeRelationStructureMatiereMEF> {
 public:
  TS_CLASSE(TXiRelationStructureMatiereMEF_Base, TXiSco<TypeRelationStructureMatiereMEF>)
  // The references' targets (none: not checked, nor read by the lookups
  // that need them).
  TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                      TXiStructurePRV* AStructures);
  void DeclarerReferencements() override;

  // The relation rows of the subject-MEF relation, by structure.
  std::vector<uint32_t> ListerStructures(uint32_t ARelationMatiereMEF);
  // The relation rows of the structure.
  std::vector<uint32_t> ListerParStructure(uint32_t AStructure);
  // The NumeroRelationMatiereMEF of the structure's rows.
  std::vector<uint32_t> ListerRelationsMatiereMEF(uint32_t AStructure);
  uint32_t ChercherRelation(uint32_t AStructure, uint32_t ARelationMatiereMEF);
  // The NumeroMEF, or NumeroDiscipline, of each row's subject-MEF relation
  // (0 for an absent one), one entry per row.
  std::vector<uint32_t> ListerMEF(uint32_t AStructure);
  std::vector<uint32_t> ListerDisciplines(uint32_t AStructure);
  // ListerMEF has exactly one entry.
  bool AUnSeulMEF(uint32_t AStructure);
  // The first row of the subject-MEF relation (by structure number) whose
  // structure has the kind AGenre while the relation's school duration of
  // that kind is above zero; false and both numbers 0 when none.
  bool ChercherPourGenreDuree(uint32_t ARelationMatiereMEF, TypeGenreDureePrev AGenre,
                              uint32_t& ARelation, uint32_t& AStructure);

 protected:
  ~TXiRelationStructureMatiereMEF_Base() override = default;

 private:
  std::vector<uint32_t> ListerChampRelationMatiereMEF(uint32_t AStructure,
                                                      uint32_t TypeRelationMatiereMEF::*AChamp);

  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiStructurePRV* FStructures;
  TIndexComparaison_* FIndexStructure;
  TIndexComparaison_* FIndexRelationMatiereMEF;
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
 public:
  TS_CLASSE(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)
  using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

 protected:
  ~TXiRelationStructureMatiereMEF() override = default;
};

}  // namespace tessaron
