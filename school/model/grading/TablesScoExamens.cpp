// The school exams: the predefined exam of an origin.
#include "school/model/grading/TablesScoExamens.h"

namespace tessaron {

TXiExamenScolaire::TXiExamenScolaire() {
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiExamenScolaire::FiltreIndexOrigineCreation);
  DeclarerIndex(false, {u"Abreviation", u"LibelleLong"});
}

TypeModeIndexation TXiExamenScolaire::FiltreIndexOrigineCreation(
    const TypeExamenScolaire& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCES_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiExamenScolaire::GetNumeroStd(TypeOrigineCreationExamenScolaire AOrigine) {
  if (AOrigine == OCES_Utilisateur) return 0;
  TypeExamenScolaire LCle;
  LCle.OrigineCreation = AOrigine;
  return ChercherSiUnique(FIndexOrigineCreation, LCle);
}

}  // namespace tessaron
