// Sorted associations: default values, several values per key, slot reuse,
// owned values freed exactly once (with and without the reverse index), the
// enumerations, and random changes checked against a plain model.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "foundation/objets/Associations.h"

namespace tessaron {
namespace {

// Drives the associations through SetValeur and GetValeur, through SetAssocies and GetAssocies for
// single pairs, and through loops that start with a Premiere call and go on with the Suivante call
// until it returns false. TValeur counts its destructions in GLiberes, which lasts from one test
// to the next, so the test that reads it sets it to 0 first. TMultiEssai shows how far the pair
// storage has grown. The last test replays its changes on a std::set of pairs, whose order is also
// the order the enumerations must give.
int GLiberes = 0;

class TValeur : public TObjetInterfacable {
 public:
  TS_CLASSE(TValeur, TObjetInterfacable)
  TValeur() : TObjetInterfacable(false) {}

 protected:
  // Protected, so a test cannot delete a value itself and a count comes from a release by the
  // association or the smart pointer.
  ~TValeur() override { ++GLiberes; }
};

// Gives the tests the number of pair slots ever used.
class TMultiEssai : public TMultiAssociationCardinalCardinal {
 public:
  using TMultiAssociationCardinalCardinal::TMultiAssociationCardinalCardinal;
  size_t Emplacements() const { return FPaires.size(); }
};

TEST(Association, ValeurParDefaut) {
  auto A = Nouveau<TAssociationCardinalCardinal>(0u, false);
  // 0 is A's default, so writing it to an absent key stores no pair.
  A->SetValeur(4, 0);
  EXPECT_EQ(A->NombreCles(), 0);
  A->SetValeur(4, 9);
  A->SetValeur(2, 8);
  EXPECT_EQ(A->GetValeur(4), 9u);
  EXPECT_EQ(A->GetValeur(3), 0u);
  EXPECT_TRUE(A->ContientCle(2));
  A->SetValeur(4, 7);
  EXPECT_EQ(A->GetValeur(4), 7u);
  EXPECT_EQ(A->NombreCles(), 2);
  A->SetValeur(4, 0);
  EXPECT_FALSE(A->ContientCle(4));
  EXPECT_EQ(A->NombreCles(), 1);

  auto B = Nouveau<TAssociationCardinalCardinal>(99u, true);
  EXPECT_EQ(B->GetValeur(1), 99u);
  // With 99 as the default, 0 is a value like another and stays stored.
  B->SetValeur(1, 0);
  EXPECT_EQ(B->GetValeur(1), 0u);
  EXPECT_TRUE(B->ContientCle(1));
}

TEST(Association, PlusieursValeursParCle) {
  auto A = Nouveau<TMultiEssai>(0u, false);
  A->SetAssocies(5, 2, true);
  A->SetAssocies(5, 1, true);
  // A pair already there takes no new slot: two slots after three calls.
  A->SetAssocies(5, 1, true);
  EXPECT_TRUE(A->GetAssocies(5, 1));
  EXPECT_TRUE(A->GetAssocies(5, 2));
  EXPECT_FALSE(A->GetAssocies(5, 3));
  EXPECT_EQ(A->GetValeur(5), 1u);
  EXPECT_EQ(A->NombreCles(), 1);
  EXPECT_EQ(A->Emplacements(), 2u);
  // The default value stands for the whole key: both pairs of 5 go.
  A->SetAssocies(5, 0, true);
  EXPECT_FALSE(A->GetAssocies(5, 1));
  EXPECT_FALSE(A->GetAssocies(5, 2));
  EXPECT_EQ(A->NombreCles(), 0);

  // The slots of removed pairs are reused.
  A->SetAssocies(8, 3, true);
  A->SetAssocies(9, 3, true);
  EXPECT_EQ(A->Emplacements(), 2u);
  A->SetAssocies(9, 3, false);
  // Takes the slot that (9, 3) left, so the count stays 2; the next pair finds none free and makes
  // it 3.
  A->SetAssocies(1, 1, true);
  EXPECT_EQ(A->Emplacements(), 2u);
  A->SetAssocies(2, 1, true);
  EXPECT_EQ(A->Emplacements(), 3u);
}

TEST(Association, EnumerationDesClesDistinctes) {
  auto A = Nouveau<TMultiAssociationCardinalCardinal>(0u, true);
  A->SetAssocies(7, 1, true);
  A->SetAssocies(3, 2, true);
  A->SetAssocies(3, 1, true);
  std::vector<uint32_t> LCles;
  uint32_t k = 0, v = 0;
  // Key 3 has two values but comes out once.
  for (bool b = A->PremiereCle(k); b; b = A->CleSuivante(k)) LCles.push_back(k);
  EXPECT_EQ(LCles, (std::vector<uint32_t>{3, 7}));
  EXPECT_FALSE(A->CleSuivante(k));  // the cursor was reset

  std::vector<std::pair<uint32_t, uint32_t>> LPaires;
  for (bool b = A->PremiereAssociation(k, v); b; b = A->AssociationSuivante(k, v))
    LPaires.emplace_back(k, v);
  EXPECT_EQ(LPaires, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 1}, {3, 2}, {7, 1}}));

  std::vector<uint32_t> LValeurs;
  // Goes through the reverse index: 1, held by keys 3 and 7, comes out once.
  for (bool b = A->PremiereValeur(v); b; b = A->ValeurSuivante(v)) LValeurs.push_back(v);
  EXPECT_EQ(LValeurs, (std::vector<uint32_t>{1, 2}));

  LCles.clear();
  for (bool b = A->PremiereCleDeValeur(1, k); b; b = A->CleSuivanteDeValeur(1, k))
    LCles.push_back(k);
  EXPECT_EQ(LCles, (std::vector<uint32_t>{3, 7}));
  EXPECT_FALSE(A->PremiereCleDeValeur(5, k));

  auto B = Nouveau<TAssociationCardinalCardinal>(0u, false);
  B->SetValeur(1, 1);
  EXPECT_FALSE(B->PremiereValeur(v));  // no reverse index
  EXPECT_FALSE(B->PremiereCleDeValeur(1, k));
  A->Vider();
  EXPECT_FALSE(A->PremiereCle(k));
  EXPECT_FALSE(A->PremiereAssociation(k, v));
}

