// The associations of record numbers to sets: the empty set as absence,
// unsigned key order, the cursor that starts again after the end, the
// union of AjouterElements, and the order of byte sets.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "school/model/core/AssociationCardinalEnsembleCardinal.h"
#include "school/model/core/AssociationCardinalSet.h"

namespace tessaron {
namespace associations_ensembles {
namespace {

TypeByteSet Octets(std::initializer_list<int> AElements) {
  TypeByteSet r{};
  for (int e : AElements) r[size_t(e / 8)] |= uint8_t(1u << (e % 8));
  return r;
}

TypeEnsembleCardinal Cardinaux(std::initializer_list<uint32_t> AElements) {
  TypeEnsembleCardinal r;
  for (uint32_t e : AElements) r.Add(e);
  return r;
}

// The keys in the order Premier / Suivant give them.
template <class A, class V>
std::vector<uint32_t> Cles(A& AAssociation) {
  std::vector<uint32_t> r;
  uint32_t k;
  V v;
  for (bool b = AAssociation.Premier(k, v); b; b = AAssociation.Suivant(k, v)) r.push_back(k);
  return r;
}

TEST(AssociationsCardinalEnsembles, LEnsembleVideRetireLaCleEtSonEmplacementResertEnPremier) {
  IPtr<TAssociationCardinalSet> s = Nouveau<TAssociationCardinalSet>(true);
  s->SetValeur(10, Octets({1}));
  s->SetValeur(20, Octets({2}));
  s->SetValeur(10, TypeByteSet{});
  EXPECT_EQ(s->GetValeur(10), TypeByteSet{});
  EXPECT_EQ(s->SupprimerCle(10), 0);
  EXPECT_EQ((Cles<TAssociationCardinalSet, TypeByteSet>(*s)), (std::vector<uint32_t>{20}));

  IPtr<TAssociationCardinalEnsembleCardinal> c =
      Nouveau<TAssociationCardinalEnsembleCardinal>(true);
  c->SetValeur(3, Cardinaux({7, 9}));
  c->SetValeur(3, TypeEnsembleCardinal());
  EXPECT_EQ(c->GetValeur(3).Count(), 0);
  EXPECT_EQ((Cles<TAssociationCardinalEnsembleCardinal, TypeEnsembleCardinal>(*c)),
            std::vector<uint32_t>{});
  c->SetValeur(4, Cardinaux({1}));
  EXPECT_EQ(c->GetValeur(4), Cardinaux({1}));
}

TEST(AssociationsCardinalEnsembles, LesClesSuiventLOrdreNonSigneEtLeCurseurRepartApresLaFin) {
  IPtr<TAssociationCardinalEnsembleCardinal> c =
      Nouveau<TAssociationCardinalEnsembleCardinal>(true);
  for (uint32_t k : {0xFFFFFFFFu, 5u, 0x80000000u, 1u}) c->SetValeur(k, Cardinaux({k}));
  EXPECT_EQ((Cles<TAssociationCardinalEnsembleCardinal, TypeEnsembleCardinal>(*c)),
            (std::vector<uint32_t>{1, 5, 0x80000000u, 0xFFFFFFFFu}));
  // The walk above ended on a false Suivant: the next one gives the first entry.
  uint32_t k = 0;
  TypeEnsembleCardinal v;
  ASSERT_TRUE(c->Suivant(k, v));
  EXPECT_EQ(k, 1u);
  EXPECT_EQ(v, Cardinaux({1}));
}

TEST(AssociationsCardinalEnsembles, AjouterElementsUnitEtNeStockeRienSansElement) {
  IPtr<TAssociationCardinalSet> s = Nouveau<TAssociationCardinalSet>(true);
  TypeByteSet r;
  const uint8_t LAucun[1] = {};
  s->AjouterElements(8, std::span<const uint8_t>(LAucun, 0), r);
  EXPECT_EQ(r, TypeByteSet{});
  EXPECT_EQ((Cles<TAssociationCardinalSet, TypeByteSet>(*s)), std::vector<uint32_t>{});
  const uint8_t LPremiers[] = {0, 255};
  s->AjouterElements(8, LPremiers, r);
  EXPECT_EQ(r, Octets({0, 255}));
  const uint8_t LAutres[] = {9, 0};
  s->AjouterElements(8, LAutres, r);
  EXPECT_EQ(r, Octets({0, 9, 255}));
  EXPECT_EQ(s->GetValeur(8), Octets({0, 9, 255}));
}

TEST(AssociationsCardinalEnsembles, OrdreDesEnsemblesDOctets) {
  struct TCas {
    TypeByteSet A, B;
    int32_t Ordre;  // of A against B
  };
  const TCas LCas[] = {
      {Octets({}), Octets({}), 0},          {Octets({0}), Octets({}), -1},  // 0 is in A only
      {Octets({1}), Octets({0, 1}), 1},                                     // 0 is in B only
      {Octets({8}), Octets({9}), -1},       {Octets({3, 200}), Octets({3}), -1},
      {Octets({255}), Octets({7, 255}), 1}, {Octets({7, 255}), Octets({7, 255}), 0},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(TOrdreDefaut<TypeByteSet>::Comparer(c.A, c.B), c.Ordre);
    EXPECT_EQ(TOrdreDefaut<TypeByteSet>::Comparer(c.B, c.A), -c.Ordre);
  }
  // Element n is bit n mod 8 of byte n div 8.
  EXPECT_EQ(Octets({10})[1], 0x04);
}

}  // namespace
}  // namespace associations_ensembles
}  // namespace tessaron
