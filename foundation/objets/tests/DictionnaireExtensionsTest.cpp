// Service locator.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

// Drives the service locator, a table from GUID to object kept per thread and reached through
// static calls, and TInscriptionExtensions, the guard that removes its registrations when it
// leaves scope. The tests share one table, so the fixture requires it empty before a test and
// empties it after. Objects are told apart by address or by the class names that
// FormatterExtensions returns, and reference counts show who holds them. The later tests cut a
// registration short by a failure, an exception or a duplicate and check which entries are left.
class TA : public TObjetInterfacable {
 public:
  TS_CLASSE(TA, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
};
class TB : public TObjetInterfacable {
 public:
  TS_CLASSE(TB, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
};

constexpr TGUID G1 = TGUID::Depuis("{00000001-0000-0000-0000-000000000001}");
constexpr TGUID G2 = TGUID::Depuis("{00000002-0000-0000-0000-000000000002}");

IPtr<IInterface> Extension(const TGUID& AGuid) {
  return TSingletonDictionnaireExtensions::GetExtension(AGuid);
}

// The locator's own calls, by hand; TearDown empties the locator, which held
// nothing before.
class Localisateur : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, so no test starts on entries left by another.
  void SetUp() override { ASSERT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u""); }
  void TearDown() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
};

TEST_F(Localisateur, ObjetSousDeuxGuidsQuitteLeLocalisateurEntier) {
  auto a = Nouveau<TA>(true);
  TSingletonDictionnaireExtensions::AjouterExtensions({G1, G2}, a);
  // One reference held by a and one by each of the two entries.
  EXPECT_EQ(a->CompteurReferences(), 3);
  // Asked to remove G2, the locator drops both entries of the object, G1 too, and the count falls
  // from 3 to 1.
  TSingletonDictionnaireExtensions::SupprimerExtension(G2);
  EXPECT_EQ(a->CompteurReferences(), 1);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G1));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G2));
}

TEST_F(Localisateur, DeuxObjetsDistincts) {
  TSingletonDictionnaireExtensions::AjouterExtension(G1, Nouveau<TA>(true));
  TSingletonDictionnaireExtensions::AjouterExtension(G2, Nouveau<TB>(true));
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"\"TA\", \"TB\"");
  TSingletonDictionnaireExtensions::SupprimerExtension(G1);
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(G2));
  TSingletonDictionnaireExtensions::SupprimerExtension(G1);  // absent: nothing
}

TEST_F(Localisateur, DoublonRefuseEtPremierGarde) {
  IPtr<IInterface> a = Nouveau<TA>(true), b = Nouveau<TB>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(G1, a);
  try {
    TSingletonDictionnaireExtensions::AjouterExtension(G1, b);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G1).get(), a.get());
  // The first duplicate stops AjouterExtensions; GUIDs before it stay.
  constexpr TGUID G3 = TGUID::Depuis("{00000003-0000-0000-0000-000000000003}");
  EXPECT_THROW(TSingletonDictionnaireExtensions::AjouterExtensions({G3, G1, G2}, b), EListError);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G3).get(), b.get());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G2));
}

TEST_F(Localisateur, RechercheDepuisUnAutreThreadNeTrouveRien) {
  IPtr<IInterface> a = Nouveau<TA>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(G1, a);
  // Starts true, so that only a lookup that ran and found nothing can make it false.
  bool LTrouve = true;
  std::thread t(
      [&] { LTrouve = static_cast<bool>(TSingletonDictionnaireExtensions::GetExtension(G1)); });
  // Joined before LTrouve is read, which orders the write before the read; destroying a joinable
  // std::thread would end the program.
  t.join();
  EXPECT_FALSE(LTrouve);
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(G1));
}

// A journal that does next to nothing: the accessor test compares only its address, so empty
// reports are enough.
class TJournal : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournal, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  using TObjetInterfacable::TObjetInterfacable;
  void AjouterEvenement(const UString&, int32_t, const UString& m) override { Dernier = m; }
  void AjouterEvenementObjet(const UString&, int32_t, const IPtr<IInterface>&) override {}
  UString GetJournalXML(const std::vector<UString>&, int32_t) override { return {}; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  UString MarquerTexte(const UString& t) override { return u"<*" + t + u"*>"; }
  UString Dernier;
};

