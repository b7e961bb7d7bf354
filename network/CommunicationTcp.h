// The TCP transport of the client/server protocol. TCommunicationTcp carries
// the frames of the frame layer (network/CommunicationIp.h) over a socket
// layer (network/CoucheSocket.h); TCommunicationTcpServeur listens on the
// data server's port, admits each connection into the table of connected
// clients (network/ClientsConnectes.h), feeds the bytes it receives to the
// frame layer through the connection's receive queue, and sends each frame to
// one client or a group of clients, queueing what a socket does not take at
// once so that no client's bytes are ever reordered.
//
// Everything runs on the main thread: socket events arrive there from the
// layer and the timers (activity control, delayed close) are timers of the
// main loop (foundation/systeme/BoucleMessages.h). The server sends what the
// frames of a batch of reads produce in one write per client, at the end of
// the batch (of the read, on a layer without batches). The small frames of a
// batch to a client that enciphers wait clear until then, and go to the
// layer's writer thread, which enciphers them just before sending, when the
// layer takes them; otherwise, and before any other byte for that client,
// they are enciphered in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "foundation/systeme/Horloge.h"
#include "network/ClientsConnectes.h"
#include "network/CommunicationIp.h"
#include "network/CoucheSocket.h"

namespace tessaron {

// Queued bytes beyond which a client that does not read is disconnected.
inline constexpr size_t KTailleMaxFileEnvoi = 209715200;
// The same before login: what the server answers a connection not logged
// in is a few small frames (host record, identification, authentication),
// so a few of the largest frames such a connection may send.
inline constexpr size_t KTailleMaxFileEnvoiAvantLogin = 4 * size_t{KTailleMaxTrameAvantLogin};
// Milliseconds of the activity control and of the close after CM_DECONNEXION.
inline constexpr uint32_t KIntervalleControleActivite = 10000;
inline constexpr uint32_t KDelaiFermetureApresSignal = 100;
// Milliseconds between two checks of the receiving deadlines.
inline constexpr uint32_t KIntervalleControleDelais = 1000;
// Milliseconds a broadcast (the request signals to every logged client) may
// wait in the queue of a client that nothing else is written to, so that
// the signals of many requests wake it once.
inline constexpr uint32_t KDelaiEnvoisDiffusion = 5;

// The client side: one connection to the server at IpServeur (else
// AdresseDistant) and PortDistant; the server side derives from it.
class TTransportOrdresTcp;

class TCommunicationTcp : public TCommunicationIp, protected IEvenementsSocket {
  friend class TTransportOrdresTcp;

 public:
  using TSurConnexionDeconnexion = std::function<void(
      TCommunicationTcp* aSender, int32_t aIdentConnexion, int32_t aIdentConnexionServeur)>;
  using TSurCommunicationPreteTcp =
      std::function<void(TCommunicationTcp* aSender, int32_t aIdentLocal, int32_t aIdentDirect,
                         int32_t aIdentServeurDonnees, int32_t aIdentAutre)>;
  using TSurDeconnexionApplicatif =
      std::function<void(TCommunicationTcp* aSender, int32_t aIdentConnexion,
                         TypeModeDeconnexionApplicatif aCause, double aParam)>;
  // ACode may be set to 0 by the handler.
  using TSurErreurSocket =
      std::function<void(TCommunicationTcp* aSender, TIdSocket aSocket, int& ACode)>;

  // ACouche: the socket layer (owned). ABlackListage: not owned, may be nil.
  explicit TCommunicationTcp(std::unique_ptr<ICoucheSocket> ACouche,
                             TBlackListageClientServeur* ABlackListage = nullptr);
  ~TCommunicationTcp() override;

  // Whether a connection may run the named network order; false here.
  virtual bool OrdreReseauAutorise(int32_t aIdentConnexion, const UString& ANomOrdre,
                                   int32_t AAutorisationsSpeciales,
                                   int32_t AIdentifiantInterlocuteur);

