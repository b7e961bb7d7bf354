// The benchmarks' program: every bench_*.cpp registers its benchmarks, which
// are chosen by name (--benchmark_filter), then the registered clean-ups run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Nettoyages.h"

namespace tessaron::banc {

namespace {
std::vector<std::function<void()>>& Nettoyages() {
  static std::vector<std::function<void()>> LNettoyages;
  return LNettoyages;
}
}  // namespace

bool ApresLesMesures(std::function<void()> F) {
  Nettoyages().push_back(std::move(F));
  return true;
}

}  // namespace tessaron::banc

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& f : tessaron::banc::Nettoyages()) f();
  return 0;
}
