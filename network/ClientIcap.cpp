// The ICAP scan exchange over a POSIX socket, its result and the check of
// new antivirus parameters with the test file.
#include "network/ClientIcap.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "network/CoucheSocket.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SseStockageAbsent,
                  u"Impossible de retrouver l'extension \"IStockageParametresSse\"");

namespace {

std::atomic<int32_t> GDelaiIcapMs{3000};

constexpr std::string_view KIcapEnteteReponse =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
constexpr std::string_view KIcap204 = "ICAP/1.0 204 ";
constexpr std::string_view KIcap200 = "ICAP/1.0 200 ";
constexpr std::string_view KIcapMenace = "Threat=";
constexpr std::string_view KIcapFinEntete = "\r\n\r\n";
constexpr char16_t KIcapMenaceTest[] = u"EICAR Test String";

// The test file, each 32-bit word (little-endian) combined with the mask.
constexpr uint32_t KIcapMasqueTest = 0x5A3C96E1;
constexpr std::array<uint32_t, 17> KIcapFichierTest = {
    0x7B73A3B9, 0x1B7CB3B1, 0x0608CDB1, 0x6F64CCB1, 0x046CBED5, 0x197FA1C8,
    0x7E41A1C8, 0x1B7FDFA4, 0x0E6FBBB3, 0x1B78D8A0, 0x1B11D2B3, 0x0C75C2AF,
    0x0969C4A8, 0x0979C2CC, 0x137ABBB5, 0x7E1DD3AD, 0x7074BDA9};

// A text of the configuration as ASCII, control characters made "_".
std::string IcapAscii(UStringView ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    const char a = CaractereVersAscii(c);
    r += static_cast<unsigned char>(a) < 0x20 || a == 0x7F ? '_' : a;
  }
  return r;
}

// Closes the socket when it goes.
class TSocketIcap {
 public:
  TSocketIcap() : FSocket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~TSocketIcap() {
    if (FSocket >= 0) ::close(FSocket);
  }
  TSocketIcap(const TSocketIcap&) = delete;
  TSocketIcap& operator=(const TSocketIcap&) = delete;
  int Descripteur() const { return FSocket; }

 private:
  int FSocket;
};

// The platform's code of the last failure; a time-out (EAGAIN from a
// bounded send or receive) counts as timed out.
int32_t IcapCodeErreur(int AErrno) {
  if (AErrno == EAGAIN || AErrno == EWOULDBLOCK) AErrno = ETIMEDOUT;
  return CodeErreurSocket(AErrno);
}

// Connects within the time-out: 0, or the errno of the failure.
int IcapConnecter(int s, const sockaddr_in& AAdresse, int32_t ADelaiMs) {
  const int LDrapeaux = ::fcntl(s, F_GETFL, 0);
  if (LDrapeaux < 0 || ::fcntl(s, F_SETFL, LDrapeaux | O_NONBLOCK) < 0) return errno;
  if (::connect(s, reinterpret_cast<const sockaddr*>(&AAdresse), sizeof AAdresse) != 0) {
    if (errno != EINPROGRESS) return errno;
    pollfd p{s, POLLOUT, 0};
    int n = 0;
    do {
      n = ::poll(&p, 1, ADelaiMs);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno;
    if (n == 0) return ETIMEDOUT;
    int LErreur = 0;
    socklen_t t = sizeof LErreur;
    if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &LErreur, &t) != 0) return errno;
    if (LErreur != 0) return LErreur;
  }
  if (::fcntl(s, F_SETFL, LDrapeaux) < 0) return errno;
  timeval d{ADelaiMs / 1000, (ADelaiMs % 1000) * 1000};
  if (::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &d, sizeof d) != 0 ||
      ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &d, sizeof d) != 0)
    return errno;
  return 0;
}

