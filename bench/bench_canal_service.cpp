// The service channel: synchronous round trips of a small call (an integer, a
// short text, a var integer and a result) from this process to a forked peer
// process over a message-mode pipe, session-key encryption both ways
// included; beside a raw ping-pong of 64 bytes over a Unix-domain socket pair
// with the same forked peer shape, the floor of any round trip between two
// processes. The in-process loopback of the same call is
// BM_AllerRetourInterlocuteursBoucle (bench_interlocuteurs.cpp).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "bench/ServicesBenchDistant.h"
#include "foundation/systeme/BoucleMessages.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/PointDAttacheTubesNommes.h"

namespace tessaron {
namespace banc_canal_service {
namespace {

// Times a call that crosses a process boundary against the bare cost of crossing it. In a normal
// run each benchmark forks a peer, drives it from the timed loop, closes its own end so that the
// peer stops, then reaps it. For the channel, the child runs Serveur and sends one byte down an
// ordinary pipe once its service is active; the parent waits for that byte, connects, and pumps
// messages until TSuivi has counted the connection. Cote builds both ends, so they share the
// session key.
constexpr char16_t KNomTube[] = u"\\\\.\\pipe\\Corvalis\\Banc\\Canal";
const TGUID KCleSession = TGUID::Depuis("{5D0C6A3E-92B1-4F7A-8E25-C13B7D904F68}");

class TServiceBenchCanal : public TServiceInvocable, public virtual IServiceBenchDistant {
 public:
  TS_CLASSE(TServiceBenchCanal, TServiceInvocable)
  TS_INTERFACES(IServiceBenchDistant)
  using TServiceInvocable::TServiceInvocable;
  // ATotal travels both ways: each call with 1 raises the caller's total by 1, while the
  // 13-character text sent by the benchmark gives the result 13.
  int32_t Ajouter(int32_t AValeur, const UString& ANom, int32_t& ATotal) override {
    ATotal += AValeur;
    return static_cast<int32_t>(ANom.size());
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceBenchDistant>(), false, KTousTypesDeClient));
  }
};

// Counts connections and disconnections; marks each channel logged in.
class TSuivi : public TObjetInterfacable, public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TSuivi, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TSuivi() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& i) override {
    // No login exchange takes place here, so the flag is set directly on connection.
    if (auto d = Supports<IInterlocuteurDistantServiceCommunication>(i)) d->SetAuthentifie(true);
    ++Connexions;
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { ++Deconnexions; }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  int Connexions = 0, Deconnexions = 0;
};

// Must run before fork, so that the child inherits the same TESSARON_HOME. The static limits the
// work to once per process, however often the library calls the benchmark again.
void PreparerRacine() {
  static const bool LFait = [] {
    std::string LModele =
        (std::filesystem::temp_directory_path() / "tessaron-banc-canal-XXXXXX").string();
    if (!::mkdtemp(LModele.data())) return false;
    ::setenv("TESSARON_HOME", LModele.c_str(), 1);
    banc::ApresLesMesures([LModele] { std::filesystem::remove_all(LModele); });
    return true;
  }();
  (void)LFait;
}

// Returns a side that is still inactive: the subscriber and the key are in place before the
// caller's SetServiceActif(true), so no connection can go uncounted.
IPtr<TInterlocuteurLocalServiceCommunication> Cote(IPtr<IPointDAttacheCanauxCommunication> APoint,
                                                   const IPtr<TSuivi>& ASuivi) {
  auto l = Nouveau<TInterlocuteurLocalServiceCommunication>(
      0, std::move(APoint), KTypeDeClientAdministration,
      KIdentifiantInterlocuteursServiceCommunication);
  l->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(ASuivi));
  l->SetCle(KCleSession);
  return l;
}

