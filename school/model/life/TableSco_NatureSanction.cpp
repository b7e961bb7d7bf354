// The natures of sanction.
#include "school/model/life/TableSco_NatureSanction.h"

namespace tessaron {

// --- TXiNatureSanction_Base

TXiNatureSanction_Base::TXiNatureSanction_Base(TXiClientServeur_* ALettresTypes,
                                               TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndex[0] = CreerIndex(true, {u"Libelle"});
  // Keeps the natures of one genre together in label order; the uniqueness already follows from
  // the index on Libelle alone.
  FIndex[1] = CreerIndex(true, {u"GenreSanction", u"Libelle"});
  // The pointer names a pure virtual method and is resolved at the call, so the filter used is the
  // one of TXiNatureSanction. It can run only once the derived object is built.
  FIndex[2] =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiNatureSanction_Base::FiltreIndexOrigineCreation);
  FIndex[3] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[4] = CreerIndex(false, {u"NumeroSMSType"});
  DeclarerIndexOrigine(FIndex[2]);
}

void TXiNatureSanction_Base::DeclarerReferencements() {
  TXiSco<TypeNatureSanction>::DeclarerReferencements();
  if (FLettresTypes) DeclarerReference({u"NumeroLettreType"}, FLettresTypes, true);
  if (FSMSTypes) DeclarerReference({u"NumeroSMSType"}, FSMSTypes, true);
}

// --- TXiNatureSanction

TypeModeIndexation TXiNatureSanction::FiltreIndexOrigineCreation(
    const TypeNatureSanction& AEnregistrement) const {
  // Users' natures all carry origin 0 and would clash with each other, so they are kept out; each
  // predefined origin can occur once.
  return AEnregistrement.OrigineCreation == TypeOrigineCreationNatureSanction::OCNS_Utilisateur
             ? modeNonIndexe
             : modeUnique;
}

bool TXiNatureSanction::PeutModifier(uint32_t ANumero) {
  const TypeNatureSanction* r = TrouverArticle(ANumero);
  // The lookup result is tested before its origin is read, so a missing number is refused without
  // reaching the inherited check.
  return r && r->OrigineCreation == TypeOrigineCreationNatureSanction::OCNS_Utilisateur &&
         TXiNatureSanction_Base::PeutModifier(ANumero);
}

bool TXiNatureSanction::PeutSupprimer(uint32_t ANumero) {
  const TypeNatureSanction* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == TypeOrigineCreationNatureSanction::OCNS_Utilisateur &&
         TXiNatureSanction_Base::PeutSupprimer(ANumero);
}

TypeGenreSanction TXiNatureSanction::GetGenreSanction(uint32_t ANumero) const {
  const TypeNatureSanction* r = TrouverArticle(ANumero);
  return r ? r->GenreSanction : GS_Autre_Sanction;
}

bool TXiNatureSanction::EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const {
  const TypeNatureSanction* r = TrouverArticle(ANumero);
  // Not the same as comparing GetGenreSanction: for a missing nature that returns
  // GS_Autre_Sanction, while this is false for that genre too.
  return r && r->GenreSanction == AGenre;
}

std::vector<uint32_t> TXiNatureSanction::ListerParLettreType(uint32_t ALettreType) {
  TypeNatureSanction LCle;
  // The key record carries only the model's number, the one field that FIndex[3] is built on.
  LCle.NumeroLettreType = ALettreType;
  return FIndex[3]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiNatureSanction::ListerParSMSType(uint32_t ASMSType) {
  TypeNatureSanction LCle;
  LCle.NumeroSMSType = ASMSType;
  return FIndex[4]->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
