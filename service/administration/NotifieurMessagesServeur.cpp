#include "service/administration/NotifieurMessagesServeur.h"

namespace tessaron {

TNotifieurMessagesServeur::TNotifieurMessagesServeur()
    : TObjetInterfacable(true),
      FInvocateur(IPtr<IInvocateurMultiple<INotificationMessagesServeur>>(
          dynamic_cast<IInvocateurMultiple<INotificationMessagesServeur>*>(
              CreerInvocateurMultiple(InfoType<IPtr<INotificationMessagesServeur>>()).get()))) {}

}  // namespace tessaron
