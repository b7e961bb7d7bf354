/*
 * Runs the lunch break constraint and the three replacement constraints on a small school base and
 * compares the places they forbid with drawings of a day. A test builds the resource and its
 * cousin courses, prepares an evaluation over weeks 1 to 10, applies the constraint to the
 * cousins' relations, then reads the grid back. In a drawing, an x is a forbidden start and a dot
 * an allowed one, with one character per place. Order matters: starting afresh discards the base,
 * so resources and settings must be created after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "school/engine/ContrainteDemiPension.h"
#include "school/engine/ContraintesRemplacement.h"
#include "school/engine/tests/JeuContraintesEssai.h"

namespace tessaron {
namespace contrainte_demi_pension_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;
// Service sets are bit masks, with bit i for service i, so S0 | S1 means both.
constexpr TypeServicesDP S0 = 1, S1 = 2;

// The test grid's lunch break is places 4..5: service 0 is place 4,
// service 1 place 5, both active on every day.
class DemiPension : public ::testing::Test {
 protected:
  DemiPension() { Neuf(); }
  // Replaces the whole set, base and context included. Row numbers and the Contrainte pointer
  // obtained before the call belong to the old one and must not be used afterwards. The end given
  // to a service is not part of it: 4 to 5 is place 4 alone.
  void Neuf(bool AServicesActifs = true) {
    FE = std::make_unique<essai::TJeuContraintesEssai>();
    auto* g = E().B()->ParametresGrille();
    g->SetActivationDemiPension(true);
    g->SetDebutServiceDemiPension(0, 4);
    g->SetFinServiceDemiPension(0, 5);
    g->SetDebutServiceDemiPension(1, 5);
    g->SetFinServiceDemiPension(1, 6);
    g->SetServiceDemiPensionActif(0, AServicesActifs);
    g->SetServiceDemiPensionActif(1, AServicesActifs);
    // Days 0 to 4 have a lunch service and days 5 and 6 do not, which is why the tests fill in
    // five days only.
    for (int32_t d = 0; d < 7; ++d) g->SetJoursConcernesDemiPension(d, d < 5);
  }
  // The days are a mask with Monday as the lowest bit: 0x1F is Monday to Friday, and 0x1E the same
  // without Monday. The constraints are a row of their own, created first because the class refers
  // to it by number.
  uint32_t Classe(TypeJoursSemaine AJours) {
    const uint32_t k = E().Base.Classe();
    TypeContraintesClasse c;
    // More than a week has days.
    c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8;
    c.JoursConcernesDemiPension = AJours;
    const uint32_t n = E().B()->XiContraintesClasse()->CreerArticle(c);
    TypeClasse r = E().B()->XiClasse()->Article(k);
    r.NumeroContraintes = n;
    E().B()->XiClasse()->Modifier(k, r);
    return k;
  }
  uint32_t Cousin(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree) {
    const uint32_t n = E().Cours(ADuree, Annee());
    E().Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = TypeEtatCours::Pose;
    });
    E().Base.Ressource(n, AGenre, ARessource, Annee());
    return n;
  }
  // Returns the numbers of the relations, not of the courses, as that is what the constraint is
  // applied to. The evaluated course's own relation is left out, so Evalue must be up to date
  // before the call.
  std::vector<uint32_t> Cousins(G AGenre, uint32_t ARessource) {
    std::vector<uint32_t> r;
    TXiRelationCoursRessource& t = *E().B()->XiRelationCoursRessource();
    for (uint32_t n : t.ListerRelationsDeRessourceSurDomaine(AGenre, ARessource, Annee()))
      if (t.Article(n).NumeroCours != Evalue) r.push_back(n);
    return r;
  }
  // The course evaluated for the resource over weeks 1..10, the lunch
  // information of every day as given, the constraint admitted.
  void Preparer(G AGenre, uint32_t ARessource, uint32_t ADuree, TypeServicesDP ANonPleins,
                TypeServicesDP APrioritaires = 0) {
    // The course and its relation are written before Evaluer, which starts the evaluation on them.
    // The lunch information is filled in after it, and tests may still change that information
    // before applying the constraint.
    Evalue = E().Cours(ADuree, Annee());
    E().Base.Ressource(Evalue, AGenre, ARessource, Annee());
    E().Evaluer(Evalue, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (uint32_t d = 0; d < 5; ++d)
      for (int32_t w = 1; w <= 10; ++w)
        E().Contexte->InfosDP(d, w) = {0, ANonPleins, APrioritaires};
    E().Contexte->RessourceAEvaluer = {AGenre, ARessource};
    Contrainte = E().Ajouter<TContrainteDeDemiPension>(ncContrainteDeCousin, TypeDiagnostics{});
  }
  void Appliquer(G AGenre, uint32_t ARessource) {
    E().AppliquerRessource(AGenre, ARessource, Cousins(AGenre, ARessource));
  }

  essai::TJeuContraintesEssai& E() { return *FE; }
  std::unique_ptr<essai::TJeuContraintesEssai> FE;
  uint32_t Evalue = 0;
  // Borrowed from the set that Ajouter put it in: it is not freed here, and dies with that set.
  TContrainteDeDemiPension* Contrainte = nullptr;
};

// A course may not take the last lunch service the class has that day. With a cousin on place 4,
// only service 1 is left, so place 5 is forbidden on Monday, while Tuesday keeps both services and
// stays open. When no service has room, each start that touches places 4 or 5 is refused, with
// another diagnostic.
TEST_F(DemiPension, InterditCeQuiPriveDuDernierService) {
  struct Cas {
    const char* Nom;
    TypeJoursSemaine JoursClasse;
    TypeServicesDP NonPleins;
    int32_t Cousin;  // in-day place on Monday, -1: none
    uint32_t Duree;
    std::string Lundi, Mardi;
    TypeDiagnostic Cause;  // at place PlaceCause
    uint32_t PlaceCause = 5;
  };
  const Cas cas[] = {
      {"tous libres", 0x1F, S0 | S1, -1, 1, "........", "........", DiagAucun},
      {"un cousin sur le service 0", 0x1F, S0 | S1, 4, 1, ".....x..", "........",
       DiagDemiPensionPasDeService},
      {"lundi hors des jours de la classe", 0x1E, S0 | S1, 4, 1, "........", "........", DiagAucun},
      {"aucun service non plein", 0x1F, 0, -1, 1, "....xx..", "....xx..",
       DiagDemiPensionMaximaDepasses},
      // The window 4..5 is met from start 3 by a course of two places.
      {"aucun service non plein, deux places", 0x1F, 0, -1, 2, "...xxx.x", "...xxx.x",
       DiagDemiPensionMaximaDepasses},
      // The window starts before the course's length: its starts run from
      // the day's first place (never from a wrapped place).
      {"fenetre avant la duree du cours", 0x1F, S0 | S1, -1, 5, ".xxxxxxx", ".xxxxxxx",
       DiagDemiPensionPasDeService, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Neuf();
    const uint32_t classe = Classe(c.JoursClasse);
    if (c.Cousin >= 0) Cousin(G::Classe, classe, uint32_t(c.Cousin), 1);
    Preparer(G::Classe, classe, c.Duree, c.NonPleins, c.NonPleins);
    ASSERT_TRUE(Contrainte->Applicable(E().Domaine));
    Appliquer(G::Classe, classe);
    EXPECT_EQ(E().Jour(1, 0, ppj - 1), c.Lundi);
    EXPECT_EQ(E().Jour(1, ppj, 2 * ppj - 1), c.Mardi);
    // For a row whose cause is DiagAucun this only checks that DiagAucun itself is not in the set;
    // the drawings carry the rest of the test.
    EXPECT_EQ(E().VP->DiagnosticsSemaine(c.PlaceCause, 1).Contient(c.Cause), c.Cause != DiagAucun);
  }
}

TEST_F(DemiPension, ChaqueSemaineGardeSesServicesNonPleins) {
  // Weeks 1..4 have only service 0 with room, 5..7 only service 1, 8..10
  // both: a one-place course may not take the week's last one.
  const uint32_t classe = Classe(0x1F);
  Preparer(G::Classe, classe, 1, S0 | S1);
  // Replaces the values given by Preparer, before Applicable and AppliquerRessource run. Weeks 8
  // to 10 keep both services.
  for (uint32_t d = 0; d < 5; ++d)
    for (int32_t w = 1; w <= 7; ++w)
      E().Contexte->InfosDP(d, w).ServicesNonPleins = w <= 4 ? S0 : S1;
  ASSERT_TRUE(Contrainte->Applicable(E().Domaine));
  Appliquer(G::Classe, classe);
  for (int32_t w = 1; w <= 10; ++w) {
    SCOPED_TRACE(w);
    const char* attendu = w <= 4 ? "....x..." : w <= 7 ? ".....x.." : "........";
    EXPECT_EQ(E().Jour(w, 0, ppj - 1), attendu);
    // Day 3 is checked too, since the same services were set for each of the five days.
    EXPECT_EQ(E().Jour(w, 3 * ppj, 4 * ppj - 1), attendu);
  }
}

TEST_F(DemiPension, NonApplicable) {
  {
    SCOPED_TRACE("un cours qui couvre tous les services partout");
    const uint32_t classe = Classe(0x1F);
    // A course as long as the day can only start at 0 and then covers both services, so no
    // placement could be better than another.
    Preparer(G::Classe, classe, ppj, S0 | S1);
    EXPECT_FALSE(Contrainte->Applicable(E().Domaine));
  }
  {
    SCOPED_TRACE("une salle");
    Neuf();
    Preparer(G::Salle, E().Base.Salle(), 1, S0 | S1);
    EXPECT_FALSE(Contrainte->Applicable(E().Domaine));
  }
  {
    SCOPED_TRACE("un professeur de deux occurrences");
    Neuf();
    const uint32_t p = E().Base.Professeur();
    TypeProfesseur r = E().B()->XiProfesseur()->Article(p);
    // The teacher's row must be changed before Preparer, which starts the evaluation.
    r.NombreDOccurences = 2;
    E().B()->XiProfesseur()->Modifier(p, r);
    Preparer(G::Professeur, p, 1, S0 | S1);
    EXPECT_FALSE(Contrainte->Applicable(E().Domaine));
  }
}

// The gain goes to a start on a lunch service that leaves a priority service free. In week 1,
// place 4 leaves service 1 and earns 10, while place 5 takes it and earns nothing. From week 6
// there is no priority service to lose, so both places earn 10. Starts outside the break, such as
// 3 and 6, earn nothing.
TEST_F(DemiPension, GainDesServicesPrioritairesLibres) {
  const uint32_t classe = Classe(0x1F);
  Preparer(G::Classe, classe, 1, S0 | S1, S1);
  // Weeks 6..10 have no priority service.
  for (uint32_t d = 0; d < 5; ++d)
    for (int32_t w = 6; w <= 10; ++w) E().Contexte->InfosDP(d, w).ServicesPrioritaires = 0;
  Appliquer(G::Classe, classe);
  struct Cas {
    int32_t Semaine;
    uint32_t Place;
    int32_t Gain;
  };
  const Cas cas[] = {{1, 4, 10}, {1, 5, 0},  {1, 3, 0}, {1, 6, 0},
                     {6, 4, 10}, {6, 5, 10}, {6, 3, 0}, {1, ppj + 4, 10}};
  for (const Cas& c : cas)
    EXPECT_EQ(E().VP->GetValeur(c.Semaine, c.Place), c.Gain)
        << "semaine " << c.Semaine << " place " << c.Place;
}

// The limits are the end of the morning and the start of the afternoon: 4 and 6 before the course
// is placed. A start on place 4 moves the first to 5, so the course itself counts as morning. A
// start on place 5 moves the second to 5, and it counts as afternoon. Either way no joker place
// remains.
TEST_F(DemiPension, LimitesApresEtPlacesParZone) {
  const uint32_t classe = Classe(0x1F);
  Preparer(G::Classe, classe, 1, S0 | S1);
  Appliquer(G::Classe, classe);
  const TInfosDJ& infos = E().Contexte->InfosDJ;
  EXPECT_TRUE(infos.DecritRessource({G::Classe, classe}));
  EXPECT_EQ(infos.DJAvant(0, 1), (TypeLimitesDemiJournees{4, 6}));
  struct Cas {
    uint32_t Debut;
    TypeLimitesDemiJournees Apres;
    uint32_t Matin, Joker, Soir;
  };
  // Placed on service 0, the morning runs on to service 1; placed on
  // service 1, the afternoon starts at it.
  const Cas cas[] = {{0, {4, 6}, 1, 0, 0}, {3, {4, 6}, 1, 0, 0}, {4, {5, 6}, 1, 0, 0},
                     {5, {4, 5}, 0, 0, 1}, {6, {4, 6}, 0, 0, 1}, {7, {4, 6}, 0, 0, 1}};
  const auto apres = infos.DJApres(0, 1);
  const auto empietees = Contrainte->DJEmpietees({G::Classe, classe}, 0, 1);
  // One entry for each possible start; a one-place course can start on any place of the day.
  ASSERT_EQ(apres.size(), size_t(ppj));
  ASSERT_EQ(empietees.size(), size_t(ppj));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Debut);
    EXPECT_EQ(apres[c.Debut], c.Apres);
    EXPECT_EQ(empietees[c.Debut].NbPlacesMatin, c.Matin);
    EXPECT_EQ(empietees[c.Debut].NbPlacesJoker, c.Joker);
    EXPECT_EQ(empietees[c.Debut].NbPlacesSoir, c.Soir);
  }
}

TEST_F(DemiPension, UnePasseNeReprendPasLesLimitesDeLaPrecedente) {
  // The same constraint evaluates a course of one place, then one of two:
  // the second pass's limits are those a fresh constraint gives, though
  // every day and week has the same free services in both.
  auto limites = [&](uint32_t AClasse) {
    const TInfosDJ& infos = E().Contexte->InfosDJ;
    std::vector<TypeLimitesDemiJournees> apres;
    std::vector<TypeDJEmpietees> empietees;
    for (uint32_t d = 0; d < 5; ++d) {
      for (const auto& a : infos.DJApres(d, 1)) apres.push_back(a);
      for (const auto& e : Contrainte->DJEmpietees({G::Classe, AClasse}, d, 1))
        empietees.push_back(e);
    }
    return std::pair(apres, empietees);
  };
  const uint32_t classe = Classe(0x1F);
  Preparer(G::Classe, classe, 1, S0 | S1);
  Appliquer(G::Classe, classe);
  // These steps repeat those of Preparer by hand: calling it would add a second constraint, and
  // the test needs the one that has already run.
  Evalue = E().Cours(2, Annee());
  E().Base.Ressource(Evalue, G::Classe, classe, Annee());
  E().Evaluer(Evalue, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (uint32_t d = 0; d < 5; ++d)
    for (int32_t w = 1; w <= 10; ++w) E().Contexte->InfosDP(d, w) = {0, S0 | S1, 0};
  Appliquer(G::Classe, classe);
  const auto seconde = limites(classe);
  Neuf();
  const uint32_t neuve = Classe(0x1F);
  // Matches the one-place course left from the first pass in the other base, so that both
  // evaluations see the same unplaced cousin.
  E().Base.Ressource(E().Cours(1, Annee()), G::Classe, neuve, Annee());
  Preparer(G::Classe, neuve, 2, S0 | S1);
  Appliquer(G::Classe, neuve);
  const auto attendues = limites(neuve);
  // Two places have 8 - 1 = 7 starts a day, so 35 over five days. The length check also keeps two
  // empty results from passing as equal.
  ASSERT_EQ(attendues.second.size(), size_t(5 * (ppj - 1)));
  EXPECT_EQ(seconde, attendues);
}

TEST_F(DemiPension, SansServiceActifLaFenetreEstVide) {
  // Comes before the class is created, since it discards the base the fixture was built with.
  Neuf(false);
  const uint32_t classe = Classe(0x1F);
  Cousin(G::Classe, classe, 4, 1);
  Preparer(G::Classe, classe, 1, 0);
  // Every placement meets every one of no services: not applicable; run
  // anyway, the window is empty and nothing is decremented.
  EXPECT_FALSE(Contrainte->Applicable(E().Domaine));
  const std::vector<uint32_t> cousins = Cousins(G::Classe, classe);
  // Called directly on the constraint, to see what it does in a case that Applicable refuses.
  Contrainte->AppliquerSurCousins(cousins, *E().VP, E().Domaine);
  EXPECT_GE(Contrainte->DebutServicesDP(), Contrainte->FinServicesDP());
  // The limits come out reversed, with the morning ending at 6 and the afternoon starting at 4.
  // Code that reads them cannot assume that the first is the smaller.
  EXPECT_EQ(E().Contexte->InfosDJ.DJAvant(0, 1), (TypeLimitesDemiJournees{6, 4}));
  EXPECT_EQ(E().Jour(1, 0, ppj - 1), "........");
}

// --- Replacements.

class Remplacement : public DemiPension {
 protected:
  // Both places are included and count from the start of the week, so 0 to 1 is the first two
  // places of Monday. The row covers the whole year, and so all the weeks evaluated.
  uint32_t Dispo(uint32_t AProf, TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin) {
    TypeDisponibilite d;
    E().B()->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
    d.NumeroArticle = AProf;
    d.GenreDisponibilite = AGenre;
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    d.DomaineDisponibilite = Annee();
    return E().B()->XiDisponibilite()->CreerArticle(d);
  }
  // Creates a one-place course for the teacher, adds the constraint and applies it at once.
  // Cousins, availabilities and inactive diagnostics must therefore be in place before the call.
  template <class T>
  T* Evaluer(uint32_t AProf, TypeNiveauContrainte ANiveau, const TypeDiagnostics& ADiagnostics) {
    Evalue = E().Cours(1, Annee());
    E().Base.Ressource(Evalue, G::Professeur, AProf, Annee());
    E().Evaluer(Evalue, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    T* c = E().template Ajouter<T>(ANiveau, ADiagnostics, DiagAucun);
    E().AppliquerRessource(G::Professeur, AProf, Cousins(G::Professeur, AProf));
    return c;
  }
};

// A replacement is allowed only in a gap between two of the teacher's courses on the same day.
// Courses at 1 and 4 leave starts 2 and 3. Tuesday has no course, hence no gap, and is forbidden
// throughout.
TEST_F(Remplacement, DansUnTrou) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Places;  // one-place cousins on Monday
    bool DiagnosticActif;
    std::string Lundi, Mardi;
  };
  const Cas cas[] = {
      {"entre deux cours", {1, 4}, true, "xx..xxxx", "xxxxxxxx"},
      // From 2 to 6 is four places, more than one place plus one sequence.
      {"trou trop long", {1, 6}, true, "xxxxxxxx", "xxxxxxxx"},
      {"diagnostic inactif: un point de moins", {1, 4}, false, "........", "........"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Neuf();
    const uint32_t prof = E().Base.Professeur();
    for (uint32_t p : c.Places) Cousin(G::Professeur, prof, p, 1);
    if (!c.DiagnosticActif) E().Contexte->SetDiagnosticsInactifs({DiagRemplacementHorsTrou});
    // A constraint without diagnostics always applies: the inactive case
    // shows the increments.
    Evaluer<TContrainteRemplacementDansTrou>(
        prof, ncContrainteDeCousin,
        c.DiagnosticActif ? TypeDiagnostics{DiagRemplacementHorsTrou} : TypeDiagnostics{});
    EXPECT_EQ(E().Jour(1, 0, ppj - 1), c.Lundi);
    EXPECT_EQ(E().Jour(1, ppj, 2 * ppj - 1), c.Mardi);
    if (!c.DiagnosticActif) {
      // Start 0 is outside the gap and loses one point; start 2 is inside it and loses none.
      EXPECT_EQ(E().VP->GetValeur(1, 0), -1);
      EXPECT_EQ(E().VP->GetValeur(1, 2), 0);
    }
  }
}

TEST_F(Remplacement, DejaPresentLeJourOuLaDemiJournee) {
  const uint32_t prof = E().Base.Professeur();
  // One course is enough here: presence in the half-day opens the whole morning, places 0 to 3,
  // with no need for a course on each side.
  Cousin(G::Professeur, prof, 1, 1);  // Monday morning
  Evaluer<TContrainteRemplacementOuDejaPresent>(
      prof, ncContrainteDeCousin,
      {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence});
  // Not there on Monday afternoon: starts covering the lunch break and the
  // afternoon; not there on Tuesday: the whole day.
  EXPECT_EQ(E().Jour(1, 0, ppj - 1), "....xxxx");
  EXPECT_EQ(E().Jour(1, ppj, 2 * ppj - 1), "xxxxxxxx");
}

// Places 0 and 1 have priority 1, and places 2 and 3 priority 2. Each active diagnostic accepts
// its own priority alone, so the second row refuses the priority 1 places as well.
TEST_F(Remplacement, PlacesPrioritaires) {
  struct Cas {
    const char* Nom;
    TypeDiagnostics Actifs;
    std::string Lundi;
  };
  const Cas cas[] = {
      {"priorite 1: les places de priorite 2 ne suffisent pas",
       {DiagRemplacementHorsPriorite1},
       "..xxxxxx"},
      {"priorite 2", {DiagRemplacementHorsPriorite2}, "xx..xxxx"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Neuf();
    const uint32_t prof = E().Base.Professeur();
    Dispo(prof, GD_Priorite1, 0, 1);
    Dispo(prof, GD_Priorite2, 2, 3);
    TypeDiagnostics inactifs{DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2};
    // Leaves inactive the one the row does not test: for the first row, only
    // DiagRemplacementHorsPriorite2 remains in the set.
    inactifs = inactifs - c.Actifs;
    E().Contexte->SetDiagnosticsInactifs(inactifs);
    Evaluer<TContraintePrioriteRemplacementProf>(
        prof, ncContrainteDeRessource,
        {DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2});
    EXPECT_EQ(E().Jour(1, 0, ppj - 1), c.Lundi);
  }
}

}  // namespace contrainte_demi_pension_test
}  // namespace tessaron
