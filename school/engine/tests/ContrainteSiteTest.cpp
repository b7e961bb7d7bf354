#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/ContrainteSite.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/engine/tests/RequetesViolationsEssai.h"

namespace tessaron {
namespace contrainte_site_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;
using RS = TypeGenreRessourceSite;
using P = TypeGenrePauseSite;

constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;
const TypeDiagnostics KDiags{
    DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
    DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo};

TypeSitesCourts Sites(std::initializer_list<uint32_t> ASites) {
  TypeSitesCourts s;
  for (uint32_t x : ASites) s.Ajouter(x);
  return s;
}

// --- Sets and travel times

TEST(SitesCourts, TriesSansDoublonsEtConflits) {
  TypeSitesCourts s = Sites({5, 2, 9, 2, 5});
  EXPECT_EQ(std::vector<uint32_t>(s.Elements().begin(), s.Elements().end()),
            (std::vector<uint32_t>{2, 5, 9}));
  // Full: the largest numbers go.
  TypeSitesCourts plein;
  for (uint32_t x = 100; x > 100 - TypeSitesCourts::KCapacite - 3; --x) plein.Ajouter(x);
  EXPECT_EQ(plein.Nombre, TypeSitesCourts::KCapacite);
  EXPECT_EQ(plein.Sites[0], 100 - TypeSitesCourts::KCapacite - 2);
  EXPECT_EQ(plein.Sites[TypeSitesCourts::KCapacite - 1], 100 - 3);

  struct Cas {
    TypeSitesCourts A, B;
    bool Conflit;
  };
  const Cas cas[] = {
      {Sites({}), Sites({1}), false},    {Sites({1}), Sites({}), false},
      {Sites({1}), Sites({1}), false},   {Sites({1}), Sites({2}), true},
      {Sites({1}), Sites({1, 2}), true}, {Sites({1, 2}), Sites({1, 2}), true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SitesEnConflit(c.A, c.B), c.Conflit) << c.A.Nombre << " " << c.B.Nombre;
}

TEST(TrajetsSites, PaireExacteEtPaireManquante) {
  TTrajetsSites t;
  EXPECT_EQ(t.Trajet(1, 2), TTrajetsSites::KSansTrajet);
  t.Definir(1, 2, 3);
  t.Definir(2, 3, 1);
  t.Definir(3, 2, 4);
  struct Cas {
    TypeSitesCourts Depart, Arrivee;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {Sites({1}), Sites({2}), 3},        {Sites({2}), Sites({1}), -1},  // only (1, 2) is recorded
      {Sites({1}), Sites({1}), 0},         // the same site never travels
      {Sites({1, 3}), Sites({2}), 4},      // the longest
      {Sites({1, 2}), Sites({2, 3}), -1},  // (1, 3) missing, whatever the others give
      {Sites({}), Sites({2}), 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(t.TrajetMax(c.Depart, c.Arrivee), c.Attendu);
  // Many pairs: the table grows and keeps every one.
  for (uint32_t a = 1; a <= 40; ++a)
    for (uint32_t b = 1; b <= 40; ++b) t.Definir(a, b, int32_t(a * 100 + b));
  for (uint32_t a = 1; a <= 40; ++a)
    for (uint32_t b = 1; b <= 40; ++b) ASSERT_EQ(t.Trajet(a, b), int32_t(a * 100 + b));
  EXPECT_EQ(t.Trajet(41, 1), TTrajetsSites::KSansTrajet);
  // Large site numbers beside small ones; emptied, none is left.
  t.Definir(70000, 2, 5);
  t.Definir(2, 64, 6);
  EXPECT_EQ(t.Trajet(70000, 2), 5);
  EXPECT_EQ(t.Trajet(2, 64), 6);
  EXPECT_EQ(t.Trajet(2, 70000), TTrajetsSites::KSansTrajet);
  EXPECT_EQ(t.TrajetMax(Sites({2, 70000}), Sites({2, 64})), TTrajetsSites::KSansTrajet);
  t.Vider();
  for (auto [a, b] : {std::pair<uint32_t, uint32_t>{1, 2}, {70000, 2}, {2, 64}})
    EXPECT_EQ(t.Trajet(a, b), TTrajetsSites::KSansTrajet) << a << " " << b;
  t.Definir(3, 4, 1);
  EXPECT_EQ(t.Trajet(1, 2), TTrajetsSites::KSansTrajet);
  EXPECT_EQ(t.Trajet(3, 4), 1);
}

// --- The constraint on a small base: five days of eight places, weeks
// 1..10; a teacher's course of one place on site S[0] evaluated over weeks
// 1..4, its cousins placed on day 1 (places 8..15).

class TBancSite {
 public:
  TBancSite() {
    Parametres = E.B()->ParametresSite();
    Parametres->SetGenreActivation(TypeGenreActivation::ToutMoment);
    for (RS r : {RS::grsProfesseur, RS::grsEleve}) {
      Parametres->SetMaxChangements(r, 10);
      Parametres->SetMaxChangementsHebdo(r, -1);
    }
    for (P p : {P::gpsPause1, P::gpsPause2, P::gpsPause3}) Parametres->SetActivationPause(p, false);
    for (int i = 0; i < 3; ++i) {
      TypeSite s;
      E.B()->XiSite()->ValeursParDefaut(s);
      s.Nom = u"Site " + UString(1, char16_t(u'A' + i));
      S.push_back(Refs.Creer(E.B()->XiSite(), s));
    }
    Prof = E.Base.Professeur();
    Classe = E.Base.Classe();
  }

  // A travel record from A to B of APlaces place durations.
  void Trajet(uint32_t A, uint32_t B, double APlaces) {
    TypeTrajetSite t;
    E.B()->XiTrajetSite()->ValeursParDefaut(t);
    t.NumeroSiteA = A;
    t.NumeroSiteB = B;
    t.DureeTrajet = E.B()->ParametresGrille()->GetDureePlace() * APlaces;
    Refs.Creer(E.B()->XiTrajetSite(), t);
  }
  // A room of its own on ASite.
  uint32_t SalleSur(uint32_t ASite) {
    const uint32_t n = E.Base.Salle();
    TypeSalle r = E.B()->XiSalle()->Article(n);
    r.NumeroSite = ASite;
    E.B()->XiSalle()->Modifier(n, r);
    return n;
  }
  void TrajetsEntreTous(double APlaces) {
    for (uint32_t a : S)
      for (uint32_t b : S)
        if (a != b) Trajet(a, b, APlaces);
  }
  // A placed cousin of the resource on the site.
  uint32_t Cousin(uint32_t ASite, uint32_t APlace, uint32_t ADuree, G AGenre = G::Professeur) {
    const uint32_t n = E.Cours(ADuree, Annee());
    E.Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = TypeEtatCours::Pose;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.NumeroSite = ASite;
    });
    const uint32_t r = Ressource(AGenre);
    E.Base.Ressource(n, AGenre, r, Annee());
    Relations.push_back(E.B()->XiRelationCoursRessource()->ChercherRelation(n, AGenre, r));
    return n;
  }
  uint32_t Ressource(G AGenre) const { return AGenre == G::Professeur ? Prof : Classe; }
  // The course on ASite evaluated with the site constraint alone.
  uint32_t Evaluer(uint32_t ASite, uint32_t ADuree = 1, const TypeDiagnostics& ADiags = KDiags,
                   G AGenre = G::Professeur) {
    Contrainte = E.Ajouter<TContrainteSite>(ncContrainteDeCousin, ADiags);
    const uint32_t c = E.Cours(ADuree, Annee());
    E.Modifier(c, [&](TypeCours& x) { x.NumeroSite = ASite; });
    E.Base.Ressource(c, AGenre, Ressource(AGenre), Annee());
    E.Evaluer(c, D);
    Appliquer(AGenre);
    return c;
  }
  void Appliquer(G AGenre = G::Professeur) {
    E.AppliquerRessource(AGenre, Ressource(AGenre), Relations);
  }
  std::string Jour(uint32_t AJour, int32_t ASemaine = 1) const {
    return E.Jour(ASemaine, AJour * ppj, AJour * ppj + ppj - 1);
  }
  // The places of the week, 'x' where ACause forbids in week 1.
  std::string Causes(TypeDiagnostic ACause) const {
    std::string r;
    for (uint32_t p = 0; p < 5 * ppj; ++p) {
      if (p % ppj == 0 && p > 0) r += '|';
      r += !E.VP->Possible(1, p) && E.VP->DiagnosticsALaPlace(p, Semaines({1})).Contient(ACause)
               ? 'x'
               : '.';
    }
    return r;
  }

  essai::TJeuContraintesEssai E;
  TReferencesRequisesEssai Refs;
  TParametresSite* Parametres = nullptr;
  std::vector<uint32_t> S;
  uint32_t Prof = 0, Classe = 0;
  std::vector<uint32_t> Relations;
  TContrainteSite* Contrainte = nullptr;
  TypeDomaine D = Semaines({1, 2, 3, 4});
};

TEST(ContrainteSite, Applicable) {
  struct Cas {
    const char* Nom;
    TypeGenreActivation Activation;
    G Genre;
    bool AvecSite;
    int32_t MaxHebdo;
    bool Applicable, AvecMaxHebdo;
  };
  const Cas cas[] = {
      {"professeur", TypeGenreActivation::ToutMoment, G::Professeur, true, -1, true, false},
      {"classe, maximum hebdo", TypeGenreActivation::SurPauses, G::Classe, true, 0, true, true},
      {"sans gestion des sites", TypeGenreActivation::Aucune, G::Professeur, true, -1, false,
       false},
      {"salle", TypeGenreActivation::ToutMoment, G::Salle, true, -1, false, false},
      {"cours sans site", TypeGenreActivation::ToutMoment, G::Professeur, false, -1, false, false},
  };
  for (const Cas& c : cas) {
    TBancSite b;
    b.Parametres->SetGenreActivation(c.Activation);
    b.Parametres->SetMaxChangementsHebdo(
        c.Genre == G::Professeur ? RS::grsProfesseur : RS::grsEleve, c.MaxHebdo);
    auto* s = b.E.Ajouter<TContrainteSite>(ncContrainteDeCousin, KDiags);
    const uint32_t cours = b.E.Cours(1, Annee());
    b.E.Modifier(cours, [&](TypeCours& x) { x.NumeroSite = c.AvecSite ? b.S[1] : 0; });
    b.E.Evaluer(cours, b.D);
    b.E.Contexte->RessourceAEvaluer = {c.Genre, c.Genre == G::Classe ? b.Classe : b.Prof};
    EXPECT_EQ(s->Applicable(b.D), c.Applicable) << c.Nom;
    if (c.Applicable) {
      EXPECT_EQ(s->AvecMaxHebdo(), c.AvecMaxHebdo) << c.Nom;
    }
  }
}

// The sites of a course: its own, its rooms' and their groups', site 0 left
// out; for a room evaluated, that room's and its group's.
TEST(ContrainteSite, SitesDuCours) {
  TBancSite b;
  auto* s = b.E.Ajouter<TContrainteSite>(ncContrainteDeCousin, KDiags);
  const uint32_t groupe = b.SalleSur(b.S[2]), dansGroupe = b.SalleSur(b.S[1]),
                 autre = b.SalleSur(b.S[0]);
  b.E.Base.MembreSalle(groupe, dansGroupe);
  const uint32_t cours = b.E.Cours(1, Annee());
  b.E.Modifier(cours, [&](TypeCours& x) { x.NumeroSite = 0; });
  b.E.Base.Ressource(cours, G::Salle, dansGroupe, Annee());
  TypeSitesCourts r;
  b.E.Contexte->RessourceAEvaluer = {G::Professeur, b.Prof};
  s->SitesDuCours(cours, r);
  EXPECT_EQ(r, Sites({b.S[1], b.S[2]}));
  b.E.Base.Ressource(cours, G::Salle, autre, Annee());
  s->SitesDuCours(cours, r);
  EXPECT_EQ(r, Sites({b.S[0], b.S[1], b.S[2]}));
  b.E.Contexte->RessourceAEvaluer = {G::Salle, autre};
  s->SitesDuCours(cours, r);
  EXPECT_EQ(r, Sites({b.S[0]}));
  b.E.Modifier(cours, [&](TypeCours& x) { x.NumeroSite = b.S[2]; });
  s->SitesDuCours(cours, r);
  EXPECT_EQ(r, Sites({b.S[0], b.S[2]}));
}

// An evaluation keeps each course's sites until it ends; the next one reads
// the base again, and a room evaluated reads its own sites even when the
// course's are kept.
TEST(ContrainteSite, SitesDuCoursGardesLeTempsDUneEvaluation) {
  TBancSite b;
  auto* s = b.E.Ajouter<TContrainteSite>(ncContrainteDeCousin, KDiags);
  const uint32_t salle = b.SalleSur(b.S[1]), evaluee = b.SalleSur(b.S[2]);
  const uint32_t cours = b.E.Cours(1, Annee());
  b.E.Modifier(cours, [&](TypeCours& x) { x.NumeroSite = b.S[0]; });
  b.E.Base.Ressource(cours, G::Salle, salle, Annee());
  TContexteContraintesCours& ctx = *b.E.Contexte;
  TypeSitesCourts lus;
  ctx.OuvrirEvaluation();
  ctx.RessourceAEvaluer = {G::Professeur, b.Prof};
  s->SitesDuCours(cours, lus);
  EXPECT_EQ(lus, Sites({b.S[0], b.S[1]}));
  ctx.RessourceAEvaluer = {G::Salle, evaluee};
  s->SitesDuCours(cours, lus);
  EXPECT_EQ(lus, Sites({b.S[0], b.S[2]}));
  ctx.FermerEvaluation();
  b.E.Modifier(cours, [&](TypeCours& x) { x.NumeroSite = b.S[2]; });
  for (bool ouverte : {false, true}) {
    if (ouverte) ctx.OuvrirEvaluation();
    ctx.RessourceAEvaluer = {G::Professeur, b.Prof};
    s->SitesDuCours(cours, lus);
    EXPECT_EQ(lus, Sites({b.S[1], b.S[2]})) << (ouverte ? "ouverte" : "fermee");
  }
  ctx.FermerEvaluation();
}

// A room's sites and its group's, read once in an evaluation for every
// course in that room; a group joined or a site changed in between is seen
// by the next evaluation, or outside one.
TEST(ContrainteSite, SitesDesSallesGardesLeTempsDUneEvaluation) {
  TBancSite b;
  auto* s = b.E.Ajouter<TContrainteSite>(ncContrainteDeCousin, KDiags);
  const uint32_t salle = b.SalleSur(b.S[1]), groupe = b.SalleSur(b.S[2]);
  const uint32_t un = b.E.Cours(1, Annee()), deux = b.E.Cours(1, Annee());
  for (uint32_t c : {un, deux}) {
    b.E.Modifier(c, [&](TypeCours& x) { x.NumeroSite = 0; });
    b.E.Base.Ressource(c, G::Salle, salle, Annee());
  }
  TContexteContraintesCours& ctx = *b.E.Contexte;
  ctx.RessourceAEvaluer = {G::Professeur, b.Prof};
  TypeSitesCourts lus;
  ctx.OuvrirEvaluation();
  s->SitesDuCours(un, lus);
  EXPECT_EQ(lus, Sites({b.S[1]}));
  ctx.FermerEvaluation();
  b.E.Base.MembreSalle(groupe, salle);
  ctx.OuvrirEvaluation();
  for (uint32_t c : {deux, un}) {
    s->SitesDuCours(c, lus);
    EXPECT_EQ(lus, Sites({b.S[1], b.S[2]})) << c;
  }
  ctx.FermerEvaluation();
  TypeSalle x = b.E.B()->XiSalle()->Article(salle);
  x.NumeroSite = b.S[0];
  b.E.B()->XiSalle()->Modifier(salle, x);
  s->SitesDuCours(deux, lus);
  EXPECT_EQ(lus, Sites({b.S[0], b.S[2]}));
}

// Travel around a cousin of two places at 10..11 on another site (or the
// course's own), the other pairs of sites having their records.
TEST(ContrainteSite, TrajetsAutourDuCousin) {
  enum Trajets { Aucun, Aller1, Tous0_5, Tous1, Tous2, RetourSeul1 };
  struct Cas {
    const char* Nom;
    int SiteCousin;
    Trajets T;
    const char* Jour1;
  };
  const Cas cas[] = {
      {"meme site, aucun trajet", 0, Aucun, "........"},
      {"trajet manquant", 1, Aucun, "xx..xxxx"},
      {"trajets d'une place", 1, Tous1, ".x..x..."},
      {"trajets de deux places", 1, Tous2, "xx..xx.."},
      {"trajets plus courts qu'une place", 1, Tous0_5, "........"},
      {"seul le retour vers le site du cours", 1, RetourSeul1, "xx..x..."},
  };
  for (const Cas& c : cas) {
    TBancSite b;
    // The pairs with the third site always have their records.
    for (uint32_t x : {b.S[0], b.S[1]}) {
      b.Trajet(x, b.S[2], 1);
      b.Trajet(b.S[2], x, 1);
    }
    switch (c.T) {
      case Tous0_5:
        b.Trajet(b.S[0], b.S[1], 0.5), b.Trajet(b.S[1], b.S[0], 0.5);
        break;
      case Tous1:
        b.Trajet(b.S[0], b.S[1], 1), b.Trajet(b.S[1], b.S[0], 1);
        break;
      case Tous2:
        b.Trajet(b.S[0], b.S[1], 2), b.Trajet(b.S[1], b.S[0], 2);
        break;
      case RetourSeul1:
        b.Trajet(b.S[1], b.S[0], 1);
        break;
      default:
        break;
    }
    b.Cousin(b.S[size_t(c.SiteCousin)], 10, 2);
    b.Evaluer(b.S[0]);
    EXPECT_EQ(b.Jour(1), c.Jour1) << c.Nom;
    EXPECT_EQ(b.Jour(0) + b.Jour(2), std::string(16, '.')) << c.Nom;
    const bool interdit = std::string(c.Jour1).find('x') != std::string::npos;
    if (interdit) {
      EXPECT_EQ(b.Causes(DiagSitesIncompatiblesDureeTrajet).substr(9, 8), c.Jour1) << c.Nom;
    }
  }
}

// The travel times are read once for the passes of an evaluation: a record
// added after one is seen by the next, and by every pass outside one.
TEST(ContrainteSite, TrajetsRelusAChaqueEvaluation) {
  TBancSite b;
  b.Cousin(b.S[1], 10, 2);
  const uint32_t cours = b.Evaluer(b.S[0]);
  EXPECT_EQ(b.Jour(1), "xx..xxxx");
  TContexteContraintesCours& ctx = *b.E.Contexte;
  auto passe = [&](bool AEvaluation) {
    if (AEvaluation) ctx.OuvrirEvaluation();
    b.E.Evaluer(cours, b.D);
    b.Appliquer();
    if (AEvaluation) ctx.FermerEvaluation();
    return b.Jour(1);
  };
  b.Trajet(b.S[1], b.S[0], 1);
  EXPECT_EQ(passe(false), "xx..x...") << "outside an evaluation";
  EXPECT_EQ(passe(true), "xx..x...");
  b.Trajet(b.S[0], b.S[1], 1);
  EXPECT_EQ(passe(true), ".x..x...") << "the next evaluation";
}

// Ordinary place values get the cousins' forbids at the end of the pass:
// the same weeks and causes as written one by one (with diagnostics), the
// places just forbidden those of the last forbid alone, and nothing carried
// into the next pass.
TEST(ContrainteSite, InterdictionsDesCousinsEnFinDePasse) {
  struct TResultat {
    std::vector<TypeDomaine> Interdites;
    std::vector<TypeDiagnostics> Causes;
    std::vector<uint32_t> Justes;
  };
  auto lire = [](const TBancSite& b) {
    TResultat r;
    for (uint32_t p = 0; p < 5 * ppj; ++p) {
      r.Interdites.push_back(b.E.VP->DomaineImpossible(p) * b.D);
      r.Causes.push_back(b.E.VP->DiagnosticsALaPlace(p, b.D));
      if (!b.E.VP->PlacesJusteImpossibles(p).EstVide()) r.Justes.push_back(p);
    }
    return r;
  };
  TResultat resultats[2];
  for (const bool diagnostics : {false, true}) {
    TBancSite b;
    b.Parametres->SetGenreActivation(TypeGenreActivation::SurPauses);
    b.Parametres->SetPositionPause(P::gpsPause1, 4);
    b.Parametres->SetActivationPause(P::gpsPause1, true);
    b.Trajet(b.S[0], b.S[1], 1);
    b.Trajet(b.S[1], b.S[0], 1);  // none with the third site
    b.Cousin(b.S[1], 10, 2);
    b.Cousin(b.S[2], 13, 1);
    b.Cousin(b.S[1], 26, 1);
    const uint32_t cours = b.Evaluer(b.S[0], 2);
    TDiagnostics diags(b.E.B(), b.D);
    if (diagnostics) {
      b.E.Evaluer(cours, b.D);
      b.E.VP->Initialiser(b.E.Contexte, &diags, nullptr, b.D, false);
      b.Appliquer();
    }
    resultats[diagnostics] = lire(b);
    if (diagnostics) continue;
    EXPECT_EQ(b.Jour(1), "xxxxxxxx");
    EXPECT_EQ(b.Jour(3), "xxxx...x");
    EXPECT_EQ(resultats[0].Justes, (std::vector<uint32_t>{24, 25}));
    // The next pass, the last cousin alone: its day as before, day 1 as a
    // day without cousins.
    const std::string jour3 = b.Jour(3);
    b.E.Evaluer(cours, b.D);
    b.E.AppliquerRessource(G::Professeur, b.Prof, {b.Relations[2]});
    EXPECT_EQ(b.Jour(1), b.Jour(0));
    EXPECT_EQ(b.Jour(3), jour3);
  }
  EXPECT_EQ(resultats[0].Interdites, resultats[1].Interdites);
  EXPECT_EQ(resultats[0].Causes, resultats[1].Causes);
}

// In pauses mode, a conflicting cousin at 13 forbids between the previous
// pause and the cousin, and between the cousin and the next pause.
TEST(ContrainteSite, FenetreDesPauses) {
  struct Cas {
    const char* Nom;
    bool Pause1, Pause2, Pause3;
    int SiteCousin;
    const char* Jour1;
  };
  // Pauses before in-day places 4, 5 and 7.
  const Cas cas[] = {
      {"aucune pause active", false, false, false, 1, "xxxxx.xx"},
      {"pause 1 avant", true, false, false, 1, "....x.xx"},
      {"pause 2 a la place du cousin", false, true, false, 1, "......xx"},
      {"pauses 1 et 3", true, false, true, 1, "....x.x."},
      {"meme site", true, false, true, 0, "........"},
  };
  for (const Cas& c : cas) {
    TBancSite b;
    b.TrajetsEntreTous(0);
    b.Parametres->SetGenreActivation(TypeGenreActivation::SurPauses);
    const std::pair<P, int32_t> pauses[] = {
        {P::gpsPause1, 4}, {P::gpsPause2, 5}, {P::gpsPause3, 7}};
    const bool actives[] = {c.Pause1, c.Pause2, c.Pause3};
    for (size_t i = 0; i < 3; ++i) {
      b.Parametres->SetPositionPause(pauses[i].first, pauses[i].second);
      b.Parametres->SetActivationPause(pauses[i].first, actives[i]);
    }
    b.Cousin(b.S[size_t(c.SiteCousin)], 13, 1);
    b.Evaluer(b.S[0]);
    EXPECT_EQ(b.Jour(1), c.Jour1) << c.Nom;
  }
}

// The daily maximum of changes over the cousins of day 1; the other days,
// without cousins, are never forbidden by the course alone.
TEST(ContrainteSite, MaximumQuotidien) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<int, uint32_t>> Cousins;  // site, place
    int32_t MaxJour;
    const char* Jour1;
  };
  const Cas cas[] = {
      {"un cousin, maximum 1", {{1, 9}}, 1, "........"},
      {"un cousin, maximum 0", {{1, 9}}, 0, "x.xxxxxx"},
      {"deux cousins du meme autre site, maximum 1", {{1, 9}, {1, 12}}, 1, "..xx...."},
      {"deux cousins du meme autre site, maximum 2", {{1, 9}, {1, 12}}, 2, "........"},
      {"deux cousins de sites differents, maximum 1", {{1, 9}, {2, 12}}, 1, "x.xx.xxx"},
      {"deux cousins de sites differents, maximum 2", {{1, 9}, {2, 12}}, 2, "........"},
      {"cousin du site du cours, maximum 0", {{0, 9}}, 0, "........"},
  };
  for (const Cas& c : cas) {
    TBancSite b;
    b.TrajetsEntreTous(0);
    b.Parametres->SetMaxChangements(RS::grsProfesseur, c.MaxJour);
    for (const auto& [site, place] : c.Cousins) b.Cousin(b.S[size_t(site)], place, 1);
    b.Evaluer(b.S[0]);
    EXPECT_EQ(b.Jour(1), c.Jour1) << c.Nom;
    EXPECT_EQ(b.Jour(0) + b.Jour(2), std::string(16, '.')) << c.Nom;
    const std::string causes = b.Causes(DiagSitesIncompatiblesNbTransitionsJour);
    EXPECT_EQ(causes.substr(9, 8), c.Jour1) << c.Nom;
  }
}

