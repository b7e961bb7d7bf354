/*
 * Checks the week-indexed containers of the engine and the weeks given to a kind of period. One
 * table holds a set of weeks per index and can be read from either side, by index or by week. The
 * value array holds 32 bits per week, which the tests write and read as an integer, as two 16-bit
 * words or as a bit mask over the same storage. Several tests reuse a container from step to step,
 * so their later expectations depend on the earlier writes.
 */
#include <gtest/gtest.h>

#include "school/base/tests/BaseScoEssai.h"
#include "school/engine/TableauDomaine.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {
namespace tableau_domaine_test {

TypeEnsembleCardinal E(std::initializer_list<uint32_t> ANumeros) {
  TypeEnsembleCardinal e;
  e.Add(ANumeros);
  return e;
}

TypeDomaine D(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

TEST(TTableauDomaine, CopierEntreTableauxDeLongueursDifferentes) {
  TTableauDomaine court(2), long_(4);
  long_.Initialiser(D({7}));
  court.SetDomaine(0, D({1}));
  court.SetDomaine(1, D({2}));
  long_.Copier(court);
  EXPECT_EQ(long_.GetDomaine(0), D({1}));
  EXPECT_EQ(long_.GetDomaine(1), D({2}));
  EXPECT_EQ(long_.GetDomaine(2), D({7}));  // beyond the source: kept
  EXPECT_EQ(long_.GetDomaine(3), D({7}));

  TTableauDomaine autre(3);
  // A copy with a domain keeps the common weeks: {2} against {1, 7} leaves nothing at index 1. The
  // source has four indices and the target three, so the last one is not taken.
  autre.Copier(long_, D({1, 7}));
  EXPECT_EQ(autre.GetDomaine(0), D({1}));
  EXPECT_EQ(autre.GetDomaine(1), TypeDomaine());
  EXPECT_EQ(autre.GetDomaine(2), D({7}));
}

// The second index holds everything but weeks 1 and 2, and the first holds 1 to 3. Together they
// cover the year, so no week is without an index, and week 3 is the one they share.
TEST(TTableauDomaine, DomaineSansIndiceEtIntersection) {
  TTableauDomaine t(2);
  t.SetDomaine(0, D({1, 2, 3}));
  t.SetDomaine(1, DomaineToutesSemaines() - D({1, 2}));
  EXPECT_TRUE(t.DomaineSansIndice().EstVide());
  EXPECT_EQ(t.IntersectionElements(), D({3}));

  // With no index the intersection is neutral, all weeks, and every week is without an index.
  TTableauDomaine vide(0);
  EXPECT_EQ(vide.IntersectionElements(), DomaineToutesSemaines());
  EXPECT_EQ(vide.DomaineSansIndice(), DomaineToutesSemaines());

  t.Inverser();
  EXPECT_EQ(t.GetDomaine(1), D({1, 2}));
}

// Index 0 and 2 receive week 5 and index 1 receives week 9, so reading by week and reading by
// index must give back the same pairs.
TEST(TTableauDomaine, IndicesEtPresence) {
  TTableauDomaine t(3);
  const int32_t indices[] = {0, 2};
  t.Ajouter(5, std::span<const int32_t>(indices));
  t.Ajouter(D({9}), 1);
  EXPECT_EQ(t.IndicesDeLaSemaine(5), E({0, 2}));
  EXPECT_EQ(t.IndicesAuDomaine(D({5, 9})), E({0, 1, 2}));
  EXPECT_EQ(t.IndicesAuDomaine(TypeDomaine()).Count(), 0);
  EXPECT_EQ(t.DomaineAuxIndices(std::span<const int32_t>(indices)), D({5}));
  EXPECT_TRUE(t.Present(1, 9));
  EXPECT_FALSE(t.Present(1, D({5})));
  t.Enlever(5, std::span<const int32_t>(indices));
  EXPECT_TRUE(t.IndicesDeLaSemaine(5).Count() == 0);
}

// With no week to read, the search returns its starting bound: the maximum starts from
// -2147483647, one above the smallest 32-bit integer, and the minimum from the largest. Both word
// reads start from 32767.
TEST(TFixedArrayOfTypeValeur, DomaineVideDonneLaValeurDeDepart) {
  TFixedArrayOfTypeValeur v;
  EXPECT_EQ(v.GetValeur(TypeDomaine(), MM_ValMax), -2147483647);
  EXPECT_EQ(v.GetValeur(TypeDomaine(), MM_ValMin), 2147483647);
  EXPECT_EQ(v.GetValeurMot1(TypeDomaine()), 32767);
  EXPECT_EQ(v.GetValeurMot2(TypeDomaine()), 32767);
}

TEST(TFixedArrayOfTypeValeur, LecturesDUneMemeValeur) {
  TFixedArrayOfTypeValeur v;
  v.SetValeur2MotsHebdomadaire(4, TypeValeur2Mots{3, -2});
  EXPECT_EQ(v.GetValeurMot1Hebdomadaire(4), 3);
  EXPECT_EQ(v.GetValeurMot2Hebdomadaire(4), -2);
  // -2 on 16 bits is FFFE and fills the high half; 3 is 0003 in the low half.
  EXPECT_EQ(v.GetValeurBitsHebdomadaire(4), 0xFFFE0003u);  // Un in the low half
  v.SetValeurHebdomadaire(5, 10);
  v.SetValeurHebdomadaire(6, -1);
  EXPECT_EQ(v.GetValeur(D({5, 6}), MM_ValMax), 10);
  EXPECT_EQ(v.GetValeur(D({5, 6}), MM_ValMin), -1);
  // Week 6 holds -1, the smaller of the two, and -1 has all 32 bits set.
  EXPECT_EQ(v.GetValeurBits(D({5, 6})), 0xFFFFFFFFu);  // the week of the smallest integer
}

TEST(TFixedArrayOfTypeValeur, EnleverUnEntier) {
  struct Cas {
    int32_t Avant, Apres;
    bool Reste;
  };
  // Removing 3 stops at 0: 2 becomes 0 rather than -1, and 5 becomes 2. The result is false when a
  // positive value has run out, including the exact 3 to 0. Values of 0 or below are left alone
  // and return true.
  for (const Cas& c :
       {Cas{2, 0, false}, Cas{5, 2, true}, Cas{0, 0, true}, Cas{-4, -4, true}, Cas{3, 0, false}}) {
    TFixedArrayOfTypeValeur v;
    v.SetValeurHebdomadaire(1, c.Avant);
    EXPECT_EQ(v.Enlever(3, 1), c.Reste) << c.Avant;
    EXPECT_EQ(v.GetValeurHebdomadaire(1), c.Apres) << c.Avant;
  }
  // The domain form: the weeks whose positive value reached 0.
  TFixedArrayOfTypeValeur v;
  v.SetValeurHebdomadaire(1, 2);
  v.SetValeurHebdomadaire(2, 5);
  v.SetValeurHebdomadaire(3, 0);
  // Week 1 goes from 2 to 0 and is reported, week 2 keeps 2, and week 3, already at 0, is not
  // reported.
  EXPECT_EQ(v.Enlever(3, D({1, 2, 3})), D({1}));
}

// The first word is reduced first, and if it reaches 0 the second is not touched. A pair survives
// when both words stay above 0, as {5, 3} less {2, 1} does with {3, 2}.
TEST(TFixedArrayOfTypeValeur, EnleverUnePaireSArreteAuMotUn) {
  TFixedArrayOfTypeValeur v;
  v.SetValeur2MotsHebdomadaire(1, TypeValeur2Mots{2, 9});
  EXPECT_FALSE(v.Enlever(int16_t(2), int16_t(4), 1));
  EXPECT_EQ(v.GetValeur2MotsHebdomadaire(1), (TypeValeur2Mots{0, 9}));  // Deux untouched
  v.SetValeur2MotsHebdomadaire(2, TypeValeur2Mots{5, 3});
  EXPECT_TRUE(v.Enlever(int16_t(2), int16_t(1), 2));
  EXPECT_EQ(v.GetValeur2MotsHebdomadaire(2), (TypeValeur2Mots{3, 2}));
  v.SetValeur2MotsHebdomadaire(3, TypeValeur2Mots{5, 1});
  // Week 2 still holds {3, 2} from the step above and becomes {2, 1}. Week 3 goes from {5, 1} to
  // {4, 0}, so its second word gets it reported.
  EXPECT_EQ(v.Enlever(int16_t(1), int16_t(1), D({2, 3})), D({3}));
}

TEST(TFixedArrayOfTypeValeur, EnleverDesBits) {
  TFixedArrayOfTypeValeur v;
  v.SetValeurBitsHebdomadaire(1, 0b101);
  v.SetValeurBitsHebdomadaire(2, 0b001);
  // Reports the weeks whose last bit was cleared: 001 becomes 0, while 101 keeps 100.
  EXPECT_EQ(v.EnleverBits(0b001, D({1, 2, 3})), D({2}));  // week 3 was empty: left
  EXPECT_EQ(v.GetValeurBitsHebdomadaire(1), 0b100u);
}

TEST(TFixedArrayOfTypeValeur, AdditionCollanteEtSaturee) {
  TFixedArrayOfTypeValeur v;
  v.SetValeurHebdomadaire(1, -2147483647);  // impossible: stays so
  v.SetValeurHebdomadaire(2, 2147483000);
  // 2147483000 + 1000 would pass the 32-bit limit, so week 2 is held at 2147483647 instead of
  // wrapping to a negative value.
  v.Ajouter(1000, D({1, 2}));
  EXPECT_EQ(v.GetValeurHebdomadaire(1), -2147483647);
  EXPECT_EQ(v.GetValeurHebdomadaire(2), 2147483647);
  // Initialising over a domain also clears the weeks outside it, hence week 2 back at 0.
  v.Initialiser(7, D({3}));
  EXPECT_EQ(v.GetValeurHebdomadaire(2), 0);
  EXPECT_EQ(v.GetValeurHebdomadaire(3), 7);
  TFixedArrayOfTypeValeur w;
  w.SetValeurHebdomadaire(3, 7);
  w.SetValeurHebdomadaire(4, 8);
  TFixedArrayOfTypeValeur c;
  c.Copier(w, D({3, 4}), 8);
  EXPECT_EQ(c.GetValeurHebdomadaire(3), 0);
  EXPECT_EQ(c.GetValeurHebdomadaire(4), 8);
}

// Places run from 0 to 255. Place 255 is in both sets and counts once in the union, giving 0, 70
// and 255.
TEST(TypeEnsemblePlaces, OperationsEtPlacesHorsBornes) {
  TypeEnsemblePlaces a, b;
  a.Inclure(0);
  a.Inclure(255);
  a.Inclure(256);  // ignored
  b.Inclure(255);
  b.Inclure(70);
  EXPECT_EQ(a.Nombre(), 2);
  a.Unir(b);
  EXPECT_EQ(a.Nombre(), 3);
  a.Soustraire(b);
  EXPECT_TRUE(a.Contient(0));
  EXPECT_FALSE(a.Contient(255));
}

TEST(DomaineDeLaPeriode, SelonLeGenre) {
  TBaseScoEssai base;
  TParametresAnnee* p = base->ParametresAnnee();
  p->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), D({1, 3}));
  p->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), D({2, 4}));
  p->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), D({1, 2, 3, 4}));
  EXPECT_EQ(DomaineDeLaPeriode(*base, TypeGenrePeriode::SemaineA), D({1, 3}));
  EXPECT_EQ(DomaineDeLaPeriode(*base, TypeGenrePeriode::SemaineB), D({2, 4}));
  EXPECT_EQ(DomaineDeLaPeriode(*base, TypeGenrePeriode::SemaineAB), D({1, 2, 3, 4}));
  EXPECT_TRUE(DomaineDeLaPeriode(*base, TypeGenrePeriode::SemaineQ).EstVide());
}

}  // namespace tableau_domaine_test
}  // namespace tessaron
