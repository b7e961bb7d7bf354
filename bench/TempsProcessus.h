// The processor time of the whole process (every thread) over a benchmark's
// loop, beside its wall time: "cpu_sur_mur" is their ratio (1 for work on
// one thread, more when other threads worked too).
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

namespace tessaron::banc {

class TTempsProcessus {
 public:
  TTempsProcessus() : FCpu(Cpu()), FMur(std::chrono::steady_clock::now()) {}
  // The counters of the loop so far, per iteration.
  void Compter(benchmark::State& AEtat) const {
    const double LCpu = Cpu() - FCpu;
    const double LMur =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - FMur).count();
    const double n = AEtat.iterations() ? double(AEtat.iterations()) : 1.0;
    AEtat.counters["ms_cpu_processus"] = 1000.0 * LCpu / n;
    if (LMur > 0) AEtat.counters["cpu_sur_mur"] = LCpu / LMur;
  }

 private:
  static double Cpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
  }
  double FCpu;
  std::chrono::steady_clock::time_point FMur;
};

}  // namespace tessaron::banc
