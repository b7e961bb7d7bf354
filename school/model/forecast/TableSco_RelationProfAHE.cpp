// The AHE hours of the teachers.
#include "school/model/forecast/TableSco_RelationProfAHE.h"

namespace tessaron {

namespace {

// Holds the AHE durations of teachers, searched from either side and summed by kind of entry.
// Searches build their key here, passing 0 for the side they don't search on. The sum starts from
// a teacher's rows and reads each row's entry in the AHE table to learn its kind.
TypeRelationProfAHE CleRelationProfAHE(uint32_t AProfesseur, uint32_t AAHE) {
  TypeRelationProfAHE r;
  r.NumeroProfesseur = AProfesseur;
  r.NumeroAHE = AAHE;
  return r;
}

}  // namespace

TXiRelationProfAHE_Base::TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs)
    : FAHE(AAHE), FProfesseurs(AProfesseurs) {
  // One row per teacher and entry, so a sum takes each entry once for a teacher.
  FIndexProfesseurAHE = CreerIndex(true, {u"NumeroProfesseur", u"NumeroAHE"});
  FIndexAHE = CreerIndex(false, {u"NumeroAHE"});
}

void TXiRelationProfAHE_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfAHE>::DeclarerReferencements();
  if (FAHE) DeclarerReference({u"NumeroAHE"}, FAHE, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

void TXiRelationProfAHE_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfAHE>::DeclarerValeursInterdites();
  // The empty teacher's number comes from the teachers table, so nothing is forbidden without that
  // table or when the number is 0.
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurVide());
}

std::vector<uint32_t> TXiRelationProfAHE::ListerParAHE(uint32_t ANumeroAHE) {
  const TypeRelationProfAHE LCle = CleRelationProfAHE(0, ANumeroAHE);
  return FIndexAHE->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfAHE::ListerParProfesseur(uint32_t ANumeroProfesseur) {
  const TypeRelationProfAHE LCle = CleRelationProfAHE(ANumeroProfesseur, 0);
  // The key's 0 for the AHE plays no part, as only the teacher field is matched.
  return FIndexProfesseurAHE->ChercherNumeros(&LCle, 1);
}

TypeDuree TXiRelationProfAHE::DureeAHEDeGenre(uint32_t ANumeroProfesseur, TypeGenreAHE AGenre) {
  TypeDuree LSomme;
  for (uint32_t n : ListerParProfesseur(ANumeroProfesseur)) {
    const TypeRelationProfAHE& r = Article(n);
    // Without an AHE table no kind can be read, so every row is passed over and the sum keeps its
    // initial value.
    const TypeAHE* a = FAHE ? FAHE->TrouverArticle(r.NumeroAHE) : nullptr;
    if (a && a->Genre == AGenre) LSomme.Inc(r.DureeAHE);
  }
  return LSomme;
}

}  // namespace tessaron
