// The keys-to-texts mapping: case-sensitive values, empty reads, slot reuse,
// iterators that keep what they saw, and random changes, copies and Assign
// checked step by step against a std::map.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "console/controls/modeles/MappingCardinalString.h"

namespace tessaron {
namespace {

// Takes the iterator by value and runs that copy to its end. MoveNext comes before the first
// Current, so an empty mapping yields an empty vector.
template <class TIt>
auto ParcourirMappingTexte(TIt AIt) {
  // decay_t strips references, so the vector holds copies of the keys or texts and not references
  // into the iterator.
  std::vector<std::decay_t<decltype(AIt.Current())>> r;
  while (AIt.MoveNext()) r.push_back(AIt.Current());
  return r;
}

// The shell's delays, added out of order.
MappingCardinalString DelaisMappingTexte(bool AInverse) {
  // The slots follow the order of addition: 300 in slot 0, 60 in slot 1, 180 in slot 2. The test
  // of slot reuse depends on this order.
  MappingCardinalString M;
  M.Init(AInverse);
  M.SetValue(300, u"5 min");
  M.SetValue(60, u"1 min");
  M.SetValue(180, u"3 min");
  return M;
}

TEST(MappingCardinalString, LectureEtEcriture) {
  for (bool LInverse : {false, true}) {
    SCOPED_TRACE(LInverse);
    MappingCardinalString M = DelaisMappingTexte(LInverse);
    EXPECT_EQ(M.GetValue(42), u"");
    // Starts non-empty, so that the check below shows a failed lookup clearing the text and not
    // just leaving it alone.
    UString LTexte = u"x";
    EXPECT_FALSE(M.TryGetValue(42, LTexte));
    EXPECT_EQ(LTexte, u"");
    // Writing to a key already present replaces its text, so the count stays at 3.
    M.SetValue(180, u"trois");
    EXPECT_EQ(M.Count(), 3);
    EXPECT_EQ(ParcourirMappingTexte(M.Keys(false, false)), (std::vector<uint32_t>{60, 180, 300}));
    EXPECT_EQ(M.GetValue(180), u"trois");
    // Compared as a signed number this key would be -1 and come before 60. It must have index 3,
    // after 60, 180 and 300.
    M.SetValue(0xFFFFFFFFu, u"jamais");  // keys are unsigned: the largest last
    EXPECT_EQ(M.Count(), 4);
    EXPECT_EQ(M.IndexOf(0xFFFFFFFFu), 3);
    EXPECT_EQ(M.IndexOf(7), -1);
  }
}

TEST(MappingCardinalString, CasseEtOrdreDesValeurs) {
  MappingCardinalString M;
  M.Init(true);
  M.SetValue(1, u"abc");
  M.SetValue(2, u"ABC");
  M.SetValue(3, u"abc");
  M.SetValue(4, u"\u00e9t\u00e9");  // ordinal: above every ASCII letter
  uint32_t LCle = 0;
  ASSERT_TRUE(M.HasValue(u"ABC", LCle));
  EXPECT_EQ(LCle, 2u);
  ASSERT_TRUE(M.HasValue(u"abc", LCle));
  EXPECT_EQ(LCle, 1u);  // the first holder in (value, key) order
  EXPECT_FALSE(M.HasValue(u"Abc"));
  // By value: "ABC" (A is 65) comes before "abc" (a is 97), the two "abc" follow in key order 1
  // then 3, and the accented text (233) is last.
  EXPECT_EQ(ParcourirMappingTexte(M.Keys(true, false)), (std::vector<uint32_t>{2, 1, 3, 4}));
  EXPECT_EQ(ParcourirMappingTexte(M.Values(true, true)),
            (std::vector<UString>{u"\u00e9t\u00e9", u"abc", u"abc", u"ABC"}));
  // The same index names different entries in the two orders: 0 by value is "ABC" of key 2, 0 by
  // key is key 1.
  EXPECT_EQ(M.ValueOfIndex(0, true), u"ABC");
  EXPECT_EQ(M.KeyOfIndex(0, false), 1u);
}

TEST(MappingCardinalString, ParValeurSansIndexInverseSuitLesCles) {
  MappingCardinalString M = DelaisMappingTexte(false);
  M.SetValue(10, u"zzz");
  // Without the inverse index a walk by value falls back to key order: "zzz" comes first because
  // its key is 10, although it is the largest text.
  EXPECT_EQ(ParcourirMappingTexte(M.Keys(true, false)), (std::vector<uint32_t>{10, 60, 180, 300}));
  EXPECT_EQ(ParcourirMappingTexte(M.Values(true, true)),
            (std::vector<UString>{u"5 min", u"3 min", u"1 min", u"zzz"}));
}

TEST(MappingCardinalString, VideSeTermineAussitot) {
  for (bool LInverse : {false, true}) {
    MappingCardinalString M;
    M.Init(LInverse);
    for (bool LParValeur : {false, true})
      for (bool LReverse : {false, true}) {
        EXPECT_FALSE(M.Keys(LParValeur, LReverse).MoveNext());
        EXPECT_FALSE(M.Values(LParValeur, LReverse).MoveNext());
      }
    // A mapping emptied by deletion still has a slot in its table, and the iterator must not show
    // it.
    M.SetValue(5, u"a");
    M.DelKey(5);
    EXPECT_FALSE(M.Keys(false, true).MoveNext());
  }
}

TEST(MappingCardinalString, EmplacementLibereReutilise) {
  MappingCardinalString M = DelaisMappingTexte(true);
  M.DelKey(60);
  M.DelKey(999);  // absent: nothing
  EXPECT_EQ(M.Count(), 2);
  // NbAssocs counts the slots in use and the freed ones, so a deletion lowers Count but not
  // NbAssocs.
  EXPECT_EQ(M.NbAssocs, 3);
  M.SetValue(120, u"2 min");
  EXPECT_EQ(M.NbAssocs, 3);
  EXPECT_EQ(M.Assocs[1].Cle, 120u);  // slot of 60, the second added
  EXPECT_EQ(M.Assocs[1].Valeur, u"2 min");
  EXPECT_EQ(ParcourirMappingTexte(M.Values(false, false)),
            (std::vector<UString>{u"2 min", u"3 min", u"5 min"}));
  M.DelKey(300);  // slot 0
  M.DelKey(180);  // slot 2, freed last: taken first
  // Freeing a slot also empties its text.
  EXPECT_EQ(M.Assocs[2].Valeur, u"");
  M.SetValue(1, u"x");
  EXPECT_EQ(M.Assocs[2].Cle, 1u);
  M.SetValue(2, u"y");
  EXPECT_EQ(M.Assocs[0].Cle, 2u);
  EXPECT_EQ(M.NbAssocs, 3);
}

TEST(MappingCardinalString, IterateurGardeCeQuIlAVu) {
  MappingCardinalString M = DelaisMappingTexte(true);
  // Both iterators are created before the changes and read after them. They must give the three
  // original entries, with key 300 still there, key 30 absent and "3 min" not yet replaced.
  auto LCles = M.Keys(false, false);
  auto LValeurs = M.Values(true, true);
  M.SetValue(180, u"0 min");
  M.SetValue(30, u"30 s");
  M.DelKey(300);
  EXPECT_EQ(ParcourirMappingTexte(LCles), (std::vector<uint32_t>{60, 180, 300}));
  EXPECT_EQ(ParcourirMappingTexte(LValeurs), (std::vector<UString>{u"5 min", u"3 min", u"1 min"}));
  std::vector<UString> LPourChaque;
  // A new iterator sees the present state in key order: 30, 60, then 180 with its new text.
  for (const UString& v : M.Values(false, false)) LPourChaque.push_back(v);
  EXPECT_EQ(LPourChaque, (std::vector<UString>{u"30 s", u"1 min", u"0 min"}));
}

// Checks the mapping against the model: count, both orders, lookups.
void ComparerAuModeleMappingTexte(const MappingCardinalString& M,
                                  const std::map<uint32_t, UString>& AModele) {
  // An ASSERT leaves only this function, so a caller that must stop has to ask HasFatalFailure
  // itself.
  ASSERT_EQ(M.Count(), int32_t(AModele.size()));
  std::vector<std::pair<uint32_t, UString>> LAttendu(AModele.begin(), AModele.end());
  std::vector<uint32_t> LCles;
  std::vector<UString> LValeurs;
  for (const auto& [k, v] : LAttendu) {
    LCles.push_back(k);
    LValeurs.push_back(v);
    ASSERT_EQ(M.GetValue(k), v);
  }
  ASSERT_EQ(ParcourirMappingTexte(M.Keys(false, false)), LCles);
  ASSERT_EQ(ParcourirMappingTexte(M.Values(false, false)), LValeurs);
  std::reverse(LCles.begin(), LCles.end());
  ASSERT_EQ(ParcourirMappingTexte(M.Keys(false, true)), LCles);
  // Without the inverse index the order by value is the key order, which has been checked already.
  if (!M.AvecLookupInverse) return;
  // Equal texts are ordered by key, as in the mapping's index. Without this second criterion the
  // expected order would be undefined for duplicates.
  std::sort(LAttendu.begin(), LAttendu.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  });
  std::vector<uint32_t> LParValeur;
  for (const auto& p : LAttendu) LParValeur.push_back(p.first);
  ASSERT_EQ(ParcourirMappingTexte(M.Keys(true, false)), LParValeur);
}

TEST(MappingCardinalString, ChangementsAleatoiresCommeLeModele) {
  // A short list makes duplicate texts frequent. It also holds the empty text, a pair that differs
  // only by case and a prefix pair ("a", "ab").
  const UString LTextes[] = {u"", u"a", u"A", u"ab", u"b", u"1 min", u"\u00e9"};
  // The fixed seed gives the same sequence of changes on every run, so a failure can be
  // reproduced.
  std::mt19937 g(2026);
  for (bool LInverse : {false, true}) {
    SCOPED_TRACE(LInverse);
    MappingCardinalString M;
    M.Init(LInverse);
    std::map<uint32_t, UString> LModele;
    // Earlier copies with their models: each must stay as it was.
    std::vector<std::pair<MappingCardinalString, std::map<uint32_t, UString>>> LCopies;
    for (int i = 0; i < 1500; ++i) {
      uint32_t k = g() % 40;
      // Key 39 is exchanged for one of 0xFFFFFFF0 to 0xFFFFFFFF, so that the changes also cover
      // keys with the top bit set.
      if (k == 39) k = 0xFFFFFFF0u + g() % 16;
      const UString& v = LTextes[g() % std::size(LTextes)];
      // Out of eight draws, three write, two delete, one copies and one assigns. The last clears
      // only once in fifty, so the mapping has time to grow between two clearings.
      switch (g() % 8) {
        case 0:
        case 1:
        case 2:
          M.SetValue(k, v);
          LModele[k] = v;
          break;
        case 3:
        case 4:
          M.DelKey(k);
          LModele.erase(k);
          break;
        case 5:
          if (LCopies.size() < 8) LCopies.emplace_back(M, LModele);
          break;
        case 6:
          if (!LCopies.empty()) {
            size_t c = g() % LCopies.size();
            M.Assign(LCopies[c].first);
            LModele = LCopies[c].second;
            LCopies[c].first.SetValue(k, v);  // the source changing leaves M alone
            LCopies[c].second[k] = v;
          }
          break;
        default:
          if (g() % 50 == 0) {
            M.Clear();
            LModele.clear();
          }
      }
      ComparerAuModeleMappingTexte(M, LModele);
      // Stops at the first difference. Later steps would only repeat it.
      if (::testing::Test::HasFatalFailure()) return;
    }
    // The copies are checked at the end, after all the changes made to M, to show that they share
    // nothing visible with it.
    for (const auto& [c, m] : LCopies) ComparerAuModeleMappingTexte(c, m);
  }
}

}  // namespace
}  // namespace tessaron
