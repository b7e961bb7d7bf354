// Date intervals: the bounds tests, normalisation, intersection and
// difference on whole days (the reference cases, then random lists checked
// against a plain set of days), values that are not numbers, and the days of
// the half-day details.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "valeurs/IntervalDateTime.h"

namespace tessaron {
namespace interval_date_time_test {

using TI = TIntervalDatetimeDynArray;

// Checks the interval-list functions in three ways: tables of worked cases, random lists compared
// with plain sets of days, and bounds that are NaN or infinite. Small helpers build the intervals,
// print lists in failure messages, expand a list into its days and test the normal form. On whole
// days both bounds belong to an interval, so 1..3 and 4..6 touch and merge into 1..6. The day
// details are tested separately at the end.
TypeIntervalDateTime I(double a, double b) {
  return CreerIntervalDateTime(a, b);
}

std::string Texte(const TI& t) {
  std::string s;
  for (auto& i : t)
    s += "[" + std::to_string(i.DateDebut.Valeur) + "," + std::to_string(i.DateFin.Valeur) + "]";
  return s;
}

TEST(IntervalDateTime, OperationsSurJoursEntiers) {
  enum Op { Normaliser, Intersection, Difference };
  struct Cas {
    Op Operation;
    TI A, B, Attendu;
  };
  // Subtracting whole days moves the remaining bounds by one day: 1..10 without 3..4 leaves 1..2
  // and 5..10, since days 3 and 4 themselves are gone.
  const Cas LCas[] = {
      {Normaliser, {I(1, 3), I(4, 6)}, {}, {I(1, 6)}},
      {Normaliser, {I(1, 3), I(5, 6)}, {}, {I(1, 3), I(5, 6)}},
      {Normaliser, {I(5, 6), I(1, 3), I(2, 4)}, {}, {I(1, 6)}},
      {Normaliser, {I(1, 10), I(2, 3)}, {}, {I(1, 10)}},
      {Intersection, {I(1, 10)}, {I(3, 4), I(8, 12)}, {I(3, 4), I(8, 10)}},
      {Intersection, {I(1, 10)}, {}, {}},
      {Intersection, {I(1, 2), I(6, 7)}, {I(3, 5)}, {}},
      {Difference, {I(1, 10)}, {I(3, 4)}, {I(1, 2), I(5, 10)}},
      {Difference, {I(1, 10)}, {I(1, 10)}, {}},
      {Difference, {I(1, 10)}, {}, {I(1, 10)}},
      {Difference, {I(5, 10)}, {I(3, 5)}, {I(6, 10)}},
      {Difference, {I(5, 10)}, {I(5, 5)}, {I(6, 10)}},
      {Difference, {I(5, 10)}, {I(1, 3)}, {I(5, 10)}},
      // An empty B gives A as given, not normalised.
      {Difference, {I(4, 6), I(1, 3)}, {}, {I(4, 6), I(1, 3)}},
      // One b covering the end of one a and the start of the next.
      {Difference, {I(1, 5), I(8, 12)}, {I(4, 9)}, {I(1, 3), I(10, 12)}},
  };
  for (const Cas& c : LCas) {
    // Normalising takes one list, so B stays empty in its rows.
    TI r = c.Operation == Normaliser     ? NormaliserIntervalles(c.A)
           : c.Operation == Intersection ? IntersectionIntervalles(c.A, c.B)
                                         : DifferenceIntervalles(c.A, c.B);
    // The failure text shows the operation as its number in Op: 0 normalises, 1 intersects, 2
    // subtracts.
    EXPECT_TRUE(IntervallesEgaux(r, c.Attendu))
        << c.Operation << ' ' << Texte(c.A) << ' ' << Texte(c.B) << " -> " << Texte(r);
  }
}

TEST(IntervalDateTime, BornesEtChevauchements) {
  struct Cas {
    double Date;
    bool Dans, Strictement;
  };
  // Both bounds are inside for the first function and outside for the strict one. NaN must be
  // outside for both.
  const Cas LCas[] = {{1, true, false},      {3, true, false},    {2, true, true},
                      {0.999, false, false}, {3.5, false, false}, {NAN, false, false}};
  for (const Cas& c : LCas) {
    EXPECT_EQ(EstDateDansBornes(c.Date, 1, 3), c.Dans) << c.Date;
    EXPECT_EQ(EstDateStrictementDansBornes(c.Date, 1, 3), c.Strictement) << c.Date;
  }
  // Bounds are compared as they are here, with no one-day step: sharing the point 3 is an overlap,
  // starting at 3.5 is not.
  EXPECT_TRUE(IntervallesSeChevauchent(1, 3, 3, 5));
  EXPECT_FALSE(IntervallesSeChevauchent(1, 3, 3.5, 5));
  EXPECT_TRUE(ChevaucheIntervalles({I(1, 2), I(8, 9)}, I(9, 12)));
  EXPECT_FALSE(ChevaucheIntervalles({I(1, 2), I(8, 9)}, I(3, 7)));
  // Pairs are listed by the first list, then by the second: 1..5 with 4..8 gives 4..5, 1..5 with
  // 0..1 gives 1..1, 7..9 with 4..8 gives 7..8, and 7..9 with 0..1 gives nothing. The expected
  // list is therefore not sorted.
  EXPECT_TRUE(IntervallesEgaux(IntersectionParPaires({I(1, 5), I(7, 9)}, {I(4, 8), I(0, 1)}),
                               {I(4, 5), I(1, 1), I(7, 8)}));
  // A length is end minus start, without counting the end day: 2.9 + 0 + 2, fraction dropped, is
  // 4.
  EXPECT_EQ(NombreJoursIntervalles({I(1, 3.9), I(10, 10), I(5, 7)}), 4);

  // Weeks counted from day 1000: days 1000..1003 are week 1, 1014..1020 week 3,
  // 1030..1040 weeks 5 and 6.
  TypeDomaine LAttendu;
  // Week s runs from day 1000 + 7(s - 1) for seven days, so week 5 is 1028..1034 and week 6 is
  // 1035..1041. A partly covered week counts.
  for (int s : {1, 3, 5, 6}) LAttendu.AjouterSemaine(s);
  EXPECT_EQ(DomaineDesIntervalles({I(1000, 1003), I(1014, 1020), I(1030, 1040)}, 1000), LAttendu);
  EXPECT_TRUE(DomaineDesIntervalles({}, 1000).EstVide());
}

// The days of a list of whole-day intervals.
std::set<int> Jours(const TI& t) {
  std::set<int> s;
  // The bounds must be finite, because converting NaN or an infinity to int is undefined. A
  // reversed interval adds no day.
  for (auto& i : t)
    for (int d = int(i.DateDebut); d <= int(i.DateFin); ++d) s.insert(d);
  return s;
}

// Sorted, disjoint, not touching, each non-empty.
bool EstNormalise(const TI& t) {
  for (size_t k = 0; k < t.size(); ++k) {
    if (t[k].DateFin < t[k].DateDebut) return false;
    // At least one free day must separate neighbours: after 1..3 a start at 5 is accepted, a start
    // at 4 should have been merged.
    if (k && t[k].DateDebut <= t[k - 1].DateFin + 1) return false;
  }
  return true;
}

TEST(IntervalDateTime, OperationsAleatoiresContreEnsembleDeJours) {
  std::mt19937 LAlea(34);
  auto Liste = [&] {
    TI t;
    // Lists are never empty: an empty B makes the difference return A unnormalised, which would
    // fail EstNormalise. Days stay within 0..46, so overlaps and touching intervals are frequent.
    int n = std::uniform_int_distribution<int>(1, 6)(LAlea);
    for (int k = 0; k < n; ++k) {
      int a = std::uniform_int_distribution<int>(0, 40)(LAlea);
      int l = std::uniform_int_distribution<int>(0, 6)(LAlea);
      t.push_back(I(a, a + l));
    }
    return t;
  };
  for (int essai = 0; essai < 2000; ++essai) {
    TI A = Liste(), B = Liste();
    std::set<int> JA = Jours(A), JB = Jours(B), JInter, JDiff;
    // Each day of A goes to exactly one side: the intersection if B has it, else the difference.
    for (int d : JA) (JB.count(d) ? JInter : JDiff).insert(d);

    TI N = NormaliserIntervalles(A), Inter = IntersectionIntervalles(A, B),
       Diff = DifferenceIntervalles(A, B);
    // The day sets alone would accept split or repeated intervals, so the form is checked as well.
    ASSERT_TRUE(EstNormalise(N) && EstNormalise(Inter) && EstNormalise(Diff))
        << Texte(A) << ' ' << Texte(B);
    ASSERT_EQ(Jours(N), JA) << Texte(A);
    ASSERT_EQ(Jours(Inter), JInter) << Texte(A) << ' ' << Texte(B);
    ASSERT_EQ(Jours(Diff), JDiff) << Texte(A) << ' ' << Texte(B);
  }
}

TEST(IntervalDateTime, ValeursQuiNeSontPasDesNombres) {
  const double n = std::numeric_limits<double>::quiet_NaN();
  // Total order: NaN starts first, the others by value.
  EXPECT_TRUE(I(n, 1) < I(0, 1));
  EXPECT_FALSE(I(0, 1) < I(n, 1));
  // The end is not compared, so two NaN starts are equivalent. Plain < on NaN would not give the
  // consistent order a sort needs.
  EXPECT_FALSE(I(n, 1) < I(n, 2));

  TypeListeIntervalDatetime LListe;
  // Multiples of 3 from 0 to 198 give 67 NaN starts, scattered among numbers from 0 to 100 that
  // also repeat.
  for (int k = 0; k < 200; ++k) LListe.Append(I(k % 3 == 0 ? n : double((k * 37) % 101), 0));
  TypeListeIntervalDatetime LCopie = LListe;
  LListe.SortInPlace();
  int LNaN = 0;
  for (int k = 0; k < LListe.Count(); ++k) {
    if (std::isnan(LListe.GetVal(k).DateDebut)) {
      // The position equals the count of NaN seen so far only while no number has come before.
      EXPECT_EQ(k, LNaN++) << "NaN after a number";
    } else if (k > LNaN) {
      EXPECT_LE(LListe.GetVal(k - 1).DateDebut, LListe.GetVal(k).DateDebut);
    }
  }
  EXPECT_EQ(LNaN, 67);
  // GetSort gives positions in sorted order, which index the unsorted copy.
  std::vector<int32_t> LOrdre = LCopie.GetSort();
  EXPECT_TRUE(std::isnan(LCopie.GetVal(LOrdre.front()).DateDebut));
  EXPECT_FALSE(std::isnan(LCopie.GetVal(LOrdre.back()).DateDebut));

  // The operations end, whatever the bounds.
  const TI LEtranges = {I(n, 3), I(1, n), I(2, 5), I(n, n), I(1e300, INFINITY)};
  // The results are ignored: returning at all is the test.
  for (const TI& B : {LEtranges, TI{I(2, 3)}, TI{I(n, n)}}) {
    (void)NormaliserIntervalles(LEtranges);
    (void)IntersectionIntervalles(LEtranges, B);
    (void)DifferenceIntervalles(LEtranges, B);
    (void)DifferenceIntervalles(B, LEtranges);
  }
  // Lengths that are not numbers count 0; huge ones saturate.
  EXPECT_EQ(NombreJoursIntervalles({I(n, 3), I(1, 4)}), 3);
  // Adding 5 to a total already at the maximum must not wrap.
  EXPECT_EQ(NombreJoursIntervalles({I(0, 1e300), I(0, 5)}), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(NombreJoursIntervalles({I(1e300, 0)}), std::numeric_limits<int32_t>::min());
}

TEST(IntervalDateTime, DetailsJournee) {
  TDetailsJournee d;
  EXPECT_EQ(d.BorneDateInf().Valeur, 0);
  EXPECT_EQ(d.BorneDateSup().Valeur, 0);
  EXPECT_EQ(d.KeysOrdonnees().Count(), 0);
  // Keys go in out of order, to show that KeysOrdonnees sorts them and that the bounds are the
  // smallest and largest key.
  d.insert(TDetailsJournee::CreerPaire(45000, {TypeDemiJournee::Matin}));
  d.insert(TDetailsJournee::CreerPaire(44990, {TypeDemiJournee::ApresMidi}));
  d.insert(
      TDetailsJournee::CreerPaire(45010, {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}));
  EXPECT_TRUE(d.KeysOrdonnees().IsEqual({44990, 45000, 45010}));
  EXPECT_EQ(d.BorneDateInf().Valeur, 44990);
  EXPECT_EQ(d.BorneDateSup().Valeur, 45010);
  EXPECT_TRUE(d.at(45000).Contient(TypeDemiJournee::Matin));
  EXPECT_FALSE(d.at(45000).Contient(TypeDemiJournee::ApresMidi));
}

}  // namespace interval_date_time_test
}  // namespace tessaron
