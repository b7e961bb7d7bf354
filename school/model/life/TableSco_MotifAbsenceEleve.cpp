// The motives of pupils' absences.
#include "school/model/life/TableSco_MotifAbsenceEleve.h"

#include <initializer_list>

#include "school/model/life/OrdreAffichageMotif.h"

namespace tessaron {

namespace {

// The flags of the predefined origins (bit n for origin n).
constexpr uint32_t BitsOriginesMotifAbsence(std::initializer_list<int> AOrigines) {
  uint32_t r = 0;
  // Each origin sets the bit of its own value, so {2, 3} gives 4 | 8 = 12. Origins have to stay
  // below 32, the width of the result.
  for (int o : AOrigines) r |= 1u << o;
  return r;
}
constexpr uint32_t KSanteMotifAbsence = BitsOriginesMotifAbsence({1, 2, 3, 4, 5});
// This mask lists the exceptions: a predefined motive is Recevable unless its bit is here, which
// is why InitialiserMotifPredefini compares this one with zero the other way round.
constexpr uint32_t KNonRecevableMotifAbsence = BitsOriginesMotifAbsence({16, 19});
constexpr uint32_t KHorsEtablissementMotifAbsence =
    BitsOriginesMotifAbsence({2, 3, 4, 7, 8, 9, 10, 13, 16, 17, 18, 19});
constexpr uint32_t KADispositionParentsMotifAbsence = BitsOriginesMotifAbsence({2, 3, 7, 9, 10});

}  // namespace

// --- TXiMotifAbsenceEleve_Base

TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base(TXiClientServeur_* ALettresTypes,
                                                     TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndex[0] = CreerIndex(true, {u"Libelle"});
  FIndex[1] =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiMotifAbsenceEleve_Base::FiltreIndexOrigine);
  DeclarerIndexOrigine(FIndex[1]);
  FIndex[2] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[3] = CreerIndex(false, {u"NumeroSMSType"});
  // The display order needs a function because OCMAE_Expl_MotifNonEncoreConnu has the highest
  // value, 19: sorting on the plain fields would put it last and group the others by origin before
  // label.
  FIndex[4] = TIndexComparaison_::CreateParFonction(
      this, DeclIndex(true),
      &ComparerAffichageMotif<TypeMotifAbsenceEleve, OCMAE_Expl_MotifNonEncoreConnu>, nullptr,
      {GetInfosChamps().GetInfoChamp(u"OrigineCreation"),
       GetInfosChamps().GetInfoChamp(u"Libelle")});
}

// All users' motives share origin 0, so a unique index would refuse the second one. Leaving them
// out keeps the uniqueness for the predefined origins alone.
TypeModeIndexation TXiMotifAbsenceEleve_Base::FiltreIndexOrigine(
    const TypeMotifAbsenceEleve& A) const {
  return A.OrigineCreation == OCMAE_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiMotifAbsenceEleve_Base::DeclarerReferencements() {
  TXiSco<TypeMotifAbsenceEleve>::DeclarerReferencements();
  // Without a table the number is still stored and indexed, but no reference is declared for it.
  if (FLettresTypes) DeclarerReference({u"NumeroLettreType"}, FLettresTypes, true);
  if (FSMSTypes) DeclarerReference({u"NumeroSMSType"}, FSMSTypes, true);
}

// --- TXiMotifAbsenceEleve

void TXiMotifAbsenceEleve::ValeursParDefaut(TypeMotifAbsenceEleve& AEnregistrement) {
  TXiMotifAbsenceEleve_Base::ValeursParDefaut(AEnregistrement);
  // Set after the inherited defaults so that they cannot overwrite the colour.
  AEnregistrement.Couleur = CCouleurMotifAbsenceDefaut;
}

bool TXiMotifAbsenceEleve::PeutSupprimer(uint32_t ANumero) {
  // A missing number is not the not-yet-known motive, so the inherited check then decides.
  return !EstMotifNonEncoreConnu(ANumero) && TXiMotifAbsenceEleve_Base::PeutSupprimer(ANumero);
}

bool TXiMotifAbsenceEleve::EstMotifNonEncoreConnu(uint32_t ANumero) const {
  const TypeMotifAbsenceEleve* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu;
}

bool TXiMotifAbsenceEleve::GetDispense(uint32_t ANumero) const {
  const TypeMotifAbsenceEleve* r = TrouverArticle(ANumero);
  return r && r->Dispense;
}

void TXiMotifAbsenceEleve::InitialiserMotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine,
                                                     TypeMotifAbsenceEleve& AEnregistrement) {
  ValeursParDefaut(AEnregistrement);
  // OCMAE_Utilisateur leaves here with the plain defaults. The test also bounds the shift below to
  // 19.
  if (AOrigine < OCMAE_Expl_Infirmerie || AOrigine > OCMAE_Expl_MotifNonEncoreConnu) return;
  const uint32_t b = 1u << AOrigine;
  // For origin 16, b is 0x10000: Sante is false, Recevable false, HorsEtablissement true and
  // ADispositionParents false. OrigineCreation is not written here, so a caller that wants a
  // predefined row assigns it too.
  AEnregistrement.Sante = (KSanteMotifAbsence & b) != 0;
  AEnregistrement.Recevable = (KNonRecevableMotifAbsence & b) == 0;
  AEnregistrement.HorsEtablissement = (KHorsEtablissementMotifAbsence & b) != 0;
  AEnregistrement.ADispositionParents = (KADispositionParentsMotifAbsence & b) != 0;
  AEnregistrement.Dispense = false;
}

std::vector<uint32_t> TXiMotifAbsenceEleve::ListerParLettreType(uint32_t ALettreType) {
  TypeMotifAbsenceEleve LCle;
  // LCle is only a search key: the index is on this single field, so the other fields keep their
  // empty values.
  LCle.NumeroLettreType = ALettreType;
  return IndexLettreType()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiMotifAbsenceEleve::ListerParSMSType(uint32_t ASMSType) {
  TypeMotifAbsenceEleve LCle;
  LCle.NumeroSMSType = ASMSType;
  return IndexSMSType()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
