// Arrays of record numbers and sets of 64-bit numbers: Ajouter and Contient of
// 100,000 numbers in an always-sorted TArrayOfNumero beside a sorted
// std::vector with std::lower_bound; union and intersection of two
// TypeEnsembleInt64 of 100,000 items beside std::set_union and
// std::set_intersection.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/noyau/EnsembleInt64.h"
#include "foundation/serialisation/ArrayOfNumero.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_array_of_cardinal {
namespace {

// Times TArrayOfNumero and TypeEnsembleInt64, each beside the same work on sorted std::vectors.
// NombresMeles and Trie64 are deterministic, so a benchmark and its baseline, which use the same
// seeds, get the same numbers. The input is prepared before the timed loop; a container that a
// pass fills is made anew inside it.
constexpr int32_t KNombre = 100000;

// Numbers in a scattered order, the same at every run.
std::vector<uint32_t> NombresMeles(int32_t n, uint32_t AGraine) {
  std::vector<uint32_t> r;
  uint32_t x = AGraine;
  for (int32_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a few steps, so four are dropped; values stay
    // below 2^28 and may repeat. With seed 7 the first x is 3429651764, which gives 214353235.
    r.push_back(x >> 4);
  }
  return r;
}

void BM_ArrayOfNumero_Ajouter(benchmark::State& AEtat) {
  const auto LNombres = NombresMeles(KNombre, 7);
  for (auto _ : AEtat) {
    auto t = Nouveau<TArrayOfNumero>();
    for (uint32_t v : LNombres) t->Ajouter(v);
    benchmark::DoNotOptimize(t->GetElement(0));
  }
}
BENCHMARK(BM_ArrayOfNumero_Ajouter)->Unit(benchmark::kMillisecond);

void BM_Reference_VectorInsererTrie(benchmark::State& AEtat) {
  const auto LNombres = NombresMeles(KNombre, 7);
  for (auto _ : AEtat) {
    std::vector<uint32_t> v;
    for (uint32_t x : LNombres) {
      auto p = std::lower_bound(v.begin(), v.end(), x);
      // A number already present is skipped. The end is tested first, since p can't be read there.
      if (p == v.end() || *p != x) v.insert(p, x);
    }
    benchmark::DoNotOptimize(v.front());
  }
}
BENCHMARK(BM_Reference_VectorInsererTrie)->Unit(benchmark::kMillisecond);

void BM_ArrayOfNumero_Contient(benchmark::State& AEtat) {
  const auto LNombres = NombresMeles(KNombre, 7);
  // The numbers of seed 7 are all found; those of seed 11 need not be, so the 200,000 searches of
  // a pass aren't all sure hits.
  const auto LCherches = NombresMeles(KNombre, 11);
  auto t = Nouveau<TArrayOfNumero>();
  for (uint32_t v : LNombres) t->Ajouter(v);
  for (auto _ : AEtat) {
    int32_t n = 0;
    for (uint32_t v : LNombres) n += t->Contient(v);
    for (uint32_t v : LCherches) n += t->Contient(v);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ArrayOfNumero_Contient)->Unit(benchmark::kMillisecond);

void BM_Reference_VectorLowerBound(benchmark::State& AEtat) {
  auto v = NombresMeles(KNombre, 7);
  const auto LCherches = NombresMeles(KNombre, 11);
  std::sort(v.begin(), v.end());
  // unique removes only neighbouring equals, hence the sort first; erase then drops the leftover
  // tail.
  v.erase(std::unique(v.begin(), v.end()), v.end());
  auto LContient = [&v](uint32_t x) {
    auto p = std::lower_bound(v.begin(), v.end(), x);
    return p != v.end() && *p == x;
  };
  // v is sorted by now, so the numbers are generated again to be searched in the same scattered
  // order as in the benchmark above.
  const auto LNombres = NombresMeles(KNombre, 7);
  for (auto _ : AEtat) {
    int32_t n = 0;
    for (uint32_t x : LNombres) n += LContient(x);
    for (uint32_t x : LCherches) n += LContient(x);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_Reference_VectorLowerBound)->Unit(benchmark::kMillisecond);

// Two sorted runs of 100,000 signed numbers that share about half their items.
std::vector<int64_t> Trie64(uint32_t AGraine) {
  std::vector<int64_t> r;
  uint32_t x = AGraine;
  // Far below the 32-bit range; 100,000 steps add at most 400,000, so the items stay there.
  int64_t v = -(int64_t(1) << 40);
  for (int32_t i = 0; i < KNombre; ++i) {
    x = x * 1103515245u + 12345u;
    // Steps of 1 to 4 keep the run strictly ascending, as the standard set algorithms need sorted
    // input. With seed 3 the first x is 3310558080, x >> 16 is 50515 and its two low bits are 3,
    // so the first item is -2^40 + 4.
    v += 1 + ((x >> 16) & 3);
    r.push_back(v);
  }
  return r;
}

TypeEnsembleInt64 Ensemble64(const std::vector<int64_t>& AValeurs) {
  TypeEnsembleInt64 r;
  r.Assign(AValeurs);
  return r;
}

void BM_EnsembleInt64_Union(benchmark::State& AEtat) {
  const auto A = Ensemble64(Trie64(3)), B = Ensemble64(Trie64(5));
  for (auto _ : AEtat) benchmark::DoNotOptimize((A + B).Count());
}
BENCHMARK(BM_EnsembleInt64_Union)->Unit(benchmark::kMicrosecond);

void BM_Reference_SetUnion64(benchmark::State& AEtat) {
  const auto A = Trie64(3), B = Trie64(5);
  for (auto _ : AEtat) {
    std::vector<int64_t> r;
    // The union has at most 200,000 items, so no regrowth of the vector enters the time.
    r.reserve(A.size() + B.size());
    std::set_union(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(r));
    benchmark::DoNotOptimize(r.size());
  }
}
BENCHMARK(BM_Reference_SetUnion64)->Unit(benchmark::kMicrosecond);

void BM_EnsembleInt64_Intersection(benchmark::State& AEtat) {
  const auto A = Ensemble64(Trie64(3)), B = Ensemble64(Trie64(5));
  for (auto _ : AEtat) benchmark::DoNotOptimize((A * B).Count());
}
BENCHMARK(BM_EnsembleInt64_Intersection)->Unit(benchmark::kMicrosecond);

void BM_Reference_SetIntersection64(benchmark::State& AEtat) {
  const auto A = Trie64(3), B = Trie64(5);
  for (auto _ : AEtat) {
    std::vector<int64_t> r;
    r.reserve(std::max(A.size(), B.size()));
    std::set_intersection(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(r));
    benchmark::DoNotOptimize(r.size());
  }
}
BENCHMARK(BM_Reference_SetIntersection64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_array_of_cardinal
}  // namespace tessaron
