// The subject-MEF relations of the level-wide forecast structures.
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"

namespace tessaron {

// Links level-wide forecast structures to subject-MEF relations and reads fields of those
// relations through the links. Two indexes over the same pair of columns serve searches from
// either side. The listings by structure build on one another, from rows to relation numbers to a
// chosen field of each relation. ChercherPourGenreDuree goes the other way, from a relation to a
// structure of a given kind of duration, and needs both target tables.
TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiStructurePRV* AStructures)
    : TXiSco<TypeRelationStructureMatiereMEF>(0),
      FRelationsMatiereMEF(ARelationsMatiereMEF),
      FStructures(AStructures) {
  // A structure can hold a relation once only; the second index is the same pair turned round, for
  // searches that start from the relation.
  FIndexStructure = CreerIndex(true, {u"NumeroStructure", u"NumeroRelationMatiereMEF"});
  FIndexRelationMatiereMEF = CreerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroStructure"});
}

void TXiRelationStructureMatiereMEF_Base::DeclarerReferencements() {
  TXiSco<TypeRelationStructureMatiereMEF>::DeclarerReferencements();
  if (FRelationsMatiereMEF)
    DeclarerReference({u"NumeroRelationMatiereMEF"}, FRelationsMatiereMEF, false);
  if (FStructures) DeclarerReference({u"NumeroStructure"}, FStructures, false);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::ListerStructures(
    uint32_t ARelationMatiereMEF) {
  TypeRelationStructureMatiereMEF LCle;
  LCle.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  // These are row numbers of this table, not structure numbers; a caller still has to read
  // NumeroStructure from each, as ChercherPourGenreDuree does.
  return FIndexRelationMatiereMEF->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::ListerParStructure(uint32_t AStructure) {
  TypeRelationStructureMatiereMEF LCle;
  LCle.NumeroStructure = AStructure;
  return FIndexStructure->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::ListerRelationsMatiereMEF(
    uint32_t AStructure) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParStructure(AStructure))
    r.push_back(Article(n).NumeroRelationMatiereMEF);
  return r;
}

uint32_t TXiRelationStructureMatiereMEF_Base::ChercherRelation(uint32_t AStructure,
                                                               uint32_t ARelationMatiereMEF) {
  TypeRelationStructureMatiereMEF LCle;
  LCle.NumeroStructure = AStructure;
  LCle.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  return FIndexStructure->Chercher(&LCle, 0);
}

// The member pointer selects the uint32_t field to read, so ListerMEF and ListerDisciplines share
// one walk.
std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::ListerChampRelationMatiereMEF(
    uint32_t AStructure, uint32_t TypeRelationMatiereMEF::*AChamp) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsMatiereMEF(AStructure)) {
    const TypeRelationMatiereMEF* m =
        FRelationsMatiereMEF ? FRelationsMatiereMEF->TrouverArticle(n) : nullptr;
    // The 0 holds the place of a relation that is not found, so entry i still belongs to row i of
    // ListerParStructure. Values are not merged: two relations of MEF 30 give 30 twice.
    r.push_back(m ? m->*AChamp : 0);
  }
  return r;
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::ListerMEF(uint32_t AStructure) {
  return ListerChampRelationMatiereMEF(AStructure, &TypeRelationMatiereMEF::NumeroMEF);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::ListerDisciplines(uint32_t AStructure) {
  return ListerChampRelationMatiereMEF(AStructure, &TypeRelationMatiereMEF::NumeroDiscipline);
}

bool TXiRelationStructureMatiereMEF_Base::AUnSeulMEF(uint32_t AStructure) {
  // Counts rows rather than distinct MEF, so a structure with two relations of the same MEF gives
  // false.
  return ListerParStructure(AStructure).size() == 1;
}

bool TXiRelationStructureMatiereMEF_Base::ChercherPourGenreDuree(uint32_t ARelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenre,
                                                                 uint32_t& ARelation,
                                                                 uint32_t& AStructure) {
  // Both outputs are cleared first, so every false return leaves them at 0.
  ARelation = 0;
  AStructure = 0;
  const TypeRelationMatiereMEF* m =
      FRelationsMatiereMEF ? FRelationsMatiereMEF->TrouverArticle(ARelationMatiereMEF) : nullptr;
  if (!m || !FStructures) return false;
  TypeDuree LDuree;
  switch (AGenre) {
    case gdpClasse:
      LDuree = m->DureeClasseEtablissement;
      break;
    case gdpDedoublee:
      LDuree = m->DureeDedoubleeEtablissement;
      break;
    case gdpReduite:
      LDuree = m->DureeReduiteEtablissement;
      break;
  }
  // A relation with no duration of this kind is refused before its structures are read, even if
  // one of them has that kind. A kind outside the three cases leaves LDuree at its default value
  // and is refused here too.
  if (!(LDuree > TypeDuree())) return false;
  for (uint32_t n : ListerStructures(ARelationMatiereMEF)) {
    const uint32_t s = Article(n).NumeroStructure;
    const TypeStructurePRV* x = FStructures->TrouverArticle(s);
    // The kind belongs to the structure, not to the link row, hence the second lookup; a structure
    // that is not found is passed over.
    if (x && x->GenreDuree == AGenre) {
      ARelation = n;
      AStructure = s;
      return true;
    }
  }
  return false;
}

}  // namespace tessaron
