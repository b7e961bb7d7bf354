// The correspondences with the timetable product.
#include "school/model/structure/TableSco_Correspondance.h"

namespace tessaron {

TXiCorrespondance_Base::TXiCorrespondance_Base() {
  FIndexLibelles = CreerIndex(true, {u"Libelle1KiV", u"Libelle2KiV", u"Genre"});
  FIndexRessource = CreerIndex(false, {u"Genre", u"IdentQRV"});
}

void TXiCorrespondance_Base::DeclarerReferencements() {
  TXiSco<TypeCorrespondance>::DeclarerReferencements();
  DeclarerReferenceParGenre(InfoType<TypeCorrespondanceRessourceKiV>(), true, false, u"Genre",
                            {u"IdentQRV"});
}

TXiCorrespondance::TXiCorrespondance(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                     TXiClientServeur_* AMatieres, TXiClientServeur_* AProfesseurs,
                                     TXiClientServeur_* ASalles)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {}

std::vector<uint32_t> TXiCorrespondance::ListerParRessource(TypeCorrespondanceRessourceKiV AGenre,
                                                            uint32_t AIdentQRV) {
  TypeCorrespondance LCle;
  LCle.Genre = AGenre;
  LCle.IdentQRV = AIdentQRV;
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

}  // namespace tessaron
