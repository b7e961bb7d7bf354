// The school model's sorted associations: text keys to numbers, numbers to
// objects (owned or not, one or several per key) and numbers to week sets,
// with their null values, cursors and the freeing of owned objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "valeurs/AssociationCardinalDomaine.h"
#include "valeurs/AssociationCardinalObjet.h"
#include "valeurs/AssociationStringCardinal.h"

namespace tessaron {
namespace associations_modele_test {

// Raised by each TObjetCompte destructor and shared by the whole process, so a test that reads it
// sets it back to 0 first; otherwise objects freed by an earlier test would be counted.
int GLiberes = 0;

class TObjetCompte : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetCompte, TObjetInterfacable)
  TObjetCompte() : TObjetInterfacable(false) {}

 protected:
  // Protected, so a test can neither delete such an object directly nor put one on the stack; the
  // count moves only when a holder lets the object go.
  ~TObjetCompte() override { ++GLiberes; }
};

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.AjouterSemaine(s);
  return d;
}

TEST(AssociationStringCardinal, OrdreOrdinalEtValeurNulle) {
  auto A = Nouveau<TAssociationStringCardinal>(0u, true);
  A->SetValeur(u"a", 1);
  A->SetValeur(u"B", 2);
  A->SetValeur(u"z", 0);  // null value on an absent key: nothing
  UString k;
  ASSERT_TRUE(A->PremiereCle(k));
  // Ordinal order compares code units: B is 0x42 and a is 0x61, so the capital comes first, where
  // an alphabetical order ignoring case would give a.
  EXPECT_EQ(k, u"B");
  ASSERT_TRUE(A->CleSuivante(k));
  EXPECT_EQ(k, u"a");
  EXPECT_FALSE(A->CleSuivante(k));
  EXPECT_EQ(A->NombreCles(), 2);
  // Writing the null value to a present key removes the entry: the count falls from 2 to 1 and the
  // first value becomes the 2 of key B.
  A->SetValeur(u"a", 0);
  EXPECT_EQ(A->GetValeur(u"a"), 0u);
  EXPECT_EQ(A->NombreCles(), 1);
  uint32_t v = 0;
  ASSERT_TRUE(A->PremiereValeur(v));
  EXPECT_EQ(v, 2u);

  // The first constructor argument is the null value, which is also what reading an absent key
  // returns.
  auto N = Nouveau<TAssociationStringCardinal>(7u, false);
  EXPECT_EQ(N->GetValeur(u"x"), 7u);
}

TEST(MultiAssociationCardinalObjet, CasLimites) {
  GLiberes = 0;
  auto o = Nouveau<TObjetCompte>();
  auto p = Nouveau<TObjetCompte>();
  auto q = Nouveau<TObjetCompte>();
  // Ownership is off here (first argument false): o, p and q stay held by the test's own pointers,
  // so removals from the map must free nothing.
  auto A = Nouveau<TMultiAssociationCardinalObjet>(false, true);
  uint32_t k = 0;
  TObjetInterfacable* v = nullptr;
  EXPECT_FALSE(A->PremiereCle(k));
  A->SetAssocies(4, o.get(), true);
  A->SetAssocies(4, p.get(), true);
  A->SetAssocies(4, p.get(), true);  // present: nothing
  A->SetAssocies(7, q.get(), true);
  std::vector<uint32_t> LCles;
  for (bool b = A->PremiereCle(k); b; b = A->CleSuivante(k)) LCles.push_back(k);
  EXPECT_EQ(LCles, (std::vector<uint32_t>{4, 7}));
  int n = 0;
  // Walks the values of key 4 only; p was added twice under it but counts once, hence 2.
  for (bool b = A->PremiereValeurDeCle(4, v); b; b = A->ValeurSuivanteDeCle(4, v)) ++n;
  EXPECT_EQ(n, 2);
  // Passing false removes this one pair and leaves p under the same key.
  A->SetAssocies(4, o.get(), false);
  EXPECT_FALSE(A->GetAssocies(4, o.get()));
  EXPECT_TRUE(A->GetAssocies(4, p.get()));
  A->SetAssocies(9, o.get(), true);
  A->SetAssocies(9, p.get(), true);
  A->SetAssocies(9, q.get(), true);
  // The result is the number of pairs removed, not of keys; keys 4 and 7 must survive although
  // they share the same objects.
  EXPECT_EQ(A->SupprimerCle(9), 3);
  EXPECT_TRUE(A->ContientCle(4));
  EXPECT_TRUE(A->ContientCle(7));
  EXPECT_FALSE(A->PremiereValeurDeCle(9, v));
  EXPECT_EQ(GLiberes, 0);
}

