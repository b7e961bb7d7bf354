// TCommunicationIp: the frame layer shared by the transports of the
// client/server protocol. It holds the table of the orders the process
// understands, packs an order (code, exchange information, parameters) into a
// frame handed to the transport, and cuts the bytes received from a peer into
// frames, unpacks each into an order, checks its parameter size against the
// table and calls its handler. It also sends this side's host record
// (CM_ENVOYER_HOST), filled by its owner's events.
//
// A frame is a version byte (1), a format byte (1: a zlib stream of one order
// block; 2: the client/server cipher's block of a whole format-1 frame under
// the connection's session key; 0 read as 1), a signed 32-bit little-endian
// length (0..209,715,200) and the body. An order block is the order version,
// a reserved byte, the code (32 bits), the exchange information (5 bytes), the
// parameter length (signed 32 bits) and the parameters.
//
// Frames come from peers that have proved nothing: a malformed frame costs
// that frame (or the bytes queued behind it), is reported through
// SignalerMauvaisFormat and never raises to the transport, except an
// out-of-memory error, on which the transport drops the connection. A frame
// header refused (version, format, a length beyond what the connection's
// state allows) also ends the connection (ConnexionRefusee); a body that
// does not decrypt or inflate, or whose order block header is wrong, is
// reported and dropped. What a connection may make the receiver hold
// depends on its state (LimitesTrame), and the bytes the receive queues
// hold are counted against a budget shared by the connections. The sender
// of a decoded order is the connection it arrived on, whatever connection
// the block names. Everything runs on the main thread.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/ChaineCourte.h"
#include "network/EnvoiHost.h"
#include "network/TypesCommIp.h"
#include "protocol/ParametresConnexionServeur.h"

namespace tessaron {

class TBufferDynamique;
class TBlackListageClientServeur;
class TChiffreurClientServeur;

// The largest frame body, and order block inflated from it, that a
// connection not logged in may send. Its largest orders are a host record
// (about 1 KB in XML with a long machine name and a few dozen addresses)
// and an authentication (800 bytes, 848 once encrypted): 16 KB leaves a
// wide margin.
inline constexpr uint32_t KTailleMaxTrameAvantLogin = 16384;
// What one frame may make the receiver hold on a connection in its state.
struct TypeLimitesTrame {
  uint32_t TailleMaxCorps = KTailleMaxCorpsTrame;  // the length its header declares
  uint32_t TailleMaxBloc = KTailleMaxCorpsTrame;   // the order block its body inflates to
};

enum class TypeIssueDecodage : uint8_t {
  Incomplete,    // no whole frame queued
  Decodee,       // a frame consumed (a null order when its body did not decode)
  EnteteRefusee  // the queue emptied; the connection is to be closed
};

// An order's handler: true lets the receiver go on with the next frame
// already received. The parameters live until it returns.
using TypeTraitementOrdre =
    std::function<bool(const sockaddr_in& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                       uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille)>;

struct TypeOrdreReseau {
  uint32_t OrdreID = 0;
  UString Nom;
  uint32_t TailleMin = 0;
  uint32_t TailleMax = 0;
  TypeTraitementOrdre TraitementOrdre;
};

// The table of orders: entries in registration order, a code looked up to
// its first entry.
class TXiOrdreReseau {
 public:
  void Ajouter(TypeOrdreReseau AOrdre);
  const TypeOrdreReseau* Trouver(uint32_t AOrdreID) const;
  size_t Nombre() const { return FOrdres.size(); }

