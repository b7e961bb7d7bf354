// The levels of the teachers.
#include "school/model/people/TableSco_RelationProfNiveau.h"

namespace tessaron {

namespace {

// Links teachers to levels, with an order of preference on each link. This helper builds the
// search keys; it leaves Ordre at 0, which the lookups allow for by their choice of index and of
// how many fields to match. Listings go through the two indexes that sort by Ordre, and the search
// for one pair goes through the unique index.
TypeRelationProfNiveau CleRelationProfNiveau(uint32_t AProf, uint32_t ANiveau) {
  TypeRelationProfNiveau r;
  r.NumeroProf = AProf;
  r.NumeroNiveau = ANiveau;
  return r;
}

}  // namespace

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux,
                                                       TXiProfesseur* AProfesseurs)
    : FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
  FIndexProfNiveau = CreerIndex(true, {u"NumeroProf", u"NumeroNiveau"});
  FIndexNiveauOrdre = CreerIndex(false, {u"NumeroNiveau", u"Ordre", u"NumeroProf"});
  FIndexProfOrdre = CreerIndex(false, {u"NumeroProf", u"Ordre", u"NumeroNiveau"});
}

void TXiRelationProfNiveau_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfNiveau>::DeclarerReferencements();
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProf"}, FProfesseurs, false);
}

void TXiRelationProfNiveau_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfNiveau>::DeclarerValeursInterdites();
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProf", FProfesseurs->NumeroProfesseurVide());
}

std::vector<uint32_t> TXiRelationProfNiveau::ListerParNiveau(uint32_t ANumeroNiveau) {
  const TypeRelationProfNiveau LCle = CleRelationProfNiveau(0, ANumeroNiveau);
  // Matching on the level alone lets rows of every Ordre through, already sorted: teacher 9 at
  // order 1, then teachers 3 and 6 at order 2.
  return FIndexNiveauOrdre->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfNiveau::ListerParProf(uint32_t ANumeroProf) {
  const TypeRelationProfNiveau LCle = CleRelationProfNiveau(ANumeroProf, 0);
  return FIndexProfOrdre->ChercherNumeros(&LCle, 1);
}

uint32_t TXiRelationProfNiveau::ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroNiveau) {
  const TypeRelationProfNiveau LCle = CleRelationProfNiveau(ANumeroProf, ANumeroNiveau);
  // The caller does not know the row's Ordre, so the pair is sought in the index without it.
  return FIndexProfNiveau->Chercher(&LCle, 0);
}

}  // namespace tessaron
