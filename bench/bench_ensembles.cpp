// Sorted sets of record numbers against the standard algorithms on
// std::vector<uint32_t>: union, intersection, difference and membership for
// sets of 10,000 and 1,000,000 record numbers (each set holds about half of
// the numbers 1..2n, so half of each set is in the other), drawn one by one or
// as runs of 32 consecutive numbers, plus a small set against a large one.
//
// Baselines: the standard algorithm into a reserved vector through
// back_inserter ("std"), and into an uninitialised buffer ("std_brut").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "foundation/noyau/Ensembles.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_ensembles {
namespace {

// n distinct numbers of 1..AEtendue, drawn one by one or as runs of
// APlage consecutive numbers.
std::vector<uint32_t> Tirer(int64_t n, uint32_t AGraine, uint32_t AEtendue, int64_t APlage) {
  std::mt19937 g(AGraine);
  std::vector<uint32_t> v;
  v.reserve(size_t(n) * 2);
  std::uniform_int_distribution<uint32_t> d(1, AEtendue - uint32_t(APlage));
  while (int64_t(v.size()) < n) {
    while (int64_t(v.size()) < n)
      for (uint32_t x = d(g), k = 0; k < APlage; ++k) v.push_back(x + k);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  v.resize(size_t(n));
  return v;
}

// Several pairs of sets of each size, taken in turn, so that the branch
// predictor cannot learn the interleaving of one pair over the iterations.
struct TPaire {
  std::vector<uint32_t> a, b;
  TypeEnsembleCardinal A, B;
};
struct TDonnees {
  std::vector<TPaire> Paires;
  std::vector<uint32_t> sonde;
  size_t Elements = 0;
  TDonnees(int64_t n, int64_t nb, int64_t APlage) {
    uint32_t LEtendue = uint32_t(2 * std::max(n, nb));
    int LNombre = std::max(n, nb) >= 1000000 ? 2 : 16;
    for (int k = 0; k < LNombre; ++k) {
      TPaire p;
      p.a = Tirer(n, uint32_t(2 * k + 1), LEtendue, APlage);
      p.b = Tirer(nb, uint32_t(2 * k + 2), LEtendue, APlage);
      p.A.Assign(p.a);
      p.B.Assign(p.b);
      Paires.push_back(std::move(p));
    }
    Elements = size_t(n + nb);
    std::mt19937 g(3);
    std::uniform_int_distribution<uint32_t> d(1, LEtendue);
    for (int i = 0; i < 4096; ++i) sonde.push_back(d(g));
  }
  const TPaire& Paire(size_t i) const { return Paires[i % Paires.size()]; }
};

const TDonnees& Donnees(const benchmark::State& state) {
  static std::map<std::tuple<int64_t, int64_t, int64_t>, std::unique_ptr<TDonnees>> LCache;
  int64_t n = state.range(0), nb = state.range(1), LPlage = state.range(2);
  auto& d = LCache[{n, nb, LPlage}];
  if (!d) d = std::make_unique<TDonnees>(n, nb, LPlage);
  return *d;
}

enum TypeOp { opUnion, opIntersection, opDifference };

void Ensemble(benchmark::State& state, TypeOp AOp) {
  const TDonnees& d = Donnees(state);
  size_t i = 0;
  for (auto _ : state) {
    const TPaire& p = d.Paire(i++);
    TypeEnsembleCardinal r = AOp == opUnion          ? p.A + p.B
                             : AOp == opIntersection ? p.A * p.B
                                                     : p.A - p.B;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(int64_t(state.iterations() * d.Elements));
}

template <class FAlgo>
void Standard(benchmark::State& state, FAlgo AAlgo) {
  const TDonnees& d = Donnees(state);
  size_t i = 0;
  for (auto _ : state) {
    const TPaire& p = d.Paire(i++);
    std::vector<uint32_t> r;
    r.reserve(p.a.size() + p.b.size());
    AAlgo(p.a.begin(), p.a.end(), p.b.begin(), p.b.end(), std::back_inserter(r));
    benchmark::DoNotOptimize(r.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations() * d.Elements));
}

template <class FAlgo>
void StandardBrut(benchmark::State& state, FAlgo AAlgo) {
  const TDonnees& d = Donnees(state);
  size_t i = 0;
  for (auto _ : state) {
    const TPaire& p = d.Paire(i++);
    std::unique_ptr<uint32_t[]> r(new uint32_t[p.a.size() + p.b.size()]);
    uint32_t* e = AAlgo(p.a.begin(), p.a.end(), p.b.begin(), p.b.end(), r.get());
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(r.get());
  }
  state.SetItemsProcessed(int64_t(state.iterations() * d.Elements));
}

auto GUnion = [](auto... x) { return std::set_union(x...); };
auto GIntersection = [](auto... x) { return std::set_intersection(x...); };
auto GDifference = [](auto... x) { return std::set_difference(x...); };

void BM_Union(benchmark::State& s) {
  Ensemble(s, opUnion);
}
void BM_Union_std(benchmark::State& s) {
  Standard(s, GUnion);
}
void BM_Union_std_brut(benchmark::State& s) {
  StandardBrut(s, GUnion);
}
void BM_Intersection(benchmark::State& s) {
  Ensemble(s, opIntersection);
}
void BM_Intersection_std(benchmark::State& s) {
  Standard(s, GIntersection);
}
void BM_Intersection_std_brut(benchmark::State& s) {
  StandardBrut(s, GIntersection);
}
void BM_Difference(benchmark::State& s) {
  Ensemble(s, opDifference);
}
void BM_Difference_std(benchmark::State& s) {
  Standard(s, GDifference);
}
void BM_Difference_std_brut(benchmark::State& s) {
  StandardBrut(s, GDifference);
}

// Membership of random record numbers (about half present).
void BM_Dichotomy(benchmark::State& state) {
  const TDonnees& d = Donnees(state);
  size_t i = 0;
  for (auto _ : state) {
    int32_t p;
    bool f = d.Paires[0].A.Dichotomy(d.sonde[i++ & 4095], p, 0);
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(p);
  }
}
void BM_Dichotomy_std(benchmark::State& state) {
  const TDonnees& d = Donnees(state);
  size_t i = 0;
  for (auto _ : state) {
    const std::vector<uint32_t>& a = d.Paires[0].a;
    bool f = std::binary_search(a.begin(), a.end(), d.sonde[i++ & 4095]);
    benchmark::DoNotOptimize(f);
  }
}

// Sizes of the two sets, length of the runs of consecutive numbers.
void Tailles(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "nb", "plage"});
  b->Args({10000, 10000, 1})->Args({1000000, 1000000, 1});
  b->Args({10000, 10000, 32})->Args({1000000, 1000000, 32});
  b->Args({1000, 1000000, 1});
}

BENCHMARK(BM_Union)->Apply(Tailles);
BENCHMARK(BM_Union_std)->Apply(Tailles);
BENCHMARK(BM_Union_std_brut)->Apply(Tailles);
BENCHMARK(BM_Intersection)->Apply(Tailles);
BENCHMARK(BM_Intersection_std)->Apply(Tailles);
BENCHMARK(BM_Intersection_std_brut)->Apply(Tailles);
BENCHMARK(BM_Difference)->Apply(Tailles);
BENCHMARK(BM_Difference_std)->Apply(Tailles);
BENCHMARK(BM_Difference_std_brut)->Apply(Tailles);
BENCHMARK(BM_Dichotomy)->Args({10000, 10000, 1})->Args({1000000, 1000000, 1});
BENCHMARK(BM_Dichotomy_std)->Args({10000, 10000, 1})->Args({1000000, 1000000, 1});

}  // namespace
}  // namespace banc_ensembles
}  // namespace tessaron
