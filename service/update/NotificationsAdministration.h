// What a server relays to its administration consoles: the notifiers of its
// progress and of its messages for the administrators (each a multi-invoker
// to which the remote administration subscribes), the update-service
// client's subscription to the stop for an update, and the declarations of
// the notification proxies that carry these broadcasts to every console.
#pragma once

#include <vector>

#include "foundation/serialisation/InformationApplication.h"
#include "foundation/services/InvocateurMultiple.h"
#include "invocation/DeclProxyNotification.h"
#include "service/update/IntfSvcMaj.h"
#include "service/update/NotificationsProgression.h"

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

// The process's low-level client of the update service (service/update/ClientSvcMaj.h).
// The operations that reach the update service (ChercherDerniereVersionEx to
// InstallerVersionAEchoue) raise a silent abort (EAbort) "La connexion avec
// le service de mise à jour n'est pas établie." until it said it is ready.
// Main thread.
struct IClientBasNiveauSvcMaj : public virtual IInterface {
  TS_INTERFACE(IClientBasNiveauSvcMaj, "{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
  virtual IPtr<IInformationApplication> GetInfosApplication() = 0;
  virtual TypeParamClientSvcMaj GetParam() = 0;
  // Stores and saves the settings; tells the update service when the options
  // it acts on changed and it is ready (silently nothing otherwise).
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  // The update service said it is ready (PretAServir).
  virtual bool EstConnecte() = 0;
  // The program was started by the update service (switch "maj" or "testmaj").
  virtual bool EstLanceParServiceMaj() = 0;
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
  virtual void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) = 0;
  virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
  virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
  virtual int32_t NombreAutresClientsDeMemeExecutable() = 0;
  virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual bool DroitDEcrireDans(const UString& ACheminUnc) = 0;
  virtual UString GetJournal(const std::vector<UString>& ACategories, int32_t AIndiceJournal) = 0;
  virtual bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) = 0;
  // Adds the reconnection to the idle main-loop services and waits for the
  // update service (AttendreConnexionServiceMaj).
  virtual void Demarrer() = 0;
  // Opens the channel when it is not and runs the main loop until the update
  // service is ready, the channel stops, or 3000 ms have passed.
  virtual void AttendreConnexionServiceMaj() = 0;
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