 private:
  std::vector<std::unique_ptr<TypeOrdreReseau>> FOrdres;
  std::unordered_map<uint32_t, const TypeOrdreReseau*> FParCode;
};

// An order unpacked from a frame.
struct TOrdreDecode {
  uint32_t OrdreID = 0;
  TypeInfosEchange InfosEchange;
  std::vector<uint8_t> Parametres;
};

class TCommunicationIp {
 public:
  using TSurMauvaisFormatEchangeDonnees = std::function<void(
      const sockaddr_in& aAdresseIp, const UString& aIdentMachine, const UString& aRaison)>;
  using TSurRequeteActivation = std::function<bool(TCommunicationIp* aSender)>;
  using TSurActivation = std::function<void(TCommunicationIp* aSender)>;
  using TDemandeCreationInfosDistant = std::function<bool(const sockaddr_in& aAdresse)>;
  using TSurSuppressionInfosDistant =
      std::function<void(int32_t aIdentConnexion, int32_t aIdentConnexionServeur)>;
  using TOnExecutionOrdreReseau =
      std::function<bool(TCommunicationIp* aSender, const sockaddr_in& aAdresseEmetteur,
                         const TypeInfosEchange& aInfosEchange,
                         const TypeChaineCourte128& aNomOrdre, int32_t aAutorisationsSpeciales,
                         int32_t AIdentifiantInterlocuteur, std::vector<uint8_t>& aParametre)>;
  using TOnReceptionReponseOrdre = std::function<bool(
      const TypeInfosEchange& aInfosEchange, const TypeChaineCourte128& aNomOrdre,
      const uint8_t* aParametre, uint32_t aTailleParametre)>;
  using TRemplirHostClient = std::function<void(TCommunicationIp* aSender, int32_t aIdentConnexion,
                                                TEnvoiHostClient& aHost)>;
  using TRemplirHostServeur = std::function<void(TCommunicationIp* aSender, int32_t aIdentConnexion,
                                                 TEnvoiHostServeur& aHost)>;
  using TSurReceptionHostClient = std::function<bool(
      TCommunicationIp* aSender, int32_t aIdentConnexion, const TEnvoiHostClient& aHostClient)>;
  using TSurReceptionHostServeur =
      std::function<bool(TCommunicationIp* aSender, int32_t aIdentConnexion,
                         const sockaddr_in& aAdresse, const TEnvoiHostServeur& aHostServeur)>;

  // ABlackListage: the server's blacklisting object (not owned, may be nil).
  explicit TCommunicationIp(TBlackListageClientServeur* ABlackListage = nullptr);
  virtual ~TCommunicationIp();
  TCommunicationIp(const TCommunicationIp&) = delete;
  TCommunicationIp& operator=(const TCommunicationIp&) = delete;

  // --- Table of orders.
  // Sizes are stored as min(value, 209,715,200) taken unsigned (-1: no bound).
  void DefinirOrdreReseau(uint32_t AOrdreID, UString ANom, int64_t ATailleMin, int64_t ATailleMax,
                          TypeTraitementOrdre ATraitement);
  // The order's name, or its code in hexadecimal.
  UString StrOrdreReseau(uint32_t aOrdreId) const;
  const TXiOrdreReseau& TableOrdreReseau() const { return FTableOrdreReseau; }
  void SetProduitsCompatibles(uint16_t aValue) { FProduitsCompatibles = aValue; }
  bool ProduitCompatible(uint32_t aGenreProduit) const;

