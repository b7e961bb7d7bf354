// The loop of the benchmarks that change a base: each iteration times one
// pass inside a transaction of the base that is begun before it and rolled
// back after it, neither counted, so that every pass starts from the same
// base and only the pass is measured.
#pragma once

#include <benchmark/benchmark.h>

#include <utility>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"

namespace tessaron::banc {

// Each iteration of AEtat: a transaction of ABase begun and APreparer()
// run, untimed; APasse() timed; the transaction rolled back, untimed.
template <class Preparer, class Passe>
void PassesAnnulees(benchmark::State& AEtat, TBaseXi* ABase, Preparer&& APreparer, Passe&& APasse) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    IPtr<ITransactionBase> t = ABase->DebuterTransaction(0);
    APreparer();
    AEtat.ResumeTiming();
    APasse();
    AEtat.PauseTiming();
    t->Rollback();
    t = nullptr;
    AEtat.ResumeTiming();
  }
}

template <class Passe>
void PassesAnnulees(benchmark::State& AEtat, TBaseXi* ABase, Passe&& APasse) {
  PassesAnnulees(
      AEtat, ABase, [] {}, std::forward<Passe>(APasse));
}

}  // namespace tessaron::banc
