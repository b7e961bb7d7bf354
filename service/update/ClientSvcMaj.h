// The client of the update service: the low-level client that holds the
// channel to the update service (service/update/CanalSvcMaj.h), forwards the
// operations of IClientBasNiveauSvcMaj to it, offers it INotifClientSvcMaj and
// IServiceClientSvcMaj, waits for it and reconnects every 30 s; and the
// high-level client (IClientSvcMaj) with the two procedures that search for,
// download and install a newer version.
//
// The services offered to the update service travel with the channel's fixed
// key (special authorisation 256) and are offered only to a peer announcing
// the update service's type (64): they live on this client's own channel,
// whose socket and listener are checked to be the update service's before
// anything is read. Everything runs on the main thread; the ticks of the
// reconnection and of the connection wait are those of the main loop's clock.
#pragma once

#include <cstdint>
#include <vector>

#include "invocation/Interlocuteur.h"
#include "service/update/IntfSvcMaj.h"
#include "service/update/NotificationsAdministration.h"

namespace tessaron {

struct IInterlocuteurLocalServiceCommunication;
struct IPersistanceParametresApplicatif;
struct IPointDAttacheCanauxCommunication;
class TTimeoutInterlocuteurServiceCommunication;
class TAbonneSvcMaj;
class TAbonneReinitWinhttpClientSvcMaj;
class TServiceReconnexionServeurSvcMaj;

// The type the update service announces on its channel (the client's
// services are offered to it alone); the client announces KTypeDeClientMiseAJour.
inline constexpr uint32_t KTypeDeClientServiceMaj = 64;
// The limits of the client, in milliseconds.
inline constexpr uint32_t KDelaiAppelSvcMaj = 30000;
inline constexpr uint32_t KDelaiAttenteConnexionSvcMaj = 3000;
inline constexpr uint32_t KDelaiReconnexionSvcMaj = 30000;
// How often a failed installation is retried (passed to InstallerVersionAEchoue).
inline constexpr int32_t KIntervalleEchecInstallationSvcMaj = 5;

// The update-service code of a product (TypeProduitCorvalis), empty for the
// undefined one; of an application kind: 0 to 6 "monoposte", "client",
// "serveur", "relais", "net", "controleur", "serviceweb", empty otherwise.
UString CodeProduitSvcMaj(uint8_t AProduit);
UString CodeGenreApplicationSvcMaj(int32_t AGenre);

class TClientBasNiveauSvcMaj : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
 public:
  TS_CLASSE(TClientBasNiveauSvcMaj, TObjetInterfacable)
  TS_INTERFACES(IClientBasNiveauSvcMaj)
  // Reads the settings (ADefaut when the file has none; see the .cpp),
  // builds the description of the process and the channel on APointDAttache
  // (nil: the update service's pipe); with ADemarrer, Demarrer.
  TClientBasNiveauSvcMaj(IPtr<IInformationApplication> AInformation, bool ADemarrer,
                         const TypeParamClientSvcMaj& ADefaut,
                         IPtr<TTimeoutInterlocuteurServiceCommunication> ATimeout,
                         IPtr<IPointDAttacheCanauxCommunication> APointDAttache = nullptr);

