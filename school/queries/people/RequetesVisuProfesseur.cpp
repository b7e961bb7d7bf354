// The display queries of persons.
#include "school/queries/people/RequetesVisuProfesseur.h"

#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"

namespace tessaron {

namespace {

bool EstSurrogatHautVisu(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstSurrogatBasVisu(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The first code point in upper case; empty for an empty text.
UString InitialeVisu(UStringView ATexte) {
  if (ATexte.empty()) return {};
  const size_t n = ATexte.size() > 1 && EstSurrogatHautVisu(ATexte[0]) && EstSurrogatBasVisu(ATexte[1]) ? 2 : 1;
  return MajusculesLocale(ATexte.substr(0, n));
}

size_t NombrePointsCodeVisu(UStringView ATexte) {
  size_t n = 0;
  for (size_t k = 0; k < ATexte.size(); ++k)
    if (!(EstSurrogatBasVisu(ATexte[k]) && k > 0 && EstSurrogatHautVisu(ATexte[k - 1]))) ++n;
  return n;
}

// A and B joined by one space, the space left out when either is empty.
UString JoindreVisu(UStringView A, UStringView B) {
  UString r(A);
  if (!A.empty() && !B.empty()) r += u' ';
  r += B;
  return r;
}

UString NomIPrenomVisu(UStringView ANom, UStringView APrenom) {
  UString r(ANom);
  if (!APrenom.empty()) r += u" " + InitialeVisu(APrenom) + u".";
  return r;
}

UString IPrenomNomVisu(UStringView ANom, UStringView APrenom) {
  UString r;
  if (!APrenom.empty()) r = InitialeVisu(APrenom) + u".";
  if (!ANom.empty()) {
    r += u' ';
    r += ANom;
  }
  return r;
}

// The start label of a slot of the day; empty when none.
UString LibelleDebutPlaceVisu(TXiLibelleHoraire* ALibelles, int64_t APlace) {
  if (!ALibelles || APlace < 0 || APlace > UINT32_MAX) return {};
  TypeLibelleHoraire l;
  if (!ALibelles->LireLibelleHoraire(static_cast<uint32_t>(APlace), H_Debut, l)) return {};
  return l.StrHoraire;
}

}  // namespace

UString NomEtPrenomSelonMode(UStringView ANom, UStringView APrenom, UStringView ACivilite,
                             TypeModeNomEtPrenom AMode) {
  UString r;
  switch (AMode) {
    case MNP_Nom: r = UString(ANom); break;
    case MNP_Civ_Nom: r = JoindreVisu(ACivilite, ANom); break;
    case MNP_Nom_Prenom:
    case MNP_Nom_Prenoms:
    case MNP_Nom_PremierPrenomFormatte: r = JoindreVisu(ANom, APrenom); break;
    case MNP_Civ_Nom_Prenom:
    case MNP_Civ_Nom_Prenoms: r = JoindreVisu(ACivilite, JoindreVisu(ANom, APrenom)); break;
    case MNP_Nom_IPrenom: r = NomIPrenomVisu(ANom, APrenom); break;
    case MNP_Civ_Nom_IPrenom: r = JoindreVisu(ACivilite, NomIPrenomVisu(ANom, APrenom)); break;
    case MNP_INom_IPrenom:
      r = UString(Rogner(InitialeVisu(ANom) + InitialeVisu(APrenom)));
      if (NombrePointsCodeVisu(r) == 1) r += u'.';
      break;
    case MNP_IPrenom_Nom: r = IPrenomNomVisu(ANom, APrenom); break;
    case MNP_Civ_IPrenom_Nom: r = JoindreVisu(ACivilite, IPrenomNomVisu(ANom, APrenom)); break;
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom: r = JoindreVisu(APrenom, ANom); break;
    case MNP_Civ_Prenom_Nom: r = JoindreVisu(ACivilite, JoindreVisu(APrenom, ANom)); break;
    case MNP_2eme_Prenom:
    case MNP_3eme_Prenom: break;
    case MNP_Prenom:
    case MNP_1er_Prenom:
    case MNP_Prenoms:
    case MNP_1er_PrenomFormatte: r = UString(APrenom); break;
    default: break;  // above the last form: empty
  }
  return UString(Rogner(r));
}

UString LibelleCiviliteVisu(TXiCivilite* ACivilites, uint32_t ACivilite) {
  if (!ACivilites) return {};
  const TypeCivilite* c = ACivilites->TrouverArticle(ACivilite);
  return c ? UString(Rogner(c->Nom)) : UString();
}

UString TexteJoursEcourtes(const TypeContraintesRessource& AContraintes, bool AClasse,
                           TXiLibelleHoraire* ALibellesHoraires, const IParametresGrille* AGrille) {
  UString r;
  const uint32_t a = AContraintes.JoursEcourtesAuPlusTotGarantis;
  const uint32_t h = AContraintes.NombreHeuresEcourteesAuPlusTot;
  if (a != 0 && h != 0) {
    const UString LHeure = LibelleDebutPlaceVisu(ALibellesHoraires, h);
    r = AClasse ? Format(RS_JoursEcourtesAuPlusTotClasse, {U(std::to_string(a)), LHeure})
                : Format(RS_JoursEcourtesAuPlusTot, {a, LHeure});
  } else {
    r = Charger(RS_JoursEcourtesSansGarantie);
  }
  r += Charger(RS_JoursEcourtesSeparateur);
  const uint32_t b = AContraintes.JoursEcourtesAuPlusTardGarantis;
  const uint32_t k = AContraintes.NombreHeuresEcourteesAuPlusTard;
  if (b != 0 && k != 0) {
    const int64_t LPlace = int64_t(AGrille ? AGrille->GetPlacesParJour() : 0) - int64_t(k);
    const UString LHeure = LibelleDebutPlaceVisu(ALibellesHoraires, LPlace);
    r += AClasse ? Format(RS_JoursEcourtesAuPlusTardClasse, {U(std::to_string(b)), LHeure})
                 : Format(RS_JoursEcourtesAuPlusTard, {b, LHeure});
  } else {
    r += Charger(RS_JoursEcourtesSansGarantie);
  }
  return r;
}

// --- TRequetesVisuProfesseur

TRequetesVisuProfesseur::TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiCivilite* ACivilites,
                                                 TXiStatut* AStatuts, TXiCoordonnees* ACoordonnees,
                                                 TRequetesContraintes* AContraintes,
                                                 TXiLibelleHoraire* ALibellesHoraires,
                                                 const IParametresGrille* AGrille,
                                                 TRequetesVisuCoordonnees* AVisuCoordonnees)
    : FProfesseurs(AProfesseurs),
      FCivilites(ACivilites),
      FStatuts(AStatuts),
      FCoordonnees(ACoordonnees),
      FContraintes(AContraintes),
      FLibellesHoraires(ALibellesHoraires),
      FGrille(AGrille),
      FVisuCoordonnees(AVisuCoordonnees) {}

void TRequetesVisuProfesseur::GetNomProfesseurDeRecord(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode,
                                                       UString& ATexte) {
  ATexte = NomEtPrenomSelonMode(AProfesseur.Nom, AProfesseur.Prenom,
                                LibelleCiviliteVisu(FCivilites, AProfesseur.NumeroCivilite), AMode);
}

void TRequetesVisuProfesseur::GetNomProfesseur(uint32_t AProfesseur, TypeModeNomEtPrenom AMode, UString& ATexte) {
  ATexte.clear();
  if (!FProfesseurs) return;
  if (const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur)) GetNomProfesseurDeRecord(*p, AMode, ATexte);
}

void TRequetesVisuProfesseur::GetNomProfesseurCivilite(uint32_t AProfesseur, bool AAvecCivilite, bool AAvecPrenom,
                                                       UString& ATexte) {
  const TypeModeNomEtPrenom m = AAvecCivilite ? (AAvecPrenom ? MNP_Civ_Nom_Prenom : MNP_Civ_Nom)
                                              : (AAvecPrenom ? MNP_Nom_Prenom : MNP_Nom);
  GetNomProfesseur(AProfesseur, m, ATexte);
}

void TRequetesVisuProfesseur::GetCivilite(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  if (!FProfesseurs) return;
  if (const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur))
    ATexte = LibelleCiviliteVisu(FCivilites, p->NumeroCivilite);
}

