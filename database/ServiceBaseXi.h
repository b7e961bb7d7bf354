// The service accessor of a base: the services, verifiers and stored forms
// reach a base's service of interface I through Service<I>(base), which asks
// the base's list of invocable service proxies. A named accessor of one
// interface (GetServiceCoordonnees ...) is declared beside its interface and
// calls this one.
#pragma once

#include "database/BaseXi.h"
#include "foundation/noyau/Format.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/Ressources.h"

namespace tessaron {

// The base's service of interface I as its list of service proxies gives it
// (nil when the proxy's object does not implement I); nil for no base or a
// base that holds no list. Raises the list's error ("Service non recensé")
// when the list has no proxy of I. Nothing is cached.
template <class I>
IPtr<I> Service(const TBaseXi* ABase) {
  TListeProxiesServicesInvocables* LListe = ABase ? ABase->ListeProxies() : nullptr;
  if (!LListe) return nullptr;
  return LListe->GetService<I>();
}

// The base's service of interface I; raises "Service non recensé %s" (with
// the interface's GUID) when there is none.
template <class I>
IPtr<I> ServiceRequis(const TBaseXi* ABase) {
  IPtr<I> s = Service<I>(ABase);
  if (!s) throw Exception(Format(RS_ServiceNonRecense, {I::IID.VersTexte()}));
  return s;
}

// The service I when the list declares it; none otherwise (no raise).
template <class I>
IPtr<I> ServiceRecense(const TListeProxiesServicesInvocables* AListe) {
  if (!AListe || !AListe->ProxyRecense(I::IID)) return nullptr;
  return AListe->GetService<I>();
}

// The service I when the base's list declares it; none otherwise (no raise).
template <class I>
IPtr<I> ServiceRecense(const TBaseXi* ABase) {
  return ServiceRecense<I>(ABase ? ABase->ListeProxies() : nullptr);
}

}  // namespace tessaron
