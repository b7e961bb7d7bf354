/*
 * Checks the tables of a timetable grid whose cells are a week and a place, the places being
 * numbered day after day, so that in a grid of five days of ten, place 23 is the fourth of the
 * third day. The first tests run short tables of cases with their expected results; later fixtures
 * add a year with a calendar, then a capture of trace lines. The last fixture sends one random
 * sequence of operations to the real structures and to a literal counterpart and compares both
 * after each step. A context takes effect through Initialiser, so tests change Contexte first and
 * then call it again.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/engine/tests/ValeursPlacesLitteralesEssai.h"

namespace tessaron {
namespace valeurs_places_test {

using essai::Annee;
using essai::Semaines;
constexpr auto PourCours = TypeGenreDiagnostic::DiagnoPourCours;
constexpr auto PourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// Derives the totals from the two sizes so that they agree: Grille(5, 10) gives 50 places per week
// and the last indexes 4, 9 and 49. Both sizes must be at least 1, since the subtractions are
// unsigned and 0 - 1 would wrap to 4294967295.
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

// A mask whose relative place k holds the weeks given for it.
TMasqueCours Masque(std::initializer_list<TypeDomaine> APlaces) {
  // The size is set before any place is filled, and k follows the order of the list: the first
  // domain given belongs to the course's first place, relative place 0.
  TMasqueCours m;
  m.Definir(int32_t(APlaces.size()));
  int32_t k = 0;
  for (const TypeDomaine& d : APlaces) m.Ajouter(d, k++, 1, 1);
  return m;
}

// Walks the places upwards, so the result is sorted and can be compared directly with a literal
// list. A week in which nothing is forbidden gives an empty vector.
std::vector<uint32_t> PlacesImpossibles(const TValeursPlaces& AVP, int32_t ASemaine) {
  std::vector<uint32_t> r;
  for (uint32_t p = 0; p < uint32_t(AVP.NombrePlaces()); ++p)
    if (!AVP.Possible(ASemaine, p)) r.push_back(p);
  return r;
}

// Five days of ten places, a course of AContexte's duration.
class ValeursPlaces : public ::testing::Test {
 protected:
  // A duration of 1 fits at every place, so a test begins with no start forbidden by the grid. VP
  // receives the address of Contexte, which is declared before it and therefore destroyed after
  // it. The two null pointers mean that tests wanting a diagnostics store must call Initialiser
  // again with one.
  ValeursPlaces() {
    Contexte.CoursAEvaluer.Duree = 1;
    Contexte.RessourceAEvaluer = {TypeGenreRessource::Professeur, 5};
    VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  }

  TContexteContraintes Contexte{Grille(5, 10)};
  TValeursPlaces VP{Grille(5, 10)};
};

TEST(IncrementSature, BornesEtSentinelles) {
  struct Cas {
    int32_t Valeur, Increment, Attendu;
  };
  // The two ends behave differently. 2147483647 caps a sum but can be left again: minus 5 gives
  // 2147483642. -2147483647 as a value is sticky: plus 5 or minus 5 leaves it there. Ordinary sums
  // stop one above it, -2147483645 - 5 giving -2147483646, so a subtraction does not produce the
  // sentinel by accident. As an increment the same number is plain arithmetic: 5 - 2147483647 =
  // -2147483642.
  const Cas cas[] = {
      {2147483645, 5, 2147483647},    {2147483647, 5, 2147483647},
      {2147483647, -5, 2147483642},   {-2147483645, -5, -2147483646},
      {-2147483646, -1, -2147483646}, {-2147483647, 5, -2147483647},
      {-2147483647, -5, -2147483647}, {7, 0, 7},
      {5, 2147483647, 2147483647},    {5, -2147483647, -2147483642},
      {-5, -2147483647, -2147483646}, {-2147483648, 1, -2147483647},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(IncrementSature(c.Valeur, c.Increment), c.Attendu) << c.Valeur << " " << c.Increment;
}

TEST(ValeursHebdoParPlace, AgregatsSurUnDomaine) {
  TValeursHebdoParPlace v(3);
  v.SetValeur(1, 0, 10);
  v.SetValeur(2, 0, -2147483647);
  v.SetValeur(3, 0, 7);
  EXPECT_EQ(v.GetValeurMoyenneSurDomaine(Semaines({1, 2, 3}), 0), -1073741823);
  // (10 + 7) / 2 is 8.5 and comes out as 8: the mean is a truncated integer.
  EXPECT_EQ(v.GetValeurMoyenneSurDomaine(Semaines({1, 3}), 0), 8);
  // An empty domain has defined answers: the mean is 0, while the minimum and maximum, checked
  // below, are the opposite ends of int32_t, the neutral start of each search. A caller must not
  // read those two as stored values.
  EXPECT_EQ(v.GetValeurMoyenneSurDomaine({}, 0), 0);
  EXPECT_EQ(v.GetValeurMinSurDomaine(Semaines({1, 2, 3}), 0), -2147483647);
  EXPECT_EQ(v.GetValeurMinSurDomaine({}, 0), 2147483647);
  EXPECT_EQ(v.GetValeurMaxSurDomaine(Semaines({1, 2, 3}), 0), 10);
  EXPECT_EQ(v.GetValeurMaxSurDomaine({}, 0), INT32_MIN);
  v.SetValeur(4, 0, 2147483647);
  EXPECT_EQ(v.GetValeurMoyenneSurDomaine(Semaines({4, 1}), 0),
            1073741823);  // 10 + MaxInt sticks at MaxInt
  EXPECT_EQ(v.GetValeurMaxSurDomaine(Semaines({1, 4}), 0), 2147483647);

  v.IncrementerValeur(Semaines({1, 2, 5}), 2, 3);
  EXPECT_EQ(v.GetValeur(5, 2), 3);
  // Vider has to clear weeks 1 to 52 of all three places, whether they were written by SetValeur
  // or by IncrementerValeur. From that zero state, InitialiserValeurs(4, {2}) then shows up in
  // week 2 and leaves week 3 at 0.
  v.Vider();
  for (int32_t w = 1; w <= 52; ++w)
    for (uint32_t p = 0; p < 3; ++p) EXPECT_EQ(v.GetValeur(w, p), 0);
  v.InitialiserValeurs(4, Semaines({2}));
  EXPECT_EQ(v.GetValeur(2, 1), 4);
  EXPECT_EQ(v.GetValeur(3, 1), 0);
}

// The domain forms touch and read the domain's weeks only, wherever they
// fall in the place's slots; the other weeks and places hold larger values.
TEST(ValeursHebdoParPlace, DomaineSeulementSurSesSemaines) {
  TypeDomaine impaires, toutes = DomaineToutesSemaines();
  for (int32_t w = 1; w <= 52; w += 2) impaires = impaires + Semaines({w});
  // The domains go from one week to the whole year and include both ends, 1 and 52, runs of
  // neighbours, scattered weeks and every second week, so that a shortcut for dense or sparse
  // domains is met in both directions.
  const TypeDomaine domaines[] = {Semaines({1}),
                                  Semaines({7, 8}),
                                  Semaines({8, 9, 15, 16}),
                                  Semaines({52}),
                                  Semaines({1, 52}),
                                  Semaines({23, 24, 25, 31, 40, 47}),
                                  impaires,
                                  toutes};
  for (const TypeDomaine& d : domaines) {
    SCOPED_TRACE(d.Valeur());
    TValeursHebdoParPlace v(3);
    // The filling makes every cell distinct: place 1 holds 1101 to 1152 and place 2 holds 2101 to
    // 2152. The domain's weeks at place 1 are then lowered to 1000 - w, at most 999, so a maximum
    // that strays to another week of the place returns at least 1101 and fails. For weeks 7 and 8
    // the expected maximum is 993.
    for (uint32_t p = 0; p < 3; ++p)
      for (int32_t w = 1; w <= 52; ++w) v.SetValeur(w, p, 1000 * int32_t(p) + 100 + w);
    int32_t attendu = INT32_MIN;
    PourChaqueSemaine(d, [&](int32_t w) {
      v.SetValeur(w, 1, 1000 - w);
      attendu = std::max(attendu, 1000 - w);
    });
    EXPECT_EQ(v.GetValeurMaxSurDomaine(d, 1), attendu);
    v.SetValeurSurDomaine(d, 1, -7);
    // Rereads all 156 cells, since a write that spills into a neighbouring week or place would not
    // show in the domain's own maximum.
    for (uint32_t p = 0; p < 3; ++p)
      for (int32_t w = 1; w <= 52; ++w) {
        const bool posee = p == 1 && d.Contient(w);
        EXPECT_EQ(v.GetValeur(w, p), posee ? -7 : 1000 * int32_t(p) + 100 + w)
            << "week " << w << " place " << p;
      }
    EXPECT_EQ(v.GetValeurMaxSurDomaine(d, 1), -7);
  }
}

TEST_F(ValeursPlaces, InitialiserInterditLesDebutsHorsGrille) {
  struct Cas {
    uint32_t Duree;
    std::vector<uint32_t> Attendues;
  };
  // With three places per course, the last start that fits in a day is its eighth place, so
  // positions 8 and 9 of each day are forbidden: 8 + 3 = 11 exceeds 10. Durations 0 and 1 forbid
  // nothing. Each round calls Initialiser again, which must both read the new duration and drop
  // the previous round's prohibitions.
  const Cas cas[] = {{1, {}}, {0, {}}, {3, {8, 9, 18, 19, 28, 29, 38, 39, 48, 49}}};
  for (const Cas& c : cas) {
    Contexte.CoursAEvaluer.Duree = c.Duree;
    VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
    EXPECT_EQ(PlacesImpossibles(VP, 7), c.Attendues) << c.Duree;
    for (uint32_t p : c.Attendues)
      EXPECT_TRUE(VP.DiagnosticsALaPlace(p, Annee()).Contient(DiagHorsGrille));
  }
  // Longer than a day: nowhere (never a place below 0).
  Contexte.CoursAEvaluer.Duree = 12;
  // Week 3 alone is initialised this time. Week 4 must come out empty although the previous round,
  // run over the whole year with duration 3, had forbidden starts in it: the clearing reaches
  // beyond the domain given.
  VP.Initialiser(&Contexte, nullptr, nullptr, Semaines({3}), false);
  EXPECT_EQ(PlacesImpossibles(VP, 3).size(), 50u);
  EXPECT_TRUE(PlacesImpossibles(VP, 4).empty());
}

TEST_F(ValeursPlaces, InitialiserEfface) {
  // Leaves a trace in each kind of state, namely a value, a cause, a prohibition, the places just
  // forbidden and a blocking course, so that each can be seen to vanish after the second
  // Initialiser.
  VP.IncrementerPlace(Semaines({3}), 4, 5, DiagVoeuCours, PourCours);
  VP.InterdirePlace(Semaines({3}), 6, DiagOccupe, PourCours, true, TGenants::CreateSolo(9));
  VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  EXPECT_EQ(VP.GetValeur(3, 4), 0);
  EXPECT_TRUE(VP.Possible(3, 6));
  EXPECT_TRUE(VP.DiagnosticsALaPlace(4, Annee()).EstVide());
  EXPECT_TRUE(VP.PlacesJusteImpossibles(6).EstVide());
  EXPECT_EQ(VP.GenantsParPlace().Tete(6), nullptr);
}

TEST_F(ValeursPlaces, Lectures) {
  // The two readings answer an empty domain in opposite ways: Possible says no,
  // PossibleSansAssouplissement says yes. A caller that may hold an empty domain has to choose
  // between them knowingly.
  EXPECT_FALSE(VP.Possible(TypeDomaine(), 3));
  EXPECT_TRUE(VP.PossibleSansAssouplissement(TypeDomaine(), 3));
  VP.InterdirePlace(Semaines({2}), 3, DiagVoeuCours, PourCours, false);
  // A domain is possible only if all its weeks are: week 2 alone is enough to refuse weeks 1 and 2
  // together, while week 1 by itself still passes.
  EXPECT_FALSE(VP.Possible(Semaines({1, 2}), 3));
  EXPECT_TRUE(VP.Possible(Semaines({1}), 3));
  EXPECT_FALSE(VP.PossibleSansAssouplissement(2, 3));
  EXPECT_EQ(VP.DomaineImpossible(3), Semaines({2}));
  EXPECT_TRUE(VP.DomaineAssoupli(3).EstVide());
  // One of the 50 places is forbidden in week 2, leaving 49. With no week given the count is 0 and
  // not 50, in line with Possible on an empty domain.
  EXPECT_EQ(VP.NombrePlacesPossibles(Semaines({2})), 49);
  EXPECT_EQ(VP.NombrePlacesPossibles({}), 0);
  TypeDomainesFrequences f{};
  // Weeks 1 to 3 are asked for through the first frequency domain, the others being empty; week 2
  // is forbidden at place 3, so weeks 1 and 3 remain.
  f[0] = Semaines({1, 2, 3});
  EXPECT_EQ(VP.DomainePossible(f, 3), Semaines({1, 3}));
}

TEST_F(ValeursPlaces, InterdireSurPlaceCouvreLesDebuts) {
  struct Cas {
    uint32_t Place, Duree;
    std::vector<uint32_t> Attendues;
  };
  // A course of length n covers place P when it starts between P - n + 1 and P, cut to the starts
  // that stay inside the day. For 12 and 3 that is 10 to 12; for 1 and 3 the day's beginning cuts
  // it to 0 and 1; for 19 and 3 only 17 is left, as 18 and 19 would run past the day. Length 0
  // acts as 1. The context's own duration stays 1, so the lists show nothing but the call's
  // effect.
  const Cas cas[] = {
      {12, 3, {10, 11, 12}},
      {1, 3, {0, 1}},
      {19, 3, {17}},
      {15, 1, {15}},
      {15, 0, {15}},
      {9, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};  // longer than the day: the unsigned end keeps AFin
  for (const Cas& c : cas) {
    VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
    EXPECT_EQ(VP.InterdireSurPlace(Semaines({4}), c.Place, c.Duree, nullptr, DiagOccupe, PourCours),
              Semaines({4}));
    EXPECT_EQ(PlacesImpossibles(VP, 4), c.Attendues) << c.Place << "/" << c.Duree;
  }
}

TEST_F(ValeursPlaces, DiagAucunNInterditQueParInterdireBrut) {
  const TypeDomaine d = Semaines({5});
  // DiagAucun means that there is no cause, and these four entry points then write nothing and
  // report nothing forbidden. InterdireBrut has no such filter: it forbids the place, returns the
  // whole domain and records DiagAucun itself as the cause.
  EXPECT_FALSE(VP.InterdirePlace(5, 3, DiagAucun, PourCours, true));
  EXPECT_TRUE(VP.InterdirePlace(d, 3, DiagAucun, PourCours, true).EstVide());
  EXPECT_TRUE(VP.Interdire(d, 3, 4, 1, nullptr, nullptr, DiagAucun, PourCours, true).EstVide());
  EXPECT_TRUE(VP.InterdireSurPlace(d, 3, 1, nullptr, DiagAucun, PourCours).EstVide());
  EXPECT_TRUE(PlacesImpossibles(VP, 5).empty());
  EXPECT_EQ(VP.InterdireBrut(d, 3, DiagAucun, PourCours, {}), d);
  EXPECT_EQ(PlacesImpossibles(VP, 5), std::vector<uint32_t>{3});
  EXPECT_TRUE(VP.DiagnosticsSemaine(3, 5).Contient(DiagAucun));
}

TEST_F(ValeursPlaces, GenantsDirectsOuCollectifs) {
  // List 0 holds one blocking course and list 1 holds two, because the number of blockers is what
  // decides between the direct and the collective lists in the cases below.
  TGenantsParPlace source(2);
  source.AjouterGenant(21, 0, Annee(), true);
  source.AjouterGenant(22, 1, Annee(), true);
  source.AjouterGenant(23, 1, Annee(), true);
  struct Cas {
    TypeDiagnostic Cause;
    TGenants Genants;
    bool Direct, Collectif, CommeDirect;
  };
  // One blocker goes to the direct list and two go to the collective one, whichever of the two
  // occupation causes is used. The solo blocker with DiagVoeuCours is also stored as direct, but
  // its DomaineOuDirect stays empty. CommeDirect is compared for direct nodes alone, so its value
  // in the two collective cases has no effect.
  const Cas cas[] = {
      {DiagOccupe, source.GetTGenants(0, 3), true, false, true},
      {DiagOccupe, source.GetTGenants(1, 3), false, true, true},
      {DiagVoeuCours, TGenants::CreateSolo(21), true, false, false},
      {DiagOccupeVerrouilleDure, source.GetTGenants(1, 3), false, true, true},
  };
  for (const Cas& c : cas) {
    VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
    VP.InterdirePlace(Semaines({3}), 7, c.Cause, PourCours, true, c.Genants);
    const TGenant* d = VP.GenantsParPlace().Tete(7);
    const TGenant* k = VP.GenantsCollectifsParPlace().Tete(7);
    ASSERT_EQ(d != nullptr, c.Direct) << c.Cause;
    ASSERT_EQ(k != nullptr, c.Collectif) << c.Cause;
    if (d) {
      EXPECT_EQ(d->NumeroGenant, 21u);
      EXPECT_EQ(d->DomaineOuDirect.EstVide(), !c.CommeDirect);
    }
    if (k) {
      EXPECT_EQ(k->NumeroGenant, 22u);
      ASSERT_NE(k->FGenantSuivant, nullptr);
      EXPECT_EQ(k->FGenantSuivant->NumeroGenant, 23u);
      // The source lists the blocker for the whole year; the node kept here carries week 3 alone,
      // the week that was forbidden.
      EXPECT_EQ(k->Domaine, Semaines({3}));
    }
  }
}

TEST_F(ValeursPlaces, DemiPensionPasDeServiceMasqueMaximaDepasses) {
  VP.IncrementerPlace(2, 4, 1, DiagDemiPensionMaximaDepasses, PourCours);
  EXPECT_TRUE(VP.DiagnosticsALaPlace(4, Annee()).Contient(DiagDemiPensionMaximaDepasses));
  VP.InterdirePlace(Semaines({9}), 4, DiagDemiPensionPasDeService, PourCours, false);
  // Read over the year, week 9's DiagDemiPensionPasDeService hides week 2's
  // DiagDemiPensionMaximaDepasses. The hidden cause is not erased: reading week 2 alone still
  // finds it. The masking therefore depends on the weeks asked for, and a wider domain can show
  // fewer causes.
  const TypeDiagnostics d = VP.DiagnosticsALaPlace(4, Annee());
  EXPECT_TRUE(d.Contient(DiagDemiPensionPasDeService));
  EXPECT_FALSE(d.Contient(DiagDemiPensionMaximaDepasses));
  EXPECT_TRUE(VP.DiagnosticsALaPlace(4, Semaines({2})).Contient(DiagDemiPensionMaximaDepasses));
  // An increment's cause is written also for a zero increment.
  VP.IncrementerPlace(5, 4, 0, DiagVoeuCours, PourCours);
  EXPECT_TRUE(VP.DiagnosticsSemaine(4, 5).Contient(DiagVoeuCours));
}

TEST_F(ValeursPlaces, SurdiagnosticIgnoreLesExclusions) {
  TTableauDomaine exclus(10);
  // All ten entries exclude week 2, so the outcome does not depend on which entry a place looks
  // up.
  for (int32_t i = 0; i < 10; ++i) exclus.SetDomaine(i, Semaines({2}));
  for (const bool sur : {false, true}) {
    VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), true);
    VP.ActiverSurdiagnostic(sur);
    // Without overdiagnosis the excluded week 2 is dropped and week 1 alone is forbidden; with it,
    // both weeks are forbidden and reported. The form taking a single week follows the same rule
    // and returns whether it forbade that week.
    EXPECT_EQ(
        VP.Interdire(Semaines({1, 2}), 3, 4, 1, nullptr, &exclus, DiagVoeuCours, PourCours, true),
        sur ? Semaines({1, 2}) : Semaines({1}));
    EXPECT_EQ(VP.Possible(2, 3), !sur);
    EXPECT_EQ(VP.Interdire(2, 5, 5, 1, nullptr, &exclus, DiagVoeuCours, PourCours, true), sur);
  }
  // Switched on only when the evaluation allows it.
  VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  // The last argument of Initialiser was false, so the request to switch on is ignored without an
  // error.
  VP.ActiverSurdiagnostic(true);
  EXPECT_FALSE(VP.AvecSurdiagnostic());
}

// The range mask table: each start holds the weeks of the smallest relative
// place at which the course meets the range.
TEST_F(ValeursPlaces, TableDeMasqueDUnePlage) {
  // Each relative place gets a week of its own, so the week found at a start tells which relative
  // place was used for it.
  const TMasqueCours m = Masque({Semaines({1}), Semaines({2}), Semaines({3})});
  VP.Interdire(Annee(), 14, 15, 3, &m, nullptr, DiagVoeuCours, PourCours, false);
  struct Cas {
    uint32_t Place;
    TypeDomaine Attendu;
  };
  // Start 12: relative 2 (place 14) first; 13: relative 1; 14 and 15: relative 0.
  const Cas cas[] = {{12, Semaines({3})},
                     {13, Semaines({2})},
                     {14, Semaines({1})},
                     {15, Semaines({1})},
                     {11, {}},
                     {16, {}}};
  for (const Cas& c : cas) EXPECT_EQ(VP.DomaineImpossible(c.Place), c.Attendu) << c.Place;
  // The week form: a start is forbidden when the week is in the mask over the range.
  VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  // For week 2, start 13 puts relative place 1 on 14 and is forbidden; start 14 puts it on 15 and
  // is forbidden as well. Starts 12 and 15 meet the range with weeks 3 and 1 only. The domain form
  // above gave start 14 week 1 alone, because it looks at the smallest relative place, so the two
  // forms are not interchangeable. Week 9 is in no part of the mask and forbids nothing.
  EXPECT_TRUE(VP.Interdire(2, 14, 15, 3, &m, nullptr, DiagVoeuCours, PourCours, false));
  EXPECT_EQ(PlacesImpossibles(VP, 2), (std::vector<uint32_t>{13, 14}));
  EXPECT_FALSE(VP.Interdire(9, 14, 15, 3, &m, nullptr, DiagVoeuCours, PourCours, false));
}

TEST_F(ValeursPlaces, InterdireSurPlageCoursPermutable) {
  const TMasqueCours m = Masque({Semaines({1, 2}), Semaines({1, 2})});
  TDiagnostics store(nullptr, 50, Annee());
  // The constructor initialised VP without a store, so a second call is needed before any range
  // diagnostic can be read back.
  VP.Initialiser(&Contexte, &store, nullptr, Annee(), false);
  // With a length of 2, the starts touching places 13 to 15 are 12 to 15. Start 13, the beginning
  // of the range, stays possible. The range entry of the store follows the cells and not the
  // starts: 13 is marked although it can still be chosen, and 12 is not marked although it is
  // forbidden.
  VP.InterdireSurPlageCoursPermutable(Semaines({1}), 13, 15, 2, m, DiagOccupe, PourCours);
  EXPECT_EQ(PlacesImpossibles(VP, 1),
            (std::vector<uint32_t>{12, 14, 15}));  // every start but 13 itself
  for (uint32_t q = 13; q <= 15; ++q)
    EXPECT_TRUE(store.GetDiagnostics(Annee(), q, TDiagnostics::KEntreePlage).Contient(DiagOccupe));
  EXPECT_TRUE(store.GetDiagnostics(Annee(), 12, TDiagnostics::KEntreePlage).EstVide());
}

// The blue range: a cell is marked only in the weeks in which every start
// covering it was just forbidden; some causes mark it for every week given.
TEST_F(ValeursPlaces, PlageBleue) {
  // The length has to be set before Initialiser: with two places per course, cell q is covered by
  // starts q - 1 and q, and that pair decides whether the cell is marked.
  Contexte.CoursAEvaluer.Duree = 2;
  TDiagnostics store(nullptr, 50, Annee());
  auto plage = [&](uint32_t q) {
    return store.GetDiagnostics(Annee(), q, TDiagnostics::KEntreePlage);
  };
  auto plageSemaine = [&](uint32_t q, int32_t w) {
    return store.GetDiagnostics(Semaines({w}), q, TDiagnostics::KEntreePlage);
  };
  VP.Initialiser(&Contexte, &store, nullptr, Annee(), false);
  // Place 14 for week 1, places 13 and 14 for week 2: cell 14 is covered by starts 13 and 14.
  VP.InterdirePlace(Semaines({1, 2}), 14, DiagVoeuCours, PourCours, true);
  // Only start 14 is forbidden so far. Cell 14 can still be reached from start 13 and cell 15 from
  // start 15, so neither is marked.
  EXPECT_TRUE(plage(14).EstVide());
  EXPECT_TRUE(plage(15).EstVide());
  VP.Interdire(Semaines({2}), 13, 14, 0, nullptr, nullptr, DiagVoeuCours, PourCours, true);
  EXPECT_TRUE(plageSemaine(14, 2).Contient(DiagVoeuCours));
  EXPECT_TRUE(plageSemaine(14, 1).EstVide());
  // A listed cause marks the cell for the weeks given, forbidden or not.
  VP.NotifierPlageBleue(Semaines({7}), 30, 30, 2, DiagIndisponibiliteCours, PourCours);
  EXPECT_TRUE(plageSemaine(30, 7).Contient(DiagIndisponibiliteCours));
  VP.NotifierPlageBleue(Semaines({7}), 31, 31, 2, DiagVoeuCours, PourCours);
  EXPECT_TRUE(plageSemaine(31, 7).EstVide());
}

TEST_F(ValeursPlaces, CopierValeursDe) {
  TValeursPlaces source(VP.InfoBase());
  source.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  source.IncrementerPlace(Semaines({1}), 4, 10, DiagVoeuCours, PourCours);
  source.IncrementerPlace(Semaines({2}), 4, 20, DiagVoeuCours, PourCours);
  source.InterdirePlace(Semaines({2, 9}), 4, DiagOccupe, PourCours, false,
                        TGenants::CreateSolo(31));
  source.NombreJoursASucrer = 3;
  source.PourNbRessources = 2;
  // Gives the target prohibitions of its own: week 1 lies within the copied weeks, week 5 outside
  // them, and place 6 is not copied at all.
  VP.InterdirePlace(Semaines({5, 1}), 4, DiagVoeuRessource, PourCours, false);
  VP.InterdirePlace(Semaines({5}), 6, DiagVoeuRessource, PourCours, false);
  VP.CopierValeursDe(source, Semaines({1, 2, 3}), 4);
  struct Cas {
    int32_t Semaine, Valeur;
    bool Possible;
  };
  // Weeks 1 to 3 receive a single value, 10, although the source holds 10, 20 and 0 there.
  // Possibility is copied week by week: week 1 becomes possible again and week 2 impossible.
  // Outside the copied weeks the target keeps its state, so week 5 stays forbidden and week 9,
  // forbidden in the source, stays possible.
  const Cas cas[] = {{1, 10, true}, {2, 10, false}, {3, 10, true}, {5, 0, false}, {9, 0, true}};
  for (const Cas& c : cas) {
    EXPECT_EQ(VP.GetValeur(c.Semaine, 4), c.Valeur) << c.Semaine;
    EXPECT_EQ(VP.Possible(c.Semaine, 4), c.Possible) << c.Semaine;
  }
  // The place's causes are replaced as a whole and not merged: DiagVoeuRessource is gone from
  // every week of place 4, even though week 5 remains impossible.
  EXPECT_EQ(VP.DiagnosticsALaPlace(4, Annee()), TypeDiagnostics({DiagVoeuCours, DiagOccupe}));
  EXPECT_FALSE(VP.Possible(5, 6));  // other places untouched
  ASSERT_NE(VP.GenantsParPlace().Tete(4), nullptr);
  EXPECT_EQ(VP.GenantsParPlace().Tete(4)->NumeroGenant, 31u);
  EXPECT_EQ(VP.NombreJoursASucrer, 3);
  EXPECT_EQ(VP.PourNbRessources, 2);
}

TEST_F(ValeursPlaces, CopierPuisValider) {
  VP.IncrementerPlace(Semaines({1}), 4, 10, DiagVoeuCours, PourCours);
  VP.InterdirePlace(Semaines({2}), 5, DiagOccupe, PourCours, true, TGenants::CreateSolo(3));
  VP.NombreJoursASucrer = 2;
  TValeursPlaces copie(VP.InfoBase());
  // This prohibition exists in the copy alone; Copier must remove it together with its
  // diagnostics, since it replaces the state and does not add to it.
  copie.InterdirePlace(Semaines({7}), 9, DiagOccupe, PourCours, true);
  copie.Copier(VP);
  EXPECT_EQ(copie.GetValeur(1, 4), 10);
  EXPECT_FALSE(copie.Possible(2, 5));
  EXPECT_TRUE(copie.Possible(7, 9));
  EXPECT_TRUE(copie.DiagnosticsALaPlace(9, Annee()).EstVide());
  // Place 5 is impossible in week 2 after the copy, but the record of places just forbidden comes
  // out empty.
  EXPECT_TRUE(copie.PlacesJusteImpossibles(5).EstVide());
  EXPECT_EQ(copie.NombreJoursASucrer, 2);
  ASSERT_NE(copie.GenantsParPlace().Tete(5), nullptr);

  Contexte.CoursAEvaluer.Numero = 12;
  // 50 is one past the last place, 49, so it names no place of the grid and the evaluation serves
  // any place; place 4 is accepted below. With a real place, as in PlaceUniqueEvaluee, the answer
  // holds for that place alone.
  Contexte.CoursAEvaluer.PlaceUnique = 50;
  Contexte.SetDiagnosticsInactifs({DiagVoeuCours});
  VP.Initialiser(&Contexte, nullptr, nullptr, Semaines({1, 2, 3}), false);
  // Course, weeks and inactive causes already match, but an evaluation counts as valid only once
  // ValiderSurContexte has been called. That call also detaches the context, so the later
  // comparisons rest on what was recorded at that moment.
  EXPECT_FALSE(VP.EstValidePourCoursSurPlaceUnique(12, Semaines({1}), Annee(), {DiagVoeuCours}, 4));
  VP.ValiderSurContexte();
  EXPECT_EQ(VP.Contexte, nullptr);
  struct Cas {
    uint32_t Cours;
    TypeDomaine Domaine, Calculateur;
    TypeDiagnostics Inactifs;
    uint32_t Place;
    bool Attendu;
  };
  // The evaluation covers course 12, weeks 1 to 3 and DiagVoeuCours inactive. Weeks 1 and 4 fail
  // because week 4 was not evaluated, yet pass when the calculator's weeks are 1 and 2: the
  // request is first cut down to week 1. A different set of inactive causes is refused too, since
  // it would give other results.
  const Cas cas[] = {
      {12, Semaines({1, 2}), Annee(), {DiagVoeuCours}, 4, true},
      {11, Semaines({1, 2}), Annee(), {DiagVoeuCours}, 4, false},
      {12, Semaines({1, 4}), Annee(), {DiagVoeuCours}, 4, false},
      {12, Semaines({1, 4}), Semaines({1, 2}), {DiagVoeuCours}, 4, true},
      {12, Semaines({1}), Annee(), {}, 4, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(
        VP.EstValidePourCoursSurPlaceUnique(c.Cours, c.Domaine, c.Calculateur, c.Inactifs, c.Place),
        c.Attendu)
        << c.Cours << " " << c.Domaine.ToString().size();
  // Invalidating all but course 12 keeps this evaluation; naming course 13 drops it, which shows
  // as course number 0.
  VP.InvaliderSaufCours(12);
  EXPECT_EQ(VP.CoursEvalue.Numero, 12u);
  VP.InvaliderSaufCours(13);
  EXPECT_EQ(VP.CoursEvalue.Numero, 0u);
}

TEST_F(ValeursPlaces, PlaceUniqueEvaluee) {
  Contexte.CoursAEvaluer.Numero = 12;
  Contexte.CoursAEvaluer.PlaceUnique = 17;
  VP.Initialiser(&Contexte, nullptr, nullptr, Annee(), false);
  VP.ValiderSurContexte();
  EXPECT_TRUE(VP.EstValidePourCoursSurPlaceUnique(12, Semaines({1}), Annee(), {}, 17));
  EXPECT_FALSE(VP.EstValidePourCoursSurPlaceUnique(12, Semaines({1}), Annee(), {}, 18));
}

TEST_F(ValeursPlaces, PlaceHorsGrilleRefuseeAuxPointsDEntree) {
  EXPECT_NO_THROW(VP.ControlerPlace(49));
  try {
    VP.ControlerPlace(50);
    // FAIL returns from the test, so it is reached when ControlerPlace(50) does not throw; an
    // exception of another type passes the handler and fails the test as well.
    FAIL() << "no error";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"La place 50 est hors de la grille (50 places)");
  }
}

// Weeks 1..10 of the year, A odd, B even; a calendar of the periods 1-4,
// 5-8 and 9-10.
class DomainePourEvaluation : public ::testing::Test {
 protected:
  // VP is created here and not in the member list because its grid must first be read from the
  // base. Each of the three periods is linked to the calendar, which is what lets an evaluation
  // fall back on whole periods.
  DomainePourEvaluation() {
    Base.B()->ParametresGrille()->GetInfoGrilleCalcul(G);
    VP = std::make_unique<TValeursPlaces>(G);
    Calendrier = Base.Calendrier();
    for (const TypeDomaine& d : {Semaines({1, 2, 3, 4}), Semaines({5, 6, 7, 8}), Semaines({9, 10})})
      Base.Lier(Base.Periode(d), Calendrier);
  }
  essai::TBaseAnnee Base;
  TypeInfoGrilleCalcul G;
  std::unique_ptr<TValeursPlaces> VP;
  uint32_t Calendrier = 0;
  const TypeDomaine Annee10 = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
};

TEST_F(DomainePourEvaluation, ALaPlace) {
  struct Cas {
    TypeDomaine Impossibles;
    bool Quinzaine, Fractionnable;
    TypeDomaine Attendu;
  };
  // With every week free the whole domain returns; otherwise the candidates are the A weeks, the B
  // weeks or whole periods, as the two flags allow. Week 2 impossible rules out B and leaves the
  // odd weeks. Week 3 rules out the period 1-4, leaving 5 to 10. With weeks 2, 3 and 6, the only
  // whole period left is 9-10, two weeks, while the A weeks outside the first period are 5, 7 and
  // 9, so these three win.
  const Cas cas[] = {
      {{}, true, true, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true, true, {}},
      {Semaines({2}), true, false, Semaines({1, 3, 5, 7, 9})},
      {Semaines({3}), true, false, Semaines({2, 4, 6, 8, 10})},
      {Semaines({2, 3}), true, false, {}},
      {Semaines({3}), false, false, {}},
      {Semaines({3}), false, true, Semaines({5, 6, 7, 8, 9, 10})},
      {Semaines({2, 3}), true, true, Semaines({5, 6, 7, 8, 9, 10})},
      {Semaines({2, 3, 6}), true, true, Semaines({5, 7, 9})},  // the A weeks' candidate is larger
  };
  for (const Cas& c : cas) {
    VP->Initialiser(nullptr, nullptr, nullptr, Annee(), false);
    VP->InterdirePlace(c.Impossibles, 3, DiagVoeuCours, PourCours, false);
    EXPECT_EQ(
        VP->DomainePourEvaluation(*Base.B(), 3, Annee10, c.Quinzaine, Calendrier, c.Fractionnable),
        c.Attendu)
        << c.Impossibles.ToString().size() << " " << c.Quinzaine << c.Fractionnable;
  }
}

TEST_F(DomainePourEvaluation, SurToutesLesPlaces) {
  VP->Initialiser(nullptr, nullptr, nullptr, Annee(), false);
  for (uint32_t p = 0; p < G.PlacesParSemaine; ++p)
    VP->InterdirePlace(Semaines({3}), p, DiagVoeuCours, PourCours, false);
  // Every place gives the B weeks, place 5 whole periods with more weeks.
  EXPECT_EQ(VP->DomainePourEvaluation(*Base.B(), Annee10, true, Calendrier, false),
            Semaines({2, 4, 6, 8, 10}));
  VP->InterdirePlace(Semaines({2}), 5, DiagVoeuCours, PourCours, false);
  EXPECT_EQ(VP->DomainePourEvaluation(*Base.B(), Annee10, true, Calendrier, true),
            Semaines({5, 6, 7, 8, 9, 10}));
  // A place with nothing impossible answers at once.
  VP->Initialiser(nullptr, nullptr, nullptr, Annee(), false);
  // Place 0 lacks week 3, but the other places are free, so the full domain comes back and not a
  // partial one.
  VP->InterdirePlace(Semaines({3}), 0, DiagVoeuCours, PourCours, false);
  EXPECT_EQ(VP->DomainePourEvaluation(*Base.B(), Annee(), true, Calendrier, true), Annee10);
}

// --- Traces

class TracesValeursPlaces : public ValeursPlaces {
 protected:
  TracesValeursPlaces() {
    // Traces are global settings that outlive a test, so they are reset before use. The output
    // function captures this and fills Lignes, which is why the destructor switches tracing off
    // and resets again while the fixture still exists.
    TracesCalculateur().Reinitialiser();
    TracesCalculateur().SortieDebogueur = [this](const UString& L) { Lignes.push_back(L); };
    OptionsLibrairies().trace.actif = true;
    VP.SetTexteObjetTrace(u"VP1");
  }
  ~TracesValeursPlaces() override {
    OptionsLibrairies().trace.actif = false;
    TracesCalculateur().Reinitialiser();
  }
  std::vector<UString> Lignes;
};

TEST_F(TracesValeursPlaces, LignesDInterdictionEtDIncrement) {
  TracesCalculateur().TracesActives = {tcEvaluationInterdiction, tcEvaluationIncrementVP};
  VP.InterdirePlace(3, 7, DiagOccupe, PourCours, false, {}, 4, 5);
  VP.IncrementerPlace(2, 7, 6, DiagVoeuCours, PourCours);
  VP.IncrementerPlace(Semaines({2, 3}), 8, 4, DiagVoeuCours, PourCours);
  // Three calls, three lines: the domain form writes one line for its weeks together, with the
  // smallest resulting value, and not one line per week.
  ASSERT_EQ(Lignes.size(), 3u);
  EXPECT_EQ(Lignes[0], u"         !interdiction VP1 place 7 sem 3 diag " +
                           LibelleTraceDiagnostic(DiagOccupe) + u"  mats 4/5");
  EXPECT_EQ(Lignes[1], u"          incrément VP1 place 7 sem 2 val 6 résultat 6 diag " +
                           LibelleTraceDiagnostic(DiagVoeuCours));
  EXPECT_EQ(Lignes[2], u"          incrément VP1 place 8 dom " + Semaines({2, 3}).ToString() +
                           u" val 4 résultatMin 4 diag " + LibelleTraceDiagnostic(DiagVoeuCours));
  // A channel off writes nothing; a condition on the place is met only there.
  TracesCalculateur().TracesActives = {tcEvaluationInterdiction};
  TracesCalculateur().Traces[tcEvaluationInterdiction].FConditions[ctcTestPlace] = {9};
  // Called after the direct write to FConditions and before the next operation. Of the three calls
  // that follow, the increment has its channel off and place 8 does not meet the condition, so
  // place 9 adds the fourth line.
  TracesCalculateur().ConditionsModifiees();
  VP.IncrementerPlace(2, 7, 6, DiagVoeuCours, PourCours);
  VP.InterdirePlace(3, 8, DiagOccupe, PourCours, false);
  VP.InterdirePlace(3, 9, DiagOccupe, PourCours, false);
  ASSERT_EQ(Lignes.size(), 4u);
  EXPECT_NE(Lignes[3].find(u"place 9 "), UString::npos);
}

// --- Differential test: the structures against the literal description.

class DifferentielValeursPlaces : public ::testing::Test {
 protected:
  DifferentielValeursPlaces() {
    Contexte.RessourceAEvaluer = {TypeGenreRessource::Professeur, 5};
    // List p holds courses 101 to 101 + p, course 100 + c blocking in weeks c, 4 and 9, and the
    // odd ones flagged as direct. A random week thus gives groups of different sizes: in list 2,
    // week 4 yields three courses, week 1 just course 101 and week 5 none.
    for (uint32_t p = 0; p < 3; ++p)
      for (uint32_t c = 1; c <= p + 1; ++c)
        Source.AjouterGenant(100 + c, int32_t(p), Semaines({int32_t(c), 4, 9}), c & 1);
  }

  // Mixes a single week, a full run, the empty domain and a random subset, since each may take a
  // different path in the operations. Bit n of the value is week n, so 0x7FE keeps bits 1 to 10
  // and never sets week 0.
  TypeDomaine DomaineAleatoire() {
    switch (Hasard() % 4) {
      case 0:
        return Semaines({int32_t(1 + Hasard() % 10)});
      case 1:
        return TypeDomaine::DepuisValeur(0x1FFE);  // weeks 1..12
      case 2:
        return {};
      default:
        return TypeDomaine::DepuisValeur(Hasard() & 0x7FE);  // within weeks 1..10
    }
  }
  TypeDiagnostic CauseAleatoire() {
    // DiagAucun is included because it must leave both sides unchanged, and the two half-board
    // causes because one hides the other when read together.
    static const TypeDiagnostic LCauses[] = {DiagAucun,
                                             DiagOccupe,
                                             DiagVoeuCours,
                                             DiagIndisponibiliteCours,
                                             DiagOccupeVerrouilleDure,
                                             DiagPicOccupation,
                                             DiagDemiPensionPasDeService,
                                             DiagDemiPensionMaximaDepasses};
    return LCauses[Hasard() % std::size(LCauses)];
  }
  void Masquer(TMasqueCours& AMasque, uint32_t ADuree) {
    // The same mask object serves many steps, so it is sized again before each filling; its length
    // may differ from the previous one.
    AMasque.Definir(int32_t(ADuree));
    for (uint32_t k = 0; k < ADuree; ++k) AMasque.Ajouter(DomaineAleatoire(), int32_t(k), 1, 1);
  }
  TGenants GenantsAleatoires() {
    switch (Hasard() % 3) {
      case 0:
        return {};
      case 1:
        return TGenants::CreateSolo(7 + Hasard() % 3);
      default:
        return Source.GetTGenants(int32_t(Hasard() % 3), int32_t(1 + Hasard() % 10));
    }
  }

  // Weeks 1..13: the operations write weeks 1..12 only.
  void Comparer(const std::string& AEtape) {
    for (uint32_t p = 0; p < 50; ++p) {
      const essai::TValeursPlacesLitterales::TypePlace& l = Lit.Places[p];
      for (int32_t w = 1; w <= 13; ++w) {
        ASSERT_EQ(VP.GetValeur(w, p), l.Valeurs[size_t(w)])
            << AEtape << " place " << p << " sem " << w;
        ASSERT_EQ(!VP.Possible(w, p), bool(l.Impossibles[size_t(w)]))
            << AEtape << " place " << p << " sem " << w;
        ASSERT_EQ(!VP.PossibleSansAssouplissement(w, p), bool(l.Suspectes[size_t(w)])) << AEtape;
        ASSERT_EQ(VP.PlacesJusteImpossibles(p).Contient(w), bool(l.JusteImpossibles[size_t(w)]))
            << AEtape << " " << p;
        ASSERT_EQ(VP.PlacesJusteSuspectes(p).Contient(w), bool(l.JusteSuspectes[size_t(w)]))
            << AEtape;
        TypeDiagnostics causes;
        // The literal side keeps causes as bits, bit c standing for cause c; they are gathered
        // into a TypeDiagnostics for the comparison. Testing any() first skips the scan for the
        // cells without a cause.
        for (size_t c = 0; l.Causes[size_t(w)].any() && c < l.Causes[size_t(w)].size(); ++c)
          if (l.Causes[size_t(w)][c]) causes.Inclure(TypeDiagnostic(c));
        ASSERT_EQ(VP.DiagnosticsSemaine(p, w), causes) << AEtape << " place " << p << " sem " << w;
        if (VI) {
          ASSERT_EQ(VI->GetValeur(w, p), LitVI->Valeurs[p][size_t(w)])
              << AEtape << " VI " << p << " " << w;
        }
      }
      ComparerGenants(VP.GenantsParPlace().Tete(int32_t(p)), l.Directs, AEtape);
      ComparerGenants(VP.GenantsCollectifsParPlace().Tete(int32_t(p)), l.Collectifs, AEtape);
      for (uint32_t e = 0; e < 3; ++e)
        ASSERT_EQ(Store.GetDiagnostics(Annee(), p, e), StoreLit.GetDiagnostics(Annee(), p, e))
            << AEtape << " entrée " << e << " place " << p;
    }
  }
  // Walks the linked list and the expected list side by side, so the order of the blockers counts
  // as well as their content. The check after the loop catches extra nodes, and an empty expected
  // list requires a null head.
  void ComparerGenants(const TGenant* ANoeud,
                       const essai::TValeursPlacesLitterales::TypeListeGenants& AListe,
                       const std::string& AEtape) {
    for (const auto& [cours, semaines] : AListe) {
      ASSERT_NE(ANoeud, nullptr) << AEtape;
      ASSERT_EQ(ANoeud->NumeroGenant, cours) << AEtape;
      ASSERT_EQ(ANoeud->Domaine, semaines.first) << AEtape;
      ASSERT_EQ(ANoeud->DomaineOuDirect, semaines.second) << AEtape;
      ANoeud = ANoeud->FGenantSuivant;
    }
    ASSERT_EQ(ANoeud, nullptr) << AEtape;
  }

  // A fixed seed makes a failing step reproducible with the same build. Adding, removing or
  // reordering a draw changes the whole sequence after it.
  std::mt19937 Hasard{1402};
  TContexteContraintes Contexte{Grille(5, 10)};
  // Each side writes to a store of its own; with a shared one, a diagnostic written by one side
  // would hide its absence from the other.
  TDiagnostics Store{nullptr, 50, Annee()};
  TDiagnostics StoreLit{nullptr, 50, Annee()};
  TValeursPlaces VP{Grille(5, 10)};
  essai::TValeursPlacesLitterales Lit{Grille(5, 10)};
  TGenantsParPlace Source{3};
  // Obtained from VP and handed back to it, so it is not deleted here. It stays null until the
  // first step creates it, which is why Comparer and the renewal test it.
  TValeursIntermediaires* VI = nullptr;
  std::unique_ptr<essai::TValeursIntermediairesLitterales> LitVI;
};

TEST_F(DifferentielValeursPlaces, MillesOperationsAleatoires) {
  TMasqueCours masque;
  TTableauDomaine exclus(10);
  for (int etape = 0; etape < 3000; ++etape) {
    const std::string nom = "étape " + std::to_string(etape);
    // Starts afresh twelve times in the run, step 0 included, so VI and LitVI exist before the
    // first operation uses them. Between two restarts, 250 operations pile up on the same state.
    if (etape % 250 == 0) {
      Contexte.CoursAEvaluer.Duree = Hasard() % 4;
      const bool sur = Hasard() % 2;
      const TypeDomaine d = DomaineAleatoire();
      VP.Initialiser(&Contexte, &Store, nullptr, d, sur);
      Lit.Initialiser(&Contexte, &StoreLit, d, sur);
      // The previous intermediate values go back to VP before new ones are requested. Both sides
      // are then filled with the same small number, 0 to 3, so that the small decrements below
      // soon bring values down to the bottom.
      if (VI) VP.LibererValeursIntermediaires(VI);
      VI = VP.InstancierValeursIntermediaires();
      LitVI = std::make_unique<essai::TValeursIntermediairesLitterales>(Lit);
      const int32_t v = int32_t(Hasard() % 4);
      VI->InitialiserValeurs(v, Annee());
      LitVI->InitialiserValeurs(v, Annee());
      ASSERT_NO_FATAL_FAILURE(Comparer(nom + " Initialiser"));
    }
    if (etape % 97 == 0) {
      const bool sur = Hasard() % 2;
      VP.ActiverSurdiagnostic(sur);
      Lit.ActiverSurdiagnostic(sur);
    }
    const uint32_t jour = Hasard() % 5, debut = jour * 10 + Hasard() % 10;
    // The range stays within one day: for day 2, a start at 28 and a draw of 2 give min(29, 30) =
    // 29. Ranges are thus one to three places long, and durations go from 0 to 4.
    const uint32_t fin = std::min<uint32_t>(jour * 10 + 9, debut + Hasard() % 3),
                   duree = Hasard() % 5;
    const bool avecMasque = Hasard() % 2, avecExclus = Hasard() % 3 == 0, bleue = Hasard() % 2;
    // A duration of 0 still gets a mask of one place, so a mask in use is not empty.
    if (avecMasque) Masquer(masque, duree == 0 ? 1 : duree);
    // About two entries in three stay empty, so that exclusions remove some places from an
    // operation without emptying it altogether.
    for (int32_t i = 0; i < 10; ++i)
      exclus.SetDomaine(i, Hasard() % 3 ? TypeDomaine() : DomaineAleatoire());
    const TMasqueCours* m = avecMasque ? &masque : nullptr;
    const TTableauDomaine* x = avecExclus ? &exclus : nullptr;
    const TypeDiagnostic cause = CauseAleatoire();
    const TypeGenreDiagnostic genre = Hasard() % 2 ? PourCours : PourRessource;
    const TGenants genants = GenantsAleatoires();
    const uint32_t mat1 = Hasard() % 3, mat2 = Hasard() % 3;
    const TypeDomaine d = DomaineAleatoire();
    const int32_t semaine = int32_t(1 + Hasard() % 10);
    // Both sides receive identical arguments, and returned results are compared at once, before
    // the full state. Draws 8 and 9 share the default branch, so the domain form of DecrementerVal
    // comes up twice as often as the others.
    switch (Hasard() % 10) {
      case 0:
        ASSERT_EQ(
            VP.Interdire(d, debut, fin, duree, m, x, cause, genre, bleue, genants, mat1, mat2),
            Lit.Interdire(d, debut, fin, duree, m, x, cause, genre, bleue, genants, mat1, mat2))
            << nom;
        break;
      case 1:
        ASSERT_EQ(VP.Interdire(semaine, debut, fin, duree, m, x, cause, genre, bleue, genants, mat1,
                               mat2),
                  Lit.Interdire(semaine, debut, fin, duree, m, x, cause, genre, bleue, genants,
                                mat1, mat2))
            << nom;
        break;
      case 2:
        ASSERT_EQ(VP.InterdirePlace(d, debut, cause, genre, bleue, genants, mat1, mat2),
                  Lit.InterdirePlace(d, debut, cause, genre, bleue, genants, mat1, mat2))
            << nom;
        break;
      case 3: {
        // Covers -3 to 3: the zero increment matters because it changes no value and yet records
        // its cause.
        const int32_t v = int32_t(Hasard() % 7) - 3;
        VP.Incrementer(d, debut, fin, duree, m, v, x, cause, genre);
        Lit.Incrementer(d, debut, fin, duree, m, v, x, cause, genre);
        break;
      }
      case 4: {
        const int32_t v = int32_t(Hasard() % 7) - 3;
        VP.Incrementer(semaine, debut, fin, duree, m, v, x, cause, genre);
        Lit.Incrementer(semaine, debut, fin, duree, m, v, x, cause, genre);
        break;
      }
      case 5: {
        const int32_t v = int32_t(Hasard() % 3);
        ASSERT_EQ(
            VI->DecrementerVal(semaine, debut, fin, duree, m, v, x, cause, genre, bleue, genants),
            LitVI->DecrementerVal(semaine, debut, fin, duree, m, v, x, cause, genre, bleue,
                                  genants))
            << nom;
        break;
      }
      case 6: {
        // Bits added over a range now and then, so that removals empty values and also leave some.
        const uint32_t bits = Hasard() % 8, ajout = Hasard() % 2 ? Hasard() % 4 : 0;
        VI->IncrementerBits(semaine, debut, fin, ajout);
        LitVI->IncrementerBits(semaine, debut, fin, ajout);
        ASSERT_EQ(
            VI->DecrementerBits(semaine, debut, fin, duree, m, bits, x, cause, genre, bleue),
            LitVI->DecrementerBits(semaine, debut, fin, duree, m, bits, x, cause, genre, bleue))
            << nom;
        break;
      }
      case 7: {
        const uint32_t bits = Hasard() % 8;
        ASSERT_EQ(VI->DecrementerBits(d, debut, fin, duree, m, bits, x, cause, genre, bleue),
                  LitVI->DecrementerBits(d, debut, fin, duree, m, bits, x, cause, genre, bleue))
            << nom;
        break;
      }
      default: {
        const int32_t v = int32_t(Hasard() % 3);
        ASSERT_EQ(VI->DecrementerVal(d, debut, fin, duree, m, v, x, cause, genre, bleue),
                  LitVI->DecrementerVal(d, debut, fin, duree, m, v, x, cause, genre, bleue))
            << nom;
        break;
      }
    }
    // Comparing after every operation ties a difference to the step that caused it, whose number
    // appears in the message; a comparison at the end would leave thousands of candidates.
    ASSERT_NO_FATAL_FAILURE(Comparer(nom));
  }
  VP.LibererValeursIntermediaires(VI);
}

}  // namespace valeurs_places_test
}  // namespace tessaron