// A negative weekly maximum switches the weekly count off; otherwise the
// gaps around a cousin on another site count one change each.
TEST(ContrainteSite, MaximumHebdomadaire) {
  struct Cas {
    int32_t MaxHebdo;
    const char* Causes;
  };
  const Cas cas[] = {
      {-1, "........|........|........|........|........"},
      {1, "........|........|........|........|........"},
      {0, "xxxxxxxx|x.xxxxxx|xxxxxxxx|xxxxxxxx|xxxxxxxx"},
  };
  for (const Cas& c : cas) {
    TBancSite b;
    b.TrajetsEntreTous(0);
    b.Parametres->SetMaxChangementsHebdo(RS::grsProfesseur, c.MaxHebdo);
    b.Cousin(b.S[1], 9, 1);
    b.Evaluer(b.S[0]);
    EXPECT_EQ(b.Contrainte->AvecMaxHebdo(), c.MaxHebdo >= 0) << c.MaxHebdo;
    EXPECT_EQ(b.Causes(DiagSitesIncompatiblesNbTransitionsHebdo), c.Causes) << c.MaxHebdo;
  }
}

// A father whose two sons stand on different sites changes site once inside
// itself, every day and week: with no cousin at all, a day is forbidden only
// when that change exceeds the daily maximum (the weekly one likewise).
TEST(ContrainteSite, ChangementsInternesDuPere) {
  struct Cas {
    int32_t MaxJour, MaxHebdo;
    bool Jour, Hebdo;
  };
  const Cas cas[] = {
      {1, -1, false, false}, {0, -1, true, false}, {5, 0, false, true}, {5, 1, false, false}};
  for (const Cas& c : cas) {
    TBancSite b;
    b.Parametres->SetMaxChangements(RS::grsProfesseur, c.MaxJour);
    b.Parametres->SetMaxChangementsHebdo(RS::grsProfesseur, c.MaxHebdo);
    auto* s = b.E.Ajouter<TContrainteSite>(ncContrainteDeCousin, KDiags);
    const uint32_t pere = b.E.Base.Pere(2, Annee(), TypeGenrePeriode::SemaineAB);
    const uint32_t f0 = b.E.Base.Fils(pere, 0, 1, Annee());
    const uint32_t f1 = b.E.Base.Fils(pere, 1, 1, Annee());
    for (const std::pair<uint32_t, uint32_t>& fs : {std::pair{f0, b.S[0]}, std::pair{f1, b.S[1]}})
      b.E.Modifier(fs.first, [&](TypeCours& x) { x.NumeroSite = fs.second; });
    b.E.Base.Ressource(pere, G::Professeur, b.Prof, Annee());
    b.E.Evaluer(pere, b.D);
    auto masque = std::make_unique<TMasqueCours>();
    masque->Definir(2);
    masque->Ajouter(Annee(), 0, f0, 1);
    masque->Ajouter(Annee(), 1, f1, 1);
    b.E.Contexte->SetMasque(std::move(masque));
    b.Appliquer();
    EXPECT_EQ(s->TousSitesCAE(), Sites({b.S[0], b.S[1]}));
    EXPECT_EQ(s->NombreChangements(1), 1);
    EXPECT_EQ(s->PremiersSites(1), Sites({b.S[0]}));
    EXPECT_EQ(s->DerniersSites(1), Sites({b.S[1]}));
    const TypeDiagnostics ici = b.E.VP->DiagnosticsALaPlace(17, b.D);
    EXPECT_EQ(ici.Contient(DiagSitesIncompatiblesNbTransitionsJour), c.Jour)
        << c.MaxJour << " " << c.MaxHebdo;
    EXPECT_EQ(ici.Contient(DiagSitesIncompatiblesNbTransitionsHebdo), c.Hebdo)
        << c.MaxJour << " " << c.MaxHebdo;
    EXPECT_EQ(b.E.VP->NombrePlacesPossibles(b.D) == 0, c.Jour || c.Hebdo)
        << c.MaxJour << " " << c.MaxHebdo;
  }
}