  UString PortServeur() const override { return PortDistant(); }
  int32_t CodeErreur() const { return FCodeErreur; }
  const UString& IpServeur() const { return FIpServeur; }
  void SetIpServeur(UString A) { FIpServeur = std::move(A); }
  bool TraitementLongEnCours() const { return FTraitementLongEnCours; }
  // The client's formats and session key (element 0: sending).
  const TypeInfosFluxDonnees& InfosFlux() const { return FInfosFlux; }
  void SetInfosFlux(const TypeInfosFluxDonnees& A) { FInfosFlux = A; }
  // The queue size beyond which a connection is closed (tests lower it);
  // before login the server holds at most KTailleMaxFileEnvoiAvantLogin.
  void SetTailleMaxFileEnvoi(size_t A) { FTailleMaxFileEnvoi = A; }
  size_t TailleMaxFileEnvoi() const { return FTailleMaxFileEnvoi; }

  // --- Handlers of the object orders CM_ENVOYER_OrdreReseau and
  // CM_REPONDRE_OrdreReseau. Unset, the network orders' own handlers run over
  // this transport: OrdreReseauAutorise decides, ExecuterOrdreReseau and
  // OnReceptionReponseOrdre receive, a malformed payload is reported as a bad
  // format.
  TypeTraitementOrdre TraitementEnvoiOrdreReseau;
  TypeTraitementOrdre TraitementReponseOrdreReseau;

  TSurConnexionDeconnexion SurConnexion;
  TSurConnexionDeconnexion SurDeconnexion;
  TSurCommunicationPreteTcp SurCommunicationPrete;
  TSurDeconnexionApplicatif OnDeconnexionApplicatif;
  TSurErreurSocket SurErreurSocket;

 protected:
  // Client: connects; raises EConversionPortImpossible for a port text that
  // is neither a number nor a TCP service, EErreurReseau when refused.
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& AInfos, const std::vector<uint8_t>& ATrame) override;
  bool TraiterDeconnexion(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                          uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille) override;

  // Socket events of the client's connection.
  void SocketAcceptee(TIdSocket, const sockaddr_in&) override {}
  void SocketLue(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) override;
  void SocketPretePourEcriture(TIdSocket ASocket) override;
  void SocketFermee(TIdSocket ASocket, int ACode) override;

  // A port text as a number, or a TCP service name of the services database.
  static uint16_t PortDepuisTexte(const UString& APort);
  // Sends ATaille bytes behind what AFile holds: what the socket does not
  // take is queued, in order. False when the connection must be closed (a
  // socket error, which would leave the peer's framing out of step, or a
  // queue beyond ATailleMax).
  bool EnvoyerSurFile(TIdSocket aSocket, TBufferDynamique& AFile, const uint8_t* aOctets,
                      size_t aTaille, size_t ATailleMax);
  // Writes what the socket takes of AFile; false on a socket error.
  bool ViderFile(TIdSocket aSocket, TBufferDynamique& AFile);

  ICoucheSocket& Couche() const { return *FCouche; }
  void SetCodeErreur(int32_t A) { FCodeErreur = A; }
  bool SocketValide() const { return FSocketValide; }
  void SetSocketValide(bool A) { FSocketValide = A; }

  bool FTraitementLongEnCours = false;

 private:
  void LibererConnexion();

  std::unique_ptr<ICoucheSocket> FCouche;
  std::unique_ptr<TTransportOrdresTcp> FTransportOrdres;
  bool FSocketValide = false;
  UString FIpServeur;
  int32_t FCodeErreur = 0;
  size_t FTailleMaxFileEnvoi = KTailleMaxFileEnvoi;
  TypeInfosFluxDonnees FInfosFlux;
  // The client's connection and its queues (0 and nil when not connected).
  TIdSocket FSocket = 0;
  sockaddr_in FAdresseServeur{};
  TBufferDynamique* FFileEnvoi = nullptr;
  TBufferDynamique* FFileReception = nullptr;
};

