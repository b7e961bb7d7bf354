// The teachers table.
#include "school/model/people/TableSco_Professeur.h"

#include <utility>

#include "database/InfosChamps.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeProfesseur, u"NumeroInsee", u"NUMEN", u"DateNaissance", u"NomJeuneFille");

// --- TXiProfesseur_Base

TXiProfesseur_Base::TXiProfesseur_Base(TCiblesProfesseur ACibles)
    : TXiSco<TypeProfesseur>(2), FCibles(std::move(ACibles)) {
  FIndexNomPrenom = CreerIndex(true, {u"Nom", u"Prenom"});
  FIndexExtraitNomPrenom = CreerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  FIndexNom = CreerIndex(false, {u"Nom"});
  FIndexNUMEN = CreerIndex(false, {u"NUMEN"});
  FIndexNumeroInsee = CreerIndex(false, {u"NumeroInsee"});
  FIndexPhoto =
      CreerIndexDeclare({u"NumeroFichierExternePhoto"}, &TXiProfesseur_Base::FiltreIndexPhoto);
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiProfesseur_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  for (size_t k = 0; k < CNombreChampsReferencesProfesseur; ++k)
    FIndexReferences[k] = CreerIndex(false, {KChampsReferencesProfesseur[k].Nom});
}

void TXiProfesseur_Base::DeclarerReferencements() {
  TXiSco<TypeProfesseur>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {
      {u"NumeroAuthentifiant", FCibles.Authentifiants, false},
      {u"NumeroAuthentifiantCAS", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantENT", FCibles.Authentifiants, false},
      {u"NumeroAuthentifiantIManuel", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantImportENT", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantTulvanex", FCibles.Authentifiants, false},
      {u"NumeroAutorisation", FCibles.Autorisations, false},
      {u"NumeroCivilite", FCibles.Civilites, true},
      {u"NumeroContraintes", FCibles.Contraintes, false},
      {u"NumeroCoordonnees", FCibles.Coordonnees, true},
      {u"NumeroDisciplineRecrut", FCibles.Disciplines, true},
      {u"NumeroFichierExternePhoto", FCibles.FichiersExternes, true},
      {u"NumeroFonctionProf", FCibles.FonctionsProf, true},
      {u"NumeroGrade", FCibles.Grades, true},
      {u"NumeroInspecteur", FCibles.Inspecteurs, true},
      {u"NumeroVoviVev", FCibles.VoviVev, true},
      {u"NumeroMatierePref", FCibles.Matieres, false},
      {u"NumeroModaliteAffectation", FCibles.ModalitesAffectation, true},
      {u"NumeroModaliteService", FCibles.ModalitesService, true},
      {u"NumeroNatureSupport", FCibles.NaturesSupport, true},
      {u"NumeroSallePreferentielle", FCibles.Salles, true},
      {u"NumeroStatut", FCibles.Statuts, false},
      {u"NumeroVilleNaissance", FCibles.Villes, true},
  };
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

TIndexComparaison_* TXiProfesseur_Base::IndexReference(uint32_t TypeProfesseur::*AChamp) const {
  for (size_t k = 0; k < CNombreChampsReferencesProfesseur; ++k)
    if (KChampsReferencesProfesseur[k].Champ == AChamp) return FIndexReferences[k];
  return nullptr;
}

// --- TXiProfesseur

TXiProfesseur::TXiProfesseur(const IParametresRessources* AParametres, TCiblesProfesseur ACibles)
    : TXiProfesseur_Base(std::move(ACibles)), FParametres(AParametres) {}

void TXiProfesseur::ValeursParDefaut(TypeProfesseur& AEnregistrement) {
  TXiProfesseur_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPr_Utilisateur;
  AEnregistrement.NombreDOccurences = 1;
  AEnregistrement.QuotiteService =
      TypeDuree(FParametres ? FParametres->GetValeurQuotiteProfesseurParDefaut() : 0);
  AEnregistrement.MaxHeuresServices = TypeDuree(1.0 / 24);
  AEnregistrement.NumeroStatut =
      FCibles.NumeroStatutDefinitif ? FCibles.NumeroStatutDefinitif() : 0;
  AEnregistrement.NumeroMatierePref = FCibles.Matieres ? FCibles.Matieres->NumeroMatiereVide() : 0;
  AEnregistrement.NumeroAutorisation =
      FCibles.NumeroAutorisationProfil1 ? FCibles.NumeroAutorisationProfil1() : 0;
  AEnregistrement.DestinataireInfosGenerales = true;
  AEnregistrement.Support = TypeSupport::Principal;
}

TypeModeIndexation TXiProfesseur::FiltreIndexPhoto(const TypeProfesseur& AEnregistrement) const {
  return AEnregistrement.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
}

TypeModeIndexation TXiProfesseur::FiltreIndexOrigineCreation(
    const TypeProfesseur& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCPr_Vide ||
                 AEnregistrement.OrigineCreation == OCPr_Pre_NonDesigne
             ? modeUnique
             : modeNonIndexe;
}

bool TXiProfesseur::PeutModifier(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiProfesseur_Base::PeutModifier(ANumero);
}

bool TXiProfesseur::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiProfesseur_Base::PeutSupprimer(ANumero);
}

uint32_t TXiProfesseur::ChercherProfesseurParNomPrenom(UStringView ANom, UStringView APrenom) {
  TypeProfesseur LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  return FIndexNomPrenom->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiProfesseur::ListerProfesseursDeNomPrenom(UStringView ANom,
                                                                  UStringView APrenom) {
  TypeProfesseur LCle;
  LCle.Nom = UString(Rogner(ANom));
  LCle.Prenom = UString(Rogner(APrenom));
  return FIndexNomPrenom->ChercherNumeros(&LCle, 2);
}

uint32_t TXiProfesseur::ChercherProfesseurParPhoto(uint32_t ANumeroFichierExternePhoto) {
  TypeProfesseur LCle;
  LCle.NumeroFichierExternePhoto = ANumeroFichierExternePhoto;
  return ChercherSiUnique(FIndexPhoto, LCle);
}

std::vector<uint32_t> TXiProfesseur::ListerProfesseursAvec(uint32_t TypeProfesseur::*AChamp,
                                                           uint32_t AValeur) {
  TIndexComparaison_* LIndex = IndexReference(AChamp);
  if (!LIndex) return {};
  TypeProfesseur LCle;
  LCle.*AChamp = AValeur;
  return LIndex->ChercherNumeros(&LCle, 1);
}

bool TXiProfesseur::EstProfesseurMultiple(uint32_t ANumero) const {
  const TypeProfesseur* r = TrouverArticle(ANumero);
  return r && r->NombreDOccurences > 1;
}

bool TXiProfesseur::GetRemplacantPotentiel(uint32_t ANumero) const {
  const TypeProfesseur* r = TrouverArticle(ANumero);
  return r && r->RemplacantPotentiel;
}

uint32_t TXiProfesseur::GetNumeroMatierePref(uint32_t ANumero) const {
  const TypeProfesseur* r = TrouverArticle(ANumero);
  return r ? r->NumeroMatierePref : 0;
}

uint32_t TXiProfesseur::GetNumeroFichierExternePhoto(uint32_t ANumero) const {
  const TypeProfesseur* r = TrouverArticle(ANumero);
  return r ? r->NumeroFichierExternePhoto : 0;
}

TypeCoordonnees TXiProfesseur::LireCoordonnees(uint32_t ANumero) const {
  TypeCoordonnees c;
  TXiCoordonnees* LCoordonnees = FCibles.Coordonnees;
  if (!LCoordonnees) return c;
  const TypeProfesseur* r = TrouverArticle(ANumero);
  if (!r || !LCoordonnees->Lire(r->NumeroCoordonnees, c)) LCoordonnees->ValeursParDefaut(c);
  return c;
}

uint32_t TXiProfesseur::GetNumeroVille(uint32_t ANumero) const {
  const TypeProfesseur* r = TrouverArticle(ANumero);
  return r && FCibles.Coordonnees ? FCibles.Coordonnees->GetNumeroVille(r->NumeroCoordonnees) : 0;
}

uint32_t TXiProfesseur::GetNumeroPays(uint32_t ANumero) const {
  return LireCoordonnees(ANumero).NumeroPays;
}

std::vector<uint32_t> TXiProfesseur::ListerProfesseursDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles())
    if (GetNumeroVille(n) == ANumeroVille) r.push_back(n);
  return r;
}

