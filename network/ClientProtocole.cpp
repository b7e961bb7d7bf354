// The protocol client: login sequence and service calls over one connection.
#include "network/ClientProtocole.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "database/SourceAleatoire.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"
#include "network/EnvoiHost.h"
#include "network/MessagesConnexionServeur.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/ChiffreurClientServeur.h"

namespace tessaron {

namespace {

// Runs a blocking client over one channel: requests are built into frames and written, and
// incoming bytes collect in FQueue until the decoder yields the awaited order. Identifier,
// Authentifier and Loguer build on one another, sharing the credentials, FMasque and FDefi, and
// Ouvrir chains them. Frames go out in the current FFormat until Authentifier installs FChiffreur,
// which then serves both directions. Service calls come from a proxy through
// TInterlocuteurProtocole to EnvoyerOrdre, which sends the order and waits with Attendre. Proxies
// refer back to the client, so those made by Proxy are detached before the client or its channel
// goes away.
constexpr int32_t CltTailleAuthentification = 48;
TS_RESOURCESTRING(RS_PerteConnexionClient, u"Connexion perdue");
TS_RESOURCESTRING(RS_ConnexionRefuseeClient, u"Connexion refusée par le serveur");

// A connected blocking socket; the main loop runs while it waits.
class TCanalSocketClient : public ICanalClientProtocole {
 public:
  TCanalSocketClient(int ASocket, bool APomperBoucle)
      : FSocket(ASocket), FPomperBoucle(APomperBoucle) {}
  // The channel owns the descriptor from construction on, so whoever passes the socket in must not
  // close it as well.
  ~TCanalSocketClient() override { ::close(FSocket); }
  void Ecrire(const std::vector<uint8_t>& AOctets) override {
    size_t LFait = 0;
    while (LFait < AOctets.size()) {
      // send may take part of the buffer: with 10000 bytes to write and 4096 accepted, the next
      // pass resumes at offset 4096. MSG_NOSIGNAL turns a write to a closed peer into an error
      // return; without it SIGPIPE could end the process.
      const ssize_t n =
          ::send(FSocket, AOctets.data() + LFait, AOctets.size() - LFait, MSG_NOSIGNAL);
      // A signal that interrupts send before anything was written is no loss of connection, so the
      // same bytes are tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw Exception(Charger(RS_PerteConnexionClient));
      LFait += static_cast<size_t>(n);
    }
  }
  // True with nothing appended means that the delay ran out, which Attendre tells apart from
  // false, the closed connection. One call makes at most one recv of up to 65536 bytes; anything
  // beyond stays in the socket for the next call.
  bool Lire(std::vector<uint8_t>& AOctets, int ADelaiMs) override {
    if (!FPomperBoucle) {
      pollfd p{FSocket, POLLIN, 0};
      if (::poll(&p, 1, ADelaiMs) <= 0) return true;
      uint8_t t[65536];
      const ssize_t n = ::recv(FSocket, t, sizeof t, 0);
      // recv gives 0 when the peer closed in good order and a negative value on an error; both
      // count as a closed connection.
      if (n <= 0) return false;
      AOctets.insert(AOctets.end(), t, t + n);
      return true;
    }
    TBoucleMessages& b = TBoucleMessages::Principale();
    // Real time: the wait polls and sleeps, whatever clock the loop runs on.
    const TInstant LFin = HorlogeReelle().Maintenant() + std::chrono::milliseconds(ADelaiMs);
    for (;;) {
      pollfd p{FSocket, POLLIN, 0};
      // The socket is polled before the deadline is checked, so a delay of 0 still picks up bytes
      // that have already arrived.
      if (::poll(&p, 1, 0) > 0) {
        uint8_t t[65536];
        const ssize_t n = ::recv(FSocket, t, sizeof t, 0);
        if (n <= 0) return false;
        AOctets.insert(AOctets.end(), t, t + n);
        return true;
      }
      // The deadline is checked before a message is processed, so a steady flow of messages cannot
      // postpone it for ever; one long message can still overrun it.
      if (HorlogeReelle().Maintenant() >= LFin) return true;
      // A server of this process serves while we wait; else sleep a little.
      if (!b.EstTermine() && b.TraiterMessage()) continue;
      // With no message processed, this waits up to 1 ms on the socket itself: it avoids a busy
      // loop, yet wakes at once when bytes arrive.
      pollfd q{FSocket, POLLIN, 0};
      ::poll(&q, 1, 1);
    }
  }

