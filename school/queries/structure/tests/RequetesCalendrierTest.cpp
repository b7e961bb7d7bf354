// The calendar queries: the alternation that fits a course, the weekly
// numerator of a week set, the period week sets of a course, the rank of a
// period in its calendar, and the public holidays a course's place meets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "school/queries/structure/tests/BaseCalendrierEssai.h"

namespace tessaron::requetes_calendrier_test {

using namespace base_calendrier_essai;

// Runs calendar queries against small bases filled by hand, so that each expected answer can be
// worked out from the records a test creates. Records come first and the query second, because the
// answers depend on which alternations and periods are tied to a calendar, on their weeks and
// sometimes on the order of creation. The alternation choice runs from a table with a new base for
// each row, while the other tests get a base and a calendar from a shared fixture. Weeks travel as
// sets, both as what a course asks for and as what a query returns, and the holiday tests also
// check two queries against each other.
constexpr TypeChoixFrequencePlace CQZ1 = CChoixFrequenceQZ1;
constexpr TypeChoixFrequencePlace CQZ2 = CChoixFrequenceQZ2;
constexpr TypeChoixFrequencePlace CH = CChoixFrequenceH;
constexpr TypeChoixFrequencePlace CQZ = CChoixFrequenceQZ;
constexpr TypeChoixFrequencePlace CHQZ{0, 1, 2};

// Builds a set from separate weeks, where SemainesEssai takes the first and last week of a run. An
// empty list gives the empty set.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// --- The alternation of a course.

// Alternations created in order (their codes sort in that order), the
// course and the weeks asked, and the code of the expected alternation
// (nullptr: the predefined weekly one).
struct TCasAlternance {
  const char* Nom;
  struct TAlternance {
    const char16_t* Code;
    TypeChoixFrequencePlace Choix;
    // False ties the alternation to the second calendar, which the course does not use, so a row
    // can check that it is passed over.
    bool DuCalendrier = true;
    TypeDomaine Domaine = AnneeEntiereEssai();
  };
  // The order of the list is part of a case: rows that end in a tie rely on codes and creation
  // order both following it.
  std::vector<TAlternance> Alternances;
  TypeGenrePeriode Periode;
  TypeEtatCours Etat;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine Domaine;
  const char16_t* Attendue;
};

// Each row is read as a contest: the alternations compete on the frequencies they share with those
// the course wants, then on how few they hold, then on code. The predefined weekly alternation
// answers when none qualifies.
TEST(RequetesAlternance, ChoosesTheAlternationThatFitsTheCourse) {
  using enum TypeGenrePeriode;
  using TypeEtatCours::APoser;
  using TypeEtatCours::Impose;
  using TypeEtatCours::Pose;
  const TypeDomaine LAnnee = AnneeEntiereEssai();
  // Weeks 1 to 26 stand for part of the year. An alternation must cover the weeks asked, and a
  // course that is not weekly gets no search at all over such a part, even when an alternation
  // over the same weeks would match exactly.
  const TypeDomaine LSemestre = SemainesEssai(1, 26);
  // For a fortnight course still to be placed, the chosen weeks decide the frequency wanted: S1
  // leads to CQZ1, S2 to CQZ2 and both to CQZ. Once the course is placed or imposed, its period
  // decides instead, so SemaineQ with both weeks chosen wants CH.
  const TypeChoixSemaine LS1{TypeSemaineFrequence::S1};
  const TypeChoixSemaine LS2{TypeSemaineFrequence::S2};
  const TypeChoixSemaine LS12{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  // A SemaineA course shares one frequency with CQZ and one with CHQZ, so the tie goes to CQZ,
  // which holds two against three. A SemaineQ course choosing both weeks shares two with CHQZ but
  // one with CQZ2, so there the larger set wins. CH + CQZ1 and CQZ tie on both counts, which
  // leaves the code to decide.
  const TCasAlternance LCas[] = {
      {"an exact match wins over earlier partial ones",
       {{u"A", CQZ}, {u"B", CHQZ}, {u"C", CQZ1}, {u"D", CQZ1}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       u"C"},
      {"fewer frequencies win a tie, listed first",
       {{u"A", CQZ}, {u"B", CHQZ}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       u"A"},
      {"fewer frequencies win a tie, listed last",
       {{u"A", CHQZ}, {u"B", CQZ}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       u"B"},
      {"equal score and count: the first by code",
       {{u"A", CH + CQZ1}, {u"B", CQZ}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       u"A"},
      {"a higher score wins over fewer frequencies",
       {{u"A", CQZ2}, {u"B", CHQZ}},
       SemaineQ,
       APoser,
       LS12,
       LAnnee,
       u"B"},
      {"no shared frequency", {{u"A", CQZ2}, {u"B", CH}}, SemaineA, APoser, {}, LAnnee, nullptr},
      {"an exact match of another calendar is never chosen",
       {{u"A", CQZ1, false}, {u"B", CHQZ}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       u"B"},
      {"only alternations of another calendar",
       {{u"A", CQZ1, false}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       nullptr},
      {"an alternation over other weeks is ignored",
       {{u"A", CQZ1, true, LSemestre}},
       SemaineA,
       APoser,
       {},
       LAnnee,
       nullptr},
      {"part of the year, fortnight course: no search",
       {{u"A", CQZ1, true, LSemestre}},
       SemaineA,
       APoser,
       {},
       LSemestre,
       nullptr},
      {"part of the year, weekly course: searched",
       {{u"A", CQZ1, true, LSemestre}, {u"B", CH, true, LSemestre}},
       SemaineAB,
       APoser,
       {},
       LSemestre,
       u"B"},
      {"week B course", {{u"A", CQZ1}, {u"B", CQZ2}}, SemaineB, APoser, {}, LAnnee, u"B"},
      {"fortnight course choosing week 2",
       {{u"A", CQZ1}, {u"B", CQZ2}},
       SemaineQ,
       APoser,
       LS2,
       LAnnee,
       u"B"},
      {"fortnight course choosing week 1",
       {{u"A", CQZ2}, {u"B", CQZ1}},
       SemaineQ,
       APoser,
       LS1,
       LAnnee,
       u"B"},
      {"fortnight course choosing both weeks",
       {{u"A", CQZ1}, {u"B", CQZ}, {u"C", CQZ2}},
       SemaineQ,
       APoser,
       LS12,
       LAnnee,
       u"B"},
      {"a placed fortnight course wants its period's frequency",
       {{u"A", CQZ}, {u"B", CH}},
       SemaineQ,
       Pose,
       LS12,
       LAnnee,
       u"B"},
      {"an imposed week A course ignores its chosen weeks",
       {{u"A", CQZ2}, {u"B", CQZ1}},
       SemaineA,
       Impose,
       LS2,
       LAnnee,
       u"B"},
  };
  for (const TCasAlternance& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A base for each row keeps the alternations of one case from competing in the next.
    TBaseRequetesPossedee<TBaseCalendrierEssai> LBase;
    const TMontageCalendrier m(LBase.get());
    // The second calendar is created for each row, even where no alternation uses it, so the rows
    // differ only in their own data.
    const uint32_t LAutre =
        CalendrierEssai(LBase->Calendriers, u"Semestres", TypeModeleCalendrier::Semestriel, 2);
    for (const auto& a : c.Alternances)
      m.AlternanceLiee(a.Code, a.Choix, a.DuCalendrier ? m.Calendrier : LAutre, a.Domaine);
    const uint32_t r = m.Alternances().AlternanceDuCoursSurDomaine(
        m.CoursEssai(c.Periode, c.Etat, c.ChoixSemaine), c.Domaine);
    // A found alternation is compared by code, which the row can name in advance, and the fallback
    // by its number in the base.
    if (c.Attendue)
      EXPECT_EQ(LBase->Alternances->GetCode(r), c.Attendue);
    else
      EXPECT_EQ(r, m.Initiaux.AlternanceH);
  }
}

using TRequetesAlternanceTest = TEssaiCalendrier;

// The same course gets two answers as its potential weeks change. Cut to weeks 1 to 26, it falls
// under the rule for part of the year and gets the weekly alternation. The last check passes the
// whole year explicitly and finds A again, so the domain given to the query prevails over the one
// in the course.
TEST_F(TRequetesAlternanceTest, AlternanceDuCoursSearchesOverThePotentialWeeks) {
  const uint32_t LQ1 = Montage.AlternanceLiee(u"A", CQZ1, Montage.Calendrier);
  TypeCours LCours = Montage.CoursEssai(TypeGenrePeriode::SemaineA);
  EXPECT_EQ(Montage.Alternances().AlternanceDuCours(LCours), LQ1);
  LCours.DomainePotentiel = SemainesEssai(1, 26);
  EXPECT_EQ(Montage.Alternances().AlternanceDuCours(LCours), Montage.Initiaux.AlternanceH);
  EXPECT_EQ(Montage.Alternances().AlternanceDuCoursSurDomaine(LCours, AnneeEntiereEssai()), LQ1);
}

TEST_F(TRequetesAlternanceTest, WeeklyNumeratorIsTheFirstWeeklyAlternationOfTheCalendar) {
  const uint32_t LAutre =
      CalendrierEssai(Base->Calendriers, u"Semestres", TypeModeleCalendrier::Semestriel, 2);
  const uint32_t K = Montage.Calendrier;
  const TypeDomaine D = SemainesEssai(1, 18);
  // Each alternation has its own numerator, so the result tells which one was picked. For weeks 1
  // to 18 in K, A belongs to the other calendar and B is not purely weekly, so C answers 17 before
  // D's 7 is reached.
  Montage.AlternanceLiee(u"A", CH, LAutre, D, 18);
  Montage.AlternanceLiee(u"B", CHQZ, K, D, 9);
  Montage.AlternanceLiee(u"C", CH, K, D, 17);
  Montage.AlternanceLiee(u"D", CH, K, D, 7);
  Montage.AlternanceLiee(u"E", CH, K, SemainesEssai(1, 20), 20);
  // The weeks must match exactly: 1 to 20 finds E, while 1 to 19 gives 0 although E covers them.
  // An unknown calendar gives 0 too.
  const struct {
    TypeDomaine Domaine;
    uint32_t Calendrier;
    uint32_t Attendu;
  } LCas[] = {
      {D, K, 17}, {D, LAutre, 18}, {SemainesEssai(1, 20), K, 20}, {SemainesEssai(1, 19), K, 0},
      {D, 99, 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Domaine.ToString()));
    EXPECT_EQ(Montage.Alternances().NumerateurAlternanceHebdomadaire(c.Domaine, c.Calendrier),
              c.Attendu);
  }
}

// --- The period week sets of a course.

class TDomainesPeriodesTest : public TEssaiCalendrier {
 protected:
  // Stores the course and returns its number, because the query under test looks the course up by
  // number.
  uint32_t CoursCree(const TypeDomaine& APotentiel) {
    TypeCours r = Montage.CoursEssai(TypeGenrePeriode::SemaineAB);
    r.DomainePotentiel = APotentiel;
    return Base->Cours->CreerArticle(r);
  }
  // The defaults ask for the unfiltered list. The result array starts with weeks that no test
  // expects, so a query that merely appended would fail every comparison.
  TDomaineDynArray Domaines(uint32_t ACours, uint32_t AOptions = 0,
                            const TypeDomaine& AFiltre = {}) {
    TDomaineDynArray r{SemainesEssai(50, 52)};  // emptied first
    Montage.Alternances().DomainesPeriodesDuCours(ACours, AOptions, AFiltre, r);
    return r;
  }
};

TEST_F(TDomainesPeriodesTest, WholeYearPeriodAloneIsListed) {
  Montage.AlternanceLiee(u"A", CH, Montage.Calendrier);
  const uint32_t c = CoursCree(SemainesEssai(5, 10));
  // The whole weeks of the period are expected, not their overlap with the course's weeks 5 to 10.
  const TDomaineDynArray LAnnee{AnneeEntiereEssai()};
  EXPECT_EQ(Domaines(c), LAnnee);
  EXPECT_EQ(Domaines(c, KOptionPeriodesFiltrees, SemainesEssai(5, 5)), LAnnee);
  // A second period in the table (of no calendar) leaves the whole-year
  // period out of the filtered list only.
  PeriodeEssai(Base->Periodes, u"T3", SemainesEssai(27, 40));
  EXPECT_EQ(Domaines(c), LAnnee);
  // Week 5 lies in the whole-year period, so the empty result comes from the second period in the
  // table and not from the filter weeks.
  EXPECT_EQ(Domaines(c, KOptionPeriodesFiltrees, SemainesEssai(5, 5)), TDomaineDynArray{});
}

TEST_F(TDomainesPeriodesTest, PeriodsMeetingTheCourseByPeriodNumber) {
  const uint32_t a = Montage.AlternanceLiee(u"A", CH, Montage.Calendrier);
  const TypeDomaine T1 = SemainesEssai(1, 13), T2 = SemainesEssai(14, 26),
                    T3 = SemainesEssai(27, 40);
  // T3 is created first and so gets the lowest number of the three, which makes a result sorted by
  // number differ from one sorted by weeks.
  for (const auto& [LLibelle, LDomaine] :
       {std::pair{u"T3", T3}, std::pair{u"T1", T1}, std::pair{u"T2", T2}})
    RelationEssai(Base->Relations, a, PeriodeEssai(Base->Periodes, LLibelle, LDomaine),
                  Montage.Calendrier);
  // A period of no calendar over the course's weeks.
  PeriodeEssai(Base->Periodes, u"S1", SemainesEssai(1, 26));

  // Weeks 10 and 11 fall in T1 and week 30 in T3, while T2 holds none of them. The whole-year
  // period tied by the alternation is no longer listed now that the calendar has other periods.
  const uint32_t c = CoursCree(Semaines({10, 11, 30}));
  EXPECT_EQ(Domaines(c), (TDomaineDynArray{T3, T1}));
  // The filter is compared with the period and not with the course: T1 meets weeks 1 to 5 though
  // the course has none of them. Both conditions must hold, so weeks 14 to 26 give nothing, T2
  // meeting the filter but not the course.
  EXPECT_EQ(Domaines(c, KOptionPeriodesFiltrees, SemainesEssai(1, 5)), TDomaineDynArray{T1});
  EXPECT_EQ(Domaines(c, KOptionPeriodesFiltrees, SemainesEssai(14, 26)), TDomaineDynArray{});
  EXPECT_EQ(Domaines(CoursCree(SemainesEssai(45, 50))), TDomaineDynArray{});
  // A course number absent from the table leaves the array empty.
  EXPECT_EQ(Domaines(999), TDomaineDynArray{});
}

// --- The rank of a period in its calendar.

using TRequetesPeriodeCalendrierTest = TEssaiCalendrier;

// The rank counts from 1 over the calendar's own periods in week order: T1, T3, then the whole
// year. T2 gets 1 because only T1 comes before it, the same value as T1 itself, so a rank above 0
// does not prove that a period belongs to the calendar.
TEST_F(TRequetesPeriodeCalendrierTest, RankOfAPeriodInItsCalendarByWeeks) {
  const uint32_t K = Montage.Calendrier;
  const uint32_t LAutre =
      CalendrierEssai(Base->Calendriers, u"Semestres", TypeModeleCalendrier::Semestriel, 2);
  const uint32_t a = Montage.AlternanceLiee(u"A", CH, K);  // ties the whole-year period
  // Created out of week order; the whole year sorts after the three.
  const uint32_t T3 = PeriodeEssai(Base->Periodes, u"T3", SemainesEssai(27, 40));
  const uint32_t T2 = PeriodeEssai(Base->Periodes, u"T2", SemainesEssai(14, 26));
  // T1 is created last, so ranking by record number would put T3 ahead of it and fail the test.
  const uint32_t T1 = PeriodeEssai(Base->Periodes, u"T1", SemainesEssai(1, 13));
  RelationEssai(Base->Relations, a, T1, K);
  RelationEssai(Base->Relations, a, T3, K);
  const uint32_t LAnnee = Montage.Initiaux.AnneeComplete;
  const struct {
    uint32_t Calendrier, Periode, Attendu;
  } LCas[] = {
      {K, T1, 1},  {K, T3, 2},      {K, LAnnee, 3},
      {K, T2, 1},  // outside the calendar: the count of its periods before it
      {K, 999, 0}, {LAutre, T1, 0}, {LAutre, LAnnee, 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << "calendar " << c.Calendrier << ", period " << c.Periode);
    EXPECT_EQ(Base->RequetesPeriodes->RangPeriodeDansCalendrier(c.Calendrier, c.Periode),
              c.Attendu);
  }
}

// --- Public holidays met by a course's place.

// Monday to Friday, eight places a day; week 1 starts on Monday 1 September
// 2025, so week 10's Monday is 3 November and week 20's is 12 January.
class TJourFerieSurPlacesTest : public TEssaiCalendrier {
 protected:
  // Places are numbered from 0 through the week, eight a day: Tuesday starts at 8, so its third
  // slot is 8 + 2 = 10, Wednesday starts at 16 and Friday at 32. Changing the number of places a
  // day would shift all but the Monday value.
  static constexpr uint32_t CLundi2 = 2;   // Monday, third slot
  static constexpr uint32_t CMardi2 = 10;  // Tuesday, third slot
  static constexpr uint32_t CMercredi0 = 16;
  static constexpr uint32_t CVendredi0 = 32;

  // The first holiday is the Monday of week 10 alone. The second runs from a Saturday to a
  // Wednesday, so with no weekend places it is met only from Monday to Wednesday of week 20,
  // Tuesday included.
  void SetUp() override {
    Toussaint = AjouterJourFerie(DateEssai(2025, 11, 3), DateEssai(2025, 11, 3));
    Hiver = AjouterJourFerie(DateEssai(2026, 1, 10), DateEssai(2026, 1, 14));
  }
  // Without an association only the yes or no answer is wanted. With one, the query also records
  // the weeks in which each holiday is met.
  bool Ferie(uint32_t APlace, const TypeDomaine& ASemaines,
             TAssociationCardinalDomaine* AAssociation = nullptr, bool AHorsAnnee = false) {
    return Base->RequetesJoursFeries->JourFerieSurPlaces(
        PlaceEtDuree(APlace, 3, TypeGenrePeriode::SemaineAB, ASemaines), AAssociation, AHorsAnnee);
  }

  uint32_t Toussaint = 0;
  uint32_t Hiver = 0;
};

TEST_F(TJourFerieSurPlacesTest, GivesEachHolidayTheWeeksItIsMet) {
  const auto LAssociation = Nouveau<TAssociationCardinalDomaine>();
  TypeDomaine LDeja;
  LAssociation->AjouterSemaine(Toussaint, 3, LDeja);  // kept, the weeks met are added
  EXPECT_TRUE(Ferie(CLundi2, Semaines({5, 10, 20, 30}), LAssociation.get()));
  const TypeCardinalDomaineDynArray LElements = LAssociation->Elements();
  // Weeks 5 and 30 meet no holiday and must not add an entry, so only the two holidays remain.
  ASSERT_EQ(LElements.size(), 2u);
  EXPECT_EQ(LAssociation->GetValeur(Toussaint), Semaines({3, 10}));
  EXPECT_EQ(LAssociation->GetValeur(Hiver), Semaines({20}));

  // Tuesday of week 10 is the day after the first holiday, so nothing is met and the association
  // stays empty.
  const auto LVide = Nouveau<TAssociationCardinalDomaine>();
  EXPECT_FALSE(Ferie(CMardi2, Semaines({10, 30}), LVide.get()));
  EXPECT_TRUE(LVide->Elements().empty());
}

TEST_F(TJourFerieSurPlacesTest, HolidayWeeksAreTheUnionOfTheAssociatedOnes) {
  TRequetesJourFerie& q = *Base->RequetesJoursFeries;
  const struct {
    uint32_t Place;
    // This member has the same name as the helper function, but the initializers below stand
    // outside the struct and still call the function.
    TypeDomaine Semaines;
    TypeDomaine Attendu;
  } LCas[] = {
      {CLundi2, Semaines({5, 10, 20, 30}), Semaines({10, 20})},  // both holidays
      {CMardi2, Semaines({10, 20, 30}), Semaines({20})},         // the winter one only
      {CMardi2, Semaines({10, 30}), TypeDomaine()},
      {CLundi2, TypeDomaine(), TypeDomaine()},
  };
  for (const auto& c : LCas) {
    const TypePlaceEtDuree p = PlaceEtDuree(c.Place, 3, TypeGenrePeriode::SemaineAB, c.Semaines);
    EXPECT_EQ(q.SemainesFerieesSurPlaces(p), c.Attendu) << c.Place;
    // A new association is needed for each case, since the query adds to existing entries and
    // weeks from an earlier case would enter the union.
    const auto LAssociation = Nouveau<TAssociationCardinalDomaine>();
    q.JourFerieSurPlaces(p, LAssociation.get(), false);
    TypeDomaine LUnion;
    for (const TypeCardinalDomaine& e : LAssociation->Elements()) LUnion.AjouterDomaine(e.Domaine);
    EXPECT_EQ(LUnion, c.Attendu) << c.Place;
  }
}

TEST_F(TJourFerieSurPlacesTest, HolidaysAndDaysOutsideTheYear) {
  // The year starts on the Wednesday of week 1 and ends after week 40.
  DefinirAnnee(DateEssai(2025, 9, 3), DateEssai(2025, 9, 1) + (7.0 * 40 - 1));
  // The last date is the Sunday of week 40, 279 days after Monday 1 September. Weeks are still
  // counted from that Monday although the year opens on the Wednesday, so the Monday of week 1 has
  // a place but lies outside the year.
  const struct {
    const char* Nom;
    uint32_t Place;
    TypeDomaine Semaines;
    // When set, a day outside the year counts as a holiday. When not set, such a day is skipped
    // and the later weeks are still examined, which is why weeks 1, 10 and 20 together answer
    // true. With no week at all the answer is false even when set.
    bool HorsAnnee;
    bool Attendu;
  } LCas[] = {
      {"holiday in a later week", CLundi2, Semaines({1, 10, 20}), false, true},
      {"no holiday on that day", CMardi2, Semaines({10, 30}), false, false},
      {"Monday of week 1 is before the first date", CLundi2, Semaines({1}), false, false},
      {"Monday of week 1 is before the first date, flagged", CLundi2, Semaines({1}), true, true},
      {"Wednesday of week 1 is in the year", CMercredi0, Semaines({1}), true, false},
      {"Friday of week 40 is in the year", CVendredi0, Semaines({40}), true, false},
      {"Monday of week 45 is after the last date, flagged", CLundi2, Semaines({45}), true, true},
      {"Monday of week 45 is after the last date", CLundi2, Semaines({45}), false, false},
      {"no week", CLundi2, TypeDomaine(), true, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Ferie(c.Place, c.Semaines, nullptr, c.HorsAnnee), c.Attendu);
    // The same case is asked again with an association, because the answer must not depend on
    // whether one is supplied.
    const auto LAssociation = Nouveau<TAssociationCardinalDomaine>();
    EXPECT_EQ(Ferie(c.Place, c.Semaines, LAssociation.get(), c.HorsAnnee), c.Attendu);
  }
}

}  // namespace tessaron::requetes_calendrier_test
