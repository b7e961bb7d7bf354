// The server's message notifier and the list of the application's services.
#include <gtest/gtest.h>

#include "invocation/ServiceGestionProxies.h"
#include "service/administration/ListeProxiesServicesApplicatifServeur.h"
#include "service/administration/NotifieurMessagesServeur.h"
#include "service/update/IntfSvcMaj.h"

namespace tessaron {
namespace {

// Checks that the notifier keeps one invoker whose calls reach whoever is subscribed at that
// moment, and that a new list of services already holds the proxy management. The subscriber here
// stores each notice as one text, title first, so a test can compare whole histories: who received
// which message, and in what order.
class TAbonneMessagesEssai : public TObjetInterfacable,
                             public virtual INotificationMessagesServeur {
 public:
  TS_CLASSE(TAbonneMessagesEssai, TObjetInterfacable)
  TS_INTERFACES(INotificationMessagesServeur)
  TAbonneMessagesEssai() : TObjetInterfacable(true) {}
  void SurAjoutMessage(const UString& AMessage, const UString& ATitre) override {
    Recus.push_back(ATitre + u"|" + AMessage);
  }
  std::vector<UString> Recus;
};

TEST(NotifieurMessagesServeur, UnSeulInvocateurQuiDiffuseAuxAbonnes) {
  auto n = Nouveau<TNotifieurMessagesServeur>();
  const auto LInvocateur = n->GetNotification();
  ASSERT_TRUE(LInvocateur);
  // The same pointer twice: subscriptions made through one result of GetNotification must serve
  // callers that ask for it again, as the m1 and m2 sends do.
  EXPECT_EQ(n->GetNotification().get(), LInvocateur.get());
  // No subscriber: nothing happens.
  LInvocateur->GetInvocateur()->SurAjoutMessage(u"m0", u"t0");
  auto a = Nouveau<TAbonneMessagesEssai>();
  auto b = Nouveau<TAbonneMessagesEssai>();
  LInvocateur->Abonner(IPtr<INotificationMessagesServeur>(a));
  LInvocateur->Abonner(IPtr<INotificationMessagesServeur>(b));
  n->GetNotification()->GetInvocateur()->SurAjoutMessage(u"m1", u"t1");
  LInvocateur->Desabonner(IPtr<INotificationMessagesServeur>(a));
  n->GetNotification()->GetInvocateur()->SurAjoutMessage(u"m2", u"t2");
  // The first subscriber left before m2, so it holds m1 alone; the second holds both in sending
  // order.
  EXPECT_EQ(a->Recus, std::vector<UString>{u"t1|m1"});
  EXPECT_EQ(b->Recus, (std::vector<UString>{u"t1|m1", u"t2|m2"}));
}

TEST(ListeProxiesServicesApplicatifServeur, NaitAvecLaGestionDesProxies) {
  TListeProxiesServicesApplicatifServeur l;
  // The one entry is the proxy of IServiceGestionProxies itself, present without any registration
  // by the test.
  EXPECT_EQ(l.Nombre(), 1);
  ASSERT_TRUE(l.ProxyRecense(IServiceGestionProxies::IID));
  IPtr<IServiceGestionProxies> s = l.GetService<IServiceGestionProxies>();
  ASSERT_TRUE(s);
  // The service answers for its own list (its proxy is never offered).
  std::vector<IPtr<IProxyServiceInvocable>> LProxies, LNotif;
  IPtr<IGestionDonneesAnnexes> LGestion;
  s->RecupererProxies(1, LProxies, LGestion, LNotif);
  EXPECT_TRUE(LProxies.empty());
  EXPECT_TRUE(LNotif.empty());
}

}  // namespace
}  // namespace tessaron