// Sends everything: 0, or the errno of the failure.
int IcapEnvoyer(int s, std::string_view AMessage) {
  while (!AMessage.empty()) {
    const ssize_t n = ::send(s, AMessage.data(), AMessage.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EPIPE;
    AMessage.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

// Receives up to the end of the answer's header, the engine's close, the
// time-out or ATailleMax bytes. AErreur: the errno of a failure, else 0.
std::string IcapRecevoir(int s, size_t ATailleMax, int& AErreur) {
  std::string r;
  AErreur = 0;
  char b[4096];
  while (r.size() < ATailleMax && r.find(KIcapFinEntete) == std::string::npos) {
    const ssize_t n = ::recv(s, b, std::min(sizeof b, ATailleMax - r.size()), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      AErreur = errno;
      break;
    }
    if (n == 0) break;
    r.append(b, static_cast<size_t>(n));
  }
  return r;
}

}  // namespace

// ---- TResultatSse ----------------------------------------------------------------

UString TResultatSse::GetMessage() {
  switch (FNature) {
    case sseInfecte:
      return Format(Charger(RS_SseInfecte), {FNomFichier, FNomVirus});
    case sseEchecConnexion:
      return Format(Charger(RS_SseEchecConnexion), {FNomServeur, int64_t{FCodeErreur}});
    case sseEchecEnvoi:
      return Format(Charger(RS_SseEchecEnvoi), {FNomServeur, int64_t{FCodeErreur}});
    case sseEchecReception:
      return Format(Charger(RS_SseEchecReception), {FNomServeur, int64_t{FCodeErreur}});
    case sseEchecAnalyseReponse:
      return Format(Charger(RS_SseEchecAnalyseReponse), {FNomServeur, FReponse});
  }
  return {};
}

bool TResultatSse::EstAnnulation() {
  return FNature == sseEchecConnexion || FNature == sseEchecEnvoi || FNature == sseEchecReception;
}

void TResultatSse::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(FNomServeur);
  AFormatter->EcrireString(FNomFichier);
  AFormatter->EcrireByte(static_cast<uint8_t>(FNature));
  AFormatter->EcrireInteger(FCodeErreur);
  AFormatter->EcrireString(FNomVirus);
  AFormatter->EcrireString(FReponse);
}

void TResultatSse::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireString(FNomServeur);
  AFormatter->LireString(FNomFichier);
  uint8_t LNature = 0;
  AFormatter->LireByte(LNature);
  if (LNature > sseEchecAnalyseReponse)
    throw EReadError(Format(u"TResultatSse : nature %d hors limites", {int64_t{LNature}}));
  FNature = static_cast<TypeNatureResultatSse>(LNature);
  AFormatter->LireInteger(FCodeErreur);
  AFormatter->LireString(FNomVirus);
  AFormatter->LireString(FReponse);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatSse);

// ---- The exchange ------------------------------------------------------------------

int32_t GetDelaiIcapMs() {
  return GDelaiIcapMs.load();
}

void SetDelaiIcapMs(int32_t ADelai) {
  GDelaiIcapMs.store(ADelai > 0 ? ADelai : 1);
}

std::string NomRequeteIcap(const UString& ANomFichier) {
  std::string r = IcapAscii(ANomFichier);
  for (char& c : r)
    if (c == ' ') c = '_';
  return r.empty() ? std::string("/") : r;
}

std::string MessageIcap(std::span<const uint8_t> AFichier, const UString& ANomFichier,
                        const TypeParametresSse& AParametres) {
  const std::string LRequete = "GET " + NomRequeteIcap(ANomFichier) + " HTTP/1.1\r\n\r\n";
  const std::string LHote = IcapAscii(AParametres.GetAdresseEtPortTexte());
  std::string r = "RESPMOD icap://" + LHote + "/AVSCAN?action=scan ICAP/1.0\r\nHost: " + LHote +
                  "\r\nUser-Agent: " + IcapAscii(AParametres.FTypeDeClient) +
                  "\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=" +
                  std::to_string(LRequete.size()) +
                  ", res-body=" + std::to_string(LRequete.size() + KIcapEnteteReponse.size()) +
                  "\r\n\r\n";
  r += LRequete;
  r += KIcapEnteteReponse;
  char LTaille[24];
  std::snprintf(LTaille, sizeof LTaille, "%zX\r\n", AFichier.size());
  r += LTaille;
  r.append(reinterpret_cast<const char*>(AFichier.data()), AFichier.size());
  r += "\r\n0\r\n\r\n";
  return r;
}

