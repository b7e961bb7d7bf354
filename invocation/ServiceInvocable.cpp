/*
 * Wires a finished service to its list: AfterConstruction runs the derived DeclarerProxies, and
 * each proxy gets its service before it joins the list.
 */
#include "invocation/ServiceInvocable.h"

namespace tessaron {

void TServiceInvocable::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  DeclarerProxies();
}

void TServiceInvocable::RecenserProxy(const IPtr<IProxyServiceInvocable>& AProxy) {
  AProxy->SetService(IPtr<IInterface>(static_cast<IInterface*>(this)));
  FListeProxies->AjouterProxy(AProxy);
}

}  // namespace tessaron