void TRequetesVisuProfesseur::GetAbreviationNom(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  if (!FProfesseurs) return;
  if (const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur)) ATexte = p->AbreviationNom;
}

const TypeCoordonnees* TRequetesVisuProfesseur::Coordonnees(uint32_t AProfesseur) const {
  if (!FProfesseurs || !FCoordonnees) return nullptr;
  const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur);
  return p ? FCoordonnees->TrouverArticle(p->NumeroCoordonnees) : nullptr;
}

void TRequetesVisuProfesseur::GetAdresse1(uint32_t AProfesseur, UString& ATexte) {
  const TypeCoordonnees* c = Coordonnees(AProfesseur);
  ATexte = c ? c->Adresse1 : UString();
}

void TRequetesVisuProfesseur::GetAdresse2(uint32_t AProfesseur, UString& ATexte) {
  const TypeCoordonnees* c = Coordonnees(AProfesseur);
  ATexte = c ? c->Adresse2 : UString();
}

void TRequetesVisuProfesseur::GetAdresse3(uint32_t AProfesseur, UString& ATexte) {
  const TypeCoordonnees* c = Coordonnees(AProfesseur);
  ATexte = c ? c->Adresse3 : UString();
}

void TRequetesVisuProfesseur::GetAdresse4(uint32_t AProfesseur, UString& ATexte) {
  const TypeCoordonnees* c = Coordonnees(AProfesseur);
  ATexte = c ? c->Adresse4 : UString();
}

