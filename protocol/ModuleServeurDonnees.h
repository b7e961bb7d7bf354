// The data server module: the object through which the server application
// puts the base of rank 0 of the list of open bases in service as the TCP
// data server. This unit holds:
// - TVueServeurDonnees, the data server seen from the module: its activity
//   (TCP and UDP parts), its names and ports, the identity of its data-server
//   record, the base it serves, its blacklisting and presence-limiting
//   objects, and the slots of the events that a module handles. The
//   transport lives in a layer above this one: the process installs a binder
//   (SetLiaisonTransportServeurDonnees) that each module calls once its
//   handlers are in place, and that binds the real transport to these slots
//   (tests raise the events themselves);
// - TParametresSecuriteServeurDonnees, the client/server security settings as
//   the module holds them, made by the transport's factory or else by the
//   factory that the application installs;
// - TModuleServeurDonnees, which follows the base of rank 0, publishes what
//   it is (IInfosBasePubliee), refuses to go live without a loaded,
//   accessible base and saves the base just before going live when it needs
//   it. Whoever owns the list of open bases hands it the list's and the
//   base's events (SurEvenementListeBases, SurEvenementNetBase).
// Everything runs on the server's main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "database/NetBase.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"
#include "protocol/EtatModeExclusif.h"
#include "protocol/InfosBasePublieeServeur.h"
#include "protocol/ParametresConnexionServeur.h"

namespace tessaron {

class TBaseXi;
class TNetBase;
class TGestionnaireInvocateursMultiples;

// Result codes of the identification, authentication and login answers.
enum TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  MotDePasseIncorrect = 2,
  LoginInconnu = 3,
  GroupeInconnu = 4,
  ConnexionRefusee = 6,
  GenreClientNonAutorise = 7,
};

// The kind of person a client logs in as.
enum TypeModeDeLogin : uint8_t { ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire };

// The data server's blacklisting of peers and limiting of their presence;
// their rules belong to the transport.
class TBlackListage : public TObjetInterfacable {
 public:
  TS_CLASSE(TBlackListage, TObjetInterfacable)
  TBlackListage() : TObjetInterfacable(true) {}
};

class TLimitationPresence : public TObjetInterfacable {
 public:
  TS_CLASSE(TLimitationPresence, TObjetInterfacable)
  TLimitationPresence() : TObjetInterfacable(true) {}
};

// The outputs of a login with an encrypted block: the decrypted 16 bytes, the
// kind found, the person's login, password, Ident and name. AAutre is an
// output that the school module leaves untouched. Never traced nor dumped:
// it holds a password and the decrypted bytes.
struct TypeSortiesLoginChiffre {
  std::array<uint8_t, 16> Dechiffre{};
  TypeModeDeLogin GenreTrouve = ML_ModeAdministratif;
  uint32_t Autre = 0;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  uint32_t IdentPersonne = 0;
  UString Nom;
};

// A connection of the data server as the connection-table events report it.
struct TypeInfosConnexion {
  int32_t IdentConnexion = 0;
  int32_t GenreClient = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentServeurSecondaire = 0;
};
using TypeTableauInfosConnexions = std::vector<TypeInfosConnexion>;

enum TypeGenreChangementTableCommunication : uint8_t {
  GCTC_Initialisation,
  GCTC_Finalisation,
  GCTC_Creation,
  GCTC_Modification,
  GCTC_Suppression,
};

// The client/server security settings as the module holds them. They drive
// the transport's blacklisting and presence limiter, so they are built above
// this layer, by the transport's factory or else by the one that the
// application installs; the module then loads, names, arms and publishes them.
class TParametresSecuriteServeurDonnees : public TObjetInterfacable {
 public:
  TS_CLASSE(TParametresSecuriteServeurDonnees, TObjetInterfacable)
  TParametresSecuriteServeurDonnees() : TObjetInterfacable(true) {}
  // Reads the stored settings and applies them; raises when the stored text
  // is refused (the values in force stay).
  virtual void ChargerEtInitialiser() = 0;
  // The folders of the connection log: the journals', then the log's own.
  virtual void SetNomsRepertoiresLog(const UString& AJournal, const UString& ALog) = 0;
  virtual void ArmerTimer() = 0;
  // The interface the module publishes them under in the service locator.
  virtual TGUID GuidAdministration() const = 0;
};

// AParametres: the application settings (not owned, may be nil); nil: no
// settings for that module.
using TFabriqueParametresSecurite =
    std::function<IPtr<TParametresSecuriteServeurDonnees>(IInterface* AParametres)>;
// The factory the data server modules created from now on use (empty: none).
void SetFabriqueParametresSecurite(TFabriqueParametresSecurite AFabrique);
const TFabriqueParametresSecurite& GetFabriqueParametresSecurite();

