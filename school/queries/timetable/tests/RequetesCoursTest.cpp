// Tests of the course queries over a small base: a year of 40 weeks from
// Monday 1 September 2025, Monday to Friday worked, eight one-hour places a
// day.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/XiObj.h"
#include "school/queries/timetable/tests/BaseRequetesCoursEssai.h"

namespace tessaron {
namespace requetes_cours_test {

using base_requetes_cours_essai::TEssaiRequetesCours;
using base_requetes_essai::DateEssai;
using base_requetes_essai::DateHeureEssai;
using base_requetes_essai::SemainesEssai;

// PlaceDe folds a day and a slot into one number with this factor, so it has to equal the number
// of places a day in the grid of the test base; any other value would move courses to another day
// without an error.
constexpr uint32_t KPlacesParJour = 8;
// The week place of a working day (0 Monday) and slot.
constexpr uint32_t PlaceDe(uint32_t AJour, uint32_t ASlot) {
  // Wednesday's second slot is PlaceDe(2, 1) = 2 * 8 + 1 = 17. ASlot must stay below 8, since
  // nothing checks it: PlaceDe(0, 8) gives the same number as PlaceDe(1, 0).
  return AJour * KPlacesParJour + ASlot;
}
// The day of that week (1 Monday) in the test year.
TDateTime JourDeSemaine(int32_t ASemaine, int32_t AJour) {
  // Week and day both count from 1 here, while PlaceDe counts days from 0, so Wednesday is 3 in
  // one and 2 in the other. JourDeSemaine(10, 3) adds 7 * 9 + 2 = 65 days to 1 September and gives
  // 5 November 2025.
  return DateEssai(2025, 9, 1) + double(7 * (ASemaine - 1) + AJour - 1);
}
// Takes single weeks, not bounds: Semaines({12, 20}) holds two weeks, whereas SemainesEssai(12,
// 20) holds the nine from 12 to 20. Tests also use it to put a stray week into an output and see
// that the query clears it.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// GoogleTest takes the suite name from the fixture class, so this empty class names the suite; it
// is also the base of the fixture with closed weeks further down.
class TRequetesCoursTest : public TEssaiRequetesCours {};

TEST_F(TRequetesCoursTest, DateOfTheLessonInAWeek) {
  // The clock times expected below rest on this call: with a day starting at 8 and places of 60
  // minutes, slot 1 begins at 09:00 and two places later it is 11:00.
  DefinirHorairesReguliers(8, 60);
  const uint32_t c = CreerCours([](TypeCours& x) {
    x.Place = PlaceDe(2, 1);  // Wednesday 09:00
    x.Duree = 2;
    x.Etat = TypeEtatCours::Pose;
  });
  // Wednesday of week 2 is 1 September plus 7 + 2 days. Without the time of day the value is a
  // whole number of days, so exact equality is sound; the hours below are fractions of a day and
  // need the floating-point comparison.
  EXPECT_EQ(Requetes().DateDeCoursDansSemaine(c, 2, false, false).Valeur,
            DateEssai(2025, 9, 10).Valeur);
  EXPECT_DOUBLE_EQ(Requetes().DateDeCoursDansSemaine(c, 2, false, true).Valeur,
                   DateHeureEssai(DateEssai(2025, 9, 10), 9, 0).Valeur);
  // The third argument moves the result from the start to the end of the lesson, 09:00 plus two
  // places.
  EXPECT_DOUBLE_EQ(Requetes().DateDeCoursDansSemaine(c, 2, true, true).Valeur,
                   DateHeureEssai(DateEssai(2025, 9, 10), 11, 0).Valeur);
  // Week 0, a week outside DomaineCours, an absent course.
  EXPECT_EQ(Requetes().DateDeCoursDansSemaine(c, 0, false, false).Valeur, 0);
  // With both flags set, a refused week still has to give exactly 0, not 0 plus an hour of the
  // day.
  EXPECT_EQ(Requetes().DateDeCoursDansSemaine(c, -3, true, true).Valeur, 0);
  EXPECT_EQ(Requetes().DateDeCoursDansSemaine(c, 41, false, false).Valeur, 0);
  // A number with no course behind it yields the zero date here, not an exception.
  EXPECT_EQ(Requetes().DateDeCoursDansSemaine(c + 100, 2, false, false).Valeur, 0);
}

TEST_F(TRequetesCoursTest, DurationFollowsTheGridPlaces) {
  const uint32_t c = CreerCours([](TypeCours& x) { x.Duree = 3; });
  // Durations are fractions of a day: three one-hour places give 3 / 24 = 0.125.
  EXPECT_DOUBLE_EQ(double(Requetes().DureeDuCoursNumero(c)), 3.0 / 24);
  EXPECT_DOUBLE_EQ(double(Requetes().DureeDuCoursNumero(c + 100)), 0);
}

TEST_F(TRequetesCoursTest, WeekCountsLeaveOutWeeksWithoutWorkedDay) {
  // Week A can't be read as the odd or the even week numbers: it is expected three times in weeks
  // 1 to 5 but twice in 38 to 40, where 39 is the one odd week. Keep the expected counts as they
  // stand when adding rows. The failed course (EnEchec) is counted like one still to be placed:
  // half of the 40 weeks of the year, 20.
  struct TCas {
    TypeGenrePeriode Periode;
    TypeEtatCours Etat;
    TypeDomaine D;
    int32_t Attendu;
  } const LCas[] = {
      {TypeGenrePeriode::SemaineA, TypeEtatCours::APoser, SemainesEssai(1, 5), 3},
      {TypeGenrePeriode::SemaineAB, TypeEtatCours::APoser, SemainesEssai(1, 5), 5},
      {TypeGenrePeriode::SemaineB, TypeEtatCours::APoser, SemainesEssai(1, 4), 2},
      // Weeks 41 to 45 lie after the year.
      {TypeGenrePeriode::SemaineAB, TypeEtatCours::APoser, SemainesEssai(38, 45), 3},
      {TypeGenrePeriode::SemaineA, TypeEtatCours::APoser, SemainesEssai(38, 45), 2},
      // A placed course counts its placed weeks, whatever its period.
      {TypeGenrePeriode::SemaineA, TypeEtatCours::Pose, SemainesEssai(1, 52), 10},
      {TypeGenrePeriode::SemaineA, TypeEtatCours::Impose, SemainesEssai(5, 52), 6},
      {TypeGenrePeriode::SemaineA, TypeEtatCours::EnEchec, SemainesEssai(1, 52), 20},
  };
  for (const TCas& k : LCas) {
    TypeCours c;
    // The record is filled in memory and not stored in the base, because NombreSemainesCours
    // receives the course itself and not its number.
    Cours().InitialiserArticle(&c);
    c.Periode = k.Periode;
    c.Etat = k.Etat;
    // The two domains differ on purpose for the check: a placed course can reach at most 10 and an
    // unplaced one takes its weeks from 1 to 40, so the count tells which domain was read. For the
    // imposed row, weeks 5 to 52 meet 1 to 10 in 5 to 10, which makes 6.
    c.DomaineCours = SemainesEssai(1, 10);
    c.DomainePotentiel = SemainesEssai(1, 40);
    EXPECT_EQ(Requetes().NombreSemainesCours(c, k.D), k.Attendu)
        << int(k.Periode) << " " << VersUtf8(k.D.ToString());
  }
}

TEST_F(TRequetesCoursTest, DateOfEffectDomainDependsOnTheDayOfTheCourse) {
  // The potential weeks run to 52, past the 40 weeks of the year, so a result ending at 40 comes
  // from the dates and not from the course.
  const uint32_t c = CreerCours([](TypeCours& x) { x.DomainePotentiel = SemainesEssai(1, 52); });
  const TDateTime LMercredi10 = JourDeSemaine(10, 3);
  const TDateTime LMercredi12 = JourDeSemaine(12, 3);
  // A week is kept when the course's day in that week falls inside the span. Starting on Wednesday
  // of week 10, a Monday course has already had its lesson and begins in week 11, a Thursday
  // course begins in week 10, and so does a Wednesday course, because the start day counts. Ending
  // on Wednesday of week 12, Monday keeps week 12 and Thursday stops at 11. Reversed bounds give
  // an empty domain.
  struct TCas {
    uint32_t Place;
    TypeDateEffet DateEffet;
    TypeDomaine Attendu;
  } const LCas[] = {
      {PlaceDe(0, 3), TypeDateEffet::MakeApres(LMercredi10, false), SemainesEssai(11, 40)},
      {PlaceDe(3, 3), TypeDateEffet::MakeApres(LMercredi10, false), SemainesEssai(10, 40)},
      {PlaceDe(2, 0), TypeDateEffet::MakeApres(LMercredi10, false), SemainesEssai(10, 40)},
      {PlaceDe(0, 3), TypeDateEffet::MakeAvant(LMercredi12), SemainesEssai(1, 12)},
      {PlaceDe(3, 3), TypeDateEffet::MakeAvant(LMercredi12), SemainesEssai(1, 11)},
      {PlaceDe(3, 3), TypeDateEffet::MakeEntre(LMercredi10, LMercredi12), SemainesEssai(10, 11)},
      {PlaceDe(0, 0), TypeDateEffet::MakeEntre(LMercredi12, LMercredi10), TypeDomaine()},
      // A date of effect covering the year: every week.
      {PlaceDe(4, 0), TypeDateEffet::MakeAnnuel(), SemainesEssai(1, 52)},
      // A start after the year's weeks finds no worked day.
      {PlaceDe(0, 0), TypeDateEffet::MakeApres(DateEssai(2027, 1, 4), false), TypeDomaine()},
  };
  for (const TCas& k : LCas) {
    TypeDomaine d;
    // The place comes from the argument, so a single course serves all the rows without being
    // moved or saved again.
    Requetes().DomaineDeDateEffetCoursAPlace(c, k.Place, k.DateEffet, d);
    EXPECT_EQ(d.ToString(), k.Attendu.ToString()) << "place " << k.Place;
  }
  // Within the course's potential weeks, and at its place once placed.
  const uint32_t LJeudi = CreerCours([](TypeCours& x) {
    // Thursday of week 10 follows the Wednesday start, so the result begins at week 10; its end,
    // 20, comes from the potential weeks. This variant has no place argument and must read the
    // place from the stored course.
    x.Place = PlaceDe(3, 3);
    x.Etat = TypeEtatCours::Pose;
    x.DomainePotentiel = SemainesEssai(1, 20);
  });
  TypeDomaine d;
  Requetes().DomaineDeDateEffetCours(LJeudi, TypeDateEffet::MakeApres(LMercredi10, false), d);
  EXPECT_EQ(d.ToString(), SemainesEssai(10, 20).ToString());
}

TEST_F(TRequetesCoursTest, WeeksBetweenDatesKeepTheLessonsInside) {
  const uint32_t c = CreerCours([](TypeCours& x) {
    x.Place = PlaceDe(2, 1);  // Wednesday
    x.Etat = TypeEtatCours::Pose;
  });
  // What decides is whether the Wednesday itself lies between the dates, both ends included: a
  // span of that single day keeps week 12. From Thursday of week 12 to Tuesday of week 13 there
  // are six days but no Wednesday, so the result is empty although two weeks are touched.
  struct TCas {
    TDateTime Debut, Fin;
    TypeDomaine Attendu;
  } const LCas[] = {
      {JourDeSemaine(12, 1), JourDeSemaine(12, 5), Semaines({12})},
      {JourDeSemaine(12, 3), JourDeSemaine(12, 3), Semaines({12})},
      {JourDeSemaine(12, 4), JourDeSemaine(13, 5), Semaines({13})},
      {JourDeSemaine(12, 1), JourDeSemaine(13, 2), Semaines({12})},
      {JourDeSemaine(12, 4), JourDeSemaine(13, 2), TypeDomaine()},
      // Start after end; a span wholly outside the year.
      {JourDeSemaine(13, 1), JourDeSemaine(12, 1), TypeDomaine()},
      {DateEssai(2027, 1, 1), DateEssai(2027, 2, 1), TypeDomaine()},
      {DateEssai(2025, 1, 1), DateEssai(2025, 8, 1), TypeDomaine()},
      // Bounds beyond the year's weeks cut nothing.
      {DateEssai(2025, 1, 1), DateEssai(2027, 1, 1), SemainesEssai(1, 40)},
  };
  for (const TCas& k : LCas) {
    // Week 1 is put in beforehand so that the rows whose expected weeks leave it out fail if the
    // query adds to its output instead of replacing it.
    TypeDomaine d = Semaines({1});
    Requetes().DomaineCoursEntreDates(c, d, k.Debut, k.Fin);
    EXPECT_EQ(d.ToString(), k.Attendu.ToString()) << k.Debut.Valeur << " " << k.Fin.Valeur;
  }
  TypeDomaine d;
  // The intervals are cut one by one and their weeks joined. The second runs from Wednesday of
  // week 20 to Monday of week 21: it holds the lesson of week 20 but ends before that of week 21.
  Requetes().DomaineCoursDansIntervalles(
      c,
      {{JourDeSemaine(12, 1), JourDeSemaine(12, 5)}, {JourDeSemaine(20, 3), JourDeSemaine(21, 1)}},
      d);
  EXPECT_EQ(d.ToString(), Semaines({12, 20}).ToString());
}

// Calendars of ranks 1, 2 and 3, each with its own closed weeks; the course
// queries use those of the course's calendar's rank.
class TRequetesCoursCloturesTest : public TRequetesCoursTest {
 protected:
  void SetUp() override {
    // Ranks 1 and 2 have the same periods and differ by their closed weeks alone.
    Calendrier(1, {SemainesEssai(1, 20), SemainesEssai(21, 40)});
    Calendrier(2, {SemainesEssai(1, 20), SemainesEssai(21, 40)});
    // This is the one number kept, since the courses of these tests are attached to the rank 3
    // calendar; the other two exist to offer wrong closed weeks to a query that reads the wrong
    // rank.
    Calendrier3 =
        Calendrier(3, {SemainesEssai(1, 10), SemainesEssai(11, 20), SemainesEssai(21, 30)});
    // The closed weeks of the three ranks don't overlap, so a result shows which rank was used.
    // Keep them apart when changing them, and keep rank 3's inside weeks 11 to 20, its second
    // period, which the expected values rely on.
    Domaines().SetDomaineClotures(1, SemainesEssai(1, 5));
    Domaines().SetDomaineClotures(2, SemainesEssai(6, 10));
    Domaines().SetDomaineClotures(3, SemainesEssai(11, 15));
  }
  uint32_t Calendrier3 = 0;
};

TEST_F(TRequetesCoursCloturesTest, OpenDomainOfACourse) {
  // For normal courses the result is made of whole periods of the calendar touched by D, so it can
  // be wider than D: weeks 5 to 15 touch periods 1 to 10 and 11 to 20 and give 1 to 20. Closed
  // weeks leave D before the periods are chosen: 5 to 15 without 11 to 15 is 5 to 10, which
  // touches the first period alone, hence 1 to 10 and not 1 to 10 plus 16 to 20.
  struct TCas {
    TypeStatutCours Statut;
    // Entier widens the answer to all the potential weeks just for a course that can't be split:
    // with D at 1 to 5, Fractionnable false and Entier true give 1 to 20, while the other
    // combinations in the table stay at the period 1 to 10.
    bool Fractionnable, Entier, SansClotures;
    TypeDomaine D, Attendu;
  } const LCas[] = {
      {TypeStatutCours::EnseignementNormal, true, false, false, SemainesEssai(5, 15),
       SemainesEssai(1, 20)},
      {TypeStatutCours::EnseignementNormal, true, false, true, SemainesEssai(5, 15),
       SemainesEssai(1, 10)},
      {TypeStatutCours::EnseignementNormal, true, true, false, SemainesEssai(1, 5),
       SemainesEssai(1, 10)},
      {TypeStatutCours::EnseignementNormal, false, true, false, SemainesEssai(1, 5),
       SemainesEssai(1, 20)},
      {TypeStatutCours::EnseignementNormal, false, false, false, SemainesEssai(1, 5),
       SemainesEssai(1, 10)},
      {TypeStatutCours::EnseignementNormal, true, false, true, SemainesEssai(11, 15),
       TypeDomaine()},
      {TypeStatutCours::ConseilDeClasse, true, false, true, SemainesEssai(5, 15),
       SemainesEssai(1, 10)},
      // Substitute, cancelled, standby and historical courses: the
      // potential weeks within D, nothing more.
      {TypeStatutCours::EnseignementRemplacement, false, true, true, SemainesEssai(5, 15),
       SemainesEssai(5, 15)},
      {TypeStatutCours::EnseignementAnnule, true, false, true, SemainesEssai(5, 15),
       SemainesEssai(5, 15)},
      {TypeStatutCours::EnseignementPermanence, true, false, false, SemainesEssai(5, 15),
       SemainesEssai(5, 15)},
      {TypeStatutCours::EnseignementHistorique, true, false, true, SemainesEssai(15, 30),
       SemainesEssai(15, 20)},
  };
  for (const TCas& k : LCas) {
    const uint32_t c = CreerCours([&](TypeCours& x) {
      x.StatutCours = k.Statut;
      x.Fractionnable = k.Fractionnable;
      x.NumeroCalendrier = Calendrier3;
      x.DomainePotentiel = SemainesEssai(1, 20);
    });
    // No expected domain holds week 52, so a leftover from before the call makes the comparison
    // fail.
    TypeDomaine d = Semaines({52});
    Requetes().DomaineOuvertCoursNumero(c, k.D, k.Entier, k.SansClotures, d);
    EXPECT_EQ(d.ToString(), k.Attendu.ToString())
        << "status " << int(k.Statut) << " D " << VersUtf8(k.D.ToString());
  }
  // For an absent course the output must still be emptied; the stray week shows that the query
  // does not simply return early and leave it.
  TypeDomaine d = Semaines({52});
  Requetes().DomaineOuvertCoursNumero(9999, SemainesEssai(1, 52), false, false, d);
  EXPECT_TRUE(d.EstVide());
}

TEST_F(TRequetesCoursCloturesTest, PermutationDiagnosticOfAFather) {
  // Each row departs from a permutable family by what its name says, and the expected number is
  // the reason returned: 0 permutable, 1 not a father, 2 teachers lacking on the father or a son,
  // 3 a son of another length or an unsuitable period, 4 potential weeks different from D, 5
  // closed weeks inside D.
  struct TCas {
    const char* Nom;
    // Called more than once for the same row, so it should assign fixed values and not add to what
    // it finds: a line such as "f.Duree += 1" would give results that depend on the number of
    // calls.
    std::function<void(TypeCours& APere, TypeCours& AFils)> Modifier;
    int32_t NombreProfesseurs;
    bool FilsSansProfesseur;
    TypeDomaine D;
    int32_t Attendu;
  } const LCas[] = {
      {"permutable", [](TypeCours&, TypeCours&) {}, 2, false, SemainesEssai(1, 10), 0},
      {"one teacher", [](TypeCours&, TypeCours&) {}, 1, false, SemainesEssai(1, 10), 2},
      {"son without teacher", [](TypeCours&, TypeCours&) {}, 2, true, SemainesEssai(1, 10), 2},
      {"son longer", [](TypeCours&, TypeCours& f) { f.Duree = 2; }, 2, false, SemainesEssai(1, 10),
       3},
      {"son of another period",
       [](TypeCours&, TypeCours& f) { f.Periode = TypeGenrePeriode::SemaineA; }, 2, false,
       SemainesEssai(1, 10), 3},
      {"week A son of a fortnight father",
       [](TypeCours& p, TypeCours& f) {
         // A son normally has to share its father's period. The fortnight father is the exception:
         // it takes a son of week A, while B and every-week sons give 3.
         p.Periode = TypeGenrePeriode::SemaineQ;
         f.Periode = TypeGenrePeriode::SemaineA;
       },
       2, false, SemainesEssai(1, 10), 0},
      {"week B son of a fortnight father",
       [](TypeCours& p, TypeCours& f) {
         p.Periode = TypeGenrePeriode::SemaineQ;
         f.Periode = TypeGenrePeriode::SemaineB;
       },
       2, false, SemainesEssai(1, 10), 3},
      {"every-week son of a fortnight father",
       [](TypeCours& p, TypeCours& f) {
         p.Periode = TypeGenrePeriode::SemaineQ;
         f.Periode = TypeGenrePeriode::SemaineAB;
       },
       2, false, SemainesEssai(1, 10), 3},
      {"potential weeks other than D", [](TypeCours&, TypeCours&) {}, 2, false, SemainesEssai(1, 9),
       4},
      {"closed weeks of rank 3",
       [](TypeCours& p, TypeCours&) { p.DomainePotentiel = SemainesEssai(10, 12); }, 2, false,
       SemainesEssai(10, 12), 5},
  };
  for (const TCas& k : LCas) {
    TypeCours LPere, LFils;
    const uint32_t p = CreerCours([&](TypeCours& x) {
      x.Parente = TypeParenteCours::CoursPere;
      x.NumeroCalendrier = Calendrier3;
      x.DomainePotentiel = SemainesEssai(1, 10);
      x.Periode = TypeGenrePeriode::SemaineAB;
      // Modifier needs a son even while the father is being created. This one is thrown away; the
      // real son's values are worked out after the father is stored.
      TypeCours f;
      k.Modifier(x, f);
      LPere = x;
    });
    // The order matters: the son first takes the father's length and period, then Modifier changes
    // it. Run the other way round, the copy would wipe out changes such as the longer son's length
    // of 2. Applying Modifier again to LPere sets the same values and changes nothing.
    LFils.Duree = LPere.Duree;
    LFils.Periode = LPere.Periode;
    k.Modifier(LPere, LFils);
    // The son is created second because it needs the number p. Length and period are the fields
    // carried over from LFils, so a new row that changes another field of the son must also copy
    // it here.
    const uint32_t f = CreerCours([&](TypeCours& x) {
      x.Parente = TypeParenteCours::CoursFils;
      x.NumeroCoursPere = p;
      x.Duree = LFils.Duree;
      x.Periode = LFils.Periode;
    });
    // The call makes a new teacher on each turn, so the father gets distinct teachers and not one
    // tied twice.
    for (int32_t n = 0; n < k.NombreProfesseurs; ++n)
      Relier(p, TypeGenreRessource::Professeur, Professeur());
    if (!k.FilsSansProfesseur) Relier(f, TypeGenreRessource::Professeur, Professeur());
    EXPECT_EQ(Requetes().DiagnosticPermutationCours(p, k.D), k.Attendu) << k.Nom;
  }
  // The course has been given no teacher either, yet 1 is expected and not 2: being a father is
  // judged before the teachers.
  EXPECT_EQ(Requetes().DiagnosticPermutationCours(CreerCours(), SemainesEssai(1, 40)), 1);
}

TEST_F(TRequetesCoursTest, FortnightLeftIncompleteForASon) {
  // Weeks 1 to 20 are divided between the two fortnight frequencies, so the first two periods of
  // the calendar interleave, while its third, 21 to 40, is an unbroken run.
  const TypeDomaine A = Annee().GetDomaineFrequence(TypeFrequencePlace::QZ1) * SemainesEssai(1, 20);
  const TypeDomaine B = Annee().GetDomaineFrequence(TypeFrequencePlace::QZ2) * SemainesEssai(1, 20);
  // If either half were empty, the rows expecting A or B would compare empty domains and prove
  // nothing, so the test stops here instead.
  ASSERT_FALSE(A.EstVide());
  ASSERT_FALSE(B.EstVide());
  const uint32_t LCalendrier = Calendrier(1, {A, B, SemainesEssai(21, 40)});
  // Builds a father with one son on the same calendar and returns both numbers, father first. The
  // periods of the two are what the query compares.
  const auto Famille = [&](TypeGenrePeriode APeriodePere, TypeGenrePeriode APeriodeFils) {
    const uint32_t p = CreerCours([&](TypeCours& x) {
      x.Parente = TypeParenteCours::CoursPere;
      x.Periode = APeriodePere;
      x.NumeroCalendrier = LCalendrier;
    });
    return std::pair{p, CreerFils(p, APeriodeFils)};
  };
  const auto [p, LFilsA] = Famille(TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineA);
  [[maybe_unused]] const auto [p2, LFilsB] =
      Famille(TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineB);
  // The father itself is on week A here, so the absence of week B takes nothing from an every-week
  // course and the result has to be empty.
  [[maybe_unused]] const auto [p3, LFilsQ] =
      Famille(TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineA);
  // A D holding both halves leaves nothing incomplete. When D is B alone, the week-A son can't
  // have its lesson, so all of B is returned; when D is A the same son is served and the result is
  // empty. The week-B son mirrors this.
  struct TCas {
    uint32_t Cours;
    TypeDomaine D, Attendu;
  } const LCas[] = {
      {LFilsA, SemainesEssai(1, 20), TypeDomaine()},
      {LFilsA, B, B},  // no week A left for the week-A son
      {p, B, B},       // asked through the father
      {LFilsA, A, TypeDomaine()},
      {LFilsB, A, A},
      {LFilsB, B, TypeDomaine()},
      {LFilsA, SemainesEssai(21, 40), TypeDomaine()},  // no fortnight period there
      {LFilsQ, B, TypeDomaine()},                      // the father is not every week
  };
  for (const TCas& k : LCas) {
    TypeDomaine d = Semaines({52});
    Requetes().DomaineQuinzaineIncomplete(k.Cours, k.D, d);
    EXPECT_EQ(d.ToString(), k.Attendu.ToString()) << k.Cours << " " << VersUtf8(k.D.ToString());
  }
}

TEST_F(TRequetesCoursTest, DomainsGroupedByTheResourcesOfEachPeriod) {
  const uint32_t c = CreerCours([](TypeCours& x) { x.DomainePotentiel = SemainesEssai(1, 30); });
  const uint32_t LProf = Professeur();
  // The room has one week in the first period and one in the third, and none in the second; that
  // is what makes the periods differ in resources later.
  Relier(c, TypeGenreRessource::Salle, Salle(), Semaines({3, 25}));
  Relier(c, TypeGenreRessource::Professeur, LProf, SemainesEssai(1, 52));
  std::vector<TypeDomaine> d;
  // Without any calendar in the base: one domain.
  Requetes().DomainesParEnsembleDeRessources(c, SemainesEssai(5, 40), d);
  // A fatal check, since d[0] is read on the next line and would be out of range on an empty
  // vector.
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].ToString(), SemainesEssai(5, 30).ToString());

