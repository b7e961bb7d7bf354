// The pieces of courses under one absence: their places at the absence's
// ends, the weeks and holidays that keep a course out, the priority of
// class absences, the half-day walk and the replacing teacher.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "school/life/Aux_InfosAbsence.h"
#include "school/life/tests/EmploiDuTempsAbsencesEssai.h"

namespace tessaron {
namespace infos_absence_test {
namespace {

using Piece = std::tuple<uint32_t, uint32_t, int32_t>;  // place, length, week

// Combines the test framework's fixture with the school base, so the helpers that create teachers,
// courses and absences are called directly in the tests.
class InfosAbsence : public ::testing::Test, public essai::TEmploiDuTempsAbsencesEssai {
 protected:
  // A new TInfosAbsences is built at each call, so a test can change the tables between two calls
  // and get pieces computed from the new state.
  std::vector<Piece> Pieces(uint32_t A, bool APriorite = false) {
    TInfosAbsences i(&*Base, A, APriorite,
                     {TypeOptionParcoursAbsenceRessource::opaAvecComposantes});
    std::vector<Piece> r;
    for (const TypeInfoCoursSousAbsence& x :
         i.InfosCoursSousAbsence({TypeStatutCours::EnseignementNormal}, false, 0, 0))
      r.emplace_back(x.Place, x.Duree, x.Semaine);
    return r;
  }
};

TEST_F(InfosAbsence, PiecesAuxBornesDeLAbsence) {
  // The cases go up to slot 7 of a day, which needs at least eight places.
  ASSERT_GE(PPJ(), 8u);
  const uint32_t t = Professeur();
  const uint32_t m = Motif();
  // P takes a day and a slot, both from 0; Abs adds the week. Both ends of an absence are
  // included: ending on P(1, 2), it takes the first place of a course at P(1, 2) and leaves the
  // second. A piece starts at the first absent place, not at the course's start: for a course on
  // slots 3 to 5 and an absence from slot 4, it is place 4, length 2. Each week gives its own
  // piece.
  struct {
    const char* Cas;
    uint32_t Place, Duree;  // the course, weeks 2 to 4
    uint32_t Debut, Fin;    // the absence, absolute
    std::vector<Piece> Attendu;
  } const KCas[] = {
      {"lundi après-midi au mardi matin, cours débordant la fin",
       P(1, 2),
       2,
       Abs(P(0, 5), 2),
       Abs(P(1, 2), 2),
       {{P(1, 2), 1, 2}}},
      {"depuis la deuxième place d'un cours de trois, jusqu'à la semaine suivante",
       P(4, 3),
       3,
       Abs(P(4, 4), 2),
       Abs(P(0, 0), 3),
       {{P(4, 4), 2, 2}}},
      {"sur deux semaines entières",
       P(2, 1),
       2,
       Abs(0, 2),
       Abs(P(4, 7), 3),
       {{P(2, 1), 2, 2}, {P(2, 1), 2, 3}}},
      {"hors des semaines du cours", P(2, 1), 2, Abs(0, 6), Abs(P(4, 7), 6), {}},
      {"l'absence finit avant le cours", P(2, 4), 2, Abs(P(2, 0), 3), Abs(P(2, 3), 3), {}},
      {"le fin de l'absence sur un dimanche",
       P(4, 6),
       2,
       Abs(P(4, 0), 2),
       Abs(0, 3) - 1,
       {{P(4, 6), 2, 2}}},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t c =
        Cours(k.Place, k.Duree, SemainesDe(2, 4), {{TypeGenreRessource::Professeur, t}});
    const uint32_t a = AbsenceBrute(TypeGenreRessource::Professeur, t, m, k.Debut, k.Fin);
    EXPECT_EQ(Pieces(a), k.Attendu);
    // The teacher is shared by all the cases, so the absence and the course are removed before the
    // next one; otherwise their pieces would add up.
    Base->XiAbsenceRessource()->Supprimer(a);
    SupprimerCours(c);
  }
}

TEST_F(InfosAbsence, JourFerieEtCoursDisparu) {
  const uint32_t t = Professeur();
  // Week 2 is 8 to 12 September 2025: its Tuesday a holiday.
  Ferie(EncoderDate(2025, 9, 9));
  // The course is on Tuesdays of weeks 1 to 4 and the absence covers weeks 2 and 3. The holiday
  // removes week 2, which leaves week 3 alone.
  const uint32_t c = Cours(P(1, 1), 1, SemainesDe(1, 4), {{TypeGenreRessource::Professeur, t}});
  const uint32_t a =
      AbsenceBrute(TypeGenreRessource::Professeur, t, Motif(), Abs(0, 2), Abs(P(4, 7), 3));
  TInfosAbsences i(&*Base, a, false, {});
  std::vector<int32_t> LSemaines;
  i.ParcourirCours(
      [&](uint32_t, const TInfosCoursSurAbsence& x, uint32_t) {
        LSemaines.push_back(int32_t(x.FSemaine));
        // Returning false lets the walk go on, so further weeks would be collected too.
        return false;
      },
      {TypeStatutCours::EnseignementNormal}, false, 0, 0);
  EXPECT_EQ(LSemaines, std::vector<int32_t>{3});
  // The pieces are kept; a course gone since is skipped.
  SupprimerCours(c);
  // The same object is used after the deletion on purpose, since a new one would not have the
  // course at all. This callback answers true if it is called, so the false result shows that it
  // was not.
  EXPECT_FALSE(
      i.ParcourirCours([](uint32_t, const TInfosCoursSurAbsence&, uint32_t) { return true; },
                       {TypeStatutCours::EnseignementNormal}, false, 0, 0));
}

TEST_F(InfosAbsence, PrioriteDesAbsencesDeClasse) {
  const uint32_t t = Professeur(), k = Classe();
  const uint32_t m = Motif();
  // The course takes slots 1 to 4 and has both the teacher and the class, so the two absences
  // compete for the same places.
  Cours(P(0, 1), 4, SemainesDe(2, 2),
        {{TypeGenreRessource::Professeur, t}, {TypeGenreRessource::Classe, k}});
  const uint32_t a = AbsenceBrute(TypeGenreRessource::Professeur, t, m, Abs(0, 2), Abs(P(4, 7), 2));
  // The class absent over the course's second and third places.
  const uint32_t x =
      AbsenceBrute(TypeGenreRessource::Classe, k, m, Abs(P(0, 2), 2), Abs(P(0, 3), 2));
  // With priority, slots 2 and 3 belong to the class's absence and split the teacher's piece in
  // two, slot 1 and slot 4. Without it, the class's absence is ignored and the piece keeps its
  // four places.
  EXPECT_EQ(Pieces(a, true), (std::vector<Piece>{{P(0, 1), 1, 2}, {P(0, 4), 1, 2}}));
  EXPECT_EQ(Pieces(a, false), (std::vector<Piece>{{P(0, 1), 4, 2}}));
  // Every place covered: no piece.
  Base->XiAbsenceRessource()->Supprimer(x);
  AbsenceBrute(TypeGenreRessource::Classe, k, m, Abs(0, 2), Abs(P(1, 0), 2));
  EXPECT_TRUE(Pieces(a, true).empty());
}

TEST_F(InfosAbsence, DemiJournees) {
  const uint32_t t = Professeur();
  TParametresGrille* g = Base->ParametresGrille();
  // Slots 0 and 1 must both come before the lunch break for the first absence to lie within the
  // morning.
  ASSERT_GT(g->GetDebutDemiPension(), 1u);
  // Within one morning: one piece ending at the absence's end.
  const uint32_t a =
      AbsenceBrute(TypeGenreRessource::Professeur, t, Motif(), Abs(P(2, 0), 3), Abs(P(2, 1), 3));
  TInfosAbsences i(&*Base, a, false, {});
  uint32_t d = 0, f = 0;
  // Starts at the opposite value, so that the expected Matin has to be written by the call.
  TypeDemiJournee j = TypeDemiJournee::ApresMidi;
  ASSERT_TRUE(i.PremiereDemiJournee(d, f, j));
  EXPECT_EQ(std::tuple(d, f, j),
            std::tuple(Abs(P(2, 0), 3), Abs(P(2, 1), 3), TypeDemiJournee::Matin));
  EXPECT_FALSE(i.DemiJourneeSuivante(d, f, j));
  // A whole day: its morning (with the lunch break) then its afternoon.
  const uint32_t b = AbsenceBrute(TypeGenreRessource::Professeur, t, Motif(), Abs(P(3, 0), 3),
                                  Abs(P(3, PPJ() - 1), 3));
  TInfosAbsences jb(&*Base, b, false, {});
  ASSERT_TRUE(jb.PremiereDemiJournee(d, f, j));
  // GetFinDemiPension is the first place after the break: the morning ends one place before it and
  // the afternoon starts on it, with no gap or overlap.
  EXPECT_EQ(std::tuple(f, j),
            std::tuple(Abs(P(3, g->GetFinDemiPension() - 1), 3), TypeDemiJournee::Matin));
  // The three variables are kept from the previous call and overwritten with the next half-day.
  ASSERT_TRUE(jb.DemiJourneeSuivante(d, f, j));
  EXPECT_EQ(std::tuple(d, f, j), std::tuple(Abs(P(3, g->GetFinDemiPension()), 3),
                                            Abs(P(3, PPJ() - 1), 3), TypeDemiJournee::ApresMidi));
  EXPECT_FALSE(jb.DemiJourneeSuivante(d, f, j));
}

TEST_F(InfosAbsence, CoursEtRemplacantALaPlace) {
  const uint32_t t = Professeur();
  const uint32_t c = Cours(P(1, 2), 2, SemainesDe(2, 4), {{TypeGenreRessource::Professeur, t}});
  const uint32_t a =
      AbsenceBrute(TypeGenreRessource::Professeur, t, Motif(), Abs(0, 2), Abs(P(4, 7), 4));
  TInfosAbsences i(&*Base, a, false, {TypeOptionParcoursAbsenceRessource::opaAvecComposantes});
  const TypeStatutsCours s{TypeStatutCours::EnseignementNormal};
  // Slot 3 is the second place of a course that starts at slot 2, so the search covers the
  // course's whole length and not just its first place. Slot 4 is the first one after it and gives
  // 0.
  EXPECT_EQ(i.GetCoursSousAbsencePourPlaceEtSemaine(P(1, 3), 3, s), c);
  EXPECT_EQ(i.GetCoursSousAbsencePourPlaceEtSemaine(P(1, 4), 3, s), 0u);
  // Nobody replaces it.
  EXPECT_EQ(i.GetRemplacantAbsencePourPlaceEtSemaine(P(1, 3), 3), 0);
  // Construction and query are in the same statement, so the test holds whichever of the two
  // reports the unknown absence.
  EXPECT_THROW(TInfosAbsences(&*Base, 999, false, {}).InfosCoursSousAbsence(s, false, 0, 0),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace infos_absence_test
}  // namespace tessaron
