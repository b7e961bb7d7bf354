// The addresses of the national import data.
#include "school/model/life/TableSco_CoordonneesMemoire.h"

namespace tessaron {

// Indexes in-memory addresses by department, country and town, and declares those three links when
// their target tables are given. The country and town queries put the number in a blank key record
// and return the matches of the corresponding index.
TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiClientServeur_* ADepartements,
                                                       TXiClientServeur_* APays,
                                                       TXiClientServeur_* AVilles)
    : FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"});
  FIndexPays = CreerIndex(false, {u"NumeroPays"});
  FIndexVille = CreerIndex(false, {u"NumeroVille"});
}

void TXiCoordonneesMemoire_Base::DeclarerReferencements() {
  TXiSco<TypeCoordonnees>::DeclarerReferencements();
  // All three links are optional, so an address may leave its department, country or town at 0.
  if (FDepartements) DeclarerReference({u"NumeroDepartement"}, FDepartements, true);
  if (FPays) DeclarerReference({u"NumeroPays"}, FPays, true);
  if (FVilles) DeclarerReference({u"NumeroVille"}, FVilles, true);
}

std::vector<uint32_t> TXiCoordonneesMemoire::ListerParPays(uint32_t ANumeroPays) {
  TypeCoordonnees LCle;
  LCle.NumeroPays = ANumeroPays;
  // Several addresses can share a country, hence a list from a non-unique index.
  return FIndexPays->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCoordonneesMemoire::ListerParVille(uint32_t ANumeroVille) {
  TypeCoordonnees LCle;
  LCle.NumeroVille = ANumeroVille;
  return FIndexVille->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
