/*
 * Carries order frames over TCP, first for a process with one connection to a server, then for a
 * server with a table of clients. Received bytes go into the connection's receive queue (index 1),
 * from which the base class cuts and handles orders; outgoing frames follow the send queue (index
 * 0) and leave as the socket takes them. On the server, a frame sent during a read or before a
 * planned batch end is deferred, and its socket is listed for a later flush. Handlers and failed
 * sends can remove a connection, so clients are looked up again by number, identifier or socket,
 * and a reference is held on a queue in use.
 */
#include "network/CommunicationTcp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/Ressources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "foundation/systeme/TraceSimple.h"
#include "network/BlackListageClientServeur.h"
#include "network/BufferDynamique.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/ChiffreurClientServeur.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_TcpConnexionAcceptee,
                  u"Connexion tcp acceptée (cnx #%d, adresse:%d.%d.%d.%d)");
TS_RESOURCESTRING(RS_TcpClientIntermediaire,
                  u"Client #%d connecté à travers un intermédiaire (adresse:%d.%d.%d.%d)");
TS_RESOURCESTRING(RS_TcpSuppressionClient, u"Suppression du client #%d --->");
TS_RESOURCESTRING(RS_TcpClientInactif, u"Le client #%d n'est pas actif. On le déconnecte.");
TS_RESOURCESTRING(RS_TcpExceptionSocket, u"Exception %s : %s");
TS_RESOURCESTRING(RS_TcpRelaisRefuse, u"Demande d'identifiant de connexion refusée (cnx #%d)");
TS_RESOURCESTRING(RS_TcpTramePartielleEchue,
                  u"trame incomplète depuis plus de %d s (%d octets reçus)");
TS_RESOURCESTRING(RS_TcpIdentificationEchue, u"aucune identification du poste en %d s");
TS_RESOURCESTRING(RS_TcpConnexionRefusee, u"Connexion tcp de %s refusée : %s");
TS_RESOURCESTRING(RS_TcpRaisonListeNoire, u"adresse en liste noire pour encore %d s");
TS_RESOURCESTRING(RS_TcpRaisonRefusAdmission, u"admission refusée par le serveur");
TS_RESOURCESTRING(RS_TcpRaisonGenreInterdit,
                  u"adresse non autorisée pour un poste de ce genre (genre %d)");

constexpr const char16_t* KTcpTraceClientsMorts = u"DebugDeconnexionClientsMorts";
constexpr int32_t KTcpNiveauTrace = 1;
// Bytes handed to the socket at a time when a queue is emptied.
constexpr size_t KTcpMorceauFile = 65536;
// The frames of a batch at most this large are enciphered by the layer's
// writer thread rather than by the main thread (larger ones in place).
constexpr size_t KTcpTailleTrameEcrivain = 16384;
// Buffers of clear frames a connection keeps for its next ones, at most.
constexpr size_t KTcpTramesLibres = 8;

// A connection's outgoing cipher, run by the layer's writer thread: a cipher
// of its own, so that the main thread's, which reads the connection's frames,
// is never shared with it.
class TTcpChiffrementEnvoi : public ITransformationEnvoi {
 public:
  explicit TTcpChiffrementEnvoi(const TypeChaineCourte60& ACle) : FChiffreur(ACle.Texte()) {}
  // Both overrides go to the paired functions of the base layer, so the size announced here is the
  // size Transformer writes for the same ATaille; ASortie must have room for it.
  size_t TailleTransformee(size_t ATaille) const override {
    return TCommunicationIp::TailleTrameChiffree(ATaille);
  }
  void Transformer(const uint8_t* AClair, size_t ATaille, uint8_t* ASortie) override {
    TCommunicationIp::ChiffrerTrameVers(AClair, ATaille, FChiffreur, ASortie);
  }

 private:
  TChiffreurClientServeur FChiffreur;
};

// The frames of small records, sent again and again with the same content (a
// request's start and end to each connection), built and compressed once per
// content; a frame's bytes follow from its content alone. A few thousand
// contents at most on a thread, in two generations: a frame returned stays
// valid until that many others have been built on the thread after it, far
// more than one send builds. A longer record is built into AAutre.
constexpr uint32_t KTcpTailleRecordMemorise = 16;
// The limit of one generation. With the older one kept beside it, a thread holds at most 4096
// frames.
constexpr size_t KTcpTramesMemorisees = 2048;
// The bytes that decide a frame: code (4), version (1), exchange information (5), then the record
// (0 to 16), so Taille runs from 10 to 26. Comparison stops at Taille, and two records of
// different lengths differ even when one begins with the other.
struct TTcpCleTrame {
  uint8_t Taille = 0;
  std::array<uint8_t, 4 + 1 + KTailleInfosEchange + KTcpTailleRecordMemorise> Octets{};
  bool operator==(const TTcpCleTrame& b) const {
    return Taille == b.Taille && std::memcmp(Octets.data(), b.Octets.data(), Taille) == 0;
  }
};
// Hashes the same Taille bytes that operator== compares, as equal keys must hash alike.
struct TTcpHachageCleTrame {
  size_t operator()(const TTcpCleTrame& c) const {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(c.Octets.data()), c.Taille));
  }
};
// The result refers either to AAutre or to the thread's cache, so the caller keeps AAutre alive as
// long as it uses the reference. A record of 16 bytes is still cached, one of 17 is built into
// AAutre.
const std::vector<uint8_t>& TcpTrameRecord(uint32_t AOrdreID, uint8_t AVersion,
                                           const TypeInfosEchange& AInfos, const uint8_t* AOctets,
                                           uint32_t ATaille, std::vector<uint8_t>& AAutre) {
  const auto LConstruire = [&] {
    return TCommunicationIp::ConstruireTrame(AOrdreID, AVersion, AInfos,
                                             std::vector<uint8_t>(AOctets, AOctets + ATaille));
  };
  if (ATaille > KTcpTailleRecordMemorise) {
    AAutre = LConstruire();
    return AAutre;
  }
  TTcpCleTrame LCle;
  // A 4-byte record gives 5 + 5 + 4 = 14. The test above limits the sum to 26, which fits the
  // byte.
  LCle.Taille = static_cast<uint8_t>(5 + KTailleInfosEchange + ATaille);
  std::memcpy(LCle.Octets.data(), &AOrdreID, 4);
  LCle.Octets[4] = AVersion;
  EcrireInfosEchange(AInfos, LCle.Octets.data() + 5);
  // An empty record may come with a null pointer, which memcpy does not accept even for zero
  // bytes.
  if (ATaille) std::memcpy(LCle.Octets.data() + 5 + KTailleInfosEchange, AOctets, ATaille);
  using TTrames = std::unordered_map<TTcpCleTrame, std::vector<uint8_t>, TTcpHachageCleTrame>;
  // One pair of maps per thread, so no lock is needed. A reference to a mapped value survives a
  // rehash, which is what lets the function return one while later calls insert.
  thread_local TTrames LTrames, LAnciennes;
  if (auto it = LTrames.find(LCle); it != LTrames.end()) return it->second;
  // Tested after the lookup, so only content missing from this generation can cause the change: at
  // 2048 frames, the next such content starts a new generation.
  if (LTrames.size() >= KTcpTramesMemorisees) {
    // The older generation goes; the frames of this one stay where they are.
    LAnciennes.swap(LTrames);
    // After the swap LTrames holds what was the older generation, and this call frees those
    // frames.
    LTrames.clear();
  }
  // A frame is returned from this generation only, so that it outlives the
  // next change of generation: one of the older is copied into it.
  if (auto it = LAnciennes.find(LCle); it != LAnciennes.end())
    return LTrames.emplace(LCle, it->second).first->second;
  return LTrames.emplace(LCle, LConstruire()).first->second;
}

// The wall clock as a number of days: the clock's epoch gives 25569.0 and 43,200 s later gives
// 25569.5. ControlerDelaisReception subtracts two such values and multiplies by 86400 to get
// seconds back.
double TcpMaintenant() {
  using namespace std::chrono;
  const double s = duration<double>(HorlogeMurale().Maintenant().time_since_epoch()).count();
  return 25569.0 + s / 86400.0;
}

// "... #%d ... %d.%d.%d.%d" with a connection and its address.
void TcpTracerAvecAdresse(const TChaineRessource& AFormat, int32_t AIdent, const sockaddr_in& a) {
  // s_addr is kept in network order, so its bytes in memory are the four numbers from left to
  // right whatever the host's byte order.
  const auto* o = reinterpret_cast<const uint8_t*>(&a.sin_addr.s_addr);
  TTraceSimple::FormatterEtTracer(
      KTraceReseau, Charger(AFormat),
      {int64_t(AIdent), int64_t(o[0]), int64_t(o[1]), int64_t(o[2]), int64_t(o[3])},
      KTcpNiveauTrace);
}

// The dotted form, as inet_ntop writes it; built in place, as every read of
// a connection asks for it.
UString TcpAdresseEnTexte(const sockaddr_in& a) {
  const auto* o = reinterpret_cast<const uint8_t*>(&a.sin_addr.s_addr);
  char16_t t[INET_ADDRSTRLEN];
  size_t n = 0;
  for (int k = 0; k < 4; ++k) {
    if (k) t[n++] = u'.';
    const unsigned v = o[k];
    // The tens digit is written from 10 upward, so the zero inside 105 is kept: 1, then 10 % 10 =
    // 0, then 5. A value of 7 writes its last digit alone.
    if (v >= 100) t[n++] = static_cast<char16_t>(u'0' + v / 100);
    if (v >= 10) t[n++] = static_cast<char16_t>(u'0' + v / 10 % 10);
    t[n++] = static_cast<char16_t>(u'0' + v % 10);
  }
  return UString(t, n);
}

// May a peer of that kind connect from that address.
bool TcpGenreAutorise(TBlackListageClientServeur& b, TypeGenreProcess AGenre, const UString& AIp) {
  switch (AGenre) {
    case GP_Serveur:
      return b.EstUneIPServeurAutorise(AIp);
    case GP_Client:
      return b.EstUneIPClientAutorise(AIp);
    case GP_ServeurHttp:
      return b.EstUneIPServeurHttpAutorise(AIp);
    case GP_Relais:
      return b.EstUneIPRelaisAutorise(AIp);
    case GP_ServiceWeb:
      return b.EstUneIPServiceWebAutorise(AIp);
    // Other kinds are not restricted here; TraiterEnvoiHost lets through the five kinds above
    // before it asks.
    default:
      return true;
  }
}

