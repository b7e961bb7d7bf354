// The TCP server over loopback: one 64 KB frame broadcast to 250 clients,
// half of them encrypted (the frame is deflated once per broadcast), beside
// writing the same bytes to the same sockets with plain blocking sends; and
// the bytes received from one client and decoded, beside a plain receive
// loop over loopback. A reader thread drains the clients' sockets.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "foundation/systeme/BoucleMessages.h"
#include "network/CommunicationTcp.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_tcp {
namespace {

constexpr size_t KTailleTrame = 65536;
constexpr uint32_t KOrdreBanc = 0x50001;

std::vector<uint8_t> OctetsAleatoires(size_t ATaille) {
  std::mt19937 g(7);
  std::vector<uint8_t> r(ATaille);
  for (auto& o : r) o = static_cast<uint8_t>(g());
  return r;
}

int ConnecterBanc(uint16_t APort) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// Reads every socket and counts the bytes; wakes the main loop when the
// awaited count is reached.
class TLecteurBanc {
 public:
  TLecteurBanc(std::vector<int> ASockets, TBoucleMessages& ABoucle)
      : FSockets(std::move(ASockets)), FBoucle(ABoucle), FThread([this] { Lire(); }) {}
  ~TLecteurBanc() {
    FFin = true;
    FThread.join();
  }
  void Attendre(uint64_t AOctets) { FAttendus = Recus + AOctets; }
  bool Atteint() const { return Recus.load() >= FAttendus.load(); }
  std::atomic<uint64_t> Recus{0};

 private:
  void Lire() {
    std::vector<pollfd> p;
    for (int s : FSockets) p.push_back({s, POLLIN, 0});
    std::vector<uint8_t> b(1 << 16);
    while (!FFin) {
      if (::poll(p.data(), p.size(), 50) <= 0) continue;
      for (const pollfd& d : p) {
        if (!(d.revents & POLLIN)) continue;
        const ssize_t n = ::recv(d.fd, b.data(), b.size(), MSG_DONTWAIT);
        if (n <= 0) continue;
        const bool LAvant = Atteint();
        Recus += static_cast<uint64_t>(n);
        if (!LAvant && Atteint()) FBoucle.Poster([] {});
      }
    }
  }
  std::vector<int> FSockets;
  TBoucleMessages& FBoucle;
  std::atomic<bool> FFin{false};
  std::atomic<uint64_t> FAttendus{0};
  std::thread FThread;
};

struct TServeurBanc {
  TBoucleMessages Boucle;
  std::unique_ptr<TCommunicationTcpServeur> Serveur;
  std::vector<int> Clients;

  explicit TServeurBanc(int ANombre) {
    Serveur = std::make_unique<TCommunicationTcpServeur>(CreerCoucheSocketBoucle());
    Serveur->SetAdresseLocal(u"127.0.0.1");
    Serveur->SetPortLocal(u"0");
    Serveur->Activer(true);
    for (int k = 0; k < ANombre; ++k) Clients.push_back(ConnecterBanc(Serveur->GetPortNum()));
    while (Serveur->TableClientConnecte()->Nombre() < static_cast<size_t>(ANombre))
      Boucle.TraiterUnMessage();
    // Logged in, as the server's clients are once identified: before login
    // a connection may send and queue only small frames.
    for (int32_t n : Serveur->TableClientConnecte()->NumerosParIdent()) {
      TypeClientIP c;
      Serveur->TableClientConnecte()->Lire(n, c);
      c.Statut = AutoriseModif;
      Serveur->ModifierClientConnecteAvecNotifications(n, c);
    }
  }
  ~TServeurBanc() {
    Serveur.reset();
    for (int s : Clients) ::close(s);
  }
};

void BM_TcpDiffusion250Clients(benchmark::State& state) {
  TServeurBanc b(250);
  // Half of the clients receive encrypted frames.
  for (int32_t n : b.Serveur->TableClientConnecte()->NumerosParIdent()) {
    TypeClientIP c;
    b.Serveur->TableClientConnecte()->Lire(n, c);
    if (c.IdentConnexion % 2 == 0) continue;
    c.InfosFluxDonnees.Format[0].Genre = GFD_Cryptees;
    c.InfosFluxDonnees.Format[0].Cle = TypeChaineCourte60(u"cle-de-session-banc");
    b.Serveur->ModifierClientConnecteAvecNotifications(n, c);
  }
  TLecteurBanc LLecteur(b.Clients, b.Boucle);
  const std::vector<uint8_t> p = OctetsAleatoires(KTailleTrame);
  const uint64_t LParDiffusion = [&] {
    const auto t = TCommunicationIp::ConstruireTrame(KOrdreBanc, 1, {}, p);
    TypeFormatFluxDonnees f;
    f.Genre = GFD_Cryptees;
    f.Cle = TypeChaineCourte60(u"cle-de-session-banc");
    return 125 * t.size() + 125 * TCommunicationIp::AdapterTrameAuFormat(t, f).size();
  }();
  for (auto _ : state) {
    LLecteur.Attendre(LParDiffusion);
    b.Serveur->EnvoyerOrdreRecord(TCommunicationTcpServeur::ATousLesClientsConnectes(), KOrdreBanc,
                                  1, static_cast<uint32_t>(p.size()), p.data());
    while (!LLecteur.Atteint()) b.Boucle.TraiterUnMessage();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LParDiffusion));
}
BENCHMARK(BM_TcpDiffusion250Clients)->Unit(benchmark::kMillisecond);

