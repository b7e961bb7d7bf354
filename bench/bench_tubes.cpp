// The pipe transport: messages per second and bytes per second through one
// channel of two communication services of this process (a client sends, the
// server echoes, the client takes the echo back on the main loop), for 64-byte
// and 64-KiB payloads; the baseline is the same echo over a raw Unix-domain
// socket pair, a thread echoing each frame with blocking calls. Rates are of
// the wall time: most of a round trip is spent waking the other threads.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/Nettoyages.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/pipes/ServiceCommunication.h"

namespace tessaron {
namespace banc_tubes {
namespace {

// Echoes every message it receives on the channel it came from.
class TEcho : public TObjetInterfacable, public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TEcho, TObjetInterfacable)
  TS_INTERFACES(IAbonneServiceCommunication)
  explicit TEcho(TServiceCommunication* AService) : TObjetInterfacable(true), FService(AService) {}
  void SurDemarrage() override {}
  void SurOuvertureCanal(int64_t c) override { Canal = c; }
  void SurFermetureCanal(int64_t) override {}
  void SurEnvoiDonnees(int64_t, int32_t) override {}
  void SurReceptionDonnees(int64_t c, std::vector<uint8_t>& d) override {
    if (FService) {
      FService->EnvoyerDonnees(c, d, 0);
      return;
    }
    ++Recus;
  }
  void SurDiffusionParametre(int64_t, const IPtr<IInterface>&) override {}
  void SurTrace(const UString&) override {}
  void SurErreur(int64_t, const UString&) override {}
  void SurArret() override {}
  int64_t Canal = -1;
  int64_t Recus = 0;

 private:
  TServiceCommunication* FService;
};

// The data root of the pipes, made once and removed after the runs.
void PreparerRacine() {
  static const bool LFait = [] {
    std::string LModele =
        (std::filesystem::temp_directory_path() / "tessaron-banc-tubes-XXXXXX").string();
    if (!::mkdtemp(LModele.data())) return false;
    ::setenv("TESSARON_HOME", LModele.c_str(), 1);
    banc::ApresLesMesures([LModele] { std::filesystem::remove_all(LModele); });
    return true;
  }();
  (void)LFait;
}

void BM_TubeEcho(benchmark::State& AEtat) {
  PreparerRacine();
  const size_t LTaille = static_cast<size_t>(AEtat.range(0));
  TBoucleMessages LBoucle;
  constexpr char16_t KNom[] = u"\\\\.\\pipe\\Corvalis\\Banc\\Echo";
  auto LServeur = Nouveau<TServiceCommunication>();
  auto LEcho = Nouveau<TEcho>(LServeur.get());
  LServeur->SetPointDAttache(Nouveau<TPointDAttacheServeurTubesNommes>(
      KNom, u"", 50, 0x10000, 0x10000, 255, 0, 0x40080003));
  LServeur->GetAbonnes()->Abonner(LEcho);
  LServeur->SetServiceActif(true);
  auto LClient = Nouveau<TServiceCommunication>();
  auto LRetour = Nouveau<TEcho>(nullptr);
  LClient->SetPointDAttache(Nouveau<TPointDAttacheClientTubeNomme>(KNom, 0, 0xC0000000u));
  LClient->GetAbonnes()->Abonner(LRetour);
  LClient->SetServiceActif(true);
  while (LRetour->Canal < 0) LBoucle.TraiterUnMessage();

  const std::vector<uint8_t> LMessage(LTaille, 0x42);
  for (auto _ : AEtat) {
    std::vector<uint8_t> d = LMessage;
    const int64_t LAttendu = LRetour->Recus + 1;
    LClient->EnvoyerDonnees(LRetour->Canal, d, 0);
    while (LRetour->Recus < LAttendu) LBoucle.TraiterUnMessage();
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LTaille));
  LClient->SetServiceActif(false);
  LServeur->SetServiceActif(false);
  LServeur->GetAbonnes()->Desabonner(LEcho);
}
BENCHMARK(BM_TubeEcho)->Arg(64)->Arg(64 << 10)->UseRealTime()->Unit(benchmark::kMicrosecond);

bool ToutLire(int s, uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t r = ::read(s, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}
bool ToutEcrire(int s, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t r = ::write(s, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

void BM_SocketUnixEchoBrut(benchmark::State& AEtat) {
  const size_t LTaille = static_cast<size_t>(AEtat.range(0));
  int s[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s) != 0) {
    AEtat.SkipWithError("socketpair");
    return;
  }
  std::thread LEcho([f = s[1], LTaille] {
    std::vector<uint8_t> t(LTaille + 8);
    while (ToutLire(f, t.data(), t.size()) && ToutEcrire(f, t.data(), t.size())) {
    }
  });
  std::vector<uint8_t> LTrame;
  AjouterEnteteMessage(LTrame, LTaille);
  LTrame.resize(LTaille + 8, 0x42);
  std::vector<uint8_t> LRetour(LTrame.size());
  for (auto _ : AEtat) {
    ToutEcrire(s[0], LTrame.data(), LTrame.size());
    ToutLire(s[0], LRetour.data(), LRetour.size());
  }
  ::shutdown(s[0], SHUT_RDWR);
  LEcho.join();
  ::close(s[0]);
  ::close(s[1]);
  AEtat.SetItemsProcessed(AEtat.iterations());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LTaille));
}
BENCHMARK(BM_SocketUnixEchoBrut)
    ->Arg(64)
    ->Arg(64 << 10)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_tubes
}  // namespace tessaron