// A replacing teacher stays on the sites where he is present that day: a
// day without his cousins is closed, a day with a cousin on another site too.
TEST(ContrainteSite, RemplacantSurLesSitesPresents) {
  struct Cas {
    const char* Nom;
    G Genre;
    int SiteCours;
    const char* Jour0;
    const char* Jour1;
  };
  const Cas cas[] = {
      {"professeur sur le site du cousin", G::Professeur, 1, "xxxxxxxx", "........"},
      {"professeur sur un autre site", G::Professeur, 0, "xxxxxxxx", "xxxxxxxx"},
      {"classe", G::Classe, 1, "........", "........"},
  };
  const TypeDiagnostics diags = KDiags + TypeDiagnostics{DiagRemplacementHorsMemeSitePresence};
  for (const Cas& c : cas) {
    TBancSite b;
    b.TrajetsEntreTous(0);
    b.Cousin(b.S[1], 10, 2, c.Genre);
    b.Evaluer(b.S[size_t(c.SiteCours)], 1, diags, c.Genre);
    EXPECT_EQ(b.Jour(0), c.Jour0) << c.Nom;
    EXPECT_EQ(b.Jour(1), c.Jour1) << c.Nom;
  }
  // Inactive in the context: nothing.
  TBancSite b;
  b.E.Contexte->SetDiagnosticsInactifs({DiagRemplacementHorsMemeSitePresence});
  b.Cousin(b.S[1], 10, 2);
  b.TrajetsEntreTous(0);
  b.Evaluer(b.S[1], 1, diags);
  EXPECT_EQ(b.Jour(0), "........");
}

