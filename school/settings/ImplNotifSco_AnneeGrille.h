// The year's and the grid's changes announced to the clients of every
// served base: the notification proxies of INotifieurCSAnnee and
// INotifieurCSGrille (asynchronous) on the base's client/server manager,
// their calls going to the other side. Both services publish after the
// commit, so the clients hear of a change once it is for good.
//
// Main thread only.
#pragma once

#include "invocation/DeclProxyNotification.h"

namespace tessaron {

class TImplNotifieurCSAnnee : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override;
};

class TImplNotifieurCSGrille : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override;
};

}  // namespace tessaron
