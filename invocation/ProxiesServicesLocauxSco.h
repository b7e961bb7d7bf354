// The container of a base's school services: creating it creates every
// service registered in its table on the base's proxy list, in the order of
// registration; each service declares its proxies while it is built and
// lives as long as the list holds them.
#pragma once

#include <vector>

#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

// Creates one service on AListe (typically Nouveau<TServiceX>(AListe)).
using TypeCreationServiceSco = void (*)(TListeProxiesServicesInvocables* AListe);

class TProxiesServicesLocauxSco {
 public:
  explicit TProxiesServicesLocauxSco(TListeProxiesServicesInvocables* AListe);

  // Adds a creation to the table (at start-up, from the services' sources);
  // one already present is not added again. Returns true.
  static bool InscrireService(TypeCreationServiceSco ACreation);
  static const std::vector<TypeCreationServiceSco>& ServicesInscrits();
};

}  // namespace tessaron
