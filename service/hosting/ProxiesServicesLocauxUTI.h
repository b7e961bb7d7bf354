// The list of the users base's invocable services, built for one users
// base: the annex-data manager that runs each remote call in a transaction
// of its own ("SIMULATION" always rolled back, any other annex refused
// before the call runs), the proxy-management service over the base's
// client/server multicast manager (clients fetch the list's proxies and its
// annex-data manager through it), the users-base services in their order
// (service/base/ServiceBaseUtilisateurs.h), then the Live@edu account
// service on the base's accounts table. The services live as long as the
// list. Published on an interlocutor, the list is withdrawn from it when
// freed. Main thread only.
#pragma once

#include "invocation/Interlocuteur.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TBaseXiUTI;

class TProxiesServicesLocauxUTI : public TListeProxiesServicesInvocables {
 public:
  // ABase is not owned; it outlives the list.
  explicit TProxiesServicesLocauxUTI(TBaseXiUTI* ABase);
  ~TProxiesServicesLocauxUTI() override;

  // Calls through AInterlocuteur reach the list's services, AContexte
  // turning the callers' Idents into the base's numbers; once only.
  void Publier(const IPtr<IInterlocuteur>& AInterlocuteur,
               const IPtr<IContexteSerialisation>& AContexte);
  const IPtr<IInterlocuteur>& Publication() const { return FPublication; }

 private:
  IPtr<IInterlocuteur> FPublication;
  IPtr<IContexteSerialisation> FContexte;
};

}  // namespace tessaron
