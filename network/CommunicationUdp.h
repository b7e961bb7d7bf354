// The UDP transport of the client/server protocol. TCommunicationUdp carries
// the frames of the frame layer (network/CommunicationIp.h) in datagrams over
// a datagram layer (network/CoucheSocket.h): broadcasts go to
// 255.255.255.255 on the remote port. TCommunicationUdpServeur is the data
// server's side of presence discovery: it keeps the peers that send to it as
// present peers while they keep sending, answers their presence requests
// with a presence signal and its host record, and forgets them after 15 to
// 20 seconds of silence.
//
// Datagrams come from anyone with any source address: each costs a bounded
// amount. A datagram holds whole frames; bytes left over are dropped with it.
// The present table has at most KNombreMaxPresentsUdp rows; the presence
// limiter, when attached, decides which datagrams are read at all; a
// presence request is answered only when the blacklisting object admits the
// sender's address. Object orders are never executed on the server's side:
// their sender's address proves nothing.
//
// Everything runs on the main thread; the activity control is a timer of the
// main loop (tests call ControlerActivitePresents themselves).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "network/ClientsConnectes.h"
#include "network/CommunicationIp.h"
#include "network/CoucheSocket.h"

namespace tessaron {

class TClassLimitationDemandeDePresence;
class TTransportOrdresUdp;

// Milliseconds of the activity control, and its count of a new peer.
inline constexpr uint32_t KIntervalleControlePresents = 5000;
inline constexpr int32_t KCompteurActivitePresent = 3;
inline constexpr size_t KNombreMaxPresentsUdp = 1024;
inline constexpr size_t KTaillePresenceDemande = 12;

// The 12 bytes of a presence request: the process kind, then the name as a
// length byte and at most 10 single-byte characters, zeros after.
std::array<uint8_t, KTaillePresenceDemande> ConstruirePresenceDemande(TypeGenreProcess AGenre,
                                                                      const UString& ANom);

// The present peers, by identifier (table order) and by address.
class TTablePresentsUdp {
 public:
  TTablePresentsUdp() = default;
  ~TTablePresentsUdp();
  TTablePresentsUdp(const TTablePresentsUdp&) = delete;
  TTablePresentsUdp& operator=(const TTablePresentsUdp&) = delete;

  // The table takes over the queue references.
  void Inserer(const TypeClientIP& AClient);
  bool TrouverDAdresse(const sockaddr_in& AAdresse, TypeClientIP& AClient) const;
  bool TrouverDIdent(int32_t AIdent, TypeClientIP& AClient) const;
  // A record already there (same identifier and address).
  void Ecrire(const TypeClientIP& AClient);
  // Releases the record's queues.
  bool Supprimer(int32_t AIdent);
  void Vider();
  size_t Nombre() const { return FRecords.size(); }
  std::vector<int32_t> Idents() const;

 private:
  std::map<int32_t, TypeClientIP> FRecords;
  std::map<std::array<uint8_t, 16>, int32_t> FParAdresse;
};

class TCommunicationUdp : public TCommunicationIp, protected IEvenementsDatagramme {
  friend class TTransportOrdresUdp;

 public:
  // ACouche: the datagram layer (owned). ABlackList: not owned, may be nil.
  explicit TCommunicationUdp(std::unique_ptr<ICoucheDatagramme> ACouche,
                             TBlackListageClientServeur* ABlackList = nullptr);
  ~TCommunicationUdp() override;

  // Broadcasts a presence request (CM_DEMANDER_PRESENCE, version 0) on the
  // remote port; any error is swallowed.
  void DemanderServeursPresents();
  static TypeInfosEchange EnMultiDiffusion() { return {0, GE_Diffusion}; }
  virtual TypeInfosEchange AuDestinataire(int32_t aIdentConnexion) const {
    return {aIdentConnexion, GE_Unique};
  }

  // CM_ENVOYER_OrdreReseau: an order whose first byte is 1 goes to
  // ExecuterOrdreReseau with the sender's address; true.
  virtual bool TraiterOrdreReseau(const sockaddr_in& aAdresseDistant,
                                  const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                  const uint8_t* aParametre, uint32_t aTaille);
  // CM_REPONDRE_OrdreReseau: handed to OnReceptionReponseOrdre; true.
  virtual bool TraiterReponseOrdre(const sockaddr_in& aAdresseDistant,
                                   const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                   const uint8_t* aParametre, uint32_t aTaille);

  UString PortServeur() const override { return PortDistant(); }
  // The port bound (getsockname); 0 while inactive.
  uint16_t GetPortNum() const { return FPortNum; }
  int32_t LastError() const { return FLastError; }
  // The machine's own addresses, whose datagrams on the bound port are this
  // transport's own broadcasts (read at activation; tests set them).
  void SetAdressesLocales(std::vector<uint32_t> AAdresses);

