// The disciplines of the classes and groups of the level-wide forecast
// structures.
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"

namespace tessaron {

// Records which discipline each class or group of a forecast structure is given, and answers
// searches by structure, kind, discipline or subject. The searches by structure share one index
// and differ in how many of its leading fields they match. The search by subject goes through the
// structures table, then applies the search by structure and discipline to each structure found.
TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base(
    TXiDiscipline* ADisciplines, TXiStructurePRV* AStructures)
    : TXiSco<TypeRelationDisciplineStructurePRV>(0),
      FDisciplines(ADisciplines),
      FStructures(AStructures) {
  // The kind stands before the rank so that structure and kind form a leading pair, which
  // ListerParStructureEtGenre needs.
  FIndexStructure = CreerIndex(true, {u"NumeroStructure", u"GenreStructure", u"IndiceStructure"});
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
}

void TXiRelationDisciplineStructurePRV_Base::DeclarerReferencements() {
  TXiSco<TypeRelationDisciplineStructurePRV>::DeclarerReferencements();
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
  if (FStructures) DeclarerReference({u"NumeroStructure"}, FStructures, false);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV_Base::ListerParDiscipline(
    uint32_t ADiscipline) {
  TypeRelationDisciplineStructurePRV LCle;
  LCle.NumeroDiscipline = ADiscipline;
  // Matches the field itself, so asking for discipline 4 leaves out the rows with 0, which
  // ListerParStructureEtDiscipline would keep.
  return FIndexDiscipline->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV_Base::ListerParStructure(
    uint32_t AStructure) {
  TypeRelationDisciplineStructurePRV LCle;
  LCle.NumeroStructure = AStructure;
  // The key's kind is GS_Classe by default, but matching 1 field ignores it, so groups are listed
  // too.
  return FIndexStructure->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV_Base::ListerParStructureEtDiscipline(
    uint32_t AStructure, uint32_t ADiscipline) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParStructure(AStructure)) {
    const uint32_t d = Article(n).NumeroDiscipline;
    // With rows of disciplines 0, 4 and 6, asking for 4 keeps the first two and asking for 0 keeps
    // only the first.
    if (d == 0 || d == ADiscipline) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV_Base::ListerParMatiereEtDiscipline(
    uint32_t AMatiere, uint32_t ADiscipline) {
  std::vector<uint32_t> r;
  if (!FStructures) return r;
  for (uint32_t s : FStructures->ListerParMatiere(AMatiere)) {
    const std::vector<uint32_t> x = ListerParStructureEtDiscipline(s, ADiscipline);
    r.insert(r.end(), x.begin(), x.end());
  }
  return r;
}

std::vector<uint32_t> TXiRelationDisciplineStructurePRV_Base::ListerParStructureEtGenre(
    uint32_t AStructure, TypeGenreStructure AGenre) {
  TypeRelationDisciplineStructurePRV LCle;
  LCle.NumeroStructure = AStructure;
  LCle.GenreStructure = AGenre;
  // Matches 2 fields, structure and kind, and leaves the rank free.
  return FIndexStructure->ChercherNumeros(&LCle, 2);
}

}  // namespace tessaron