 private:
  int FSocket;
  bool FPomperBoucle;
};

}  // namespace

// Decodes the server's frames.
class TClientProtocole::TDecodeur : public TCommunicationIp {
 public:
  TDecodeur() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
};

// The client's end of the server's interlocutor: each call travels as a
// TOrdreInvocationService over the connection.
class TClientProtocole::TInterlocuteurProtocole : public TInterlocuteurDistant {
 public:
  TInterlocuteurProtocole(TClientProtocole& AClient, uint32_t AIdentInterlocuteur)
      : TInterlocuteurDistant(AIdentInterlocuteur), FClient(AClient) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  }
  // Turns one service call into an order and its answer. AReponse is emptied first, so it stays
  // empty for an asynchronous call and when an exception leaves the method.
  void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t AAutorisations, TypeOctets& AReponse,
                         bool AAsynchrone) override {
    auto o = Nouveau<TOrdreInvocationService>(IPtr<IInterlocuteur>());
    o->Requete = std::move(ARequete);
    AReponse.clear();
    const std::vector<uint8_t> LOctets = SerialiserOrdreRequete(*o, !AAsynchrone, nullptr);
    auto [LNom, LReponse] =
        FClient.EnvoyerOrdre(o->GetNomOrdre(), LOctets, static_cast<int32_t>(AAutorisations),
                             static_cast<int32_t>(GetTypeDeClient()), !AAsynchrone);
    if (AAsynchrone) return;
    LireReponseOrdre(*o, TypeChaineCourte128(LNom), LReponse.data(),
                     static_cast<uint32_t>(LReponse.size()), nullptr);
    // A failure on the server comes back as data inside the answer. It is raised again here, so
    // the caller of the proxy sees an exception as it would for a local call.
    if (o->Resultat() && o->Resultat()->EstErreur()) o->Resultat()->CreerException()->Relancer();
    AReponse = std::move(o->Reponse);
  }

 private:
  TClientProtocole& FClient;
};

std::unique_ptr<ICanalClientProtocole> TClientProtocole::ConnecterTcp(
    const UString& AAdresse, uint16_t APort, bool APomperBoucle, const UString& AAdresseSource) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  const std::string LAdresse = VersUtf8(AAdresse);
  // inet_pton returns 1 for a well-formed dotted IPv4 address, so a host name is refused here
  // without a lookup. LOk carries the outcome on, and connect is skipped once a step has failed.
  bool LOk = s >= 0 && ::inet_pton(AF_INET, LAdresse.c_str(), &a.sin_addr) == 1;
  if (LOk && !AAdresseSource.empty()) {
    sockaddr_in l{};
    l.sin_family = AF_INET;
    const std::string LSource = VersUtf8(AAdresseSource);
    // The port in l stays 0, so the system picks a free local port. The bind must come before
    // connect, which would otherwise choose the source address itself.
    LOk = ::inet_pton(AF_INET, LSource.c_str(), &l.sin_addr) == 1 &&
          ::bind(s, reinterpret_cast<sockaddr*>(&l), sizeof l) == 0;
    if (!LOk) {
      if (s >= 0) ::close(s);
      throw Exception(Format(RS_ClientSourceImpossible, {AAdresseSource}));
    }
  }
  LOk = LOk && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  if (!LOk) {
    if (s >= 0) ::close(s);
    throw Exception(Format(RS_ClientConnexionImpossible, {AAdresse, int64_t{APort}}));
  }
  // Disables Nagle's algorithm, so a small request frame is not held back until earlier data is
  // acknowledged.
  const int LUn = 1;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &LUn, sizeof LUn);
  return std::make_unique<TCanalSocketClient>(s, APomperBoucle);
}

TClientProtocole::TClientProtocole(std::unique_ptr<ICanalClientProtocole> ACanal)
    : FCanal(std::move(ACanal)),
      FDecodeur(std::make_unique<TDecodeur>()),
      FQueue(std::make_unique<TBufferDynamique>()) {}

TClientProtocole::~TClientProtocole() {
  // A caller may still hold these proxies after the client is gone. Their invoker leads to an
  // interlocutor with a plain reference to this client, so it is taken away before that reference
  // dangles.
  for (auto& p : FProxies) p->SetInvocateurService(nullptr);
  ::explicit_bzero(FMasque.data(), FMasque.size());
  ::explicit_bzero(FDefi.Octets.data(), FDefi.Octets.size());
}

