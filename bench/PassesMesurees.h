// PassesAnnulees with the counters of the benchmarks that change a base: the
// thread's allocations per pass ("allocations") and the growth of the
// process's peak resident memory over the passes ("ko_pic_en_plus", KiB).
// Their programs link bench_compteur_allocations.cpp.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <utility>

#include "bench/CompteurAllocations.h"
#include "bench/PassesAnnulees.h"

namespace tessaron::banc {

// The process's peak resident memory so far, in KiB.
inline int64_t PicMemoireKo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

template <class Passe>
void PassesAnnuleesMesurees(benchmark::State& AEtat, TBaseXi* ABase, Passe&& APasse) {
  const int64_t LPic = PicMemoireKo();
  const uint64_t LAllocations = AllocationsDuFil();
  PassesAnnulees(AEtat, ABase, std::forward<Passe>(APasse));
  const double n = AEtat.iterations() ? double(AEtat.iterations()) : 1.0;
  AEtat.counters["allocations"] = double(AllocationsDuFil() - LAllocations) / n;
  AEtat.counters["ko_pic_en_plus"] = double(PicMemoireKo() - LPic);
}

}  // namespace tessaron::banc