// A refused connection in the security journal, with its reason; one line
// per address and reason a minute at most, so that a peer that keeps
// connecting does not flood the journal.
void TcpJournaliserRefus(const UString& AIp, const UString& ARaison) {
  static std::map<std::pair<UString, UString>, TInstant> LDerniers;
  const TInstant LMaintenant = HorlogeCourante().Maintenant();
  // Bounds the memory that many different addresses could take. Forgetting everything means that a
  // refusal written less than a minute ago may be written again.
  if (LDerniers.size() > 4096) LDerniers.clear();
  // A new pair is written at once. For a known one the instant moves only when a line is written,
  // so refusals at 0, 30 and 61 s give lines at 0 and 61 s, and constant retries cannot postpone
  // the next line.
  auto [it, LNouveau] = LDerniers.try_emplace({AIp, ARaison}, LMaintenant);
  if (!LNouveau) {
    if (LMaintenant - it->second < std::chrono::minutes(1)) return;
    it->second = LMaintenant;
  }
  IPtr<IJournauxEvenements> j;
  if (!JournauxEvenementsDisponibles(j) || !j) return;
  j->AjouterEvenement(u"Sécurité", u"Informations", 1,
                      Format(RS_TcpConnexionRefusee, {AIp, ARaison}), u"ConnexionRefusee");
}

// Takes a delay in days and gives whole seconds, rounded to the nearest: 0.5 day gives 43200. A
// negative delay counts as 0.
UString TcpRaisonListeNoire(TDateTime ADelai) {
  return Format(RS_TcpRaisonListeNoire,
                {static_cast<int64_t>(std::max(0.0, static_cast<double>(ADelai)) * 86400.0 + 0.5)});
}

// Little-endian whatever the host and without any alignment need: the bytes 1, 2, 0, 0 give 513.
// The caller guarantees four readable bytes.
uint32_t TcpLireU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A reference on a queue for the time of an event.
class TTcpRefFile {
 public:
  // A handler may close the connection, and LibererConnexion then drops the connection's own
  // reference; this one keeps the queue alive until the guard goes. A null queue is accepted, but
  // the two access operators must not be used then.
  explicit TTcpRefFile(TBufferDynamique* AFile) : F(AFile) {
    if (F) F->AddRef();
  }
  ~TTcpRefFile() {
    if (F) F->ReleaseRef();
  }
  // A copy would release the same reference a second time.
  TTcpRefFile(const TTcpRefFile&) = delete;
  TTcpRefFile& operator=(const TTcpRefFile&) = delete;
  TBufferDynamique* operator->() const { return F; }
  TBufferDynamique& operator*() const { return *F; }

 private:
  TBufferDynamique* F;
};

}  // namespace

// --- The object orders over a TCP transport.

class TTransportOrdresTcp : public TTransportOrdresReseau {
 public:
  explicit TTransportOrdresTcp(TCommunicationTcp& ATcp) : FTcp(ATcp) {}
  // Goes through the virtual method of the transport, so the answer is that of the actual class: a
  // refusal in TCommunicationTcp, the event's decision in TCommunicationTcpServeur.
  bool OrdreReseauAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                           int32_t AAutorisationsSpeciales,
                           int32_t AIdentifiantInterlocuteur) override {
    return FTcp.OrdreReseauAutorise(AIdentConnexion, ANomOrdre, AAutorisationsSpeciales,
                                    AIdentifiantInterlocuteur);
  }
  void SignalerOrdreMalforme(const sockaddr_in& AAdresse, const UString& ARaison) override {
    FTcp.SignalerMauvaisFormat(AAdresse, UString(), ARaison);
  }
  void ExecuterOrdreReseau(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfosEchange,
                           const TypeChaineCourte128& ANomOrdre, int32_t AAutorisationsSpeciales,
                           int32_t AIdentifiantInterlocuteur,
                           std::vector<uint8_t>& AOctets) override {
    // With no event set, the order is dropped without an answer to the peer. The event's own
    // result is not used.
    if (FTcp.ExecuterOrdreReseau)
      FTcp.ExecuterOrdreReseau(&FTcp, AAdresse, AInfosEchange, ANomOrdre, AAutorisationsSpeciales,
                               AIdentifiantInterlocuteur, AOctets);
  }
  void ReceptionReponseOrdre(const TypeInfosEchange& AInfosEchange,
                             const TypeChaineCourte128& ANomOrdre, const uint8_t* AOctets,
                             uint32_t ATaille) override {
    if (FTcp.OnReceptionReponseOrdre)
      FTcp.OnReceptionReponseOrdre(AInfosEchange, ANomOrdre, AOctets, ATaille);
  }
  void RepondreOrdreReseau(const TypeInfosEchange& AInfosEchange,
                           const TypeChaineCourte128& ANomOrdre,
                           const std::vector<uint8_t>& AOctets) override {
    FTcp.RepondreOrdreReseau(AInfosEchange, ANomOrdre, static_cast<uint32_t>(AOctets.size()),
                             AOctets.data());
  }

 private:
  TCommunicationTcp& FTcp;
};

// --- TCommunicationTcp.

TCommunicationTcp::TCommunicationTcp(std::unique_ptr<ICoucheSocket> ACouche,
                                     TBlackListageClientServeur* ABlackListage)
    : TCommunicationIp(ABlackListage),
      FCouche(std::move(ACouche)),
      FTransportOrdres(std::make_unique<TTransportOrdresTcp>(*this)) {
  SetProtocole(TCP);
  // From here the layer reports its socket events to this object; the destructor withdraws it with
  // a null pointer.
  FCouche->SetEvenements(this);
  // The smallest size is the fixed header, so the handler can count on a whole one. The largest,
  // -1, sets no bound of its own. The replacement handler is looked up at each order, so it can be
  // set or removed after construction.
  DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", KTailleEnteteEnvoiOrdre, -1,
                     [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o,
                            const uint8_t* p, uint32_t t) {
                       return TraitementEnvoiOrdreReseau
                                  ? TraitementEnvoiOrdreReseau(a, i, o, p, t)
                                  : TraiterEnvoiOrdreReseau(*FTransportOrdres, a, i, o, p, t);
                     });
  DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", KTailleEnteteReponseOrdre,
                     -1,
                     [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o,
                            const uint8_t* p, uint32_t t) {
                       return TraitementReponseOrdreReseau
                                  ? TraitementReponseOrdreReseau(a, i, o, p, t)
                                  : TraiterReponseOrdreReseau(*FTransportOrdres, a, i, o, p, t);
                     });
}

TCommunicationTcp::~TCommunicationTcp() {
  // Closes the socket directly, without going through Desactiver, so none of its events fire
  // during destruction. An exception must not leave a destructor, hence the empty handler.
  if (FSocket != 0) {
    try {
      FCouche->Fermer(FSocket);
    } catch (const Exception&) {
    }
  }
  LibererConnexion();
  // Last use of the layer: it must not call back an object whose members are about to go.
  FCouche->SetEvenements(nullptr);
}

// Refuses object orders whatever their name and sender; a class that accepts some has to override
// this, as the server does.
bool TCommunicationTcp::OrdreReseauAutorise(int32_t, const UString&, int32_t, int32_t) {
  return false;
}

// --- Client side.

uint16_t TCommunicationTcp::PortDepuisTexte(const UString& p) {
  // One to five digits are read as a number, anything else is looked up as a tcp service name. So
  // 8080 is a port, 70000 throws, and a text of six digits goes to the lookup.
  const bool LNombre =
      !p.empty() && p.size() <= 5 &&
      std::all_of(p.begin(), p.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  if (LNombre) {
    // Five digits give at most 99999, so the sum cannot overflow before it is compared with 65535.
    uint32_t v = 0;
    for (char16_t c : p) v = v * 10 + static_cast<uint32_t>(c - u'0');
    if (v <= 65535) return static_cast<uint16_t>(v);
    throw EConversionPortImpossible(p);
  }
  const auto s = ChercherService(p, u"tcp");
  if (!s) throw EConversionPortImpossible(p);
  return s->Port;
}

// Sends what the socket will take and leaves the rest queued. The result is false only when the
// write throws, and the caller must then close; a socket that is merely full gives true, and the
// remainder waits for the next writable event. 150,000 queued bytes are offered as 65,536, 65,536
// and 18,928.
bool TCommunicationTcp::ViderFile(TIdSocket aSocket, TBufferDynamique& AFile) {
  // Kept from one call to the next: the layer's write copies what it keeps.
  thread_local std::vector<uint8_t> LMorceau;
  while (!AFile.EstVide()) {
    const size_t n = std::min(AFile.GetSize(), KTcpMorceauFile);
    LMorceau.resize(n);
    // The piece is read, then the read position is put back, because the number of bytes the
    // socket accepts is not known yet. If the write throws, the queue still holds everything.
    AFile.Sauver();
    AFile.Get(LMorceau.data(), n);
    AFile.Restaurer();
    size_t LPris = 0;
    try {
      LPris = std::min(n, FCouche->Ecrire(aSocket, LMorceau.data(), n));
    } catch (const Exception&) {
      return false;
    }
    // Now removes for good just the bytes accepted, then drops the saved position, which no longer
    // matches the queue.
    AFile.Get(nullptr, LPris);
    AFile.ReInitSauvegarde();
    // A short write means the socket is full; offering more now would gain nothing.
    if (LPris < n) break;
  }
  return true;
}

// False tells the caller to close the connection: the write failed, or more than ATailleMax bytes
// remain. The limit applies to what is left after the attempt, so a frame larger than the limit
// passes when the socket takes enough of it.
bool TCommunicationTcp::EnvoyerSurFile(TIdSocket aSocket, TBufferDynamique& AFile,
                                       const uint8_t* aOctets, size_t aTaille, size_t ATailleMax) {
  if (!AFile.EstVide()) {
    // Behind what is already queued, never ahead of it.
    AFile.Put(aOctets, aTaille);
    return ViderFile(aSocket, AFile) && AFile.GetSize() <= ATailleMax;
  }
  // With nothing queued, the bytes go straight to the socket and only the part it refused is
  // copied into the queue.
  size_t LEnvoyes = 0;
  try {
    LEnvoyes = std::min(aTaille, FCouche->Ecrire(aSocket, aOctets, aTaille));
  } catch (const Exception&) {
    // Part of a frame may have left: the peer's framing would never recover.
    return false;
  }
  if (LEnvoyes < aTaille) AFile.Put(aOctets + LEnvoyes, aTaille - LEnvoyes);
  return AFile.GetSize() <= ATailleMax;
}

bool TCommunicationTcp::ActiverCommunication() {
  // The port and the connection come first: when either throws, no queue has been created and the
  // socket is not marked valid.
  const uint16_t LPort = PortDepuisTexte(PortDistant());
  const UString LAdresse = FIpServeur.empty() ? AdresseDistant() : FIpServeur;
  FSocket = FCouche->Connecter(LAdresse, LPort);
  SetSocketValide(true);
  // The peer's address as it is handed with each received order; the port is stored in network
  // order, as sockaddr_in requires.
  FAdresseServeur = sockaddr_in{};
  FAdresseServeur.sin_family = AF_INET;
  FAdresseServeur.sin_port = htons(LPort);
  inet_pton(AF_INET, VersUtf8(LAdresse).c_str(), &FAdresseServeur.sin_addr);
  // Created with the reference that LibererConnexion gives back.
  FFileEnvoi = new TBufferDynamique;
  FFileReception = new TBufferDynamique;
  TCommunicationIp::ActiverCommunication();
  // The events come after the queues and the base activation, because a handler may send at once
  // and EnvoyerTrame drops a frame while there is no send queue.
  if (SurConnexion) SurConnexion(this, 0, 0);
  if (SurCommunicationPrete) SurCommunicationPrete(this, 0, 0, 0, 0);
  return true;
}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  TCommunicationIp::DesactiverCommunication(aMode);
  FTraitementLongEnCours = false;
  // Cleared before the close, so that an error reported meanwhile does not reach SurErreurSocket.
  // When SocketFermee is the caller, FSocket is already 0 and the socket is not closed twice.
  SetSocketValide(false);
  if (FSocket != 0) FCouche->Fermer(FSocket);
  FSocket = 0;
  LibererConnexion();
  return true;
}