// Baseline: the same byte count written with blocking sends to 250 sockets.
void BM_TcpEcritureDirecte250Sockets(benchmark::State& state) {
  TBoucleMessages LBoucle;
  const int e = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(e, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(e, 512);
  socklen_t l = sizeof a;
  ::getsockname(e, reinterpret_cast<sockaddr*>(&a), &l);
  std::vector<int> LClients, LServeurs;
  for (int k = 0; k < 250; ++k) {
    LClients.push_back(ConnecterBanc(ntohs(a.sin_port)));
    LServeurs.push_back(::accept(e, nullptr, nullptr));
  }
  TLecteurBanc LLecteur(LClients, LBoucle);
  const std::vector<uint8_t> t =
      TCommunicationIp::ConstruireTrame(KOrdreBanc, 1, {}, OctetsAleatoires(KTailleTrame));
  for (auto _ : state) {
    LLecteur.Attendre(250 * t.size());
    for (int s : LServeurs) {
      size_t f = 0;
      while (f < t.size()) {
        const ssize_t n = ::send(s, t.data() + f, t.size() - f, MSG_NOSIGNAL);
        if (n <= 0) break;
        f += static_cast<size_t>(n);
      }
    }
    while (!LLecteur.Atteint()) LBoucle.TraiterUnMessage();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 250 * t.size()));
  for (int s : LServeurs) ::close(s);
  for (int s : LClients) ::close(s);
  ::close(e);
}
BENCHMARK(BM_TcpEcritureDirecte250Sockets)->Unit(benchmark::kMillisecond);

// 64 KB frames sent by one client, received and decoded by the server.
void BM_TcpReceptionUnClient(benchmark::State& state) {
  TServeurBanc b(1);
  uint64_t LDecodes = 0;
  b.Serveur->DefinirOrdreReseau(
      KOrdreBanc, u"BANC", 0, -1,
      [&](const sockaddr_in&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t t) {
        LDecodes += t;
        return true;
      });
  const std::vector<uint8_t> t =
      TCommunicationIp::ConstruireTrame(KOrdreBanc, 1, {}, OctetsAleatoires(KTailleTrame));
  constexpr int KTrames = 32;
  for (auto _ : state) {
    const uint64_t LAttendus = LDecodes + KTrames * KTailleTrame;
    std::thread LEmetteur([&] {
      for (int k = 0; k < KTrames; ++k)
        if (::send(b.Clients[0], t.data(), t.size(), MSG_NOSIGNAL) <= 0) break;
    });
    // A closed connection decodes nothing more: stop rather than wait.
    while (LDecodes < LAttendus && b.Serveur->TableClientConnecte()->Nombre() == 1)
      b.Boucle.TraiterUnMessage();
    LEmetteur.join();
    if (LDecodes < LAttendus) {
      state.SkipWithError("connexion fermée par le serveur");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * KTrames * KTailleTrame));
}
BENCHMARK(BM_TcpReceptionUnClient)->Unit(benchmark::kMillisecond);

// Baseline: the same bytes received by a plain loop over loopback.
void BM_TcpReceptionBrute(benchmark::State& state) {
  const int e = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(e, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(e, 4);
  socklen_t l = sizeof a;
  ::getsockname(e, reinterpret_cast<sockaddr*>(&a), &l);
  const int c = ConnecterBanc(ntohs(a.sin_port));
  const int s = ::accept(e, nullptr, nullptr);
  const std::vector<uint8_t> t =
      TCommunicationIp::ConstruireTrame(KOrdreBanc, 1, {}, OctetsAleatoires(KTailleTrame));
  constexpr int KTrames = 32;
  std::vector<uint8_t> b(1 << 16);
  for (auto _ : state) {
    std::thread LEmetteur([&] {
      for (int k = 0; k < KTrames; ++k)
        if (::send(c, t.data(), t.size(), MSG_NOSIGNAL) <= 0) break;
    });
    size_t LRecus = 0;
    while (LRecus < KTrames * t.size()) {
      const ssize_t n = ::recv(s, b.data(), b.size(), 0);
      if (n <= 0) break;
      LRecus += static_cast<size_t>(n);
    }
    LEmetteur.join();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * KTrames * KTailleTrame));
  ::close(s);
  ::close(c);
  ::close(e);
}
BENCHMARK(BM_TcpReceptionBrute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_tcp
}  // namespace tessaron
