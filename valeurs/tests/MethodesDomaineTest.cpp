// Calendar-aware operations on week sets: fortnights, extension and ranks,
// week sets from dates and from texts (school and calendar weeks, bad texts),
// month sets, and the texts of week sets as numbers and as French dates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "foundation/noyau/FormatDate.h"
#include "valeurs/MethodesDomaine.h"

namespace tessaron {
namespace methodes_domaine_test {

using M = TMethodesDomaine;

// Checks the week-set operations through tables whose rows hold the inputs and the expected text.
// Week sets are parsed from bracket texts and results are mostly compared through ToString, so the
// cases lean on those two agreeing. Operations that involve dates also take the first day of week
// 1, from which the other weeks are counted in steps of seven days. The tests of French date texts
// run in a fixture that replaces the shared date settings and then puts them back.
TypeDomaine D(const char16_t* ATexte) {
  TypeDomaine d;
  EXPECT_TRUE(d.FromString(ATexte)) << VersUtf8(ATexte);
  return d;
}

// Takes day, month, year, as the dates are written in the tables, and turns them round for
// EncoderDate.
TDateTime Le(int32_t j, int32_t m, int32_t a) {
  return TDateTime(EncoderDate(a, m, j));
}

const double KNaN = std::numeric_limits<double>::quiet_NaN();
const double KInfini = std::numeric_limits<double>::infinity();

TEST(MethodesDomaine, ContinuiteEtQuinzaines) {
  struct Cas {
    const char16_t* Domaine;
    uint32_t Debut, Fin;
    bool Quinzaine;
    const char16_t* Rempli;  // after RemplirLesSemainesEnQuinzaine
  };
  // A chain is made of single weeks two apart: 2, 4, 6, 8 stops at 8 because 11 is three weeks
  // further. Only the first chain or run is reported, but all chains are filled:
  // [1,3,5,10,12,20..21] reports 1 to 5, then becomes [1..5,10..12,20..21].
  const Cas LCas[] = {
      {u"[2,4,6,8,11]", 2, 8, true, u"[2..8,11]"},
      {u"[2..3,5]", 2, 3, false, u"[2..3,5]"},
      {u"[5]", 5, 5, false, u"[5]"},
      {u"[3,5,7]", 3, 7, true, u"[3..7]"},
      // The next run is not a single week: no chain.
      {u"[3,5..6]", 3, 3, false, u"[3,5..6]"},
      {u"[3..4,6]", 3, 4, false, u"[3..4,6]"},
      {u"[1,3,5,10,12,20..21]", 1, 5, true, u"[1..5,10..12,20..21]"},
      {u"[50,52]", 50, 52, true, u"[50..52]"},
      {u"[]", 0, 0, false, u"[]"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Domaine));
    // Starting from 99 and from the opposite flag shows that the call sets all three outputs, even
    // for an empty set, where both weeks become 0.
    uint32_t d = 99, f = 99;
    bool q = !c.Quinzaine;
    M::EstEnQuinzaine(D(c.Domaine), d, f, q);
    EXPECT_EQ(d, c.Debut);
    EXPECT_EQ(f, c.Fin);
    EXPECT_EQ(q, c.Quinzaine);
    TypeDomaine r = D(c.Domaine);
    M::RemplirLesSemainesEnQuinzaine(r);
    EXPECT_EQ(r.ToString(), c.Rempli);
  }

