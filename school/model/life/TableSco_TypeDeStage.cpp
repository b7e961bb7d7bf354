// The types of internship.
#include "school/model/life/TableSco_TypeDeStage.h"

namespace tessaron {

// --- TXiTypeDeStage_Base

TXiTypeDeStage_Base::TXiTypeDeStage_Base() : TXiSco<TypeTypeDeStage>(1) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigine =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiTypeDeStage_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigine);
}

TypeModeIndexation TXiTypeDeStage_Base::FiltreIndexOrigineCreation(
    const TypeTypeDeStage& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCTDS_Utilisateur ? modeNonIndexe : modeUnique;
}

// --- TXiTypeDeStage

uint32_t TXiTypeDeStage::ChercherParLibelle(UStringView ALibelle) {
  TypeTypeDeStage LCle;
  LCle.Libelle = UString(ALibelle);
  return IndexLibelle()->Chercher(&LCle, 0);
}

}  // namespace tessaron