// The course on site S[0] evaluated with relaxed place values under an
// active violation manager (the fixture's), beside one cousin on S[1] at
// place 10 of day 1, two places long.
struct TBancSiteAssoupli {
  TBancSiteAssoupli() {
    DeclarerClassesViolationStandard();
    new essai::TRequetesViolationsEssai(b.E.B());  // active; the base frees it
  }
  void Evaluer() {
    Cousin = b.Cousin(b.S[1], 10, 2);
    auto* s = b.E.Ajouter<TContrainteSite>(ncContrainteDeCousin, KDiags);
    Cours = b.E.Cours(1, Annee());
    b.E.Modifier(Cours, [&](TypeCours& x) { x.NumeroSite = b.S[0]; });
    b.E.Base.Ressource(Cours, G::Professeur, b.Prof, Annee());
    b.E.Evaluer(Cours, b.D);
    auto vp = std::make_unique<TValeursPlacesAssouplies>(b.E.B(), b.E.Grille(), &Jeu);
    vp->Initialiser(b.E.Contexte, nullptr, nullptr, b.D, false);
    b.E.VP = std::move(vp);
    b.Contrainte = s;
    b.Appliquer();
  }
  TValeursPlacesAssouplies& Relaxees() { return static_cast<TValeursPlacesAssouplies&>(*b.E.VP); }

