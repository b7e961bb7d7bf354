// The objects of dossiers.
#include "school/model/life/TableSco_ObjetDossier.h"

namespace tessaron {

// --- TXiObjetDossier_Base

TXiObjetDossier_Base::TXiObjetDossier_Base() : TXiSco<TypeObjetDossier>(1) {
  FIndexCategorieLibelle = CreerIndex(true, {u"GenreCategorieDossier", u"Libelle"});
  // The filter is passed as a pointer to a pure virtual method, so TXiObjetDossier's override
  // decides which objects enter this index.
  FIndexOrigine =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiObjetDossier_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigine);
}

// --- TXiObjetDossier

void TXiObjetDossier::ValeursParDefaut(TypeObjetDossier& AEnregistrement) {
  TXiObjetDossier_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCOD_Utilisateur;
  AEnregistrement.Couleur = 0xFFFFFF;
}

// Users' objects all share OCOD_Utilisateur, so they stay out of the index; in it they would
// collide as duplicates. Each other origin can occur once.
TypeModeIndexation TXiObjetDossier::FiltreIndexOrigineCreation(
    const TypeObjetDossier& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCOD_Utilisateur ? modeNonIndexe : modeUnique;
}

// LireExistant rather than TrouverArticle, so that a missing number raises instead of passing for
// an ordinary object. The OCOD_Expl_ origins are not in the test: example objects stay open to
// change.
bool TXiObjetDossier::EstPredefini(uint32_t ANumero) const {
  TypeObjetDossier r;
  LireExistant(ANumero, r);
  return r.OrigineCreation == OCOD_Pre_Stage_EnvoieCourrier ||
         r.OrigineCreation == OCOD_Pre_Absenteisme_SignalementALaFamille ||
         r.OrigineCreation == OCOD_Pre_Absenteisme_SignalementAcademique;
}

// EstPredefini runs first, so a missing object raises before the base rule is asked.
bool TXiObjetDossier::PeutModifier(uint32_t ANumero) {
  return !EstPredefini(ANumero) && TXiObjetDossier_Base::PeutModifier(ANumero);
}

bool TXiObjetDossier::PeutSupprimer(uint32_t ANumero) {
  return !EstPredefini(ANumero) && TXiObjetDossier_Base::PeutSupprimer(ANumero);
}

// Unlike the guards above, a missing object does not raise here: it answers false.
bool TXiObjetDossier::EstDossierObligatoire(uint32_t ANumero) const {
  const TypeObjetDossier* r = TrouverArticle(ANumero);
  return r && r->DossierObligatoire;
}

bool TXiObjetDossier::GetPublicationWeb(uint32_t ANumero) const {
  const TypeObjetDossier* r = TrouverArticle(ANumero);
  return r && r->PublicationWeb;
}

std::vector<uint32_t> TXiObjetDossier::ListerParCategorie(TypeGenreCategorieDossier ACategorie) {
  TypeObjetDossier LCle;
  LCle.GenreCategorieDossier = ACategorie;
  // The 1 limits the comparison to the category; the label left empty in the key plays no part.
  return FIndexCategorieLibelle->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
