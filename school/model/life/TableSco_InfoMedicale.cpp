// The medical information items.
#include "school/model/life/TableSco_InfoMedicale.h"

namespace tessaron {

// --- TXiInfoMedicale_Base

TXiInfoMedicale_Base::TXiInfoMedicale_Base() {
  FIndexTypeInfoLibelle = CreerIndex(true, {u"TypeInfo", u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiInfoMedicale_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

// --- TXiInfoMedicale

void TXiInfoMedicale::ValeursParDefaut(TypeInfoMedicale& AEnregistrement) {
  TXiInfoMedicale_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCIFM_Utilisateur;
}

TypeModeIndexation TXiInfoMedicale::FiltreIndexOrigineCreation(
    const TypeInfoMedicale& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCIFM_Utilisateur ? modeNonIndexe : modeUnique;
}

}  // namespace tessaron