// Releases references rather than deleting: a read or a write in progress may still hold a queue
// through TTcpRefFile. The pointers become null, so a second call does nothing.
void TCommunicationTcp::LibererConnexion() {
  if (FFileEnvoi) FFileEnvoi->ReleaseRef();
  if (FFileReception) FFileReception->ReleaseRef();
  FFileEnvoi = FFileReception = nullptr;
}

// There is one peer, so the exchange information plays no part in the routing. Without a
// connection the frame is dropped. Format[0] is the sending format, Format[1] the receiving one.
void TCommunicationTcp::EnvoyerTrame(const TypeInfosEchange&, const std::vector<uint8_t>& ATrame) {
  if (FSocket == 0 || !FFileEnvoi) return;
  TTcpRefFile LFile(FFileEnvoi);
  const std::vector<uint8_t> LAdaptee = AdapterTrameAuFormat(ATrame, FInfosFlux.Format[0]);
  if (!EnvoyerSurFile(FSocket, *LFile, LAdaptee.data(), LAdaptee.size(), FTailleMaxFileEnvoi))
    SocketFermee(FSocket, 0);
}

void TCommunicationTcp::SocketLue(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) {
  if (ASocket != FSocket || !FFileReception) return;
  {
    // Holds the queue while the frames are handled, since an order among them may deactivate the
    // connection. The inner block lets the reference go before the socket is used again.
    TTcpRefFile LFile(FFileReception);
    LFile->Put(AOctets, ATaille);
    TraiterDonneesRecues(*LFile, FAdresseServeur, FInfosFlux.Format[1], FIpServeur, 0);
  }
  // A handler may have closed the connection or opened another, so the socket is compared again
  // before the layer is told that the bytes are consumed.
  if (FSocket == ASocket && FCouche->Connectee(ASocket)) FCouche->LectureConsommee(ASocket);
}

void TCommunicationTcp::SocketPretePourEcriture(TIdSocket ASocket) {
  if (ASocket != FSocket || !FFileEnvoi) return;
  TTcpRefFile LFile(FFileEnvoi);
  if (!ViderFile(ASocket, *LFile)) SocketFermee(ASocket, 0);
}

// Serves the layer's notifications and this class's own failed writes, which pass code 0 and so
// raise no error event. A socket that is no longer the current one is ignored, which makes a
// repeated call harmless.
void TCommunicationTcp::SocketFermee(TIdSocket ASocket, int ACode) {
  if (ASocket != FSocket) return;
  if (ACode != 0 && FSocketValide) {
    int LCode = CodeErreurSocket(ACode);
    FCodeErreur = LCode;
    if (SurErreurSocket) SurErreurSocket(this, ASocket, LCode);
  }
  FCouche->Fermer(ASocket);
  // Set to 0 before Desactiver, which reaches DesactiverCommunication and would otherwise close
  // the same socket again.
  FSocket = 0;
  Desactiver(MDA_Aucun, true);
  if (SurDeconnexion) SurDeconnexion(this, 0, 0);
}

bool TCommunicationTcp::TraiterDeconnexion(const sockaddr_in&, const TypeInfosEchange& aInfos,
                                           uint32_t, const uint8_t* aParametre, uint32_t aTaille) {
  // The parameters are the mode in byte 0, seven bytes of filling and a double at offset 8, 16
  // bytes in all. The double is copied because the buffer need not be aligned for it. Another size
  // raises no event.
  if (aTaille == 16 && OnDeconnexionApplicatif) {
    double LParam = 0;
    std::memcpy(&LParam, aParametre + 8, 8);
    OnDeconnexionApplicatif(this, aInfos.IdentConnexion,
                            static_cast<TypeModeDeconnexionApplicatif>(aParametre[0]), LParam);
  }
  // False stops the receiver: frames queued behind a disconnection are not handled.
  return false;
}

// --- TCommunicationTcpServeur.

struct TCommunicationTcpServeur::TChiffreursConnexions {
  // What a socket keeps for its ciphers. Cle belongs to Chiffreur, used by the main thread to read
  // and to encipher in place; CleSortie belongs to Sortie, used by the writer. The two keys can
  // differ for a while after a change of key.
  struct TEntree {
    TypeChaineCourte60 Cle;
    std::unique_ptr<TChiffreurClientServeur> Chiffreur;
    // The clear frames of a batch, behind every byte of the connection's
    // queue, and the key they go out with: handed whole to the layer's
    // writer, which enciphers them with Sortie, else enciphered in place.
    std::vector<std::vector<uint8_t>> EnAttente;
    // Kept as a running sum because EnvoyerAuClient adds it to the queue's size at every deferred
    // send to test the limit.
    size_t TailleEnAttente = 0;  // the bytes they become
    TypeChaineCourte60 CleSortie;
    std::shared_ptr<ITransformationEnvoi> Sortie;
    std::vector<std::vector<uint8_t>> Libres;
  };
  std::unordered_map<TIdSocket, TEntree> Entrees;

  ~TChiffreursConnexions() {
    for (auto& [s, e] : Entrees) Effacer(e);
  }
  // Wipes both copies of the key before their memory is given back. explicit_bzero is used because
  // a plain memset on memory about to be freed may be optimised away.
  static void Effacer(TEntree& e) {
    ::explicit_bzero(&e.Cle, sizeof e.Cle);
    ::explicit_bzero(&e.CleSortie, sizeof e.CleSortie);
  }
  // The bytes the clear frames of ASocket become (0: none wait).
  size_t EnAttente(TIdSocket ASocket) const {
    if (Entrees.empty()) return 0;
    auto it = Entrees.find(ASocket);
    return it == Entrees.end() ? 0 : it->second.TailleEnAttente;
  }
  // Keeps a clear frame for the writer behind those waiting; those of
  // another key are enciphered into AFile first.
  void Garder(TIdSocket ASocket, const TypeChaineCourte60& ACle, const std::vector<uint8_t>& ATrame,
              TBufferDynamique& AFile) {
    // This reference stays good through the call below, which may look up the same entry: an
    // unordered_map does not move its elements when it grows.
    TEntree& e = Entrees[ASocket];
    if (!e.Sortie || std::memcmp(&e.CleSortie, &ACle, sizeof ACle) != 0) {
      // Must come before CleSortie is replaced, since the waiting frames are enciphered with the
      // key it holds. They enter the queue first, so the order of sending is kept.
      if (!e.EnAttente.empty()) ChiffrerEnAttente(ASocket, AFile);
      // A new object rather than a changed one: the layer may still hold the former through its
      // shared pointer for frames already handed over.
      e.Sortie = std::make_shared<TTcpChiffrementEnvoi>(ACle);
      e.CleSortie = ACle;
    }
    std::vector<uint8_t> t;
    if (!e.Libres.empty()) {
      t = std::move(e.Libres.back());
      e.Libres.pop_back();
    }
    t.assign(ATrame.begin(), ATrame.end());
    // Counted at the enciphered size, the one that will reach the socket.
    e.TailleEnAttente += TCommunicationIp::TailleTrameChiffree(t.size());
    e.EnAttente.push_back(std::move(t));
  }
  // Enciphers the frames waiting for ASocket into AFile, in order, by the
  // main thread's cipher of their key.
  void ChiffrerEnAttente(TIdSocket ASocket, TBufferDynamique& AFile) {
    auto it = Entrees.find(ASocket);
    if (it == Entrees.end() || it->second.EnAttente.empty()) return;
    std::vector<std::vector<uint8_t>> LTrames;
    // The frames are taken out of the entry first, so it no longer shows them as waiting while
    // they are being moved to the queue.
    LTrames.swap(it->second.EnAttente);
    it->second.TailleEnAttente = 0;
    const TypeChaineCourte60 LCle = it->second.CleSortie;
    // Pour replaces the main thread's cipher when its key is not this one, so frames kept under an
    // earlier key still leave with it. The next read under another key builds that one again.
    TChiffreurClientServeur& c = Pour(ASocket, LCle);
    for (std::vector<uint8_t>& t : LTrames) {
      std::vector<uint8_t> LChiffree = AFile.Emprunter(0);
      TCommunicationIp::ChiffrerTrameDans(t, c, LChiffree);
      AFile.Put(std::move(LChiffree));
    }
    TEntree& e = Entrees[ASocket];
    Recycler(e, LTrames);
    // After Recycler the list is empty but keeps its allocated room, which goes back to the entry
    // for the next batch.
    if (e.EnAttente.empty()) e.EnAttente.swap(LTrames);
  }
  // Hands the frames waiting for ASocket to the layer's writer; false when
  // the layer does not take them (they still wait).
  bool Confier(TIdSocket ASocket, ICoucheSocket& ACouche) {
    // Nothing waiting counts as success. The caller must have emptied the socket's queue first,
    // otherwise these frames would overtake the bytes in it.
    auto it = Entrees.find(ASocket);
    if (it == Entrees.end() || it->second.EnAttente.empty()) return true;
    TEntree& e = it->second;
    if (!ACouche.EcrireTransformees(ASocket, e.EnAttente, e.Sortie)) return false;
    // The frames belong to the layer from here, and no longer count in the limit that
    // EnvoyerAuClient tests.
    e.TailleEnAttente = 0;
    // What the layer gave back serves the next frames.
    Recycler(e, e.EnAttente);
    return true;
  }
  // Keeps emptied buffers up to eight per connection, and none whose capacity exceeds 16,384
  // bytes, so that one large frame does not hold memory for good. With six already kept and five
  // small ones given, two are added and three are freed.
  static void Recycler(TEntree& e, std::vector<std::vector<uint8_t>>& ATrames) {
    for (std::vector<uint8_t>& t : ATrames)
      if (e.Libres.size() < KTcpTramesLibres && t.capacity() <= KTcpTailleTrameEcrivain) {
        t.clear();
        e.Libres.push_back(std::move(t));
      }
    ATrames.clear();
  }
  // The main thread's cipher for this socket, rebuilt only when the key changes. The reference is
  // valid until a call with another key or until Oublier.
  TChiffreurClientServeur& Pour(TIdSocket ASocket, const TypeChaineCourte60& ACle) {
    TEntree& e = Entrees[ASocket];
    if (!e.Chiffreur || std::memcmp(&e.Cle, &ACle, sizeof ACle) != 0) {
      e.Chiffreur = std::make_unique<TChiffreurClientServeur>(ACle.Texte());
      e.Cle = ACle;
    }
    return *e.Chiffreur;
  }
  // Called when a socket closes, so that a later connection bearing the same identifier inherits
  // neither a key nor waiting frames.
  void Oublier(TIdSocket ASocket) {
    auto it = Entrees.find(ASocket);
    if (it == Entrees.end()) return;
    Effacer(it->second);
    Entrees.erase(it);
  }
};