  // --- The datagram layer's events (public for tests that play them).
  void DatagrammeRecu(const sockaddr_in& AExpediteur, const uint8_t* AOctets,
                      size_t ATaille) override;
  // An error of the running socket: traced, never raised.
  void ErreurDatagramme(int ACode) override;

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& AInfos, const std::vector<uint8_t>& ATrame) override;

  // A malformed datagram is reported (SurMauvaisFormatEchangeDonnees) but
  // never scored: its sender address may be anybody's, and scoring it would
  // let a spoofer get another peer's address blacklisted.
  void SignalerMauvaisFormat(const sockaddr_in& AAdresse, const UString& AIdentMachine,
                             const UString& ARaison) override;
  // Each tick of the activity timer.
  virtual void TopControleActivite() {}
  // The authorisation to read a datagram; always here.
  virtual bool LectureAutorisee() { return true; }
  // The peer of a datagram: its identifier and receive queue (a reference
  // taken), or false to drop the datagram.
  virtual bool PairDeDatagramme(const sockaddr_in& AExpediteur, int32_t& AIdent,
                                TBufferDynamique*& AFile);
  // Sends one frame to one address; errors are raised as GererErreurSocket says.
  void EnvoyerA(const sockaddr_in& ADestination, const std::vector<uint8_t>& ATrame);
  // Code 10035 is ignored; 10048 raises EActivationImpossible naming the
  // holder of the port, 11004 EConversionPortImpossible, any other
  // EErreurReseau with the code and its text. ACode is an errno, or already
  // one of those numbers.
  void GererErreurSocket(int ACode);
  // A port text as a number or a "udp" service name; raises
  // EConversionPortImpossible (code 11004) otherwise.
  static uint16_t PortDepuisTexte(const UString& APort);
  ICoucheDatagramme& Couche() const { return *FCouche; }

  int32_t FIdentConnexion = 1;
  TypeInfosFluxDonnees FInfosFluxDonnees;

 private:
  void ArreterTimer();

  std::unique_ptr<ICoucheDatagramme> FCouche;
  std::unique_ptr<TTransportOrdresUdp> FTransportOrdres;
  int32_t FLastError = 0;
  uint16_t FPortNum = 0;
  uint16_t FPortDemande = 0;
  uint32_t FTimerControlActivite = 0;
  std::vector<uint32_t> FAdressesLocales;
  bool FAdressesLocalesFixees = false;
};

class TCommunicationUdpServeur : public TCommunicationUdp {
 public:
  using TSurChangementClientsPresents = std::function<void(TCommunicationUdpServeur* aSender)>;
  using TSurDetectionServeurPresent =
      std::function<void(const sockaddr_in& aAdresse, const TypeClientIP& aServeur)>;

  // ALimitation: not owned, may be nil.
  TCommunicationUdpServeur(std::unique_ptr<ICoucheDatagramme> ACouche,
                           TBlackListageClientServeur* ABlackList,
                           TClassLimitationDemandeDePresence* ALimitation);
  ~TCommunicationUdpServeur() override;

  // CM_SIGNALER_PRESENCE to ADestination, then the server's host record.
  void SignalerPresence(const TypeInfosEchange& aInfosEchange);
  // Object orders from datagrams are dropped here: true, nothing run.
  bool TraiterOrdreReseau(const sockaddr_in& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;

  UString PortServeur() const override { return PortLocal(); }
  TClassLimitationDemandeDePresence* LimitationDemandeDePresence() const { return FLimitation; }
  const TTablePresentsUdp* TableClientPresent() const { return FTableClientPresent.get(); }

  // One tick of the activity control: counts each peer down, removes those
  // already at 0.
  void ControlerActivitePresents();
  // Removes the peer of an address (a lost remote).
  void SupprimerPresentDAdresse(const sockaddr_in& AAdresse);

  TSurChangementClientsPresents SurChangementClientsPresents;
  TSurDetectionServeurPresent SurDetectionServeurPresent;

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  void EnvoyerTrame(const TypeInfosEchange& AInfos, const std::vector<uint8_t>& ATrame) override;
  bool TraiterEnvoiHost(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                        uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille) override;
  void TopControleActivite() override;
  bool LectureAutorisee() override;
  bool PairDeDatagramme(const sockaddr_in& AExpediteur, int32_t& AIdent,
                        TBufferDynamique*& AFile) override;

 private:
  bool RepondrePresence(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                        const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterSignalementPresence(const sockaddr_in& aAdresse, uint32_t aTaille);
  void SupprimerPresent(const TypeClientIP& AClient, bool ANotifier);
  void NotifierChangement();

  std::unique_ptr<TTablePresentsUdp> FTableClientPresent;
  TClassLimitationDemandeDePresence* FLimitation;
};

}  // namespace tessaron
