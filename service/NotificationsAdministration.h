// What a server relays to its administration consoles: the notifiers of its
// progress and of its messages for the administrators (each a multi-invoker
// to which the remote administration subscribes), the update-service
// client's subscription to the stop for an update, and the declarations of
// the notification proxies that carry these broadcasts to every console.
#pragma once

#include "foundation/services/InvocateurMultiple.h"
#include "invocation/DeclProxyNotification.h"
#include "service/IntfSvcMaj.h"
#include "service/NotificationsProgression.h"

namespace tessaron {

// The server's single point from which a new message for the administrators
// reaches every interested party.
struct INotifieurMessagesServeur : public virtual IInterface {
  TS_INTERFACE(INotifieurMessagesServeur, "{ECE7903D-F2FB-4D53-A360-FBE5ED524F94}");
  virtual IPtr<IInvocateurMultiple<INotificationMessagesServeur>> GetNotification() = 0;
};

// The source of the server's progress notifications.
struct INotifieurProgression : public virtual IInterface {
  TS_INTERFACE(INotifieurProgression, "{0C12106D-0735-428E-A452-18B72C609A1C}");
  virtual IPtr<IInvocateurMultiple<INotificationsProgression>> GetNotification() = 0;
};

// Told when the update service stops the program to update it.
struct IAbonneClientBasNiveauSvcMaj : public virtual IInterface {
  TS_INTERFACE(IAbonneClientBasNiveauSvcMaj, "{87AE5C1E-082B-4FB0-B295-C196F794376D}");
  virtual void SurArretPourMaj() = 0;
};

// The process's client of the update service, as far as its subscribers go.
struct IClientBasNiveauSvcMaj : public virtual IInterface {
  TS_INTERFACE(IClientBasNiveauSvcMaj, "{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
  virtual void Abonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& AAbonne) = 0;
  virtual void Desabonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& AAbonne) = 0;
};

// The notifier registered in the service locator; nil when none.
IPtr<INotifieurMessagesServeur> GetNotifieurMessagesServeur();

// The notification of the progress of the server's long operations.
class TImplNotifieurCSProgression : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override;
};

// The notification of a new message for the administrators.
class TImplNotifieurCSMessagesServeur : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override;
};

}  // namespace tessaron
