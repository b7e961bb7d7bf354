// An ICAP engine of the tests' own on 127.0.0.1: it serves one connection,
// records the request up to its end, then answers the pieces given (a short
// pause between them) and closes; a silent one keeps the connection open
// without answering until it goes. Also a loopback port where nobody
// listens, and an antivirus parameter storage that counts its writes.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "service/messaging/ParametresAntiVirus.h"

namespace tessaron::essai {

class TMoteurIcapEssai {
 public:
  explicit TMoteurIcapEssai(std::vector<std::string> AMorceaux, bool AMuet = false)
      : FMorceaux(std::move(AMorceaux)), FMuet(AMuet) {
    FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    EXPECT_EQ(::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(::listen(FEcoute, 4), 0);
    ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &n);
    FPort = ntohs(a.sin_port);
    FThread = std::thread([this] { Servir(); });
  }
  ~TMoteurIcapEssai() {
    FFin = true;
    if (FThread.joinable()) FThread.join();
    ::close(FEcoute);
  }
  TMoteurIcapEssai(const TMoteurIcapEssai&) = delete;
  TMoteurIcapEssai& operator=(const TMoteurIcapEssai&) = delete;

  uint16_t Port() const { return FPort; }
  // The request received (complete once the client has its answer).
  std::string Requete() {
    FFin = true;
    if (FThread.joinable()) FThread.join();
    return FRequete;
  }
  // Whether a client connected at all (valid once Requete was asked).
  bool Contacte() const { return FContacte; }

 private:
  static constexpr std::string_view KFinRequete = "\r\n0\r\n\r\n";

  // Waits for ADescripteur to be readable, until the end is asked.
  bool Attendre(int ADescripteur) {
    while (!FFin) {
      pollfd p{ADescripteur, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }
  void Servir() {
    if (!Attendre(FEcoute)) return;
    const int c = ::accept(FEcoute, nullptr, nullptr);
    if (c < 0) return;
    FContacte = true;
    char b[4096];
    while (!FRequete.ends_with(KFinRequete) && Attendre(c)) {
      const ssize_t n = ::recv(c, b, sizeof b, 0);
      if (n <= 0) break;
      FRequete.append(b, static_cast<size_t>(n));
    }
    if (FMuet) {
      while (!FFin) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
      for (size_t i = 0; i < FMorceaux.size(); ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ::send(c, FMorceaux[i].data(), FMorceaux[i].size(), MSG_NOSIGNAL);
      }
    }
    ::close(c);
  }

  std::vector<std::string> FMorceaux;
  bool FMuet;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FFin{false};
  std::atomic<bool> FContacte{false};
  std::string FRequete;
  std::thread FThread;
};

// A loopback port where nobody listens.
inline uint16_t PortFermeEssai() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

class TStockageSseEssai : public TObjetInterfacable, public virtual IStockageParametresSse {
 public:
  TS_CLASSE(TStockageSseEssai, TObjetInterfacable)
  TS_INTERFACES(IStockageParametresSse)
  TStockageSseEssai() : TObjetInterfacable(true) {}
  TypeParametresSse GetParametresSse() override { return Stocke; }
  void SetParametresSse(const TypeParametresSse& AParametres) override {
    Stocke = AParametres;
    ++Ecritures;
  }
  TypeParametresSse Stocke;
  int Ecritures = 0;
};

}  // namespace tessaron::essai
