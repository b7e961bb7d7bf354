// Notifications relayed to the administration consoles.
#include "service/update/NotificationsAdministration.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

// Finds the server-message notifier through the typed extension lookup, and has each of the two
// proxy declarers, when DefinirProxies is called, declare the proxy of one notification interface.
IPtr<INotifieurMessagesServeur> GetNotifieurMessagesServeur() {
  return GetExtensionTypee<INotifieurMessagesServeur>();
}

void TImplNotifieurCSProgression::DefinirProxies() {
  DeclarerProxy(ProxyNotification<INotificationsProgression>());
}

void TImplNotifieurCSMessagesServeur::DefinirProxies() {
  DeclarerProxy(ProxyNotification<INotificationMessagesServeur>());
}

}  // namespace tessaron
