// The display queries of persons.
#include "school/queries/people/RequetesVisuProfesseur.h"

#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"

namespace tessaron {

namespace {

// The start label of a slot of the day; empty when none.
UString LibelleDebutPlaceVisu(TXiLibelleHoraire* ALibelles, int64_t APlace) {
  // The slot arrives as a signed 64-bit value so that a negative subtraction result can be refused
  // before the cast. Cast directly, -1 would become slot 4294967295.
  if (!ALibelles || APlace < 0 || APlace > UINT32_MAX) return {};
  TypeLibelleHoraire l;
  if (!ALibelles->LireLibelleHoraire(static_cast<uint32_t>(APlace), H_Debut, l)) return {};
  return l.StrHoraire;
}

}  // namespace

// Shared by the teacher, staff, inspector and civility queries, which pass their table without
// testing it: a null table and an unknown number are both handled here.
UString LibelleCiviliteVisu(TXiCivilite* ACivilites, uint32_t ACivilite) {
  if (!ACivilites) return {};
  const TypeCivilite* c = ACivilites->TrouverArticle(ACivilite);
  return c ? UString(Rogner(c->Nom)) : UString();
}

// Builds the two halves independently and joins them with the separator. With 2 days guaranteed
// from slot 1, whose label is "9h00", and nothing guaranteed at the end of the day, the text is
// "2>=9h00-*".
UString TexteJoursEcourtes(const TypeContraintesRessource& AContraintes, bool AClasse,
                           TXiLibelleHoraire* ALibellesHoraires, const IParametresGrille* AGrille) {
  UString r;
  const uint32_t a = AContraintes.JoursEcourtesAuPlusTotGarantis;
  const uint32_t h = AContraintes.NombreHeuresEcourteesAuPlusTot;
  // A guarantee needs both a number of days and a number of slots; if either is 0 this half is
  // "*".
  if (a != 0 && h != 0) {
    // Slots count from 0, so leaving out the first h slots makes the day start at slot h, and that
    // number serves directly as the place.
    const UString LHeure = LibelleDebutPlaceVisu(ALibellesHoraires, h);
    // The argument types must match the formats: the class strings take the count as text (%s),
    // the others as a number (%u).
    r = AClasse ? Format(RS_JoursEcourtesAuPlusTotClasse, {U(std::to_string(a)), LHeure})
                : Format(RS_JoursEcourtesAuPlusTot, {a, LHeure});
  } else {
    r = Charger(RS_JoursEcourtesSansGarantie);
  }
  r += Charger(RS_JoursEcourtesSeparateur);
  const uint32_t b = AContraintes.JoursEcourtesAuPlusTardGarantis;
  const uint32_t k = AContraintes.NombreHeuresEcourteesAuPlusTard;
  if (b != 0 && k != 0) {
    // The first slot left out at the end of the day is the total minus k: with 10 slots and k = 2
    // it is slot 8, whose start is when the day ends. The subtraction is signed, so a null grid or
    // a k above the total gives a negative place and an empty hour instead of wrapping round.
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

TRequetesVisuProfesseur::TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs,
                                                 TXiCivilite* ACivilites, TXiStatut* AStatuts,
                                                 TXiCoordonnees* ACoordonnees,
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

// Works from the record it is given and does not read FProfesseurs, so the caller may pass a
// record that is not in the table. Only the civility is looked up.
void TRequetesVisuProfesseur::GetNomProfesseurDeRecord(const TypeProfesseur& AProfesseur,
                                                       TypeModeNomEtPrenom AMode, UString& ATexte) {
  ATexte = NomEtPrenomSelonMode(AProfesseur.Nom, AProfesseur.Prenom,
                                LibelleCiviliteVisu(FCivilites, AProfesseur.NumeroCivilite), AMode);
}

// Finds the stored record and hands it to GetNomProfesseurDeRecord; an unknown number leaves the
// text cleared.
void TRequetesVisuProfesseur::GetNomProfesseur(uint32_t AProfesseur, TypeModeNomEtPrenom AMode,
                                               UString& ATexte) {
  ATexte.clear();
  if (!FProfesseurs) return;
  if (const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur))
    GetNomProfesseurDeRecord(*p, AMode, ATexte);
}

void TRequetesVisuProfesseur::GetNomProfesseurCivilite(uint32_t AProfesseur, bool AAvecCivilite,
                                                       bool AAvecPrenom, UString& ATexte) {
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
  if (const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur))
    ATexte = p->AbreviationNom;
}

// Goes from the teacher to the address record named by NumeroCoordonnees. A null table, an unknown
// teacher and a missing address all give null, so the address line getters need a single test.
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

// Town, department and country pass the address number to FVisuCoordonnees and do not use
// FCoordonnees, so they can be filled even when that table is null and the address lines are
// empty.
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

// Two lookups in a row, teacher then status; a miss at either one leaves the text empty.
void TRequetesVisuProfesseur::GetLibelleStatut(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  if (!FProfesseurs || !FStatuts) return;
  const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur);
  if (!p) return;
  if (const TypeStatut* s = FStatuts->TrouverArticle(p->NumeroStatut)) ATexte = s->Libelle;
}

void TRequetesVisuProfesseur::GetJoursEcourtes(uint32_t AProfesseur, UString& ATexte) {
  ATexte.clear();
  // The existence test matters because TexteJoursEcourtes adds at least the separator: without it,
  // an unknown teacher would show a text instead of an empty one.
  if (!FContraintes || !FProfesseurs || !FProfesseurs->ArticleExiste(AProfesseur)) return;
  TypeContraintesRessource c;
  FContraintes->ContraintesDeRessource(TypeGenreRessource::Professeur, AProfesseur, c);
  // The false argument picks the formats for a resource that is not a class.
  ATexte = TexteJoursEcourtes(c, false, FLibellesHoraires, FGrille);
}

// --- TRequetesVisuInspecteurPedagogique

void TRequetesVisuInspecteurPedagogique::CiviliteDInspecteur(
    const TypeInspecteurPedagogique& AInspecteur, UString& ATexte) {
  ATexte = LibelleCiviliteVisu(FCivilites, AInspecteur.NumeroCivilite);
}

void TRequetesVisuInspecteurPedagogique::NomDInspecteur(
    const TypeInspecteurPedagogique& AInspecteur, TypeModeNomEtPrenom AMode, UString& ATexte) {
  // Name and civility number come from the record passed in, so FInspecteurs is not consulted
  // here.
  ATexte = NomEtPrenomSelonMode(AInspecteur.Nom, AInspecteur.Prenom,
                                LibelleCiviliteVisu(FCivilites, AInspecteur.NumeroCivilite), AMode);
}

}  // namespace tessaron
