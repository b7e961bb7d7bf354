// The motives of pupils' lateness.
#include "school/model/life/TableSco_MotifRetard.h"

#include "school/model/life/OrdreAffichageMotif.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"

namespace tessaron {

// --- TXiMotifRetard_Base

TXiMotifRetard_Base::TXiMotifRetard_Base(TXiClientServeur_* ALettresTypes,
                                         TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  // The slots count from 0 while the header numbers the indexes from 1. The accessors rely on this
  // order, so moving a slot means changing its accessor too.
  FIndex[0] = CreerIndex(true, {u"Libelle"});
  FIndex[1] = CreerIndexDeclare({u"OrigineCreation"}, &TXiMotifRetard_Base::FiltreIndexOrigine);
  DeclarerIndexOrigine(FIndex[1]);
  FIndex[2] = CreerIndex(false, {u"NumeroLettreType"});
  FIndex[3] = CreerIndex(false, {u"NumeroSMSType"});
  // OCMR_Expl_MotifNonEncoreConnu is the last origin, 14, so an ordinary index on origin and label
  // would show it at the end. The comparison function brings it to the front and ignores the
  // origin of the other motives.
  FIndex[4] = TIndexComparaison_::CreateParFonction(
      this, DeclIndex(true),
      &ComparerAffichageMotif<TypeMotifRetard,
                              TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu>,
      nullptr,
      {GetInfosChamps().GetInfoChamp(u"OrigineCreation"),
       GetInfosChamps().GetInfoChamp(u"Libelle")});
}

// Two users' motives both have origin 0 and would collide in a unique index, so they stay out of
// it; a second row with the same predefined origin does collide.
TypeModeIndexation TXiMotifRetard_Base::FiltreIndexOrigine(const TypeMotifRetard& A) const {
  return A.OrigineCreation == TypeOrigineCreationMotifRetard::OCMR_Utilisateur ? modeNonIndexe
                                                                               : modeUnique;
}

void TXiMotifRetard_Base::DeclarerReferencements() {
  TXiSco<TypeMotifRetard>::DeclarerReferencements();
  // Each table is tested on its own: a caller may give the letter models without the SMS models,
  // and only the given one gets a reference.
  if (FLettresTypes) DeclarerReference({u"NumeroLettreType"}, FLettresTypes, true);
  if (FSMSTypes) DeclarerReference({u"NumeroSMSType"}, FSMSTypes, true);
}

// --- TXiMotifRetard

void TXiMotifRetard::ValeursParDefaut(TypeMotifRetard& AEnregistrement) {
  TXiMotifRetard_Base::ValeursParDefaut(AEnregistrement);
  // Lateness shares the colour constant of the absence motives, so changing it there changes both.
  AEnregistrement.Couleur = CCouleurMotifAbsenceDefaut;
}

bool TXiMotifRetard::PeutSupprimer(uint32_t ANumero) {
  // The origin is tested first, and the inherited check is not run for the not-yet-known motive.
  // Other predefined motives get no special protection here.
  return !EstMotifNonEncoreConnu(ANumero) && TXiMotifRetard_Base::PeutSupprimer(ANumero);
}

bool TXiMotifRetard::EstMotifNonEncoreConnu(uint32_t ANumero) const {
  const TypeMotifRetard* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
}

bool TXiMotifRetard::GetDispense(uint32_t ANumero) const {
  const TypeMotifRetard* r = TrouverArticle(ANumero);
  return r && r->Dispense;
}
uint32_t TXiMotifRetard::GetNumeroLettreType(uint32_t ANumero) const {
  const TypeMotifRetard* r = TrouverArticle(ANumero);
  // 0 is returned both for a missing motive and for a motive without a letter model; a caller that
  // must tell them apart has to look up the row itself.
  return r ? r->NumeroLettreType : 0;
}
uint32_t TXiMotifRetard::GetNumeroSMSType(uint32_t ANumero) const {
  const TypeMotifRetard* r = TrouverArticle(ANumero);
  return r ? r->NumeroSMSType : 0;
}

void TXiMotifRetard::InitialiserMotifPredefini(TypeOrigineCreationMotifRetard AOrigine,
                                               TypeMotifRetard& AEnregistrement) {
  ValeursParDefaut(AEnregistrement);
  if (AOrigine < TypeOrigineCreationMotifRetard::OCMR_Expl_ConvocationAdministrative ||
      AOrigine > TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu)
    return;
  AEnregistrement.Dispense = false;
  // True for origins 2, 4 and 5 only; origin 3, for example, gives false. The absence masks cannot
  // be reused, because the two enums number the same reasons differently: Divers is 2 here and 7
  // there.
  AEnregistrement.ADispositionParents =
      AOrigine == TypeOrigineCreationMotifRetard::OCMR_Expl_Divers ||
      AOrigine == TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport ||
      AOrigine == TypeOrigineCreationMotifRetard::OCMR_Expl_RaisonFamilliale;
}

std::vector<uint32_t> TXiMotifRetard::ListerParLettreType(uint32_t ALettreType) {
  TypeMotifRetard LCle;
  LCle.NumeroLettreType = ALettreType;
  return IndexLettreType()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiMotifRetard::ListerParSMSType(uint32_t ASMSType) {
  // A blank record serves as the key, and only the indexed field has to be filled in.
  TypeMotifRetard LCle;
  LCle.NumeroSMSType = ASMSType;
  return IndexSMSType()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
