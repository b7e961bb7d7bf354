/*
 * Checks tables holding one number per week and place, which constraints decrement until a place
 * becomes forbidden. When a value falls below its threshold, the table reports the diagnostic to
 * the TValeursPlaces it is attached to, where the tests read forbidden weeks and the courses in
 * the way. Tables and TCumulParPlace counters are taken from reserves and given back for reuse.
 * Places are numbered through the week from 0: with 10 places a day, 13 is the fourth place of day
 * 1. The last tests cover the violation that TViolable prepares from the same context and grid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/Genants.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/tests/BaseMoteurEssai.h"

namespace tessaron {
namespace valeurs_intermediaires_test {

using essai::Annee;
using essai::Semaines;
constexpr auto PourCours = TypeGenreDiagnostic::DiagnoPourCours;

// Builds a grid whose derived fields agree with each other: 5 days of 10 places give 50 places a
// week, with 4, 9 and 49 as the last indices. Both arguments must be at least 1, since the
// unsigned subtractions would wrap at 0.
TypeInfoGrilleCalcul Grille(uint32_t AJours, uint32_t APlacesParJour) {
  TypeInfoGrilleCalcul g;
  g.JoursParSemaine = AJours;
  g.JoursParSemaineMoins1 = AJours - 1;
  g.PlacesParJour = APlacesParJour;
  g.PlacesParJourMoins1 = APlacesParJour - 1;
  g.PlacesParSemaine = AJours * APlacesParJour;
  g.PlacesParSemaineMoins1 = g.PlacesParSemaine - 1;
  return g;
}

class ValeursIntermediaires : public ::testing::Test {
 protected:
  // The member initialisers have already run, so VI is taken from VP before VP is initialised with
  // the context.
  ValeursIntermediaires() {
    Contexte.CoursAEvaluer.Duree = 1;
    VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  }
  ~ValeursIntermediaires() override {
    // The table belongs to a reserve that outlives the test, so it is given back and not deleted.
    if (VI) VP.LibererValeursIntermediaires(VI);
  }

  // Declaration order matters: VI is obtained from VP, so it comes after it, and VP is handed the
  // address of Contexte, which is therefore destroyed last.
  TContexteContraintes Contexte{Grille(5, 10)};
  TValeursPlaces VP{Grille(5, 10)};
  TValeursIntermediaires* VI = VP.InstancierValeursIntermediaires();
};

TEST_F(ValeursIntermediaires, FranchirLeSeuilInterdit) {
  // The threshold is the smaller of the starting value and 1. Weeks 1 and 2 start at 2 and get
  // threshold 1; week 3 is outside the domain, starts at 0 and gets threshold 0.
  VI->InitialiserValeurs(2, Semaines({1, 2}));
  EXPECT_EQ(VI->Seuil(1, 4), 1);
  EXPECT_EQ(VI->Seuil(3, 4), 0);
  // 2 - 1 = 1 is not below the threshold 1, so nothing is crossed and the place stays possible.
  EXPECT_FALSE(
      VI->DecrementerValPlace(1, 4, 1, DiagMaximumHoraireRessourceJourneeAB, PourCours, false));
  EXPECT_TRUE(VP.Possible(1, 4));
  // 2 - 2 = 0 is below the threshold, so the call returns true, forbids the place for week 2 and
  // records the diagnostic.
  EXPECT_TRUE(
      VI->DecrementerValPlace(2, 4, 2, DiagMaximumHoraireRessourceJourneeAB, PourCours, false));
  EXPECT_FALSE(VP.Possible(2, 4));
  EXPECT_TRUE(VP.DiagnosticsSemaine(4, 2).Contient(DiagMaximumHoraireRessourceJourneeAB));
  // Already just forbidden: nothing more.
  EXPECT_FALSE(VI->DecrementerValPlace(2, 4, 1, DiagVoeuCours, PourCours, false));
  // The return value and the recorded diagnostic mark the crossing itself, not each decrement made
  // below the threshold. The value still goes down, from 0 to -1.
  EXPECT_FALSE(VP.DiagnosticsSemaine(4, 2).Contient(DiagVoeuCours));
  EXPECT_EQ(VI->GetValeur(2, 4), -1);
  // The blue range empties the just-tables first: it crosses again.
  EXPECT_TRUE(VI->DecrementerValPlace(2, 4, 1, DiagVoeuCours, PourCours, true));
  // A DiagAucun decrement still decrements.
  EXPECT_FALSE(VI->DecrementerValPlace(1, 5, 1, DiagAucun, PourCours, true));
  EXPECT_EQ(VI->GetValeur(1, 5), 1);
  // The domain form reports the weeks that crossed (week 3: 0 - 2 is below 0).
  EXPECT_EQ(VI->DecrementerValPlace(Semaines({1, 2, 3, 4}), 6, 1, DiagVoeuCours, PourCours, true),
            Semaines({3, 4}));
}

TEST_F(ValeursIntermediaires, SeuilsSuiventLesValeursPlusBasses) {
  // Starting from 5, every threshold in weeks 1 and 2 is 1. Setting a lower value pulls the
  // threshold down with it, as with 0 and -3, so a value just set is not already past its
  // threshold; 9 and 3 leave it at 1.
  VI->InitialiserValeurs(5, Semaines({1, 2}));
  VI->SetValeur(1, 3, 0);
  EXPECT_EQ(VI->Seuil(1, 3), 0);
  VI->SetValeur(2, 3, 9);
  EXPECT_EQ(VI->Seuil(2, 3), 1);
  VI->SetValeurSurDomaine(Semaines({1, 2}), 4, -3);
  EXPECT_EQ(VI->Seuil(1, 4), -3);
  EXPECT_EQ(VI->Seuil(2, 4), -3);
  VI->SetValeurSurDomaine(Semaines({1, 2}), 5, 3);
  EXPECT_EQ(VI->Seuil(1, 5), 1);
}

TEST_F(ValeursIntermediaires, ValeurDepassement) {
  struct Cas {
    int32_t Valeur;
    bool Divise;
    int32_t Attendu;
  };
  // The overrun is 1 minus the value: -3 gives 4 and 5 gives -4. For -2147483647 the result would
  // not fit in 32 bits and is held at 2147483647, which -2147483646 reaches exactly. Divided, it
  // is a quarter rounded up: 4 gives 1, 1 gives 1 and 9 gives 3.
  const Cas cas[] = {{-3, false, 4},
                     {-3, true, 1},
                     {-2147483647, false, 2147483647},
                     {-2147483647, true, 536870912},
                     {0, false, 1},
                     {0, true, 1},
                     {-2147483646, false, 2147483647},
                     {5, false, -4},
                     {-8, true, 3}};
  for (const Cas& c : cas) {
    VI->SetValeur(1, 0, c.Valeur);
    VI->DiviserLesDepassements = c.Divise;
    EXPECT_EQ(VI->ValeurDepassement(1, 0), c.Attendu) << c.Valeur << " " << c.Divise;
  }
}

TEST_F(ValeursIntermediaires, DecrementsDeBits) {
  // In the bit form a value is a set of flags, and a crossing is the removal of the last one. A
  // value that is already 0 has nothing to lose, so the first call returns false.
  VI->InitialiserValeurs(0, Annee());
  EXPECT_FALSE(VI->DecrementerBits(1, 3, 3, 1, nullptr, 0x3, nullptr, DiagDemiPensionPasDeService,
                                   PourCours, true));
  VI->IncrementerBits(1, 3, 4, 0x6);
  EXPECT_EQ(VI->GetValeurBits(1, 4), 0x6u);
  // 0x6 without 0x2 leaves 0x4, so no crossing yet. Removing 0x4 next leaves 0 and forbids place
  // 3, while place 4, outside the range, keeps its flags.
  EXPECT_FALSE(VI->DecrementerBits(1, 3, 3, 1, nullptr, 0x2, nullptr, DiagDemiPensionPasDeService,
                                   PourCours, true));
  EXPECT_TRUE(VI->DecrementerBits(1, 3, 3, 1, nullptr, 0x4, nullptr, DiagDemiPensionPasDeService,
                                  PourCours, true));
  EXPECT_FALSE(VP.Possible(1, 3));
  EXPECT_TRUE(VP.Possible(1, 4));
  // Week 2 alone receives the flag, so the domain form returns week 2 and leaves out week 1, which
  // was 0 before the call.
  VI->IncrementerBits(2, 5, 5, 0x1);
  EXPECT_EQ(VI->DecrementerBits(Semaines({1, 2}), 5, 5, 1, nullptr, 0x1, nullptr,
                                DiagDemiPensionPasDeService, PourCours, true),
            Semaines({2}));
}

TEST_F(ValeursIntermediaires, LimiteeEcritOccupeEtPic) {
  // The fixture initialised VP for a course of duration 1, so VP is initialised again after the
  // change to 2.
  Contexte.CoursAEvaluer.Duree = 2;
  VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  VI->InitialiserValeurs(1, Annee());
  // Without the forbid: it crosses, nothing is forbidden.
  EXPECT_TRUE(
      VI->DecrementerValSurPlaceLimitee(3, 13, 2, nullptr, 1, DiagOccupe, PourCours, {}, false));
  EXPECT_TRUE(VP.Possible(3, 13));
  EXPECT_TRUE(
      VI->DecrementerValSurPlaceLimitee(2, 13, 2, nullptr, 1, DiagOccupe, PourCours, {}, true));
  // A course of duration 2 covers place 13 whether it starts at 12 or at 13, so both starts are
  // forbidden; one starting at 14 does not touch it. With DiagOccupe, DiagPicOccupation is
  // recorded as well.
  for (uint32_t p : {12u, 13u}) {
    EXPECT_FALSE(VP.Possible(2, p));
    EXPECT_EQ(VP.DiagnosticsSemaine(p, 2), TypeDiagnostics({DiagOccupe, DiagPicOccupation})) << p;
  }
  EXPECT_TRUE(VP.Possible(2, 14));
  // The values are refilled so that the next decrement crosses again. DiagVoeuCours is recorded
  // alone, without the peak diagnostic that went with DiagOccupe.
  VI->InitialiserValeurs(1, Annee());
  EXPECT_TRUE(
      VI->DecrementerValSurPlaceLimitee(4, 23, 2, nullptr, 1, DiagVoeuCours, PourCours, {}, true));
  EXPECT_EQ(VP.DiagnosticsSemaine(22, 4), TypeDiagnostics({DiagVoeuCours}));
}

TEST_F(ValeursIntermediaires, DecrementDePlageAvecMasque) {
  TMasqueCours m;
  m.Definir(2);
  // In week 1 the course uses its first place, in week 2 its second, and in week 3 neither, so
  // week 3 is never forbidden below.
  m.Ajouter(Semaines({1}), 0, 1, 1);
  m.Ajouter(Semaines({2}), 1, 1, 1);
  VI->InitialiserValeurs(1, Annee());
  // Start 13 covers 13 (relative 0, week 1) and 14 (relative 1, week 2): the union.
  EXPECT_EQ(VI->DecrementerVal(Semaines({1, 2, 3}), 13, 14, 2, &m, 1, nullptr, DiagVoeuCours,
                               PourCours, true),
            Semaines({1, 2}));
  EXPECT_EQ(VP.DomaineImpossible(13), Semaines({1, 2}));
  // Start 12 has its second place on 13, which is in the range, so week 2 is hit; its first place,
  // 12, lies outside. Start 14 is the opposite: week 1 is hit through 14, and 15 lies outside.
  EXPECT_EQ(VP.DomaineImpossible(12), Semaines({2}));
  EXPECT_EQ(VP.DomaineImpossible(14), Semaines({1}));
}

TEST_F(ValeursIntermediaires, DecrementCumule) {
  std::unique_ptr<TCumulParPlace> cumul = TCumulParPlace::Instancier(VP.InfoBase());
  // One domain per place of the day: in week 1, the fifth place is spared from the first
  // increment.
  TTableauDomaine sauf(10);
  sauf.SetDomaine(4, Semaines({1}));
  cumul->IncrementerValeursSurJourSaufGenants(1, 1, &sauf, 2, 41);
  cumul->IncrementerValeursSurJourSaufGenants(1, 1, nullptr, 1, 42);
  // Place 13 receives 2 from course 41 and 1 from course 42. Place 14 is spared by the first and
  // gets 1. Place 3 belongs to day 0 and is untouched.
  EXPECT_EQ(cumul->GetValeur(1, 13), 3);
  EXPECT_EQ(cumul->GetValeur(1, 14), 1);
  EXPECT_EQ(cumul->GetValeur(1, 3), 0);
  VI->InitialiserValeurs(2, Annee());
  // Against a starting value of 2, place 13 falls to -1 and is forbidden, while place 14 stops at
  // 1, its threshold.
  EXPECT_TRUE(
      VI->DecrementerVal(1, 13, 14, 1, nullptr, *cumul, nullptr, DiagOccupe, PourCours, true));
  EXPECT_FALSE(VP.Possible(1, 13));
  EXPECT_TRUE(VP.Possible(1, 14));
  // The courses behind the accumulated count follow the place into the forbidden result, in the
  // order in which they were added.
  const TGenant* g = VP.GenantsCollectifsParPlace().Tete(13);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->NumeroGenant, 41u);
  EXPECT_EQ(g->FGenantSuivant->NumeroGenant, 42u);

  TCumulParPlace* avant = cumul.get();
  // Releasing clears the caller's pointer and keeps the instance for reuse. The same address comes
  // back with its counts and its list of courses emptied, so nothing leaks from one evaluation to
  // the next.
  TCumulParPlace::Liberer(cumul);
  EXPECT_EQ(cumul, nullptr);
  std::unique_ptr<TCumulParPlace> encore = TCumulParPlace::Instancier(VP.InfoBase());
  EXPECT_EQ(encore.get(), avant);
  EXPECT_EQ(encore->GetValeur(1, 13), 0);
  EXPECT_EQ(encore->Genants().Tete(13), nullptr);
  // Another grid: resized.
  TCumulParPlace::Liberer(encore);
  std::unique_ptr<TCumulParPlace> autre = TCumulParPlace::Instancier(Grille(6, 8));
  EXPECT_EQ(autre->NombrePlaces(), 48);
  // With 6 days of 8 places, day 5 runs from 40 to 47, so this reaches the last place of the
  // resized table.
  autre->IncrementerValeursSurJourSaufGenants(2, 5, nullptr, 1, 3);
  EXPECT_EQ(autre->GetValeur(2, 47), 1);
  TCumulParPlace::Liberer(autre);
}

// The courses in the way of the list at the place in the week, each with
// whether it is so directly.
std::vector<std::pair<uint32_t, bool>> GenantsSemaine(const TGenantsParPlace& AListe,
                                                      uint32_t APlace, int32_t ASemaine) {
  std::vector<std::pair<uint32_t, bool>> r;
  // An entry stays in the list of its place for all the weeks in its domain, so the list is
  // filtered by week. The order of the list is kept, which makes the comparisons sensitive to it.
  for (const TGenant* g = AListe.Tete(int32_t(APlace)); g; g = g->FGenantSuivant)
    if (g->Domaine.Contient(ASemaine))
      r.emplace_back(g->NumeroGenant, g->DomaineOuDirect.Contient(ASemaine));
  return r;
}

// The weeks of a cumulated decrement walked together leave what the week
// form leaves when called for each week in turn: values, forbidden weeks,
// and the in-the-way courses of each forbidden week.
TEST(DecrementCumuleSurDomaine, CommeSemaineParSemaine) {
  struct Cas {
    const char* Nom;
    uint32_t Debut, Fin, Duree;
    bool AvecMasque;
  };
  const Cas KCas[] = {
      {"journée, durée 1", 10, 19, 1, false},
      {"matin, durée 2", 10, 13, 2, false},
      {"après-midi, masque", 15, 19, 2, true},
      {"une place, masque", 14, 14, 2, true},
  };
  const TypeInfoGrilleCalcul g = Grille(5, 10);
  std::unique_ptr<TCumulParPlace> cumul = TCumulParPlace::Instancier(g);
  // Weeks 1..4 of day 1, different counts per week and place; place 14 of
  // week 2 spared by course 41.
  TTableauDomaine sauf(10);
  sauf.SetDomaine(4, Semaines({2}));
  // At most places, weeks 1 to 4 accumulate 1, 3, 3 and 5. From a starting value of 3 with
  // duration 1, week 1 stops at 2 and the others reach 0 or less, so a single walk meets both
  // crossing and non-crossing weeks. At place 14, week 2 accumulates 1 and does not cross.
  for (int32_t s = 1; s <= 4; ++s) {
    cumul->IncrementerValeursSurJourSaufGenants(s, 1, &sauf, s, 41);
    if (s % 2 == 0) cumul->IncrementerValeursSurJourSaufGenants(s, 1, nullptr, 1, 42 + s);
  }
  TMasqueCours masque;
  // Weeks 1 and 2 use the first place of the course and week 3 the second. Week 4 uses none, which
  // tests a week that the mask removes entirely.
  masque.Definir(2);
  masque.Ajouter(Semaines({1, 2}), 0, 1, 1);
  masque.Ajouter(Semaines({3}), 1, 1, 1);
  const TypeDomaine semaines = Semaines({1, 2, 3, 4});
  for (const Cas& c : KCas) {
    SCOPED_TRACE(c.Nom);
    TContexteContraintes contexte{g};
    contexte.CoursAEvaluer.Duree = c.Duree;
    // Two independent results over the same context and the same cumul: une receives the calls
    // week by week, toutes the single call on the domain.
    TValeursPlaces une(g), toutes(g);
    une.Initialiser(&contexte, nullptr, nullptr, Annee(), false);
    toutes.Initialiser(&contexte, nullptr, nullptr, Annee(), false);
    // Declared after the two results, so the leases end and give the tables back before those
    // results are destroyed.
    TBailValeursIntermediaires viUne(une), viToutes(toutes);
    viUne->InitialiserValeurs(3, Annee());
    viToutes->InitialiserValeurs(3, Annee());
    // Forbidden before the walk: the just-tables are emptied first, it crosses again.
    une.InterdirePlace(3, 12, DiagVoeuCours, PourCours, false);
    toutes.InterdirePlace(3, 12, DiagVoeuCours, PourCours, false);
    const TMasqueCours* m = c.AvecMasque ? &masque : nullptr;
    PourChaqueSemaine(semaines, [&](int32_t s) {
      viUne->DecrementerVal(s, c.Debut, c.Fin, c.Duree, m, *cumul, nullptr, DiagOccupe, PourCours,
                            true);
    });
    // The domain form may be used just when this returns true, so the comparison stops here if it
    // does not.
    ASSERT_TRUE(viToutes->DecrementCumulEnDomaine());
    viToutes->DecrementerValSurDomaine(semaines, c.Debut, c.Fin, c.Duree, m, *cumul, DiagOccupe,
                                       PourCours);
    // The whole week is compared, not just the range: with duration 2, a start before Debut can be
    // affected too, and a place that should be untouched must match as well.
    for (uint32_t p = 0; p < g.PlacesParSemaine; ++p) {
      EXPECT_EQ(une.DomaineImpossible(p), toutes.DomaineImpossible(p)) << "place " << p;
      for (int32_t s = 1; s <= 4; ++s) {
        EXPECT_EQ(viUne->GetValeur(s, p), viToutes->GetValeur(s, p)) << p << " " << s;
        EXPECT_EQ(une.DiagnosticsSemaine(p, s), toutes.DiagnosticsSemaine(p, s)) << p << " " << s;
        EXPECT_EQ(GenantsSemaine(une.GenantsParPlace(), p, s),
                  GenantsSemaine(toutes.GenantsParPlace(), p, s))
            << "seuls " << p << " " << s;
        EXPECT_EQ(GenantsSemaine(une.GenantsCollectifsParPlace(), p, s),
                  GenantsSemaine(toutes.GenantsCollectifsParPlace(), p, s))
            << "collectifs " << p << " " << s;
      }
    }
  }
  TCumulParPlace::Liberer(cumul);
}

// Diagnostics, a relaxing subclass or the decrement trace keep the week form.
TEST_F(ValeursIntermediaires, DecrementCumuleSurDomaineSansDiagnostics) {
  // The fixture passes no diagnostics object, so the domain form is allowed; initialising VP with
  // one turns it off.
  EXPECT_TRUE(VI->DecrementCumulEnDomaine());
  TDiagnostics diagnostics(nullptr, 50, Annee());
  VP.Initialiser(&Contexte, &diagnostics, nullptr, Annee(), false);
  EXPECT_FALSE(VI->DecrementCumulEnDomaine());
}

TEST_F(ValeursIntermediaires, LignesDeTrace) {
  std::vector<UString> lignes;
  // Reset first, so that channels and hooks set elsewhere do not add lines to those counted below.
  TracesCalculateur().Reinitialiser();
  TracesCalculateur().SortieDebogueur = [&](const UString& L) { lignes.push_back(L); };
  TracesCalculateur().TracesActives = {tcEvaluationDecrementVI};
  OptionsLibrairies().trace.actif = true;
  VI->SetTexteObjetTrace(u"VI1");
  VI->InitialiserValeurs(3, Annee());
  // 3 - 2 = 1 crosses nothing, yet the line is written: the trace follows decrements, not
  // crossings. The domain call writes a single line for both weeks, with the lowest result, 3 - 1
  // = 2.
  VI->DecrementerValPlace(4, 7, 2, DiagVoeuCours, PourCours, false);
  VI->DecrementerValPlace(Semaines({4, 5}), 8, 1, DiagVoeuCours, PourCours, false);
  VI->InitialiserValeurs(0, Annee());
  VI->IncrementerBits(2, 9, 9, 0x6);
  VI->DecrementerBits(2, 9, 9, 1, nullptr, 0x2, nullptr, DiagVoeuCours, PourCours, false);
  // The switch and the traces are put back before the assertions, because a failed ASSERT leaves
  // the test at once and the hook refers to a local vector.
  OptionsLibrairies().trace.actif = false;
  TracesCalculateur().Reinitialiser();
  const UString diag = LibelleTraceDiagnostic(DiagVoeuCours);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], u"          décrément VI VI1 place 7 sem 4 val 2 résultat 1 diag " + diag);
  EXPECT_EQ(lignes[1], u"          décrément VI VI1 place 8 dom " + Semaines({4, 5}).ToString() +
                           u" val 1 résultatMin 2 diag " + diag);
  // Bit values are written in hexadecimal after a dollar sign: 6 without 2 leaves 4. Filling the
  // table and adding bits write no line, which is why three are expected.
  EXPECT_EQ(lignes[2],
            u"          décrément bits VI VI1 place 9 sem 2 valbits $2 avant $6 résultat $4 diag " +
                diag);
}

TEST(ReserveVI, InstancesParTailleEtReutilisees) {
  TContexteContraintes contexte{Grille(5, 10)};
  TValeursPlaces a(Grille(5, 10)), b(Grille(5, 10)), petit(Grille(2, 4));
  // The reserve is shared by the whole process, so instances left by earlier tests are dropped
  // before counting.
  ReserveVI().Vider();
  TValeursIntermediaires* va = a.InstancierValeursIntermediaires();
  TValeursIntermediaires* vb = b.InstancierValeursIntermediaires();
  TValeursIntermediaires* vp = petit.InstancierValeursIntermediaires();
  EXPECT_NE(va, vb);
  EXPECT_EQ(va->ValeursPlaces(), &a);
  EXPECT_EQ(vb->ValeursPlaces(), &b);
  // Instances in use are counted too. The two grids of 50 places each hold a separate instance
  // while both are in use.
  ASSERT_EQ(ReserveVI().Count(), 3);
  EXPECT_EQ(ReserveVI().Element(0).NombrePlaces(), 8);  // in increasing order of places
  TValeursIntermediaires* premier = va;
  a.LibererValeursIntermediaires(va);
  EXPECT_EQ(va, nullptr);
  // The instance released by a is given to b: reuse depends on the size of the grid, not on which
  // TValeursPlaces asked before.
  EXPECT_EQ(b.InstancierValeursIntermediaires(), premier);
  EXPECT_EQ(ReserveVI().Count(), 3);
  // Emptying keeps the instances in use.
  b.LibererValeursIntermediaires(vb);
  // vb is idle and is dropped; premier and vp are still in use, which leaves 2.
  a.ViderValeursIntermediaires();
  EXPECT_EQ(ReserveVI().Count(), 2);
  TValeursIntermediaires* loue = nullptr;
  {
    TBailValeursIntermediaires bail(a);
    loue = bail.get();
    EXPECT_EQ(bail->ValeursPlaces(), &a);
  }
  // The end of the lease detaches the table from a but does not delete it, so the pointer can
  // still be read here. It would not be valid after the reserve is emptied.
  EXPECT_EQ(loue->ValeursPlaces(), nullptr);
  b.LibererValeursIntermediaires(premier);
  petit.LibererValeursIntermediaires(vp);
  ReserveVI().Vider();
  EXPECT_EQ(ReserveVI().Count(), 0);
}

class Violable : public ::testing::Test {
 protected:
  Violable() {
    TypeInfoGrilleCalcul g;
    // The sizes come from the test base, so the expected places below are computed from PPJ and
    // PPS and not written as fixed numbers.
    Base.B()->ParametresGrille()->GetInfoGrilleCalcul(g);
    PPJ = g.PlacesParJour;
    PPS = g.PlacesParSemaine;
  }
  essai::TBaseMoteurEssai Base;
  uint32_t PPJ = 0, PPS = 0;
};

TEST_F(Violable, PreparerEtPlager) {
  TypeInfoGrilleCalcul g;
  Base.B()->ParametresGrille()->GetInfoGrilleCalcul(g);
  TValeursPlaces vp(g);
  TContexteContraintes contexte(g);
  contexte.RessourceAEvaluer = {TypeGenreRessource::Classe, 8};
  vp.Initialiser(&contexte, nullptr, nullptr, Annee(), false);
  TViolable v(Base.B(), DiagDemiJourneeTravaillee);
  // Set to a non-zero value so that the check below proves PreparerViolation resets it.
  v.PreViolation.FCoursEsclave = 3;
  v.PreparerViolation(vp, Semaines({2, 3}));
  EXPECT_EQ(v.PreViolation.FIdentite.FDiagnostic, DiagDemiJourneeTravaillee);
  EXPECT_EQ(v.PreViolation.FIdentite.FGenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(v.PreViolation.FIdentite.FNumeroRessource, 8u);
  EXPECT_EQ(v.PreViolation.FIdentite.FDernierJour, 6);
  EXPECT_EQ(v.PreViolation.FDomaine, Semaines({2, 3}));
  // PPS is one past the last place of the week. Further down, a half-board start equal to it means
  // that no half-board applies.
  EXPECT_EQ(v.PreViolation.FDureeDP, PPS);
  EXPECT_EQ(v.PreViolation.FCoursEsclave, 0u);
  EXPECT_TRUE(v.DeltaSeuilViolation.FRespecte);
  EXPECT_EQ(vp.ContrainteViolable(), nullptr);  // plain place values keep none

  // The afternoon starts at place 6 of the day, so a day needs at least 7 places for the numbers
  // below to make sense.
  ASSERT_GE(PPJ, 7u);
  // Complicity at the day's fourth place, morning ending at 4, afternoon at 6.
  const uint32_t debut = 2 * PPJ + 3;
  // The end place is inclusive, so debut to debut + 2 gives a duration of 3, and dividing by PPJ
  // gives day 2. Half-board fills the gap between the two bounds: it starts at place 4 of the day
  // and lasts 6 - 4 = 2.
  v.PlagerViolation(debut, debut + 2, pvMatinOuSoir, 4, 6);
  EXPECT_EQ(v.PreViolation.FDebutComplicite, debut);
  EXPECT_EQ(v.PreViolation.FDureeComplicite, 3u);
  EXPECT_EQ(v.PreViolation.FIdentite.FPremierJour, 2);
  EXPECT_EQ(v.PreViolation.FDebutDP, 2 * PPJ + 4);
  EXPECT_EQ(v.PreViolation.FDureeDP, 2u);
  // With no usable morning end, the start becomes PPS and the duration 0. Equal bounds, 5 and 5,
  // leave no gap and also give PPS.
  v.PlagerViolation(debut, debut, pvMatin, 0xFFFFFFFF, 6);
  EXPECT_EQ(v.PreViolation.FDebutDP, PPS);
  EXPECT_EQ(v.PreViolation.FDureeDP, 0u);
  v.PlagerViolation(debut, debut, pvMatin, 5, 5);
  EXPECT_EQ(v.PreViolation.FDebutDP, PPS);

  // Widens the violation to the whole week, replacing the day range set by the calls above, and
  // leaves no half-board start.
  v.PlagerViolationSemaine();
  EXPECT_EQ(v.PreViolation.FDebutComplicite, 0u);
  EXPECT_EQ(v.PreViolation.FDureeComplicite, PPS);
  EXPECT_EQ(v.PreViolation.FIdentite.FPlage, pvSemaine);
  EXPECT_EQ(v.PreViolation.FIdentite.FDernierJour, TypeJourSemaine(g.JoursParSemaineMoins1));
  EXPECT_EQ(v.PreViolation.FDebutDP, PPS);

  TypePreViolation pv;
  TypeDeltaSeuilViolation delta;
  // Starts at 9 so that the 0 expected afterwards proves the call writes it.
  int32_t increment = 9;
  v.SurRequeteViolation(pv, delta, increment);
  EXPECT_EQ(pv.FDureeComplicite, PPS);
  EXPECT_TRUE(delta.FRespecte);
  EXPECT_EQ(increment, 0);
}

// The half-board days of a range are kept for one evaluation of the
// context: a change between evaluations, or outside one, is seen at once.
TEST_F(Violable, JoursDeDemiPensionLusPourUneEvaluation) {
  ASSERT_GE(PPJ, 7u);
  auto& grille = *Base.B()->ParametresGrille();
  grille.SetActivationDemiPension(true);
  // Half-board ends at 5 and applies on day 2 but not on day 3. The days are then swapped to see
  // when the change is noticed.
  grille.SetFinDemiPension(5);
  grille.SetJoursConcernesDemiPension(2, true);
  grille.SetJoursConcernesDemiPension(3, false);
  TContexteContraintesCours ctx(Base.B(), false);
  TValeursPlaces vp(ctx.InfoBase);
  vp.Initialiser(&ctx, nullptr, nullptr, Annee(), false);
  TViolable v(Base.B(), DiagDemiJourneeTravaillee);
  // A morning ending after the afternoon's start: the day's half-board.
  auto debutDP = [&](uint32_t AJour) {
    v.PreparerViolation(vp, Annee());
    v.PlagerViolation(AJour * PPJ, AJour * PPJ + 1, pvMatinOuSoir, 6, 4);
    return v.PreViolation.FDebutDP;
  };
  ctx.OuvrirEvaluation();
  EXPECT_EQ(debutDP(2), 5u);
  EXPECT_EQ(debutDP(3), PPS);
  // Day 2 is asked again after day 3, so an answer kept for one day must not be returned for
  // another.
  EXPECT_EQ(debutDP(2), 5u);
  ctx.FermerEvaluation();
  // Changed while no evaluation is open. The next two calls are also made outside one, so they
  // must read the settings afresh instead of reusing the earlier answers.
  grille.SetJoursConcernesDemiPension(2, false);
  grille.SetJoursConcernesDemiPension(3, true);
  EXPECT_EQ(debutDP(2), PPS) << "fermee";
  EXPECT_EQ(debutDP(3), 5u) << "fermee";
  ctx.OuvrirEvaluation();
  EXPECT_EQ(debutDP(2), PPS) << "ouverte";
  EXPECT_EQ(debutDP(3), 5u) << "ouverte";
  ctx.FermerEvaluation();
  // Day 3 is still marked, but with half-board switched off as a whole the next evaluation finds
  // none, so the general switch takes precedence over the day.
  grille.SetActivationDemiPension(false);
  ctx.OuvrirEvaluation();
  EXPECT_EQ(debutDP(3), PPS) << "sans demi-pension";
  ctx.FermerEvaluation();
}

}  // namespace valeurs_intermediaires_test
}  // namespace tessaron
