// Service locator.
#include <gtest/gtest.h>

#include <thread>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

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

class Localisateur : public ::testing::Test {
 protected:
  void TearDown() override { TSingletonDictionnaireExtensions::ViderExtensions(); }
};

TEST_F(Localisateur, ObjetSousDeuxGuidsQuitteLeLocalisateurEntier) {
  auto a = Nouveau<TA>(true);
  TSingletonDictionnaireExtensions::AjouterExtensions({G1, G2}, a);
  EXPECT_EQ(a->CompteurReferences(), 3);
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
  bool LTrouve = true;
  std::thread t([&] { LTrouve = static_cast<bool>(TSingletonDictionnaireExtensions::GetExtension(G1)); });
  t.join();
  EXPECT_FALSE(LTrouve);
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(G1));
}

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

}  // namespace
}  // namespace tessaron