// The serving process: answers until its channel closes.
[[noreturn]] void Serveur(int ADepart) {
  TBoucleMessages LBoucle;
  auto LSuivi = Nouveau<TSuivi>();
  auto LLocal = Cote(Nouveau<TPointDAttacheServeurTubesNommes>(KNomTube, u"", 50, 0x10000, 0x10000,
                                                               255, PIPE_TYPE_MESSAGE, 0x40080003),
                     LSuivi);
  Nouveau<TServiceBenchCanal>(LLocal->GetListeProxies());
  LLocal->SetServiceActif(true);
  // Written only after activation, so the parent does not try to connect too early. The process
  // later leaves through _exit, which skips the exit handlers and static destructors copied from
  // the parent by fork.
  const char c = 1;
  (void)!::write(ADepart, &c, 1);
  while (LSuivi->Deconnexions == 0) LBoucle.TraiterUnMessage();
  ::_exit(0);
}

void BM_AllerRetourCanalServiceDeuxProcessus(benchmark::State& AEtat) {
  PreparerRacine();
  int t[2];
  if (::pipe(t) != 0) return AEtat.SkipWithError("pipe");
  const pid_t p = ::fork();
  if (p == 0) {
    ::close(t[0]);
    Serveur(t[1]);
  }
  ::close(t[1]);
  // The parent's copy of the write end is closed by now, so if the child dies before writing, read
  // returns 0 instead of blocking for ever.
  char c;
  if (::read(t[0], &c, 1) != 1) return AEtat.SkipWithError("serveur absent");
  ::close(t[0]);
  {
    TBoucleMessages LBoucle;
    auto LSuivi = Nouveau<TSuivi>();
    auto LLocal =
        Cote(Nouveau<TPointDAttacheClientTubeNomme>(KNomTube, PIPE_READMODE_MESSAGE, 0xC0000000u),
             LSuivi);
    LLocal->SetServiceActif(true);
    while (LSuivi->Connexions == 0 && LLocal->GetServiceActif()) LBoucle.TraiterUnMessage();
    auto LDistants = LLocal->GetInterlocuteursDistants();
    if (LDistants.size() != 1) {
      AEtat.SkipWithError("canal non ouvert");
    } else {
      IPtr<IServiceBenchDistant> s =
          LDistants[0]->GetListeProxies()->GetService<IServiceBenchDistant>();
      int32_t LTotal = 0;
      for (auto _ : AEtat) benchmark::DoNotOptimize(s->Ajouter(1, u"Mathématiques", LTotal));
      // Each call adds 1, so 1,000 iterations must give 1,000; a lost or repeated call shows up
      // here.
      if (LTotal != static_cast<int32_t>(AEtat.iterations()))
        AEtat.SkipWithError("total incorrect");
      AEtat.SetItemsProcessed(AEtat.iterations());
    }
    // This disconnection is what ends the loop in Serveur; without it the waitpid below would
    // block.
    LLocal->SetServiceActif(false);
  }
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
}

void BM_PingPongSocketDeuxProcessus(benchmark::State& AEtat) {
  int s[2];
  // SOCK_SEQPACKET keeps message limits, so one recv yields one whole 64-byte message and neither
  // side has to reassemble pieces.
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, s) != 0)
    return AEtat.SkipWithError("socketpair");
  const pid_t p = ::fork();
  if (p == 0) {
    ::close(s[0]);
    // With its copy of s[0] closed, the child's recv returns 0 once the parent closes its end;
    // otherwise the child would keep its own connection open and never exit.
    char b[64];
    for (;;) {
      const ssize_t n = ::recv(s[1], b, sizeof b, 0);
      if (n <= 0 || ::send(s[1], b, static_cast<size_t>(n), MSG_NOSIGNAL) != n) ::_exit(0);
    }
  }
  ::close(s[1]);
  char b[64] = {};
  for (auto _ : AEtat) {
    if (::send(s[0], b, sizeof b, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof b) ||
        ::recv(s[0], b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
      AEtat.SkipWithError("echange");
      break;
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
  ::close(s[0]);
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
}

// Wall-clock time is used because much of a round trip passes in the other process, which this
// process's CPU time leaves out.
BENCHMARK(BM_AllerRetourCanalServiceDeuxProcessus)->UseRealTime();
BENCHMARK(BM_PingPongSocketDeuxProcessus)->UseRealTime();

}  // namespace
}  // namespace banc_canal_service
}  // namespace tessaron
