// The main loop: CPU time of an idle application over three seconds (it must
// sleep, not spin), the cost of posting and handling a message on the owning
// thread, and the round trip between two threads that wake each other. The
// baselines are a mutex-guarded deque of std::function on one thread and a
// condition-variable ping-pong between two threads.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_boucle_messages {
namespace {

class TApplicationInactive : public TApplicationCorva {
 public:
  TS_CLASSE(TApplicationInactive, TApplicationCorva)
  using TApplicationCorva::TApplicationCorva;
  uint32_t DureeMs = 3000;
  void Demarrer() override {
    Boucle().CreerTimer(DureeMs, [this] { Boucle().Quitter(); });
  }
};

class TServiceCompteur : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceCompteur, TServiceCorvaNonReentrant)
  using TServiceCorvaNonReentrant::TServiceCorvaNonReentrant;
  int64_t Appels = 0;
  bool Invoquer() override {
    ++Appels;
    return true;
  }
};

// A whole application, with one idle service and one loop-turn service, left
// idle for three seconds: the CPU time column is what the idle loop costs.
void BM_ApplicationInactive3s(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TBoucleMessages LBoucle;
    auto LInactif = Nouveau<TServiceCompteur>(true), LTour = Nouveau<TServiceCompteur>(true);
    TServicesApplication::Ajouter(LInactif, dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(LTour, dsiBouclePrincApp, psiIndifferent, true);
    auto LApplication = Nouveau<TApplicationInactive>(true);
    LApplication->Run();
    TServicesApplication::Enlever(LInactif);
    TServicesApplication::Enlever(LTour);
    AEtat.counters["passes_inactives"] = double(LInactif->Appels);
    AEtat.counters["tours"] = double(LTour->Appels);
  }
}
BENCHMARK(BM_ApplicationInactive3s)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PosterTraiter(benchmark::State& AEtat) {
  TBoucleMessages LBoucle;
  int64_t LCompte = 0;
  for (auto _ : AEtat) {
    LBoucle.Poster([&] { ++LCompte; });
    LBoucle.TraiterMessage();
  }
  benchmark::DoNotOptimize(LCompte);
}
BENCHMARK(BM_PosterTraiter);

void BM_BaselineFileMutex(benchmark::State& AEtat) {
  std::mutex LVerrou;
  std::deque<std::function<void()>> LFile;
  int64_t LCompte = 0;
  for (auto _ : AEtat) {
    {
      std::lock_guard l(LVerrou);
      LFile.push_back([&] { ++LCompte; });
    }
    std::function<void()> f;
    {
      std::lock_guard l(LVerrou);
      f = std::move(LFile.front());
      LFile.pop_front();
    }
    f();
  }
  benchmark::DoNotOptimize(LCompte);
}
BENCHMARK(BM_BaselineFileMutex);

// Round trip: the main loop posts to a worker's loop, whose handler posts back;
// each side sleeps in epoll until woken.
void BM_AllerRetourEntreDeuxBoucles(benchmark::State& AEtat) {
  TBoucleMessages LPrincipale;
  TBoucleMessages* LAutre = nullptr;
  std::mutex LVerrou;
  std::condition_variable LPret;
  std::thread LTravailleur([&] {
    TBoucleMessages LBoucle;
    {
      std::lock_guard l(LVerrou);
      LAutre = &LBoucle;
    }
    LPret.notify_one();
    while (!LBoucle.EstTermine()) LBoucle.TraiterUnMessage();
  });
  {
    std::unique_lock l(LVerrou);
    LPret.wait(l, [&] { return LAutre != nullptr; });
  }
  for (auto _ : AEtat) {
    bool LRetour = false;
    LAutre->Poster([&] { LPrincipale.Poster([&] { LRetour = true; }); });
    while (!LRetour) LPrincipale.TraiterUnMessage();
  }
  LAutre->Quitter();
  LTravailleur.join();
}
BENCHMARK(BM_AllerRetourEntreDeuxBoucles)->UseRealTime();

void BM_BaselineAllerRetourConditions(benchmark::State& AEtat) {
  std::mutex LVerrou;
  std::condition_variable LVersTravailleur, LVersPrincipal;
  int LPing = 0, LPong = 0;
  bool LFin = false;
  std::thread LTravailleur([&] {
    std::unique_lock l(LVerrou);
    for (;;) {
      LVersTravailleur.wait(l, [&] { return LFin || LPing > LPong; });
      if (LFin) return;
      ++LPong;
      LVersPrincipal.notify_one();
    }
  });
  for (auto _ : AEtat) {
    std::unique_lock l(LVerrou);
    ++LPing;
    LVersTravailleur.notify_one();
    LVersPrincipal.wait(l, [&] { return LPong == LPing; });
  }
  {
    std::lock_guard l(LVerrou);
    LFin = true;
  }
  LVersTravailleur.notify_one();
  LTravailleur.join();
}
BENCHMARK(BM_BaselineAllerRetourConditions)->UseRealTime();

}  // namespace
}  // namespace banc_boucle_messages
}  // namespace tessaron
