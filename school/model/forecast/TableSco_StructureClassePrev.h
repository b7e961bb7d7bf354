// The class-level forecast structures: forecast services of a discipline and
// duration kind gathered together. A new row has no discipline, Effectif -1
// and NombreStructures 0xFFFFFF9B (both "not given").
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "school/model/structure/TableSco_Discipline.h"

namespace tessaron {

inline constexpr int32_t KEffectifStructureNonDonne = -1;
inline constexpr uint32_t KNombreStructuresNonDonne = 0xFFFFFF9Bu;

struct TypeStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t NumeroDiscipline = 0;
  int32_t Effectif = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  uint32_t NombreStructures = 0;
};
TS_DECRIRE_RECORD(TypeStructureClassePrev,
                  (Ident, NumeroDiscipline, Effectif, GenreDuree, NombreStructures))

class TXiStructureClassePrev_Base : public TXiSco<TypeStructureClassePrev> {
 public:
  TS_CLASSE(TXiStructureClassePrev_Base, TXiSco<TypeStructureClassePrev>)
  // The references' target (none: not checked).
  explicit TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerParDiscipline(uint32_t ADiscipline);

 protected:
  ~TXiStructureClassePrev_Base() override = default;

 private:
  TXiDiscipline* FDisciplines;
  TIndexComparaison_* FIndexDiscipline;
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
 public:
  TS_CLASSE(TXiStructureClassePrev, TXiStructureClassePrev_Base)
  using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

  void ValeursParDefaut(TypeStructureClassePrev& AEnregistrement) override;

 protected:
  ~TXiStructureClassePrev() override = default;
};

}  // namespace tessaron
