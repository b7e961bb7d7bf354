// The datagram socket on Boost.Asio. The socket is opened and bound on the
// main thread, then handed to an I/O thread that receives; each datagram is
// posted to the main loop that was current when the layer was made. Sends
// are non-blocking sends from the main thread on the socket's descriptor.
// A flood cannot grow the main loop's queue without bound: beyond
// KAsioUdpEnAttenteMax datagrams waiting there, the I/O thread drops them.
#include <sys/socket.h>

#include <atomic>
#include <boost/asio.hpp>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/systeme/BoucleMessages.h"
#include "network/CoucheSocket.h"

namespace tessaron {

namespace {

namespace asio = boost::asio;
using asio::ip::udp;

constexpr int KAsioUdpEnAttenteMax = 1024;
constexpr int KAsioUdpErreursMax = 64;

struct TEtatPrincipalUdp {
  bool Vivant = true;
  IEvenementsDatagramme* Evenements = nullptr;
  // Datagrams posted and not yet delivered.
  std::atomic<int> EnAttente{0};
};

class TCoucheDatagrammeAsio : public ICoucheDatagramme {
 public:
  TCoucheDatagrammeAsio()
      : FBoucle(TBoucleMessages::Principale()),
        FTravail(asio::make_work_guard(FIo)),
        FEtat(std::make_shared<TEtatPrincipalUdp>()),
        FThread([this] { FIo.run(); }) {}

  ~TCoucheDatagrammeAsio() override {
    Fermer();
    FEtat->Vivant = false;
    FTravail.reset();
    FIo.stop();
    FThread.join();
  }

  void SetEvenements(IEvenementsDatagramme* A) override { FEtat->Evenements = A; }

  int Ouvrir(const UString& AAdresse, uint16_t APort, uint16_t& APortLie) override {
    Fermer();
    boost::system::error_code e;
    const asio::ip::address_v4 LAdresse = AAdresse.empty()
                                              ? asio::ip::address_v4::any()
                                              : asio::ip::make_address_v4(VersUtf8(AAdresse), e);
    if (e) return EINVAL;
    auto s = std::make_shared<udp::socket>(FIo);
    s->open(udp::v4(), e);
    if (!e) s->set_option(asio::socket_base::broadcast(true), e);
    if (!e) s->bind(udp::endpoint(LAdresse, APort), e);
    if (e) {
      boost::system::error_code e2;
      s->close(e2);
      return e.value();
    }
    APortLie = s->local_endpoint(e).port();
    FDescripteur = s->native_handle();
    ++FGeneration;
    const uint64_t LGeneration = FGeneration;
    asio::post(FIo, [this, s, LGeneration] {
      FSocket = s;
      FGenerationIo = LGeneration;
      FErreursConsecutives = 0;
      Recevoir();
    });
    return 0;
  }

  void Fermer() override {
    if (FDescripteur < 0) return;
    FDescripteur = -1;
    ++FGeneration;
    std::promise<void> LFait;
    asio::post(FIo, [this, &LFait] {
      if (FSocket) {
        boost::system::error_code e;
        FSocket->close(e);
      }
      FSocket.reset();
      LFait.set_value();
    });
    LFait.get_future().wait();
  }

  int Envoyer(const sockaddr_in& ADestination, const uint8_t* AOctets, size_t ATaille) override {
    if (FDescripteur < 0) return EBADF;
    ssize_t n;
    do
      n = ::sendto(FDescripteur, AOctets, ATaille, MSG_DONTWAIT | MSG_NOSIGNAL,
                   reinterpret_cast<const sockaddr*>(&ADestination), sizeof ADestination);
    while (n < 0 && errno == EINTR);
    return n < 0 ? errno : 0;
  }

  bool Ouvert() const override { return FDescripteur >= 0; }

 private:
  // --- On the I/O thread.
  void Recevoir() {
    if (!FSocket) return;
    std::shared_ptr<udp::socket> s = FSocket;
    s->async_receive_from(
        asio::buffer(FTampon), FExpediteur,
        [this, s](const boost::system::error_code& e, size_t n) {
          if (e == asio::error::operation_aborted || FSocket != s) return;
          const uint64_t LGeneration = FGenerationIo;
          if (e) {
            const int LCode = e.value();
            Poster(LGeneration, [LCode](TEtatPrincipalUdp& AEtat) {
              if (AEtat.Evenements) AEtat.Evenements->ErreurDatagramme(LCode);
            });
            // A socket that fails at every receive is given up, not spun on.
            if (++FErreursConsecutives >= KAsioUdpErreursMax) return;
          } else if (FEtat->EnAttente.load() < KAsioUdpEnAttenteMax &&
                     FExpediteur.protocol() == udp::v4()) {
            sockaddr_in LAdresse{};
            std::memcpy(&LAdresse, FExpediteur.data(), sizeof LAdresse);
            std::vector<uint8_t> o(FTampon.begin(),
                                   FTampon.begin() + static_cast<std::ptrdiff_t>(n));
            FErreursConsecutives = 0;
            ++FEtat->EnAttente;
            Poster(
                LGeneration,
                [LAdresse, o = std::move(o)](TEtatPrincipalUdp& AEtat) {
                  if (AEtat.Evenements)
                    AEtat.Evenements->DatagrammeRecu(LAdresse, o.data(), o.size());
                },
                true);
          }
          Recevoir();
        });
  }

  // Runs AEvenement on the main loop while the layer lives and the socket
  // it came from is still the open one.
  template <class F>
  void Poster(uint64_t AGeneration, F AEvenement, bool ADatagramme = false) {
    FBoucle.Poster([this, etat = std::weak_ptr<TEtatPrincipalUdp>(FEtat), AGeneration, ADatagramme,
                    f = std::move(AEvenement)]() mutable {
      auto e = etat.lock();
      if (!e) return;
      if (ADatagramme) --e->EnAttente;
      if (e->Vivant && AGeneration == FGeneration && FDescripteur >= 0) f(*e);
    });
  }

  TBoucleMessages& FBoucle;
  asio::io_context FIo;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> FTravail;
  // Main thread.
  std::shared_ptr<TEtatPrincipalUdp> FEtat;
  int FDescripteur = -1;
  uint64_t FGeneration = 0;
  // I/O thread.
  std::shared_ptr<udp::socket> FSocket;
  uint64_t FGenerationIo = 0;
  int FErreursConsecutives = 0;
  std::vector<uint8_t> FTampon = std::vector<uint8_t>(KTailleMaxDatagramme);
  udp::endpoint FExpediteur;
  std::thread FThread;
};

}  // namespace

std::unique_ptr<ICoucheDatagramme> CreerCoucheDatagrammeAsio() {
  return std::make_unique<TCoucheDatagrammeAsio>();
}

}  // namespace tessaron