  const uint32_t LCalendrier =
      Calendrier(1, {SemainesEssai(1, 10), SemainesEssai(11, 20), SemainesEssai(21, 30)});
  // The stored course is read, changed in the copy and written back, so the rest of the record is
  // kept. The copy x is used again at the end of the test for the change of status.
  TypeCours x = Cours().Article(c);
  x.NumeroCalendrier = LCalendrier;
  Cours().Modifier(c, x);
  // Periods 1 and 3 hold the teacher and the room, period 2 the teacher.
  Requetes().DomainesParEnsembleDeRessources(c, SemainesEssai(1, 52), d);
  // Periods with the same resources are merged even when they aren't adjacent, which is why weeks
  // 1 to 10 and 21 to 30 form one domain. The room has different weeks in each, 3 and 25, but
  // being there at some point is enough. The domains follow the order of their first period.
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].ToString(), (SemainesEssai(1, 10) + SemainesEssai(21, 30)).ToString());
  EXPECT_EQ(d[1].ToString(), SemainesEssai(11, 20).ToString());
  // Weeks are cut to D, and resources count within them: the room of week
  // 25 is not in weeks 21 and 22, which join the teacher's weeks 15 to 20.
  Requetes().DomainesParEnsembleDeRessources(c, SemainesEssai(15, 22), d);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].ToString(), SemainesEssai(15, 22).ToString());
  // Cut to D and to the potential weeks, just 25 to 30 of the third period is left, so there is a
  // single group.
  Requetes().DomainesParEnsembleDeRessources(c, SemainesEssai(25, 40), d);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].ToString(), SemainesEssai(25, 30).ToString());
  // A course that is not normal: one domain.
  x.StatutCours = TypeStatutCours::EnseignementAnnule;
  // The same D gave two domains while the course was normal, so the single one now comes from the
  // status alone.
  Cours().Modifier(c, x);
  Requetes().DomainesParEnsembleDeRessources(c, SemainesEssai(1, 52), d);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].ToString(), SemainesEssai(1, 30).ToString());
}

