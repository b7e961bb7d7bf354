// The socket layer on Boost.Asio. One io_context runs on an I/O thread that
// owns the acceptor and the sockets; it never touches anything of the main
// thread but posts each event (accepted, read, ready to write, closed) to the
// main loop that was current when the layer was made. Writes are
// non-blocking sends from the main thread on the socket's descriptor, which
// stays open until the main thread asks for the close (the I/O thread never
// closes a socket on its own), so a descriptor reused by the system is never
// written to. One read per connection is in flight; the next starts when the
// main thread has consumed the last one.
#include <sys/socket.h>

#include <atomic>
#include <boost/asio.hpp>
#include <cerrno>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/CoucheSocket.h"
#include "network/TypesCommIp.h"
#include "service/CvIPAddress.h"

namespace tessaron {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr size_t KAsioTailleLecture = 65536;

// What the posted events need on the main thread; dead once the layer goes.
struct TEtatPrincipalAsio {
  bool Vivant = true;
  IEvenementsSocket* Evenements = nullptr;
  struct TSocket {
    int Descripteur = -1;
    bool Fermee = false;
    bool AttenteEcriture = false;
  };
  std::map<TIdSocket, TSocket> Sockets;
};

struct TConnexionAsio {
  explicit TConnexionAsio(tcp::socket ASocket) : Socket(std::move(ASocket)) {}
  tcp::socket Socket;
  std::vector<uint8_t> Tampon = std::vector<uint8_t>(KAsioTailleLecture);
};

sockaddr_in AsioAdresse(const tcp::endpoint& AFin) {
  sockaddr_in r{};
  if (AFin.protocol() == tcp::v4()) std::memcpy(&r, AFin.data(), sizeof r);
  return r;
}

class TCoucheSocketAsio : public ICoucheSocket {
 public:
  TCoucheSocketAsio()
      : FBoucle(TBoucleMessages::Principale()),
        FTravail(asio::make_work_guard(FIo)),
        FEtat(std::make_shared<TEtatPrincipalAsio>()),
        FThread([this] { FIo.run(); }) {}

  ~TCoucheSocketAsio() override {
    ArreterEcoute();
    FEtat->Vivant = false;
    FTravail.reset();
    FIo.stop();
    FThread.join();
  }

  void SetEvenements(IEvenementsSocket* A) override { FEtat->Evenements = A; }

  uint16_t Ecouter(const UString& AAdresse, uint16_t APort) override {
    boost::system::error_code e;
    const asio::ip::address_v4 LAdresse = AAdresse.empty()
                                              ? asio::ip::address_v4::any()
                                              : asio::ip::make_address_v4(VersUtf8(AAdresse), e);
    if (e) throw EActivationImpossible(TCP, APort);
    auto a = std::make_shared<tcp::acceptor>(FIo);
    a->open(tcp::v4(), e);
    if (!e) a->set_option(asio::socket_base::reuse_address(true), e);
    if (!e) a->bind(tcp::endpoint(LAdresse, APort), e);
    if (!e) a->listen(asio::socket_base::max_listen_connections, e);
    if (e) {
      UString LProgramme;
      if (e == asio::error::address_in_use) ProgrammeDuPortTcp(APort, LProgramme);
      throw EActivationImpossible(TCP, APort, LProgramme);
    }
    const uint16_t LPort = a->local_endpoint().port();
    // From here on the acceptor belongs to the I/O thread.
    asio::post(FIo, [this, a] {
      FAccepteur = a;
      Accepter();
    });
    return LPort;
  }

  TIdSocket Connecter(const UString& AAdresse, uint16_t APort) override {
    boost::system::error_code e;
    const asio::ip::address_v4 LAdresse = asio::ip::make_address_v4(VersUtf8(AAdresse), e);
    if (e) throw EErreurReseau(EINVAL, AAdresse);
    // Connected here, then handed to the I/O thread.
    auto c = std::make_shared<TConnexionAsio>(tcp::socket(FIo));
    c->Socket.connect(tcp::endpoint(LAdresse, APort), e);
    if (e) throw EErreurReseau(e.value(), AAdresse);
    c->Socket.set_option(tcp::no_delay(true), e);
    const TIdSocket id = ++FDernierId;
    FEtat->Sockets[id].Descripteur = c->Socket.native_handle();
    asio::post(FIo, [this, id, c] {
      FConnexions.emplace(id, c);
      Lire(id);
    });
    return id;
  }

  void ArreterEcoute() override {
    for (auto& [id, s] : FEtat->Sockets) s.Fermee = true;
    FEtat->Sockets.clear();
    std::promise<void> LFait;
    asio::post(FIo, [this, &LFait] {
      if (FAccepteur) {
        boost::system::error_code e;
        FAccepteur->close(e);
      }
      FAccepteur.reset();
      for (auto& [id, c] : FConnexions) {
        boost::system::error_code e;
        c->Socket.close(e);
      }
      FConnexions.clear();
      LFait.set_value();
    });
    LFait.get_future().wait();
  }

