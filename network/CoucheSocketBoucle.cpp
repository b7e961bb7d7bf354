// The socket layer on the main loop: the listening socket and the connections
// are non-blocking descriptors watched by the main loop that was current when
// the layer was made (foundation/systeme/BoucleMessages.h), so a request is
// read, dispatched and answered on the main thread with no hand-off to
// another thread. A watch is one-shot: a connection is read once per
// readiness, and read no more until the transport has consumed what it got
// (LectureConsommee); a write that the socket did not take whole arms the
// watch for writing, and PretePourEcriture follows once it can take more.
// The sockets the loop finds ready together are a batch: work the transport
// asks for with ApresLot runs once the batch has been read.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/CoucheSocket.h"
#include "network/TypesCommIp.h"
#include "service/CvIPAddress.h"

namespace tessaron {

namespace {

constexpr size_t KBoucleTailleLecture = 65536;
// Connections accepted per readiness of the listening socket, so that a burst
// of arrivals does not hold the loop.
constexpr int KBoucleAcceptationsParTour = 64;

void BoucleSansDelai(int ADescripteur) {
  const int LUn = 1;
  ::setsockopt(ADescripteur, IPPROTO_TCP, TCP_NODELAY, &LUn, sizeof LUn);
}

class TCoucheSocketBoucle : public ICoucheSocket {
 public:
  TCoucheSocketBoucle() : FBoucle(TBoucleMessages::Principale()) {}

  ~TCoucheSocketBoucle() override {
    *FVivant = false;
    ArreterEcoute();
  }

  void SetEvenements(IEvenementsSocket* A) override { FEvenements = A; }