TEST_F(TRequetesCoursTest, DomainExceeded) {
  // To exceed D, the potential weeks must share a week with it and also have one outside it: 1 to
  // 20 against 1 to 10 does, but against 30 to 40 there is no common week and the answer is false.
  // The cancelled course and the class council repeat the weeks of the first row, so their false
  // comes from the status.
  struct TCas {
    TypeStatutCours Statut;
    TypeDomaine Potentiel, D;
    bool Attendu;
  } const LCas[] = {
      {TypeStatutCours::EnseignementNormal, SemainesEssai(1, 20), SemainesEssai(1, 10), true},
      {TypeStatutCours::EnseignementNormal, SemainesEssai(1, 20), SemainesEssai(1, 20), false},
      {TypeStatutCours::EnseignementNormal, SemainesEssai(1, 20), SemainesEssai(30, 40), false},
      // Weeks 41 to 45 have no worked day: they count for a historical
      // course only.
      {TypeStatutCours::EnseignementNormal, SemainesEssai(1, 45), SemainesEssai(1, 40), false},
      {TypeStatutCours::EnseignementHistorique, SemainesEssai(1, 45), SemainesEssai(1, 40), true},
      {TypeStatutCours::EnseignementAnnule, SemainesEssai(1, 20), SemainesEssai(1, 10), false},
      {TypeStatutCours::ConseilDeClasse, SemainesEssai(1, 20), SemainesEssai(1, 10), false},
  };
  for (const TCas& k : LCas) {
    TypeCours c;
    // As in the week counts, the query receives the record, so nothing has to be stored.
    Cours().InitialiserArticle(&c);
    c.StatutCours = k.Statut;
    c.DomainePotentiel = k.Potentiel;
    EXPECT_EQ(Requetes().DepasseDomaine(c, k.D), k.Attendu)
        << int(k.Statut) << " " << VersUtf8(k.D.ToString());
  }
}

