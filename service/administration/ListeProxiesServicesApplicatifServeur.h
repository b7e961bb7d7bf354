// The list of the application's own invocable services (those that belong to
// no base) that the server publishes to its clients. It is born holding the
// proxy-management service, so that a client can discover the others.
#pragma once

#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TListeProxiesServicesApplicatifServeur : public TListeProxiesServicesInvocables {
 public:
  TListeProxiesServicesApplicatifServeur();
};

}  // namespace tessaron