class TCommunicationTcpServeur : public TCommunicationTcp {
 public:
  using TSurChangementsClientsConnectes = std::function<void(
      uint32_t aIdentServeurDonnees, TypeGenreChangementTableCommunication aChangement,
      const TypeTableauInfosConnexions& aInfosConnexions)>;
  using TSurTraitementOrdreReseauAutorise =
      std::function<bool(int32_t aIdentConnexion, const UString& ANomOrdre,
                         int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur)>;

  explicit TCommunicationTcpServeur(std::unique_ptr<ICoucheSocket> ACouche,
                                    TBlackListageClientServeur* ABlackListage = nullptr);
  ~TCommunicationTcpServeur() override;

  // Asks SurTraitementOrdreReseauAutorise for a known connection; false
  // otherwise or when it is unset.
  bool OrdreReseauAutorise(int32_t aIdentConnexion, const UString& ANomOrdre,
                           int32_t AAutorisationsSpeciales,
                           int32_t AIdentifiantInterlocuteur) override;

  UString PortServeur() const override { return PortLocal(); }
  // The port actually listened on; 0 when inactive.
  uint16_t GetPortNum() const { return FPortNum; }

  // The table, nil while inactive. Lookups give copies; write changes back
  // with ModifierClientConnecteAvecNotifications.
  const TXiClientConnecte* TableClientConnecte() const { return FTableClientConnecte.get(); }

  bool DeconnecterClientsMorts() const { return FDeconnecterClientsMorts; }
  // Also starts or stops the 10-second activity control.
  void SetDeconnecterClientsMorts(bool AValeur);

  // --- Lookups (false with an empty record when nothing matches or inactive).
  bool TrouverClientConnecteDIdent(int32_t aIdent, int32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverClientConnecteDAdresse(const sockaddr_in& aAdresse, int32_t& ANumero,
                                     TypeClientIP& AClient) const;
  bool TrouverClientConnecteDeSocket(TIdSocket aSocket, int32_t& ANumero,
                                     TypeClientIP& AClient) const;
  bool TrouverParentClientConnecte(int32_t aIdent, int32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverClientConnecteDUtilisateur(uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur,
                                         TypeStatutsConnexion aStatuts) const;
  TypeGenreProcess GetGenreProcess(int32_t aIdentConnexion) const;
  // The record of a connection itself, nil when unknown or inactive: valid
  // until the table next changes (a send may remove a client).
  const TypeClientIP* ClientConnecteDIdent(int32_t aIdent) const;

  // --- Changes.
  void ModifierClientConnecteAvecNotifications(int32_t ANumeroClientConnecte,
                                               const TypeClientIP& AClientConnecte,
                                               bool aSignalerModeExclusifServeur = false);
  void GestionGenreBaseDemandee(int32_t aIdentConnexion, TypeGenreBaseDemandee AGenre,
                                const UString& ANomBase);
  void NotifierChangementClientsConnectes(uint32_t aIdentServeurDonnees,
                                          TypeGenreChangementTableCommunication aChangement,
                                          const TypeInfosConnexion& aInfosConnexion);
  void NotifierChangementsClientsConnectes(uint32_t aIdentServeurDonnees,
                                           TypeGenreChangementTableCommunication aChangement,
                                           const TypeTableauInfosConnexions& aInfosConnexions);
  // Signals CM_DECONNEXION first unless aSignal is MDA_Aucun (the socket then
  // closes 100 ms later), then closes a root's socket; a relay's child is
  // only signalled.
  void DeconnecterClientNumero(int32_t aNumeroClientConnecte, TypeModeDeconnexionApplicatif aSignal,
                               double aParam = 0);
  void DeconnecterClient(int32_t aIdent, TypeModeDeconnexionApplicatif aSignal, double aParam = 0);
  // Removes a connection and, children first, those made through it, with one
  // GCTC_Suppression notification.
  void ClientNumeroDeconnecte(int32_t ANumeroClientConnecte);
  // One tick of the activity control (the timer's work; tests call it too).
  void ControlerActiviteClients();
  // The receiving deadlines (GardeReception), checked every second while
  // active: a connection whose frame has waited longer than the deadline of
  // its state (logged or not), or
  // that has not sent its host record in time, is journalled and closed.
  void ControlerDelaisReception();

  // --- Destinations.
  static TypeInfosEchange ATousLesClientsLogues() { return {0, GE_TousLogues}; }
  static TypeInfosEchange ATousLesClientsConnectes() { return {0, GE_TousConnectes}; }
  static TypeInfosEchange ATousLesClientsConnectesSauf(int32_t i) {
    return {i, GE_TousConnectesSauf};
  }
  static TypeInfosEchange AuClient(int32_t i) { return {i, GE_Unique}; }
  static TypeInfosEchange DuClientOuAuClient(int32_t i) { return {i, GE_Unique}; }
  static TypeInfosEchange ATousLesClientsLoguesSauf(int32_t i) { return {i, GE_TousLoguesSauf}; }
  static TypeInfosEchange AuClientOuATousLesClientsLogues(int32_t i) {
    return i != 0 ? TypeInfosEchange{i, GE_Unique} : TypeInfosEchange{0, GE_TousLogues};
  }
  static TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t) { return {0, GE_TousLogues}; }
  static TypeInfosEchange DuClientOuATousLesClientsLoguesAvecBasePublieeDemandee(int32_t) {
    return {0, GE_TousLoguesAvecBasePublieeDemandee};
  }
  static TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t) {
    return {0, GE_TousConnectes};
  }
  // Identifiers of the connections a frame of this exchange goes to (roots).
  std::vector<int32_t> Destinataires(const TypeInfosEchange& AInfos) const;
  // Sends an order of the exchange AInfos, its frame as that exchange's
  // destinations read it, to the root of connection aIdentConnexion alone
  // when that root is one of those destinations; nothing otherwise. The work
  // does not grow with the number of clients. Raises ERangeError for
  // parameters too large for a frame.
  void EnvoyerOrdreRecordAuSeul(int32_t aIdentConnexion, const TypeInfosEchange& AInfos,
                                uint32_t AOrdreID, uint8_t AVersion, uint32_t ATaille,
                                const void* ABuffer);

