// TCvServeur: the server end of the client/server protocol. It owns a UDP
// presence transport and the TCP server, and runs the login sequence of a
// connection: identification (who the peer is, proved by a block encrypted
// under a key made from the login), authentication (the peer proves it knows
// the password; the connection's frames are encrypted from then on) and login
// (a status on a data server, granted against the users base), and the
// cancellation of a login.
//
// A status that gives access (below DemandeModif) is granted only to a
// connection that authenticated after its latest identification. Logins,
// passwords, challenges, masks and keys never reach a trace.
//
// Object orders run only for logged connections whose frames are encrypted
// both ways, never from UDP, and never when they are orders the server sends
// to its clients; each must be declared in the server's table of orders
// with a right its sender holds. Each runs in its connection's user context
// (IGestionUtilisateurConnecte), put back afterwards; a service method runs
// only when the right it declares is granted to that context.
//
// The class is defined across units, one a job:
//   - CvServeur.cpp: construction, the transports and their settings, the
//     host records, the blacklisting's scores, the server's stop and the
//     broadcast of the users-base changes;
//   - CvServeurConnexions.cpp: the connection table, the records the TCP
//     server keeps for each connection, read, queried and written back;
//   - CvServeurIdentification.cpp: identification and authentication;
//   - CvServeurLogin.cpp: login and its cancellation;
//   - CvServeurOrdres.cpp: object orders, from the gate to their run in the
//     caller's user context, and the authorisation of remote calls.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/Interlocuteur.h"
#include "network/BlackListageClientServeur.h"
#include "network/CvClientServeur.h"
#include "network/I_Serveur.h"
#include "network/MessagesConnexionServeur.h"
#include "service/hosting/ClientsServeursEtat.h"

namespace tessaron {

class TClassLimitationDemandeDePresence;

TS_RESOURCESTRING(RS_LoginOk, u"Ok");
TS_RESOURCESTRING(RS_UtilisateurDejaLogue, u"Utilisateur déjà logué");
TS_RESOURCESTRING(RS_MotDePasseIncorrect, u"Mot de passe incorrect");
TS_RESOURCESTRING(RS_LoginInconnu, u"Login inconnu");
TS_RESOURCESTRING(RS_GroupeInconnu, u"Groupe inconnu");
TS_RESOURCESTRING(RS_ConnexionRefusee, u"Connexion refusée");
TS_RESOURCESTRING(
    RS_OrdreNonRetransmis,
    u"Impossible de retransmettre l'ordre réseau au destinataire approprié (non actif) !");

// The interlocutor identifiers of the server's pushed orders: the change
// commands, the users-base changes, and the base-load commands; 2 and 4
// (the answers to a window capture arrive on 4) publish nothing.
inline constexpr int32_t KIdentInterlocuteurCommandesModification = 1;
inline constexpr int32_t KIdentInterlocuteurDiffusion2 = 2;
inline constexpr int32_t KIdentInterlocuteurReponseCapture = 4;
inline constexpr int32_t KIdentInterlocuteurBaseUtilisateurs = 8;
inline constexpr int32_t KIdentInterlocuteurChargementBase = 16;
// Special authorisations of the users-base change orders.
inline constexpr int32_t KAutorisationModifServeurs = 32;
inline constexpr int32_t KAutorisationModifUtilisateurs = 64;
// Special authorisation bits of the exclusive mode.
inline constexpr uint32_t KAutorisationModeExclusif = 1;
inline constexpr uint32_t KAutorisationNonDetenteur = 4;
inline constexpr uint32_t KAutorisationDetenteur = 8;

// Rights the server names itself; a connection's context grants each by its
// kind in invocation/droits.txt, and a name not listed there to nobody.
inline constexpr char16_t KDroitConnexion[] = u"Connexion";
inline constexpr char16_t KDroitSuperUtilisateur[] = u"SuperUtilisateur";
inline constexpr char16_t KDroitAdministrateurOuSuperviseur[] = u"AdministrateurOuSuperviseur";
inline constexpr char16_t KDroitModificationBase[] = u"Base.Modifier";

// Declares to ATable the orders that clients and server peers send the
// network server, each with the right it asks of the sender.
void DeclarerOrdresReseauServeur(TTableOrdres& ATable);

// The text of a login result; empty for GenreClientNonAutorise and unknown values.
UString TexteResultatReponseLogin(TypeResultatReponseLogin AResultat);

// Identifications a connection may fail before every further one fails untried.
inline constexpr uint32_t KNbEchecsIdentificationMax = 10;

// What an identification finds. Holds credentials and the mask: never traced.
struct TypeIdentificationClient {
  TypeMasqueCryptage Masque;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeLoginChiffre LoginEtendu;
  TypeMotDePasseChiffre MotDePasseEtendu;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  UString StrIdentite = u"???";
};

class TCvServeur;

// The authorisation of the remote calls that reach the server: the right a
// method declares is checked against the user context of the request
// running (see the rights above); the exclusive mode is asked with the
// method's own special authorisations. Installed on every interlocutor the
// server runs an order for that has none.
class TAutorisationInvocationServeur : public TObjetInterfacable,
                                       public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TAutorisationInvocationServeur, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  // AServeur: not owned; it owns this object.
  explicit TAutorisationInvocationServeur(TCvServeur* AServeur)
      : TObjetInterfacable(true), FServeur(AServeur) {}
  bool AutoriserInvocation(const TGUID& AIdentifiantListe, IProxyServiceInvocable* AProxy,
                           int32_t AIndiceMethode, const UString& ADroit) override;
  // Whether a context grants a right (ADroit never empty).
  bool DroitAccorde(const TypeContexteUtilisateurConnecte& AContexte,
                    IGestionUtilisateurConnecte* AGestion, const UString& ADroit) const;
  // The server is gone: only "Connexion" is granted from now on.
  void Detacher() { FServeur = nullptr; }