TCommunicationTcpServeur::TCommunicationTcpServeur(std::unique_ptr<ICoucheSocket> ACouche,
                                                   TBlackListageClientServeur* ABlackListage)
    : TCommunicationTcp(std::move(ACouche), ABlackListage),
      FChiffreurs(std::make_unique<TChiffreursConnexions>()) {
  DefinirOrdreReseau(
      CM_DEMANDER_IDENT_CONNEXION, u"CM_DEMANDER_IDENT_CONNEXION", 4, 20,
      [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t, const uint8_t* p,
             uint32_t t) { return TraiterDemandeIdentConnexion(a, i, p, t); });
}

// FVivant turns false before anything else: the closures given to the layer or the message loop,
// and a read in progress, hold their own copy of the pointer and test it before they touch this
// object.
TCommunicationTcpServeur::~TCommunicationTcpServeur() {
  *FVivant = false;
  if (Actif()) {
    try {
      // Called directly, without the request and notification events of Desactiver.
      DesactiverCommunication(MDA_Aucun);
    } catch (const Exception&) {
      // Destruction goes on: the layer closes what is left.
    }
  }
  SetDeconnecterClientsMorts(false);
  // The timers call back into this object, so they must all go before it does, including the
  // pending delayed closes.
  if (FTimerDelaisReception != 0) TBoucleMessages::Principale().LibererTimer(FTimerDelaisReception);
  if (FTimerDiffusion != 0) TBoucleMessages::Principale().LibererTimer(FTimerDiffusion);
  for (uint32_t t : FTimersFermeture) TBoucleMessages::Principale().LibererTimer(t);
}

bool TCommunicationTcpServeur::OrdreReseauAutorise(int32_t aIdentConnexion,
                                                   const UString& ANomOrdre,
                                                   int32_t AAutorisationsSpeciales,
                                                   int32_t AIdentifiantInterlocuteur) {
  // Refuses by default: an unknown connection, or a server with no event set, authorises nothing.
  if (!ClientConnecteDIdent(aIdentConnexion) || !SurTraitementOrdreReseauAutorise) return false;
  return SurTraitementOrdreReseauAutorise(aIdentConnexion, ANomOrdre, AAutorisationsSpeciales,
                                          AIdentifiantInterlocuteur);
}

void TCommunicationTcpServeur::SetDeconnecterClientsMorts(bool AValeur) {
  FDeconnecterClientsMorts = AValeur;
  // Both branches test the timer, so setting the same value twice neither creates a second timer
  // nor frees one that is not there.
  if (AValeur && FTimerControleActiviteClients == 0) {
    FTimerControleActiviteClients = TBoucleMessages::Principale().CreerTimer(
        KIntervalleControleActivite, [this] { ControlerActiviteClients(); });
  } else if (!AValeur && FTimerControleActiviteClients != 0) {
    TBoucleMessages::Principale().LibererTimer(FTimerControleActiviteClients);
    FTimerControleActiviteClients = 0;
  }
}

// --- Lookups.

