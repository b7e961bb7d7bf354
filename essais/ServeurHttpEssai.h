// A small HTTP/1.x server on 127.0.0.1 for the tests of the HTTP client and
// of what goes through it: a thread accepts one connection at a time, reads
// one request (headers, then a Content-Length body), records it, and writes
// the bytes that the test's answerer returns before closing the connection.
// The answerer can also leave the connection open without answering (a
// server that hangs). Test code only: no network beyond loopback.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tessaron::essai {

// A request as the server read it.
struct TRequeteHttpRecue {
  std::string Methode;
  std::string Cible;
  std::string Version;
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;

  // The value of the first header of that name (case ignored); empty when absent.
  std::string Entete(std::string_view ANom) const {
    const auto* e = Chercher(ANom);
    return e ? e->second : std::string();
  }
  bool AEntete(std::string_view ANom) const { return Chercher(ANom) != nullptr; }

 private:
  const std::pair<std::string, std::string>* Chercher(std::string_view ANom) const {
    auto Minuscule = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (const auto& e : Entetes)
      if (e.first.size() == ANom.size() &&
          std::equal(e.first.begin(), e.first.end(), ANom.begin(),
                     [&](char a, char b) { return Minuscule(a) == Minuscule(b); }))
        return &e;
    return nullptr;
  }
};

class TServeurHttpEssai {
 public:
  // What an answerer returns to keep the connection open without answering.
  static inline const std::string KSansReponse = std::string("\0sans reponse", 13);
  using TRepondeur = std::function<std::string(const TRequeteHttpRecue&)>;

  explicit TServeurHttpEssai(TRepondeur ARepondeur) : FRepondeur(std::move(ARepondeur)) {
    FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof(a);
    if (FEcoute < 0 || ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        ::listen(FEcoute, 16) != 0 ||
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      throw std::runtime_error("serveur http d'essai");
    FPort = ntohs(a.sin_port);
    FArret = ::eventfd(0, EFD_CLOEXEC);
    FFil = std::thread([this] { Servir(); });
  }
  ~TServeurHttpEssai() {
    uint64_t u = 1;
    [[maybe_unused]] ssize_t n = ::write(FArret, &u, sizeof(u));
    FFil.join();
    for (int c : FOuvertes) ::close(c);
    ::close(FEcoute);
    ::close(FArret);
  }
  TServeurHttpEssai(const TServeurHttpEssai&) = delete;
  TServeurHttpEssai& operator=(const TServeurHttpEssai&) = delete;

  uint16_t Port() const { return FPort; }
  std::vector<TRequeteHttpRecue> Requetes() const {
    std::lock_guard LVerrou(FVerrou);
    return FRequetes;
  }

  // A whole response: status line, headers, Content-Length, Connection:
  // close, then the body.
  static std::string Reponse(int AStatut, std::string_view ATexte, std::string_view ACorps,
                             const std::vector<std::string>& AEntetes = {},
                             std::string_view AVersion = "HTTP/1.1") {
    std::string r =
        std::string(AVersion) + " " + std::to_string(AStatut) + " " + std::string(ATexte) + "\r\n";
    for (const auto& e : AEntetes) r += e + "\r\n";
    r += "Content-Length: " + std::to_string(ACorps.size()) + "\r\nConnection: close\r\n\r\n";
    r += ACorps;
    return r;
  }

 private:
  // Waits until AFd is readable; false once the server stops.
  bool AttendreLisible(int AFd) {
    pollfd p[2] = {{AFd, POLLIN, 0}, {FArret, POLLIN, 0}};
    while (::poll(p, 2, -1) < 0) {
      if (errno != EINTR) return false;
    }
    return !(p[1].revents & POLLIN);
  }

  bool LireRequete(int c, TRequeteHttpRecue& r) {
    std::string b;
    char t[4096];
    size_t LFinEntetes;
    while ((LFinEntetes = b.find("\r\n\r\n")) == std::string::npos) {
      if (!AttendreLisible(c)) return false;
      const ssize_t n = ::read(c, t, sizeof(t));
      if (n <= 0) return false;
      b.append(t, size_t(n));
    }
    size_t p = b.find("\r\n");
    const std::string LLigne = b.substr(0, p);
    const size_t s1 = LLigne.find(' ');
    const size_t s2 = LLigne.rfind(' ');
    r.Methode = LLigne.substr(0, s1);
    r.Cible = s1 == s2 ? "" : LLigne.substr(s1 + 1, s2 - s1 - 1);
    r.Version = LLigne.substr(s2 + 1);
    while (p < LFinEntetes) {
      const size_t q = b.find("\r\n", p + 2);
      const std::string l = b.substr(p + 2, q - p - 2);
      const size_t d = l.find(':');
      if (d != std::string::npos) {
        size_t v = d + 1;
        while (v < l.size() && l[v] == ' ') ++v;
        r.Entetes.emplace_back(l.substr(0, d), l.substr(v));
      }
      p = q;
    }
    const std::string LLongueur = r.Entete("Content-Length");
    const size_t LTaille = LLongueur.empty() ? 0 : std::stoul(LLongueur);
    r.Corps = b.substr(LFinEntetes + 4);
    while (r.Corps.size() < LTaille) {
      if (!AttendreLisible(c)) return false;
      const ssize_t n = ::read(c, t, sizeof(t));
      if (n <= 0) return false;
      r.Corps.append(t, size_t(n));
    }
    return true;
  }

  void Servir() {
    while (AttendreLisible(FEcoute)) {
      const int c = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      TRequeteHttpRecue r;
      if (!LireRequete(c, r)) {
        ::close(c);
        continue;
      }
      {
        std::lock_guard LVerrou(FVerrou);
        FRequetes.push_back(r);
      }
      const std::string LReponse = FRepondeur(r);
      if (LReponse == KSansReponse) {
        FOuvertes.push_back(c);
        continue;
      }
      size_t e = 0;
      while (e < LReponse.size()) {
        const ssize_t n = ::send(c, LReponse.data() + e, LReponse.size() - e, MSG_NOSIGNAL);
        if (n <= 0) break;
        e += size_t(n);
      }
      ::close(c);
    }
  }

  TRepondeur FRepondeur;
  int FEcoute = -1;
  int FArret = -1;
  uint16_t FPort = 0;
  std::thread FFil;
  mutable std::mutex FVerrou;
  std::vector<TRequeteHttpRecue> FRequetes;
  std::vector<int> FOuvertes;
};

}  // namespace tessaron::essai