TEST_F(TRequetesCoursTest, SitesOfTheCourseAndItsRooms) {
  std::vector<uint32_t> s;
  for (int n = 0; n < 4; ++n) s.push_back(Site());
  const uint32_t c = CreerCours([](TypeCours& x) { x.DomainePotentiel = SemainesEssai(1, 20); });
  // The rooms are tied with the later site first and that site twice. The expected list, s[1] then
  // s[3], therefore shows that sites come out sorted and without duplicates, not in the order of
  // the ties.
  Relier(c, TypeGenreRessource::Salle, Salle(s[3]));
  Relier(c, TypeGenreRessource::Salle, Salle(s[1]));
  Relier(c, TypeGenreRessource::Salle, Salle(s[3]));
  Relier(c, TypeGenreRessource::Salle, Salle(s[0]),
         SemainesEssai(30, 40));  // outside the potential weeks
  bool LPlusieurs = false;
  // With several sites the first of the sorted list is returned and the flag tells that there were
  // more.
  EXPECT_EQ(Requetes().SiteDuCours(c, SemainesEssai(1, 52), LPlusieurs), s[1]);
  EXPECT_TRUE(LPlusieurs);
  std::vector<uint32_t> LSites;
  Requetes().SitesDuCours(c, SemainesEssai(1, 52), false, LSites);
  EXPECT_EQ(LSites, (std::vector<uint32_t>{s[1], s[3]}));

  // The course's own site wins; with the flag it joins the list.
  TypeCours x = Cours().Article(c);
  // None of the course's rooms is on s[2], so when that site appears below it can only come from
  // the course record.
  x.NumeroSite = s[2];
  Cours().Modifier(c, x);
  EXPECT_EQ(Requetes().SiteDuCours(c, SemainesEssai(1, 52), LPlusieurs), s[2]);
  Requetes().SitesDuCours(c, SemainesEssai(1, 52), true, LSites);
  EXPECT_EQ(LSites, (std::vector<uint32_t>{s[1], s[2], s[3]}));

  // The flag was last checked as true, so finding it false after the next call shows that the
  // queries write it and don't merely raise it.
  const uint32_t LSansSalle = CreerCours();
  EXPECT_EQ(Requetes().SiteDuCours(LSansSalle, SemainesEssai(1, 52), LPlusieurs), 0u);
  EXPECT_FALSE(LPlusieurs);
  EXPECT_EQ(Requetes().SiteDuCours(9999, SemainesEssai(1, 52), LPlusieurs), 0u);
}