  struct CasContinu {
    const char16_t* Domaine;
    bool Continu;
    const char16_t* Rendu;
  };
  // RendreContinu fills everything from the first week to the last. The empty set is not
  // continuous and stays empty.
  const CasContinu LContinus[] = {
      {u"[4..6]", true, u"[4..6]"},
      {u"[4,6]", false, u"[4..6]"},
      {u"[1,52]", false, u"[1..52]"},
      {u"[]", false, u"[]"},
  };
  for (const auto& c : LContinus) {
    TypeDomaine d = D(c.Domaine);
    EXPECT_EQ(M::EstContinu(d), c.Continu) << VersUtf8(c.Domaine);
    M::RendreContinu(d);
    EXPECT_EQ(d.ToString(), c.Rendu);
  }
}

TEST(MethodesDomaine, Etendre) {
  constexpr int32_t KMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t KMax = std::numeric_limits<int32_t>::max();
  struct Cas {
    int32_t Avant, Apres;
    const char16_t* Domaine;
    const char16_t* Etendu;
    bool Change;
  };
  // Each run is widened by Avant weeks before and Apres weeks after, then cut to 1..52. With 1 and
  // 1, weeks 3 and 6 become 2..4 and 5..7, which join as 2..7. The extreme counts check the
  // arithmetic: 10 plus KMax does not fit in 32 signed bits.
  const Cas LCas[] = {
      {1, 1, u"[5..6,20]", u"[4..7,19..21]", true},
      {0, 0, u"[5..6,20]", u"[5..6,20]", false},
      {2, 2, u"[1,52]", u"[1..3,50..52]", true},
      // 3..5 swallows week 5, which is not widened again.
      {1, 2, u"[3,5]", u"[2..5]", true},
      {1, 1, u"[3,6]", u"[2..7]", true},
      // Negative counts narrow runs: every call ends.
      {-3, 0, u"[5..6,20]", u"[8,23]", true},
      {0, -1, u"[5..7,10..12]", u"[5..6,10..11]", true},
      {-60, -60, u"[5..50,52]", u"[]", true},
      {KMin, KMax, u"[10,30]", u"[]", true},
      {KMax, KMax, u"[10,30]", u"[1..52]", true},
      {3, 3, u"[]", u"[]", false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Domaine) + " " + std::to_string(c.Avant) + " " +
                 std::to_string(c.Apres));
    // The earlier content, week 40, must not survive in the result.
    TypeDomaine r = D(u"[40]");  // replaced
    EXPECT_EQ(M::Etendre(c.Avant, c.Apres, D(c.Domaine), r), c.Change);
    EXPECT_EQ(r.ToString(), c.Etendu);
    EXPECT_EQ(r.FEmpty, 0);
  }
}

TEST(MethodesDomaine, RangsEtPremieresSemaines) {
  struct CasRang {
    uint32_t Semaine;
    uint32_t Rang;
  };
  // The rank is taken among weeks of the same kind. In [1,3,5], week 5 is the third week of the
  // set, while week 4 is the second week outside it, after 2. Week 52 is the 49th outside, and
  // larger numbers are treated as 52.
  const CasRang LRangs[] = {
      {5, 3}, {4, 2}, {1, 1}, {2, 1}, {0, 0}, {52, 49}, {53, 49}, {0xFFFFFFFFu, 49},
  };
  for (const auto& c : LRangs)
    EXPECT_EQ(M::RangSemaine(c.Semaine, D(u"[1,3,5]")), c.Rang) << c.Semaine;

  struct CasPremieres {
    const char16_t* Domaine;
    int32_t Nombre;
    const char16_t* Premieres;
  };
  // A count of zero or less gives the empty set, and a count above the size gives the whole set.
  const CasPremieres LPremieres[] = {
      {u"[3,7,9,20]", 2, u"[3,7]"},      {u"[3,7,9,20]", 4, u"[3,7,9,20]"},
      {u"[3,7,9,20]", 9, u"[3,7,9,20]"}, {u"[3,7,9,20]", 0, u"[]"},
      {u"[3,7,9,20]", -5, u"[]"},        {u"[]", 3, u"[]"},
      {u"[1..52]", 52, u"[1..52]"},      {u"[1..52]", 51, u"[1..51]"},
  };
  for (const auto& c : LPremieres)
    EXPECT_EQ(M::PremieresSemaines(D(c.Domaine), c.Nombre).ToString(), c.Premieres)
        << VersUtf8(c.Domaine) << " " << c.Nombre;

  // The comparison is strict, so equal sets are not later than each other. Week 52 alone outweighs
  // the 51 weeks before it, and any week is later than none in the last case.
  EXPECT_TRUE(M::PlusTardQue(D(u"[52]"), D(u"[1..51]")));
  EXPECT_FALSE(M::PlusTardQue(D(u"[1..51]"), D(u"[52]")));
  EXPECT_FALSE(M::PlusTardQue(D(u"[4]"), D(u"[4]")));
  EXPECT_TRUE(M::PlusTardQue(D(u"[2]"), D(u"[]")));
}

