// The modalities table.
#include "school/model/structure/TableSco_Modalite.h"

namespace tessaron {

// Sets up the modalities table with three indexes and two designated-number slots, and guards the
// rows held in those slots. The searches fill only the indexed field of a key record and hand it
// to the matching index. The slots back NumeroModaliteVide (0) and NumeroModaliteCG (1), and must
// be set before the guards can recognise those rows.
TXiModalite_Base::TXiModalite_Base(TXiClientServeur_* AModalitesGEP)
    : TXiSco<TypeModalite>(2), FModalitesGEP(AModalitesGEP) {
  FIndexCode = CreerIndex(true, {u"Code"});
  FIndexModaliteGEP = CreerIndex(false, {u"NumeroModaliteGEP"});
  // The filter is a pointer to a virtual method, so a call reaches the override in TXiModalite; it
  // must not run before this constructor ends, as it is pure here.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiModalite_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

void TXiModalite_Base::DeclarerReferencements() {
  TXiSco<TypeModalite>::DeclarerReferencements();
  // Without a staging table the reference is not declared and NumeroModaliteGEP goes unchecked.
  if (FModalitesGEP) DeclarerReference({u"NumeroModaliteGEP"}, FModalitesGEP, true);
}

uint32_t TXiModalite_Base::ChercherParCode(UStringView ACode) {
  TypeModalite LCle;
  LCle.Code = UString(ACode);
  return FIndexCode->Chercher(&LCle, 0);
}

uint32_t TXiModalite_Base::ChercherParModaliteGEP(uint32_t AModaliteGEP) {
  TypeModalite LCle;
  LCle.NumeroModaliteGEP = AModaliteGEP;
  return FIndexModaliteGEP->Chercher(&LCle, 1);
}

std::vector<uint32_t> TXiModalite_Base::ListerModalitesDeModaliteGEP(uint32_t AModaliteGEP) {
  TypeModalite LCle;
  LCle.NumeroModaliteGEP = AModaliteGEP;
  return FIndexModaliteGEP->ChercherNumeros(&LCle, 1);
}

TXiModalite::TXiModalite(TXiClientServeur_* AModalitesGEP) : TXiModalite_Base(AModalitesGEP) {}

void TXiModalite::ValeursParDefaut(TypeModalite& AEnregistrement) {
  TXiModalite_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroModaliteGEP = 0;
}

TypeModeIndexation TXiModalite::FiltreIndexOrigineCreation(
    const TypeModalite& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCMod_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiModalite::PeutModifier(uint32_t ANumero) {
  // The refusal goes by designated number and not by OrigineCreation; other rows are left to the
  // inherited rule.
  return !EstNumeroDesigne(ANumero) && TXiModalite_Base::PeutModifier(ANumero);
}

bool TXiModalite::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiModalite_Base::PeutSupprimer(ANumero);
}

}  // namespace tessaron
