// Base of every invocable service: once built, it declares one proxy per
// interface it exposes on its proxy list.
#pragma once

#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TServiceInvocable : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceInvocable, TObjetInterfacable)
  // AListe is not owned.
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListe)
      : TObjetInterfacable(true), FListeProxies(AListe) {}

  // Calls DeclarerProxies.
  void AfterConstruction() override;
  // The proxy's service becomes this object; the proxy joins the list.
  void RecenserProxy(const IPtr<IProxyServiceInvocable>& AProxy);
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

 protected:
  // Creates the proxies of the service and hands each to RecenserProxy.
  virtual void DeclarerProxies() = 0;
  TListeProxiesServicesInvocables* FListeProxies;
};

}  // namespace tessaron
