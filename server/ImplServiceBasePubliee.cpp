/*
 * Publishes a service that answers one question: the network identifier of the proxy list
 * belonging to a base. The base is not stored but fetched through a function at each call, so a
 * change of base is followed without recreating the service. The two specialised creators differ
 * only in that function: one reads the current base, the other asks a users' base manager.
 */
#include "server/ImplServiceBasePubliee.h"

#include "database/NetBase.h"
#include "database/NetBaseUTI.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/files/ListeNetBases.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

// Answers for the base given at creation.
class TServiceBasePubliee : public TServiceInvocable, public virtual IServiceBasePubliee {
 public:
  TS_CLASSE(TServiceBasePubliee, TServiceInvocable)
  TS_INTERFACES(IServiceBasePubliee)
  TServiceBasePubliee(TListeProxiesServicesInvocables* AListe, std::function<TNetBase*()> ABase)
      : TServiceInvocable(AListe), FBase(std::move(ABase)) {}

  TGUID IdentifiantReseauBasePubliee() override {
    TNetBase* b = FBase ? FBase() : nullptr;
    // An absent base, one not loaded and one without a list all end in the same exception below.
    TListeProxiesServicesInvocables* l = b && b->EstChargee() ? b->GetListeProxies() : nullptr;
    if (!l) throw Exception(Charger(RS_BasePublieeIntrouvable));
    return l->IdentifiantReseau();
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceBasePubliee>(), false, KTousTypesDeClient));
  }

 private:
  std::function<TNetBase*()> FBase;
};

void CreerServiceBasePubliee(TListeProxiesServicesInvocables* AListe,
                             std::function<TNetBase*()> ABase) {
  // The pointer is dropped here: the proxy on the list keeps the service alive.
  Nouveau<TServiceBasePubliee>(AListe, std::move(ABase));
}

void CreerServiceBasePublieeDonnees(TListeProxiesServicesInvocables* AListe) {
  CreerServiceBasePubliee(AListe, [] { return NetBaseCourante(); });
}

void CreerServiceBasePublieeBaseUtilisateurs(TListeProxiesServicesInvocables* AListe,
                                             IPtr<IGestionNetBaseUtilisateurs> AGestion) {
  // The lambda owns a reference to the manager, which therefore lives as long as the service.
  CreerServiceBasePubliee(
      AListe, [g = std::move(AGestion)]() -> TNetBase* { return g ? g->GetNetBase() : nullptr; });
}

}  // namespace tessaron