TEST_F(Localisateur, AccesseurDuJournalAdministration) {
  // Nothing registered gives null, not an exception; EInvalidCast comes from an object of the
  // wrong kind.
  EXPECT_FALSE(GetAdminJournalEvenement());
  IPtr<IAdminJournalEvenement> j = Nouveau<TJournal>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID, j);
  ASSERT_EQ(GetAdminJournalEvenement().get(), j.get());
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID);
  EXPECT_FALSE(GetAdminJournalEvenement());
  // An object without the interface under its GUID makes the cast fail.
  TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                     Nouveau<TA>(true));
  EXPECT_THROW(GetAdminJournalEvenement(), EInvalidCast);
}

// Registers ANombre more objects, so that the table is past the size below
// which its lookups walk it.
void Remplir(size_t ANombre) {
  for (size_t k = 0; k < ANombre; ++k) {
    TGUID g{};
    // D1 runs from 0x1000, clear of G1 to G5 with 1 to 5. A second call before the table is
    // emptied would repeat these GUIDs and throw.
    g.D1 = static_cast<uint32_t>(0x1000 + k);
    TSingletonDictionnaireExtensions::AjouterExtension(g, Nouveau<TB>(true));
  }
}

// After each way out of the table, every GUID left still finds its own
// object, those behind a removed entry included, and the GUIDs gone find
// nothing; a GUID freed is taken again.
TEST_F(Localisateur, LesRecherchesSuiventLesRetraits) {
  constexpr TGUID G3 = TGUID::Depuis("{00000003-0000-0000-0000-000000000003}");
  constexpr TGUID G4 = TGUID::Depuis("{00000004-0000-0000-0000-000000000004}");
  constexpr TGUID G5 = TGUID::Depuis("{00000005-0000-0000-0000-000000000005}");
  const TGUID LGuids[] = {G1, G2, G3, G4, G5};
  struct TCas {
    const char* Nom;
    std::function<void(const std::vector<IPtr<IInterface>>&)> Retirer;
    std::vector<TGUID> Restants;
  };
  // Registered: G1 a, G2 x, G3 b, G4 x, G5 c.
  const TCas LCas[] = {
      {"one GUID of an object under two",
       [](const auto&) { TSingletonDictionnaireExtensions::SupprimerExtension(G2); },
       {G1, G3, G5}},
      {"the first",
       [](const auto&) { TSingletonDictionnaireExtensions::SupprimerExtension(G1); },
       {G2, G3, G4, G5}},
      {"one entry by its object",
       [&](const auto& o) {
         // The guard adopts the entry of G3 and removes it when the lambda returns, after the
         // check that the entry is still there.
         TInscriptionExtensions LInscription;
         LInscription.Adopter(G3);
         ASSERT_EQ(o[2].get(), Extension(G3).get());
       },
       {G1, G2, G4, G5}},
      {"all", [](const auto&) { TSingletonDictionnaireExtensions::ViderExtensions(); }, {}},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    IPtr<IInterface> a = Nouveau<TA>(true), x = Nouveau<TB>(true), b = Nouveau<TA>(true),
                     c = Nouveau<TB>(true);
    // x stands under G2 and G4, so the first case, which removes G2, loses G4 as well and leaves
    // G1, G3 and G5.
    const std::vector<IPtr<IInterface>> LObjets{a, x, b, x, c};
    for (size_t n = 0; n < 5; ++n)
      TSingletonDictionnaireExtensions::AjouterExtension(LGuids[n], LObjets[n]);
    // Makes 13 entries before the removal, the five under test being registered first, with others
    // behind them.
    Remplir(8);
    k.Retirer(LObjets);
    for (size_t n = 0; n < 5; ++n) {
      const bool LReste =
          std::find(k.Restants.begin(), k.Restants.end(), LGuids[n]) != k.Restants.end();
      EXPECT_EQ(Extension(LGuids[n]).get(), LReste ? LObjets[n].get() : nullptr) << n + 1;
    }
    // Taken again, at the end of the table.
    IPtr<IInterface> d = Nouveau<TA>(true);
    // Free only in the first and last cases; in the two others x still holds G2.
    if (!Extension(G2)) {
      TSingletonDictionnaireExtensions::AjouterExtension(G2, d);
      EXPECT_EQ(Extension(G2).get(), d.get());
    }
    // Taken by d or still by x, G2 is refused in either state.
    EXPECT_THROW(TSingletonDictionnaireExtensions::AjouterExtension(G2, d), EListError);
    // The next case registers the same five GUIDs and would otherwise throw.
    TSingletonDictionnaireExtensions::ViderExtensions();
    EXPECT_FALSE(Extension(G2));
  }
}

