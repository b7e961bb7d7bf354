// The replacement requests of cancelled courses.
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"

namespace tessaron {

TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base(TXiClientServeur_* AAnnulations,
                                                                   TXiClientServeur_* ALettres,
                                                                   TXiClientServeur_* AProfesseurs)
    : FAnnulations(AAnnulations), FLettres(ALettres), FProfesseurs(AProfesseurs) {
  FIndex[0] = CreerIndex(true, {u"NumeroAnnulation", u"SemaineRemplacement", u"NumeroProfesseur"});
  FIndex[1] = CreerIndex(false, {u"NumeroLettreEnvoyee"});
  FIndex[2] = CreerIndex(false, {u"NumeroProfesseur"});
}

void TXiInfosDemandeRemplacement_Base::DeclarerReferencements() {
  TXiSco<TypeInfosDemandeRemplacement>::DeclarerReferencements();
  if (FAnnulations) DeclarerReference({u"NumeroAnnulation"}, FAnnulations, false);
  if (FLettres) DeclarerReference({u"NumeroLettreEnvoyee"}, FLettres, true);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::ListerDemandesDAnnulation(uint32_t AAnnulation) {
  TypeInfosDemandeRemplacement LCle;
  LCle.NumeroAnnulation = AAnnulation;
  return IndexAnnulation()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::ListerDemandesDeLettre(uint32_t ALettre) {
  TypeInfosDemandeRemplacement LCle;
  LCle.NumeroLettreEnvoyee = ALettre;
  return IndexLettre()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::ListerDemandesDeProfesseur(
    uint32_t AProfesseur) {
  TypeInfosDemandeRemplacement LCle;
  LCle.NumeroProfesseur = AProfesseur;
  return IndexProfesseur()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::ListerDemandesDAnnulationSurDomaine(
    uint32_t AAnnulation, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerDemandesDAnnulation(AAnnulation)) {
    const uint32_t s = Article(n).SemaineRemplacement;
    if (s >= 1 && s <= 52 && ADomaine.Contient(static_cast<int32_t>(s))) r.push_back(n);
  }
  return r;
}

}  // namespace tessaron