TEST_F(TRequetesCoursTest, ClassesAndEstablishments) {
  // The argument is the establishment of the class, which the checks below look for: 7 for the
  // first class and 8 for the second.
  const uint32_t LClasse1 = Classe(7), LClasse2 = Classe(8);
  const uint32_t LProf = Professeur(), LAutreProf = Professeur();
  const uint32_t c = CreerCours();
  Relier(c, TypeGenreRessource::Professeur, LProf);
  // No class is tied directly here; the query has to go from the part to its class, and
  // establishment 8 is found by this path alone.
  Relier(c, TypeGenreRessource::PartieDivision, Partie(LClasse2));
  Relier(c, TypeGenreRessource::Classe, LClasse1, SemainesEssai(1, 10));
  // The next course's classes stay its own.
  const uint32_t LSuivant = CreerCours();
  Relier(LSuivant, TypeGenreRessource::Classe, Classe(9));
  // The 99 must be gone afterwards, since the query replaces the list. The expected pair is built
  // with min and max because the result is in ascending order whatever order the classes were
  // created or tied in.
  std::vector<uint32_t> LClasses{99};
  Requetes().ClassesDeCours(c, SemainesEssai(1, 52), LClasses);
  EXPECT_EQ(LClasses,
            (std::vector<uint32_t>{std::min(LClasse1, LClasse2), std::max(LClasse1, LClasse2)}));
  // The first class is tied for weeks 1 to 10 and drops out; the second remains through its part.
  Requetes().ClassesDeCours(c, SemainesEssai(20, 30), LClasses);
  EXPECT_EQ(LClasses, (std::vector<uint32_t>{LClasse2}));
  // No weeks are passed to this query, and the class tied for ten weeks is enough for a true
  // answer.
  EXPECT_TRUE(Requetes().CoursAvecClasseDeEtablissement(c, 7));
  EXPECT_TRUE(Requetes().CoursAvecClasseDeEtablissement(c, 8));
  EXPECT_FALSE(Requetes().CoursAvecClasseDeEtablissement(c, 9));
  // The teacher has no tie to a class; the link is the course both are attached to.
  EXPECT_TRUE(Requetes().ProfesseurAvecClasseDeEtablissement(LProf, 8));
  EXPECT_FALSE(Requetes().ProfesseurAvecClasseDeEtablissement(LProf, 9));

  // A class council does not count; nor does a reserved teacher.
  const uint32_t LConseil =
      CreerCours([](TypeCours& x) { x.StatutCours = TypeStatutCours::ConseilDeClasse; });
  Relier(LConseil, TypeGenreRessource::Professeur, LAutreProf);
  Relier(LConseil, TypeGenreRessource::Classe, LClasse1);
  EXPECT_FALSE(Requetes().ProfesseurAvecClasseDeEtablissement(LAutreProf, 7));
  // The same teacher gave true for establishment 8 a few lines above, so the false that follows
  // comes from this call. It changes the base for the rest of the test and therefore comes last.
  Base->Professeurs->SetNumeroProfesseurVide(LProf);
  EXPECT_FALSE(Requetes().ProfesseurAvecClasseDeEtablissement(LProf, 8));
}

