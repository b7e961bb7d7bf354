// Work split over the usable processors (CalculParallele.h).
#include "foundation/noyau/CalculParallele.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaron {

namespace {

// The pool's threads: at most one fewer than the usable processors, started
// at the first call that needs them, joinable, each asleep on the pool's
// condition between calls, all stopped and joined by ArreterFilsCalcul and at
// the program's end. One call holds them at a time; another call meanwhile,
// one from a task or one from a forked child (which has none of the parent's
// threads) starts threads of its own.
class TPoolCalcul {
 public:
  TPoolCalcul() = default;
  TPoolCalcul(const TPoolCalcul&) = delete;
  TPoolCalcul& operator=(const TPoolCalcul&) = delete;
  ~TPoolCalcul() {
    Arreter();
    GDetruit = true;
  }

  // Runs ATache(k) for each k in [1, ANombre) on the pool's threads,
  // ATache(0) on the caller's, and returns once all are done; ATache raises
  // nothing. Tasks beyond the pool's threads run on the caller, in increasing
  // order, before task 0. False (nothing run) when the pool cannot serve.
  bool Executer(size_t ANombre, const std::function<void(size_t)>& ATache) {
    if (GDetruit || GDansPool) return false;
    std::unique_lock LService(FService, std::try_to_lock);
    if (!LService.owns_lock() || FPid != ::getpid()) return false;
    const size_t LSurFils = Demarrer(ANombre - 1);
    if (LSurFils == 0) return false;
    GDansPool = true;
    struct TFin {
      ~TFin() { GDansPool = false; }
    } LFin;
    {
      const std::lock_guard LVerrou(FGarde);
      FTache = &ATache;
      FDemandes = LSurFils;
      FRestants = LSurFils;
      ++FGeneration;
    }
    FReveil.notify_all();
    for (size_t k = LSurFils + 1; k < ANombre; ++k) ATache(k);
    ATache(0);
    std::unique_lock LVerrou(FGarde);
    FFin.wait(LVerrou, [&] { return FRestants == 0; });
    // No thread, nor one started later, takes part in this call any more.
    FTache = nullptr;
    FDemandes = 0;
    return true;
  }

  // Stops the threads and waits for their end; none in a forked child, whose
  // records of the parent's threads are let go.
  void Arreter() {
    if (FPid != ::getpid()) {
      for (std::thread& t : FFils) t.detach();
      FFils.clear();
      return;
    }
    const std::lock_guard LService(FService);
    {
      const std::lock_guard LVerrou(FGarde);
      FArret = true;
    }
    FReveil.notify_all();
    for (std::thread& t : FFils) t.join();
    FFils.clear();
    const std::lock_guard LVerrou(FGarde);
    FArret = false;
  }

 private:
  // Up to AVoulus threads running (fewer when the processors or the system
  // give fewer); how many.
  size_t Demarrer(size_t AVoulus) {
    const size_t LMax = NombreProcesseursUtilisables() - 1;
    AVoulus = std::min(AVoulus, LMax);
    while (FFils.size() < AVoulus) {
      try {
        FFils.emplace_back([this, k = FFils.size()] { Servir(k); });
      } catch (...) {
        break;
      }
    }
    return std::min(AVoulus, FFils.size());
  }

  // Thread AIndex: task AIndex + 1 of each call that asks for it.
  void Servir(size_t AIndex) {
    GDansPool = true;
    uint64_t LVue = 0;
    std::unique_lock LVerrou(FGarde);
    for (;;) {
      FReveil.wait(LVerrou, [&] { return FArret || (FGeneration != LVue && AIndex < FDemandes); });
      if (FArret) return;
      LVue = FGeneration;
      const std::function<void(size_t)>* LTache = FTache;
      LVerrou.unlock();
      (*LTache)(AIndex + 1);
      LVerrou.lock();
      if (--FRestants == 0) FFin.notify_one();
    }
  }

  // Whether the pool was destroyed (the program ends): calls then start
  // threads of their own. Constant-initialised, so readable after.
  static inline bool GDetruit = false;
  static inline thread_local bool GDansPool = false;
  std::mutex FService;  // held by the call running and by Arreter
  std::vector<std::thread> FFils;
  const pid_t FPid = ::getpid();
  std::mutex FGarde;  // over what follows
  std::condition_variable FReveil, FFin;
  const std::function<void(size_t)>* FTache = nullptr;
  size_t FDemandes = 0;
  size_t FRestants = 0;
  uint64_t FGeneration = 0;
  bool FArret = false;
};

TPoolCalcul GPool;

}  // namespace

size_t NombreProcesseursUtilisables() {
  cpu_set_t LMasque;
  CPU_ZERO(&LMasque);
  if (sched_getaffinity(0, sizeof LMasque, &LMasque) == 0) {
    const int n = CPU_COUNT(&LMasque);
    if (n > 0) return static_cast<size_t>(n);
  }
  return std::max<size_t>(1, std::thread::hardware_concurrency());
}

void ArreterFilsCalcul() {
  GPool.Arreter();
}

void PourTaches(size_t ANombre, const std::function<void(size_t ATache)>& ATache) {
  if (ANombre == 0) return;
  if (ANombre == 1) {
    ATache(0);
    return;
  }
  std::vector<std::exception_ptr> LErreurs(ANombre);
  auto Tache = [&](size_t k) {
    try {
      ATache(k);
    } catch (...) {
      LErreurs[k] = std::current_exception();
    }
  };
  if (!GPool.Executer(ANombre, Tache)) {
    std::vector<std::thread> LAutres;
    LAutres.reserve(ANombre - 1);
    try {
      for (size_t k = 1; k < ANombre; ++k) LAutres.emplace_back(Tache, k);
    } catch (...) {
      // No thread to be had: the tasks left run here.
      for (size_t k = LAutres.size() + 1; k < ANombre; ++k) Tache(k);
    }
    Tache(0);
    for (std::thread& t : LAutres) t.join();
  }
  for (const std::exception_ptr& e : LErreurs)
    if (e) std::rethrow_exception(e);
}

void PourTranches(size_t ANombre, size_t AMinimum,
                  const std::function<void(size_t ADebut, size_t AFin)>& ATranche,
                  size_t AFilsMax) {
  if (ANombre == 0) return;
  size_t LFils = NombreProcesseursUtilisables();
  if (AFilsMax != 0) LFils = std::min(LFils, AFilsMax);
  LFils = std::clamp<size_t>(ANombre / std::max<size_t>(AMinimum, 1), 1, LFils);
  PourTaches(LFils, [&](size_t k) { ATranche(ANombre * k / LFils, ANombre * (k + 1) / LFils); });
}

}  // namespace tessaron
