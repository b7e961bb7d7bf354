// The MEF.
#include "school/model/structure/TableSco_MEF.h"

namespace tessaron {

// Finds MEF by code pair, by national MEF or by level, and gives new ones their default class
// size. Each search fills a blank record with the fields of its index and passes it as the key;
// single searches return a number, the others a list.
TXiMEF_Base::TXiMEF_Base(TXiClientServeur_* AMEFGEP, TXiNiveau* ANiveaux)
    : TXiSco<TypeMEF>(0), FMEFGEP(AMEFGEP), FNiveaux(ANiveaux) {
  FIndexCodes = CreerIndex(true, {u"Code", u"Code2"});
  FIndexMEFGEP = CreerIndex(false, {u"NumeroMEFGEP"});
  FIndexLibelleLong = CreerIndex(false, {u"LibelleLong"});
  FIndexNiveauCode = CreerIndex(false, {u"NumeroNiveau", u"Code"});
}

void TXiMEF_Base::DeclarerReferencements() {
  TXiSco<TypeMEF>::DeclarerReferencements();
  // A reference is declared only when its target table was supplied.
  if (FMEFGEP) DeclarerReference({u"NumeroMEFGEP"}, FMEFGEP, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
}

uint32_t TXiMEF_Base::GetNumeroParCodes(UStringView ACode, UStringView ACode2) {
  TypeMEF LCle;
  LCle.Code = UString(ACode);
  LCle.Code2 = UString(ACode2);
  return FIndexCodes->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiMEF_Base::ListerParMEFGEP(uint32_t AMEFGEP) {
  TypeMEF LCle;
  LCle.NumeroMEFGEP = AMEFGEP;
  return FIndexMEFGEP->ChercherNumeros(&LCle, 1);
}

uint32_t TXiMEF_Base::GetNumeroParMEFGEP(uint32_t AMEFGEP) {
  TypeMEF LCle;
  LCle.NumeroMEFGEP = AMEFGEP;
  return FIndexMEFGEP->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiMEF_Base::ListerParNiveau(uint32_t ANiveau) {
  TypeMEF LCle;
  LCle.NumeroNiveau = ANiveau;
  // Only the level is set in the key; the index continues with Code, which orders the rows of one
  // level.
  return FIndexNiveauCode->ChercherNumeros(&LCle, 1);
}

uint32_t TXiMEF_Base::GetNumeroNiveau(uint32_t ANumero) const {
  const TypeMEF* r = TrouverArticle(ANumero);
  return r ? r->NumeroNiveau : 0;
}

void TXiMEF::ValeursParDefaut(TypeMEF& AEnregistrement) {
  // The base defaults come first, so that they cannot overwrite the class size set next.
  TXiMEF_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.EffectifParClasse =
      FParametres ? FParametres->GetNombreElevesParClasseParDefaut() : 0;
}

}  // namespace tessaron
