// The teacher-pole relations.
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"

namespace tessaron {

// Keeps the pairs of disciplinary pole and teacher, and lists them from either side through two
// indexes with opposite field orders. The teachers come as a target that bundles a table with the
// means to read its empty number. Both declaration methods check that table for null before they
// use the target.
TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(
    TXiPoleDisciplinaire* APoles, TypeCibleAvecVide AProfesseurs)
    : TXiSco<TypeRelationProfPoleDisciplinaire>(0),
      FPoles(APoles),
      FProfesseurs(std::move(AProfesseurs)) {
  FIndexPoleProf = CreerIndex(true, {u"NumeroPole", u"NumeroProf"});
  FIndexProfPole = CreerIndex(false, {u"NumeroProf", u"NumeroPole"});
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfPoleDisciplinaire>::DeclarerReferencements();
  if (FPoles) DeclarerReference({u"NumeroPole"}, FPoles, false);
  if (FProfesseurs.Table) DeclarerReference({u"NumeroProf"}, FProfesseurs.Table, false);
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfPoleDisciplinaire>::DeclarerValeursInterdites();
  if (!FProfesseurs.Table) return;
  // Zero counts as no empty row, so nothing is forbidden then; any other number is barred from
  // NumeroProf.
  if (const uint32_t n = FProfesseurs.LireNumeroVide()) AjouterValeurInterdite(u"NumeroProf", n);
}

std::vector<uint32_t> TXiRelationProfPoleDisciplinaire_Base::ListerRelationsDePole(uint32_t APole) {
  TypeRelationProfPoleDisciplinaire LCle;
  LCle.NumeroPole = APole;
  return FIndexPoleProf->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfPoleDisciplinaire_Base::ListerRelationsDeProf(
    uint32_t AProfesseur) {
  TypeRelationProfPoleDisciplinaire LCle;
  LCle.NumeroProf = AProfesseur;
  return FIndexProfPole->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