// An owned object under keys 1 and 2 lives until key 2 goes; a replaced
// owned object is freed once, and not while another key holds it.
TEST(AssociationCardinalObjet, ObjetsPossedes) {
  GLiberes = 0;
  auto M = Nouveau<TMultiAssociationCardinalObjet>(true, true);
  // The test keeps only a raw pointer, so the map alone decides when the object dies.
  TObjetCompte* o = CreerNonCompte<TObjetCompte>();
  M->SetAssocies(1, o, true);
  M->SetAssocies(2, o, true);
  M->SupprimerCle(1);
  EXPECT_EQ(GLiberes, 0);
  M->SupprimerCle(2);
  EXPECT_EQ(GLiberes, 1);

  for (bool LInverse : {false, true}) {
    SCOPED_TRACE(LInverse);
    GLiberes = 0;
    auto A = Nouveau<TAssociationCardinalObjet>(true, LInverse);
    TObjetCompte* a = CreerNonCompte<TObjetCompte>();
    TObjetCompte* b = CreerNonCompte<TObjetCompte>();
    A->SetValeur(1, a);
    // Storing the value already there must not release it first, or the map would be left pointing
    // at a freed object.
    A->SetValeur(1, a);  // same value: kept
    EXPECT_EQ(GLiberes, 0);
    A->SetValeur(1, b);
    EXPECT_EQ(GLiberes, 1);
    EXPECT_EQ(A->GetValeur(1), b);
    A->SetValeur(1, nullptr);
    EXPECT_EQ(GLiberes, 2);
    EXPECT_EQ(A->GetValeur(1), nullptr);

    TObjetCompte* c = CreerNonCompte<TObjetCompte>();
    TObjetCompte* d = CreerNonCompte<TObjetCompte>();
    A->SetValeur(5, c);
    A->SetValeur(6, c);
    A->SetValeur(5, d);  // c still held by key 6
    EXPECT_EQ(GLiberes, 2);
    // Destroying the map frees d under key 5 and c under key 6, once each, taking the count from 2
    // to 4.
    A.reset();
    EXPECT_EQ(GLiberes, 4);
  }
}

TEST(AssociationCardinalDomaine, SemainesSousUneCle) {
  auto A = Nouveau<TAssociationCardinalDomaine>();
  TypeDomaine r;
  // r receives the whole set now stored under the key, not the part just added: adding week 4 to
  // key 7 further down gives {3,4}.
  A->AjouterSemaine(7, 3, r);
  EXPECT_EQ(r, Semaines({3}));
  EXPECT_EQ(A->GetValeur(7), Semaines({3}));
  A->AjouterDomaine(2, Semaines({1, 2}), r);
  A->AjouterDomaine(5, Semaines({52}), r);
  A->AjouterDomaine(7, Semaines({4}), r);
  EXPECT_EQ(r, Semaines({3, 4}));
  std::vector<uint32_t> LCles;
  for (const TypeCardinalDomaine& e : A->Elements()) LCles.push_back(e.Numero);
  EXPECT_EQ(LCles, (std::vector<uint32_t>{2, 5, 7}));
  EXPECT_EQ(A->Elements().back().Domaine, Semaines({3, 4}));

  A->EnleverDomaine(7, Semaines({3}), r);
  EXPECT_EQ(r, Semaines({4}));
  EXPECT_TRUE(A->ContientCle(7));
  // Week 9 is not in the set and is ignored; taking out week 4 empties it, and a key whose set is
  // empty disappears from the map.
  A->EnleverDomaine(7, Semaines({4, 9}), r);
  EXPECT_TRUE(r.EstVide());
  EXPECT_FALSE(A->ContientCle(7));
  EXPECT_EQ(A->Elements().size(), 2u);
  // The whole set has to match: {1} is part of the {1,2} stored under key 2, yet it is not
  // associated.
  EXPECT_TRUE(A->GetAssocies(2, Semaines({1, 2})));
  EXPECT_FALSE(A->GetAssocies(2, Semaines({1})));
}

// Week sets order by the lowest week in which they differ, its holder first.
TEST(AssociationCardinalDomaine, OrdreDesDomaines) {
  struct Cas {
    TypeDomaine a, b;
    int32_t attendu;
  } LCas[] = {
      {Semaines({1}), Semaines({2}), -1},
      {Semaines({2}), Semaines({1, 2}), 1},
      {Semaines({5, 52}), Semaines({5, 52}), 0},
      {Semaines({52}), TypeDomaine(), -1},
  };
  // Each pair is compared both ways to check that the order is antisymmetric. For {2} and {1,2}
  // the lowest difference is week 1, held by the second, so the first comes after it; an empty set
  // comes after {52}.
  for (const Cas& k : LCas) {
    EXPECT_EQ(TOrdreDefaut<TypeDomaine>::Comparer(k.a, k.b), k.attendu);
    EXPECT_EQ(TOrdreDefaut<TypeDomaine>::Comparer(k.b, k.a), -k.attendu);
  }
}

}  // namespace associations_modele_test
}  // namespace tessaron
