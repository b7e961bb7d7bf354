// The publication administration: one long-lived object through which every
// front end puts the data server in and out of service (with the
// administration journal's entries), disconnects a client, and reads and
// changes the data server's publication parameters (UDP presence, ports,
// listening address, each change saved in the connection-parameters store)
// and whether the last base is loaded at start.
//
// While it lives it is one of the data server's checks before going into
// service: the school version refuses while the super user has no password
// of at least 8 characters (unless the options allow an empty one).
//
// TAuxSWPublicationServeur is the SOAP services' adapter: it takes the
// administration from the service locator at each call and turns the two
// expected refusals into the services' faults. Nothing here is remotely
// callable by itself: the services that call it check the administrator.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Resultat.h"
#include "network/ContextesActivation.h"
#include "network/TypesCommIp.h"
#include "service/hosting/IntfServiceServeurDonnees.h"

namespace tessaron {

struct IAdminJournalEvenement;
struct IGestionBaseDemarrageServeur;
struct IInformationApplication;
struct IServeur;
struct IStockageParametresConnexionServeur;
class TBaseXiUTI;

TS_RESOURCESTRING(
    RS_MotDePasseSPRObligatoire,
    u"Vous devez attribuer un mot de passe au SPR pour mettre la base en service.\r\n"
    u"De même, définissez, pour les utilisateurs administratifs, un identifiant et un "
    u"mot de passe indispensables pour se connecter à la base.");
TS_RESOURCESTRING(RS_ChargementBaseObligatoireService,
                  u"%s étant associé à un service Windows, le chargement automatique de la base "
                  u"est obligatoire.");

// A refused publication setting.
TS_DECLARER_EXCEPTION(EExceptionGestionPublication, Exception);

struct IAdministrationGestionPublication : public virtual IInterface {
  TS_INTERFACE(IAdministrationGestionPublication, "{810FB86A-5195-462A-8F3E-7A0B8B74D31B}");
  virtual void ArreterMiseEnService(const TypeContexteDesactivation& AContexte) = 0;
  virtual void MettreEnService(const TypeContexteActivation& AContexte) = 0;
  // Always false.
  virtual bool EstMiseEnServiceRefusee() = 0;
  virtual void InitialiserParametres() = 0;
  virtual void DeconnecterClient(uint32_t AIdentConnexion) = 0;
  virtual bool GetActiverUDP() = 0;
  virtual void SetActiverUDP(bool AValeur) = 0;
  virtual void GetPortUDP(UString& APort) = 0;
  virtual void SetPortUDP(const UString& APort) = 0;
  virtual void GetPortTCP(UString& APort) = 0;
  virtual void SetPortTCP(const UString& APort) = 0;
  virtual void SetAdresseEcoute(const UString& AAdresse) = 0;
  virtual void GetAdresseEcoute(UString& AAdresse) = 0;
  virtual bool GetRechargerDerniereBase() = 0;
  virtual void SetRechargerDerniereBase(bool AValeur) = 0;
};

class TAdminServeurPublication : public TObjetInterfacable,
                                 public virtual IAdministrationGestionPublication {
 public:
  TS_CLASSE(TAdminServeurPublication, TObjetInterfacable)
  TS_INTERFACES(IAdministrationGestionPublication)
  // Whether the program is installed as a service.
  using TEstServiceInstalle = std::function<bool()>;

  // AServeur: the data server (required); the others may be nil (no store:
  // nothing saved; no journal: nothing journalled; no start-up setting:
  // false, and setting it does nothing). AEstService: the service manager's
  // record when unset. With AControler, subscribes the super-user check to
  // the data server's question before going into service.
  TAdminServeurPublication(IPtr<IInformationApplication> AInformation, IPtr<IServeur> AServeur,
                           IPtr<IStockageParametresConnexionServeur> AStockage,
                           IPtr<IAdminJournalEvenement> AJournal,
                           IPtr<IGestionBaseDemarrageServeur> ABaseDemarrage,
                           TEstServiceInstalle AEstService = {}, bool AControler = true);
  ~TAdminServeurPublication() override;

  void ArreterMiseEnService(const TypeContexteDesactivation& AContexte) override;
  void MettreEnService(const TypeContexteActivation& AContexte) override;
  bool EstMiseEnServiceRefusee() override { return false; }
  void InitialiserParametres() override;
  void DeconnecterClient(uint32_t AIdentConnexion) override;
  bool GetActiverUDP() override;
  void SetActiverUDP(bool AValeur) override;
  void GetPortUDP(UString& APort) override;
  void SetPortUDP(const UString& APort) override;
  void GetPortTCP(UString& APort) override;
  void SetPortTCP(const UString& APort) override;
  void SetAdresseEcoute(const UString& AAdresse) override;
  void GetAdresseEcoute(UString& AAdresse) override;
  bool GetRechargerDerniereBase() override;
  void SetRechargerDerniereBase(bool AValeur) override;

  // The check run before going into service: raises
  // EErreurMiseEnServiceMdPAdminNonValide when the super user's password is
  // refused.
  void ControlerSuperUtilisateur(const TypeContexteActivation& AContexte);
  // MettreEnService asked by the browser console: the super user's password
  // is checked even when the server's own activations are not (a new server
  // serves its first base before anyone gave that password), so that the
  // console asks for it.
  void MettreEnServiceDepuisConsole(const TypeContexteActivation& AContexte);

 protected:
  // Whether the super user's password allows going into service.
  virtual bool MotDePasseSuperUtilisateurValide() = 0;

 private:
  // The data server's publication parameters into the store; the store's
  // other values (the receiving guard) are kept.
  void Sauver();
  void Journaliser(const UString& ACategorie, int32_t AStatut, const UString& ATexte);
  void Abonner(bool AAbonner);

  IPtr<IInformationApplication> FInformation;
  IPtr<IServeur> FServeur;
  IPtr<IStockageParametresConnexionServeur> FStockage;
  IPtr<IAdminJournalEvenement> FJournal;
  IPtr<IGestionBaseDemarrageServeur> FBaseDemarrage;
  TEstServiceInstalle FEstService;
  bool FControle;
};

// The data-servers service registered on ABase's list of service proxies;
// nil without base, list or such service.
IPtr<IServiceServeurDonnees> GetServiceServeurDonnees(TBaseXiUTI* ABase);

// Whether AMotDePasse, in clear, lets the base go into service: more than 7
// UTF-16 code units, or anything when AAutoriserVide.
bool MotDePasseSPRSuffisant(const UString& AMotDePasse, bool AAutoriserVide);

class TAdminServeurPublicationSco : public TAdminServeurPublication {
 public:
  TS_CLASSE(TAdminServeurPublicationSco, TAdminServeurPublication)
  using TSourceBaseUtilisateurs = std::function<TBaseXiUTI*()>;
  // ABaseUtilisateurs: the registered users base when unset.
  TAdminServeurPublicationSco(IPtr<IInformationApplication> AInformation, IPtr<IServeur> AServeur,
                              IPtr<IStockageParametresConnexionServeur> AStockage,
                              IPtr<IAdminJournalEvenement> AJournal,
                              IPtr<IGestionBaseDemarrageServeur> ABaseDemarrage,
                              TEstServiceInstalle AEstService = {},
                              TSourceBaseUtilisateurs ABaseUtilisateurs = {},
                              bool AControler = true);

