// The forecast services that each class-level forecast structure gathers.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/Type_GenreDureePrev.h"

namespace tessaron {

struct TypeRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t NumeroService = 0;
};
TS_DECRIRE_RECORD(TypeRelationStructureServiceClassePrev, (Ident, NumeroStructure, NumeroService))

class TXiRelationStructureServiceClassePrev_Base
    : public TXiSco<TypeRelationStructureServiceClassePrev> {
 public:
  TS_CLASSE(TXiRelationStructureServiceClassePrev_Base,
            TXiSco<TypeRelationStructureServiceClassePrev>)
  // The references' targets (none: not checked; without structures the
  // lookups that read them find nothing).
  TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel* AServices,
                                             TXiStructureClassePrev* AStructures);
  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t AStructure, uint32_t AService);
  // The relation rows of the structure.
  std::vector<uint32_t> ListerParStructure(uint32_t AStructure);
  // The NumeroService of the structure's rows.
  std::vector<uint32_t> ListerServices(uint32_t AStructure);
  // The NumeroStructure of the service's rows, by structure.
  std::vector<uint32_t> ListerStructures(uint32_t AService);
  // The service's existing structures of that discipline.
  std::vector<uint32_t> ListerStructuresDeDiscipline(uint32_t AService, uint32_t ADiscipline);
  // The service's existing structure of that kind with the highest number;
  // 0 when none.
  uint32_t GetStructureDeGenreDuree(uint32_t AService, TypeGenreDureePrev AGenreDuree);

 protected:
  ~TXiRelationStructureServiceClassePrev_Base() override = default;

 private:
  TXiServicePrevisionnel* FServices;
  TXiStructureClassePrev* FStructures;
  TIndexComparaison_* FIndexStructure;
  TIndexComparaison_* FIndexService;
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
 public:
  TS_CLASSE(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)
  using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

 protected:
  ~TXiRelationStructureServiceClassePrev() override = default;
};

}  // namespace tessaron
