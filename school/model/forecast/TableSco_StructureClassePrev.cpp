// The class-level forecast structures.
#include "school/model/forecast/TableSco_StructureClassePrev.h"

namespace tessaron {

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines)
    : TXiSco<TypeStructureClassePrev>(0), FDisciplines(ADisciplines) {
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
}

// With a null FDisciplines the discipline number is left unchecked, while the base class's own
// references are still declared.
void TXiStructureClassePrev_Base::DeclarerReferencements() {
  TXiSco<TypeStructureClassePrev>::DeclarerReferencements();
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
}

// Only the probe's NumeroDiscipline is filled, because the search compares just the first column
// of the index.
std::vector<uint32_t> TXiStructureClassePrev_Base::ListerParDiscipline(uint32_t ADiscipline) {
  TypeStructureClassePrev LCle;
  LCle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->ChercherNumeros(&LCle, 1);
}

void TXiStructureClassePrev::ValeursParDefaut(TypeStructureClassePrev& AEnregistrement) {
  TXiStructureClassePrev_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroDiscipline = 0;
  // The record's initialisers give 0 here, so these sentinels must be set explicitly.
  // NombreStructures is unsigned, so "not given" is recognised by equality with its constant, not
  // by a negative test.
  AEnregistrement.Effectif = KEffectifStructureNonDonne;
  AEnregistrement.NombreStructures = KNombreStructuresNonDonne;
}

}  // namespace tessaron