TEST(MethodesDomaine, SuppressionEtInversion) {
  struct Cas {
    uint32_t Debut, Fin;
    const char16_t* Reste;
  };
  // Both bounds are included and are cut to the weeks that exist; a reversed pair removes nothing.
  // The rows ending at 0xFFFFFFFF matter because a 32-bit counter compared with <= to that bound
  // would never stop.
  const Cas LCas[] = {
      {3, 5, u"[1..2,6..10]"}, {5, 3, u"[1..10]"},          {0, 0, u"[1..10]"},
      {0, 1000, u"[]"},        {9, 0xFFFFFFFFu, u"[1..8]"}, {0xFFFFFFFFu, 0xFFFFFFFFu, u"[1..10]"},
  };
  for (const auto& c : LCas) {
    TypeDomaine d = D(u"[1..10]");
    M::SupprimerLesSemaines(c.Debut, c.Fin, d);
    EXPECT_EQ(d.ToString(), c.Reste) << c.Debut << ".." << c.Fin;
  }
  TypeDomaine d = D(u"[1..3,10]");
  // Weeks 2 and 3 are in both sets and go out; 4 and 52 were absent and come in.
  M::InverserLesSemaines(d, D(u"[2..4,52]"));
  EXPECT_EQ(d.ToString(), u"[1,4,10,52]");
}

