// The incompatible teachers.
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"

#include <algorithm>

namespace tessaron {

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(
    TXiClientServeur_* AProfesseurs, std::function<uint32_t()> AProfesseurVide)
    : FProfesseurs(AProfesseurs), FProfesseurVide(std::move(AProfesseurVide)) {
  FIndexProf1 = CreerIndex(true, {u"NumeroProf1", u"NumeroProf2"});
  FIndexProf2 = CreerIndex(false, {u"NumeroProf2", u"NumeroProf1"});
}

void TXiRelationProfsIncompatibles_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfsIncompatibles>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProf1", u"NumeroProf2"}, FProfesseurs, false);
}

void TXiRelationProfsIncompatibles_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfsIncompatibles>::DeclarerValeursInterdites();
  const uint32_t LVide = FProfesseurs && FProfesseurVide ? FProfesseurVide() : 0;
  if (LVide == 0) return;
  AjouterValeurInterdite(u"NumeroProf1", LVide);
  AjouterValeurInterdite(u"NumeroProf2", LVide);
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::ListerRelationsCommeProf1(
    uint32_t AProfesseur) {
  TypeRelationProfsIncompatibles LCle;
  LCle.NumeroProf1 = AProfesseur;
  return IndexProf1()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::ListerRelationsCommeProf2(
    uint32_t AProfesseur) {
  TypeRelationProfsIncompatibles LCle;
  LCle.NumeroProf2 = AProfesseur;
  return IndexProf2()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::EnsembleRelationsDeProfesseur(
    uint32_t AProfesseur) {
  std::vector<uint32_t> r = ListerRelationsCommeProf1(AProfesseur);
  const std::vector<uint32_t> b = ListerRelationsCommeProf2(AProfesseur);
  r.insert(r.end(), b.begin(), b.end());
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

}  // namespace tessaron
