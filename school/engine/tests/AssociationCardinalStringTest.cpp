// The number-to-text association: the default text as no entry, slots
// reused, unsigned keys, the value order's reverse look-ups and walks over
// distinct values, the release hook, and a randomised run against a
// reference map.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "school/engine/AssociationCardinalString.h"

namespace tessaron {
namespace {

// Notes every text the hook is given.
class TAssociationNotee : public TAssociationCardinalString_BASE {
 public:
  TS_CLASSE(TAssociationNotee, TAssociationCardinalString_BASE)
  TAssociationNotee(bool AAvecOrdreValeurs, bool ACleUnique)
      : TAssociationCardinalString_BASE(u"", AAvecOrdreValeurs, true, ACleUnique) {}
  std::vector<UString> Liberees;

 protected:
  void LibererValeur(const UString& AValeur) override { Liberees.push_back(AValeur); }
};

std::vector<UString> Valeurs(TAssociationCardinalString_BASE& a) {
  std::vector<UString> r;
  UString v;
  for (bool b = a.PremiereValeur(v); b; b = a.ValeurSuivante(v)) r.push_back(v);
  return r;
}

std::vector<std::pair<uint32_t, UString>> ParCle(TAssociationCardinalString_BASE& a) {
  std::vector<std::pair<uint32_t, UString>> r;
  uint32_t k = 0;
  UString v;
  for (bool b = a.PremierParCle(k, v); b; b = a.SuivantParCle(k, v)) r.emplace_back(k, v);
  return r;
}

TEST(AssociationCardinalString, LeDefautNEstPasUneEntree) {
  auto a = Nouveau<TAssociationCardinalString>(u"?", false);
  a->SetValeur(3, u"?");
  EXPECT_EQ(a->Nombre(), 0);
  EXPECT_EQ(a->EmplacementsUtilises(), 0);
  a->SetValeur(3, u"trois");
  EXPECT_TRUE(a->Existe(3));
  a->SetValeur(3, u"?");
  EXPECT_FALSE(a->Existe(3));
  EXPECT_EQ(a->GetValeur(3), u"?");
  // The freed slot is taken again before a new one.
  a->SetValeur(9, u"neuf");
  EXPECT_EQ(a->EmplacementsUtilises(), 1);
  a->SetValeur(4, u"quatre");
  EXPECT_EQ(a->EmplacementsUtilises(), 2);
}

TEST(AssociationCardinalString, ClesNonSigneesEtOrdreDesValeurs) {
  auto a = Nouveau<TAssociationCardinalString>(u"", true);
  a->SetValeur(0xFFFFFFFFu, u"b");
  a->SetValeur(1, u"a");
  a->SetValeur(0x80000000u, u"b");
  using P = std::vector<std::pair<uint32_t, UString>>;
  EXPECT_EQ(ParCle(*a), (P{{1, u"a"}, {0x80000000u, u"b"}, {0xFFFFFFFFu, u"b"}}));
  EXPECT_EQ(Valeurs(*a), (std::vector<UString>{u"a", u"b"}));
  uint32_t k = 0;
  EXPECT_TRUE(a->CleDeValeur(u"b", k));
  EXPECT_EQ(k, 0x80000000u);  // the first in value order: by key among equal texts
  EXPECT_FALSE(a->CleDeValeur(u"c", k));
  // Texts compare by UTF-16 code units: "Z" < "a" < "é".
  a->SetValeur(5, u"é");
  a->SetValeur(6, u"Z");
  EXPECT_EQ(Valeurs(*a), (std::vector<UString>{u"Z", u"a", u"b", u"é"}));
  // Without the value order there is no reverse look-up.
  auto s = Nouveau<TAssociationCardinalString>(u"", false);
  s->SetValeur(1, u"a");
  UString v;
  EXPECT_FALSE(s->CleDeValeur(u"a", k));
  EXPECT_FALSE(s->PremiereValeur(v));
}

TEST(AssociationCardinalString, PlusieursTextesParCle) {
  auto a = Nouveau<TAssociationNotee>(true, false);
  a->SetAssocies(2, u"y", true);
  a->SetAssocies(2, u"x", true);
  a->SetAssocies(2, u"x", true);
  a->SetAssocies(1, u"y", true);
  using P = std::vector<std::pair<uint32_t, UString>>;
  EXPECT_EQ(ParCle(*a), (P{{1, u"y"}, {2, u"x"}, {2, u"y"}}));
  EXPECT_EQ(a->GetValeur(2), u"x");
  EXPECT_TRUE(a->GetAssocies(2, u"y"));
  // "y" is still held by key 1: not released yet.
  a->SetAssocies(2, u"y", false);
  EXPECT_FALSE(a->GetAssocies(2, u"y"));
  EXPECT_TRUE(a->Liberees.empty());
  a->SetAssocies(1, u"", true);  // the default removes every entry of the key
  EXPECT_EQ(a->Liberees, std::vector<UString>{u"y"});
  a->SetAssocies(3, u"x", true);
  a->Liberees.clear();
  a->Vider();
  EXPECT_EQ(a->Liberees, std::vector<UString>{u"x"});  // once per distinct text
  EXPECT_EQ(a->Nombre(), 0);

  // Without a value order every removal and every entry emptied is told.
  auto b = Nouveau<TAssociationNotee>(false, false);
  b->SetAssocies(1, u"x", true);
  b->SetAssocies(2, u"x", true);
  b->SetAssocies(1, u"x", false);
  b->Vider();
  EXPECT_EQ(b->Liberees, (std::vector<UString>{u"x", u"x"}));
}

// Random operations on both kinds of association and a reference map; keys
// drawn from a small range (collisions) and near the top of the range.
TEST(AssociationCardinalString, AleatoireContreUneCarteDeReference) {
  std::mt19937 LGenerateur(20261216);
  const uint32_t LCles[] = {0,  1,  2,           3,           7,           19,
                            20, 21, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  const UString LTextes[] = {u"", u"a", u"b", u"B", u"ab", u"é", u"\U0001F600", u"zz"};
  for (bool LOrdreValeurs : {false, true}) {
    SCOPED_TRACE(LOrdreValeurs);
    auto a = Nouveau<TAssociationCardinalString>(u"", LOrdreValeurs);
    std::map<uint32_t, UString> LReference;
    for (int i = 0; i < 4000; ++i) {
      const uint32_t k = LCles[LGenerateur() % std::size(LCles)];
      const UString& v = LTextes[LGenerateur() % std::size(LTextes)];
      if (LGenerateur() % 50 == 0) {
        a->Vider();
        LReference.clear();
      }
      a->SetValeur(k, v);
      if (v.empty())
        LReference.erase(k);
      else
        LReference[k] = v;
      ASSERT_EQ(a->Nombre(), int32_t(LReference.size()));
      ASSERT_LE(a->EmplacementsUtilises(), int32_t(std::size(LCles)));
      const uint32_t q = LCles[LGenerateur() % std::size(LCles)];
      ASSERT_EQ(a->Existe(q), LReference.count(q) == 1);
      ASSERT_EQ(a->GetValeur(q), LReference.count(q) ? LReference[q] : UString());
    }
    std::vector<std::pair<uint32_t, UString>> LAttendu(LReference.begin(), LReference.end());
    EXPECT_EQ(ParCle(*a), LAttendu);
    if (!LOrdreValeurs) continue;
    std::set<UString> LDistinctes;
    for (auto& [k, v] : LReference) LDistinctes.insert(v);
    EXPECT_EQ(Valeurs(*a), std::vector<UString>(LDistinctes.begin(), LDistinctes.end()));
    for (const UString& v : LDistinctes) {
      uint32_t k = 0;
      ASSERT_TRUE(a->CleDeValeur(v, k));
      uint32_t LPremiere = 0xFFFFFFFFu;
      for (auto& [c, w] : LReference)
        if (w == v) LPremiere = std::min(LPremiere, c);
      EXPECT_EQ(k, LPremiere);
    }
  }
}

}  // namespace
}  // namespace tessaron
