// The medical information items.
#include "school/model/life/TableSco_InfoMedicale.h"

#include <algorithm>

namespace tessaron {

// --- TXiInfoMedicale_Base

TXiInfoMedicale_Base::TXiInfoMedicale_Base() {
  FIndexTypeInfoLibelle = CreerIndex(true, {u"TypeInfo", u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiInfoMedicale_Base::FiltreIndexOrigineCreation);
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

void TXiInfoMedicale::ProtegerArticle(uint32_t ANumero) {
  AjouterPredefini(ANumero);
}

bool TXiInfoMedicale::EstProtege(uint32_t ANumero) const {
  return ANumero != 0 &&
         std::find(Predefinis().begin(), Predefinis().end(), ANumero) != Predefinis().end();
}

bool TXiInfoMedicale::PeutModifier(uint32_t ANumero) {
  return !EstProtege(ANumero) && TXiInfoMedicale_Base::PeutModifier(ANumero);
}

bool TXiInfoMedicale::PeutSupprimer(uint32_t ANumero) {
  return !EstProtege(ANumero) && TXiInfoMedicale_Base::PeutSupprimer(ANumero);
}

void TXiInfoMedicale::Vider() {
  TXiInfoMedicale_Base::Vider();
  ViderPredefinis();
}

}  // namespace tessaron
