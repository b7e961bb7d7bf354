// The natures of punishment.
#include "school/model/life/TableSco_NaturePunition.h"

#include <algorithm>

namespace tessaron {

// --- TXiNaturePunition_Base

TXiNaturePunition_Base::TXiNaturePunition_Base(TXiClientServeur_* ALettresTypes,
                                               TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndex[0] = CreerIndex(true, {u"Libelle"});
  // Libelle is already unique alone, so this index refuses nothing more; it adds an order by
  // genre, then by label.
  FIndex[1] = CreerIndex(true, {u"GenrePunition", u"Libelle"});
  // The filter is a pure virtual method, so a call through this pointer reaches the override of
  // the derived class. That override is not available while this constructor runs, so the filter
  // must not be called before construction ends.
  FIndex[2] =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiNaturePunition_Base::FiltreIndexOrigineCreation);
  FIndex[3] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[4] = CreerIndex(false, {u"NumeroSMSType"});
  DeclarerIndexOrigine(FIndex[2]);
}

void TXiNaturePunition_Base::DeclarerReferencements() {
  TXiSco<TypeNaturePunition>::DeclarerReferencements();
  if (FLettresTypes) DeclarerReference({u"NumeroLettreType"}, FLettresTypes, true);
  if (FSMSTypes) DeclarerReference({u"NumeroSMSType"}, FSMSTypes, true);
}

// --- TXiNaturePunition

void TXiNaturePunition::ValeursParDefaut(TypeNaturePunition& AEnregistrement) {
  TXiNaturePunition_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCNP_Utilisateur;
  // Replaces the record's own initial genre, GP_ExclusionCours, which would otherwise make a new
  // nature an exclusion from class.
  AEnregistrement.GenrePunition = GP_Autre;
}

// Only rows with a predefined origin enter the index, which lets any number of users' natures
// share OCNP_Utilisateur.
TypeModeIndexation TXiNaturePunition::FiltreIndexOrigineCreation(
    const TypeNaturePunition& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCNP_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiNaturePunition::PeutModifier(uint32_t ANumero) {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  // A missing number gives false at once, and a predefined nature is refused before the inherited
  // check is asked.
  return r && r->OrigineCreation == OCNP_Utilisateur &&
         TXiNaturePunition_Base::PeutModifier(ANumero);
}

bool TXiNaturePunition::PeutSupprimer(uint32_t ANumero) {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCNP_Utilisateur &&
         TXiNaturePunition_Base::PeutSupprimer(ANumero);
}

bool TXiNaturePunition::EstProgrammable(uint32_t ANumero) const {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  return r && r->Programmable;
}

TypeGenrePunition TXiNaturePunition::GetGenrePunition(uint32_t ANumero) const {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  // The fallback differs from GenreDeNature: for a missing number this gives GP_Autre, that one
  // GP_ExclusionCours. Replacing one by the other changes the result for missing natures.
  return r ? r->GenrePunition : GP_Autre;
}

uint32_t TXiNaturePunition::GetNumeroLettreType(uint32_t ANumero) const {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  return r ? r->NumeroLettreType : 0;
}

uint32_t TXiNaturePunition::GetNumeroSMSType(uint32_t ANumero) const {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  return r ? r->NumeroSMSType : 0;
}

TypeGenrePunition TXiNaturePunition::GenreDeNature(uint32_t ANumero) const {
  TypeNaturePunition r;
  Lire(ANumero, r);
  return r.GenrePunition;
}

bool TXiNaturePunition::EstDeGenre(uint32_t ANumero, TypeGenrePunition AGenre) const {
  const TypeNaturePunition* r = TrouverArticle(ANumero);
  // A missing nature is of no genre at all: EstDeGenre(n, GP_Autre) is then false although
  // GetGenrePunition(n) returns GP_Autre.
  return r && r->GenrePunition == AGenre;
}

std::vector<uint32_t> TXiNaturePunition::ListerSelonProgrammable(bool AProgrammable) {
  std::vector<uint32_t> LResultat;
  // Programmable has no index, so the whole table is walked and the cost grows with the number of
  // rows.
  for (uint32_t n : IndexCreation()->ListeNumeros()) {
    const TypeNaturePunition* r = TrouverArticle(n);
    if (r && r->Programmable == AProgrammable) LResultat.push_back(n);
  }
  // The walk follows the index's order, so the numbers are sorted afterwards: matches met as 7, 3
  // are returned as 3, 7.
  std::sort(LResultat.begin(), LResultat.end());
  return LResultat;
}

std::vector<uint32_t> TXiNaturePunition::ListerParLettreType(uint32_t ALettreType) {
  TypeNaturePunition LCle;
  LCle.NumeroLettreType = ALettreType;
  // Slot 3 holds the letter models and slot 4 the SMS models, one further than in the motive
  // tables, which have no genre index.
  return FIndex[3]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiNaturePunition::ListerParSMSType(uint32_t ASMSType) {
  TypeNaturePunition LCle;
  LCle.NumeroSMSType = ASMSType;
  return FIndex[4]->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
