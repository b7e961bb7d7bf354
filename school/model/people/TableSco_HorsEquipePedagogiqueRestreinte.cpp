// The teachers left out of the restricted teaching team of a class.
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"

namespace tessaron {

// Lists exclusion rows by class or by teacher and declares their references. The unique pair index
// does two jobs: it refuses a second row for the same teacher and class, and its leading field
// serves the search by teacher. Only the class needs an index of its own.
TXiHorsEquipePedagogiqueRestreinte_Base::TXiHorsEquipePedagogiqueRestreinte_Base(
    TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
  FIndexProfesseurClasse = CreerIndex(true, {u"NumeroProfesseur", u"NumeroClasse"});
  FIndexClasse = CreerIndex(false, {u"NumeroClasse"});
}

void TXiHorsEquipePedagogiqueRestreinte_Base::DeclarerReferencements() {
  TXiSco<TypeHorsEquipePedagogiqueRestreinte>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte::ListerHorsEquipeDeClasse(
    uint32_t ANumeroClasse) {
  TypeHorsEquipePedagogiqueRestreinte LCle;
  LCle.NumeroClasse = ANumeroClasse;
  return FIndexClasse->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte::ListerHorsEquipeDeProfesseur(
    uint32_t ANumeroProfesseur) {
  TypeHorsEquipePedagogiqueRestreinte LCle;
  LCle.NumeroProfesseur = ANumeroProfesseur;
  // The 1 limits the comparison to NumeroProfesseur; with 2, the key's NumeroClasse of 0 would
  // count as well.
  return FIndexProfesseurClasse->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiHorsEquipePedagogiqueRestreinte::ListerProfesseursHorsEquipe(
    uint32_t ANumeroClasse) {
  std::vector<uint32_t> r;
  // No teacher can appear twice, since the pair is unique within a class.
  for (uint32_t n : ListerHorsEquipeDeClasse(ANumeroClasse))
    r.push_back(Article(n).NumeroProfesseur);
  return r;
}

}  // namespace tessaron