TEST_F(TRequetesCoursTest, PeriodOfTheCoursesCalendar) {
  const uint32_t LCalendrier = Calendrier(1, {SemainesEssai(1, 20)});
  // This period exists in the base but belongs to no calendar made here, so the query must look at
  // the course's calendar and not just at whether the period exists.
  const uint32_t LPeriode =
      base_sco_essai::PeriodeEssai(Base->Periodes, u"Autre", SemainesEssai(21, 40));
  const uint32_t c = CreerCours([&](TypeCours& x) { x.NumeroCalendrier = LCalendrier; });
  const std::vector<uint32_t> LPeriodes = Base->Relations->PeriodesDuCalendrier(LCalendrier, 1);
  // Must hold before LPeriodes[0] is used below.
  ASSERT_EQ(LPeriodes.size(), 1u);
  EXPECT_TRUE(Requetes().EstPeriodeDuCalendrierDuCours(c, LPeriodes[0]));
  EXPECT_FALSE(Requetes().EstPeriodeDuCalendrierDuCours(c, LPeriode));
  EXPECT_FALSE(Requetes().EstPeriodeDuCalendrierDuCours(9999, LPeriodes[0]));
}

TEST_F(TRequetesCoursTest, SonsAgainstTheirFather) {
  const uint32_t p = CreerCours([](TypeCours& x) {
    x.Parente = TypeParenteCours::CoursPere;
    x.Duree = 2;
  });
  const uint32_t f1 = CreerFils(p, TypeGenrePeriode::SemaineAB);
  CreerFils(p, TypeGenrePeriode::SemaineAB);
  EXPECT_TRUE(Requetes().FilsConformesAuPere(p));
  // A question put to anything but a father, be it a son, a plain course or an absent number, is
  // answered with false and not with an exception.
  EXPECT_FALSE(Requetes().FilsConformesAuPere(f1));
  EXPECT_FALSE(Requetes().FilsConformesAuPere(CreerCours()));
  EXPECT_FALSE(Requetes().FilsConformesAuPere(9999));
  // One differing son out of two is enough: f1 drops to one place against the father's two, while
  // its brother is untouched.
  TypeCours x = Cours().Article(f1);
  x.Duree = 1;
  Cours().Modifier(f1, x);
  EXPECT_FALSE(Requetes().FilsConformesAuPere(p));

  // Class parts of the sons: automatic splits only, or not.
  const uint32_t LClasse = Classe();
  // Parts of both these kinds count as automatic splits, so having them on a son leaves the answer
  // false.
  Relier(f1, TypeGenreRessource::PartieDivision, Partie(LClasse, GAPDedoublement));
  Relier(f1, TypeGenreRessource::PartieDivision, Partie(LClasse, GAPFillesGarcons));
  EXPECT_FALSE(Requetes().FilsAvecPartieHorsDedoublement(p, SemainesEssai(1, 52)));
  // The subject part is tied for weeks 30 to 40, so the answer depends on D: true over 1 to 52,
  // false over 1 to 20, where this tie has no week.
  Relier(f1, TypeGenreRessource::PartieDivision, Partie(LClasse, GAPMatiere),
         SemainesEssai(30, 40));
  EXPECT_TRUE(Requetes().FilsAvecPartieHorsDedoublement(p, SemainesEssai(1, 52)));
  EXPECT_FALSE(Requetes().FilsAvecPartieHorsDedoublement(p, SemainesEssai(1, 20)));
}

