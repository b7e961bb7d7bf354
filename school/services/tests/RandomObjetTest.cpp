// Random words and objects over seeded engines: each property holds for
// every seed of a range, and the draws that cannot end are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "school/services/RandomObjet.h"

namespace tessaron {
namespace essai_random_objet {
namespace {

constexpr uint32_t KGraines = 400;

// Runs AEssai over an engine of each seed.
void PourChaqueGraine(const std::function<void(TMoteurAleatoire&)>& AEssai) {
  for (uint32_t g = 1; g <= KGraines; ++g) {
    SCOPED_TRACE(g);
    TMoteurAleatoire m(g);
    AEssai(m);
  }
}

bool EstGroupe(UStringView AMot, size_t APos, size_t ALongueur, bool AVoyelle) {
  const auto g = TRandomMot::Groupes();
  for (size_t i = AVoyelle ? 0 : TRandomMot::KNombreVoyelles;
       i < (AVoyelle ? TRandomMot::KNombreVoyelles : g.size()); ++i)
    if (AMot.substr(APos, ALongueur) == UStringView(g[i].Lettres)) return true;
  return false;
}

// Whether AMot from APos splits into groups alternating from AVoyelle, the
// last one a vowel group; a single consonant among "cfgprst" may stand
// doubled, and "h" stands only first.
bool Alterne(UStringView AMot, size_t APos, bool AVoyelle) {
  if (APos == AMot.size()) return !AVoyelle;  // the last group was a vowel one
  for (size_t n = 1; n <= 2 && APos + n <= AMot.size(); ++n) {
    const UStringView g = AMot.substr(APos, n);
    bool LAdmis = EstGroupe(AMot, APos, n, AVoyelle) && (g != u"h" || APos == 0);
    if (!AVoyelle && n == 2 && g[0] == g[1] &&
        UStringView(u"cfgprst").find(g[0]) != UStringView::npos)
      LAdmis = true;
    if (LAdmis && Alterne(AMot, APos + n, !AVoyelle)) return true;
  }
  return false;
}

TEST(RandomMot, TableDesGroupes) {
  const auto g = TRandomMot::Groupes();
  ASSERT_EQ(g.size(), 55u);
  const auto Somme = [&](size_t ADebut, size_t AFin) {
    uint32_t s = 0;
    for (size_t i = ADebut; i < AFin; ++i) s += g[i].Poids;
    return s;
  };
  EXPECT_EQ(Somme(0, TRandomMot::KNombreVoyelles), 61144u);
  EXPECT_EQ(Somme(TRandomMot::KNombreVoyelles, g.size()), 226315u);
}

TEST(RandomMot, LongueursEtAlternance) {
  PourChaqueGraine([](TMoteurAleatoire& m) {
    const UString u = TRandomMot::GetMot(m, 1, 0);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_TRUE(u[0] >= u'a' && u[0] <= u'z');

    EXPECT_LE(TRandomMot::GetMot(m, 5, 0).size(), 5u);

    // Longer than a target above the minimum, cut at the maximum.
    const UString b = TRandomMot::GetMot(m, 10, 3);
    EXPECT_GE(b.size(), 5u);
    EXPECT_LE(b.size(), 10u);

    const UString w = TRandomMot::GetMot(m, 0, 0);
    EXPECT_TRUE(Alterne(w, 0, true) || Alterne(w, 0, false)) << VersUtf8(w);
    // "h" only first, or in "ch".
    for (size_t i = 1; i < w.size(); ++i)
      if (w[i] == u'h') {
        EXPECT_EQ(w[i - 1], u'c') << VersUtf8(w);
      }
  });
}

TEST(RandomMot, MemeGraineMemeMot) {
  TMoteurAleatoire a(7), b(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(TRandomMot::GetMot(a, 0, 0), TRandomMot::GetMot(b, 0, 0));
}

// No target length between the bounds: refused instead of drawn for ever;
// a minimum far in the tail still ends.
TEST(RandomMot, BornesSansLongueurRefusees) {
  TMoteurAleatoire m(3);
  EXPECT_THROW(TRandomMot::GetMot(m, 3, 5), ERangeError);
  EXPECT_THROW(TRandomMot::GetMot(m, 4, 3), ERangeError);
  EXPECT_GT(TRandomMot::GetMot(m, 0, 200).size(), 200u);
}

TEST(RandomObjet, CardinalHorsInterdits) {
  PourChaqueGraine([](TMoteurAleatoire& m) {
    const uint32_t LInterdits[] = {1, 2};
    EXPECT_EQ(TRandomObjet::GetCardinal(m, 3, LInterdits), 3u);
    const uint32_t v = TRandomObjet::GetCardinal(m, 999999999);
    EXPECT_GE(v, 1u);
    EXPECT_LE(v, 999999999u);
  });
  // Every number left out appears.
  TMoteurAleatoire m(11);
  const uint32_t LInterdits[] = {2, 4, 9};
  std::set<uint32_t> LVus;
  for (int i = 0; i < 200; ++i) LVus.insert(TRandomObjet::GetCardinal(m, 5, LInterdits));
  EXPECT_EQ(LVus, (std::set<uint32_t>{1, 3, 5}));
}

// Nothing left to draw: an error, not a loop.
TEST(RandomObjet, CardinalSansNombreLibreRefuse) {
  struct Cas {
    uint32_t Max;
    std::vector<uint32_t> Interdits;
  };
  const Cas LCas[] = {{0, {}}, {3, {1, 2, 3}}, {3, {3, 1, 2, 2, 7}}, {1, {1}}};
  TMoteurAleatoire m(5);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Max);
    EXPECT_THROW(TRandomObjet::GetCardinal(m, c.Max, c.Interdits), ERangeError);
  }
}

TEST(RandomObjet, DatesDansLesBornes) {
  struct Cas {
    TDateTime A, B;
    int32_t Appels;
  };
  const TDateTime d1 = EncoderDate(2024, 2, 27), d2 = EncoderDate(2026, 11, 3),
                  d3 = EncoderDate(2026, 1, 31), d4 = EncoderDate(2026, 2, 2);
  const Cas LCas[] = {{d1, d2, 1}, {d2, d1, 1},  {d1, d2, 3}, {d3, d4, 1},
                      {d3, d4, 0}, {d1, d2, -4}, {d1, d1, 1}, {d1, d1, 0}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Appels);
    PourChaqueGraine([&](TMoteurAleatoire& m) {
      const TDateTime d = TRandomObjet::GetDate(m, c.A, c.B, c.Appels);
      EXPECT_EQ(d.Valeur, std::floor(d.Valeur));
      EXPECT_GE(d.Valeur, std::min(c.A.Valeur, c.B.Valeur));
      EXPECT_LE(d.Valeur, std::max(c.A.Valeur, c.B.Valeur));
    });
  }
  // Both dates equal: that date.
  TMoteurAleatoire m(1);
  EXPECT_EQ(TRandomObjet::GetDate(m, d3, d3, 1).Valeur, d3.Valeur);
}

TEST(RandomObjet, DatesDeLAnneeEtDeLAnneeDAvant) {
  const TDateTime LNow = EncoderDate(2026, 3, 15);
  PourChaqueGraine([&](TMoteurAleatoire& m) {
    const double a = TRandomObjet::GetDateMoinsDUnAn(m, LNow);
    EXPECT_GE(a, EncoderDate(2025, 3, 15));
    EXPECT_LE(a, LNow);
    const double p = TRandomObjet::GetDatePlusDUnAn(m, LNow);
    EXPECT_GE(p, EncoderDate(2024, 3, 15));
    EXPECT_LE(p, EncoderDate(2025, 2, 15));
  });
}

TEST(RandomObjet, EnsemblesEtSemaines) {
  PourChaqueGraine([](TMoteurAleatoire& m) {
    const auto e = TRandomObjet::GetEnsembleCardinal(m, 300, 10);
    EXPECT_LE(e.count(), 10u);
    EXPECT_FALSE(e.test(0));
    EXPECT_TRUE(TRandomObjet::GetEnsembleCardinal(m, 0, 5).none());
    EXPECT_LE(TRandomObjet::GetEnsembleCardinal(m, 4).count(), 4u);
    const TypeDomaine s = TRandomObjet::GetListeSemaines(m, 10);
    int32_t n = 0;
    for (int32_t w = 0; w <= 60; ++w)
      if (s.Contient(w)) {
        EXPECT_TRUE(w >= 1 && w <= 52) << w;
        ++n;
      }
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 10);
    const int32_t o = TRandomObjet::GetOrdre(m);
    EXPECT_TRUE(o >= 1 && o <= 2147483646);
  });
}