  TBancSite b;
  TJeuDAssouplissements Jeu{{}};
  uint32_t Cousin = 0, Cours = 0;
};

// Without travel records, a travel forbid keeps a site violation naming its
// master and slave courses.
TEST(ContrainteSite, ViolationDeSiteAvecMaitreEtEsclave) {
  TBancSiteAssoupli a;
  a.Evaluer();
  EXPECT_EQ(a.b.Jour(1), "xx..xxxx");
  struct Cas {
    uint32_t Place, Maitre, Esclave;
  };
  for (const Cas& c : {Cas{9, a.Cours, a.Cousin}, Cas{12, a.Cousin, a.Cours}}) {
    auto* v = dynamic_cast<TViolationSite*>(a.Relaxees().PremiereViolationALaPlace(c.Place));
    ASSERT_NE(v, nullptr) << c.Place;
    EXPECT_EQ(v->CoursMaitre(), c.Maitre) << c.Place;
    EXPECT_EQ(v->CoursEsclave(), c.Esclave) << c.Place;
    EXPECT_EQ(v->Identite().FDiagnostic, DiagSitesIncompatiblesHeureTransition) << c.Place;
    EXPECT_EQ(v->Identite().FPlage, pvJournee) << c.Place;
  }
}

// The daily and weekly limits on changes are never relaxed: under the same
// relaxed values they forbid and record no potential violation (which would
// carry no cousin's range).
TEST(ContrainteSite, LimitesDeChangementsJamaisAssouplies) {
  struct Cas {
    const char* Nom;
    int32_t MaxJour, MaxHebdo;
    TypeDiagnostic Cause;
    uint32_t Place;  // forbidden by the limit alone
  };
  const Cas cas[] = {
      {"hebdomadaire, jour sans cousin", 10, 0, DiagSitesIncompatiblesNbTransitionsHebdo, 2},
      {"hebdomadaire, jour du cousin", 10, 0, DiagSitesIncompatiblesNbTransitionsHebdo, 8},
      {"quotidien", 0, -1, DiagSitesIncompatiblesNbTransitionsJour, 8},
  };
  for (const Cas& c : cas) {
    TBancSiteAssoupli a;
    a.b.Parametres->SetMaxChangements(RS::grsProfesseur, c.MaxJour);
    a.b.Parametres->SetMaxChangementsHebdo(RS::grsProfesseur, c.MaxHebdo);
    a.b.TrajetsEntreTous(0);  // no travel forbid
    a.Evaluer();
    EXPECT_FALSE(a.b.E.VP->Possible(1, c.Place)) << c.Nom;
    EXPECT_TRUE(a.b.E.VP->DiagnosticsALaPlace(c.Place, Semaines({1})).Contient(c.Cause)) << c.Nom;
    EXPECT_EQ(a.Relaxees().NombreViolationsALaPlace(c.Place), 0) << c.Nom;
  }
}

