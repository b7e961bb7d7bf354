// Declarations of notification proxies: a local broadcast of their interface
// is sent to the other side through an invoker.
#pragma once

#include "invocation/InvocateurMultipleCS.h"

namespace tessaron {

class TDeclProxyNotification {
 public:
  TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS,
                         const IPtr<IInvocateurService>& AInvocateurService)
      : FGestInvocateursCS(AGestInvocateursCS), FInvocateurService(AInvocateurService) {}
  virtual ~TDeclProxyNotification() = default;

  // Runs the declaration of T: the object exists only for it.
  template <class T>
  static void Declarer(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS,
                       const IPtr<IInvocateurService>& AInvocateurService) {
    T(AGestInvocateursCS, AInvocateurService).DefinirProxies();
  }

  virtual void DefinirProxies() = 0;

 protected:
  // The proxy's invoker becomes FInvocateurService; the proxy joins the
  // manager with apiInvocateurDelencheProxy.
  void DeclarerProxy(const IPtr<IProxyServiceInvocable>& AProxy);
  // A generic proxy of I for notifications: asynchronous, mask 128, every
  // method marked 0x100.
  template <class I>
  static IPtr<IProxyServiceInvocable> ProxyNotification() {
    return ProxyNotificationDe(InfoServiceInvocable<I>());
  }
  static IPtr<IProxyServiceInvocable> ProxyNotificationDe(const IPtr<IInfoServiceInvocable>& AInfo);

  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS;
  IPtr<IInvocateurService> FInvocateurService;
};

// The notification of a server stopping for an update.
class TImplNotifieurCSMiseAJour : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override;
};

}  // namespace tessaron