// An object whose release calls back into the locator, as a service's
// destructor may.
class TRappel : public TObjetInterfacable {
 public:
  TS_CLASSE(TRappel, TObjetInterfacable)
  TRappel(std::function<void()> ARappel) : TObjetInterfacable(true), F(std::move(ARappel)) {}
  // Runs inside the call that gives up the last reference, so F can reach the locator in the
  // middle of a removal.
  ~TRappel() override { F(); }
  std::function<void()> F;
};

TEST_F(Localisateur, UneLiberationQuiRappelleLeLocalisateurLeTrouveAJour) {
  constexpr TGUID G3 = TGUID::Depuis("{00000003-0000-0000-0000-000000000003}");
  IPtr<IInterface> b = Nouveau<TB>(true), c = Nouveau<TA>(true);
  // A bare pointer is enough for the comparison, as b keeps the object alive.
  IInterface* LVuG3 = nullptr;
  bool LG1Absent = false;
  // The table holds the only reference, so removing G1 destroys the object and runs the callback.
  // The callback works on locals by reference and so has to run before this body ends.
  TSingletonDictionnaireExtensions::AjouterExtension(
      G1, Nouveau<TRappel>([&] {
        LG1Absent = !Extension(G1);
        LVuG3 = Extension(G3).get();
        TSingletonDictionnaireExtensions::AjouterExtension(G1, c);
      }));
  IPtr<IInterface> a = Nouveau<TA>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(G2, a);
  TSingletonDictionnaireExtensions::AjouterExtension(G3, b);
  Remplir(8);
  // The callback must see G1 gone and G3 in place, and its own registration of c under G1 must
  // outlast this removal.
  TSingletonDictionnaireExtensions::SupprimerExtension(G1);
  EXPECT_TRUE(LG1Absent);
  EXPECT_EQ(LVuG3, b.get());
  EXPECT_EQ(Extension(G1).get(), c.get());
  EXPECT_EQ(Extension(G2).get(), a.get());
  EXPECT_EQ(Extension(G3).get(), b.get());
}

// The scoped registrations.

// A helper of a test that registers, then fails a fatal assertion before
// its removal by hand.
void AjouterPuisEchouer(TInscriptionExtensions& AInscription, const IPtr<IInterface>& AObjet) {
  AInscription.Ajouter({G1, G2}, AObjet);
  // Returns from this helper only, so Retirer is not reached and the entries are left to the
  // guard's destructor.
  ASSERT_TRUE(false) << "failure midway";
  AInscription.Retirer();
}

TEST_F(Localisateur, InscriptionQuitteLeLocalisateurQuandLeTestEchoue) {
  auto a = Nouveau<TA>(true);
  ::testing::TestPartResultArray LEchecs;
  {
    ::testing::ScopedFakeTestPartResultReporter LRapporteur(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &LEchecs);
    // Declared after the reporter, hence destroyed before it. The reporter keeps the intended
    // failure in LEchecs, so this test does not fail by it.
    TInscriptionExtensions LInscription;
    AjouterPuisEchouer(LInscription, a);
  }
  ASSERT_EQ(LEchecs.size(), 1);
  EXPECT_TRUE(LEchecs.GetTestPartResult(0).fatally_failed());
  EXPECT_FALSE(Extension(G1));
  EXPECT_FALSE(Extension(G2));
  EXPECT_EQ(a->CompteurReferences(), 1);

  // The same by exception: unwinding destroys the guard, which removes G1.
  EXPECT_THROW(
      {
        TInscriptionExtensions LInscription(G1, a);
        throw EListError(u"failure midway");
      },
      EListError);
  EXPECT_FALSE(Extension(G1));
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
}