// --- The counts of changes grouped by week against the literal loops of
// their description, week by week and place by place.

using TInterdiction = std::tuple<int32_t, uint32_t, int>;  // week, place, cause

struct TRecueil final : IInterdictionsChangementsSites {
  void Interdire(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin,
                 TypeDiagnostic ACause) override {
    PourChaqueSemaine(ASemaines, [&](int32_t w) {
      for (uint32_t p = ADebut; p <= AFin; ++p) Faites.insert({w, p, int(ACause)});
    });
  }
  void InterdireSurPlace(const TypeDomaine& ASemaines, uint32_t APlace,
                         TypeDiagnostic ACause) override {
    PourChaqueSemaine(ASemaines, [&](int32_t w) { Faites.insert({w, APlace, int(ACause)}); });
  }
  std::set<TInterdiction> Faites;
};

void Litteral(const TOccupationSites& AOcc, const TypeReglesChangementsSites& R,
              const TypeDomaine& ADomaine, const std::array<int32_t, 53>& AChg,
              const std::array<uint32_t, 53>& APremiers, const std::vector<TypeSitesCourts>& APool,
              std::set<TInterdiction>& AFaites) {
  const uint32_t n = R.PlacesParJour, semaine = R.Jours * n;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    auto interdire = [&](uint32_t ADebut, uint32_t AFin, TypeDiagnostic ACause) {
      for (uint32_t p = ADebut; p <= AFin; ++p) AFaites.insert({w, p, int(ACause)});
    };
    struct TBloc {
      uint32_t Place, Jour;
      TypeBlocSite B;
    };
    // 1. The walk.
    std::vector<TBloc> blocs;
    for (uint32_t p = 0; p < semaine;) {
      if (!((R.JoursParcourus >> (p / n)) & 1)) {
        ++p;
        continue;
      }
      if ((AOcc.Semaines(p) >> w) & 1) {
        blocs.push_back({p, p / n, AOcc.Bloc(p, w)});
        p += AOcc.Bloc(p, w).Duree;
      } else {
        ++p;
      }
    }
    const bool dedans = AChg[size_t(w)] > 0;
    int64_t hebdo = AChg[size_t(w)];
    std::vector<int64_t> quotidien(R.Jours, AChg[size_t(w)]);
    // 2.
    for (size_t i = 1; i < blocs.size(); ++i) {
      const bool chg = SitesEnConflit(APool[blocs[i].B.Sites], APool[blocs[i - 1].B.Sites]);
      if (chg) ++hebdo;
      if (chg && blocs[i].Jour == blocs[i - 1].Jour) ++quotidien[blocs[i].Jour];
    }
    auto regle = [&](const TBloc* a, const TBloc* b, bool AChange) -> int64_t {
      if (!b) return a->B.ConflitApres ? 1 : 0;
      const int nb = int(a->B.ConflitApres) + int(b->B.ConflitAvant);
      if (nb == 2) return AChange ? 1 : 2;
      if (nb == 1) return dedans ? 1 : 0;
      return 0;
    };
    // 5. Each day walked, gap by gap.
    for (uint32_t d = 0; d < R.Jours; ++d) {
      if (!((R.JoursParcourus >> d) & 1)) continue;
      uint32_t debut = d * n;
      const TBloc* precedent = nullptr;
      for (const TBloc& a : blocs) {
        if (a.Jour != d) continue;
        if (a.Place != d * n && a.Place > debut) {
          const bool chg = precedent && SitesEnConflit(APool[a.B.Sites], APool[precedent->B.Sites]);
          const int64_t v = regle(&a, precedent, chg);
          if (R.MaxJour < quotidien[d] + v && (v > 0 || dedans))
            interdire(debut, a.Place - 1, DiagSitesIncompatiblesNbTransitionsJour);
        }
        debut = a.Place + a.B.Duree;
        precedent = &a;
      }
      const int64_t v = precedent && precedent->B.ConflitAvant ? 1 : 0;
      if (debut <= d * n + n - 1 && R.MaxJour < quotidien[d] + v && (v > 0 || dedans))
        interdire(debut, d * n + n - 1, DiagSitesIncompatiblesNbTransitionsJour);
    }
    // 6. The week.
    if (R.AvecMaxHebdo) {
      uint32_t debut = 0;
      const TBloc* precedent = nullptr;
      for (const TBloc& a : blocs) {
        if (a.Place > debut) {
          const bool chg = precedent && SitesEnConflit(APool[a.B.Sites], APool[precedent->B.Sites]);
          const int64_t v = regle(&a, precedent, chg);
          if (R.MaxHebdo < hebdo + v && (v > 0 || dedans))
            interdire(debut, a.Place - 1, DiagSitesIncompatiblesNbTransitionsHebdo);
        }
        debut = a.Place + a.B.Duree;
        precedent = &a;
      }
      const int64_t v = precedent && precedent->B.ConflitAvant ? 1 : 0;
      if (debut <= semaine - 1 && R.MaxHebdo < hebdo + v && (v > 0 || dedans))
        interdire(debut, semaine - 1, DiagSitesIncompatiblesNbTransitionsHebdo);
    }
    // 7.
    if (R.HorsSitesPresents)
      for (uint32_t q = 0; q < semaine; ++q) {
        bool suivant = false, precedent = false;
        const TBloc* avant = nullptr;
        const TBloc* apres = nullptr;
        for (const TBloc& a : blocs) {
          if (a.Jour != q / n) continue;
          if (a.Place <= q) avant = &a;
          if (a.Place >= q && !apres) apres = &a;
        }
        const TypeSitesCourts& premiers = APool[APremiers[size_t(w)]];
        if (apres) suivant = APool[apres->B.Sites].Rencontre(premiers);
        if (avant) precedent = APool[avant->B.Sites].Rencontre(premiers);
        if (!suivant && !precedent)
          AFaites.insert({w, q, int(DiagRemplacementHorsMemeSitePresence)});
      }
  });
}

