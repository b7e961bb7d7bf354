// Mapping records of keys to sets: element operations, iterators in every
// order, slot reuse, copies isolated from later changes, and random changes
// checked against a plain model.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "foundation/noyau/Mappings.h"
#include "foundation/noyau/tests/EnsemblesEssai.h"

namespace tessaron {
namespace {

using TMapping = MappingCardinalEnsembleCardinal;

using essai::Ens;

// Drains an iterator, taken by value, into a vector. The decay strips any reference or const from
// the type of Current, so the vector holds values of its own.
template <class TIt>
auto Parcourir(TIt AIt) {
  std::vector<std::decay_t<decltype(AIt.Current())>> r;
  for (const auto& x : AIt) r.push_back(x);
  return r;
}

TEST(Mapping, ElementsDesEnsembles) {
  TMapping M;
  M.Init(true);
  M.AddTo(7, 3);
  // AddTo creates the key when it is absent, and a value added twice is held once; GetItems then
  // gives the set in ascending order.
  M.AddTo(7, 1);
  M.AddTo(7, 1);
  EXPECT_EQ(M.GetItems(7), (TCardinalDynArray{1, 3}));
  EXPECT_TRUE(M.Contains(7, 3));
  EXPECT_FALSE(M.Contains(7, 2));
  EXPECT_FALSE(M.Contains(8, 3));
  EXPECT_TRUE(M.GetItems(8).empty());
  // Removing the last element leaves the key with an empty set; only DelKey removes a key.
  // RemoveOf on the absent key 9 must not create it, which the count of 1 confirms.
  M.RemoveOf(7, 1);
  M.RemoveOf(7, 3);
  M.RemoveOf(9, 3);
  EXPECT_TRUE(M.HasKey(7));
  EXPECT_EQ(M.GetValue(7).Count(), 0);
  EXPECT_EQ(M.Count(), 1);
  uint32_t k = 0;
  // An empty set is a value like another for the search, and k receives the key that holds it.
  EXPECT_TRUE(M.HasValue(TypeEnsembleCardinal(), k));
  EXPECT_EQ(k, 7u);
}

TEST(Mapping, Iterateurs) {
  TMapping M;
  M.Init(true);
  M.SetValue(5, Ens({1, 2}));
  M.SetValue(2, Ens({4, 5, 6}));
  M.SetValue(9, Ens({3}));
  // The first argument chooses value order over key order, the second reverses it. The sets have
  // 2, 3 and 1 elements for the keys 5, 2 and 9, so ascending value order is 9, 5, 2, the same as
  // descending key order.
  EXPECT_EQ(Parcourir(M.Keys(false, true)), (std::vector<uint32_t>{9, 5, 2}));
  EXPECT_EQ(Parcourir(M.Keys(false, false)), (std::vector<uint32_t>{2, 5, 9}));
  // By value: fewer elements first.
  EXPECT_EQ(Parcourir(M.Keys(true, false)), (std::vector<uint32_t>{9, 5, 2}));
  EXPECT_EQ(Parcourir(M.Keys(true, true)), (std::vector<uint32_t>{2, 5, 9}));
  auto LValeurs = Parcourir(M.Values(true, false));
  ASSERT_EQ(LValeurs.size(), 3u);
  EXPECT_TRUE(LValeurs[0].IsEqual({3}));
  EXPECT_TRUE(LValeurs[2].IsEqual({4, 5, 6}));
  EXPECT_EQ(M.KeyOfIndex(0, true), 9u);
  EXPECT_EQ(M.KeyOfIndex(0, false), 2u);
  // Position 1 in key order is key 5, between 2 and 9.
  EXPECT_TRUE(M.ValueOfIndex(1, false).IsEqual({1, 2}));

  // An iterator keeps the pairs it started with.
  auto it = M.Keys(false, false);
  // Key 2 goes and key 1 arrives after the iterator was made; it must still give 2, 5, 9.
  M.DelKey(2);
  M.SetValue(1, Ens({8}));
  std::vector<uint32_t> LVues;
  while (it.MoveNext()) LVues.push_back(it.Current());
  EXPECT_EQ(LVues, (std::vector<uint32_t>{2, 5, 9}));

  TMapping LVide;
  LVide.Init(false);
  EXPECT_TRUE(Parcourir(LVide.Keys(false, true)).empty());
  EXPECT_TRUE(Parcourir(LVide.Keys(false, false)).empty());

  // Value order without the value index gives key order.
  TMapping N;
  N.Init(false);
  // By size, key 6 would come before key 4, so the result 4, 6 shows that the order by key was
  // used. HasValue also needs the index: it answers false although key 6 holds that very set.
  N.SetValue(4, Ens({1, 2, 3}));
  N.SetValue(6, Ens({1}));
  EXPECT_EQ(Parcourir(N.Keys(true, false)), (std::vector<uint32_t>{4, 6}));
  EXPECT_FALSE(N.HasValue(Ens({1})));
}

TEST(Mapping, CopiesEtEmplacements) {
  TMapping M;
  M.Init(true);
  M.AddTo(1, 10);
  M.AddTo(2, 20);
  TMapping LCopie = M;
  TMapping LComplete;
  LComplete.Assign(M);
  // M now changes a set, deletes a key and adds another, while the copy made by construction and
  // the one made by Assign must keep their two pairs.
  M.AddTo(1, 11);
  M.DelKey(2);
  M.AddTo(3, 30);
  EXPECT_EQ(LCopie.GetItems(1), (TCardinalDynArray{10}));
  EXPECT_EQ(LCopie.GetItems(2), (TCardinalDynArray{20}));
  EXPECT_FALSE(LCopie.HasKey(3));
  EXPECT_EQ(LCopie.Count(), 2);
  EXPECT_EQ(LComplete.GetItems(2), (TCardinalDynArray{20}));
  EXPECT_EQ(M.GetItems(1), (TCardinalDynArray{10, 11}));
  // Key 3 took the slot freed by key 2.
  EXPECT_EQ(M.NbAssocs, 2);
  EXPECT_EQ(M.Count(), 2);
  EXPECT_EQ(M.IndexOf(3), 1);
  EXPECT_EQ(M.IndexOf(2), -1);
  TypeEnsembleCardinal e;
  EXPECT_FALSE(M.TryGetValue(2, e));
  EXPECT_EQ(e.Count(), 0);
  EXPECT_TRUE(M.TryGetValue(3, e));
  EXPECT_TRUE(e.IsEqual({30}));

  M.Clear();
  EXPECT_EQ(M.Count(), 0);
  EXPECT_FALSE(M.HasKey(1));
  // Clear leaves the mapping ready for use, with no new call to Init.
  M.AddTo(4, 1);
  EXPECT_EQ(M.GetItems(4), (TCardinalDynArray{1}));
}

// Random changes with and without the value index, against a map; the value
// order is checked against a sort of the model by (set, key).
TEST(Mapping, ChangementsAleatoiresCommeLeModele) {
  // The seed is fixed, so a failure can be repeated. With 50 keys and 4000 changes, keys are
  // deleted and added again many times, which exercises the reuse of slots.
  std::mt19937 g(11);
  for (bool LInverse : {false, true}) {
    SCOPED_TRACE(LInverse);
    TMapping M;
    M.Init(LInverse);
    std::map<uint32_t, TypeEnsembleCardinal> LModele;
    for (int i = 0; i < 4000; ++i) {
      uint32_t k = g() % 50, v = g() % 8;
      switch (g() % 4) {
        case 0:
          M.AddTo(k, v);
          LModele[k].Add(v);
          break;
        case 1:
          M.RemoveOf(k, v);
          // The guard matters: operator[] would create the key in the model, whereas RemoveOf does
          // nothing for an absent key.
          if (LModele.count(k)) LModele[k].Remove(v);
          break;
        case 2:
          M.DelKey(k);
          LModele.erase(k);
          break;
        default:
          M.SetValue(k, Ens({v, v + 1}));
          LModele[k] = Ens({v, v + 1});
      }
    }
    // The count must match before the loops below, which index the keys by the size of the model.
    ASSERT_EQ(M.Count(), int32_t(LModele.size()));
    std::vector<std::pair<uint32_t, TypeEnsembleCardinal>> LAttendu(LModele.begin(), LModele.end());
    auto LCles = Parcourir(M.Keys(false, false));
    for (size_t i = 0; i < LAttendu.size(); ++i) {
      EXPECT_EQ(LCles[i], LAttendu[i].first);
      EXPECT_TRUE(M.GetValue(LAttendu[i].first) == LAttendu[i].second);
    }
    if (LInverse) {
      std::sort(LAttendu.begin(), LAttendu.end(), [](const auto& a, const auto& b) {
        int32_t c = TypeEnsembleCardinal::CompareTotal(a.second, b.second);
        // Keys that hold equal sets are ordered by ascending key, which makes the expected order
        // unique.
        return c != 0 ? c < 0 : a.first < b.first;
      });
      auto LParValeur = Parcourir(M.Keys(true, false));
      for (size_t i = 0; i < LAttendu.size(); ++i) EXPECT_EQ(LParValeur[i], LAttendu[i].first);
      for (const auto& [k, e] : LAttendu) {
        uint32_t LCle;
        ASSERT_TRUE(M.HasValue(e, LCle));
        // Several keys can hold the same set, so the test accepts whichever key is returned,
        // provided that its set equals e.
        EXPECT_TRUE(M.GetValue(LCle) == e);
      }
    }
  }
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

struct TObjetEssai {
  int N;
};
using TMappingTexte = MappingStringObjet<TObjetEssai>;

// Keys compare by code unit: A is 0x41, a is 0x61 and é is 0xE9, where a dictionary order would
// put é near e.
TEST(MappingStringObjet, OrdreOrdinalDesCles) {
  TObjetEssai a{1}, b{2}, c{3};
  TMappingTexte M;
  M.Init(false);
  M.SetValue(u"a", &a);
  M.SetValue(u"A", &b);
  M.SetValue(u"é", &c);
  EXPECT_EQ(Parcourir(M.Keys(false, false)), (std::vector<UString>{u"A", u"a", u"é"}));
  EXPECT_EQ(Parcourir(M.Keys(false, true)), (std::vector<UString>{u"é", u"a", u"A"}));
  EXPECT_EQ(M.GetValue(u"a"), &a);
  EXPECT_EQ(M.GetValue(u"b"), nullptr);
  // The key a was set first but comes second in key order; IndexOf gives this position and not the
  // order of insertion.
  EXPECT_EQ(M.IndexOf(u"a"), 1);
  EXPECT_EQ(M.IndexOf(u"b"), -1);
}

// The value order keeps insertion order, finds nothing by value, and a
// deletion or a replacement finds the slot it moves (the search by value
// never lands on it).
TEST(MappingStringObjet, OrdreParValeurEtSuppressions) {
  TObjetEssai o[5]{{0}, {1}, {2}, {3}, {4}};
  TMappingTexte M;
  M.Init(true);
  // The count before each insertion picks the object, so d, b, e, a, c receive o[0] to o[4] in
  // turn.
  for (const char16_t* k : {u"d", u"b", u"e", u"a", u"c"}) M.SetValue(k, &o[M.Count()]);
  EXPECT_EQ(Parcourir(M.Values(true, false)),
            (std::vector<TObjetEssai*>{&o[0], &o[1], &o[2], &o[3], &o[4]}));
  EXPECT_FALSE(M.HasValue(&o[1]));
  M.DelKey(u"e");
  // Replacing the value of b counts as a new insertion in value order: b leaves its second place
  // and goes to the end with o[2], which the deletion of e had freed.
  M.SetValue(u"b", &o[2]);
  EXPECT_EQ(Parcourir(M.Values(true, false)),
            (std::vector<TObjetEssai*>{&o[0], &o[3], &o[4], &o[2]}));
  EXPECT_EQ(Parcourir(M.Keys(true, false)), (std::vector<UString>{u"d", u"a", u"c", u"b"}));
  EXPECT_EQ(Parcourir(M.Keys(false, false)), (std::vector<UString>{u"a", u"b", u"c", u"d"}));
  while (M.Count() > 0) M.DelKey(M.KeyOfIndex(0, true));
  EXPECT_TRUE(Parcourir(M.Values(true, false)).empty());
}

TEST(MappingStringObjet, TrousReutilises) {
  TObjetEssai a{1}, b{2};
  TMappingTexte M;
  M.Init(false);
  // The keys ka to kl fill the slots 0 to 11, so deleting kc and kf frees the slots 2 and 5.
  for (int i = 0; i < 12; ++i) M.SetValue(u"k" + UString(1, char16_t(u'a' + i)), &a);
  M.DelKey(u"kc");
  M.DelKey(u"kf");
  EXPECT_EQ(M.Count(), 10);
  // NbAssocs counts the slots ever taken, freed ones included, while Count gives the pairs
  // present. It rises to 13 only when no freed slot is left.
  EXPECT_EQ(M.NbAssocs, 12);
  M.SetValue(u"z", &b);  // the last freed slot first
  EXPECT_EQ(M.Assocs[5].Cle, u"z");
  M.SetValue(u"y", &b);
  EXPECT_EQ(M.Assocs[2].Cle, u"y");
  EXPECT_EQ(M.NbAssocs, 12);
  EXPECT_EQ(M.Count(), 12);
  M.SetValue(u"x", &b);
  EXPECT_EQ(M.NbAssocs, 13);
}

TEST(MappingStringObjet, VideDansLesDeuxSens) {
  TMappingTexte M;
  M.Init(true);
  EXPECT_TRUE(Parcourir(M.Keys(false, false)).empty());
  EXPECT_TRUE(Parcourir(M.Keys(false, true)).empty());
  EXPECT_TRUE(Parcourir(M.Values(true, true)).empty());
  // Deleting an absent key from an empty mapping changes nothing and does not throw.
  M.DelKey(u"absent");
  EXPECT_EQ(M.Count(), 0);
}

}  // namespace
}  // namespace tessaron