TEST_F(Localisateur, InscriptionNeRetireQueSesPropresEntrees) {
  IPtr<IInterface> a = Nouveau<TA>(true), b = Nouveau<TB>(true), c = Nouveau<TB>(true);
  constexpr TGUID G3 = TGUID::Depuis("{00000003-0000-0000-0000-000000000003}");
  {
    TInscriptionExtensions LInscription(G1, a);
    LInscription.Ajouter(G2, b);
    // Someone else registers the guard's object under another GUID, and
    // replaces one of the guard's entries by another object.
    TSingletonDictionnaireExtensions::AjouterExtension(G3, a);
    TSingletonDictionnaireExtensions::SupprimerExtension(G2);
    TSingletonDictionnaireExtensions::AjouterExtension(G2, c);
  }
  // Only G1 still joins the guard's GUID to the guard's object. G2 now leads to c, and G3 leads to
  // a but was not registered through the guard, so both stay.
  EXPECT_FALSE(Extension(G1));
  EXPECT_EQ(Extension(G2).get(), c.get());
  EXPECT_EQ(Extension(G3).get(), a.get());
}

TEST_F(Localisateur, InscriptionDoublonNAjouteRien) {
  IPtr<IInterface> a = Nouveau<TA>(true), b = Nouveau<TB>(true);
  constexpr TGUID G3 = TGUID::Depuis("{00000003-0000-0000-0000-000000000003}");
  TSingletonDictionnaireExtensions::AjouterExtension(G2, a);
  {
    TInscriptionExtensions LInscription(G3, b);
    try {
      // G1 is free but G2 is taken, and the guard adds neither. AjouterExtensions differs: it
      // keeps the GUIDs before the duplicate.
      LInscription.Ajouter({G1, G2}, b);
      FAIL() << "G2 is taken";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), u"Doublons non autorisés");
    }
    EXPECT_FALSE(Extension(G1)) << "all or none";
    EXPECT_EQ(Extension(G2).get(), a.get());
    EXPECT_EQ(Extension(G3).get(), b.get()) << "an earlier call's entry stays";
    // The constructor throws as Ajouter does, and the failed guard leaves a's entry alone.
    EXPECT_THROW(TInscriptionExtensions(G2, b), EListError);
    EXPECT_EQ(Extension(G2).get(), a.get());
  }
  // The guard takes G3 away at the end of its scope; G2 was not its own.
  EXPECT_FALSE(Extension(G3));
  EXPECT_EQ(Extension(G2).get(), a.get());
}

TEST_F(Localisateur, InscriptionAdopteEtRetireAvantLaFin) {
  auto a = Nouveau<TA>(true);
  IPtr<IInterface> b = Nouveau<TB>(true);
  {
    TInscriptionExtensions LInscription;
    // What the code under test registers itself.
    TSingletonDictionnaireExtensions::AjouterExtension(G1, a);
    // Makes an entry registered elsewhere the guard's own, to be removed with it.
    LInscription.Adopter(G1);
    LInscription.Adopter(G2);  // absent: nothing
    LInscription.Ajouter(G2, b);
    // Removes one entry early and leaves the adopted G1 to the end of the scope.
    LInscription.Retirer(G2);
    EXPECT_FALSE(Extension(G2));
    EXPECT_EQ(Extension(G1).get(), a.get());
    EXPECT_EQ(a->CompteurReferences(), 2);
  }
  EXPECT_FALSE(Extension(G1));
  EXPECT_EQ(a->CompteurReferences(), 1) << "the guard holds no reference";
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
}

}  // namespace
}  // namespace tessaron