// An owned object held by two keys is freed when its last pair goes, once,
// with or without the reverse index, and by Vider and the destructor.
TEST(Association, ValeurPossedeeLibereeUneFois) {
  for (bool LInverse : {true, false}) {
    SCOPED_TRACE(LInverse);
    // Reset for each pass, as the counts below are totals from 0.
    GLiberes = 0;
    auto A = Nouveau<TAssociationStringObject>(true, LInverse);
    TValeur* o = CreerNonCompte<TValeur>();
    A->SetValeur(u"a", o);
    A->SetValeur(u"b", o);
    // Key b still holds o, so this removal must not free it.
    A->SetValeur(u"a", nullptr);
    EXPECT_EQ(GLiberes, 0);
    EXPECT_EQ(A->GetValeur(u"b"), o);
    A->SetValeur(u"b", nullptr);
    EXPECT_EQ(GLiberes, 1);

    TValeur* p = CreerNonCompte<TValeur>();
    TValeur* q = CreerNonCompte<TValeur>();
    A->SetValeur(u"x", p);
    A->SetValeur(u"y", p);
    A->SetValeur(u"z", q);
    // Frees p once although x and y both hold it, and q once: 1 + 2 = 3.
    A->Vider();
    EXPECT_EQ(GLiberes, 3);
    EXPECT_EQ(A->NombreCles(), 0);
    EXPECT_EQ(A->GetValeur(u"x"), nullptr);

    TValeur* r = CreerNonCompte<TValeur>();
    A->SetValeur(u"m", r);
    A->SetValeur(u"n", r);
    A.reset();
    EXPECT_EQ(GLiberes, 4);
  }

  // Without ownership nothing is freed.
  GLiberes = 0;
  // Held by the test, so the association's removal and destruction must both leave it alive.
  auto o = Nouveau<TValeur>();
  {
    auto A = Nouveau<TAssociationStringObject>(false, false);
    A->SetValeur(u"a", o.get());
    A->SetValeur(u"a", nullptr);
    A->SetValeur(u"b", o.get());
  }
  EXPECT_EQ(GLiberes, 0);
  o.reset();
  EXPECT_EQ(GLiberes, 1);
}