TEST(MethodesDomaine, DepuisDesDates) {
  const TDateTime P = Le(1, 9, 2014);  // Monday, first day of week 1
  struct Cas {
    double Date;
    // Remplit asks for the weeks from week 1 up to the date; Comprise then says whether the week
    // of the date itself is included. Without Remplit, 3 September gives week 1 even when Comprise
    // is false.
    bool Remplit, Comprise;
    const char16_t* Domaine;
  };
  // 17 September 2014 is in week 3, which starts on the 15th. 30 August 2015 is the last day of
  // week 52, and the next day is already past the year: filling then gives all 52 weeks, the week
  // alone gives nothing. The infinities behave like very late and very early dates, while NaN
  // gives the empty set.
  const Cas LCas[] = {
      {Le(3, 9, 2014), true, false, u"[]"},
      {Le(3, 9, 2014), true, true, u"[1]"},
      {Le(3, 9, 2014), false, false, u"[1]"},
      {Le(17, 9, 2014) + 0.75, true, true, u"[1..3]"},
      {Le(17, 9, 2014), true, false, u"[1..2]"},
      {Le(17, 9, 2014), false, true, u"[3]"},
      {Le(31, 8, 2014), true, true, u"[]"},
      {Le(30, 8, 2015), false, true, u"[52]"},
      {Le(31, 8, 2015), true, true, u"[1..52]"},
      {Le(31, 8, 2015), false, true, u"[]"},
      {KNaN, true, true, u"[]"},
      {KInfini, true, true, u"[1..52]"},
      {-KInfini, true, true, u"[]"},
      {1e300, false, true, u"[]"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(M::CreerDepuisDate(c.Date, P, c.Remplit, c.Comprise).ToString(), c.Domaine);
  }
  EXPECT_EQ(M::CreerDepuisDate(Le(3, 9, 2014), KNaN, true, true).ToString(), u"[]");

  struct CasDates {
    double Debut, Fin;
    const char16_t* Domaine;
  };
  // The two dates may come in either order. If one lies outside the 52 weeks the result is empty,
  // not cut: 31 August 2014 is one day before week 1, so even the weeks up to 20 September are not
  // given.
  const CasDates LIntervalles[] = {
      {Le(3, 9, 2014), Le(20, 9, 2014), u"[1..3]"},
      {Le(20, 9, 2014), Le(3, 9, 2014), u"[1..3]"},
      {Le(31, 8, 2014), Le(20, 9, 2014), u"[]"},
      {Le(3, 9, 2014), Le(1, 9, 2015), u"[]"},
      {Le(3, 9, 2014), KNaN, u"[]"},
      {KInfini, Le(3, 9, 2014), u"[]"},
  };
  for (const auto& c : LIntervalles)
    EXPECT_EQ(M::CreerDepuisDates(c.Debut, c.Fin, P).ToString(), c.Domaine);
}

TEST(MethodesDomaine, MoisDeLAnnee) {
  const TDateTime P = Le(1, 9, 2014);
  struct Cas {
    uint8_t Mois;
    double Premiere;
    const char16_t* Semaines;
  };
  // Month 1 is the month of the first day and 13 the same month a year later. Neighbouring months
  // share the week that spans them: week 5 runs from 29 September to 5 October, so it is in both 1
  // and 2. Month 12, August 2015, loses its 31st, which falls in week 53. Thirteen months from
  // September 9999 end in year 10000, hence the empty set.
  const Cas LCas[] = {
      {1, P, u"[1..5]"},
      {2, P, u"[5..9]"},
      {12, P, u"[48..52]"},
      {13, P, u"[]"},  // September 2015 begins in week 53
      {0, P, u"[]"},
      {14, P, u"[]"},
      {255, P, u"[]"},
      {1, KNaN, u"[]"},
      {13, Le(1, 9, 9999), u"[]"},
      {2, double(KDernierJourDate), u"[]"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(M::SemainesDuMois(c.Mois, c.Premiere).ToString(), c.Semaines)
        << int(c.Mois) << " " << c.Premiere;

  struct CasCardinal {
    uint32_t Valeur;
    uint32_t Relu;  // after a conversion to the month set and back
  };
  // Only the 13 low bits are months: 0xFFFFFFFF comes back as 0x1FFF, and 0x2000, which is bit 13
  // alone, as 0.
  const CasCardinal LCardinaux[] = {
      {0x1001, 0x1001}, {0xFFFFFFFFu, 0x1FFF}, {0x2000, 0}, {0x0001, 0x0001}, {0, 0},
  };
  for (const auto& c : LCardinaux) {
    const TypeDomaineMensuel m = M::CardinalToTypeDomaineMensuel(c.Valeur);
    EXPECT_EQ(M::TypeDomaineMensuelToCardinal(m), c.Relu) << c.Valeur;
  }
  // Rank 1 at bit 0, rank 13 at bit 12.
  const TypeDomaineMensuel m = M::CardinalToTypeDomaineMensuel(0x1001);
  EXPECT_TRUE(m.Contient(1));
  EXPECT_TRUE(m.Contient(13));
  EXPECT_FALSE(m.Contient(2));
}

TEST(MethodesDomaine, ChaineDe52Caracteres) {
  std::mt19937_64 g(33);
  for (int i = 0; i < 200; ++i) {
    const TypeDomaine d = TypeDomaine::DepuisValeur(g());
    const UString s = M::ToStringWithoutBracket(d);
    // One character per week, week 1 first, whatever the content: reading the text back relies on
    // this fixed length.
    ASSERT_EQ(s.size(), 52u);
    ASSERT_EQ(M::CreerDepuisString(s), d) << VersUtf8(s);
  }
  EXPECT_EQ(M::ToStringWithoutBracket(D(u"[1,52]")),
            u"1000000000000000000000000000000000000000000000000001");
  struct Cas {
    UString Texte;
    const char16_t* Domaine;
  };
  // A text of any other length is refused whole, neither padded nor cut: 51 characters and 56
  // characters both give the empty set. In the fourth row the x counts as a week that is set.
  const Cas LCas[] = {
      {UString(51, u'1'), u"[]"},
      {UString(52, u'1'), u"[1..52]"},
      {UString(52, u'0') + u"1111", u"[]"},
      {u"x0" + UString(50, u'0'), u"[1]"},
      {u"", u"[]"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(M::CreerDepuisString(c.Texte).ToString(), c.Domaine) << VersUtf8(c.Texte);
}

TEST(MethodesDomaine, TraceDebug) {
  TypeEnsembleOctets e;
  // Octet 0 is included on purpose: the texts below start at 1 and must not show it.
  for (uint8_t n : {0, 1, 2, 3, 5, 200, 254, 255}) e.Inclure(n);
  // The limit is itself shown, and a run that reaches it must still be closed, as 254..255 is.
  // This limit is also the largest octet, where an 8-bit counter would wrap.
  EXPECT_EQ(M::TraceDebug(e, 255), u"[1..3,5,200,254..255]");
  EXPECT_EQ(M::TraceDebug(e, 4), u"[1..3]");
  EXPECT_EQ(M::TraceDebug(e, 0), u"[]");
}

TEST(MethodesDomaine, ListeDeSemainesScolaires) {
  struct Cas {
    const char16_t* Texte;
    const char16_t* Domaine;
  };
  // A run whose start is after its end wraps round the year: 50..2 gives 50..52 and 1..2. Bound 53
  // is accepted but gives no week, so 53..1 is week 1 alone. Faults differ in reach: a number out
  // of range loses only its own item, as in [256,4], while a character that does not belong voids
  // the whole text, as in [1..3,5a].
  const Cas LCas[] = {
      {u"[50..2]", u"[1..2,50..52]"},
      {u"[3,5..7]", u"[3,5..7]"},
      {u"  [ 3 , 5 . . 7 ]  ", u"[3,5..7]"},
      {u"[7..7]", u"[7]"},
      {u"[1.5]", u"[1..5]"},
      {u"[53..1]", u"[1]"},
      {u"[52..53]", u"[52]"},
      {u"[5..]", u"[5]"},
      {u"[1,,2,]", u"[1..2]"},
      {u"[44]", u"[44]"},
      {u"[]", u"[]"},
      // A number outside 0..255 is not taken modulo 256 (300 is not 44).
      {u"[300]", u"[]"},
      {u"[256,4]", u"[4]"},
      {u"[-3,4]", u"[4]"},
      // Runs whose bounds lie outside 1..53 are ignored.
      {u"[1..60]", u"[]"},
      {u"[0..5]", u"[]"},
      {u"[300..5,9]", u"[9]"},
      {u"[5..300]", u"[]"},
      // Not a bracketed list of integers.
      {u"[1,x]", u"[]"},
      {u"[1..3,5a]", u"[]"},
      {u"1,2", u"[]"},
      {u"[1,2", u"[]"},
      {u"[", u"[]"},
      {u"", u"[]"},
  };
  // The first day is NaN, which shows that school weeks are read without any date.
  for (const auto& c : LCas)
    EXPECT_EQ(M::CreerDepuisStrDomaine(c.Texte, false, KNaN).ToString(), c.Domaine)
        << VersUtf8(c.Texte);
}

TEST(MethodesDomaine, ListeDeSemainesCalendaires) {
  struct Cas {
    double Premiere;
    const char16_t* Texte;
    const char16_t* Domaine;
  };
  // With calendar week 36 as school week 1, weeks 36 to 52 are school weeks 1 to 17, so calendar
  // week 1 is 18, week 2 is 19 and week 35 is 52. Starting from 31 August 2015, also week 36, week
  // 53 exists and is 53 - 36 + 1 = 18. First days at either end of the date range give the empty
  // set.
  const Cas LCas[] = {
      // 1 September 2014 is in calendar week 36 of 2014, which has 52 weeks.
      {Le(1, 9, 2014), u"[36,2]", u"[1,19]"},
      {Le(1, 9, 2014), u"[53]", u"[]"},
      {Le(1, 9, 2014), u"[35]", u"[52]"},
      {Le(1, 9, 2014), u"[36..37]", u"[1..2]"},
      {Le(1, 9, 2014), u"[52..1]", u"[17..18]"},
      {Le(1, 9, 2014), u"[0,60]", u"[]"},
      {Le(1, 9, 2014), u"[36,x]", u"[]"},
      // 2015 has 53 calendar weeks; its week 53 begins on 28 December.
      {Le(31, 8, 2015), u"[53]", u"[18]"},
      // Monday 29 December 2014 opens calendar week 1 of 2015.
      {Le(29, 12, 2014), u"[1,5]", u"[1,5]"},
      {KNaN, u"[36]", u"[]"},
      {double(KDernierJourDate), u"[1..53]", u"[]"},
      {double(KPremierJourDate), u"[1..53]", u"[]"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(M::CreerDepuisStrDomaine(c.Texte, true, c.Premiere).ToString(), c.Domaine)
        << VersUtf8(c.Texte) << " " << c.Premiere;
}

TEST(MethodesDomaine, TextesDeNumeros) {
  const TDateTime P = Le(1, 9, 2014);
  struct Cas {
    const char16_t* Domaine;
    bool Calendaire;
    double Premiere;
    const char16_t* Numeros;
    const char16_t* Semaine;
  };
  // The list form keeps the gaps, while the semaine form gives only the first and last week:
  // [1..3,5] reads as 1 - 5. In calendar numbers week 5 becomes 36 + 4 = 40. When the calendar
  // week cannot be worked out, a question mark takes the place of the number.
  const Cas LCas[] = {
      {u"[1..3,5]", false, P, u"[1..3,5]", u"semaine 1 - 5"},
      {u"[1..3,5]", true, P, u"[36..38,40]", u"semaine 36 - 40"},
      {u"[3..7]", false, P, u"[3..7]", u"semaine 3 - 7"},
      {u"[4]", true, P, u"[39]", u"semaine 39"},
      // Across the new year: calendar weeks 52 and 1.
      {u"[1..2]", true, Le(22, 12, 2014), u"[52..1]", u"semaine 52 - 1"},
      {u"[1]", true, double(KDernierJourDate), u"[?]", u"semaine ?"},
      {u"[1]", true, KNaN, u"[?]", u"semaine ?"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Domaine));
    EXPECT_EQ(M::ToStrDomaine(D(c.Domaine), c.Calendaire, c.Premiere), c.Numeros);
    // The last two arguments are in the opposite order to ToStrDomaine. C++ converts between bool
    // and double on its own, so a swap may compile without an error.
    EXPECT_EQ(M::ToStrSemaineDomaine(D(c.Domaine), c.Premiere, c.Calendaire), c.Semaine);
  }
}

// Date texts under the French names, whatever the machine's locale.
class MethodesDomaineDates : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current settings must be saved before they are replaced: ParametresDate gives access to
    // one shared object.
    FAvant = ParametresDate();
    ParametresDate() = ParametresDatePourLocale("fr_FR");
  }
  // Runs even when an assertion fails, so later tests find the settings they expect.
  void TearDown() override { ParametresDate() = FAvant; }

 private:
  TParametresDate FAvant;
};

TEST_F(MethodesDomaineDates, ToStrDate) {
  const double LMars = Le(10, 3, 2014);     // Monday: week 1 starts 10 March
  const double LFevrier = Le(24, 2, 2014);  // Monday
  const double LDecembre = Le(22, 12, 2014);
  // Bounds far beyond any date of the table, for the rows where no limit should apply.
  const double LBas = -1e9, LHaut = 1e9;
  struct Cas {
    const char16_t* Domaine;
    double Premiere, Min, Max;
    // Days counted from the start of a week, 0 being its first: Deb is applied to the first week
    // of the set and Fin to the last. From 10 March, weeks 1..2 with 2 and 2 give 12 March and 17
    // + 2 = 19 March.
    uint32_t Deb, Fin;
    // The first word chooses how the two dates are joined, and the rest is the pattern of each
    // date.
    const char16_t* Format;
    const char16_t* Texte;
  };
  // With month names, duau and entrele write a shared part once, at the end: 12 and 19 March share
  // month and year, 28 February and 6 March only the year. The tiret form and numeric months
  // repeat it. A bound with a time keeps its day: 14 March at noon moves the start from the 12th
  // to the 14th. What cannot be turned into a date gives a question mark, as does an empty set.
  const Cas LCas[] = {
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"duau dd mm yyyy", u"du 12/03/2014 au 19/03/2014"},
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"  DUAU DD MM YYYY ", u"du 12/03/2014 au 19/03/2014"},
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"duau dd mmmm yyyy", u"du 12 au 19 mars 2014"},
      {u"[1..2]", LFevrier, LBas, LHaut, 4, 3, u"entrele dd mmmm yyyy",
       u"entre le 28 février et le 06 mars 2014"},
      {u"[1..2]", LFevrier, LBas, LHaut, 4, 3, u"tiret dd mmmm yyyy",
       u"28 février 2014 - 06 mars 2014"},
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"tiret dd mmmm yyyy", u"12 mars 2014 - 19 mars 2014"},
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"au dd mm", u"12/03 au 19/03"},
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"tiret jjjj dd mmmm",
       u"mercredi 12 mars - mercredi 19 mars"},
      // The year only when the two differ.
      {u"[1..2]", LMars, LBas, LHaut, 2, 2, u"duau dd mm fyy", u"du 12/03 au 19/03"},
      {u"[1..2]", LDecembre, LBas, LHaut, 0, 4, u"duau dd mm fyy", u"du 22/12/14 au 02/01/15"},
      {u"[1..2]", LDecembre, LBas, LHaut, 0, 4, u"duau dd mmmm yyyy",
       u"du 22 décembre 2014 au 02 janvier 2015"},
      // Days kept within the bounds.
      {u"[1..2]", LMars, Le(14, 3, 2014) + 0.5, Le(18, 3, 2014) + 0.5, 2, 2, u"duau dd mm yyyy",
       u"du 14/03/2014 au 18/03/2014"},
      // A single week on a single day: one date.
      {u"[1]", LMars, LBas, LHaut, 2, 2, u"duau dd mmmm yyyy", u"le 12 mars 2014"},
      {u"[1]", LMars, LBas, LHaut, 2, 2, u"entrele dd mmmm yyyy", u"le 12 mars 2014"},
      {u"[1]", LMars, LBas, LHaut, 2, 2, u"tiret dd mmmm yyyy", u"12 mars 2014"},
      {u"[1]", LMars, LBas, LHaut, 0, 4, u"duau dd mmmm yyyy", u"du 10 au 14 mars 2014"},
      {u"[]", LMars, LBas, LHaut, 2, 2, u"duau dd mm yyyy", u"?"},
      // Dates outside years 1..9999, or not numbers.
      {u"[1]", 1e9, LBas, LHaut, 0, 4, u"duau dd mm yyyy", u"?"},
      {u"[1]", KNaN, LBas, LHaut, 0, 4, u"duau dd mm yyyy", u"?"},
      {u"[1]", LMars, LBas, LHaut, 0, 0xFFFFFFFFu, u"duau dd mm yyyy", u"?"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Format) + " " + VersUtf8(c.Domaine));
    EXPECT_EQ(M::ToStrDate(D(c.Domaine), c.Premiere, c.Min, c.Max, c.Deb, c.Fin, c.Format),
              c.Texte);
  }
}