int32_t TXiProfesseur::NombreProfesseursDeVille(uint32_t ANumeroVille) const {
  return static_cast<int32_t>(ListerProfesseursDeVille(ANumeroVille).size());
}

std::vector<uint32_t> TXiProfesseur::ListerProfesseursDePays(uint32_t ANumeroPays) const {
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles())
    if (GetNumeroPays(n) == ANumeroPays) r.push_back(n);
  return r;
}

bool TXiProfesseur::EstProfesseurReel(uint32_t ANumero) const {
  const uint32_t v = NumeroProfesseurVide(), d = NumeroProfesseurNonDesigne();
  return (v == 0 || ANumero != v) && (d == 0 || ANumero != d);
}

int32_t TXiProfesseur::NombreProfesseursPredefinis() const {
  return (NumeroProfesseurVide() != 0 ? 1 : 0) + (NumeroProfesseurNonDesigne() != 0 ? 1 : 0);
}

int32_t TXiProfesseur::NombreProfesseursReels() const {
  return NbArticles() - NombreProfesseursPredefinis();
}

std::vector<uint32_t> TXiProfesseur::ListerProfesseursReels() {
  std::vector<uint32_t> r;
  for (uint32_t n : FIndexNomPrenom->ListeNumeros())
    if (EstProfesseurReel(n)) r.push_back(n);
  return r;
}

}  // namespace tessaron