void TClientProtocole::EnvoyerTrame(uint32_t AOrdre, const std::vector<uint8_t>& AParametres) {
  // Remembered for EchecAttente, which names this order in its message.
  FOrdreEnvoye = AOrdre;
  // Addressed to the server alone: the server names the sender itself.
  std::vector<uint8_t> t =
      TCommunicationIp::ConstruireTrame(AOrdre, 1, {0, GE_Unique}, AParametres);
  FCanal->Ecrire(FChiffreur ? TCommunicationIp::ChiffrerTrame(t, *FChiffreur)
                            : TCommunicationIp::AdapterTrameAuFormat(t, FFormat));
}

// Frames already queued are decoded before the channel is read, and an incomplete frame stays in
// FQueue until more bytes come. ADelaiMs applies to each read. Returning at the first match leaves
// later frames undecoded, so they are read with whatever format and key are in force by then.
bool TClientProtocole::Attendre(uint32_t AOrdre, std::vector<uint8_t>& AParametres, int ADelaiMs) {
  for (;;) {
    TOrdreDecode o;
    while (
        FDecodeur->DecoderTrameOrdre(*FQueue, sockaddr_in{}, FFormat, u"", o, FChiffreur.get())) {
      // Local identifier, then the connection's own.
      if (o.OrdreID == KOrdreIdentsConnexion && o.Parametres.size() >= 8) {
        // Bytes 4 to 7 hold the identifier, low byte first: 2A 01 00 00 gives 0x12A, that is 298.
        // It is noted in passing, whichever order is awaited.
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= uint32_t{o.Parametres[4 + k]} << (8 * k);
        FIdentConnexion = static_cast<int32_t>(v);
      }
      if (o.OrdreID != AOrdre) continue;
      AParametres = std::move(o.Parametres);
      return true;
    }
    std::vector<uint8_t> b;
    // After Deconnecter there is no channel left, and the wait reports a closed connection.
    if (!FCanal || !FCanal->Lire(b, ADelaiMs)) {
      FFermee = true;
      return false;
    }
    if (b.empty()) return false;
    FQueue->Put(b.data(), b.size());
  }
}

void TClientProtocole::EchecAttente() const {
  throw Exception(
      Format(FFermee ? RS_ClientConnexionFermee : RS_ClientSansReponse, {int64_t{FOrdreEnvoye}}));
}

