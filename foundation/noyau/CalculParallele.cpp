// Work split over the usable processors (CalculParallele.h).
#include "foundation/noyau/CalculParallele.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaron {

namespace {

// Threads kept from one call to the next, each waiting for its slice of the
// next call: starting threads at every call cost more than a small write's
// work on many processors. One call holds them at a time; another call
// meanwhile, or one from a slice, starts threads of its own.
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
  // threads that cannot be had leave their slices to the caller.
  bool Executer(size_t ANombre, const std::function<void(size_t)>& ATache) {
    if (GDansReserve) return false;
    std::unique_lock LService(FService, std::try_to_lock);
    if (!LService.owns_lock()) return false;
    // A slice of this call that splits its own work starts threads of its own.
    GDansReserve = true;
    struct TFin {
      ~TFin() { GDansReserve = false; }
    } LFin;
    while (FFils < ANombre - 1) {
      try {
        std::thread([this, k = FFils] { Attendre(k); }).detach();
        ++FFils;
      } catch (...) {
        break;
      }
    }
    const size_t LSurFils = std::min(FFils, ANombre - 1);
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
    FTache = nullptr;
    return true;
  }

 private:
  void Attendre(size_t AIndex) {
    GDansReserve = true;
    uint64_t LVue = 0;
    for (;;) {
      const std::function<void(size_t)>* LTache;
      {
        std::unique_lock LVerrou(FGarde);
        FReveil.wait(LVerrou, [&] { return FGeneration != LVue; });
        LVue = FGeneration;
        if (AIndex >= FDemandes) continue;
        LTache = FTache;
      }
      (*LTache)(AIndex + 1);
      bool LDernier;
      {
        const std::lock_guard LVerrou(FGarde);
        LDernier = --FRestants == 0;
      }
      if (LDernier) FFin.notify_one();
    }
  }

  static inline TReserveFils* GReserve = nullptr;
  static inline thread_local bool GDansReserve = false;
  std::mutex FService;  // held by the call running
  size_t FFils = 0;     // threads started
  std::mutex FGarde;
  std::condition_variable FReveil, FFin;
  const std::function<void(size_t)>* FTache = nullptr;
  size_t FDemandes = 0, FRestants = 0;
  uint64_t FGeneration = 0;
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

void PourTranches(size_t ANombre, size_t AMinimum, const std::function<void(size_t ADebut, size_t AFin)>& ATranche,
                  size_t AFilsMax) {
  if (ANombre == 0) return;
  size_t LFils = NombreProcesseursUtilisables();
  if (AFilsMax != 0) LFils = std::min(LFils, AFilsMax);
  LFils = std::clamp<size_t>(ANombre / std::max<size_t>(AMinimum, 1), 1, LFils);
  if (LFils == 1) {
    ATranche(0, ANombre);
    return;
  }
  std::vector<std::exception_ptr> LErreurs(LFils);
  auto Tranche = [&](size_t k) {
    try {
      ATranche(ANombre * k / LFils, ANombre * (k + 1) / LFils);
    } catch (...) {
      LErreurs[k] = std::current_exception();
    }
  };
  if (!TReserveFils::Instance().Executer(LFils, Tranche)) {
    std::vector<std::thread> LAutres;
    LAutres.reserve(LFils - 1);
    try {
      for (size_t k = 1; k < LFils; ++k) LAutres.emplace_back(Tranche, k);
    } catch (...) {
      // No thread to be had: the slices left run here.
      for (size_t k = LAutres.size() + 1; k < LFils; ++k) Tranche(k);
    }
    Tranche(0);
    for (std::thread& t : LAutres) t.join();
  }
  for (const std::exception_ptr& e : LErreurs)
    if (e) std::rethrow_exception(e);
}

}  // namespace tessaron