TEST_F(TRequetesCoursTest, CoTeachingDiagnostic) {
  const uint32_t LAutreMatiere =
      base_matieres_essai::MatiereEssai(Base->Matieres, u"FRANCAIS", u"FR");
  struct TCas {
    const char* Nom;
    // A function and not a ready number, so each course is created when its row runs and not while
    // the table is being built.
    std::function<uint32_t()> Creer;
    // A set of bits: 0 means co-teaching is possible, and several reasons can be combined, as the
    // son at the end of the test shows.
    uint32_t Attendu;
  };
  // Applies the change, then ties two different teachers, which is the least a valid case needs;
  // rows built on it thus fail for their own reason and not for want of teachers.
  const auto CoursDeuxProfs = [&](std::function<void(TypeCours&)> AModifier) {
    const uint32_t c = CreerCours(AModifier);
    Relier(c, TypeGenreRessource::Professeur, Professeur());
    Relier(c, TypeGenreRessource::Professeur, Professeur());
    return c;
  };
  const TCas LCas[] = {
      {"two teachers", [&] { return CoursDeuxProfs([](TypeCours&) {}); }, 0},
      {"one teacher",
       [&] {
         const uint32_t c = CreerCours();
         Relier(c, TypeGenreRessource::Professeur, Professeur());
         return c;
       },
       KCoEnsMoinsDeDeuxProfesseurs},
      {"historical",
       [&] {
         // Historical courses are accepted just like normal ones, whereas the cancelled one below
         // is refused for its status.
         return CoursDeuxProfs(
             [](TypeCours& x) { x.StatutCours = TypeStatutCours::EnseignementHistorique; });
       },
       0},
      {"cancelled",
       [&] {
         return CoursDeuxProfs(
             [](TypeCours& x) { x.StatutCours = TypeStatutCours::EnseignementAnnule; });
       },
       KCoEnsStatut},
      {"split mode",
       [&] {
         return CoursDeuxProfs([](TypeCours& x) { x.ModeRepartition = TypeModeRepartition(1); });
       },
       KCoEnsRepartition},
      {"father",
       [&] {
         return CoursDeuxProfs([](TypeCours& x) { x.Parente = TypeParenteCours::CoursPere; });
       },
       KCoEnsCoursPere},
      {"teacher's own subject",
       [&] {
         const uint32_t c = CoursDeuxProfs([](TypeCours&) {});
         // The subject is set on the teacher's tie, not on the course. It is a reason for refusal
         // when it differs from the course's own; the next row gives the same subject as the
         // course and gets 0.
         Relier(c, TypeGenreRessource::Professeur, Professeur(), SemainesEssai(1, 52),
                LAutreMatiere);
         return c;
       },
       KCoEnsMatiereDeProfesseur},
      {"teacher with the course's subject",
       [&] {
         const uint32_t c = CoursDeuxProfs([](TypeCours&) {});
         Relier(c, TypeGenreRessource::Professeur, Professeur(), SemainesEssai(1, 52), Matiere);
         return c;
       },
       0},
      {"room over part of the weeks",
       [&] {
         // The teachers cover all of D, 1 to 40, but the room covers 1 to 10 alone, and that is
         // enough to raise the partial weeks.
         const uint32_t c = CoursDeuxProfs([](TypeCours&) {});
         Relier(c, TypeGenreRessource::Salle, Salle(), SemainesEssai(1, 10));
         return c;
       },
       KCoEnsSemainesPartielles},
      {"second teacher outside D",
       [&] {
         const uint32_t c = CreerCours();
         Relier(c, TypeGenreRessource::Professeur, Professeur());
         // Weeks 45 to 52 lie wholly outside D, so this teacher isn't counted at all. The exact
         // value expected also shows that such a tie does not raise the partial weeks.
         Relier(c, TypeGenreRessource::Professeur, Professeur(), SemainesEssai(45, 52));
         return c;
       },
       KCoEnsMoinsDeDeuxProfesseurs},
  };
  for (const TCas& k : LCas) {
    const uint32_t c = k.Creer();
    EXPECT_EQ(Requetes().DiagnosticCoEnseignement(c, SemainesEssai(1, 40)), k.Attendu) << k.Nom;
    // The yes-or-no query must agree with the diagnostic in every row, so that the two can't drift
    // apart.
    EXPECT_EQ(Requetes().EstCoEnseignementPossible(c, SemainesEssai(1, 40)), k.Attendu == 0)
        << k.Nom;
  }
  // A son: its flag, and its family's partial weeks.
  const uint32_t p = CreerCours([](TypeCours& x) { x.Parente = TypeParenteCours::CoursPere; });
  const uint32_t f = CreerFils(p, TypeGenrePeriode::SemaineAB);
  Relier(f, TypeGenreRessource::Professeur, Professeur());
  Relier(f, TypeGenreRessource::Professeur, Professeur());
  EXPECT_EQ(Requetes().DiagnosticCoEnseignement(f, SemainesEssai(1, 40)), KCoEnsCoursFils);
  const uint32_t f2 = CreerFils(p, TypeGenrePeriode::SemaineAB);
  // The room is tied to the brother f2, yet the question is put again to f: partial weeks are
  // looked for in the whole family, and the reason is added to the one the son already had.
  Relier(f2, TypeGenreRessource::Salle, Salle(), SemainesEssai(1, 10));
  EXPECT_EQ(Requetes().DiagnosticCoEnseignement(f, SemainesEssai(1, 40)),
            KCoEnsCoursFils | KCoEnsSemainesPartielles);
}

