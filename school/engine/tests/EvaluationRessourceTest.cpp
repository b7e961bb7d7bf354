/*
 * Checks how a resource's day is scored and how a course's possible places are scored from it. The
 * first tests give masks of places straight to EvaluerJournee and compare raw statistics. The
 * others use a base with a small grid: options and grid are set, an evaluator is built,
 * occupations and wishes are added, and then places are scored one by one or over whole weeks. The
 * weight options start at zero in the fixture, so a score comes from the options a test turns on.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

#include "school/base/EntetesBaseSco.h"
#include "school/engine/EvaluationRessource.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {
namespace {

using G = TypeGenreOption;

// Place p of the day is bit p of the mask. The 1 is cast before the shift so that the shift is
// done in the mask's own type.
TypePlacesJour Places(std::initializer_list<uint32_t> APlaces) {
  TypePlacesJour r = 0;
  for (uint32_t p : APlaces) r |= TypePlacesJour(1) << p;
  return r;
}

// A day of 10 places, sequences of 2, lunch at places 4 and 5.
TypeParametresJournee Journee10(bool ADemiPension) {
  TypeParametresJournee p;
  p.PlacesParJour = 10;
  p.PlacesParSemaine = 50;
  p.PlacesParSequence = 2;
  p.DebutDemiPension = 4;
  // The end is exclusive: 4 and 6 give a break of places 4 and 5.
  p.FinDemiPension = 6;
  p.RegrouperAutourDemiPension = ADemiPension;
  p.LongueurServiceDemiPension = 1;
  // Caps a hole between two courses: the 8 free places between courses at 0 and 9 count as 4. Free
  // places at the edge of the day are not capped.
  p.MaxDureeLibre = 4;
  return p;
}

struct CasJournee {
  const char* Nom;
  // Turns on the split of free time around lunch. With a course at 8 and 9, places 0-7 give 8 * 8
  // = 64 without it; with it they give 16 for the morning, 4 for places 6 and 7, and 1 for the
  // break.
  bool DemiPension;
  TypePlacesJour O, T, U, V;
  // Rows fill this by position, so it relies on the order in which the fields are declared:
  // swapping two of them would compare the wrong numbers without a compile error.
  TypeStatistiquesSurJournee
      Attendu;  // Regroupement, DureeTrous, JourneeLibre, Voeu, Impair, DemiH, Quinzaine
};

TEST(EvaluerJournee, TableDeJournees) {
  // Regroupement adds the squares of the lengths of the free runs, so one long run beats several
  // short ones. Courses at 0, 5 and 9 leave places 1-4 and 6-8: 16 + 9 = 25, with 4 + 3 = 7 places
  // of holes. The same free time before the first course or after the last adds to the squares but
  // is no hole.
  const CasJournee cas[] = {
      {"libre", false, 0, 0, 0, 0, {100, 0, 1, 0, 0, 0, 0}},
      {"libre, plages autour d'indisponibles",
       false,
       0,
       0,
       Places({0, 1, 5}),
       0,
       {3 * 3 + 4 * 4, 0, 1, 0, 1, 0, 0}},
      {"cours en premiere place, pas de trou",
       false,
       Places({0, 1}),
       0,
       0,
       0,
       {64, 0, 0, 0, 0, 0, 0}},
      {"cours en derniere place, pas de trou",
       false,
       Places({8, 9}),
       0,
       0,
       0,
       {64, 0, 0, 0, 0, 0, 0}},
      {"trou plafonne", false, Places({0, 9}), 0, 0, 0, {16, 4, 0, 0, 0, 0, 0}},
      {"un trou de chaque cote", false, Places({0, 5, 9}), 0, 0, 0, {16 + 9, 4 + 3, 0, 0, 1, 0, 0}},
      {"voeux et quinzaine",
       false,
       Places({2, 3}),
       Places({3, 6, 7}),
       Places({7}),
       Places({1, 2}),
       {4 + 4 + 9, 0, 0, 1, 1, 0, 1}},
      {"trou ferme par un indisponible",
       false,
       Places({0, 9}),
       0,
       Places({1}),
       0,
       {16 + 1, 4, 0, 0, 0, 1, 0}},
      {"demi-pension, matin libre", true, Places({8, 9}), 0, 0, 0, {1 + 16 + 4, 0, 0, 0, 1, 1, 0}},
      {"sans regle de demi-pension", false, Places({8, 9}), 0, 0, 0, {64, 0, 0, 0, 0, 0, 0}},
      {"demi-pension, apres-midi libre",
       true,
       Places({0, 1}),
       0,
       0,
       0,
       {1 + 4 + 16, 0, 0, 0, 1, 1, 0}},
  };
  // One check per field, so that a failure names the statistic as well as the row.
  for (const CasJournee& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeStatistiquesSurJournee s;
    EvaluerJournee(Journee10(c.DemiPension), c.O, c.T, c.U, c.V, s);
    EXPECT_EQ(s.Regroupement, c.Attendu.Regroupement);
    EXPECT_EQ(s.DureeTrous, c.Attendu.DureeTrous);
    EXPECT_EQ(s.JourneeLibre, c.Attendu.JourneeLibre);
    EXPECT_EQ(s.VoeuRessource, c.Attendu.VoeuRessource);
    EXPECT_EQ(s.CoursImpair, c.Attendu.CoursImpair);
    EXPECT_EQ(s.TrousDemiH, c.Attendu.TrousDemiH);
    EXPECT_EQ(s.TrouQuinzaine, c.Attendu.TrouQuinzaine);
  }
}

// Raw statistics are rescaled on the way to options: the free day's 10 * 10 = 100 becomes 200, and
// its single JourneeLibre becomes 5. The argument 2 matches the places per sequence of Journee10.
TEST(EvaluerJournee, ScoresDUneJourneeLibre) {
  TypeStatistiquesSurJournee s;
  EvaluerJournee(Journee10(false), 0, 0, 0, 0, s);
  const TypeOptions o = s.ToOptions(2);
  EXPECT_EQ(o[size_t(G::Regroupement)], 100 * 4 / 4 + 100);
  EXPECT_EQ(o[size_t(G::JourneeLibre)], 5);
  EXPECT_EQ(o[size_t(G::TrouProf)], 0);
}

// A base whose grid has days of 10 places (5 sequences of 2), lunch at
// places 4 and 5 on every working day.
class EvaluationRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* g = Base->ParametresGrille();
    g->SetPlacesParSequence(2);
    g->SetSequencesParJour(5);
    g->SetDebutDemiPension(4);
    g->SetFinDemiPension(6);
    g->SetActivationDemiPension(true);
    for (int32_t j = 0; j < 7; ++j) g->SetJoursConcernesDemiPension(j, true);
    auto* c = Base->ParametresCalculateur();
    // Options left at their initial values would mix into each score; at zero, a test sees only
    // the criterion it sets.
    for (G x : {G::Esthetique, G::Regroupement, G::TrouProf, G::TrouClasse, G::DemiHeureStupide,
                G::JourneeLibre, G::VoeuRessource, G::VoeuCours, G::RegroupementMatiere,
                G::CoursImpair, G::TrouQuinzaine})
      c->SetOptionsCalcul(x, 0);
  }
  // The week length is read from the grid at each call, so a test that changes the grid must do so
  // before asking for its evaluator.
  TEvaluationRessource Evaluateur(TypeGenreRessource AGenre, int32_t APourNb = 1) {
    return TEvaluationRessource(Base.B(), Base->ParametresGrille()->GetPlacesParSemaine(),
                                essai::Annee(), AGenre, 0, false, APourNb);
  }
  // A course of ADuree places with a teacher, and its mask over the year.
  uint32_t CoursAvecMasque(uint32_t ADuree) {
    const uint32_t c = Base.Cours(ADuree, essai::Annee());
    Base.Ressource(c, TypeGenreRessource::Professeur, Base.Professeur(), essai::Annee());
    // The mask goes into the fixture's Masque, not into the result: the returned number and Masque
    // belong together and must be passed together to the evaluator.
    Masque.Construire(*Base.B(), TypeDateEffet(), c, 0, 0, TypeGenreRessource::Professeur,
                      TypeGenreRessource::Professeur, false, essai::Annee());
    return c;
  }
  essai::TBaseMoteurEssai Base;
  TMasqueCours Masque;
};

// Week places 10-19 are day 1, so the courses at 11-12 and 17-18 fall on places 1-2 and 7-8 of
// that day. With both half-days busy, lunch becomes unavailable and the wish no longer covers it.
// NBCours counts morning, lunch and afternoon in that order.
TEST_F(EvaluationRessource, MatinEtApresMidiOccupesGardentLaPause) {
  TEvaluationRessource e(Base.B(), 50, essai::Annee(), TypeGenreRessource::Classe, 0, false, 1);
  const TypeDomaine s1 = essai::Semaines({1});
  e.AjouterVoeu(10, 19, s1);  // day 1
  e.AjouterOccupation(11, 12, 7, s1);
  e.AjouterOccupation(17, 18, 8, s1);
  const TypeOccupationParJour j = e.GetOccupationJour(1, 1);
  EXPECT_EQ(j.Indisponible, Places({4, 5}));
  EXPECT_EQ(j.Voeu & Places({4, 5}), 0u);
  EXPECT_EQ(j.NBCours, (std::array<int32_t, 3>{1, 0, 1}));
  TypeStatistiquesSurJournee s;
  EvaluerJournee(e.Parametres(), j.PlacesOccupees, 0, j.Indisponible, 0, s);
  EXPECT_EQ(s.DureeTrous, 2);  // places 3 and 6, never the break
  // A week outside the additions stays empty.
  EXPECT_EQ(e.GetOccupationJour(2, 1).PlacesOccupees, 0u);
}

// A course in the break alone still costs one of the two free half-days. For the useless time,
// only the morning has a course: place 2 counts, 3 is unavailable, and the free places of the
// afternoon add nothing.
TEST_F(EvaluationRessource, DemiJourneesLibresEtDureeInutile) {
  TypeParametresJournee p = Journee10(false);
  TypeOccupationParJour j;
  EXPECT_EQ(j.DJLibres(false, false), 2u);
  j.NBCours = {0, 1, 0};
  EXPECT_EQ(j.DJLibres(false, false), 1u);
  EXPECT_EQ(j.DJLibres(true, false), 1u);
  j.NBCours = {1, 0, 0};
  j.PlacesOccupees = Places({0, 1});
  j.Indisponible = Places({3, 8});
  EXPECT_EQ(j.GetDureeInutile(p), 1u);  // morning 0-3: place 2 only
}

// The bounds are divided by the number of resources so that the sum of their scores fits in 32
// bits: 2147483647 / 3 = 715827882, and three of these make 2147483646.
TEST_F(EvaluationRessource, BornesSelonLeNombreDeRessources) {
  Base->ParametresCalculateur()->SetOptionsCalcul(G::Regroupement, 2147483647);
  Base->ParametresCalculateur()->SetOptionsCalcul(G::TrouClasse, -2147483647);
  TEvaluationRessource e = Evaluateur(TypeGenreRessource::Classe, 3);
  EXPECT_EQ(e.MaxValeur(), 2147483647 / 3);
  EXPECT_EQ(e.MinValeur(), -(2147483647 / 3));
  e.AjouterOccupation(0, 1, 1, essai::Annee());
  e.AjouterOccupation(8, 9, 1, essai::Annee());
  const uint32_t cours = CoursAvecMasque(2);
  // Places 2 and 6 touch the courses already there, 4 falls on lunch, and 20 opens a day that has
  // no course.
  for (uint32_t p : {2u, 4u, 6u, 20u}) {
    const int32_t v = e.EvaluerPlace(cours, 1, p, &Masque, 1);
    EXPECT_GE(v, -(2147483647 / 3));
    EXPECT_LE(v, 2147483647 / 3);
  }
}

// Records what Appliquer writes. Only even places are offered, so an entry at an odd place would
// mean that Possible was not asked.
struct TValeursEssai : IValeursPlacesScorees {
  bool Possible(int32_t, uint32_t APlace) const override { return APlace % 2 == 0; }
  void IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur) override {
    Valeurs[{ASemaine, APlace}] += AValeur;
  }
  // Keyed by week, then place. A place scored 0 has an entry too, so the size counts scored
  // places; reading with operator[] also inserts, so the size is checked first.
  std::map<std::pair<int32_t, uint32_t>, int32_t> Valeurs;
};

TEST_F(EvaluationRessource, QuinzaineSansJumelleOuHorsDomaine) {
  Base->ParametresCalculateur()->SetOptionsCalcul(G::TrouQuinzaine, 10);
  const uint32_t cours = CoursAvecMasque(2);
  // Week 1 is its own twin: week 2 is never read.
  TEvaluationRessource seule = Evaluateur(TypeGenreRessource::Professeur);
  seule.AjouterOccupation(2, 3, 1, essai::Semaines({2}));
  EXPECT_EQ(seule.EvaluerPlace(cours, 1, 2, &Masque, 1), 0);
  // With week 2 as twin, covering its busy places scores their loss.
  TEvaluationRessource jumelle = Evaluateur(TypeGenreRessource::Professeur);
  jumelle.AjouterOccupation(2, 3, 1, essai::Semaines({2}));
  // The score is the day with the course minus the day without it. Uncovered, the twin's busy
  // places 2 and 3 count 2; covered, they count 0, hence 10 * (0 - 2) = -20. At place 6 they stay
  // uncovered on both sides and the difference is 0.
  EXPECT_EQ(jumelle.EvaluerPlace(cours, 1, 2, &Masque, 2), 10 * (0 - 2));
  EXPECT_EQ(jumelle.EvaluerPlace(cours, 1, 6, &Masque, 2), 0);
  // The same evaluator asked without the twin computes its reference afresh.
  EXPECT_EQ(jumelle.EvaluerPlace(cours, 1, 2, &Masque, 1), 0);
  // A twin outside the applied weeks: the week is scored on its own.
  TEvaluationRessource hors = Evaluateur(TypeGenreRessource::Professeur);
  hors.AjouterOccupation(2, 3, 1, essai::Semaines({2}));
  TValeursEssai v;
  hors.Appliquer(v, {cours, &Masque, false, 0, {}}, essai::Semaines({1}));
  EXPECT_EQ((v.Valeurs[{1, 2}]), 0);
}

TEST_F(EvaluationRessource, DemiHeureInutileJamaisAvecDesSequencesDUnePlace) {
  Base->ParametresCalculateur()->SetOptionsCalcul(G::DemiHeureStupide, -1000);
  const uint32_t cours = CoursAvecMasque(2);
  {
    TEvaluationRessource e = Evaluateur(TypeGenreRessource::Professeur);
    EXPECT_EQ(e.EvaluerPlace(cours, 1, 1, &Masque, 1), -1000);  // an even course at an odd place
    EXPECT_EQ(e.EvaluerPlace(cours, 1, 2, &Masque, 1), 0);
  }
  // Ten sequences of one place keep the day at 10 places, so only the sequence length changes.
  // Each place now starts a sequence, and none can be an odd one.
  Base->ParametresGrille()->SetPlacesParSequence(1);
  Base->ParametresGrille()->SetSequencesParJour(10);
  TEvaluationRessource e = Evaluateur(TypeGenreRessource::Professeur);
  for (uint32_t p = 0; p < 10; ++p) EXPECT_EQ(e.EvaluerPlace(cours, 1, p, &Masque, 1), 0) << p;
}

TEST_F(EvaluationRessource, PoidsDeLaJourneeLibre) {
  Base->ParametresCalculateur()->SetOptionsCalcul(G::JourneeLibre, 4);
  EXPECT_EQ(Evaluateur(TypeGenreRessource::Classe).Poids()[size_t(G::JourneeLibre)], 3);
  EXPECT_EQ(Evaluateur(TypeGenreRessource::PartieDivision).Poids()[size_t(G::JourneeLibre)], 3);
  // A teacher without courses: every working day counts.
  int32_t jours = 0;
  // The working days are counted from the grid rather than assumed; five of them would give a
  // weight of 20.
  for (int32_t j = 0; j < 7; ++j) jours += Base->ParametresGrille()->GetJoursOuvres(j) ? 1 : 0;
  EXPECT_EQ(Evaluateur(TypeGenreRessource::Professeur).Poids()[size_t(G::JourneeLibre)], 4 * jours);
}

// A teacher whose placed courses fill as many half-days as there are working
// days has no free day left to protect.
TEST_F(EvaluationRessource, ProfesseurSansDemiJourneeLibreAPoidsNul) {
  Base->ParametresCalculateur()->SetOptionsCalcul(G::JourneeLibre, 4);
  const uint32_t prof = Base.Professeur();
  int32_t jours = 0;
  for (int32_t j = 0; j < 7; ++j) jours += Base->ParametresGrille()->GetJoursOuvres(j) ? 1 : 0;
  for (int32_t i = 0; i < jours; ++i) {
    // Day i starts at week place i * 10, so each course fills the first half of its own day.
    const uint32_t c = Base.Cours(5, essai::Annee());  // half a day of 10 places
    Base.Ressource(c, TypeGenreRessource::Professeur, prof, essai::Annee());
    // x is a local copy: the place and state reach the base only through Modifier.
    TypeCours x = Base->XiCours()->Article(c);
    x.Place = uint32_t(i) * 10;
    x.Etat = TypeEtatCours::Pose;
    Base->XiCours()->Modifier(c, x);
  }
  // The placements were written straight to the courses, so cached occupations are dropped before
  // the evaluator reads the teacher's.
  Base->RequetesCacheRessourceOccupation()->InvaliderToutes({});
  TEvaluationRessource e = Evaluateur(TypeGenreRessource::Professeur);
  // Evaluateur passes 0 as the resource. Without this call the evaluator would not know the
  // teacher, and the weight would be that of one without courses.
  e.ReInitialiser(TypeGenreRessource::Professeur, prof);
  EXPECT_EQ(e.Poids()[size_t(G::JourneeLibre)], 0);
}

TEST_F(EvaluationRessource, AppliquerSurLesPlacesPossibles) {
  Base->ParametresCalculateur()->SetOptionsCalcul(G::TrouClasse, -10);
  TEvaluationRessource e(Base.B(), 50, essai::Semaines({1, 2}), TypeGenreRessource::Classe, 0,
                         false, 1);
  e.AjouterOccupation(0, 1, 1, essai::Annee());
  const uint32_t cours = CoursAvecMasque(2);
  TValeursEssai v;
  // The evaluator covers weeks 1 and 2 and is asked for 2 and 3, so only their common week is
  // scored.
  e.Appliquer(v, {cours, &Masque, false, 0, {}}, essai::Semaines({2, 3}));
  // For a week of 50 places this means 25 entries but 5 reference days: the day without the course
  // is computed once and shared by its five even places.
  const uint32_t places = Base->ParametresGrille()->GetPlacesParSemaine();
  EXPECT_EQ(v.Valeurs.size(), places / 2);                // week 2 only, even places
  EXPECT_EQ((v.Valeurs[{2, 2}]), 0);                      // right after the course: no hole
  // The course would take places 6 and 7 after one at 0 and 1, leaving 2-5 free: -10 * 4 * 2 / 2 =
  // -40.
  EXPECT_EQ((v.Valeurs[{2, 6}]), -10 * 4 * 2 / 2);        // a hole of 4 places (capped at 4)
  EXPECT_EQ(e.NombreJourneesDeReference(), places / 10);  // one per day
  TValeursEssai u;
  // With the flag set, only the given place and weeks are scored: two weeks are asked for, yet one
  // entry comes back, week 1 at place 4.
  e.Appliquer(u, {cours, &Masque, true, 4, essai::Semaines({1})}, essai::Semaines({1, 2}));
  ASSERT_EQ(u.Valeurs.size(), 1u);
  EXPECT_EQ(u.Valeurs.begin()->first, (std::pair<int32_t, uint32_t>{1, 4}));
}

}  // namespace
}  // namespace tessaron