  uint16_t Ecouter(const UString& AAdresse, uint16_t APort) override {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    if (AAdresse.empty())
      a.sin_addr.s_addr = htonl(INADDR_ANY);
    else if (::inet_pton(AF_INET, VersUtf8(AAdresse).c_str(), &a.sin_addr) != 1)
      throw EActivationImpossible(TCP, APort);
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int LUn = 1;
    int LErreur = 0;
    if (s < 0 || ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &LUn, sizeof LUn) != 0 ||
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, SOMAXCONN) != 0)
      LErreur = errno;
    socklen_t LTaille = sizeof a;
    if (!LErreur && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &LTaille) != 0)
      LErreur = errno;
    if (LErreur) {
      if (s >= 0) ::close(s);
      UString LProgramme;
      if (LErreur == EADDRINUSE) ProgrammeDuPortTcp(APort, LProgramme);
      throw EActivationImpossible(TCP, APort, LProgramme);
    }
    FBoucle.SurveillerDescripteur(s, EPOLLIN,
                                  [this, v = FVivant](uint32_t) {
                                    if (*v) Accepter();
                                  });
    FEcoute = s;
    return ntohs(a.sin_port);
  }

  TIdSocket Connecter(const UString& AAdresse, uint16_t APort) override {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    if (::inet_pton(AF_INET, VersUtf8(AAdresse).c_str(), &a.sin_addr) != 1)
      throw EErreurReseau(EINVAL, AAdresse);
    // Connected blocking, then watched as an accepted one.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) throw EErreurReseau(errno, AAdresse);
    int r;
    do r = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
      const int LErreur = errno;
      ::close(s);
      throw EErreurReseau(LErreur, AAdresse);
    }
    ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK);
    BoucleSansDelai(s);
    return Ajouter(s);
  }

  void ArreterEcoute() override {
    if (FEcoute >= 0) {
      FBoucle.CesserSurveillance(FEcoute);
      ::close(FEcoute);
      FEcoute = -1;
    }
    for (auto& [id, s] : FSockets) {
      FBoucle.CesserSurveillance(s.Descripteur);
      ::close(s.Descripteur);
    }
    FSockets.clear();
  }

  size_t Ecrire(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee || ATaille == 0) return 0;
    ssize_t n;
    do n = ::send(it->second.Descripteur, AOctets, ATaille, MSG_DONTWAIT | MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw EErreurReseau(errno, u"");
    const size_t LPris = n < 0 ? 0 : static_cast<size_t>(n);
    if (LPris < ATaille && !it->second.AttenteEcriture) {
      it->second.AttenteEcriture = true;
      Armer(it->second);
    }
    return LPris;
  }

  void LectureConsommee(TIdSocket ASocket) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee || !it->second.LectureSuspendue) return;
    it->second.LectureSuspendue = false;
    Armer(it->second);
  }

  void Fermer(TIdSocket ASocket) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    const int d = it->second.Descripteur;
    FSockets.erase(it);
    FBoucle.CesserSurveillance(d);
    // What the socket took still leaves before the end of the stream.
    ::shutdown(d, SHUT_WR);
    ::close(d);
  }

  bool Connectee(TIdSocket ASocket) const override {
    auto it = FSockets.find(ASocket);
    return it != FSockets.end() && !it->second.Fermee;
  }

  bool ApresLot(std::function<void()> ATravail) override {
    FBoucle.PosterApresLot([v = FVivant, t = std::move(ATravail)] {
      if (*v) t();
    });
    return true;
  }

 private:
  struct TSocket {
    int Descripteur = -1;
    bool Fermee = false;
    // Bytes reported that the transport has not consumed yet.
    bool LectureSuspendue = false;
    bool AttenteEcriture = false;
    // While its handler runs, the watch is armed once, at the end.
    bool EnTraitement = false;
  };

  TIdSocket Ajouter(int ADescripteur) {
    const TIdSocket id = ++FDernierId;
    FSockets[id].Descripteur = ADescripteur;
    try {
      FBoucle.SurveillerDescripteur(ADescripteur, EPOLLIN,
                                    [this, id, v = FVivant](uint32_t e) {
                                      if (*v) Pret(id, e);
                                    });
    } catch (...) {
      FSockets.erase(id);
      ::close(ADescripteur);
      throw;
    }
    return id;
  }

  void Armer(const TSocket& s) {
    if (s.EnTraitement || s.Fermee) return;
    const uint32_t e = (s.LectureSuspendue ? 0u : uint32_t{EPOLLIN}) |
                       (s.AttenteEcriture ? uint32_t{EPOLLOUT} : 0u);
    FBoucle.ArmerDescripteur(s.Descripteur, e);
  }

  void Accepter() {
    const auto LVivant = FVivant;
    for (int k = 0; k < KBoucleAcceptationsParTour && FEcoute >= 0; ++k) {
      sockaddr_in LPair{};
      socklen_t LTaille = sizeof LPair;
      const int d = ::accept4(FEcoute, reinterpret_cast<sockaddr*>(&LPair), &LTaille,
                              SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (d < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        break;  // nothing more now, or out of descriptors: the next readiness retries
      }
      // Requests and answers are small frames written in turn: without this,
      // Nagle's algorithm holds each answer for the peer's delayed ACK.
      BoucleSansDelai(d);
      TIdSocket id;
      try {
        id = Ajouter(d);
      } catch (const Exception&) {
        continue;
      }
      if (FEvenements) FEvenements->SocketAcceptee(id, LPair);
      if (!*LVivant) return;
    }
    if (FEcoute >= 0) FBoucle.ArmerDescripteur(FEcoute, EPOLLIN);
  }

  // The socket's readiness, once per arming.
  void Pret(TIdSocket ASocket, uint32_t AEvenements) {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee) return;
    const auto LVivant = FVivant;
    it->second.EnTraitement = true;
    try {
      Traiter(ASocket, AEvenements, LVivant);
    } catch (...) {
      // The socket is watched again whatever the handler raised.
      if (*LVivant) {
        it = FSockets.find(ASocket);
        if (it != FSockets.end()) {
          it->second.EnTraitement = false;
          Armer(it->second);
        }
      }
      throw;
    }
  }

  void Traiter(TIdSocket ASocket, uint32_t AEvenements, const std::shared_ptr<bool>& LVivant) {
    auto it = FSockets.find(ASocket);
    const bool LErreur = (AEvenements & (EPOLLERR | EPOLLHUP)) != 0;
    if (!it->second.LectureSuspendue && (AEvenements & EPOLLIN || LErreur)) {
      // The layer's buffer, unless a loop nested in a handler reads another
      // socket while the bytes of the outer one are still in use.
      std::vector<uint8_t> LAutre;
      uint8_t* LTampon = FTampon.data();
      if (FTamponPris) {
        LAutre.resize(KBoucleTailleLecture);
        LTampon = LAutre.data();
      }
      ssize_t n;
      do n = ::recv(it->second.Descripteur, LTampon, KBoucleTailleLecture, MSG_DONTWAIT);
      while (n < 0 && errno == EINTR);
      if (n > 0) {
        it->second.LectureSuspendue = true;
        struct TTamponPris {
          TCoucheSocketBoucle& C;
          const std::shared_ptr<bool>& Vivant;
          bool Avant;
          ~TTamponPris() {
            if (*Vivant) C.FTamponPris = Avant;
          }
        } LPris{*this, LVivant, std::exchange(FTamponPris, true)};
        if (FEvenements) FEvenements->SocketLue(ASocket, LTampon, static_cast<size_t>(n));
        if (!*LVivant) return;
      } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        Perdue(ASocket, n == 0 ? 0 : errno);
        return;
      }
      if (!*LVivant) return;
      it = FSockets.find(ASocket);
      if (it == FSockets.end() || it->second.Fermee) return;
    }
    if (it->second.AttenteEcriture && AEvenements & (EPOLLOUT | EPOLLERR | EPOLLHUP)) {
      it->second.AttenteEcriture = false;
      if (FEvenements) FEvenements->SocketPretePourEcriture(ASocket);
      if (!*LVivant) return;
      it = FSockets.find(ASocket);
      if (it == FSockets.end() || it->second.Fermee) return;
    }
    it->second.EnTraitement = false;
    Armer(it->second);
  }

  // The peer closed, or the socket failed: reported once, then the socket is
  // closed unless the transport already did.
  void Perdue(TIdSocket ASocket, int ACode) {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    it->second.Fermee = true;
    const auto LVivant = FVivant;
    if (FEvenements) FEvenements->SocketFermee(ASocket, ACode);
    if (!*LVivant) return;
    it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    const int d = it->second.Descripteur;
    FSockets.erase(it);
    FBoucle.CesserSurveillance(d);
    ::close(d);
  }

  TBoucleMessages& FBoucle;
  IEvenementsSocket* FEvenements = nullptr;
  // False once the layer is gone, for a handler still on the stack.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  int FEcoute = -1;
  std::map<TIdSocket, TSocket> FSockets;
  TIdSocket FDernierId = 0;
  std::vector<uint8_t> FTampon = std::vector<uint8_t>(KBoucleTailleLecture);
  bool FTamponPris = false;
};

}  // namespace

std::unique_ptr<ICoucheSocket> CreerCoucheSocketBoucle() {
  return std::make_unique<TCoucheSocketBoucle>();
}

}  // namespace tessaron