TEST_F(TRequetesCoursTest, PartialWeeks) {
  const uint32_t c = CreerCours([](TypeCours& x) { x.DomainePotentiel = SemainesEssai(1, 20); });
  // The teacher's weeks go beyond the potential ones and must not count as partial, since ties are
  // compared within the weeks asked for.
  Relier(c, TypeGenreRessource::Professeur, Professeur(), SemainesEssai(1, 52));
  Relier(c, TypeGenreRessource::Salle, Salle(), SemainesEssai(1, 10));
  // D has to lie within the potential weeks, but needn't equal them: 1 to 10 against 1 to 20 is
  // fine and the room covers it, while 1 to 30 asks for weeks 21 to 30 that the course lacks and
  // gives true even without rooms. If no week is common, or D is empty, the answer is false.
  struct TCas {
    TypeDomaine D;
    bool AvecSalles, Attendu;
  } const LCas[] = {
      {SemainesEssai(1, 20), true, true},    // the room over half the weeks
      {SemainesEssai(1, 20), false, false},  // rooms left out
      {SemainesEssai(1, 10), true, false},
      {SemainesEssai(1, 30), false, true},   // potential weeks other than D
      {SemainesEssai(30, 40), true, false},  // no potential week within D
      {TypeDomaine(), true, false},
  };
  for (const TCas& k : LCas)
    EXPECT_EQ(Requetes().ADesSemainesPartielles(c, k.D, k.AvecSalles), k.Attendu)
        << VersUtf8(k.D.ToString()) << " " << k.AvecSalles;
  const uint32_t LAnnule =
      CreerCours([](TypeCours& x) { x.StatutCours = TypeStatutCours::EnseignementAnnule; });
  EXPECT_FALSE(Requetes().ADesSemainesPartielles(LAnnule, SemainesEssai(1, 52), true));
}

TEST_F(TRequetesCoursTest, DomainsConformingToACalendar) {
  const uint32_t K =
      Calendrier(1, {SemainesEssai(1, 10), SemainesEssai(11, 20), SemainesEssai(21, 40)});
  // Makes a course with the given potential weeks and one teacher tied for ARelation, so either of
  // the two can be made to cut a period of the calendar.
  const auto CoursSur = [&](const TypeDomaine& APotentiel, const TypeDomaine& ARelation,
                            TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t c = CreerCours([&](TypeCours& x) {
      x.DomainePotentiel = APotentiel;
      x.StatutCours = AStatut;
    });
    Relier(c, TypeGenreRessource::Professeur, Professeur(), ARelation);
    return c;
  };
  // Both the potential weeks and the weeks of each tie must be made of whole periods: 11 to 20 is
  // one, 11 to 15 cuts it, and potential weeks 1 to 15 cut it too. With calendar 0, all 52 weeks
  // pass but 1 to 40 does not, although the year has no more than 40. The cancelled course passes
  // in spite of its cut weeks.
  struct TCas {
    uint32_t Cours, Calendrier;
    bool Attendu;
  } const LCas[] = {
      {CoursSur(SemainesEssai(1, 20), SemainesEssai(11, 20)), K, true},
      {CoursSur(SemainesEssai(1, 20), SemainesEssai(11, 15)), K, false},
      {CoursSur(SemainesEssai(1, 15), SemainesEssai(1, 10)), K, false},
      {CoursSur(SemainesEssai(1, 52), SemainesEssai(1, 52)), 0, true},
      {CoursSur(SemainesEssai(1, 40), SemainesEssai(1, 52)), 0, false},
      {CoursSur(SemainesEssai(1, 15), SemainesEssai(3, 4), TypeStatutCours::EnseignementAnnule), K,
       true},
  };
  for (const TCas& k : LCas)
    EXPECT_EQ(Requetes().DomainesConformesAuCalendrier(k.Cours, k.Calendrier), k.Attendu)
        << k.Cours;

  // A son answers for its family.
  const uint32_t p = CreerCours([](TypeCours& x) {
    x.Parente = TypeParenteCours::CoursPere;
    x.DomainePotentiel = SemainesEssai(1, 10);
  });
  const uint32_t f1 = CreerFils(p, TypeGenrePeriode::SemaineAB);
  const uint32_t f2 = CreerFils(p, TypeGenrePeriode::SemaineAB);
  // Both sons get weeks 1 to 10, the first period, as their father has; otherwise the true
  // expected next could fail on their potential weeks.
  for (uint32_t f : {f1, f2}) {
    TypeCours x = Cours().Article(f);
    x.DomainePotentiel = SemainesEssai(1, 10);
    Cours().Modifier(f, x);
  }
  EXPECT_TRUE(Requetes().DomainesConformesAuCalendrier(f1, K));
  // Half a period on f2 makes the family fail, whether f1 or the father is asked.
  Relier(f2, TypeGenreRessource::Salle, Salle(), SemainesEssai(1, 5));
  EXPECT_FALSE(Requetes().DomainesConformesAuCalendrier(f1, K));
  EXPECT_FALSE(Requetes().DomainesConformesAuCalendrier(p, K));
}

TEST_F(TRequetesCoursTest, AbsentCourseByReadMode) {
  const uint32_t LAbsent = 9999;
  const TypeDomaine D = SemainesEssai(1, 40);
  TypeDomaine d;
  // These five queries need the course to give an answer and throw when it is absent. The ones
  // after them return an empty or false result instead, so callers must know which kind they use.
  EXPECT_THROW(Requetes().DiagnosticCoEnseignement(LAbsent, D), EExceptionArticleInexistant);
  EXPECT_THROW(Requetes().ADesSemainesPartielles(LAbsent, D, true), EExceptionArticleInexistant);
  EXPECT_THROW(Requetes().DiagnosticPermutationCours(LAbsent, D), EExceptionArticleInexistant);
  EXPECT_THROW(Requetes().DomainesConformesAuCalendrier(LAbsent, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Requetes().DomaineQuinzaineIncomplete(LAbsent, D, d), EExceptionArticleInexistant);

  // The outputs are filled before each call, here and below, so that an empty result means the
  // query cleared it.
  std::vector<TypeDomaine> LDomaines{D};
  Requetes().DomainesParEnsembleDeRessources(LAbsent, D, LDomaines);
  EXPECT_TRUE(LDomaines.empty());
  std::vector<uint32_t> LNumeros{1};
  Requetes().ClassesDeCours(LAbsent, D, LNumeros);
  EXPECT_TRUE(LNumeros.empty());
  d = D;
  Requetes().DomaineCoursEntreDates(LAbsent, d, JourDeSemaine(1, 1), JourDeSemaine(40, 5));
  EXPECT_TRUE(d.EstVide());
  d = D;
  // For an existing course the yearly date of effect gave all of its potential weeks, so the empty
  // result here is due to the absent course.
  Requetes().DomaineDeDateEffetCours(LAbsent, TypeDateEffet::MakeAnnuel(), d);
  EXPECT_TRUE(d.EstVide());
  EXPECT_FALSE(Requetes().FilsAvecPartieHorsDedoublement(LAbsent, D));
  EXPECT_FALSE(Requetes().CoursAvecClasseDeEtablissement(LAbsent, 0));
}

}  // namespace requetes_cours_test
}  // namespace tessaron