TEST(ChangementsSites, GroupesContreBouclesLitterales) {
  std::mt19937 alea(20261217);
  auto tirer = [&](uint32_t n) { return uint32_t(alea() % n); };
  const std::vector<TypeSitesCourts> pool{Sites({}),     Sites({1}), Sites({2}),
                                          Sites({1, 2}), Sites({3}), Sites({1})};
  TChangementsSites changements;
  size_t groupesVus = 0;
  for (int essai = 0; essai < 300; ++essai) {
    TypeReglesChangementsSites r;
    r.PlacesParJour = 3 + tirer(6);
    r.Jours = 1 + tirer(6);
    r.MaxJour = int32_t(tirer(4));
    r.MaxHebdo = int32_t(tirer(6)) - 1;
    r.AvecMaxHebdo = r.MaxHebdo >= 0;
    r.JoursParcourus = r.AvecMaxHebdo ? 0xFFFFFFFF : uint32_t(alea());
    r.HorsSitesPresents = tirer(3) == 0;
    const uint32_t places = r.PlacesParJour * r.Jours;
    TOccupationSites occ;
    occ.Initialiser(places);
    // A few week patterns shared by several weeks, some weeks changed.
    std::array<int32_t, 53> chg{};
    std::array<uint32_t, 53> premiers{};
    TypeDomaine domaine;
    const int modeles = 1 + int(tirer(3));
    std::vector<std::vector<std::pair<uint32_t, TypeBlocSite>>> blocs(static_cast<size_t>(modeles));
    for (auto& m : blocs)
      for (uint32_t k = tirer(2 * r.Jours + 2); k > 0; --k) {
        const uint32_t p = tirer(places), reste = r.PlacesParJour - p % r.PlacesParJour;
        m.push_back({p, TypeBlocSite{1 + tirer(uint32_t(pool.size() - 1)),
                                     uint16_t(1 + tirer(std::min(reste, 3u))), tirer(2) == 0,
                                     tirer(2) == 0}});
      }
    for (int32_t w = 1; w <= 52; ++w) {
      if (tirer(3) != 0) continue;
      domaine.AjouterSemaine(w);
      const size_t m = tirer(uint32_t(modeles));
      for (const auto& [p, b] : blocs[m]) occ.Ecrire(p, w, b);
      if (tirer(5) == 0) occ.Ecrire(tirer(places), w, TypeBlocSite{2, 1, true, false});
      if (tirer(8) == 0) occ.Ecrire(tirer(places), w, TypeBlocSite{});  // cleared
      chg[size_t(w)] = int32_t(m % 2);
      premiers[size_t(w)] = uint32_t(1 + m % 3);
    }
    TRecueil groupe;
    changements.Appliquer(occ, r, domaine, chg, premiers, pool, groupe);
    groupesVus += changements.NombreGroupes();
    std::set<TInterdiction> litteral;
    Litteral(occ, r, domaine, chg, premiers, pool, litteral);
    ASSERT_EQ(groupe.Faites, litteral) << "essai " << essai;
  }
  // The weeks were grouped: fewer rule runs than weeks.
  EXPECT_LT(groupesVus, size_t(300 * 17));
}

}  // namespace contrainte_site_test
}  // namespace tessaron