 protected:
  // The option "autoriser_mdpSPR_vide", or a super user whose password in
  // clear passes MotDePasseSPRSuffisant.
  bool MotDePasseSuperUtilisateurValide() override;

 private:
  TSourceBaseUtilisateurs FBaseUtilisateurs;
};

// --- The SOAP services' adapter.

TS_DECLARER_EXCEPTION_SERIALISABLE(REDesactivationImpossibleClientsConnectes,
                                   EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(REMiseEnServiceImpossibleMdpSPRNonValide,
                                   EExceptionSerialisable);

struct TInfosPublication {
  bool ActiverUdp = false;
  UString PortUdp;
  UString PortTcp;
  bool RechargerDerniereBase = false;
};
TS_DECRIRE_RECORD(TInfosPublication, (ActiverUdp, PortUdp, PortTcp, RechargerDerniereBase))

struct TInfosDeconnexionClient {
  uint32_t IdentClient = 0;
  UString StrUtilisateur;
};
TS_DECRIRE_RECORD(TInfosDeconnexionClient, (IdentClient, StrUtilisateur))

struct IAuxSWPublicationServeur : public virtual IInterface {
  TS_INTERFACE(IAuxSWPublicationServeur, "{949C2D12-6A7F-491E-ACC2-7B6927BF4481}");
  virtual void ArreterMiseEnService(bool AForcerArret) = 0;
  virtual void MettreEnService() = 0;
  virtual TInfosPublication GetParametresPublication() = 0;
  virtual void SetParametresPublication(const TInfosPublication& AInfos) = 0;
  virtual void DeconnecterClient(const TInfosDeconnexionClient& AInfos) = 0;
  virtual void InitialiserParametres() = 0;
};

class TAuxSWPublicationServeur : public TObjetInterfacable,
                                 public virtual IAuxSWPublicationServeur {
 public:
  TS_CLASSE(TAuxSWPublicationServeur, TObjetInterfacable)
  TS_INTERFACES(IAuxSWPublicationServeur)
  TAuxSWPublicationServeur() : TObjetInterfacable(true) {}

  // Without clients' check when forced; clients still connected raise
  // REDesactivationImpossibleClientsConnectes with the refusal's message.
  void ArreterMiseEnService(bool AForcerArret) override;
  // Checks the base's location and backup archive; a refused super-user
  // password raises REMiseEnServiceImpossibleMdpSPRNonValide.
  void MettreEnService() override;
  TInfosPublication GetParametresPublication() override;
  // Calls only the setters whose value differs.
  void SetParametresPublication(const TInfosPublication& AInfos) override;
  // A failure is journalled twice, then goes on to the caller.
  void DeconnecterClient(const TInfosDeconnexionClient& AInfos) override;
  void InitialiserParametres() override;
};

}  // namespace tessaron
