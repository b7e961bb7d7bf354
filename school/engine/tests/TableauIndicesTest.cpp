/*
 * Checks a growable array of 32-bit indices: sorted insertion, plain append, search, concatenation
 * and the binary form. Octets and Lire pass an array through a memory stream and a formatter, so
 * tests can compare raw bytes or feed hand-written ones. Tableau picks the growth step, and the
 * capacity a test expects is the item count rounded up to a multiple of that step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/engine/TableauIndices.h"

namespace tessaron {
namespace tableau_indices_test {

std::vector<uint32_t> Contenu(const TTableauIndices& A) {
  return std::vector<uint32_t>(A.begin(), A.end());
}

IPtr<TTableauIndices> Tableau(int32_t APas = 16) {
  return Nouveau<TTableauIndices>(true, APas);
}

std::vector<uint8_t> Octets(TTableauIndices& A) {
  TMemoryStream flux;
  // The formatter is given the address of flux, so flux is declared first and destroyed last.
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  A.Serialiser(f.get(), TFSTout::Instance());
  return flux.Octets();
}

void Lire(TTableauIndices& A, std::vector<uint8_t> AOctets) {
  TMemoryStream flux(std::move(AOctets));
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  A.Deserialiser(f.get(), TFSTout::Instance());
}

TEST(TTableauIndices, InsererTrieSansDoublonAjouterGardeTout) {
  IPtr<TTableauIndices> t = Tableau(2);
  for (uint32_t x : {5u, 1u, 9u, 3u}) EXPECT_TRUE(t->Inserer(x));
  EXPECT_FALSE(t->Inserer(5));
  EXPECT_EQ(Contenu(*t), (std::vector<uint32_t>{1, 3, 5, 9}));
  EXPECT_EQ(t->Capacite(), 4);
  // Positions count from 1. A miss still sets p to the insertion place: 10 is larger than the four
  // items and gives 5, and an empty array gives 1.
  int32_t p = 0;
  EXPECT_TRUE(t->Chercher(9, p));
  EXPECT_EQ(p, 4);
  EXPECT_FALSE(t->Chercher(4, p));
  EXPECT_EQ(p, 3);  // where 4 would go
  EXPECT_FALSE(t->Chercher(10, p));
  EXPECT_EQ(p, 5);
  IPtr<TTableauIndices> vide = Tableau();
  EXPECT_FALSE(vide->Chercher(1, p));
  EXPECT_EQ(p, 1);

  t->Ajouter(3);
  t->Ajouter(1);
  EXPECT_EQ(Contenu(*t), (std::vector<uint32_t>{1, 3, 5, 9, 3, 1}));
  // The appends broke the sorted order, so this search is linear. It stops at the first 3,
  // position 2, not at the appended one, position 5.
  EXPECT_TRUE(t->ChercherSequentiel(3, p));
  EXPECT_EQ(p, 2);
  t->Dedoublonner();
  EXPECT_EQ(Contenu(*t), (std::vector<uint32_t>{1, 3, 5, 9}));
}

TEST(TTableauIndices, CopierEtConcatener) {
  IPtr<TTableauIndices> a = Tableau(4), b = Tableau(4);
  for (uint32_t x : {1u, 2u, 3u}) a->Ajouter(x);
  b->Concatener(*a);  // no capacity yet: a copy
  EXPECT_EQ(Contenu(*b), (std::vector<uint32_t>{1, 2, 3}));
  // Source and destination are the same array, so its three items must survive the growth to six,
  // which needs capacity 8 with step 4.
  b->Concatener(*b);
  EXPECT_EQ(Contenu(*b), (std::vector<uint32_t>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(b->Capacite(), 8);
  b->Vider();
  EXPECT_EQ(b->Nombre(), 0);
  EXPECT_EQ(b->Capacite(), 0);
}

TEST(TTableauIndices, FormeBinaire) {
  IPtr<TTableauIndices> t = Tableau();
  t->Inserer(7);
  t->Inserer(3);
  // A 4-byte little-endian count, then 4 bytes per item in array order. Step and capacity are not
  // written, so a reader applies its own step.
  EXPECT_EQ(Octets(*t), (std::vector<uint8_t>{2, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0}));

  // 17 items read with step 16: capacity 32.
  IPtr<TTableauIndices> g = Tableau();
  for (uint32_t x = 0; x < 17; ++x) g->Ajouter(x * 3);
  IPtr<TTableauIndices> lu = Tableau(5);
  Lire(*lu, Octets(*g));
  EXPECT_EQ(Contenu(*lu), Contenu(*g));
  EXPECT_EQ(lu->Capacite(), 20);  // the smallest multiple of its own step
  IPtr<TTableauIndices> lu16 = Tableau();
  Lire(*lu16, Octets(*g));
  EXPECT_EQ(lu16->Capacite(), 32);
}

TEST(TTableauIndices, LuCommeObjetParSonInstanciateur) {
  IPtr<TTableauIndices> t = Tableau(3);
  t->Inserer(11);
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  f->EcrireObjet(static_cast<IFSTout*>(t.get()), TFSTout::Instance());
  // Writing left the position at the end, so the stream is rewound before the object is read.
  flux.SetPosition(0);
  IPtr<IInterface> lu = f->LireInterface(TFSTout::Instance());
  auto* tableau = dynamic_cast<TTableauIndices*>(lu.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(Contenu(*tableau), std::vector<uint32_t>{11});
  // The step 3 of the written array does not travel with it; the array created by the reader has
  // step 16.
  EXPECT_EQ(tableau->Pas(), 16);
}

TEST(TTableauIndices, CompteFauxRefuseAvantAllocation) {
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  // Read as signed 32-bit counts, these are -1, then 3 with bytes for two items, then 2147483647
  // with bytes for one. The array holds an item beforehand, which shows that a refused read leaves
  // it empty.
  const Cas cas[] = {
      {"negatif", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"plus que les octets", {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
      {"immense", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    IPtr<TTableauIndices> t = Tableau();
    t->Ajouter(1);
    EXPECT_THROW(Lire(*t, c.Octets), EReadError) << c.Nom;
    EXPECT_EQ(t->Nombre(), 0) << c.Nom;
    EXPECT_EQ(t->Capacite(), 0) << c.Nom;
  }
}

}  // namespace tableau_indices_test
}  // namespace tessaron