  IPtr<IInformationApplication> GetInfosApplication() override { return FInformation; }
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override;
  // Ready, and this side holds the service's proxies.
  bool EstConnecte() override { return FConnecte && FServiceServeur; }
  bool EstLanceParServiceMaj() override { return FLanceParServiceMaj; }
  TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override { FMeilleureVersion = AVersion; }
  void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) override;
  bool VersionDisponible(const TypeVersion& AVersion) override;
  void TelechargerVersion(const TypeVersion& AVersion) override;
  int32_t NombreAutresClientsDeMemeExecutable() override;
  void InstallerVersion(const TypeVersion& AVersion) override;
  bool ServiceTelechargementAccessible() override;
  bool DroitDEcrireDans(const UString& ACheminUnc) override;
  UString GetJournal(const std::vector<UString>& ACategories, int32_t AIndiceJournal) override;
  bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) override;
  void Demarrer() override;
  void AttendreConnexionServiceMaj() override;
  void Abonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& AAbonne) override;
  void Desabonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& AAbonne) override;

  // The proxy-setting change reaches the update service when it is ready.
  void ValiderParametresWinhttp();
  // What the update service learns of this process (effective options
  // recomputed first).
  TypeInfoMajSvcMaj GetInfoMaj();
  // The reason cleared, then the stop-permission handler.
  bool ArretPossiblePourMaj(UString& ARaisonRefus);
  // The update service stops the program: ARelancer unless it started it;
  // not ready any more; the main loop told to quit; every subscriber told.
  void ArretPourMaj(bool& ARelancer);
  // True once the update service asked for the stop.
  bool ArretDemande() const { return FArretDemande; }
  // PretAServir: ready; a pending connection wait ends.
  void SurPretAServir();
  // Lets go of the channel, the reconnection and the subscriptions (the
  // destructor does it too; the object is unusable afterwards).
  void Fermer();

  // The handlers of the notifications, nothing here.
  virtual void SurNouvelleVersionDisponible(const TypeVersion&) {}
  virtual void SurProgressionTelechargement(int32_t, int32_t) {}
  // Whether a stop for an update is allowed now: yes, with no reason.
  virtual bool SurArretPossiblePourMaj(UString& ARaisonRefus);

  // The channel's events (TAbonneSvcMaj).
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur);
  void SurDeconnexion();
  IInterlocuteurLocalServiceCommunication* Interlocuteur() const { return FInterlocuteur.get(); }
  TTimeoutInterlocuteurServiceCommunication* Timeout() const { return FTimeout.get(); }
  // Where the pending connection wait's flag is (nil: none).
  void DeclPtrAttenteTerminee(bool* APtr) { FPtrAttenteTerminee = APtr; }

 protected:
  ~TClientBasNiveauSvcMaj() override;

 private:
  // The effective options into FInfoMaj; true when they changed.
  bool RecalculerOptionsEffectives();
  void LireParametres(const TypeParamClientSvcMaj& ADefaut);
  void EnregistrerParametres();
  void ConstruireInfoMaj();
  // The proxy of the update service; raises the silent abort when not ready.
  IServiceServeurSvcMaj& ServiceServeur();

  IPtr<IInformationApplication> FInformation;
  IPtr<TTimeoutInterlocuteurServiceCommunication> FTimeout;
  IPtr<IPersistanceParametresApplicatif> FFichierParametres;
  TypeParamClientSvcMaj FParam;
  uint32_t FIdProcessus = 0;
  bool FLanceParServiceMaj = false;
  TypeInfoMajSvcMaj FInfoMaj;
  IPtr<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  IPtr<TAbonneSvcMaj> FAbonneSvcMaj;
  IPtr<TAbonneReinitWinhttpClientSvcMaj> FAbonneReinitWinhttp;
  IPtr<TServiceReconnexionServeurSvcMaj> FReconnexion;
  IPtr<IServiceServeurSvcMaj> FServiceServeur;
  bool* FPtrAttenteTerminee = nullptr;
  bool FConnecte = false;
  TypeVersion FMeilleureVersion;
  std::vector<IPtr<IAbonneClientBasNiveauSvcMaj>> FAbonnes;
  bool FFerme = false;
  bool FArretDemande = false;
};

class TClientBasNiveauSvcMajNonGraphique : public TClientBasNiveauSvcMaj {
 public:
  TS_CLASSE(TClientBasNiveauSvcMajNonGraphique, TClientBasNiveauSvcMaj)
  // Synchronous calls limited to KDelaiAppelSvcMaj.
  TClientBasNiveauSvcMajNonGraphique(
      IPtr<IInformationApplication> AInformation, bool ADemarrer,
      const TypeParamClientSvcMaj& ADefaut,
      IPtr<IPointDAttacheCanauxCommunication> APointDAttache = nullptr);
};