  // The formats and session key of the client of a socket (defaults when
  // none); setting them changes the record without notification.
  TypeInfosFluxDonnees GetInfosFlux(TIdSocket aSocket) const;
  void SetInfosFlux(TIdSocket aSocket, const TypeInfosFluxDonnees& aInfosFlux);

  // Sends the null order (the heartbeat) to that client.
  void EnvoyerOrdreNul(int32_t aIdentConnexion);

  // --- Socket events (the layer's, on the main thread; public for tests of
  // a given socket).
  void ConnexionSocket(TIdSocket aSocket, const sockaddr_in& aPair);
  void LectureSocket(TIdSocket aSocket, const uint8_t* aOctets, size_t aTaille);
  void EcritureSocket(TIdSocket aSocket);
  void DeconnexionSocket(TIdSocket aSocket);
  void ErreurSocket(TIdSocket aSocket, int& aCode);
  // Sends one frame to the client of the socket behind what is queued for it.
  void EnvoyerSurSocket(TIdSocket aSocket, const uint8_t* aOctets, size_t aTaille);

  TSurChangementsClientsConnectes SurChangementsClientsConnectes;
  TSurTraitementOrdreReseauAutorise SurTraitementOrdreReseauAutorise;

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& AInfos, const std::vector<uint8_t>& ATrame) override;
  bool TraiterEnvoiHost(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                        uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille) override;
  bool TraiterDeconnexion(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                          uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille) override;
  int32_t IdentExpediteur(int32_t AConnexion, int32_t AIdentNomme) const override;
  // Before login, frames of at most KTailleMaxTrameAvantLogin.
  TypeLimitesTrame LimitesTrame(int32_t AConnexion) const override;
  // The encryptor the connection's socket keeps for its key (the one its
  // frames are encrypted with when sent).
  TChiffreurClientServeur* DechiffreurConnexion(int32_t AConnexion,
                                                const TypeFormatFluxDonnees& AFormat) override;
  // Journals and closes the connection at once.
  void ConnexionRefusee(int32_t AConnexion, const sockaddr_in& AAdresse,
                        const UString& ARaison) override;
  bool TraiterDemandeIdentConnexion(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                                    const uint8_t* aParametre, uint32_t aTaille);
  // The blacklisting check of a peer that sends; allowed without one.
  virtual bool ConnexionAutorisee(const sockaddr_in& aAdresse, const UString& aIdentMachine,
                                  int32_t aIdentConnexion);
  // An exception while reading: disconnects the client and journals it.
  void ExceptionSocket(TIdSocket aSocket, const Exception& AException);
  void FermerSocket(TIdSocket aSocket, TypeModeDeconnexionApplicatif aSignal);

 protected:
  void SocketAcceptee(TIdSocket ASocket, const sockaddr_in& APair) override {
    ConnexionSocket(ASocket, APair);
  }
  void SocketLue(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) override;
  void SocketPretePourEcriture(TIdSocket ASocket) override { EcritureSocket(ASocket); }
  void SocketFermee(TIdSocket ASocket, int ACode) override;

 private:
  void CreerTable();
  void LibererTable();
  // Whether the root AClient is a destination of a broadcast exchange.
  static bool DestinataireDiffusion(const TypeClientIP& AClient, const TypeInfosEchange& AInfos);
  // Sends a frame to the client of that record, in its format.
  // ADiffusion: a frame of a broadcast, which may wait KDelaiEnvoisDiffusion
  // for the client's next write.
  void EnvoyerAuClient(const TypeClientIP& AClient, const std::vector<uint8_t>& ATrame,
                       bool ADiffusion = false);
  // The bytes the server queues for that client before closing it.
  size_t TailleMaxFileClient(const TypeClientIP& AClient) const;
  void FermerApresDelai(int32_t aIdent);

  std::unique_ptr<TXiClientConnecte> FTableClientConnecte;
  int32_t FIdentConnexion = 1;
  uint32_t FTimerControleActiviteClients = 0;
  uint32_t FTimerDelaisReception = 0;
  bool FDeconnecterClientsMorts = false;
  uint16_t FPortNum = 0;
  std::vector<uint32_t> FTimersFermeture;
  // Sockets of peers the blacklisting refused, read no more until closed.
  std::set<TIdSocket> FLecturesRefusees;
  // While a read is handled, what it sends waits in the clients' queues; on
  // a layer with batches it leaves in one write per client at the end of the
  // batch of reads (what is sent meanwhile waits too), otherwise when the
  // read ends (or as soon as a nested loop runs the posted flush): the
  // signals and answers of the requests of a batch travel together.
  int32_t FLecturesEnCours = 0;
  bool FFinLotPrevue = false;
  std::vector<TIdSocket> FEnvoisDifferes;
  // The room of the list flushed last, for the next batch's.
  std::vector<TIdSocket> FEnvoisDifferesLibres;
  // On a layer with batches, a client that only broadcasts were queued for
  // is written at the end of the first batch after KDelaiEnvoisDiffusion, or
  // by a timer when the loop is idle, or with its next other frame.
  std::vector<TIdSocket> FEnvoisDiffusion;
  TInstant FEcheanceDiffusion{};
  uint32_t FTimerDiffusion = 0;
  // The encryptor of each encrypting client's session key, made once rather
  // than for every frame; forgotten with the connection.
  struct TChiffreursConnexions;
  std::unique_ptr<TChiffreursConnexions> FChiffreurs;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  void ViderEnvoisDifferes();
  // The flush of the deferred sends: at the end of the batch, else posted.
  void PrevoirEnvoisDifferes();
  void ViderDiffusions();
  void ViderSockets(const std::vector<TIdSocket>& ASockets);
};

}  // namespace tessaron