bool TCommunicationTcpServeur::TrouverClientConnecteDIdent(int32_t aIdent, int32_t& ANumero,
                                                           TypeClientIP& AClient) const {
  // Gives a copy of the entry, which stays usable if the client is removed meanwhile. A change
  // made to the copy takes effect only once it is written back with Ecrire. Without a table, the
  // outputs are reset and the answer is false.
  if (FTableClientConnecte) return FTableClientConnecte->TrouverDIdent(aIdent, ANumero, AClient);
  ANumero = 0;
  AClient = TypeClientIP();
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecteDAdresse(const sockaddr_in& aAdresse,
                                                             int32_t& ANumero,
                                                             TypeClientIP& AClient) const {
  if (FTableClientConnecte)
    return FTableClientConnecte->TrouverDAdresse(aAdresse, ANumero, AClient);
  ANumero = 0;
  AClient = TypeClientIP();
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecteDeSocket(TIdSocket aSocket, int32_t& ANumero,
                                                             TypeClientIP& AClient) const {
  if (FTableClientConnecte) return FTableClientConnecte->TrouverDeSocket(aSocket, ANumero, AClient);
  ANumero = 0;
  AClient = TypeClientIP();
  return false;
}

bool TCommunicationTcpServeur::TrouverParentClientConnecte(int32_t aIdent, int32_t& ANumero,
                                                           TypeClientIP& AClient) const {
  // The parent is the entry whose socket carries the frames of a relayed client, which has no
  // socket of its own.
  if (FTableClientConnecte) return FTableClientConnecte->TrouverParent(aIdent, ANumero, AClient);
  ANumero = 0;
  AClient = TypeClientIP();
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecteDUtilisateur(
    uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur, TypeStatutsConnexion aStatuts) const {
  return FTableClientConnecte &&
         FTableClientConnecte->TrouverDUtilisateur(aGenreUtilisateur, aIdentUtilisateur, aStatuts);
}

// Avoids the copy that TrouverClientConnecteDIdent makes. The pointer is for immediate reading,
// not for keeping across a call that may change the table. Null when there is no table or no such
// client.
const TypeClientIP* TCommunicationTcpServeur::ClientConnecteDIdent(int32_t aIdent) const {
  int32_t n = 0;
  return FTableClientConnecte ? FTableClientConnecte->ConsulterDIdent(aIdent, n) : nullptr;
}

TypeGenreProcess TCommunicationTcpServeur::GetGenreProcess(int32_t aIdentConnexion) const {
  return FTableClientConnecte ? FTableClientConnecte->GetGenreProcess(aIdentConnexion) : GP_Inconnu;
}

// --- Changes and notifications.

void TCommunicationTcpServeur::ModifierClientConnecteAvecNotifications(
    int32_t ANumeroClientConnecte, const TypeClientIP& AClientConnecte, bool) {
  if (!FTableClientConnecte) return;
  // Written before the notification, so a handler that reads the table finds the new values.
  FTableClientConnecte->Ecrire(ANumeroClientConnecte, AClientConnecte);
  NotifierChangementClientsConnectes(AClientConnecte.IdentServeurDonnees, GCTC_Modification,
                                     InfosConnexionDe(AClientConnecte));
}

void TCommunicationTcpServeur::GestionGenreBaseDemandee(int32_t aIdentConnexion,
                                                        TypeGenreBaseDemandee AGenre,
                                                        const UString& ANomBase) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDIdent(aIdentConnexion, n, c)) return;
  c.GenreBaseDemandee = AGenre;
  c.StrBaseDemandee = ANomBase;
  ModifierClientConnecteAvecNotifications(n, c);
}

void TCommunicationTcpServeur::NotifierChangementClientsConnectes(
    uint32_t aIdentServeurDonnees, TypeGenreChangementTableCommunication aChangement,
    const TypeInfosConnexion& aInfosConnexion) {
  NotifierChangementsClientsConnectes(aIdentServeurDonnees, aChangement, {aInfosConnexion});
}

void TCommunicationTcpServeur::NotifierChangementsClientsConnectes(
    uint32_t aIdentServeurDonnees, TypeGenreChangementTableCommunication aChangement,
    const TypeTableauInfosConnexions& aInfosConnexions) {
  // The long-processing state of the server is recomputed here once long
  // processing is carried by the transport.
  if (SurChangementsClientsConnectes)
    SurChangementsClientsConnectes(aIdentServeurDonnees, aChangement, aInfosConnexions);
}

// --- Table life.

void TCommunicationTcpServeur::CreerTable() {
  // A table left from before is emptied first, with the disconnection of its clients and its final
  // notification.
  LibererTable();
  FTableClientConnecte = std::make_unique<TXiClientConnecte>();
  NotifierChangementClientsConnectes(0, GCTC_Initialisation, {});
}

void TCommunicationTcpServeur::LibererTable() {
  if (!FTableClientConnecte) return;
  // The walk follows a list of numbers while entries disappear: closing a relay also removes its
  // children, and an event handler may even release the table. Hence the table and the entry are
  // tested again at each step.
  for (int32_t n : FTableClientConnecte->NumerosParIdent()) {
    TypeClientIP c;
    if (FTableClientConnecte && FTableClientConnecte->Lire(n, c))
      DeconnecterClientNumero(n, MDA_Aucun);
  }
  // The table is gone before the final notification, so a handler that looks a client up finds
  // none. Replacing the cipher object wipes the keys of entries still there.
  FTableClientConnecte.reset();
  FLecturesRefusees.clear();
  FChiffreurs = std::make_unique<TChiffreursConnexions>();
  NotifierChangementClientsConnectes(0, GCTC_Finalisation, {});
}

// --- Activation.

bool TCommunicationTcpServeur::ActiverCommunication() {
  SetSocketValide(true);
  // The table must exist before listening starts, because ConnexionSocket closes at once a socket
  // that arrives without one.
  CreerTable();
  try {
    // Outside the inner block, so that a refused port text keeps its own exception; a failure to
    // listen that is not already EActivationImpossible becomes one carrying the port.
    const uint16_t LPort = PortDepuisTexte(PortLocal());
    try {
      FPortNum = Couche().Ecouter(AdresseLocal() == u"0.0.0.0" ? UString() : AdresseLocal(), LPort);
      TCommunicationIp::ActiverCommunication();
      // The last step that can fail, so an activation that is undone leaves no timer behind.
      if (FTimerDelaisReception == 0)
        FTimerDelaisReception = TBoucleMessages::Principale().CreerTimer(
            KIntervalleControleDelais, [this] { ControlerDelaisReception(); });
    } catch (const EActivationImpossible&) {
      throw;
    } catch (const Exception&) {
      throw EActivationImpossible(TCP, LPort);
    }
  } catch (...) {
    // Undoes the activation for a failure at any point, then lets the exception go on. It also
    // runs when the port was refused before listening began.
    Couche().ArreterEcoute();
    FPortNum = 0;
    SetSocketValide(false);
    LibererTable();
    throw;
  }
  return true;
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  TCommunicationIp::DesactiverCommunication(aMode);
  if (FTimerDelaisReception != 0) {
    TBoucleMessages::Principale().LibererTimer(FTimerDelaisReception);
    FTimerDelaisReception = 0;
  }
  FTraitementLongEnCours = false;
  // Cleared before the clients are closed, so that ErreurSocket ignores the errors their sockets
  // report. A connection arriving after the table is gone is closed by ConnexionSocket.
  SetSocketValide(false);
  LibererTable();
  Couche().ArreterEcoute();
  FPortNum = 0;
  return true;
}

// --- Admission, relays and removal.

void TCommunicationTcpServeur::ConnexionSocket(TIdSocket aSocket, const sockaddr_in& aPair) {
  SetCodeErreur(0);
  TBlackListageClientServeur* LBlackListage = BlackListageClientServeur();
  TDateTime LDelai;
  if (!FTableClientConnecte) {
    Couche().Fermer(aSocket);
    return;
  }
  // First question, on the address alone, before anything is allocated for the peer. A refusal
  // here closes the socket without telling the peer why.
  if (LBlackListage && !LBlackListage->AutoriserEvenement(TcpAdresseEnTexte(aPair), {}, LDelai)) {
    Couche().Fermer(aSocket);
    TcpJournaliserRefus(TcpAdresseEnTexte(aPair), TcpRaisonListeNoire(LDelai));
    return;
  }
  if (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(aPair)) {
    Couche().Fermer(aSocket);
    TcpJournaliserRefus(TcpAdresseEnTexte(aPair), Charger(RS_TcpRaisonRefusAdmission));
    return;
  }
  TypeClientIP c = TXiClientConnecte::Defaut();
  c.Adresse = aPair;
  c.SocketClient = aSocket;
  c.ConnexionPrete = true;
  // A directly connected client is its own parent, whereas TraiterDemandeIdentConnexion gives a
  // relayed one its relay as parent.
  c.IdentConnexion = c.IdentConnexionParent = FIdentConnexion;
  // Index 0 is the send queue, index 1 the receive queue.
  c.BuffersCommunication = {new TBufferDynamique, new TBufferDynamique};
  c.HeureConnexion = TcpMaintenant();
  c.Proto = TCP;
  // Until this becomes a logged status, LimitesTrame holds frames to 16,384 bytes and
  // TailleMaxFileClient applies the lower queue limit.
  c.Statut = NonAutorise;
  c.CompteurActivite = KCompteurActiviteInitial;
  // Both directions start compressed and not encrypted; SetInfosFlux changes them later.
  c.InfosFluxDonnees.Format[0].Genre = c.InfosFluxDonnees.Format[1].Genre = GFD_Zippees;
  const int32_t n = FTableClientConnecte->Inserer(c);
  TcpTracerAvecAdresse(RS_TcpConnexionAcceptee, c.IdentConnexion, aPair);
  ++FIdentConnexion;
  if (LBlackListage) {
    // Asked again once the client has an entry. This time the peer can be told:
    // DeconnecterClientNumero sends the mode and closes after a delay.
    if (!LBlackListage->AutoriserEvenement(TcpAdresseEnTexte(aPair), {}, LDelai)) {
      TcpJournaliserRefus(TcpAdresseEnTexte(aPair), TcpRaisonListeNoire(LDelai));
      DeconnecterClientNumero(n, MDA_AdresseIpInterdite);
      return;
    }
    LBlackListage->EnregistrerResultatEvenement(u"Connexion", TcpAdresseEnTexte(aPair), {}, true,
                                                u"Connexion Client");
    c.PointsBlackListageConnexionARecuperer = true;
    // The variable is a copy, so the flag has to be written back to count.
    FTableClientConnecte->Ecrire(n, c);
  }
  if (SurConnexion) SurConnexion(this, c.IdentConnexion, 0);
  if (SurCommunicationPrete) SurCommunicationPrete(this, 0, c.IdentConnexion, 0, 0);
  NotifierChangementClientsConnectes(c.IdentServeurDonnees, GCTC_Creation, InfosConnexionDe(c));
}

bool TCommunicationTcpServeur::TraiterDemandeIdentConnexion(const sockaddr_in& aAdresse,
                                                            const TypeInfosEchange& aInfos,
                                                            const uint8_t* aParametre,
                                                            uint32_t aTaille) {
  // The table of orders lets through any size from 4 to 20, but only two layouts exist: the
  // relay's own identifier for its client, or that followed by a 16-byte socket address. Other
  // sizes are ignored.
  if (aTaille != 4 && aTaille != 20) return true;
  // Only a logged relay, connected directly and whose host record was
  // accepted, may stand for other clients.
  int32_t LNumRelais = 0;
  TypeClientIP LRelais;
  if (!TrouverClientConnecteDIdent(aInfos.IdentConnexion, LNumRelais, LRelais) ||
      !LRelais.EstRacine() || LRelais.GenreClient != GP_Relais || !EstLogue(LRelais.Statut)) {
    SignalerMauvaisFormat(aAdresse, LRelais.Host,
                          Format(RS_TcpRelaisRefuse, {int64_t(aInfos.IdentConnexion)}));
    return true;
  }
  // Handed back in SurCommunicationPrete beside the new identifier, so that the handler can match
  // the two.
  const auto LIdentLocal = static_cast<int32_t>(TcpLireU32(aParametre));
  TypeClientIP c = TXiClientConnecte::Defaut();
  // This address is the one the relay states, not one observed on a socket. With the short form it
  // keeps its default.
  if (aTaille == 20) std::memcpy(&c.Adresse, aParametre + 4, 16);
  // No socket: 0 is what the closing and sending code tests to leave this entry alone, its frames
  // passing through the relay.
  c.SocketClient = 0;
  c.ConnexionPrete = true;
  c.IdentConnexion = FIdentConnexion;
  c.IdentConnexionParent = LRelais.IdentConnexion;
  c.BuffersCommunication = {new TBufferDynamique, new TBufferDynamique};
  c.HeureConnexion = TcpMaintenant();
  c.Proto = TCP;
  c.Statut = NonAutorise;
  c.CompteurActivite = KCompteurActiviteInitial;
  c.IdentServeurDonnees = LRelais.IdentServeurDonnees;
  FTableClientConnecte->Inserer(c);
  TcpTracerAvecAdresse(RS_TcpClientIntermediaire, c.IdentConnexion, c.Adresse);
  if (SurCommunicationPrete) SurCommunicationPrete(this, LIdentLocal, c.IdentConnexion, 0, 0);
  ++FIdentConnexion;
  NotifierChangementClientsConnectes(LRelais.IdentServeurDonnees, GCTC_Creation,
                                     InfosConnexionDe(c));
  return true;
}

// Lets a relay speak for its own children and for nobody else. If relay 7 has child 12, a frame on
// 7 naming 12 comes from 12, while one naming 9, which is not its child, comes from 7. A
// connection that is not a relay is always itself.
int32_t TCommunicationTcpServeur::IdentExpediteur(int32_t AConnexion, int32_t AIdentNomme) const {
  if (AIdentNomme == AConnexion || AIdentNomme == 0) return AConnexion;
  int32_t n = 0;
  TypeClientIP c;
  if (GetGenreProcess(AConnexion) != GP_Relais || !TrouverClientConnecteDIdent(AIdentNomme, n, c) ||
      c.IdentConnexionParent != AConnexion)
    return AConnexion;
  return AIdentNomme;
}

// With a signal, a directly connected client is told why and closed after a delay, so the message
// can leave. Without one it is flushed and closed now. A relayed client only gets the signal: it
// has no socket to close, and its entry goes with its relay's.
void TCommunicationTcpServeur::DeconnecterClientNumero(int32_t aNumeroClientConnecte,
                                                       TypeModeDeconnexionApplicatif aSignal,
                                                       double aParam) {
  TypeClientIP c;
  if (!FTableClientConnecte || !FTableClientConnecte->Lire(aNumeroClientConnecte, c)) return;
  if (aSignal != MDA_Aucun) {
    SignalerArretImminent(DuClientOuAuClient(c.IdentConnexion), aSignal, aParam);
    if (c.EstRacine() && c.SocketClient != 0) {
      FermerApresDelai(c.IdentConnexion);
      return;
    }
  }
  if (!c.EstRacine() || c.SocketClient == 0) return;
  // What waits for the end of a read leaves before the close.
  if (c.BuffersCommunication[0] && Couche().Connectee(c.SocketClient)) {
    TTcpRefFile LFile(c.BuffersCommunication[0]);
    FChiffreurs->ChiffrerEnAttente(c.SocketClient, *LFile);
    ViderFile(c.SocketClient, *LFile);
  }
  try {
    Couche().Fermer(c.SocketClient);
  } catch (const Exception&) {
  }
  // Done here without waiting for the layer to report the close. Should it report it too, the
  // client is no longer found and the second call stops early.
  DeconnexionSocket(c.SocketClient);
}

void TCommunicationTcpServeur::FermerApresDelai(int32_t aIdent) {
  // The closure needs the timer's identifier, which is known only once CreerTimer has returned, so
  // both share this holder.
  auto LTimer = std::make_shared<uint32_t>(0);
  *LTimer = TBoucleMessages::Principale().CreerTimer(KDelaiFermetureApresSignal, [this, aIdent,
                                                                                  LTimer] {
    // Freed at its first firing, so the timer serves once.
    TBoucleMessages::Principale().LibererTimer(*LTimer);
    FTimersFermeture.erase(std::remove(FTimersFermeture.begin(), FTimersFermeture.end(), *LTimer),
                           FTimersFermeture.end());
    // The client is looked up by identifier: if it left during the delay, nothing happens.
    DeconnecterClient(aIdent, MDA_Aucun);
  });
  FTimersFermeture.push_back(*LTimer);
}

void TCommunicationTcpServeur::DeconnecterClient(int32_t aIdent,
                                                 TypeModeDeconnexionApplicatif aSignal,
                                                 double aParam) {
  int32_t n = 0;
  TypeClientIP c;
  if (TrouverClientConnecteDIdent(aIdent, n, c)) DeconnecterClientNumero(n, aSignal, aParam);
}

void TCommunicationTcpServeur::DeconnexionSocket(TIdSocket aSocket) {
  // What is tied to the socket goes before the lookup, hence also when the client has already left
  // the table.
  FLecturesRefusees.erase(aSocket);
  FChiffreurs->Oublier(aSocket);
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDeSocket(aSocket, n, c)) return;
  // A ready connection is removed together with its children; otherwise the entry stays without a
  // socket.
  if (c.ConnexionPrete) {
    ClientNumeroDeconnecte(n);
  } else {
    c.SocketClient = 0;
    ModifierClientConnecteAvecNotifications(n, c);
  }
  if (SurDeconnexion)
    SurDeconnexion(this, c.IdentConnexion, static_cast<int32_t>(c.IdentConnexionServeur));
}

