// The linked class parts cache: answers inside a date of effect under every
// option set, what the dated and annual caches keep, and what a transaction's
// rollback gives back, nested levels and a clock stepped back included.
//
// A change made "silently" below skips the emptying that the services do
// before a membership change: an answer that survives it was cached.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/structure/tests/BaseElevesEssai.h"

namespace tessaron {

namespace cache_parties_liees_test {

using namespace base_eleves_essai;

const TypeModeCachePartiesLiees KSansCache{};
const TypeModeCachePartiesLiees KEnsembles{cCacheEnsemble};
const TypeModeCachePartiesLiees KArbres{cCacheArbre};
const TypeModeCachePartiesLiees KLesDeux{cCacheEnsemble, cCacheArbre};

TypeOptionsNebrix OptionsAvec(TypeModeCachePartiesLiees AMode) {
  TypeOptionsNebrix o = OptionsNebrixParDefaut();
  o.evaluateur.avec_cache_parties_liees = AMode;
  return o;
}

// Class C with parts A, B and D of one partition. E1 is in A until 31
// December and in B from 1 January; E2 is in A all year and in D in February
// and March.
class CachePartiesLieesTest : public TEssaiEleves {
 protected:
  CachePartiesLieesTest() {
    base_sco_essai::TypeEssaiSco LEtablissement;
    LEtablissement.Nom = u"CLG";
    const uint32_t c = Classe(u"3A", 0, 0, TypeGenreNotation::Trimestrielle,
                              Base->EtablissementsBase->CreerArticle(LEtablissement));
    const uint32_t LPartition = Partition(c, u"LV");
    A = Partie(c, LPartition, u"A");
    B = Partie(c, LPartition, u"B");
    D = Partie(c, LPartition, u"D");
    E1 = Eleve(u"E1");
    E2 = Eleve(u"E2");
    MembrePartie(A, E1, JourEssai(9, 1), JourEssai(12, 31));
    MembrePartie(B, E1, JourEssai(1, 1));
    MembrePartie(A, E2, JourEssai(9, 1));
    E2EnD = MembrePartie(D, E2, JourEssai(2, 1), JourEssai(3, 31));
  }

  bool Liees(const TypeDateEffet& AEffet, uint32_t AP1, uint32_t AP2) {
    return Cache.SontPartiesLiees(AEffet, AP1, AP2);
  }

  // A change of memberships as the services make it: the cache first.
  uint32_t AjouterMembre(uint32_t APartie, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    Cache.ViderCachePartiesLiees();
    return MembrePartie(APartie, AEleve, ADebut, AFin);
  }
  void Retirer(uint32_t AAppartenance) {
    Cache.ViderCachePartiesLiees();
    Base->Appartenances->Supprimer(AAppartenance);
  }

  // A transaction level over the tables with the cache's snapshot attached,
  // as the base will attach it at every begin.
  void Debuter() {
    TNiveau n;
    n.Transaction = DebuterTransaction();
    TSetupBaseXi::DebuterTransaction(Base.get(), n.Tables);
    TInfosRollbackCachePartiesLiees::Attacher(*n.Transaction, &Cache);
    FNiveaux.push_back(std::move(n));
  }
  void Annuler() {
    FNiveaux.back().Tables.Rollback();
    FNiveaux.back().Transaction->Rollback();
    FNiveaux.pop_back();
  }
  void Valider() {
    FNiveaux.back().Tables.Commit();
    FNiveaux.back().Transaction->Commit();
    FNiveaux.pop_back();
  }

  const TypeDateEffet Annuel = TypeDateEffet::MakeAnnuel();
  // Mid-March to mid-April, and April to June.
  const TypeDateEffet Mars = TypeDateEffet::MakeEntre(JourEssai(3, 15), JourEssai(4, 15));
  const TypeDateEffet Printemps = TypeDateEffet::MakeEntre(JourEssai(4, 1), JourEssai(6, 30));

  TCachePartiesLiees Cache{Base->RequetesEleve};
  uint32_t A = 0, B = 0, D = 0, E1 = 0, E2 = 0, E2EnD = 0;