class TVueServeurDonnees {
 public:
  using TEvenement = std::function<void()>;
  // Product of the client, Ident of the person, its encrypted login, out code.
  using TIdentification = std::function<bool(TypeProduitCorvalis, uint32_t, const TypeLoginChiffre&,
                                             TypeResultatReponseLogin&)>;
  // Block, its length, the kind sought, the second key, then the outputs:
  // the number of persons whose credentials decrypt the block.
  using TLoginChiffre = std::function<int32_t(const uint8_t*, int32_t, TypeModeDeLogin,
                                              const TypeLoginChiffre&, TypeSortiesLoginChiffre&)>;

  // The activation query: raising refuses the going into service.
  using TQueryActivation = std::function<void()>;
  // Just before (AAvant) and just after the activity becomes AActive; raising
  // before going live stops it.
  using TChangementActivation = std::function<void(bool AAvant, bool AActive)>;
  // The arrival connection, the order's class name, the special
  // authorisations the sender wrote (not to be trusted), the interlocutor.
  using TTraitementOrdreReseauAutorise =
      std::function<bool(int32_t AIdentConnexion, const UString& ANomOrdre, int32_t AAutorisations,
                         int32_t AIdentifiantInterlocuteur)>;
  // The host record's base fields for a connection.
  using TRemplirInfosHostServeur =
      std::function<void(int32_t AIdentConnexion, UString& ANomFichier, UString& AIdentifiantBase)>;
  // A socket error (AErreurEnvoi: of a send); the handler says whether the
  // socket is closed and may clear the code.
  using TErreurSocket = std::function<void(bool AErreurEnvoi, bool& AFermerSocket, int& ACode)>;

  TVueServeurDonnees(UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp,
                     UString APortUdp, uint16_t AProduitsCompatibles);
  ~TVueServeurDonnees();
  TVueServeurDonnees(const TVueServeurDonnees&) = delete;
  TVueServeurDonnees& operator=(const TVueServeurDonnees&) = delete;

  // Active when its TCP part or its UDP part is.
  bool EstActif() const { return FTcpActif || FUdpActif; }
  // Sets the TCP part's activity and raises OnActivationTcp or
  // OnDesactivationTcp when it changes.
  void SetTcpActif(bool AActif);
  void SetUdpActif(bool AActif) { FUdpActif = AActif; }
  // Takes both parts out of service: through the bound transport (whose
  // events then set the parts' activity), else by setting it here.
  void Desactiver(bool AForcer);
  std::function<void(bool AForcer)> OnDesactiver;
  uint32_t GetIdentServeurDonnees() const { return FIdentServeurDonnees; }
  void SetIdentServeurDonnees(uint32_t AIdent) { FIdentServeurDonnees = AIdent; }

  // The number of persons that the handler finds for the block (0 without
  // handler); the data server accepts the login only when it is exactly 1.
  int32_t IdentifierLoginChiffre(const uint8_t* ABloc, int32_t ATaille, TypeModeDeLogin AGenre,
                                 const TypeLoginChiffre& ALoginInvite,
                                 TypeSortiesLoginChiffre& ASorties);

  const UString& NomApplication() const { return FNomApplication; }
  TypeProduitCorvalis Produit() const { return FProduit; }
  const UString& PortTcp() const { return FPortTcp; }
  const UString& PortUdp() const { return FPortUdp; }
  uint16_t ProduitsCompatibles() const { return FProduitsCompatibles; }
  void SetNomApplication(const UString& ANom) { FNomApplication = ANom; }
  void SetProduit(TypeProduitCorvalis AProduit) { FProduit = AProduit; }
  void SetPortTcp(const UString& APort) { FPortTcp = APort; }
  void SetPortUdp(const UString& APort) { FPortUdp = APort; }
  void SetProduitsCompatibles(uint16_t AProduits) { FProduitsCompatibles = AProduits; }
  // The stored connection settings beside the ports: whether UDP is used,
  // whether dead TCP clients are dropped, the listening address (empty: any).
  bool AvecUdp() const { return FAvecUdp; }
  void SetAvecUdp(bool AValeur) { FAvecUdp = AValeur; }
  bool DeconnecterClientsMorts() const { return FDeconnecterClientsMorts; }
  void SetDeconnecterClientsMorts(bool AValeur) { FDeconnecterClientsMorts = AValeur; }
  const UString& AdresseEcoute() const { return FAdresseEcoute; }
  void SetAdresseEcoute(const UString& AAdresse) { FAdresseEcoute = AAdresse; }
  // What received bytes may cost the server (budget and deadlines).
  const TypeGardeReception& GardeReception() const { return FGardeReception; }
  void SetGardeReception(const TypeGardeReception& AGarde) { FGardeReception = AGarde; }

