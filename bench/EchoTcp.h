// A plain TCP echo over loopback: ANbClients client threads, each with a
// server thread of its own, send ARequete bytes and read AReponse bytes in
// turn; the loopback's own cost of a round trip of those sizes, the baseline
// of the round-trip benchmarks of the protocol.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace tessaron::banc {

// Exactly ATaille bytes; false when the peer closed.
inline bool EchoLire(int ASocket, uint8_t* AOctets, size_t ATaille) {
  size_t n = 0;
  while (n < ATaille) {
    const ssize_t r = ::recv(ASocket, AOctets + n, ATaille - n, 0);
    if (r <= 0) return false;
    n += static_cast<size_t>(r);
  }
  return true;
}

inline bool EchoEcrire(int ASocket, const uint8_t* AOctets, size_t ATaille) {
  size_t n = 0;
  while (n < ATaille) {
    const ssize_t r = ::send(ASocket, AOctets + n, ATaille - n, MSG_NOSIGNAL);
    if (r <= 0) return false;
    n += static_cast<size_t>(r);
  }
  return true;
}

class TEchoTcp {
 public:
  // Listens and starts the threads; false from Pret() when that failed.
  TEchoTcp(int ANbClients, size_t ARequete, size_t AReponse) {
    FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t LTaille = sizeof a;
    if (FEcoute < 0 || ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(FEcoute, SOMAXCONN) != 0 ||
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &LTaille) != 0)
      return;
    for (int k = 0; k < ANbClients; ++k) {
      FFils.emplace_back([this, ARequete, AReponse] {
        const int s = ::accept(FEcoute, nullptr, nullptr);
        std::vector<uint8_t> b(ARequete), r(AReponse, 7);
        while (s >= 0 && EchoLire(s, b.data(), b.size()) && EchoEcrire(s, r.data(), r.size())) {
        }
        if (s >= 0) ::close(s);
      });
      FFils.emplace_back([this, a, ARequete, AReponse] {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int LUn = 1;
        ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &LUn, sizeof LUn);
        if (::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
          ::close(s);
          ++FEchecs;
          ++FPrets;
          return;
        }
        std::vector<uint8_t> b(ARequete, 3), r(AReponse);
        ++FPrets;
        while (!FArret && EchoEcrire(s, b.data(), b.size()) && EchoLire(s, r.data(), r.size()))
          ++FFaits;
        ::close(s);
      });
    }
    while (FPrets < ANbClients) std::this_thread::yield();
    FPret = FEchecs == 0;
  }
  ~TEchoTcp() {
    FArret = true;
    for (auto& t : FFils) t.join();
    if (FEcoute >= 0) ::close(FEcoute);
  }
  TEchoTcp(const TEchoTcp&) = delete;
  TEchoTcp& operator=(const TEchoTcp&) = delete;

  bool Pret() const { return FPret; }
  // Round trips done so far, all clients together.
  int64_t Faits() const { return FFaits; }
  // Round trips per second over ADuree.
  double Debit(std::chrono::milliseconds ADuree) const {
    const int64_t LDebut = FFaits;
    const auto LT0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(ADuree);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - LT0).count();
    return s > 0 ? static_cast<double>(FFaits - LDebut) / s : 0.0;
  }

 private:
  int FEcoute = -1;
  bool FPret = false;
  std::atomic<bool> FArret{false};
  std::atomic<int64_t> FFaits{0};
  std::atomic<int> FPrets{0}, FEchecs{0};
  std::vector<std::thread> FFils;
};

}  // namespace tessaron::banc
