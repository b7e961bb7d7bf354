// The staff functions table.
#include "school/model/people/TableSco_FonctionPersonnel.h"

namespace tessaron {

// Creates the unique indexes on name and origin, then keeps the rules for predefined functions.
// Searches by name use the name index, while the tests on a function's kind read its row through
// GetGenreFonction, so a missing row answers false. ProtegerArticle links protection to designated
// number 0, the one NumeroFonctionProfesseur reads.
TXiFonctionPersonnel::TXiFonctionPersonnel() : TXiScoPredefinis<TypeFonctionPersonnel>(1) {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiFonctionPersonnel::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

void TXiFonctionPersonnel::ValeursParDefaut(TypeFonctionPersonnel& AEnregistrement) {
  TXiScoPredefinis<TypeFonctionPersonnel>::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCFP_Utilisateur;
  AEnregistrement.GenreFonction = FP_Autre;
}

TypeModeIndexation TXiFonctionPersonnel::FiltreIndexOrigineCreation(
    const TypeFonctionPersonnel& AEnregistrement) const {
  // Users' functions stay out of this unique index; otherwise the second one would collide with
  // the first on OCFP_Utilisateur.
  return AEnregistrement.OrigineCreation == OCFP_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiFonctionPersonnel::TrouverParNom(UStringView ANom) {
  TypeFonctionPersonnel LCle;
  LCle.Nom = UString(ANom);
  return FIndexNom->Chercher(&LCle, 0);
}

void TXiFonctionPersonnel::ProtegerArticle(uint32_t ANumero) {
  const TypeFonctionPersonnel* r = TrouverArticle(ANumero);
  // An absent number leaves both the protection and the designated number as they were.
  if (!r) return;
  TXiScoPredefinis<TypeFonctionPersonnel>::ProtegerArticle(ANumero);
  if (r->OrigineCreation == OCFP_Professeur) DesignerNumero(0, ANumero);
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GetGenreFonction(uint32_t ANumero) const {
  const TypeFonctionPersonnel* r = TrouverArticle(ANumero);
  // FP_Aucune is in neither kind test, which makes both false for an absent row.
  return r ? r->GenreFonction : FP_Aucune;
}

bool TXiFonctionPersonnel::EstFonctionDeDirection(uint32_t ANumero) const {
  return GetGenreFonction(ANumero) == FP_Direction;
}

bool TXiFonctionPersonnel::EstFonctionHorsEncadrement(uint32_t ANumero) const {
  switch (GetGenreFonction(ANumero)) {
    case FP_Direction:
    case FP_VieScolaire:
    case FP_Administratif:
    case FP_Autre:
      return true;
    default:
      return false;
  }
}

}  // namespace tessaron
