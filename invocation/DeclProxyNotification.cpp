/*
 * Builds notification proxies and enters them in the multicast manager, after giving each the
 * invoker its calls leave through.
 */
#include "invocation/DeclProxyNotification.h"

#include "invocation/NotifAS_MiseAJour.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"

namespace tessaron {

void TDeclProxyNotification::DeclarerProxy(const IPtr<IProxyServiceInvocable>& AProxy) {
  AProxy->SetInvocateurService(FInvocateurService);
  FGestInvocateursCS->AjouterProxy(AProxy, apiInvocateurDelencheProxy);
}

IPtr<IProxyServiceInvocable> TDeclProxyNotification::ProxyNotificationDe(
    const IPtr<IInfoServiceInvocable>& AInfo) {
  // The count includes the indices below 3, where numbering of callable methods starts: a count of
  // 5 marks methods 3 and 4.
  for (int32_t k = 3; k < AInfo->GetNombreMethodes(); ++k)
    AInfo->GetInfoMethodeDIndice(k)->FAutorisationsSpeciales |= KAutorisationCleFixe;
  return Nouveau<TProxyGeneriqueServiceInvocable>(AInfo, true, KTypeDeClientNotification);
}

void TImplNotifieurCSMiseAJour::DefinirProxies() {
  DeclarerProxy(ProxyNotification<INotifieurCSMiseAJour>());
}

}  // namespace tessaron
