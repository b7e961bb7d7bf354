// The published base's identity asked by a client of another process: the
// identifier of the base's proxy list, or "Base publiée introuvable" while
// there is no loaded base with a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/NetBase.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "invocation/Interlocuteur.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "server/ImplServiceBasePubliee.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {
namespace test_service_base_publiee {
namespace {

// A stored base loaded or not, as the test says.
class TNetBaseSbp : public TNetBase {
 public:
  TS_CLASSE(TNetBaseSbp, TNetBase)
  TNetBaseSbp() : TNetBase(0, nullptr, 0, nullptr, nullptr) {}
  bool EstChargee() override { return Chargee; }
  bool Chargee = false;
};

class ServiceBasePubliee : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Serveur->SetAutorisationInvocation(Canal);
    CreerServiceBasePubliee(Serveur->GetListeProxies(), [this] { return Base; });
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceBasePubliee>(),
                                                     false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  TGUID Demander() { return As<IServiceBasePubliee>(Proxy)->IdentifiantReseauBasePubliee(); }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<essai::TCanalDroitsEssai> Canal = Nouveau<essai::TCanalDroitsEssai>();
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<TNetBaseSbp> Net = Nouveau<TNetBaseSbp>();
  TNetBase* Base = nullptr;
};

TEST_F(ServiceBasePubliee, IdentifiantDeLaListeDeLaBaseChargee) {
  struct TCas {
    const char* Nom;
    bool AvecBase, Chargee, AvecListe;
  };
  for (const TCas& c : {TCas{"aucune base", false, false, false},
                        TCas{"base fermée gardant sa liste", true, false, true},
                        TCas{"base chargée sans liste", true, true, false},
                        TCas{"base chargée", true, true, true}}) {
    SCOPED_TRACE(c.Nom);
    Base = c.AvecBase ? Net.get() : nullptr;
    Net->Chargee = c.Chargee;
    Net->SetListeProxies(c.AvecListe ? new TListeProxiesServicesInvocables : nullptr);
    if (c.AvecBase && c.Chargee && c.AvecListe) {
      EXPECT_EQ(Demander(), Net->GetListeProxies()->IdentifiantReseau());
      continue;
    }
    try {
      Demander();
      ADD_FAILURE() << "identifiant donné";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Base publiée introuvable");
    }
  }
  // Each call was checked against a declared right: the method stays
  // callable where the channel checks rights.
  EXPECT_EQ(Canal->Droits, std::vector<UString>(4, u"Base.Lire"));
}

// A new list, as a base completed again gets, has a new identifier.
TEST_F(ServiceBasePubliee, UneNouvelleListeChangeLIdentifiant) {
  Base = Net.get();
  Net->Chargee = true;
  Net->SetListeProxies(new TListeProxiesServicesInvocables);
  const TGUID LAvant = Demander();
  Net->SetListeProxies(new TListeProxiesServicesInvocables);
  EXPECT_NE(Demander(), LAvant);
}

}  // namespace
}  // namespace test_service_base_publiee
}  // namespace tessaron
