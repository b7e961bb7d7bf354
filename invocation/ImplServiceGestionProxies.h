// The proxy-exchange service over a proxy list and a multicast manager, and
// the calling side that fetches the proxies of a peer.
#pragma once

#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ServiceGestionProxies.h"
#include "invocation/ServiceInvocable.h"

namespace tessaron {

class TServiceGestionProxies : public TServiceInvocable, public virtual IServiceGestionProxies {
 public:
  TS_CLASSE(TServiceGestionProxies, TServiceInvocable)
  TS_INTERFACES(IServiceGestionProxies)
  // Neither is owned; AGestInvocateursCS may be nil.
  TServiceGestionProxies(TListeProxiesServicesInvocables* AListe,
                         TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS)
      : TServiceInvocable(AListe), FGestInvocateursCS(AGestInvocateursCS) {}

  void RecupererProxies(uint32_t ATypeDeClient,
                        std::vector<IPtr<IProxyServiceInvocable>>& ATableauProxies,
                        IPtr<IGestionDonneesAnnexes>& AGestion,
                        std::vector<IPtr<IProxyServiceInvocable>>& ATableauProxiesNotif) override;

 protected:
  // A generic proxy (synchronous, never offered), RecupererProxies marked 0x100.
  void DeclarerProxies() override;

 private:
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;
};

// The proxy of IServiceGestionProxies: synchronous, never offered to a peer,
// RecupererProxies encrypted with the channel's fixed key.
IPtr<IProxyServiceInvocable> CreerProxyGestionProxies();

// Fetches the peer's proxies through AInvocateur: those offered to the
// invoker's client type join AListe with AInvocateur as invoker; the
// notification proxies join AGestInvocateursCS (when given) so that calls
// arriving through them are broadcast here; the invoker takes the peer's
// annex-data manager. Every exception of the remote call goes on.
void RecupererProxiesDistants(TListeProxiesServicesInvocables* AListe,
                              const IPtr<IInvocateurService>& AInvocateur,
                              TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);

}  // namespace tessaron
