// Work split over the usable processors (CalculParallele.h).
#include "foundation/noyau/CalculParallele.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaron {

namespace {

// How long a thread waiting for others' work keeps watching for it before it
// sleeps, in yields of its processor (about a millisecond here): parallel
// steps often come a fraction of a millisecond apart, and a sleeping thread
// took some hundred microseconds to wake. Yielding, not pausing, leaves the
// processor to any other thread ready to run on it.
constexpr unsigned KAttenteActive = 1u << 11;

// Waits until APret() holds: watching it for KAttenteActive yields, then
// sleeping in ADormir (which returns once the value it waits on has changed).
template <class P, class D>
void AttendreQue(P APret, D ADormir) {
  for (unsigned i = 0; i < KAttenteActive; ++i) {
    if (APret()) return;
    std::this_thread::yield();
  }
  while (!APret()) ADormir();
}

// Threads kept from one call to the next, each waiting for its task of the
// next call: starting threads at every call cost more than a small write's
// work on many processors. One call holds them at a time; another call
// meanwhile, or one from a task, starts threads of its own. Each thread has
// its own word to wait on, and a woken thread wakes two more before its task,
// so that the caller wakes two threads rather than all of them in turn. A
// thread done watches for the next call a while before it sleeps, as the
// caller watches for the end of the call.
class TReserveFils {
 public:
  // Kept for the process's life (its threads are never stopped).
  static TReserveFils& Instance() {
    static std::once_flag LUneFois;
    std::call_once(LUneFois, [] {
      GReserve = new TReserveFils();
      // A forked child has none of the parent's threads: a new reserve.
      pthread_atfork(nullptr, nullptr, [] { GReserve = new TReserveFils(); });
    });
    return *GReserve;
  }

  // Runs ATache(k) for each k in [1, ANombre) on kept threads, ATache(0) on
  // the caller's, and returns once all are done; ATache raises nothing. False
  // (nothing run) when the threads are taken, or from one of them. The
  // threads that cannot be had leave their tasks to the caller.
  bool Executer(size_t ANombre, const std::function<void(size_t)>& ATache) {
    if (GDansReserve) return false;
    std::unique_lock LService(FService, std::try_to_lock);
    if (!LService.owns_lock()) return false;
    // A task of this call that splits its own work starts threads of its own.
    GDansReserve = true;
    struct TFin {
      ~TFin() { GDansReserve = false; }
    } LFin;
    while (FFils.size() < ANombre - 1) {
      try {
        FFils.push_back(std::make_unique<TFil>());
        std::thread([this, k = FFils.size() - 1, f = FFils.back().get()] { Attendre(k, *f); }).detach();
      } catch (...) {
        if (FFils.size() > FDemarres) FFils.pop_back();
        break;
      }
      ++FDemarres;
    }
    const size_t LSurFils = std::min(FDemarres, ANombre - 1);
    FTache = &ATache;
    FDemandes = LSurFils;
    FRestants.store(LSurFils, std::memory_order_relaxed);
    ++FGeneration;
    Reveiller(0);
    Reveiller(1);
    for (size_t k = LSurFils + 1; k < ANombre; ++k) ATache(k);
    ATache(0);
    AttendreQue([&] { return FRestants.load(std::memory_order_acquire) == 0; },
                [&] {
                  if (const size_t r = FRestants.load(std::memory_order_acquire); r != 0)
                    FRestants.wait(r, std::memory_order_acquire);
                });
    FTache = nullptr;
    return true;
  }

 private:
  struct TFil {
    // The call to run, once it differs from the last one run.
    std::atomic<uint64_t> Generation{0};
  };

  // Starts the call on thread AIndex when it takes part in it.
  void Reveiller(size_t AIndex) {
    if (AIndex >= FDemandes) return;
    TFil& f = *FFils[AIndex];
    f.Generation.store(FGeneration, std::memory_order_release);
    f.Generation.notify_one();
  }

  void Attendre(size_t AIndex, TFil& AFil) {
    GDansReserve = true;
    uint64_t LVue = 0;
    for (;;) {
      AttendreQue([&] { return AFil.Generation.load(std::memory_order_acquire) != LVue; },
                  [&] { AFil.Generation.wait(LVue, std::memory_order_acquire); });
      LVue = AFil.Generation.load(std::memory_order_acquire);
      Reveiller(2 * AIndex + 2);
      Reveiller(2 * AIndex + 3);
      (*FTache)(AIndex + 1);
      if (FRestants.fetch_sub(1, std::memory_order_acq_rel) == 1) FRestants.notify_one();
    }
  }

  static inline TReserveFils* GReserve = nullptr;
  static inline thread_local bool GDansReserve = false;
  std::mutex FService;  // held by the call running
  // The threads' words; a thread reads those of the threads it wakes only
  // during a call, when none is added.
  std::vector<std::unique_ptr<TFil>> FFils;
  size_t FDemarres = 0;  // threads started
  // The call running, written before its threads are woken.
  const std::function<void(size_t)>* FTache = nullptr;
  size_t FDemandes = 0;
  uint64_t FGeneration = 0;
  std::atomic<size_t> FRestants{0};
};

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
  if (!TReserveFils::Instance().Executer(ANombre, Tache)) {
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

void PourTranches(size_t ANombre, size_t AMinimum, const std::function<void(size_t ADebut, size_t AFin)>& ATranche,
                  size_t AFilsMax) {
  if (ANombre == 0) return;
  size_t LFils = NombreProcesseursUtilisables();
  if (AFilsMax != 0) LFils = std::min(LFils, AFilsMax);
  LFils = std::clamp<size_t>(ANombre / std::max<size_t>(AMinimum, 1), 1, LFils);
  PourTaches(LFils, [&](size_t k) { ATranche(ANombre * k / LFils, ANombre * (k + 1) / LFils); });
}

}  // namespace tessaron
