// The relations of class parts.
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"

namespace tessaron {

namespace {

// Stores directed pairs of class parts and searches them from either end. The key builder fills
// both parts for the searches, which read the index that begins with the part they know. The
// direction matters: a row (3, 7) is not found as (7, 3), so methods that want both directions
// make two searches and join the results.
TypeRelationPartiesDeClasse CleRelationParties(uint32_t AP1, uint32_t AP2) {
  TypeRelationPartiesDeClasse r;
  r.NumeroPartie1 = AP1;
  r.NumeroPartie2 = AP2;
  return r;
}

}  // namespace

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties)
    : FParties(AParties) {
  FIndexPartie1Partie2 = CreerIndex(true, {u"NumeroPartie1", u"NumeroPartie2"});
  // The first index already keeps each directed pair unique, so this reversed one only serves
  // searches by second part.
  FIndexPartie2Partie1 = CreerIndex(false, {u"NumeroPartie2", u"NumeroPartie1"});
}

void TXiRelationPartiesDeClasse_Base::DeclarerReferencements() {
  TXiSco<TypeRelationPartiesDeClasse>::DeclarerReferencements();
  if (!FParties) return;
  DeclarerReference({u"NumeroPartie1"}, FParties, false);
  DeclarerReference({u"NumeroPartie2"}, FParties, false);
}

void TXiRelationPartiesDeClasse_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationPartiesDeClasse>::DeclarerValeursInterdites();
  // Nothing is forbidden while the parts table is absent or its empty part has number 0.
  if (!FParties || FParties->NumeroPartieVide() == 0) return;
  AjouterValeurInterdite(u"NumeroPartie1", FParties->NumeroPartieVide());
  AjouterValeurInterdite(u"NumeroPartie2", FParties->NumeroPartieVide());
}

uint32_t TXiRelationPartiesDeClasse::ChercherRelationParties(uint32_t AP1, uint32_t AP2) {
  const TypeRelationPartiesDeClasse LCle = CleRelationParties(AP1, AP2);
  return FIndexPartie1Partie2->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::ListerRelationsEntreParties(uint32_t AP1,
                                                                              uint32_t AP2) {
  std::vector<uint32_t> r;
  if (uint32_t n = ChercherRelationParties(AP1, AP2)) r.push_back(n);
  // When AP1 and AP2 are equal, both searches find the same row, and the comparison with r[0]
  // keeps it from being listed twice.
  if (uint32_t n = ChercherRelationParties(AP2, AP1); n != 0 && (r.empty() || r[0] != n))
    r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::ListerRelationsCommePartie1(uint32_t AP) {
  // The 0 only fills the unused part of the key: one field is compared, so it does not restrict
  // the second part.
  const TypeRelationPartiesDeClasse LCle = CleRelationParties(AP, 0);
  return FIndexPartie1Partie2->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::ListerRelationsCommePartie2(uint32_t AP) {
  const TypeRelationPartiesDeClasse LCle = CleRelationParties(0, AP);
  return FIndexPartie2Partie1->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::ListerRelationsDePartie(uint32_t AP) {
  std::vector<uint32_t> r = ListerRelationsCommePartie1(AP);
  const std::vector<uint32_t> LComme2 = ListerRelationsCommePartie2(AP);
  // The lists are joined without a duplicate test, so a row with AP on both sides would appear
  // twice.
  r.insert(r.end(), LComme2.begin(), LComme2.end());
  return r;
}

// Follows one direction only. With rows (3, 7) and (9, 3), asking for 3 gives 7 and not 9; use
// ListerRelationsDePartie to reach both rows.
std::vector<uint32_t> TXiRelationPartiesDeClasse::ListerPartiesLiees(uint32_t AP) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsCommePartie1(AP)) r.push_back(Article(n).NumeroPartie2);
  return r;
}

}  // namespace tessaron