  // --- Sending. Each builds one order block, frames it and hands the frame
  // to EnvoyerTrame; nothing is sent when packing fails.
  void EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion);
  // The pieces are laid from the last to the first; the list is consumed.
  void EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion,
                    std::vector<std::vector<uint8_t>>& aBuffer);
  void EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, uint32_t AOrdreID,
                          uint8_t AVersion, uint32_t ATaille, const void* ABuffer);
  // CM_ENVOYER_OrdreReseau: 1, 0, the exchange information, the 258-byte name,
  // the authorisations, the interlocutor, the byte count, the serialised order.
  void EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange,
                          const TypeChaineCourte128& ANomOrdre, int32_t AAutorisations,
                          int32_t AIdentifiantInterlocuteur, std::vector<uint8_t>& aBuffer);
  // CM_REPONDRE_OrdreReseau: the 258-byte name, the byte count, the bytes.
  void RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange,
                           const TypeChaineCourte128& ANomOrdre, uint32_t aTailleBuffer,
                           const void* aBuffer);
  // CM_DECONNEXION: the mode, seven zero bytes, the date as a double. The
  // transport closes the socket once its queue has left.
  void SignalerArretImminent(const TypeInfosEchange& aInfosEchange,
                             TypeModeDeconnexionApplicatif aMode, double aParam);
  virtual TypeInfosEchange AToutLeMondeConnecte() const { return {0, GE_TousConnectes}; }

  // --- Host exchange (CM_ENVOYER_HOST). Each answers whether a record left:
  // none does for a layout outside the enumeration or a record larger than
  // the order takes.
  // This side's client record: OnRemplirInfosHostClient fills it (with the
  // destination's connection), then the machine's name and its local IPv4
  // addresses are set; sent in layout aVersion.
  bool EnvoyerHostClient(const TypeInfosEchange& aInfosEchange, TypeVersionHostClient aVersion);
  bool EnvoyerHostClient(const TypeInfosEchange& aInfosEchange, TypeVersionHostClient aVersion,
                         const TEnvoiHostClient& aHost);
  bool EnvoyerHostClient(const TypeInfosEchange& aInfosEchange,
                         const std::vector<uint8_t>& aOctets);
  // This side's server record: OnRemplirInfosHostServeur fills it, then the
  // machine's name, GenreProduit and GenreApplication are set.
  bool EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange, TypeVersionHostServeur aVersion);
  bool EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange, TypeVersionHostServeur aVersion,
                          const TEnvoiHostServeur& aHost);
  bool EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange,
                          const std::vector<uint8_t>& aOctets);
  // A received record handed to OnReceptionHostClient / OnReceptionHostServeur;
  // their answer, true when unset.
  bool ReceptionHostClient(int32_t aIdentConnexion, const TEnvoiHostClient& aHost);
  bool ReceptionHostServeur(int32_t aIdentConnexion, const sockaddr_in& aAdresse,
                            const TEnvoiHostServeur& aHost);

  // The frame of an order block: version 1, format 1, the zlib stream.
  static std::vector<uint8_t> ConstruireTrame(uint32_t aOrdreID, uint8_t aVersion,
                                              const TypeInfosEchange& aInfosEchange,
                                              const std::vector<uint8_t>& aParametres);
  // The same written into ATrame, resized to it (its room kept).
  static void ConstruireTrameDans(uint32_t aOrdreID, uint8_t aVersion,
                                  const TypeInfosEchange& aInfosEchange,
                                  const std::vector<uint8_t>& aParametres,
                                  std::vector<uint8_t>& ATrame);
  // A format-1 frame as a destination of this sending format takes it:
  // unchanged, or a format-2 frame encrypted with the format's key.
  static std::vector<uint8_t> AdapterTrameAuFormat(const std::vector<uint8_t>& ATrame,
                                                   const TypeFormatFluxDonnees& AFormat);
  // A format-1 frame as the format-2 frame AChiffreur makes of it: the
  // encryption of AdapterTrameAuFormat with an encryptor the connection keeps.
  static std::vector<uint8_t> ChiffrerTrame(const std::vector<uint8_t>& ATrame,
                                            TChiffreurClientServeur& AChiffreur);
  // The same written into ASortie, resized to it (its room kept).
  static void ChiffrerTrameDans(const std::vector<uint8_t>& ATrame,
                                TChiffreurClientServeur& AChiffreur, std::vector<uint8_t>& ASortie);
  // The bytes of that frame for ATaille clear bytes, and the frame written
  // at ASortie, which holds them.
  static size_t TailleTrameChiffree(size_t ATaille);
  static void ChiffrerTrameVers(const uint8_t* ATrame, size_t ATaille,
                                TChiffreurClientServeur& AChiffreur, uint8_t* ASortie);

  // --- Receiving. Decodes and handles the frames of AQueue while active,
  // until none is whole or a handler answers false, each within the limits
  // of AConnexion's state at that frame. AConnexion is the connection the
  // bytes arrived on: it replaces the connection the blocks name. Then
  // counts what AQueue still holds against the budget: beyond it, the queue
  // is emptied and the connection refused (ConnexionRefusee), as it is for
  // a refused header.
  void TraiterDonneesRecues(TBufferDynamique& AQueue, const sockaddr_in& AAdresse,
                            const TypeFormatFluxDonnees& AFormatReception,
                            const UString& AIdentMachine, int32_t AConnexion);
  // One frame within ALimites; ARaison receives why a header was refused.
  // ADechiffreur: the encryptor of AFormatReception's key when the caller
  // keeps one; nil makes one for the frame.
  TypeIssueDecodage DecoderTrame(TBufferDynamique& AQueue, const sockaddr_in& AAdresse,
                                 const TypeFormatFluxDonnees& AFormatReception,
                                 const UString& AIdentMachine, const TypeLimitesTrame& ALimites,
                                 TOrdreDecode& AOrdre, UString* ARaison = nullptr,
                                 TChiffreurClientServeur* ADechiffreur = nullptr);
  // One frame within the default limits (the inflated block within
  // TailleMaxBlocOrdre): false when none is whole (or the queue was emptied).
  bool DecoderTrameOrdre(TBufferDynamique& AQueue, const sockaddr_in& AAdresse,
                         const TypeFormatFluxDonnees& AFormatReception,
                         const UString& AIdentMachine, TOrdreDecode& AOrdre,
                         TChiffreurClientServeur* ADechiffreur = nullptr);
  bool TraiterOrdreReseau(const sockaddr_in& AAdresse, const UString& AIdentMachine,
                          TOrdreDecode& AOrdre);

  // --- Activation.
  bool Activer(bool aForcer);
  bool Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer);

  // --- Properties.
  bool Actif() const { return FActif; }
  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  UString NomProtocole() const { return NomDeProtocole(FProtocole); }
  const UString& AdresseLocal() const { return FAdresseLocal; }
  void SetAdresseLocal(UString A) { FAdresseLocal = std::move(A); }
  const UString& AdresseDistant() const { return FAdresseDistant; }
  void SetAdresseDistant(UString A) { FAdresseDistant = std::move(A); }
  const UString& PortLocal() const { return FPortLocal; }
  void SetPortLocal(UString A) { FPortLocal = std::move(A); }
  const UString& PortDistant() const { return FPortDistant; }
  virtual void SetPortDistant(UString A) { FPortDistant = std::move(A); }
  virtual UString PortServeur() const = 0;
  TypeGenreProcess GenreApplication() const { return FGenreApplication; }
  void SetGenreApplication(TypeGenreProcess A) { FGenreApplication = A; }
  uint32_t GenreProduit() const { return FGenreProduit; }
  void SetGenreProduit(uint32_t A) { FGenreProduit = A; }
  const UString& NomApplication() const { return FNomApplication; }
  void SetNomApplication(UString A) { FNomApplication = std::move(A); }
  TBlackListageClientServeur* BlackListageClientServeur() const {
    return FBlackListageClientServeur;
  }
  void SetBlackListageClientServeur(TBlackListageClientServeur* A) {
    FBlackListageClientServeur = A;
  }

  // --- Events.
  TSurMauvaisFormatEchangeDonnees SurMauvaisFormatEchangeDonnees;
  TSurRequeteActivation SurRequeteActivation;
  TSurRequeteActivation SurRequeteDesactivation;
  TSurActivation SurActivation;
  TSurActivation SurDesactivation;
  TDemandeCreationInfosDistant SurDemandeCreationInfosDistant;
  TSurSuppressionInfosDistant SurSuppressionInfosDistant;
  TOnExecutionOrdreReseau ExecuterOrdreReseau;
  TOnReceptionReponseOrdre OnReceptionReponseOrdre;
  TRemplirHostClient OnRemplirInfosHostClient;
  TRemplirHostServeur OnRemplirInfosHostServeur;
  TSurReceptionHostClient OnReceptionHostClient;
  TSurReceptionHostServeur OnReceptionHostServeur;

  // The largest order block a frame body may inflate to.
  uint32_t TailleMaxBlocOrdre() const { return FTailleMaxBlocOrdre; }
  void SetTailleMaxBlocOrdre(uint32_t A) { FTailleMaxBlocOrdre = A; }

  // The budget and deadlines of the receiving side; a transport applies
  // the deadlines.
  const TypeGardeReception& GardeReception() const { return FGardeReception; }
  void SetGardeReception(const TypeGardeReception& A) { FGardeReception = A; }
  // The bytes the receive queues of this object's connections hold now.
  uint64_t OctetsEnAttente() const { return *FOctetsEnAttente; }

 protected:
  // Records a failed "EchangeDonnées" event of the peer's address with the
  // blacklisting object when set, then fires SurMauvaisFormatEchangeDonnees.
  virtual void SignalerMauvaisFormat(const sockaddr_in& AAdresse, const UString& AIdentMachine,
                                     const UString& ARaison);
  virtual void AvantTraitementOrdre(const sockaddr_in&, const TypeInfosEchange&, uint32_t) {}
  // The limits of a frame arriving on AConnexion now; the defaults here.
  virtual TypeLimitesTrame LimitesTrame(int32_t /*AConnexion*/) const {
    return {KTailleMaxCorpsTrame, FTailleMaxBlocOrdre};
  }
  // The encryptor of AFormat's key that AConnexion keeps for the frames it
  // receives; nil here (each encrypted frame then makes its own).
  virtual TChiffreurClientServeur* DechiffreurConnexion(int32_t /*AConnexion*/,
                                                        const TypeFormatFluxDonnees& /*AFormat*/) {
    return nullptr;
  }
  // A connection whose frame header or held bytes were refused (already
  // reported through SignalerMauvaisFormat when a header): the transport
  // closes it at once. Nothing here.
  virtual void ConnexionRefusee(int32_t /*AConnexion*/, const sockaddr_in& /*AAdresse*/,
                                const UString& /*ARaison*/) {}
  // One line of the event journal for a connection refused or closed by
  // the receiving side: the reason and the peer's address.
  static void JournaliserFermeture(const sockaddr_in& AAdresse, const UString& ARaison);
  // Delivers a built format-1 frame; the transport adapts it per destination.
  virtual void EnvoyerTrame(const TypeInfosEchange&, const std::vector<uint8_t>&) {}
  virtual bool TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange&, uint32_t,
                                const uint8_t*, uint32_t) {
    return true;
  }
  virtual bool TraiterDeconnexion(const sockaddr_in&, const TypeInfosEchange&, uint32_t,
                                  const uint8_t*, uint32_t) {
    return false;
  }
  virtual bool ActiverCommunication();
  virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode);
  // The sender of a frame that arrived on AConnexion and names AIdentNomme:
  // the arrival connection here; a transport with relays may accept a
  // connection the relay stands for.
  virtual int32_t IdentExpediteur(int32_t AConnexion, int32_t /*AIdentNomme*/) const {
    return AConnexion;
  }

  void SetProtocole(TypeDefinitionProtocole A) { FProtocole = A; }
  void Tracer(const UString& ATexte) const;

 private:
  void EmettreBloc(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion,
                   const std::vector<uint8_t>& aParametres);
  bool EmettreHost(const TypeInfosEchange& aInfosEchange, const std::vector<uint8_t>& aOctets);
  // False when the body does not give an order; AEchec then says why, empty
  // for an empty body or one of the other format than the connection's
  // (dropped unscored).
  bool DecoderCorps(std::vector<uint8_t>& ACorps, uint8_t AFormat,
                    const TypeFormatFluxDonnees& AFormatReception, uint32_t ATailleMaxBloc,
                    TChiffreurClientServeur* ADechiffreur, TOrdreDecode& AOrdre,
                    UString& AEchec) const;

  bool FActif = false;
  UString FAdresseLocal = u"0.0.0.0";
  UString FAdresseDistant = u"127.0.0.1";
  UString FPortLocal = u"0";
  UString FPortDistant = u"0";
  TypeGenreProcess FGenreApplication = GP_Client;
  uint32_t FGenreProduit = 0;
  UString FNomApplication;
  TXiOrdreReseau FTableOrdreReseau;
  TypeDefinitionProtocole FProtocole = TCP;
  uint16_t FProduitsCompatibles = 0;
  TBlackListageClientServeur* FBlackListageClientServeur = nullptr;
  uint32_t FTailleMaxBlocOrdre = KTailleMaxCorpsTrame;
  TypeGardeReception FGardeReception;
  // Shared with the receive queues, which may outlive this object briefly.
  std::shared_ptr<uint64_t> FOctetsEnAttente = std::make_shared<uint64_t>(0);
};

}  // namespace tessaron