void TCommunicationTcpServeur::ClientNumeroDeconnecte(int32_t ANumeroClientConnecte) {
  TypeClientIP LRacine;
  if (!FTableClientConnecte || !FTableClientConnecte->Lire(ANumeroClientConnecte, LRacine)) return;
  // Gathers the removed connections for one notification at the end. For relay 7 with children 12
  // and 13, it holds 12 and 13, then 7.
  TypeTableauInfosConnexions LListe;
  // Depth first, children before their parent.
  std::function<void(int32_t)> LSupprimer = [&](int32_t AIdent) {
    for (int32_t e : FTableClientConnecte->Enfants(AIdent)) LSupprimer(e);
    int32_t n = 0;
    TypeClientIP c;
    if (!FTableClientConnecte->TrouverDIdent(AIdent, n, c)) return;
    // Taken before the removal, while the entry still exists.
    LListe.push_back(InfosConnexionDe(c));
    TTraceSimple::FormatterEtTracer(KTraceReseau, Charger(RS_TcpSuppressionClient),
                                    {int64_t(c.IdentConnexion)}, KTcpNiveauTrace);
    FTableClientConnecte->Supprimer(n);
    if (SurSuppressionInfosDistant)
      SurSuppressionInfosDistant(c.IdentConnexion, static_cast<int32_t>(c.IdentConnexionServeur));
  };
  LSupprimer(LRacine.IdentConnexion);
  NotifierChangementsClientsConnectes(LRacine.IdentServeurDonnees, GCTC_Suppression, LListe);
}

void TCommunicationTcpServeur::ControlerActiviteClients() {
  if (!FTableClientConnecte) return;
  for (int32_t n : FTableClientConnecte->NumerosParIdent()) {
    TypeClientIP c;
    if (!FTableClientConnecte || !FTableClientConnecte->Lire(n, c)) continue;
    // A relay's children have no socket of their own: their relay is controlled.
    if (!c.EstRacine()) continue;
    // LectureSocket puts the counter back to its initial value at each read, and each tick takes
    // one off. Starting from 3, say, three silent ticks bring it to 0 and the fourth disconnects
    // the client.
    if (c.CompteurActivite > 0) {
      --c.CompteurActivite;
      FTableClientConnecte->Ecrire(n, c);
      continue;
    }
    TTraceSimple::FormatterEtTracer(KTcpTraceClientsMorts, Charger(RS_TcpClientInactif),
                                    {int64_t(c.IdentConnexion)}, KTcpNiveauTrace);
    DeconnecterClientNumero(n, MDA_Aucun);
  }
}

void TCommunicationTcpServeur::ControlerDelaisReception() {
  if (!FTableClientConnecte) return;
  const TypeGardeReception& g = GardeReception();
  const TInstant LMaintenant = HorlogeCourante().Maintenant();
  const double LJours = TcpMaintenant();
  for (int32_t n : FTableClientConnecte->NumerosParIdent()) {
    TypeClientIP c;
    if (!FTableClientConnecte || !FTableClientConnecte->Lire(n, c)) continue;
    // Skipped: relayed clients, which have no socket, and refused peers, whose delayed close is
    // already running.
    if (!c.EstRacine() || c.SocketClient == 0 || FLecturesRefusees.count(c.SocketClient)) continue;
    const TBufferDynamique* q = c.BuffersCommunication[1];
    const uint32_t LDelaiTrame =
        EstLogue(c.Statut) ? g.DelaiTramePartielleLogue : g.DelaiTramePartielle;
    // At most one reason is kept, the unfinished frame before the missing identification. A delay
    // of 0 turns its check off. A client counts as unidentified while its kind is GP_Inconnu, that
    // is until TraiterEnvoiHost accepts a host record.
    UString LRaison;
    if (LDelaiTrame != 0 && q && q->DebutAttente() != KInstantJamais &&
        LMaintenant - q->DebutAttente() >= std::chrono::seconds(LDelaiTrame))
      LRaison = Format(RS_TcpTramePartielleEchue, {int64_t(LDelaiTrame), int64_t(q->GetSize())});
    else if (g.DelaiIdentification != 0 && c.GenreClient == GP_Inconnu &&
             (LJours - c.HeureConnexion) * 86400.0 >= g.DelaiIdentification)
      LRaison = Format(RS_TcpIdentificationEchue, {int64_t(g.DelaiIdentification)});
    if (LRaison.empty()) continue;
    JournaliserFermeture(c.Adresse, LRaison);
    DeconnecterClientNumero(n, MDA_Aucun);
  }
}

// Evaluated for each frame, so the larger limits apply from the first frame after login, even
// within the same read. An unknown connection gets the small limits, for the body and for the
// inflated block alike.
TypeLimitesTrame TCommunicationTcpServeur::LimitesTrame(int32_t AConnexion) const {
  const TypeClientIP* c = ClientConnecteDIdent(AConnexion);
  if (c && EstLogue(c->Statut)) return TCommunicationTcp::LimitesTrame(AConnexion);
  return {KTailleMaxTrameAvantLogin, KTailleMaxTrameAvantLogin};
}

TChiffreurClientServeur* TCommunicationTcpServeur::DechiffreurConnexion(
    int32_t AConnexion, const TypeFormatFluxDonnees& AFormat) {
  const TypeClientIP* c = ClientConnecteDIdent(AConnexion);
  // A relayed client has no socket to attach a cipher to; null makes the decoder build one for the
  // frame.
  if (!c || c->SocketClient == 0) return nullptr;
  return &FChiffreurs->Pour(c->SocketClient, AFormat.Cle);
}

void TCommunicationTcpServeur::ConnexionRefusee(int32_t AConnexion, const sockaddr_in& AAdresse,
                                                const UString& ARaison) {
  JournaliserFermeture(AAdresse, ARaison);
  DeconnecterClient(AConnexion, MDA_Aucun);
}

// --- Reading.

void TCommunicationTcpServeur::SocketLue(TIdSocket ASocket, const uint8_t* AOctets,
                                         size_t ATaille) {
  LectureSocket(ASocket, AOctets, ATaille);
  // A refused peer is read no more: its socket closes once told why.
  if (Couche().Connectee(ASocket) && !FLecturesRefusees.count(ASocket))
    Couche().LectureConsommee(ASocket);
}

void TCommunicationTcpServeur::LectureSocket(TIdSocket aSocket, const uint8_t* aOctets,
                                             size_t aTaille) {
  // Counts the reads in progress, as a handler may run a nested loop that reads again. Only the
  // end of the outermost flushes the deferred sends, and not if the layer will call back at the
  // end of its batch. Vivant is a copy of the pointer, because a handler may destroy the server
  // during the read.
  struct TLecture {
    TCommunicationTcpServeur& S;
    std::shared_ptr<bool> Vivant;
    explicit TLecture(TCommunicationTcpServeur& AS) : S(AS), Vivant(AS.FVivant) {
      ++S.FLecturesEnCours;
    }
    ~TLecture() {
      if (*Vivant && --S.FLecturesEnCours == 0 && !S.FFinLotPrevue) S.ViderEnvoisDifferes();
    }
  } LLecture(*this);
  try {
    int32_t n = 0;
    if (FLecturesRefusees.count(aSocket) || !FTableClientConnecte) return;
    const TypeClientIP* c = FTableClientConnecte->ConsulterDeSocket(aSocket, n);
    if (!c) return;
    // Any received byte shows that the peer is alive, even when no frame is complete.
    FTableClientConnecte->SetCompteurActivite(n, KCompteurActiviteInitial);
    // What the frames of this read are handled with, whatever they change.
    const sockaddr_in LAdresse = c->Adresse;
    const UString LHost = c->Host;
    const int32_t LIdent = c->IdentConnexion;
    const TypeFormatFluxDonnees LFormat = c->InfosFluxDonnees.Format[1];
    TTcpRefFile LFile(c->BuffersCommunication[1]);
    // The blacklist is consulted at every read, before the bytes are queued: those of a refused
    // peer are dropped.
    if (!ConnexionAutorisee(LAdresse, LHost, LIdent)) return;
    LFile->Put(aOctets, aTaille);
    TraiterDonneesRecues(*LFile, LAdresse, LFormat, LHost, LIdent);
  } catch (const Exception& e) {
    ExceptionSocket(aSocket, e);
  } catch (const std::bad_alloc&) {
    // No order of this connection is taken further after an allocation failure; the connection is
    // closed without a journal line.
    FermerSocket(aSocket, MDA_Aucun);
  }
}