  // The base served (nil: none); OnChangementBaseDeDonnees follows a change.
  void SetBaseDeDonnees(IPtr<IBaseDeDonnees> ABase);
  const IPtr<IBaseDeDonnees>& GetBaseDeDonnees() const { return FBaseDeDonnees; }

  // The transport bound to this object (owned, released first at the end;
  // nil: none) and its own security-settings factory, over its real
  // blacklisting and limiter (empty: the application's).
  void SetTransport(IPtr<IInterface> ATransport) { FTransport = std::move(ATransport); }
  const IPtr<IInterface>& Transport() const { return FTransport; }
  TFabriqueParametresSecurite FabriqueParametresSecurite;
  const IPtr<TBlackListage>& BlackListage() const { return FBlackListage; }
  const IPtr<TLimitationPresence>& LimitationPresence() const { return FLimitationPresence; }

  // The table of connected clients: a connection with its client's version.
  // Adding notifies GCTC_Creation; removing an unknown identity does nothing,
  // a known one notifies GCTC_Suppression with its record.
  using TChangementTableConnexions =
      std::function<void(uint32_t AIdentServeurDonnees, TypeGenreChangementTableCommunication,
                         const TypeTableauInfosConnexions&)>;
  void AjouterClientConnecte(const TypeInfosConnexion& AInfos, const TypeVersion& AVersion);
  void SupprimerClientConnecte(int32_t AIdentConnexion);
  // The client of that connection identity: false when unknown.
  bool TrouverClientConnecte(int32_t AIdentConnexion, TypeVersion& AVersion) const;
  // Subscribers of the connection-table events, called in subscription
  // order; the number returned unsubscribes.
  int32_t AbonnerChangementTableConnexions(TChangementTableConnexions AAbonne);
  void DesabonnerChangementTableConnexions(int32_t ANumero);

  TEvenement OnActivationTcp;
  TEvenement OnDesactivationTcp;
  TQueryActivation OnQueryActivation;
  TChangementActivation OnChangementActivation;
  TTraitementOrdreReseauAutorise OnTraitementOrdreReseauAutorise;
  TRemplirInfosHostServeur OnRemplirInfosHostServeur;
  TErreurSocket OnErreurSocket;
  TEvenement OnChangementBaseDeDonnees;
  TEvenement OnChangementUtilisateur;
  TEvenement OnChangementGroupeUtilisateurs;
  TEvenement OnChangementAffectationUtilisateur;
  TIdentification OnIdentificationProfesseur;
  TIdentification OnIdentificationPersonnel;
  TLoginChiffre OnIdentificationBaseScolaire;

 private:
  UString FNomApplication;
  TypeProduitCorvalis FProduit;
  UString FPortTcp;
  UString FPortUdp;
  uint16_t FProduitsCompatibles;
  bool FAvecUdp = true;
  bool FDeconnecterClientsMorts = false;
  UString FAdresseEcoute;
  TypeGardeReception FGardeReception;
  bool FTcpActif = false;
  bool FUdpActif = false;
  uint32_t FIdentServeurDonnees = 0;
  IPtr<TBlackListage> FBlackListage;
  IPtr<TLimitationPresence> FLimitationPresence;
  IPtr<IBaseDeDonnees> FBaseDeDonnees;
  IPtr<IInterface> FTransport;
  struct TClientConnecte {
    TypeInfosConnexion Infos;
    TypeVersion Version;
  };
  std::map<int32_t, TClientConnecte> FClientsConnectes;
  std::vector<std::pair<int32_t, TChangementTableConnexions>> FAbonnesConnexions;
  int32_t FDernierAbonne = 0;
  void NotifierChangementTableConnexions(TypeGenreChangementTableCommunication AGenre,
                                         const TypeTableauInfosConnexions& AInfos);
};

// Binds the real transport to a module's data server; called by each module
// at the end of its construction, its handlers in place.
using TLiaisonTransportServeurDonnees = std::function<void(TVueServeurDonnees& AServeur)>;
// The binder the modules created from now on call (empty: none).
void SetLiaisonTransportServeurDonnees(TLiaisonTransportServeurDonnees ALiaison);

// Unsaved changes of a stored base, when the base keeps track of them.
struct ISuiviSauvegardeBase : public virtual IInterface {
  TS_INTERFACE(ISuiviSauvegardeBase, "{045312B8-6AC3-4D0D-84A1-0BFD4BCF44EB}");
  virtual bool ModificationsNonSauvees() = 0;
};