// The server's client: no stop for an update while exclusive mode is active.
class TClientBasNiveauSvcMajNonGraphiqueAvecBase : public TClientBasNiveauSvcMajNonGraphique {
 public:
  TS_CLASSE(TClientBasNiveauSvcMajNonGraphiqueAvecBase, TClientBasNiveauSvcMajNonGraphique)
  using TClientBasNiveauSvcMajNonGraphique::TClientBasNiveauSvcMajNonGraphique;
  // False with "Le serveur est en mode exclusif." while exclusive mode is on.
  bool SurArretPossiblePourMaj(UString& ARaisonRefus) override;
};

// The high-level client over a low-level one.
class TClientSvcMaj : public TObjetInterfacable, public virtual IClientSvcMaj {
 public:
  TS_CLASSE(TClientSvcMaj, TObjetInterfacable)
  TS_INTERFACES(ISourceJournalEvenements, IClientSvcMaj)
  explicit TClientSvcMaj(IPtr<IClientBasNiveauSvcMaj> AClient)
      : TObjetInterfacable(true), FClient(std::move(AClient)) {}

  void LireJournalEvenements(const std::vector<UString>& ACategories, int32_t AIndiceJournal,
                             TDocumentXML& ADocument) override;
  bool EstConnecte() override { return FClient->EstConnecte(); }
  bool ServiceTelechargementAccessible() override {
    return FClient->ServiceTelechargementAccessible();
  }
  TypeParamClientSvcMaj GetParam() override { return FClient->GetParam(); }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FClient->SetParam(AParam); }
  IPtr<IInformationApplication> GetInfosApplication() override {
    return FClient->GetInfosApplication();
  }
  TypeVersion GetMeilleureVersion() override { return FClient->GetMeilleureVersion(); }
  void Demarrer() override { FClient->Demarrer(); }
  void AttendreConnexionServiceMaj() override { FClient->AttendreConnexionServiceMaj(); }
  // Nothing here.
  void MettreAJourSelonParametres() override {}
  const IPtr<IClientBasNiveauSvcMaj>& ClientBasNiveau() const { return FClient; }

 protected:
  IPtr<IClientBasNiveauSvcMaj> FClient;
};

class TClientSvcMajNonGraphique : public TClientSvcMaj {
 public:
  TS_CLASSE(TClientSvcMajNonGraphique, TClientSvcMaj)
  using TClientSvcMaj::TClientSvcMaj;
  // The latest version (forced search unless AAutomatique), installed when
  // newer and allowed: always when started by the update service or asked
  // by hand; automatically only with MajDemarrage and when its installation
  // has not already failed. Errors swallowed when AAutomatique.
  virtual void ChercherEtInstallerDerniereVersion(bool AAutomatique);
  // AVersion recorded as the best; installed when newer than the running
  // one and allowed (ASeulementSiDisponible: automatically only once the
  // update service has it). Errors swallowed when AAutomatique.
  virtual void InstallerVersionChoisie(const TypeVersion& AVersion, bool ASeulementSiDisponible,
                                       bool AAutomatique);
  void MettreAJourSelonParametres() override;

 private:
  // Downloaded when the update service does not have it, then installed.
  void Installer(const TypeVersion& AVersion, bool ADisponible);
};

class TClientSvcMajNonGraphiquePrincipal : public TClientSvcMajNonGraphique,
                                           public virtual IClientSvcMajPrincipal {
 public:
  TS_CLASSE(TClientSvcMajNonGraphiquePrincipal, TClientSvcMajNonGraphique)
  TS_INTERFACES(IClientSvcMajPrincipal)
  using TClientSvcMajNonGraphique::TClientSvcMajNonGraphique;
  bool VerifierMiseAJour(bool AAutomatique) override;
};

}  // namespace tessaron