bool TCommunicationTcpServeur::ConnexionAutorisee(const sockaddr_in& aAdresse,
                                                  const UString& aIdentMachine,
                                                  int32_t aIdentConnexion) {
  TBlackListageClientServeur* b = BlackListageClientServeur();
  TDateTime LDelai;
  if (!b || b->AutoriserEvenement(TcpAdresseEnTexte(aAdresse), aIdentMachine, LDelai)) return true;
  int32_t n = 0;
  TypeClientIP c;
  // Noted before the disconnection, because the socket stays open during the delay that follows
  // the signal: LectureSocket ignores it meanwhile, and SocketLue no longer asks the layer for
  // more.
  if (TrouverClientConnecteDIdent(aIdentConnexion, n, c) && c.SocketClient != 0)
    FLecturesRefusees.insert(c.SocketClient);
  TcpJournaliserRefus(TcpAdresseEnTexte(aAdresse), TcpRaisonListeNoire(LDelai));
  // The remaining delay travels as the parameter of the signal, so the peer learns how long the
  // refusal lasts.
  DeconnecterClient(aIdentConnexion, MDA_AdresseIpBlacklistee, LDelai);
  return false;
}

void TCommunicationTcpServeur::ExceptionSocket(TIdSocket aSocket, const Exception& AException) {
  FermerSocket(aSocket, MDA_Aucun);
  IPtr<IJournauxEvenements> j;
  if (JournauxEvenementsDisponibles(j) && j)
    j->AjouterEvenement(
        u"Base", Charger(RS_Anomalie), 1,
        Format(RS_TcpExceptionSocket, {UString(AException.NomClasse()), AException.Message()}),
        u"GestionExceptionErreurCommunication");
}

void TCommunicationTcpServeur::FermerSocket(TIdSocket aSocket,
                                            TypeModeDeconnexionApplicatif aSignal) {
  int32_t n = 0;
  TypeClientIP c;
  if (TrouverClientConnecteDeSocket(aSocket, n, c)) DeconnecterClientNumero(n, aSignal);
}

void TCommunicationTcpServeur::SocketFermee(TIdSocket ASocket, int ACode) {
  // The error is reported while the client is still in the table, then the client is removed.
  if (ACode != 0) {
    int LCode = CodeErreurSocket(ACode);
    ErreurSocket(ASocket, LCode);
  }
  DeconnexionSocket(ASocket);
}

void TCommunicationTcpServeur::ErreurSocket(TIdSocket aSocket, int& aCode) {
  // While the server is stopping, socket errors are expected: the code is cleared and no event is
  // fired.
  if (!SocketValide()) {
    aCode = 0;
    return;
  }
  SetCodeErreur(aCode);
  if (SurErreurSocket) SurErreurSocket(this, aSocket, aCode);
}

// --- Sending.

void TCommunicationTcpServeur::EcritureSocket(TIdSocket aSocket) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDeSocket(aSocket, n, c)) return;
  TTcpRefFile LFile(c.BuffersCommunication[0]);
  if (!ViderFile(aSocket, *LFile)) FermerSocket(aSocket, MDA_Aucun);
}

void TCommunicationTcpServeur::EnvoyerSurSocket(TIdSocket aSocket, const uint8_t* aOctets,
                                                size_t aTaille) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDeSocket(aSocket, n, c)) return;
  if (!Couche().Connectee(aSocket)) return;
  TTcpRefFile LFile(c.BuffersCommunication[0]);
  // Frames kept clear were sent before these bytes, so they must enter the queue first.
  FChiffreurs->ChiffrerEnAttente(aSocket, *LFile);
  if (!EnvoyerSurFile(aSocket, *LFile, aOctets, aTaille, TailleMaxFileClient(c)))
    FermerSocket(aSocket, MDA_Aucun);
}

// The smaller of the two limits holds before login, so a configured limit below the constant is
// still respected.
size_t TCommunicationTcpServeur::TailleMaxFileClient(const TypeClientIP& AClient) const {
  if (EstLogue(AClient.Statut)) return TailleMaxFileEnvoi();
  return std::min(TailleMaxFileEnvoi(), KTailleMaxFileEnvoiAvantLogin);
}

// Gives identifiers, not pointers, because a send to one client may remove another before its
// turn. A single destination resolves to the connection that carries it; GE_Diffusion and values
// past the last kind give nobody.
std::vector<int32_t> TCommunicationTcpServeur::Destinataires(const TypeInfosEchange& AInfos) const {
  std::vector<int32_t> r;
  if (!FTableClientConnecte) return r;
  if (AInfos.Genre == GE_Unique) {
    int32_t n = 0;
    TypeClientIP c;
    if (FTableClientConnecte->TrouverParent(AInfos.IdentConnexion, n, c))
      r.push_back(c.IdentConnexion);
    return r;
  }
  if (AInfos.Genre == GE_Diffusion || AInfos.Genre > GE_TousLoguesAvecBasePublieeDemandee) return r;
  for (int32_t n : FTableClientConnecte->NumerosParIdent()) {
    const TypeClientIP* c = FTableClientConnecte->Consulter(n);
    if (c && DestinataireDiffusion(*c, AInfos)) r.push_back(c->IdentConnexion);
  }
  return r;
}

bool TCommunicationTcpServeur::DestinataireDiffusion(const TypeClientIP& AClient,
                                                     const TypeInfosEchange& AInfos) {
  if (AInfos.Genre == GE_Unique || AInfos.Genre == GE_Diffusion ||
      AInfos.Genre > GE_TousLoguesAvecBasePublieeDemandee)
    return false;
  // A broadcast goes to directly connected clients and leaves out the connection it names.
  return AClient.EstRacine() && AClient.IdentConnexion != AInfos.IdentConnexion &&
         EstDestinataire(AClient, AInfos.Genre);
}

// Sends one client the order only if a send with AInfos would have reached it. The frame keeps
// AInfos as it stands, so it is the same for each client served this way and a small one comes
// from the cache.
void TCommunicationTcpServeur::EnvoyerOrdreRecordAuSeul(int32_t aIdentConnexion,
                                                        const TypeInfosEchange& AInfos,
                                                        uint32_t AOrdreID, uint8_t AVersion,
                                                        uint32_t ATaille, const void* ABuffer) {
  if (!FTableClientConnecte) return;
  int32_t n = 0;
  const TypeClientIP* c = FTableClientConnecte->ConsulterParent(aIdentConnexion, n);
  if (!c) return;
  if (AInfos.Genre == GE_Unique) {
    int32_t m = 0;
    // Both identifiers must lead to the same carrying connection; comparing addresses suffices
    // because both pointers refer to entries of the same table.
    if (FTableClientConnecte->ConsulterParent(AInfos.IdentConnexion, m) != c) return;
  } else if (!DestinataireDiffusion(*c, AInfos)) {
    return;
  }
  // Declared here because the frame may be stored in it, and it must last until the send is done.
  std::vector<uint8_t> LAutre;
  const std::vector<uint8_t>& LTrame = TcpTrameRecord(
      AOrdreID, AVersion, AInfos, static_cast<const uint8_t*>(ABuffer), ATaille, LAutre);
  EnvoyerAuClient(*c, LTrame, AInfos.Genre != GE_Unique);
}

void TCommunicationTcpServeur::EnvoyerAuClient(const TypeClientIP& AClient,
                                               const std::vector<uint8_t>& ATrame,
                                               bool ADiffusion) {
  const TIdSocket s = AClient.SocketClient;
  if (s == 0 || !Couche().Connectee(s)) return;
  TTcpRefFile LFile(AClient.BuffersCommunication[0]);
  const TypeFormatFluxDonnees& f = AClient.InfosFluxDonnees.Format[0];
  // True during a read and until a planned batch end has run. Otherwise the frame goes to the
  // socket at once.
  const bool LDifferee = FLecturesEnCours > 0 || FFinLotPrevue;
  const bool LChiffree = f.Genre == GFD_Cryptees;
  // A frame of a batch is enciphered by the layer's writer, when the layer
  // takes it, just before it leaves.
  const bool LGardee = LChiffree && LDifferee && ATrame.size() <= KTcpTailleTrameEcrivain;
  // Stays empty for a frame that is kept for the writer or sent clear.
  std::vector<uint8_t> LAdaptee;
  if (LGardee) {
    FChiffreurs->Garder(s, f.Cle, ATrame, *LFile);
  } else {
    // Behind the frames kept clear, never ahead of them.
    FChiffreurs->ChiffrerEnAttente(s, *LFile);
    if (LChiffree) {
      // In the room of a frame the queue already sent.
      LAdaptee = LFile->Emprunter(0);
      ChiffrerTrameDans(ATrame, FChiffreurs->Pour(s, f.Cle), LAdaptee);
    }
  }
  const std::vector<uint8_t>& t = LChiffree ? LAdaptee : ATrame;
  if (LDifferee) {
    // Behind what is queued; written when the batch or the read ends, a
    // broadcast possibly later (only on a layer with batches).
    if (!FFinLotPrevue && FEnvoisDifferes.empty()) PrevoirEnvoisDifferes();
    const bool LDiffusion = ADiffusion && FFinLotPrevue;
    // Frames of both lists share the client's one queue, so they leave in the order they were
    // sent: a reply flushed at the end of the batch takes the broadcasts queued before it along. A
    // socket in both lists is merely flushed twice.
    std::vector<TIdSocket>& LListe = LDiffusion ? FEnvoisDiffusion : FEnvoisDifferes;
    if (std::find(LListe.begin(), LListe.end(), s) == LListe.end()) {
      // The first broadcast waiting sets the deadline and starts the timer; later ones do not push
      // it back.
      if (LDiffusion && LListe.empty()) {
        TBoucleMessages& b = TBoucleMessages::Principale();
        FEcheanceDiffusion =
            b.GetHorloge().Maintenant() + std::chrono::milliseconds(KDelaiEnvoisDiffusion);
        if (FTimerDiffusion == 0)
          FTimerDiffusion = b.CreerTimer(KDelaiEnvoisDiffusion, [this, v = FVivant] {
            if (*v) ViderDiffusions();
          });
      }
      LListe.push_back(s);
    }
    // A kept frame is already in the cipher entry, so putting it in the queue too would send it
    // twice.
    if (!LGardee) {
      if (LChiffree)
        LFile->Put(std::move(LAdaptee));
      else
        LFile->Put(t.data(), t.size());
    }
    // Beyond the limit, what the socket takes leaves now rather than at the
    // end of the read; a client that takes too little is closed.
    const size_t LMax = TailleMaxFileClient(AClient);
    if (LFile->GetSize() + FChiffreurs->EnAttente(s) > LMax) {
      // The limit counts frames still clear at their enciphered size. Here they join the queue so
      // that the flush can reach them, and only what the socket leaves behind decides whether the
      // client is closed.
      FChiffreurs->ChiffrerEnAttente(s, *LFile);
      if (!ViderFile(s, *LFile) || LFile->GetSize() > LMax) FermerSocket(s, MDA_Aucun);
    }
    return;
  }
  const bool LEnvoye = EnvoyerSurFile(s, *LFile, t.data(), t.size(), TailleMaxFileClient(AClient));
  // EnvoyerSurFile copied whatever the socket did not take, so the buffer can go back to the queue
  // for a later frame.
  if (LChiffree) LFile->Rendre(std::move(LAdaptee));
  if (!LEnvoye) FermerSocket(s, MDA_Aucun);
}