bool InterpreterReponseIcap(std::string_view AReponse, IResultatSse& AResultat) {
  const size_t LFin = AReponse.find(KIcapFinEntete);
  const std::string_view LEntete =
      LFin == std::string_view::npos ? AReponse : AReponse.substr(0, LFin);
  AResultat.SetReponse(
      TEncodage::ASCII().Decoder(reinterpret_cast<const uint8_t*>(LEntete.data()), LEntete.size()));
  if (LEntete.starts_with(KIcap204)) return false;
  if (!LEntete.starts_with(KIcap200)) {
    AResultat.SetNature(sseEchecAnalyseReponse);
    return true;
  }
  AResultat.SetNature(sseInfecte);
  const size_t LMenace = LEntete.find(KIcapMenace);
  if (LMenace != std::string_view::npos) {
    const std::string_view LSuite = LEntete.substr(LMenace + KIcapMenace.size());
    const size_t LPointVirgule = LSuite.find(';');
    const std::string_view LNom = LPointVirgule == std::string_view::npos
                                      ? std::string_view()
                                      : LSuite.substr(0, LPointVirgule);
    AResultat.SetNomVirus(
        TEncodage::ASCII().Decoder(reinterpret_cast<const uint8_t*>(LNom.data()), LNom.size()));
  }
  return true;
}

IPtr<IResultatSse> AnalyserFichierSse(std::span<const uint8_t> AFichier, const UString& ANomFichier,
                                      const TypeParametresSse& AParametres) {
  if (!AParametres.FInterrogerServeur) return nullptr;
  const std::string LMessage = MessageIcap(AFichier, ANomFichier, AParametres);
  IPtr<TResultatSse> r = Nouveau<TResultatSse>();
  r->SetNomServeur(AParametres.GetLibelleServeur());
  r->SetNomFichier(ANomFichier);
  const auto LEchec = [&r](TypeNatureResultatSse ANature, int AErrno) {
    r->SetNature(ANature);
    r->SetCodeErreur(AErrno == 0 ? 0 : IcapCodeErreur(AErrno));
    return IPtr<IResultatSse>(r);
  };

  TSocketIcap s;
  if (s.Descripteur() < 0) return LEchec(sseEchecConnexion, errno);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  std::memcpy(&a.sin_addr, AParametres.FAdresseIpServeur.data(), 4);
  a.sin_port = htons(AParametres.FPortTcpServeur);
  // The unspecified address names no engine (Linux would connect it to this
  // machine).
  if (a.sin_addr.s_addr == htonl(INADDR_ANY)) return LEchec(sseEchecConnexion, EADDRNOTAVAIL);
  const int32_t LDelai = GetDelaiIcapMs();
  if (const int e = IcapConnecter(s.Descripteur(), a, LDelai)) return LEchec(sseEchecConnexion, e);
  if (const int e = IcapEnvoyer(s.Descripteur(), LMessage)) return LEchec(sseEchecEnvoi, e);
  int LErreur = 0;
  const std::string LReponse = IcapRecevoir(s.Descripteur(), LMessage.size() + 1000, LErreur);
  if (LReponse.empty()) return LEchec(sseEchecReception, LErreur);
  if (!InterpreterReponseIcap(LReponse, *r)) return nullptr;
  return IPtr<IResultatSse>(r);
}

std::string FichierTestAntiVirus() {
  std::string r;
  r.reserve(KIcapFichierTest.size() * 4);
  for (uint32_t m : KIcapFichierTest) {
    const uint32_t v = m ^ KIcapMasqueTest;
    for (int i = 0; i < 4; ++i) r += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  return r;
}

void DefinirParametresSse(bool AInterrogerServeur, const UString& ANomServeur, uint16_t APortIp) {
  const IPtr<IStockageParametresSse> LStockage = GetStockageParametresSse();
  if (!LStockage) throw Exception(Charger(RS_SseStockageAbsent));
  TypeParametresSse p = C_ParametresSseParDefaut;
  p.FTypeDeClient = KTypeDeClientSseParDefaut;
  p.FInterrogerServeur = AInterrogerServeur;
  p.SetNomServeur(ANomServeur);
  p.FPortTcpServeur = APortIp;
  if (p.FInterrogerServeur) {
    const std::string LTest = FichierTestAntiVirus();
    const IPtr<IResultatSse> r = AnalyserFichierSse(
        std::span(reinterpret_cast<const uint8_t*>(LTest.data()), LTest.size()), u"eicar.com", p);
    if (!r) throw Exception(Format(Charger(RS_SseTestNonDetecte), {p.GetLibelleServeur()}));
    if (r->GetNomVirus() != KIcapMenaceTest) {
      std::unique_ptr<EResultat> e = r->CreerException();
      e->Relancer();
    }
  }
  LStockage->SetParametresSse(p);
}

}  // namespace tessaron
