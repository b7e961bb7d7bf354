// The medical information of medical files: indexed and referring by file.
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers) : FDossiers(ADossiers) {
  FIndexDossier = CreerIndex(false, {u"NumeroDossierMedical"});
}

void TXiRelationDossierInfoMedical::DeclarerReferencements() {
  TXiSco<TypeRelationDossierInfoMedical>::DeclarerReferencements();
  if (FDossiers) DeclarerReference({u"NumeroDossierMedical"}, FDossiers, false);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::ListerParDossier(
    uint32_t ANumeroDossierMedical) {
  TypeRelationDossierInfoMedical LCle;
  LCle.NumeroDossierMedical = ANumeroDossierMedical;
  return FIndexDossier->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