void TCommunicationTcpServeur::PrevoirEnvoisDifferes() {
  if (FFinLotPrevue) return;
  const auto LVivant = FVivant;
  // ApresLot answers whether the layer accepted the callback; a layer without batches does not,
  // and the flush is then posted to the message loop.
  FFinLotPrevue = Couche().ApresLot([this, LVivant] {
    if (!*LVivant) return;
    // Cleared before the flush, so a send made during it either leaves at once or can plan the
    // next batch end.
    FFinLotPrevue = false;
    ViderEnvoisDifferes();
    // A loop never idle still writes the broadcasts in time.
    if (*LVivant && !FEnvoisDiffusion.empty() &&
        TBoucleMessages::Principale().GetHorloge().Maintenant() >= FEcheanceDiffusion)
      ViderDiffusions();
  });
  if (FFinLotPrevue) return;
  // Without batches: a loop nested in the read runs this first, so nothing
  // waits behind it.
  TBoucleMessages::Principale().Poster([this, LVivant] {
    if (*LVivant) ViderEnvoisDifferes();
  });
}

void TCommunicationTcpServeur::ViderEnvoisDifferes() {
  // The list is emptied before the flush, which may add to it; the room of
  // both lists is kept from one batch to the next.
  std::vector<TIdSocket> LSockets = std::move(FEnvoisDifferesLibres);
  LSockets.clear();
  LSockets.swap(FEnvoisDifferes);
  const auto LVivant = FVivant;
  ViderSockets(LSockets);
  // A flush can close a client and run its event handlers, and one of them may destroy the server;
  // its members must not be touched after that.
  if (!*LVivant) return;
  LSockets.clear();
  if (LSockets.capacity() > FEnvoisDifferesLibres.capacity()) FEnvoisDifferesLibres.swap(LSockets);
}

void TCommunicationTcpServeur::ViderDiffusions() {
  // The timer serves once, whoever calls: the next broadcast to wait creates another.
  if (FTimerDiffusion != 0) {
    TBoucleMessages::Principale().LibererTimer(FTimerDiffusion);
    FTimerDiffusion = 0;
  }
  const std::vector<TIdSocket> LSockets = std::move(FEnvoisDiffusion);
  // A vector that has been moved from has no guaranteed content, so it is emptied explicitly.
  FEnvoisDiffusion.clear();
  ViderSockets(LSockets);
}

void TCommunicationTcpServeur::ViderSockets(const std::vector<TIdSocket>& ASockets) {
  for (TIdSocket s : ASockets) {
    int32_t n = 0;
    const TypeClientIP* c =
        FTableClientConnecte ? FTableClientConnecte->ConsulterDeSocket(s, n) : nullptr;
    // A client closed since its socket was listed is simply skipped.
    if (!c || !c->BuffersCommunication[0]) continue;
    TTcpRefFile LFile(c->BuffersCommunication[0]);
    // True does not mean empty: a full socket leaves bytes behind. The kept frames must then be
    // enciphered into the queue, because the writer would send them ahead of those bytes.
    bool LEcrit = ViderFile(s, *LFile);
    // The frames kept clear go to the writer behind what the queue held,
    // else they join the queue enciphered.
    if (LEcrit && FChiffreurs->EnAttente(s) &&
        (!LFile->EstVide() || !FChiffreurs->Confier(s, Couche()))) {
      FChiffreurs->ChiffrerEnAttente(s, *LFile);
      LEcrit = ViderFile(s, *LFile);
    }
    if (!LEcrit) FermerSocket(s, MDA_Aucun);
  }
}

void TCommunicationTcpServeur::EnvoyerTrame(const TypeInfosEchange& AInfos,
                                            const std::vector<uint8_t>& ATrame) {
  if (!FTableClientConnecte) return;
  int32_t n = 0;
  // An answer or a signal: one client, found without copying the table.
  if (AInfos.Genre == GE_Unique) {
    // Sent as an ordinary frame, not a broadcast, so when deferred it leaves at the end of the
    // read or batch.
    if (const TypeClientIP* c = FTableClientConnecte->ConsulterParent(AInfos.IdentConnexion, n))
      EnvoyerAuClient(*c, ATrame);
    return;
  }
  for (int32_t LIdent : Destinataires(AInfos)) {
    // A send before may have removed this client.
    if (!FTableClientConnecte) return;
    if (const TypeClientIP* c = FTableClientConnecte->ConsulterDIdent(LIdent, n))
      EnvoyerAuClient(*c, ATrame, true);
  }
}

TypeInfosFluxDonnees TCommunicationTcpServeur::GetInfosFlux(TIdSocket aSocket) const {
  int32_t n = 0;
  TypeClientIP c;
  TrouverClientConnecteDeSocket(aSocket, n, c);
  // An unknown socket gives the default value of the structure.
  return c.InfosFluxDonnees;
}

void TCommunicationTcpServeur::SetInfosFlux(TIdSocket aSocket,
                                            const TypeInfosFluxDonnees& aInfosFlux) {
  int32_t n = 0;
  TypeClientIP c;
  if (!TrouverClientConnecteDeSocket(aSocket, n, c)) return;
  // A read in progress goes on with the receive format it copied at its start, so the new one
  // serves from the next read. For sending it applies from the next frame; frames already kept
  // clear leave with their former key.
  c.InfosFluxDonnees = aInfosFlux;
  FTableClientConnecte->Ecrire(n, c);
}

void TCommunicationTcpServeur::EnvoyerOrdreNul(int32_t aIdentConnexion) {
  EnvoyerOrdre(DuClientOuAuClient(aIdentConnexion), 0, 1);
}

// --- Orders of the server.

bool TCommunicationTcpServeur::TraiterDeconnexion(const sockaddr_in& aAdresse,
                                                  const TypeInfosEchange& aInfos, uint32_t,
                                                  const uint8_t* aParametre, uint32_t aTaille) {
  // The sender is always the connection the frame arrived on, so a known one.
  int32_t n = 0;
  TypeClientIP c;
  // The address is searched only when no connection is named; the order is ignored if that finds
  // nothing.
  if (aInfos.IdentConnexion == 0 && !TrouverClientConnecteDAdresse(aAdresse, n, c)) return false;
  if (aTaille == 16 && OnDeconnexionApplicatif) {
    double LParam = 0;
    std::memcpy(&LParam, aParametre + 8, 8);
    OnDeconnexionApplicatif(this, aInfos.IdentConnexion,
                            static_cast<TypeModeDeconnexionApplicatif>(aParametre[0]), LParam);
  }
  return false;
}

bool TCommunicationTcpServeur::TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange& aInfos,
                                                uint32_t, const uint8_t* aParametre,
                                                uint32_t aTaille) {
  int32_t n = 0;
  TypeClientIP c;
  // Here and below, true ignores the record and lets the receiver go on with the next frame.
  if (!TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, c)) return true;
  TEnvoiHostClient LHost;
  TypeVersionHostClient LVersion = VHC_HostClient;
  // LVersion receives the layout that was read, which later decides the layout of the reply.
  if (!LHost.Deserialiser(aParametre, aTaille, LVersion)) return true;
  switch (LHost.FGenreProcess) {
    case GP_Serveur:
    case GP_Client:
    case GP_ServeurHttp:
    case GP_Relais:
    case GP_ServiceWeb:
      break;
    default:
      return true;  // ignored; the connection stays
  }
  // Address rules apply to direct connections only: the address of a relayed client is the one its
  // relay declared.
  if (c.EstRacine()) {
    if (TBlackListageClientServeur* b = BlackListageClientServeur()) {
      const UString LIp = TcpAdresseEnTexte(c.Adresse);
      b->EnregistrerResultatEvenement(u"IdentificationMachine", LIp, LHost.FHost, true,
                                      u"Identification machine");
      if (!TcpGenreAutorise(*b, LHost.FGenreProcess, LIp)) {
        TcpJournaliserRefus(
            LIp, Format(RS_TcpRaisonGenreInterdit, {static_cast<int64_t>(LHost.FGenreProcess)}));
        // Done before the entry is changed, so a refused kind is never written to the table. The
        // peer is told and closed after a delay, and false stops the handling of its other frames.
        DeconnecterClientNumero(n, MDA_AdresseIpInterditeACeTypeDeClient);
        return false;
      }
    }
  }
  c.GenreClient = LHost.FGenreProcess;
  c.GenreProduit = LHost.FGenreProduit;
  c.GenreClientMetier = LHost.FGenreProduit == PCV_MALVERO ? GCM_VIESCOLAIRE : GCM_KIV;
  c.Host = LHost.FHost;
  c.Version = LHost.FVersion;
  c.StrVersion = LHost.FStrVersion;
  // A client may send its record again; the new list replaces the former.
  c.AdressesIpLocales.clear();
  for (uint32_t a : LHost.FAdressesIpLocales)
    if (a != 0) {
      sockaddr_in s{};
      // The value is placed as received, in network order, which is what TcpAdresseEnTexte reads
      // byte by byte.
      s.sin_addr.s_addr = a;
      c.AdressesIpLocales.push_back(TcpAdresseEnTexte(s));
    }
  ModifierClientConnecteAvecNotifications(n, c);
  // Only a direct client gets the server's record in return, in the layout matching the one it
  // used.
  if (c.EstRacine())
    EnvoyerHostServeur(DuClientOuAuClient(c.IdentConnexion),
                       TEnvoiHostServeur::GetVersionDepuisClient(LVersion));
  // Comes last, so the handler finds the table up to date. Its answer is not used: the receiver
  // goes on in either case.
  ReceptionHostClient(c.IdentConnexion, LHost);
  return true;
}

}  // namespace tessaron
