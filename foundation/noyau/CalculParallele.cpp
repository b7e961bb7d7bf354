// Work split over the usable processors (CalculParallele.h).
#include "foundation/noyau/CalculParallele.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace tessaron {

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
  for (const std::exception_ptr& e : LErreurs)
    if (e) std::rethrow_exception(e);
}

}  // namespace tessaron