class TModuleServeurDonnees {
 public:
  // The special authorisations that the server itself declares for an order
  // sent by a connection to an interlocutor (the method information of the
  // service called); 0 when it knows none.
  using TSourceAutorisations = std::function<uint32_t(
      int32_t AIdentConnexion, const UString& ANomOrdre, int32_t AIdentifiantInterlocuteur)>;

  // AParametres: the application settings; AGestionnaireInvocateurs: the
  // invokers manager, where the published-base information announces its
  // changes (neither owned, either may be nil). The name, product, ports and
  // compatible products go to the data server, whose handlers become the
  // module's; the published-base information is registered in the service
  // locator (EListError when one is there already); the registered
  // connection settings store, when there is one, reads its settings into the
  // data server (a store that cannot be read is journalled, the values stay);
  // then the transport binder, when one is installed, runs.
  TModuleServeurDonnees(IInterface* AParametres,
                        TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
                        UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp,
                        UString APortUdp, uint16_t AProduitsCompatibles);
  // Releases the transport and the served base, removes the published-base
  // information from the service locator and unhooks the handlers.
  virtual ~TModuleServeurDonnees();
  TModuleServeurDonnees(const TModuleServeurDonnees&) = delete;
  TModuleServeurDonnees& operator=(const TModuleServeurDonnees&) = delete;

  // The stored form of the base in service (not owned; nil for none) changes:
  // the published state follows and SetBaseXi receives its loaded base.
  void SetNetBase(TNetBase* ANetBase);
  TNetBase* GetNetBase() const { return FNetBase; }

  TVueServeurDonnees& Serveur() { return FServeur; }
  IInfosBasePublieeServeur* InfosBasePubliee() const { return FInfosBasePubliee.get(); }
  IInterface* Parametres() const { return FParametres; }
  TGestionnaireInvocateursMultiples* GestionnaireInvocateurs() const {
    return FGestionnaireInvocateurs;
  }

  // --- Handlers of the data server and of the list of open bases.

  // Before going live: raises EErreurMiseEnServiceBaseNonChargee "Pas de base
  // chargée" unless the published base is loaded, then
  // EErreurMiseEnServiceFichierInaccessible unless its file can be opened.
  virtual void ControlerMiseEnService();
  // Just before going live (AAvant and AActive) the base is written when it
  // has unsaved changes (its ISuiviSauvegardeBase, else its open work
  // session), was read in another version than the one it was
  // last written in, or asks for it (state 16); a failing write raises
  // EErreurMiseEnServiceBaseNonSauvee "Echec de l'enregistrement de la base
  // avant mise en service". Without a loaded base (a forced activation) it
  // raises as ControlerMiseEnService.
  virtual void SurChangementActivation(bool AAvant, bool AActive);
  // Whether an order from AIdentConnexion may run. The authorisations the
  // sender wrote are ignored: they come from the source set below (0 without
  // one). Without bit 1, or without an exclusive mode in force, allowed;
  // with one, the holder needs bit 8 and any other connection bit 4.
  bool TraitementOrdreReseauAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                                     int32_t AAutorisations, int32_t AIdentifiantInterlocuteur);
  void SetSourceAutorisations(TSourceAutorisations ASource) {
    FSourceAutorisations = std::move(ASource);
  }
  // The rule alone, for a dispatcher that knows the method's authorisations.
  static bool AutoriseSelonModeExclusif(int32_t AIdentConnexion, uint32_t AAutorisations);
  // Any error but a send's closes the socket; the code is cleared.
  void SurErreurSocket(bool AErreurEnvoi, bool& AFermerSocket, int& ACode);
  // The published base's file name (after its last "\", ":" or "/") and identifier.
  void RemplirInfosHostServeur(int32_t AIdentConnexion, UString& ANomFichier,
                               UString& AIdentifiantBase);
  // A base of rank 0 added (AAjout) or removed: the data server serves it,
  // or nothing; a removed base is no longer followed nor published as loaded.
  void SurEvenementListeBases(bool AAjout, TNetBase* ANetBase);
  // An event of the base of rank 0: the published information follows it;
  // on evt_ChargementBaseChange the module follows the base (loaded or not).
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

 protected:
  // Receives the loaded base of the base in service, nil when there is none.
  virtual void SetBaseXi(TBaseXi* ABase) = 0;

 private:
  IInterface* FParametres;
  TGestionnaireInvocateursMultiples* FGestionnaireInvocateurs;
  TVueServeurDonnees FServeur;
  IPtr<TImplInfosBasePublieeServeurNetBase> FInfosBasePubliee;
  TNetBase* FNetBase = nullptr;
  TSourceAutorisations FSourceAutorisations;
  void LireParametresConnexion();
};

}  // namespace tessaron
