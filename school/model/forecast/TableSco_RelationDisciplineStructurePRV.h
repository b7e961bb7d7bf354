// The discipline given to each class or group of a level-wide forecast
// structure: one row per (structure, kind, rank). A row without discipline
// suits any discipline.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Discipline.h"

namespace tessaron {

// Whether a rank of a structure counts its classes (0) or its groups (1).
enum TypeGenreStructure : uint8_t { GS_Classe, GS_Groupe };
TS_DECRIRE_ENUM(TypeGenreStructure, GS_Classe, GS_Groupe)

struct TypeRelationDisciplineStructurePRV {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t IndiceStructure = 0;
  uint32_t NumeroDiscipline = 0;
  TypeGenreStructure GenreStructure = GS_Classe;
};
TS_DECRIRE_RECORD(TypeRelationDisciplineStructurePRV,
                  (Ident, NumeroStructure, IndiceStructure, NumeroDiscipline, GenreStructure))

class TXiRelationDisciplineStructurePRV_Base : public TXiSco<TypeRelationDisciplineStructurePRV> {
 public:
  TS_CLASSE(TXiRelationDisciplineStructurePRV_Base, TXiSco<TypeRelationDisciplineStructurePRV>)
  // The references' targets (none: not checked; without structures
  // ListerParMatiereEtDiscipline is empty).
  TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines, TXiStructurePRV* AStructures);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerParDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> ListerParStructure(uint32_t AStructure);
  // The structure's rows whose discipline is 0 or ADiscipline.
  std::vector<uint32_t> ListerParStructureEtDiscipline(uint32_t AStructure, uint32_t ADiscipline);
  // ListerParStructureEtDiscipline of each structure of the subject, in the
  // order of the structures' subject index.
  std::vector<uint32_t> ListerParMatiereEtDiscipline(uint32_t AMatiere, uint32_t ADiscipline);
  std::vector<uint32_t> ListerParStructureEtGenre(uint32_t AStructure, TypeGenreStructure AGenre);

 protected:
  ~TXiRelationDisciplineStructurePRV_Base() override = default;

 private:
  TXiDiscipline* FDisciplines;
  TXiStructurePRV* FStructures;
  TIndexComparaison_* FIndexStructure;
  TIndexComparaison_* FIndexDiscipline;
};

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
 public:
  TS_CLASSE(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base)
  using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

 protected:
  ~TXiRelationDisciplineStructurePRV() override = default;
};

}  // namespace tessaron
