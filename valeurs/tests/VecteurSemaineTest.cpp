// Per-week vectors and their lists: filters, empty filters, wrap-around of
// the 32-bit arithmetic (also for signed counters), signed against unsigned
// comparisons, the step-wise operations and the list operations that take
// another list.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {
namespace vecteur_semaine_test {

TypeDomaineHebdomadaire Filtre(std::initializer_list<int> ASemaines) {
  TypeDomaineHebdomadaire d;
  for (int s : ASemaines) d.Inclure(uint8_t(s));
  return d;
}
std::vector<int> Semaines(const TypeDomaineHebdomadaire& d) {
  std::vector<int> r;
  for (int s = 1; s <= 52; ++s)
    if (d.Contient(uint8_t(s))) r.push_back(s);
  return r;
}

TEST(VecteurSemaine, FiltreVideEtBornes) {
  TVecteurSemaineCardinal c;
  TVecteurSemaineInteger i;
  const TypeDomaineHebdomadaire LVide;
  EXPECT_EQ(c.GetValeurMin(LVide), 4294967295u);
  EXPECT_EQ(c.GetValeurMax(LVide), 0u);
  EXPECT_EQ(i.GetValeurMin(LVide), 2147483647);
  EXPECT_EQ(i.GetValeurMax(LVide), -2147483647 - 1);
  int32_t v = 9;
  EXPECT_TRUE(i.ValeurHomogene(LVide, v));
  EXPECT_EQ(v, 0);

  c.SetValeur(1, 5);
  c.OpererScalaire(TVecteurSemaineCardinal::opAjouter, 7, LVide);
  c.OpererScalaire(TVecteurSemaineCardinal::opMultiplier, 0, LVide);
  EXPECT_EQ(c.GetValeur(1), 5u);
  EXPECT_EQ(c.GetValeurMax(Filtre({1, 52})), 5u);
  EXPECT_EQ(c.GetValeurMin(Filtre({1, 52})), 0u);
}

TEST(VecteurSemaine, ValeurHomogene) {
  struct Cas {
    uint32_t a, b;
    bool homogene;
  } LCas[] = {{2, 2, true}, {2, 5, false}, {0, 0, true}};
  for (const Cas& k : LCas) {
    TVecteurSemaineCardinal c;
    c.SetValeur(3, k.a);
    c.SetValeur(4, k.b);
    c.SetValeur(5, 9);  // outside the filter
    uint32_t v = 77;
    EXPECT_EQ(c.ValeurHomogene(Filtre({3, 4}), v), k.homogene) << k.a << "," << k.b;
    if (k.homogene) {
      EXPECT_EQ(v, k.a);
    }
  }
}

// Signed counters wrap as 32-bit integers with no undefined behaviour (the
// sanitizers would report it); min and max compare as signed.
TEST(VecteurSemaine, DebordementEtSigne) {
  TVecteurSemaineInteger i;
  i.SetValeur(10, 2147483647);
  i.Incrementer(10, 1);
  EXPECT_EQ(i.GetValeur(10), -2147483647 - 1);
  i.Decrementer(10, 1);
  EXPECT_EQ(i.GetValeur(10), 2147483647);
  i.SetValeur(11, 65536);
  i.Multiplier(65536);
  EXPECT_EQ(i.GetValeur(11), 0);
  i.Vider();
  i.Incrementer(Filtre({1, 2}), -3);
  EXPECT_EQ(Semaines(i.OuEstPlusPetit(0)), (std::vector<int>{1, 2}));
  EXPECT_EQ(i.GetValeurMin(Filtre({1, 2, 3})), -3);
  i.GarderMax(0, Filtre({1}));
  EXPECT_EQ(i.GetValeur(1), 0);
  EXPECT_EQ(i.GetValeur(2), -3);

  TVecteurSemaineCardinal c;
  c.Decrementer(7, 1);  // wraps to the greatest unsigned value
  EXPECT_EQ(c.GetValeur(7), 4294967295u);
  EXPECT_EQ(Semaines(c.OuEstPlusGrand(0u)), (std::vector<int>{7}));
  c.GarderMin(10u);
  EXPECT_EQ(c.GetValeur(7), 10u);
}

TEST(VecteurSemaine, OperationsParFiltre) {
  TVecteurSemaineCardinal a, b;
  for (int w = 1; w <= 52; ++w) b.SetValeur(w, uint32_t(w));
  a.SetValeurs(Filtre({1, 52}), 100);
  a.Ajouter(b, Filtre({1, 2}));
  EXPECT_EQ(a.GetValeur(1), 101u);
  EXPECT_EQ(a.GetValeur(2), 2u);
  EXPECT_EQ(a.GetValeur(52), 100u);
  a.Soustraire(b);
  EXPECT_EQ(a.GetValeur(52), 48u);
  EXPECT_EQ(a.GetValeur(3), uint32_t(-3));
  a.Vider();
  a.Incrementer(Filtre({5, 6}), 4);
  a.GarderMax(b);
  EXPECT_EQ(a.GetValeur(5), 5u);
  EXPECT_EQ(a.GetValeur(6), 6u);
  EXPECT_EQ(Semaines(a.OuEstEgal(0u)), std::vector<int>{});
  a.SetValeur(20, 0);
  EXPECT_EQ(Semaines(a.OuEstPlusPetit(b)), (std::vector<int>{20}));
  a.SetValeur(21, 99);
  EXPECT_EQ(Semaines(a.OuEstPlusGrand(b)), (std::vector<int>{21}));
}

// The step-wise forms start at a given week, read the source in step and stop
// at week 52 or at the end of the source.
TEST(VecteurSemaine, OperationsPasAPas) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> source;
    int32_t debut;
    std::vector<int> filtre;
    std::vector<std::pair<int, uint32_t>> attendu;  // week, counter
  } LCas[] = {
      {"depuis la semaine 1", {1, 2, 3}, 1, {1, 2, 3, 4}, {{1, 11}, {2, 12}, {3, 13}, {4, 10}}},
      {"hors du filtre", {1, 2, 3}, 1, {2}, {{1, 10}, {2, 12}, {3, 10}}},
      {"depuis la semaine 51", {1, 2, 3}, 51, {50, 51, 52}, {{50, 10}, {51, 11}, {52, 12}}},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.nom);
    TVecteurSemaineCardinal v;
    TypeDomaineHebdomadaire LTous;
    for (int w = 1; w <= 52; ++w) LTous.Inclure(uint8_t(w));
    v.SetValeurs(LTous, 10);
    TypeDomaineHebdomadaire f;
    for (int w : k.filtre) f.Inclure(uint8_t(w));
    v.OpererVecteur(TVecteurSemaineCardinal::opAjouter, k.source, f, k.debut);
    for (auto [w, c] : k.attendu) EXPECT_EQ(v.GetValeur(w), c) << w;
  }
  TVecteurSemaineInteger i;
  i.OpererScalaire(TVecteurSemaineInteger::opSoustraire, 4, Filtre({1, 30, 52}), 30);
  EXPECT_EQ(i.GetValeur(1), 0);
  EXPECT_EQ(i.GetValeur(30), -4);
  EXPECT_EQ(i.GetValeur(52), -4);
}

