// The disciplines table.
#include "school/model/structure/TableSco_Discipline.h"

namespace tessaron {

TXiDiscipline_Base::TXiDiscipline_Base(TXiClientServeur_* ADisciplinesGEP)
    : TXiSco<TypeDiscipline>(0), FDisciplinesGEP(ADisciplinesGEP) {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexDisciplineGEP = CreerIndex(false, {u"NumeroDisciplineGEP"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
  FIndexLibelleNom = CreerIndex(false, {u"Libelle", u"Nom"});
}

void TXiDiscipline_Base::DeclarerReferencements() {
  TXiSco<TypeDiscipline>::DeclarerReferencements();
  if (FDisciplinesGEP) DeclarerReference({u"NumeroDisciplineGEP"}, FDisciplinesGEP, true);
}

uint32_t TXiDiscipline::ChercherParNom(UStringView ANom) {
  TypeDiscipline LCle;
  LCle.Nom = UString(ANom);
  return IndexNom()->Chercher(&LCle, 0);
}

uint32_t TXiDiscipline::ChercherParDisciplineGEP(uint32_t ANumeroDisciplineGEP) {
  if (ANumeroDisciplineGEP == 0) return 0;
  TypeDiscipline LCle;
  LCle.NumeroDisciplineGEP = ANumeroDisciplineGEP;
  return IndexDisciplineGEP()->Chercher(&LCle, 1);
}

std::vector<uint32_t> TXiDiscipline::ListerDisciplinesDeDisciplineGEP(
    uint32_t ANumeroDisciplineGEP) {
  TypeDiscipline LCle;
  LCle.NumeroDisciplineGEP = ANumeroDisciplineGEP;
  return IndexDisciplineGEP()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
