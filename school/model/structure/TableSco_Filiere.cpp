// The streams.
#include "school/model/structure/TableSco_Filiere.h"

namespace tessaron {

TXiFiliere_Base::TXiFiliere_Base() : TXiSco<TypeFiliere>(0) {
  FIndexGenreLibelle = CreerIndex(true, {u"Genre", u"LibelleCourt"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiFiliere_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

uint32_t TXiFiliere_Base::GetNumeroParGenreEtLibelle(TypeGenreFiliere AGenre,
                                                     UStringView ALibelleCourt) {
  TypeFiliere LCle;
  LCle.Genre = AGenre;
  LCle.LibelleCourt = UString(ALibelleCourt);
  return FIndexGenreLibelle->Chercher(&LCle, 0);
}

uint32_t TXiFiliere_Base::ChercherParLibelleCourt(UStringView ALibelleCourt) const {
  TParcoursIndex p;
  p.InitDebut(IndexCreation());
  while (p.Suivant()) {
    const TypeFiliere* r = TrouverArticle(p.NumeroCourant);
    if (r && r->LibelleCourt == ALibelleCourt) return p.NumeroCourant;
  }
  return 0;
}

void TXiFiliere::ValeursParDefaut(TypeFiliere& AEnregistrement) {
  TXiFiliere_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCF_Utilisateur;
}

TypeModeIndexation TXiFiliere::FiltreIndexOrigineCreation(
    const TypeFiliere& AEnregistrement) const {
  const auto o = static_cast<int>(AEnregistrement.OrigineCreation);
  return o >= OCF_Pre_College_6eme && o <= OCF_Pre_Lycee_TermSTMG ? modeUnique : modeNonIndexe;
}

bool TXiFiliere::PeutModifier(uint32_t ANumero) {
  const TypeFiliere* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCF_Utilisateur && TXiFiliere_Base::PeutModifier(ANumero);
}

bool TXiFiliere::PeutSupprimer(uint32_t ANumero) {
  const TypeFiliere* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCF_Utilisateur && TXiFiliere_Base::PeutSupprimer(ANumero);
}

}  // namespace tessaron