 private:
  struct TNiveau {
    IPtr<ITransactionBase> Transaction;
    TypeTransactionBaseXi Tables;
  };
  std::vector<TNiveau> FNiveaux;
};

TEST_F(CachePartiesLieesTest, AnswersInsideDateOfEffectUnderEveryOptionSet) {
  struct TCas {
    const char* Nom;
    TypeDateEffet Effet;
    uint32_t P1, P2;
    bool Attendu;
  };
  const TCas LCas[] = {
      {"annual, shared pupil", Annuel, A, D, true},
      {"annual, one pupil moving from A to B the next day", Annuel, A, B, false},
      {"annual, no pupil in both", Annuel, B, D, false},
      {"annual, a part with itself", Annuel, A, A, true},
      {"window meeting the shared stay", Mars, A, D, true},
      {"window after the shared stay", Printemps, A, D, false},
      {"window ending on the stay's first day", TypeDateEffet::MakeAvant(JourEssai(2, 1)), A, D,
       true},
      {"window ending the day before", TypeDateEffet::MakeAvant(JourEssai(1, 31)), A, D, false},
      {"window from January", TypeDateEffet::MakeApres(JourEssai(1, 1), false), A, B, false},
      {"window until 1 January", TypeDateEffet::MakeAvant(JourEssai(1, 1)), A, B, false},
  };
  for (TypeModeCachePartiesLiees LMode : {KSansCache, KEnsembles, KArbres, KLesDeux}) {
    const TOptionsNebrixTemporaires LOptions(OptionsAvec(LMode));
    Cache.ViderCachePartiesLiees();
    for (const TCas& c : LCas) {
      SCOPED_TRACE(testing::Message() << c.Nom << ", mode " << int(LMode.Octets()[0]));
      const uint32_t p1 = c.P1;
      const uint32_t p2 = c.P2;
      EXPECT_EQ(Liees(c.Effet, p1, p2), c.Attendu);
      EXPECT_EQ(Liees(c.Effet, p2, p1), c.Attendu);
      EXPECT_EQ(Liees(c.Effet, p1, p2), c.Attendu);
    }
  }
}

TEST_F(CachePartiesLieesTest, NewDatedEffectDropsDatedAnswersOnly) {
  for (TypeModeCachePartiesLiees LMode : {KSansCache, KEnsembles, KArbres, KLesDeux}) {
    SCOPED_TRACE(int(LMode.Octets()[0]));
    const bool LStocke = !LMode.EstVide();
    const TOptionsNebrixTemporaires LOptions(OptionsAvec(LMode));
    Cache.ViderCachePartiesLiees();
    EXPECT_EQ(Cache.CachePourDateEffet(), DateEffetVide);
    ASSERT_TRUE(Liees(Annuel, A, D));
    ASSERT_TRUE(Liees(Mars, D, A));

    Base->Appartenances->Supprimer(E2EnD);  // silently
    EXPECT_EQ(Liees(Annuel, A, D), LStocke);
    EXPECT_EQ(Liees(Mars, A, D), LStocke);
    if (LStocke) {
      EXPECT_EQ(Cache.CachePourDateEffet(), Mars);
    }

    EXPECT_FALSE(Liees(Printemps, A, D));
    EXPECT_FALSE(Liees(Mars, A, D)) << "the dated answers went with the old date of effect";
    EXPECT_EQ(Liees(Annuel, A, D), LStocke) << "the annual answers stay";

    Cache.ViderCachePartiesLiees();
    EXPECT_FALSE(Liees(Annuel, A, D));
    E2EnD = MembrePartie(D, E2, JourEssai(2, 1), JourEssai(3, 31));
  }
}

TEST_F(CachePartiesLieesTest, RollbackAfterMembershipChangeRestoresStart) {
  for (TypeModeCachePartiesLiees LMode : {KEnsembles, KArbres, KLesDeux}) {
    SCOPED_TRACE(int(LMode.Octets()[0]));
    const TOptionsNebrixTemporaires LOptions(OptionsAvec(LMode));
    Cache.ViderCachePartiesLiees();
    ASSERT_FALSE(Liees(Annuel, A, B));
    ASSERT_TRUE(Liees(Mars, A, D));

    Debuter();
    AjouterMembre(B, E1, JourEssai(12, 1), JourEssai(12, 31));
    EXPECT_TRUE(Liees(Annuel, A, B));
    Retirer(E2EnD);
    EXPECT_FALSE(Liees(Mars, A, D));
    Annuler();

    EXPECT_FALSE(Liees(Annuel, A, B)) << "an answer from an undone membership";
    EXPECT_TRUE(Liees(Mars, A, D));
    // What comes back is the snapshot itself, not an empty cache.
    EXPECT_EQ(Cache.CachePourDateEffet(), Mars);
    Base->Appartenances->Supprimer(E2EnD);  // silently
    EXPECT_TRUE(Liees(Mars, A, D));
    E2EnD = MembrePartie(D, E2, JourEssai(2, 1), JourEssai(3, 31));
  }
}

TEST_F(CachePartiesLieesTest, RollbackOfTransactionThatOnlyAskedKeepsAnswers) {
  for (TypeModeCachePartiesLiees LMode : {KEnsembles, KArbres, KLesDeux}) {
    SCOPED_TRACE(int(LMode.Octets()[0]));
    const TOptionsNebrixTemporaires LOptions(OptionsAvec(LMode));
    Cache.ViderCachePartiesLiees();
    ASSERT_FALSE(Liees(Mars, B, D));

    Debuter();
    EXPECT_TRUE(Liees(Annuel, A, D));
    EXPECT_TRUE(Liees(Mars, A, D));
    Annuler();

    Base->Appartenances->Supprimer(E2EnD);  // silently
    EXPECT_TRUE(Liees(Annuel, A, D));
    EXPECT_TRUE(Liees(Mars, A, D));
    E2EnD = MembrePartie(D, E2, JourEssai(2, 1), JourEssai(3, 31));
  }
}

// Levels unwind last in first out; a committed inner level hands its
// changes to the outer one, whose rollback undoes them too. The model's
// clock goes back an hour inside the transaction: nothing may depend on it.
TEST_F(CachePartiesLieesTest, NestedLevelsUnwindLastInFirstOutWithClockSteppedBack) {
  TDateTime LMaintenant = base_requetes_essai::DateHeureEssai(JourEssai(3, 10), 12, 0);
  const TSourceHeureCouranteModele LHorloge([&] { return LMaintenant; });
  for (TypeModeCachePartiesLiees LMode : {KEnsembles, KArbres, KLesDeux}) {
    SCOPED_TRACE(int(LMode.Octets()[0]));
    const TOptionsNebrixTemporaires LOptions(OptionsAvec(LMode));
    Cache.ViderCachePartiesLiees();
    ASSERT_FALSE(Liees(Annuel, A, B));
    ASSERT_FALSE(Liees(Annuel, B, D));

    Debuter();
    LMaintenant = LMaintenant.Valeur - 1.0 / 24;
    AjouterMembre(B, E1, JourEssai(12, 1), JourEssai(12, 31));
    EXPECT_TRUE(Liees(Annuel, A, B));

    Debuter();
    Retirer(E2EnD);
    EXPECT_FALSE(Liees(Annuel, A, D));
    Annuler();
    EXPECT_TRUE(Liees(Annuel, A, D));
    EXPECT_TRUE(Liees(Annuel, A, B)) << "the outer level's change stays";

    Debuter();
    AjouterMembre(D, E1, JourEssai(3, 1), JourEssai(3, 31));
    Valider();
    EXPECT_TRUE(Liees(Annuel, B, D));
    EXPECT_TRUE(Liees(Annuel, A, B));

    Annuler();
    EXPECT_FALSE(Liees(Annuel, A, B)) << "an answer from an undone membership";
    EXPECT_FALSE(Liees(Annuel, B, D)) << "an answer from a membership of a committed inner level";
    EXPECT_TRUE(Liees(Annuel, A, D));
    LMaintenant = LMaintenant.Valeur + 1.0 / 24;
  }
}

TEST_F(CachePartiesLieesTest, PairKeys) {
  struct TCas {
    uint32_t P1, P2;
    int64_t Cle;
  };
  const TCas LCas[] = {
      {1, 2, (int64_t{1} << 32) + 2},
      {2, 1, (int64_t{1} << 32) + 2},
      {0, 0xFFFFFFFFu, 0xFFFFFFFF},
      {0x7FFFFFFFu, 0x80000000u, 0x7FFFFFFF80000000},
      // From 2^31 on, the smaller part's high bit gives a negative key.
      {0x80000001u, 0x80000000u, INT64_MIN + 0x80000001},
      {0xFFFFFFFFu, 0xFFFFFFFFu, -1},
  };
  for (const TCas& c : LCas) EXPECT_EQ(ClePartiesLiees(c.P1, c.P2), c.Cle) << c.P1 << ", " << c.P2;

  // Parts numbered from 2^31 that do not exist: not linked, and recorded
  // apart from the small numbers sharing their low bits.
  for (TypeModeCachePartiesLiees LMode : {KEnsembles, KArbres, KLesDeux}) {
    const TOptionsNebrixTemporaires LOptions(OptionsAvec(LMode));
    Cache.ViderCachePartiesLiees();
    EXPECT_FALSE(Liees(Annuel, 0x80000000u | A, 0x80000000u | D));
    EXPECT_TRUE(Liees(Annuel, A, D));
    EXPECT_FALSE(Liees(Annuel, 0x80000000u | D, 0x80000000u | A));
  }
}

TEST_F(CachePartiesLieesTest, ThePupilQueriesOwnACacheOfTheirOwn) {
  // The default option set caches: the owned cache keeps an answer until it
  // is emptied through the pupil queries, and only that cache.
  TRequetesEleve* r = Base->RequetesEleve;
  EXPECT_FALSE(r->SontPartiesLiees(Annuel, B, D));
  MembrePartie(D, E1, JourEssai(2, 1), JourEssai(2, 28));
  EXPECT_FALSE(r->SontPartiesLiees(Annuel, B, D));
  EXPECT_TRUE(Liees(Annuel, B, D));
  r->ViderCachePartiesLiees();
  EXPECT_TRUE(r->SontPartiesLiees(Annuel, B, D));
}

}  // namespace cache_parties_liees_test

}  // namespace tessaron
