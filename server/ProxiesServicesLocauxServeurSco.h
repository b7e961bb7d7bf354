// The container of a served school base: every service of the base's rows
// (school/frame/ProxiesServicesLocauxSco.h), then each remote call on the
// base made to run in one transaction of it (TGestionDonneesAnnexesBaseXi),
// the proxy-management service over the base's client/server multicast
// manager and the server's file services of the base. Made by the server's
// instanciator, which then hands it to the stored base.
//
// Main thread only.
#pragma once

#include "school/frame/ProxiesServicesLocauxSco.h"

namespace tessaron {

class TProxiesServicesLocauxServeurSco : public TProxiesServicesLocauxSco {
 public:
  TProxiesServicesLocauxServeurSco(TBaseXiSco* ABaseXi, TNetBase* ANetBase);
};

}  // namespace tessaron