TEST(VecteurSemaine, OpererVecteurSurUnFiltre) {
  TVecteurSemaineInteger v, source;
  v.SetValeurs(Filtre({1, 2, 3}), 5);
  source.SetValeurs(Filtre({1, 2, 3}), 9);
  v.OpererVecteur(TVecteurSemaineInteger::opMax, source, Filtre({2, 3}));
  v.OpererVecteur(TVecteurSemaineInteger::opSoustraire, source, Filtre({3}));
  EXPECT_EQ(v.GetValeur(1), 5);
  EXPECT_EQ(v.GetValeur(2), 9);
  EXPECT_EQ(v.GetValeur(3), 0);
  v.OpererVecteur(TVecteurSemaineInteger::opAjouter, source, Filtre({}));
  EXPECT_EQ(v.GetValeur(2), 9);  // an empty filter changes nothing
  TVecteurSemaineInteger cinq;
  cinq.SetValeurs(Filtre({}), 0);
  cinq.Incrementer(Filtre({}), 1);
  for (int s = 1; s <= 52; ++s) cinq.SetValeur(s, 5);
  EXPECT_TRUE(Semaines(cinq.OuEstPlusGrand(5)).empty());
  EXPECT_EQ(Semaines(cinq.OuEstEgal(5)).size(), 52u);
}

TEST(ListeVecteursSemaine, OperationsSurChaqueVecteur) {
  TVecteursSemaineCardinal l(3), m(3);
  EXPECT_EQ(l.NbVecteurs(), 3);
  m.GetVecteur(2).SetValeur(4, 6);
  l.Incrementer(Filtre({4}), 1);
  l.Ajouter(m);
  EXPECT_EQ(l.GetVecteur(0).GetValeur(4), 1u);
  EXPECT_EQ(l.GetVecteur(2).GetValeur(4), 7u);
  l.Multiplier(2);
  l.Soustraire(m.GetVecteur(2));
  EXPECT_EQ(l.GetVecteur(0).GetValeur(4), uint32_t(-4));
  EXPECT_EQ(l.GetVecteur(2).GetValeur(4), 8u);
  l.Vider();
  EXPECT_EQ(l.GetVecteur(2).GetValeur(4), 0u);

  // A shorter source list is refused and nothing changes.
  TVecteursSemaineCardinal LCourte(2);
  LCourte.GetVecteur(0).SetValeur(1, 5);
  l.GetVecteur(0).SetValeur(1, 1);
  EXPECT_THROW(l.Ajouter(LCourte), ERangeError);
  EXPECT_THROW(l.Soustraire(LCourte), ERangeError);
  EXPECT_EQ(l.GetVecteur(0).GetValeur(1), 1u);
  LCourte.Ajouter(l);  // a longer source is fine
  EXPECT_EQ(LCourte.GetVecteur(0).GetValeur(1), 6u);

  TListeVecteursSemaineInteger s(1);
  s.Decrementer(Filtre({52}), 2147483647);
  s.Decrementer(Filtre({52}), 2);
  EXPECT_EQ(s.GetVecteur(0).GetValeur(52), 2147483647);
}

}  // namespace vecteur_semaine_test
}  // namespace tessaron