 private:
  // While the commit mode forbids commits (the exclusive mode is in force),
  // a call that modifies the base (a right of kind modification) is the
  // holder's alone: raises " Réponse forcée sur requete non autorisée" for
  // any other caller, before the call runs.
  void RefuserEcritureHorsDetenteur(const TypeContexteUtilisateurConnecte& AContexte,
                                    const UString& ADroit) const;

  TCvServeur* FServeur;
};

class TCvServeur : public TCvClientServeur,
                   public virtual IServeur,
                   public virtual IClientsServeursEtat {
 public:
  TS_CLASSE(TCvServeur, TCvClientServeur)
  TS_INTERFACES(IServeur, IClientsServeursEtat)

  // The school-base identification of a teacher or a staff member: the
  // block, its size, the mode, and the outputs (the login and user already
  // set to the guest's); 1 when exactly one person matched.
  using TIdentificationBaseScolaire = std::function<int32_t(
      const uint8_t* ABloc, int32_t ATaille, TypeModeDeLogin AMode, TypeIdentificationClient& A)>;
  // The product, extended identifier and extended login of the peer; may set
  // the result; true to accept.
  using TControleLoginClient = std::function<bool(uint32_t AGenreProduit, uint32_t AIdentEtendu,
                                                  const TypeLoginChiffre& ALoginEtendu,
                                                  TypeResultatReponseLogin& AResultat)>;
  using TControleLoginServeur = std::function<bool(TypeResultatReponseLogin& AResultat)>;
  // A registered secondary server (ANumero: its record number in the users
  // base) is running but no longer connected: its connection left service
  // or closed. AIdentConnexion is the server's own identifier, 2147483647.
  using TServeurSecondaireLance =
      std::function<void(uint32_t ANumero, int32_t AIdentConnexion, const UString& AHost)>;
  // The connection of a registered secondary server was admitted to
  // service: logged in service and bound to its record, in either order.
  using TServeurSecondaireEnService =
      std::function<void(uint32_t ANumero, int32_t AIdentConnexion)>;

  // ACouche: the TCP server's socket layer; AUdp: the presence transport (may
  // be nil); ABlackListage: not owned, may be nil.
  TCvServeur(TBlackListageClientServeur* ABlackListage, std::unique_ptr<ICoucheSocket> ACouche,
             std::unique_ptr<TCommunicationIp> AUdp = nullptr);

  TCommunicationTcpServeurConnexion* ServeurTcp() const {
    return static_cast<TCommunicationTcpServeurConnexion*>(CommunicationTcp());
  }
  // The users base (the registered one when none is set).
  void SetBaseUtilisateurs(TBaseXiUTI* ABase) { FBaseUtilisateurs = ABase; }
  TBaseXiUTI* BaseUtilisateurs() const;

  bool AvecUdp() const { return FAvecUdp; }
  bool AvecTcp() const { return FAvecTcp; }
  // The protocols come from AvecUdp and AvecTcp.
  void Activer(TypeContexteActivation& AContexte, bool AForcer) override;
  using TCvClientServeur::Desactiver;
  void ReinitialiserPorts() override;

  // --- IServeur.
  bool EstActif() override { return EstActifTcp() || EstActifUdp(); }
  bool EstActifTcp() override { return TCvClientServeur::EstActifTcp(); }
  void GetNbConnectesParGenre(TypeNbConnectesParGenre& ANb) override {
    CompterConnectesParGenre(FServeurDonneesCourant, ANb);
  }
  void SetNomApplication(const UString& ANom) override;
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override {
    return &FGestionnaireEvenements;
  }
  uint32_t GetServeurDonneesCourant() override { return FServeurDonneesCourant; }
  void SetServeurDonneesCourant(uint32_t AValeur) override { FServeurDonneesCourant = AValeur; }
  bool GetDeconnecterClientsMorts() override { return ServeurTcp()->DeconnecterClientsMorts(); }
  void SetDeconnecterClientsMorts(bool AValeur) override {
    ServeurTcp()->SetDeconnecterClientsMorts(AValeur);
  }
  bool GetAvecUdp() override { return FAvecUdp; }
  void SetAvecUdp(bool A) override { FAvecUdp = A; }
  bool GetAvecTcp() override { return FAvecTcp; }
  void SetAvecTcp(bool A) override { FAvecTcp = A; }
  UString GetPortLocalUdp() override {
    return CommunicationUdp() ? CommunicationUdp()->PortLocal() : UString();
  }
  void SetPortLocalUdp(const UString& APort) override {
    if (CommunicationUdp()) CommunicationUdp()->SetPortLocal(APort);
  }
  UString GetPortLocalTcp() override { return CommunicationTcp()->PortLocal(); }
  void SetPortLocalTcp(const UString& APort) override { CommunicationTcp()->SetPortLocal(APort); }
  UString GetPortUdp() override { return GetPortLocalUdp(); }
  // Also keeps a non-empty port as the one ReinitialiserPorts restores, when
  // none is kept yet.
  void SetPortUdp(const UString& A) override;
  UString GetPortTcp() override { return GetPortLocalTcp(); }
  void SetPortTcp(const UString& A) override;
  UString GetAdresseLocaleTcp() override { return CommunicationTcp()->AdresseLocal(); }
  void SetAdresseLocaleTcp(const UString& AAdresse) override {
    CommunicationTcp()->SetAdresseLocal(AAdresse);
  }
  const TXiClientConnecte* GetTableClientsConnectes() override {
    return ServeurTcp()->TableClientConnecte();
  }
  const TTablePresentsUdp* GetTableClientsPresents() override;
  void DetacherBlackListage() override;
  void EffacerBlackListe() override;
  void Activer(const TypeContexteActivation& AContexte) override;
  void Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer) override;
  void DeconnecterClient(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMotif) override {
    ServeurTcp()->DeconnecterClient(AIdentConnexion, AMotif);
  }
  void SetServeurDonneesClient(int32_t AIdentConnexion, uint32_t ANumero) override;
  void SetServeurSecondaireClient(int32_t AIdentConnexion, uint32_t ANumero) override;
  bool GetClientConnecte(int32_t ANumero, TypeClientIP& AClient) override;

  // --- IClientsServeursEtat: the connections as the server state services
  // of the users base see them.
  bool LireClientConnecte(int32_t AIdentConnexion, TypeClientServeurEtat& AClient) override;
  void AssocierServeurDonnees(int32_t AIdentConnexion, uint32_t AIdent) override {
    SetServeurDonneesClient(AIdentConnexion, AIdent);
  }
  void AssocierServeurSecondaire(int32_t AIdentConnexion, uint32_t AIdent) override {
    SetServeurSecondaireClient(AIdentConnexion, AIdent);
  }
  bool UtilisateurEstLogue(uint32_t AIdentUtilisateur) override;
  // Stores what the connection asks; a second connection of a peer that asks
  // for nothing or the published base has its first connection told (the
  // command goes through interlocutor 16).
  void GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                const UString& ANomBase) override;

  // --- The transports, the host records and the server's stop (CvServeur.cpp).
  // On both transports.
  void SetProduitsCompatibles(uint16_t AProduits);
  // The presence transport's limiter of presence answers; nil without one.
  TClassLimitationDemandeDePresence* LimitationDemandeDePresence() const;
  // An exception that requires the server's stop takes both transports out
  // of service (MDA_ArretFonctionServeur) and is journalled; others, and
  // anything raised on the way, are ignored.
  void GestionExceptionArretServeur(const std::exception& AException, const UString& AOrigine);
  // A client's host record: a first connection started for an update that
  // owes its blacklisting points back scores a success; then the event.
  void SurReceptionHostClient(TCommunicationIp* ASender, int32_t AIdentConnexion,
                              const TEnvoiHostClient& AHost);
  void SurChangementClientsPresents();
  // The server's host record: its TCP port, what OnRemplirInfosHostServeur
  // adds, the current data server, the application's version and name, the
  // distribution country.
  void RemplirInfosHostServeur(int32_t AIdentConnexion, TEnvoiHostServeur& AHost);

  // --- Users-base changes (CvServeur.cpp): while TCP is active, the matching
  // order (made by FabriqueOrdreModificationBU, the unit of those orders sets
  // it) goes without answer through interlocutor 8, with the special
  // authorisation 32 (data and secondary servers) or 64 (users, groups,
  // assignments).
  using TFabriqueOrdreModificationBU = std::function<IPtr<TOrdreReseau>(
      TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t ANumero,
      const IPtr<IInterlocuteur>& AInterlocuteur)>;
  static inline TFabriqueOrdreModificationBU FabriqueOrdreModificationBU;
  void SurChangementServeurDonnees(TypeGenreModifBU AGenre, uint32_t ANumero,
                                   TXiServeurDonnees* ATable) override;
  void SurChangementServeurSecondaire(TypeGenreModifBU AGenre, uint32_t ANumero,
                                      TXiServeurSecondaire* ATable) override;
  void SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                TXiUtilisateur* ATable) override;
  void SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t ANumero,
                                       TXiGroupeUtilisateurs* ATable) override;
  void SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                           TXiAffectationUtilisateur* ATable) override;

  // --- The connection table (CvServeurConnexions.cpp), with the IServeur
  // members above that read or change a connection's record.
  // The logged connections of data server ANumeroServeurDonnees by kind.
  void CompterConnectesParGenre(uint32_t ANumeroServeurDonnees, TypeNbConnectesParGenre& ANb);
  // The connection's IdentConnexionServeur; 0 when it is not found.
  int32_t GetIdentConnexionServeur(int32_t AIdentConnexion);
  // Whether two connections are those of one peer (one root).
  bool MemePair(int32_t AIdentConnexion1, int32_t AIdentConnexion2) const;
  // Whether the connection is a logged server peer or a logged administrator
  // of the data server it works with.
  bool EstServeurOuAdministrateur(int32_t AIdentConnexion);
  // Whether the connection is a logged client whose user administers the
  // data server it works with (the supervisor does).
  bool EstAdministrateurConnecte(int32_t AIdentConnexion);
  // Whether the connection is logged and holds the exclusive mode in force
  // (as the registered IConsultationEtatModeExclusif says).
  bool DetientModeExclusifConnecte(int32_t AIdentConnexion);

  // --- Object orders (CvServeurOrdres.cpp).
  // The gate the TCP server asks before building an order: the connection
  // is logged and encrypted both ways, the order is not one the server sends
  // to its clients (nor a users-base fetch by other than a server peer or an
  // administrator), then the exclusive mode decides (ModeExclusifAutorise)
  // with the order's authorisations as the server declares them
  // (DeclarerAutorisationsOrdre; 0 otherwise), never the sender's.
  bool TraitementOrdreReseauAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                                     int32_t AAutorisations, int32_t AIdentifiantInterlocuteur);
  void DeclarerAutorisationsOrdre(const UString& ANomOrdre, uint32_t AAutorisations);
  // The table of orders that every order let through the gate goes through,
  // with the rights of the sending connection's user context (the server's
  // start-up builds it). Unset, every order is refused as unknown.
  void SetTableOrdres(std::shared_ptr<const TTableOrdres> ATable) {
    FTableOrdres = std::move(ATable);
  }
  // Orders addressed to one connection only; unknown orders or interlocutors
  // are answered with RS_OrdreNonRetransmis.
  bool ExecuterOrdreReseauTcp(TCommunicationIp* ASender, const sockaddr_in& AAdresse,
                              const TypeInfosEchange& AInfosEchange,
                              const TypeChaineCourte128& ANomOrdre, int32_t AAutorisations,
                              int32_t AIdentifiantInterlocuteur, std::vector<uint8_t>& ABuffer);
  // Datagram senders prove nothing: no object order runs from UDP.
  bool ExecuterOrdreReseauUdp(TCommunicationIp* ASender, const sockaddr_in& AAdresse,
                              const TypeInfosEchange& AInfosEchange,
                              const TypeChaineCourte128& ANomOrdre, int32_t AAutorisations,
                              int32_t AIdentifiantInterlocuteur, std::vector<uint8_t>& ABuffer);
  // Runs the order in the sending connection's user context, put back
  // afterwards. False when the interlocutor is unknown.
  bool DeserialiserEtGererOrdreReseauTcp(const sockaddr_in& AAdresse,
                                         const TypeInfosEchange& AInfosEchange,
                                         const UString& ANomOrdre, int32_t AAutorisations,
                                         int32_t AIdentifiantInterlocuteur,
                                         std::vector<uint8_t>& ABuffer,
                                         bool AAvecPreTraitement) override;
  bool DeserialiserEtGererOrdreReseauUdp(const sockaddr_in&, const TypeInfosEchange&,
                                         const UString&, int32_t, int32_t,
                                         std::vector<uint8_t>&) override {
    return true;
  }
  // The user context of a connection's request.
  TypeContexteUtilisateurConnecte ContexteDe(const TypeClientIP& AClient);
  const IPtr<TAutorisationInvocationServeur>& AutorisationInvocation() const {
    return FAutorisationInvocation;
  }
  // Whether the exclusive mode lets that connection run an order with those
  // special authorisations: OnTraitementOrdreReseauAutorise decides; unset,
  // no service request runs while an exclusive mode is in force.
  bool ModeExclusifAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                            uint32_t AAutorisations, int32_t AIdentifiantInterlocuteur);

  // --- The login orders (true: the peer's next frames run): identification
  // and authentication (CvServeurIdentification.cpp), login and its
  // cancellation (CvServeurLogin.cpp).
  bool TraiterDemandeIdentification(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                                    uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterDemandeAuthentification(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                                      uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterDemandeLogin(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                           uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterAnnulationLogin(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                              uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);

  // The peer's kind decides how the block (16 clear bytes) is tried; true
  // when exactly one person matched. AIdentification is emptied otherwise.
  bool Identifier(TypeGenreProcess AGenreClient, uint32_t AIdentServeurDonnees, uint8_t AMode,
                  const uint8_t* ADonnees, uint32_t ATaille, TypeIdentificationClient& A);
  // Tries the block with every user's credentials but the guest's, paired
  // with the guest login (AChiffreInvite) or alone. AFiltre 0: every user; 1:
  // the potential administrators; 2: the users assigned to the data server
  // (the potential administrators without one). The number of matches, 2 at
  // most; A holds the first.
  int32_t IdentifierParBaseUtilisateurs(bool AChiffreInvite, int32_t AFiltre,
                                        uint32_t AIdentServeurDonnees, const uint8_t* ADonnees,
                                        int32_t ATaille, TypeIdentificationClient& A);

  TIdentificationBaseScolaire OnIdentificationBaseScolaire;
  TControleLoginClient OnControleLoginClient;
  TControleLoginClient OnControleLoginModifRestreinte;
  TControleLoginServeur OnControleLoginServeur;
  TControleLoginServeur OnControleLoginServeurHttp;
  TControleLoginServeur OnControleLoginRelais;
  TServeurSecondaireLance OnServeurSecondaireLance;
  TServeurSecondaireEnService OnServeurSecondaireEnService;
  std::function<void()> OnChangementClientsPresents;
  // The module fills the base's file name and identifier.
  std::function<void(int32_t AIdentConnexion, TEnvoiHostServeur& AHost)> OnRemplirInfosHostServeur;
  std::function<void(int32_t AIdentConnexion)> OnAvantExecutionRequete;
  std::function<void(int32_t AIdentConnexion)> OnApresExecutionRequete;

 protected:
  ~TCvServeur() override;
  void BrancherCommunicationTcp() override;
  void GetInfosClientDeSocket(TIdSocket ASocket, int32_t& AIdentConnexion, UString& AHost) override;
  void BrancherCommunicationUdp() override;
  void AvantExecutionOrdre(TOrdreReseau& AOrdre) override;
  void ApresExecutionOrdre(TOrdreReseau& AOrdre) override;
  const TTableOrdres* TableOrdresRecus() const override;
  IAutorisationInvocation* AutorisationOrdresRecus() const override {
    return FAutorisationInvocation.get();
  }
  // The request's start and end for the loaded base (the data server's).
  virtual void SignalerRequeteABase(bool /*ADebut*/) {}
  // Whether the request's start and end are signalled to the connection.
  virtual bool SignalerRequetesAuClient() const { return false; }

 private:
  // --- The connection table (CvServeurConnexions.cpp).
  // Writes a connection's record back (ANumero: its number in the table),
  // with the table's notifications.
  void Ecrire(int32_t ANumero, const TypeClientIP& AClient, bool AModeExclusif = false);
  // The record number of a registered secondary server's Ident; 0 when the
  // users base has none.
  uint32_t NumeroServeurSecondaire(uint32_t AIdent) const;
  // A registered secondary server's connection, logged and in service, is
  // reported in service (OnServeurSecondaireEnService).
  void SignalerSecondaireEnService(const TypeClientIP& AClient);
  // The connection's record when it is logged.
  bool ClientLogue(int32_t AIdentConnexion, TypeClientIP& AClient);
  // A user's connection whose user administers its data server.
  bool AdministrateurDuClient(const TypeClientIP& AClient);

  // --- The login sequence (CvServeurIdentification.cpp, CvServeurLogin.cpp).
  enum class TypeEtapeLogin : uint8_t { Identification, Authentification };
  // The opening of an identification or an authentication: the sender's
  // record and its number in the table. False when the connection has left
  // the table, the attempt then scored as the step's failure.
  bool TrouverDemandeur(TypeEtapeLogin AEtape, const sockaddr_in& AAdresse, int32_t AIdentConnexion,
                        int32_t& ANumero, TypeClientIP& AClient);
  // One login order being decided, step by step.
  class TDemandeLogin;

  // --- Object orders (CvServeurOrdres.cpp).
  // The connection whose order runs (0 outside one).
  int32_t FConnexionOrdre = 0;
  std::map<UString, uint32_t> FAutorisationsOrdres;
  IPtr<TAutorisationInvocationServeur> FAutorisationInvocation;
  std::shared_ptr<const TTableOrdres> FTableOrdres;

  // --- CvServeur.cpp.
  void DiffuserChangementBU(TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t ANumero);
  // The blacklisting's record of an event of that address (nothing without
  // a blacklisting).
  void Scorer(const UString& AEvenement, const sockaddr_in& AAdresse, const UString& AMachine,
              bool AEchec, const UString& ARaison);

  bool FAvecUdp = true;
  bool FAvecTcp = true;
  TBlackListageClientServeur* FBlackListage;
  TBaseXiUTI* FBaseUtilisateurs = nullptr;
};

}  // namespace tessaron