TEST(RandomObjet, Emails) {
  const auto LCodes = TRandomObjet::CodesDomaines();
  ASSERT_EQ(LCodes.size(), 264u);
  EXPECT_EQ(UString(LCodes[6]), u"al");
  EXPECT_EQ(UString(LCodes[7]), u".ai");
  EXPECT_EQ(UString(LCodes[242]), u".zw");
  EXPECT_EQ(UString(LCodes[263]), u".travel");
  for (int32_t LLongueur : {0, 10, 30, 60}) {
    SCOPED_TRACE(LLongueur);
    PourChaqueGraine([&](TMoteurAleatoire& m) {
      const UString e = TRandomObjet::GetEmail(m, LLongueur);
      const size_t a = e.find(u'@');
      ASSERT_NE(a, UString::npos);
      EXPECT_EQ(e.find(u'@', a + 1), UString::npos);
      EXPECT_GE(a, 1u);
      bool LCode = false;
      for (size_t i = 0; i < 263; ++i) {
        const UStringView c = LCodes[i];
        if (e.size() > a + c.size() && UStringView(e).substr(e.size() - c.size()) == c)
          LCode = true;
      }
      EXPECT_TRUE(LCode) << VersUtf8(e);
      EXPECT_FALSE(e.ends_with(u".travel"));
    });
  }
}

}  // namespace
}  // namespace essai_random_objet
}  // namespace tessaron