TEST_F(MethodesDomaineDates, TextesParSuites) {
  const double LMars = Le(10, 3, 2014);
  // Two runs, so two pairs of dates. Week 5 starts 28 days after 10 March, on 7 April.
  const TypeDomaine d = D(u"[1..2,5]");
  EXPECT_EQ(M::ToStrDates(d, LMars, -1e9, 1e9, 0, 4, u"duau dd mm yyyy"),
            u"du 10/03/2014 au 21/03/2014 du 07/04/2014 au 11/04/2014");
  // The separator comes between two runs only, and the function adds the spaces around it.
  EXPECT_EQ(M::ToStrDatesAvecSeparateur(d, LMars, -1e9, 1e9, 0, 4, u"duau dd mm yyyy", u"et"),
            u"du 10/03/2014 au 21/03/2014 et du 07/04/2014 au 11/04/2014");
  // An empty set gives an empty text here, whereas ToStrDate gives a question mark.
  EXPECT_EQ(M::ToStrDatesAvecSeparateur(TypeDomaine(), LMars, -1e9, 1e9, 0, 4, u"dd mm", u"et"),
            u"");

  struct Cas {
    const char16_t* Domaine;
    double Min;
    const char16_t* Format;
    const char16_t* Texte;
  };
  // Only the first week of the set counts: week 3 starts on 24 March, and day 2 makes it the 26th.
  // A later minimum replaces that date, as 28 March does. The word le is optional and may be in
  // capitals. A minimum of 1e9 pushes the date beyond what can be written, hence the question
  // mark.
  const Cas LCas[] = {
      {u"[3..4]", -1e9, u"le dd mmmm yyyy", u"le 26 mars 2014"},
      {u"[3..4]", Le(28, 3, 2014), u"LE dd mmmm yyyy", u"le 28 mars 2014"},
      {u"[3..4]", -1e9, u"dd mm", u"26/03"},
      {u"[]", -1e9, u"le dd mmmm yyyy", u"?"},
      {u"[3]", 1e9, u"dd mm", u"?"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(M::ToStrDatePremiereSemaine(D(c.Domaine), LMars, c.Min, 2, c.Format), c.Texte)
        << VersUtf8(c.Format);
}

}  // namespace methodes_domaine_test
}  // namespace tessaron