TEnvoiHostServeur TClientProtocole::EnvoyerHost(TypeGenreProcess AGenre, const UString& AHost) {
  TEnvoiHostClient h;
  h.FGenreProcess = AGenre;
  h.FHost = AHost;
  EnvoyerTrame(CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  std::vector<uint8_t> r;
  if (!Attendre(CM_ENVOYER_HOST, r)) EchecAttente();
  TEnvoiHostServeur LServeur;
  TypeVersionHostServeur v;
  // An answer that cannot be read gives an empty record, whereas no answer at all raises.
  if (!LServeur.Deserialiser(r, v)) LServeur = TEnvoiHostServeur();
  return LServeur;
}

uint8_t TClientProtocole::Identifier(const UString& ALogin, const UString& AMotDePasse,
                                     uint8_t AMode, bool ACommeServeur) {
  if (ACommeServeur) {
    FLogin.SetEnClair(CLoginInvite);
    FMotDePasse.SetEnClair(u"");
    FLoginEtendu.SetEnClair(ALogin);
    FMotDePasseEtendu.SetEnClair(AMotDePasse);
  } else {
    FLogin.SetEnClair(ALogin);
    FMotDePasse.SetEnClair(AMotDePasse);
    FLoginEtendu.SetEnClair(u"");
    FMotDePasseEtendu.SetEnClair(u"");
  }
  // The mask: 16 distinct positions among the 32 of the challenge answer.
  std::array<uint8_t, 32> LPositions;
  // A shuffle of 0 to 31 whose first 16 entries become the mask. Swapping within one permutation
  // keeps the positions distinct, which separate random draws would not.
  for (uint8_t k = 0; k < 32; ++k) LPositions[k] = k;
  for (uint32_t k = 31; k > 0; --k)
    std::swap(LPositions[k], LPositions[TirerEntierAleatoire(k + 1)]);
  std::copy_n(LPositions.begin(), FMasque.size(), FMasque.begin());
  std::vector<uint8_t> p{AMode};
  // The mask is encrypted with the two logins alone; the passwords first enter with the cipher
  // that reads the challenge below.
  const std::vector<uint8_t> b =
      TChiffreurClientServeur(FLogin, FLoginEtendu)
          .Chiffrer(std::vector<uint8_t>(FMasque.begin(), FMasque.end()));
  p.insert(p.end(), b.begin(), b.end());
  EnvoyerTrame(CM_DEMANDER_IDENTIFICATION, p);
  std::vector<uint8_t> r;
  // 0xFF stands for no usable answer. Byte 28 holds the result code and the encrypted challenge
  // starts at byte 30, hence the minimum of 30 bytes.
  if (!Attendre(KOrdreReponseIdentification, r) || r.size() < 30) return 0xFF;
  TChiffreurClientServeur c(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
  if (r.size() > 30 &&
      !c.TryDechiffrer(r.data() + 30, static_cast<int32_t>(r.size() - 30), 16, FDefi.Octets.data()))
    FDefi = {};
  return r[28];
}

// Needs the FMasque and FDefi left by Identifier. Each side proves itself: the client answers the
// server's challenge and sends one of its own, and the session key is accepted after the server's
// answer to it has been verified.
uint8_t TClientProtocole::Authentifier() {
  TypeMasqueCryptage m;
  std::memcpy(m.Octets.data(), FMasque.data(), 16);
  TypeReponseChallenge LReponse;
  ConstruireReponseChallenge(FDefi, m, LReponse);
  TypeChallenge LMonDefi;
  TirerOctetsAleatoires(LMonDefi.Octets.data(), LMonDefi.Octets.size());
  // 48 bytes: the 32 of the answer to the server's challenge, then the 16 of the client's own
  // challenge.
  std::vector<uint8_t> d(CltTailleAuthentification);
  std::memcpy(d.data(), LReponse.Octets.data(), 32);
  std::memcpy(d.data() + 32, LMonDefi.Octets.data(), 16);
  TChiffreurClientServeur c(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
  EnvoyerTrame(CM_DEMANDER_AUTHENTIFICATION, c.Chiffrer(d));
  ::explicit_bzero(d.data(), d.size());
  std::vector<uint8_t> r;
  if (!Attendre(KOrdreReponseAuthentification, r)) return 0xFF;
  TypeParametresReponseAuthentification a;
  if (!a.Lire(r.data(), static_cast<uint32_t>(r.size()))) return 0xFF;
  if (a.Resultat != LoginOk) return a.Resultat;
  // A server that cannot answer our challenge does not hold the credentials.
  if (!VerifierReponseChallenge(LMonDefi, m, a.ReponseChallenge)) return 0xFF;
  TypeChaineCourte60 LCle;
  if (!c.TryDechiffrer(a.CleSessionCryptee.data(), static_cast<int32_t>(a.CleSessionCryptee.size()),
                       sizeof LCle, &LCle))
    return 0xFF;
  // The format and the encryptor change together, after the server's answer was read in the former
  // format. EnvoyerTrame chooses by FChiffreur, while Chiffre() looks at FFormat.
  FFormat.Genre = GFD_Cryptees;
  FFormat.Cle = LCle;
  FChiffreur = std::make_unique<TChiffreurClientServeur>(LCle.Texte());
  ::explicit_bzero(&LCle, sizeof LCle);
  return LoginOk;
}

std::pair<uint8_t, uint8_t> TClientProtocole::Loguer(uint32_t AServeurDonnees, uint8_t AStatut) {
  // Eight bytes: the data server in the first four, in the machine's byte order, the status in the
  // fifth, and three left at zero.
  std::vector<uint8_t> p(8, 0);
  std::memcpy(p.data(), &AServeurDonnees, 4);
  p[4] = AStatut;
  EnvoyerTrame(CM_DEMANDER_LOGIN, p);
  std::vector<uint8_t> r;
  if (!Attendre(KOrdreReponseLogin, r) || r.size() != 2) return {0xFF, 0xFF};
  return {r[0], r[1]};
}

void TClientProtocole::Ouvrir(const UString& ALogin, const UString& AMotDePasse,
                              uint32_t AServeurDonnees, uint8_t AStatut) {
  // The short circuit matters: Authentifier runs after a successful identification, since it
  // answers the challenge received there.
  if (Identifier(ALogin, AMotDePasse) != LoginOk || Authentifier() != LoginOk) {
    // A connection lost on the way is reported as closed; other failures, a time-out included,
    // come out as a refusal.
    if (FFermee) EchecAttente();
    throw Exception(Charger(RS_ConnexionRefuseeClient));
  }
  const auto [LStatut, LResultat] = Loguer(AServeurDonnees, AStatut);
  if (LResultat != LoginOk || LStatut >= DemandeModif) {
    if (FFermee) EchecAttente();
    throw Exception(Charger(RS_ConnexionRefuseeClient));
  }
}

IPtr<IProxyServiceInvocable> TClientProtocole::Proxy(const IPtr<IInfoServiceInvocable>& AInfo,
                                                     uint32_t AIdentInterlocuteur,
                                                     const TGUID& AIdentifiantListe) {
  IPtr<IInterlocuteur> i = Nouveau<TInterlocuteurProtocole>(*this, AIdentInterlocuteur);
  auto p = Nouveau<TProxyGeneriqueServiceInvocable>(AInfo, false, KTousTypesDeClient);
  p->SetInvocateurService(
      Nouveau<TNetInvocateurService>(i, AIdentInterlocuteur, AIdentifiantListe));
  // Kept so that Deconnecter and the destructor can detach the proxy.
  FProxies.push_back(p);
  return p;
}

// The proxies received are not added to FProxies, so nothing here detaches them: the caller must
// stop using those in ARecus before this client is destroyed.
void TClientProtocole::RecupererProxies(uint32_t AIdentInterlocuteur,
                                        const TGUID& AIdentifiantListe, uint32_t ATypeDeClient,
                                        TListeProxiesServicesInvocables& ARecus,
                                        const IPtr<IContexteSerialisation>& AContexte) {
  IPtr<IInterlocuteur> i = Nouveau<TInterlocuteurProtocole>(*this, AIdentInterlocuteur);
  i->SetContexteSerialisation(AContexte);
  RecupererProxiesDistants(
      &ARecus, Nouveau<TNetInvocateurService>(i, ATypeDeClient, AIdentifiantListe), nullptr);
}

std::pair<UString, std::vector<uint8_t>> TClientProtocole::EnvoyerOrdre(
    const UString& ANomOrdre, const std::vector<uint8_t>& AOrdre, int32_t AAutorisations,
    int32_t AIdentInterlocuteur, bool AAttente) {
  TypeEnteteEnvoiOrdre e;
  e.InfosEchange = {0, GE_Unique};
  e.NomOrdre = TypeChaineCourte128(ANomOrdre);
  e.AutorisationsSpeciales = AAutorisations;
  e.IdentifiantInterlocuteur = AIdentInterlocuteur;
  e.Taille = static_cast<uint32_t>(AOrdre.size());
  EnvoyerTrame(CM_ENVOYER_OrdreReseau, EcrireEnvoiOrdre(e, AOrdre.data(), e.Taille));
  if (!AAttente) return {};
  std::vector<uint8_t> r;
  if (!Attendre(CM_REPONDRE_OrdreReseau, r, DelaiReponseOrdreMs)) EchecAttente();
  // The answer must hold a full header before its name and size are read; this also keeps the
  // subtraction below from wrapping round.
  if (r.size() < KTailleEnteteReponseOrdre)
    throw Exception(Format(RS_ClientSansReponse, {int64_t{CM_ENVOYER_OrdreReseau}}));
  TypeChaineCourte128 LNom;
  std::memcpy(&LNom, r.data(), sizeof LNom);
  uint32_t LTaille = 0;
  std::memcpy(&LTaille, r.data() + sizeof LNom, 4);
  // The announced size must fit in what was received: 100 announced with 60 bytes after the header
  // raises instead of reading past the buffer. Bytes beyond the announced size are ignored.
  if (LTaille > r.size() - KTailleEnteteReponseOrdre)
    throw Exception(Format(RS_ClientSansReponse, {int64_t{CM_ENVOYER_OrdreReseau}}));
  const auto* d = r.data() + KTailleEnteteReponseOrdre;
  return {LNom.Texte(), std::vector<uint8_t>(d, d + LTaille)};
}

void TClientProtocole::Deconnecter() {
  // Proxies are detached before the channel is released, so a proxy still held elsewhere no longer
  // calls into this client. Releasing a TCP channel closes its socket.
  for (auto& p : FProxies) p->SetInvocateurService(nullptr);
  FProxies.clear();
  FCanal.reset();
}

}  // namespace tessaron
