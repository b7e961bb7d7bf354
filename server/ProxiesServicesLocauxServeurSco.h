// The local services of a served school base: every school service
// registered for the bases (school/base/ServicesInscrits.h), the
// proxy-management service over the base's client/server multicast
// manager, and the server's file services of the base; each remote call on
// them runs in one transaction of the base (TGestionDonneesAnnexesBaseXi).
// Made by the server's instanciator on the list it then attaches to the
// stored base.
//
// Main thread only.
#pragma once

#include "invocation/ProxiesServicesLocauxSco.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

class TProxiesServicesLocauxServeurSco : public TProxiesServicesLocauxSco {
 public:
  // Creates the services on AListe (not owned; it holds them).
  TProxiesServicesLocauxServeurSco(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi,
                                   TNetBase* ANetBase);
};

}  // namespace tessaron
