// The Live@edu account service: each change sets its own fields and the
// state the tool's answer calls for, and a missing account changes nothing;
// a client, even an administrator's, cannot record a creation's outcome.
#include <gtest/gtest.h>

#include <functional>

#include "database/BaseXiUTI.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/hosting/ServiceVoviVev.h"

namespace tessaron {
namespace test_service_vovivev {
namespace {

// Wraps a clear text through SetEnClair, because Creer and ModifierMotDePasse take the encrypted
// type. The tests never read the password back as text: they compare it with MemeValeurQue.
TypeMotDePasseChiffre Mdp(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m;
}

class ServiceVoviVevTest : public ::testing::Test {
 protected:
  // The base is built outside reference counting, so this fixture must destroy it itself. The
  // service is built into Liste and then fetched from it, which is why its own pointer isn't kept
  // here.
  ServiceVoviVevTest() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    Nouveau<TServiceVoviVev>(&Liste, Base->VoviVev(), Base);
    Service = GetServiceVoviVev(&Liste);
  }
  // The order matters: the service was given pointers to the base and its table, so the last
  // reference and the list go before Detruire frees them.
  ~ServiceVoviVevTest() override {
    Service = nullptr;
    Liste.Vider();
    Base->Detruire();
  }
  // n is the record's number in the table, not its Ident. The record is read again at each call,
  // so every check sees the latest write.
  const TypeVoviVev& Compte(uint32_t n) const { return Base->VoviVev()->Article(n); }

  TBaseXiUTI* Base = nullptr;
  TListeProxiesServicesInvocables Liste;
  IPtr<IServiceVoviVev> Service;
};

TEST_F(ServiceVoviVevTest, CreationPuisReponsesDeLOutil) {
  ASSERT_TRUE(Service);
  uint32_t n = 0;
  Service->Creer(u"a.b@lycee.fr", Mdp(u"K7M2P9QX"), n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Compte(n).Email, u"a.b@lycee.fr");
  EXPECT_TRUE(Compte(n).MotDePasse.MemeValeurQue(u"K7M2P9QX"));
  EXPECT_EQ(Compte(n).Etat, ELE_DemandeCreation);

  // The failure's text goes to Details, and the account stays in the table so that it can still be
  // corrected.
  Service->ModifierSurEchecCreation(n, u"boîte refusée");
  EXPECT_EQ(Compte(n).Etat, ELE_EchecCreation);
  EXPECT_EQ(Compte(n).Details, u"boîte refusée");
  // Address and password changes keep the state.
  Service->ModifierEmail(n, u"ab@lycee.fr");
  Service->ModifierMotDePasse(n, Mdp(u"22334455"));
  EXPECT_EQ(Compte(n).Etat, ELE_EchecCreation);
  EXPECT_EQ(Compte(n).Email, u"ab@lycee.fr");
  EXPECT_TRUE(Compte(n).MotDePasse.MemeValeurQue(u"22334455"));

  // A success is accepted even from the failed state. It sets the state and the GUID only: Details
  // still holds the earlier failure's text.
  Service->ModifierSurSuccesCreation(n, u"{GUID-1}");
  EXPECT_EQ(Compte(n).Etat, ELE_Normal);
  EXPECT_EQ(Compte(n).Guid, u"{GUID-1}");
  EXPECT_EQ(Compte(n).Details, u"boîte refusée");
}

TEST_F(ServiceVoviVevTest, CompteAbsentNeChangeRien) {
  uint32_t n = 0;
  Service->Creer(u"x@d", Mdp(u"P"), n);
  // Counted after the creation, so that a call which added a record for an absent number would
  // show.
  const int32_t LNombre = Base->VoviVev()->NbArticles();
  const std::function<void(uint32_t)> LCas[] = {
      [&](uint32_t c) { Service->ModifierSurSuccesCreation(c, u"G"); },
      [&](uint32_t c) { Service->ModifierSurEchecCreation(c, u"E"); },
      [&](uint32_t c) { Service->ModifierEmail(c, u"y@d"); },
      [&](uint32_t c) { Service->ModifierMotDePasse(c, Mdp(u"Q")); },
  };
  for (const auto& f : LCas) {
    // Creer gave n, so n + 100 names no account; 0 is the value that stands for no record.
    EXPECT_THROW(f(n + 100), Exception);
    EXPECT_THROW(f(0), Exception);
  }
  EXPECT_EQ(Base->VoviVev()->NbArticles(), LNombre);
  EXPECT_EQ(Compte(n).Email, u"x@d");
  EXPECT_EQ(Compte(n).Etat, ELE_DemandeCreation);
}

// Over a loopback dispatch whose connection holds every right: the two
// outcomes of a creation are refused, the address change goes through.
TEST_F(ServiceVoviVevTest, LeResultatDUneCreationNeVientPasDUnClient) {
  IPtr<TInterlocuteurBoucle> LServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> LClient = Nouveau<TInterlocuteurBoucle>(1);
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  // A second service over the same table, placed in the server's list. The fixture's Service still
  // writes directly, with no dispatch in between.
  Nouveau<TServiceVoviVev>(LServeur->GetListeProxies(), Base->VoviVev(), Base);
  // With every right granted, a refusal below can't come from a missing right.
  LServeur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>(true));
  IPtr<TProxyGeneriqueServiceInvocable> LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceVoviVev>(), false, KTousTypesDeClient);
  LProxy->SetInvocateurService(
      Nouveau<TNetInvocateurService>(LClient, 1, KIdentifiantListeProxiesPropre));
  IPtr<IServiceVoviVev> c = As<IServiceVoviVev>(LProxy);
  uint32_t n = 0;
  Service->Creer(u"a@b", Mdp(u"P"), n);
  // Calls through the proxy name the account by its Ident, whereas direct calls on Service take
  // its number n.
  const uint32_t LIdent = Base->VoviVev()->GetIdent(n);
  EXPECT_THROW(c->ModifierSurSuccesCreation(LIdent, u"{forgé}"), Exception);
  EXPECT_THROW(c->ModifierSurEchecCreation(LIdent, u"forgé"), Exception);
  EXPECT_EQ(Compte(n).Etat, ELE_DemandeCreation);
  EXPECT_TRUE(Compte(n).Guid.empty());
  c->ModifierEmail(LIdent, u"c@d");
  EXPECT_EQ(Compte(n).Email, u"c@d");
  // Undone before the fixture's destructor runs: the server's list holds a service that points
  // into Base, which is destroyed there.
  LProxy->SetInvocateurService(nullptr);
  LServeur->SetAutorisationInvocation(nullptr);
  LServeur->GetListeProxies()->Vider();
}

}  // namespace
}  // namespace test_service_vovivev
}  // namespace tessaron
