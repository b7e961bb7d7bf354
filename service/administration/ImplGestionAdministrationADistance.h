// Remote administration of a server by the console of its machine: the
// administration pipe (owner and administrators group only, peers checked)
// carrying the service channel, the administration services offered on it,
// the supervisor's login per channel, the server's entry in the list of
// administrable servers, the announcement of its start to the listening
// consoles, the relay of the server's progress, its messages and its stop for
// an update to every connected console, and the server's display name and
// description, kept in its settings file ("PARAMETRESADMINISTRATIONADISTANCE":
// "NOM", "DESCRIPTIF").
//
// Every call but the login's needs a channel whose login succeeded: the login
// (service/administration/ImplServiceAdministrationApplicatifServeur.h) marks that channel
// alone with its user's rights, and hands it the session key.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeVersion.h"
#include "service/application/ContexteExecution.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/update/NotificationsAdministration.h"

namespace tessaron {

// The right of the login methods, served before any session key exists.
inline constexpr char16_t CDroitConnexion[] = u"Connexion";

// Steps of Lancer.
inline constexpr uint8_t KLancerEnregistrer = 1;  // the entry in the list of administrable servers
inline constexpr uint8_t KLancerActiver = 2;      // the pipe accepts consoles
inline constexpr uint8_t KLancerSignaler = 4;     // the consoles are told

class TGestionAdministrationADistance;

struct IGestionAdministrationADistance : public virtual IInterface {
  TS_INTERFACE(IGestionAdministrationADistance, "{4CC6855B-ACCD-4589-98D3-5BFC1D32216C}");
  virtual void Lancer(uint8_t AEtapes) = 0;
  virtual TGestionAdministrationADistance* GetObjetGestion() = 0;
  virtual void MettreAJourVersionInstallation() = 0;
  virtual IPtr<IInterlocuteurLocalServiceCommunication> GetInterlocuteur() = 0;
};

// The pipe name of a server's administration: "\\.\pipe\Corvalis\" and the
// three naming texts and the service identifier, separated by "\".
UString NomTubeAdministration(IInformationApplication* AInformation,
                              IParametresServicesNT* AParametres);
// The announcement pipe of a version: NomTubeSignalement of the first naming
// text, the component identifier, the third naming text and the version,
// followed by "\Declaration".
UString NomTubeAnnonce(IInformationApplication* AInformation, const UString& AIdComposant,
                       const TypeVersion& AVersion);

class TGestionAdministrationADistance : public TObjetInterfacable,
                                        public virtual IGestionAdministrationADistance {
 public:
  TS_CLASSE(TGestionAdministrationADistance, TObjetInterfacable)
  TS_INTERFACES(IGestionAdministrationADistance)
  // Creates the pipe end point and the local interlocutor (not yet active)
  // and reads the labels; subscribes to the update-service client and to the
  // two notifiers, whose broadcasts are relayed to the consoles. Every
  // argument after AParametresServicesNT may be nil.
  TGestionAdministrationADistance(
      IPtr<IInformationApplication> AInformation, UString AIdComposant,
      IPtr<IParametresServicesNT> AParametresServicesNT,
      IPtr<IPersistanceParametresApplicatif> AParametresApplicatif,
      IPtr<IContexteExecution> AContexte, IPtr<IClientBasNiveauSvcMaj> AClientSvcMaj = nullptr,
      IPtr<INotifieurMessagesServeur> ANotifieurMessagesServeur = nullptr,
      IPtr<INotifieurProgression> ANotifieurProgression = nullptr);
  // Declares the services on the interlocutor's list, then the notifications
  // sent to every connected console.
  void AfterConstruction() override;

  // Each step in the order 2, 1, 4; a failure is journalled ("Application",
  // "Echec lancement administration à distance") and not raised.
  void Lancer(uint8_t AEtapes) override;
  TGestionAdministrationADistance* GetObjetGestion() override { return this; }
  void MettreAJourVersionInstallation() override;
  IPtr<IInterlocuteurLocalServiceCommunication> GetInterlocuteur() override {
    return FInterlocuteur;
  }

  const UString& NomTube() const { return FNomTube; }
  const UString& Nom() const { return FNom; }
  const UString& Descriptif() const { return FDescriptif; }
  // Stores, saves the settings, updates the service's description and the list entry.
  void AffecterLibelles(const UString& ANom, const UString& ADescriptif);
  // Adds or updates this server's entry; the version it had before (empty when unchanged).
  TypeVersion EnregistrerDansListe();
  // Tells the console listening on ANomTube that this server started; a
  // console that is absent, not an administrator or silent for 30 s is left.
  void SignalerConsole(const UString& ANomTube);
  // The update service stops the server to update it: every connected
  // console is told, then the stop reason RA_MiseAJour is recorded.
  void ArretPourMiseAJour();
  // The interlocutor's multicast manager; nil once the interlocutor is gone.
  TGestionnaireInvocateursMultiplesCS* GestionnaireMulticast();
  // What StopperApplication does; by default it ends the recorded
  // application's main loop.
  std::function<void()> SurArretDemande;
  // The tick source of the login's challenges (a steady millisecond clock
  // when unset).
  std::function<uint32_t()> HorlogeAuthentification;
  // The data server whose administrators may log in (none when unset: the
  // super-user only).
  std::function<uint32_t()> ServeurDonneesAuthentification;

 protected:
  ~TGestionAdministrationADistance() override;
  // Creates the services of the channel on AListe; subclasses add theirs.
  virtual void DeclarerServices(TListeProxiesServicesInvocables* AListe);
  // Declares on the multicast manager the notification proxies whose calls
  // AInvocateur sends to every console: the stop for an update, the
  // progress and the server's messages.
  virtual void DeclarerNotifications(const IPtr<IInvocateurService>& AInvocateur);

 private:
  void LireLibelles();
  void EnregistrerLibelles();
  void MettreAJourDescriptionServiceNT();

  IPtr<IInformationApplication> FInformation;
  UString FIdComposant;
  IPtr<IParametresServicesNT> FParametresServicesNT;
  IPtr<IPersistanceParametresApplicatif> FParametresApplicatif;
  IPtr<IContexteExecution> FContexte;
  UString FNomTube;
  IPtr<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  UString FNom, FDescriptif;
  TypeVersion FVersionPrecedente;
  std::vector<IPtr<IInterface>> FAnnonces;  // announcements under way
  IPtr<IClientBasNiveauSvcMaj> FClientSvcMaj;
  IPtr<IAbonneClientBasNiveauSvcMaj> FAbonneClientSvcMaj;
  IPtr<INotifieurMessagesServeur> FNotifieurMessagesServeur;
  IPtr<INotificationMessagesServeur> FAbonneMessagesServeur;
  IPtr<INotifieurProgression> FNotifieurProgression;
  IPtr<INotificationsProgression> FAbonneProgression;
};

// The manager registered in the service locator; nil when none.
IPtr<IGestionAdministrationADistance> GetGestionAdministrationADistance();

}  // namespace tessaron