void TRequetesVisuProfesseur::GetCodePostal(uint32_t AProfesseur, UString& ATexte) {
  const TypeCoordonnees* c = Coordonnees(AProfesseur);
  ATexte = c ? c->CodePostal : UString();
}

void TRequetesVisuProfesseur::GetVille(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  const TypeProfesseur* p = FProfesseurs ? FProfesseurs->TrouverArticle(AProfesseur) : nullptr;
  if (p && FVisuCoordonnees) FVisuCoordonnees->GetVille(p->NumeroCoordonnees, ATexte);
}

void TRequetesVisuProfesseur::GetCodeDepartement(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  const TypeProfesseur* p = FProfesseurs ? FProfesseurs->TrouverArticle(AProfesseur) : nullptr;
  if (p && FVisuCoordonnees) FVisuCoordonnees->GetCodeDepartement(p->NumeroCoordonnees, ATexte);
}

void TRequetesVisuProfesseur::GetPays(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  const TypeProfesseur* p = FProfesseurs ? FProfesseurs->TrouverArticle(AProfesseur) : nullptr;
  if (p && FVisuCoordonnees) FVisuCoordonnees->GetPays(p->NumeroCoordonnees, ATexte);
}

void TRequetesVisuProfesseur::GetLibelleStatut(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  if (!FProfesseurs || !FStatuts) return;
  const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur);
  if (!p) return;
  if (const TypeStatut* s = FStatuts->TrouverArticle(p->NumeroStatut)) ATexte = s->Libelle;
}

void TRequetesVisuProfesseur::GetJoursEcourtes(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  if (!FContraintes || !FProfesseurs || !FProfesseurs->ArticleExiste(AProfesseur)) return;
  TypeContraintesRessource c;
  FContraintes->ContraintesDeRessource(TypeGenreRessource::Professeur, AProfesseur, c);
  ATexte = TexteJoursEcourtes(c, false, FLibellesHoraires, FGrille);
}

// --- TRequetesVisuInspecteurPedagogique

void TRequetesVisuInspecteurPedagogique::CiviliteDInspecteur(const TypeInspecteurPedagogique& AInspecteur,
                                                             UString& ATexte) {
  ATexte = LibelleCiviliteVisu(FCivilites, AInspecteur.NumeroCivilite);
}

void TRequetesVisuInspecteurPedagogique::NomDInspecteur(const TypeInspecteurPedagogique& AInspecteur,
                                                        TypeModeNomEtPrenom AMode, UString& ATexte) {
  ATexte = NomEtPrenomSelonMode(AInspecteur.Nom, AInspecteur.Prenom,
                                LibelleCiviliteVisu(FCivilites, AInspecteur.NumeroCivilite), AMode);
}

}  // namespace tessaron