  size_t Ecrire(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) override {
    auto it = FEtat->Sockets.find(ASocket);
    if (it == FEtat->Sockets.end() || it->second.Fermee || ATaille == 0) return 0;
    ssize_t n;
    do n = ::send(it->second.Descripteur, AOctets, ATaille, MSG_DONTWAIT | MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw EErreurReseau(errno, u"");
    const size_t LPris = n < 0 ? 0 : static_cast<size_t>(n);
    if (LPris < ATaille && !it->second.AttenteEcriture) {
      it->second.AttenteEcriture = true;
      asio::post(FIo, [this, ASocket] { AttendreEcriture(ASocket); });
    }
    return LPris;
  }

  void LectureConsommee(TIdSocket ASocket) override {
    asio::post(FIo, [this, ASocket] { Lire(ASocket); });
  }

  void Fermer(TIdSocket ASocket) override {
    auto it = FEtat->Sockets.find(ASocket);
    if (it == FEtat->Sockets.end()) return;
    FEtat->Sockets.erase(it);
    asio::post(FIo, [this, ASocket] { FermerIo(ASocket); });
  }

  bool Connectee(TIdSocket ASocket) const override {
    auto it = FEtat->Sockets.find(ASocket);
    return it != FEtat->Sockets.end() && !it->second.Fermee;
  }

 private:
  // --- On the I/O thread.
  void Accepter() {
    if (!FAccepteur) return;
    FAccepteur->async_accept([this](const boost::system::error_code& e, tcp::socket s) {
      if (e == asio::error::operation_aborted || !FAccepteur) return;
      if (!e) {
        boost::system::error_code e2;
        const tcp::endpoint LPair = s.remote_endpoint(e2);
        // Requests and answers are small frames written in turn: without
        // this, Nagle's algorithm holds each answer for the peer's delayed ACK.
        if (!e2) s.set_option(tcp::no_delay(true), e2);
        if (!e2) {
          const TIdSocket id = ++FDernierId;
          auto c = std::make_shared<TConnexionAsio>(std::move(s));
          const int LDescripteur = c->Socket.native_handle();
          FConnexions.emplace(id, c);
          const sockaddr_in LAdresse = AsioAdresse(LPair);
          Poster([id, LDescripteur, LAdresse](TEtatPrincipalAsio& AEtat) {
            AEtat.Sockets[id].Descripteur = LDescripteur;
            if (AEtat.Evenements) AEtat.Evenements->SocketAcceptee(id, LAdresse);
          });
          Lire(id);
        }
      }
      Accepter();
    });
  }

  void Lire(TIdSocket ASocket) {
    auto it = FConnexions.find(ASocket);
    if (it == FConnexions.end()) return;
    std::shared_ptr<TConnexionAsio> c = it->second;
    c->Socket.async_read_some(
        asio::buffer(c->Tampon), [this, ASocket, c](const boost::system::error_code& e, size_t n) {
          if (e == asio::error::operation_aborted) return;
          if (e) {
            const int LCode = e == asio::error::eof ? 0 : e.value();
            Poster([ASocket, LCode](TEtatPrincipalAsio& AEtat) {
              auto s = AEtat.Sockets.find(ASocket);
              if (s == AEtat.Sockets.end()) return;
              s->second.Fermee = true;
              if (AEtat.Evenements) AEtat.Evenements->SocketFermee(ASocket, LCode);
            });
            PosterFermetureDifferee(ASocket);
            return;
          }
          std::vector<uint8_t> LOctets(c->Tampon.begin(),
                                       c->Tampon.begin() + static_cast<std::ptrdiff_t>(n));
          Poster([ASocket, o = std::move(LOctets)](TEtatPrincipalAsio& AEtat) {
            auto s = AEtat.Sockets.find(ASocket);
            if (s == AEtat.Sockets.end() || s->second.Fermee) return;
            if (AEtat.Evenements) AEtat.Evenements->SocketLue(ASocket, o.data(), o.size());
          });
        });
  }

  // A socket the peer closed: the main thread drops it once it has seen the
  // close, then the I/O thread closes it.
  void PosterFermetureDifferee(TIdSocket ASocket) {
    Poster([this, ASocket](TEtatPrincipalAsio& AEtat) {
      if (AEtat.Sockets.erase(ASocket) == 0) return;  // already closed by the transport
      asio::post(FIo, [this, ASocket] { FermerIo(ASocket); });
    });
  }

  void AttendreEcriture(TIdSocket ASocket) {
    auto it = FConnexions.find(ASocket);
    if (it == FConnexions.end()) return;
    it->second->Socket.async_wait(tcp::socket::wait_write,
                                  [this, ASocket](const boost::system::error_code& e) {
                                    if (e == asio::error::operation_aborted) return;
                                    Poster([ASocket](TEtatPrincipalAsio& AEtat) {
                                      auto s = AEtat.Sockets.find(ASocket);
                                      if (s == AEtat.Sockets.end() || s->second.Fermee) return;
                                      s->second.AttenteEcriture = false;
                                      if (AEtat.Evenements)
                                        AEtat.Evenements->SocketPretePourEcriture(ASocket);
                                    });
                                  });
  }

  void FermerIo(TIdSocket ASocket) {
    auto it = FConnexions.find(ASocket);
    if (it == FConnexions.end()) return;
    boost::system::error_code e;
    it->second->Socket.shutdown(tcp::socket::shutdown_send, e);
    it->second->Socket.close(e);
    FConnexions.erase(it);
  }

  // Runs AEvenement on the main loop while the layer lives.
  template <class F>
  void Poster(F AEvenement) {
    FBoucle.Poster(
        [etat = std::weak_ptr<TEtatPrincipalAsio>(FEtat), f = std::move(AEvenement)]() mutable {
          auto e = etat.lock();
          if (e && e->Vivant) f(*e);
        });
  }

  TBoucleMessages& FBoucle;
  asio::io_context FIo;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> FTravail;
  // Main thread.
  std::shared_ptr<TEtatPrincipalAsio> FEtat;
  // I/O thread.
  std::shared_ptr<tcp::acceptor> FAccepteur;
  std::map<TIdSocket, std::shared_ptr<TConnexionAsio>> FConnexions;
  std::atomic<TIdSocket> FDernierId{0};
  std::thread FThread;
};

}  // namespace

std::unique_ptr<ICoucheSocket> CreerCoucheSocketAsio() {
  return std::make_unique<TCoucheSocketAsio>();
}

}  // namespace tessaron
