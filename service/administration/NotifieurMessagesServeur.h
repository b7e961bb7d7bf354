// The server's single point from which the news that a message for the
// administrators was added reaches every interested party (the browser
// console, the remote administration): a multi-invoker of
// INotificationMessagesServeur. Main thread only.
#pragma once

#include "service/update/NotificationsAdministration.h"

namespace tessaron {

class TNotifieurMessagesServeur : public TObjetInterfacable,
                                  public virtual INotifieurMessagesServeur {
 public:
  TS_CLASSE(TNotifieurMessagesServeur, TObjetInterfacable)
  TS_INTERFACES(INotifieurMessagesServeur)
  TNotifieurMessagesServeur();
  // Always the same multi-invoker; a call of SurAjoutMessage on its
  // invoker reaches every subscriber, none when there is none.
  IPtr<IInvocateurMultiple<INotificationMessagesServeur>> GetNotification() override {
    return FInvocateur;
  }

 private:
  IPtr<IInvocateurMultiple<INotificationMessagesServeur>> FInvocateur;
};

}  // namespace tessaron