TEST(Association, ClesTextesOrdinales) {
  auto A = Nouveau<TAssociationStringObject>(false, true);
  auto o = Nouveau<TValeur>();
  A->SetValeur(u"b", o.get());
  A->SetValeur(u"a", o.get());
  A->SetValeur(u"B", o.get());
  std::vector<UString> LCles;
  UString k;
  for (bool b = A->PremiereCle(k); b; b = A->CleSuivante(k)) LCles.push_back(k);
  // Ordered by code unit, capitals first: B is 0x42, a is 0x61.
  EXPECT_EQ(LCles, (std::vector<UString>{u"B", u"a", u"b"}));
  EXPECT_EQ(A->GetValeur(u"A"), nullptr);
  // Locals are destroyed in reverse order, o before A; the reset makes the association go while
  // its value still exists.
  A.reset();
}

// Random changes of associations with and without the reverse index and
// with one or several values per key, against a set of pairs.
TEST(Association, ChangementsAleatoiresCommeLeModele) {
  // A fixed seed, so a failure comes back with the same changes.
  std::mt19937 g(3);
  for (int LMode = 0; LMode < 4; ++LMode) {
    // Bit 0 allows several values per key, bit 1 adds the reverse index; mode 2 is one value per
    // key with the index.
    bool LMulti = LMode & 1, LInverse = LMode & 2;
    SCOPED_TRACE(LMode);
    auto A = Nouveau<TAssociationCardinalCardinal_BASE>(0u, !LMulti, false, LInverse);
    std::set<std::pair<uint32_t, uint32_t>> LModele;
    for (int i = 0; i < 3000; ++i) {
      // 40 keys and 5 values other than 0 give at most 200 pairs, so 3000 rounds often meet one
      // that exists.
      uint32_t k = g() % 40, v = g() % 6;
      int op = int(g() % 3);
      // SetValeur on several values per key would duplicate an existing pair.
      if (LMulti && op == 0 && LModele.count({k, v})) continue;
      if (op == 0 || !LMulti) {
        A->SetValeur(k, v);
        // 0 is never stored, so {k, 0} sorts just before the first pair of k.
        auto it = LModele.lower_bound({k, 0});
        bool LPresent = it != LModele.end() && it->first == k;
        if (v == 0) {
          if (LPresent) LModele.erase(it);
        } else if (!LPresent) {
          LModele.insert({k, v});
        } else if (it->second != v) {
          // SetValeur replaces the smallest value of the key: with 2 and 5 under k, writing 3
          // leaves 3 and 5.
          LModele.erase(it);
          LModele.insert({k, v});
        }
      } else {
        A->SetAssocies(k, v, op == 1);
        // Value 0 clears the whole key, whether op adds or removes.
        if (v == 0) {
          while (true) {
            auto it = LModele.lower_bound({k, 0});
            if (it == LModele.end() || it->first != k) break;
            LModele.erase(it);
          }
        } else if (op == 1) {
          LModele.insert({k, v});
        } else {
          LModele.erase({k, v});
        }
      }
    }
    std::vector<std::pair<uint32_t, uint32_t>> LPaires, LAttendu(LModele.begin(), LModele.end());
    uint32_t k, v;
    for (bool b = A->PremiereAssociation(k, v); b; b = A->AssociationSuivante(k, v))
      LPaires.emplace_back(k, v);
    EXPECT_EQ(LPaires, LAttendu);
    std::set<uint32_t> LCles;
    for (auto& p : LModele) LCles.insert(p.first);
    EXPECT_EQ(A->NombreCles(), int32_t(LCles.size()));
    if (LInverse) {
      std::set<uint32_t> LValeurs;
      for (auto& p : LModele) LValeurs.insert(p.second);
      std::vector<uint32_t> LVues;
      for (bool b = A->PremiereValeur(v); b; b = A->ValeurSuivante(v)) LVues.push_back(v);
      EXPECT_EQ(LVues, std::vector<uint32_t>(LValeurs.begin(), LValeurs.end()));
      for (uint32_t x : LValeurs) {
        std::vector<uint32_t> LDe, LDeAttendu;
        for (bool b = A->PremiereCleDeValeur(x, k); b; b = A->CleSuivanteDeValeur(x, k))
          LDe.push_back(k);
        for (auto& p : LModele)
          if (p.second == x) LDeAttendu.push_back(p.first);
        EXPECT_EQ(LDe, LDeAttendu);
      }
    }
  }
}

}  // namespace
}  // namespace tessaron
