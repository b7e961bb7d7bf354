// The associations of record numbers to sets beside a std::map of the same
// keys: 30,000 keys of TAssociationCardinalSet filled by AjouterElements
// (three elements per call, keys in random order), and SetValeur then
// GetValeur of TAssociationCardinalEnsembleCardinal (sets of 4 numbers);
// the map baselines do the same unions and copies. Time per whole pass.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

#include "school/model/core/AssociationCardinalEnsembleCardinal.h"
#include "school/model/core/AssociationCardinalSet.h"

namespace tessaron {
namespace banc_associations_ensembles {
namespace {

// Fills two kinds of association with the same keys and times them against std::map. Each pass
// creates, fills and frees its container within the timing; the second pair also reads every key
// back once the filling is done. Cles uses a fixed seed, so the four benchmarks see the same keys
// in the same order. Items processed are keys, not elements.
constexpr int KCles = 30000;

std::vector<uint32_t> Cles() {
  std::vector<uint32_t> r(KCles);
  std::mt19937 g(11);
  for (uint32_t& k : r) k = g();
  return r;
}

void BM_AssociationCardinalSet_AjouterElements(benchmark::State& AEtat) {
  const auto k = Cles();
  for (auto _ : AEtat) {
    IPtr<TAssociationCardinalSet> a = Nouveau<TAssociationCardinalSet>(true);
    TypeByteSet r;
    for (size_t i = 0; i < k.size(); ++i) {
      // The casts keep each value modulo 256: i = 300 gives 44, 37 and 52. The three may coincide,
      // as at i = 0, where all are 0.
      const uint8_t e[] = {uint8_t(i), uint8_t(i >> 3), uint8_t(i * 7)};
      a->AjouterElements(k[i], e, r);
    }
    benchmark::DoNotOptimize(r);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCles);
}
BENCHMARK(BM_AssociationCardinalSet_AjouterElements);

void BM_AssociationCardinalSet_AjouterElements_map(benchmark::State& AEtat) {
  const auto k = Cles();
  for (auto _ : AEtat) {
    std::map<uint32_t, TypeByteSet> a;
    TypeByteSet r;
    for (size_t i = 0; i < k.size(); ++i) {
      // One lookup serves the three bits, and a new key starts with an empty set. Element 44 is
      // bit 4 of byte 5.
      TypeByteSet& v = a[k[i]];
      for (uint8_t e : {uint8_t(i), uint8_t(i >> 3), uint8_t(i * 7)})
        v[e / 8] |= uint8_t(1u << (e % 8));
      r = v;
    }
    benchmark::DoNotOptimize(r);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCles);
}
BENCHMARK(BM_AssociationCardinalSet_AjouterElements_map);

void BM_AssociationCardinalEnsembleCardinal_SetGet(benchmark::State& AEtat) {
  const auto k = Cles();
  for (auto _ : AEtat) {
    IPtr<TAssociationCardinalEnsembleCardinal> a =
        Nouveau<TAssociationCardinalEnsembleCardinal>(true);
    for (size_t i = 0; i < k.size(); ++i) {
      TypeEnsembleCardinal e;
      // i = 10 gives 40 to 43, so no two positions share a number.
      for (uint32_t j = 0; j < 4; ++j) e.Add(uint32_t(i) * 4 + j);
      a->SetValeur(k[i], e);
    }
    int64_t n = 0;
    for (uint32_t c : k) n += a->GetValeur(c).Count();
    benchmark::DoNotOptimize(n);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCles);
}
BENCHMARK(BM_AssociationCardinalEnsembleCardinal_SetGet);

void BM_AssociationCardinalEnsembleCardinal_SetGet_map(benchmark::State& AEtat) {
  const auto k = Cles();
  for (auto _ : AEtat) {
    std::map<uint32_t, TypeEnsembleCardinal> a;
    for (size_t i = 0; i < k.size(); ++i) {
      TypeEnsembleCardinal e;
      for (uint32_t j = 0; j < 4; ++j) e.Add(uint32_t(i) * 4 + j);
      a[k[i]] = e;
    }
    int64_t n = 0;
    for (uint32_t c : k) {
      auto it = a.find(c);
      // find is used because [] would insert a missing key; the explicit copy charges the map for
      // copying the set, not just for reaching it.
      n += it == a.end() ? 0 : TypeEnsembleCardinal(it->second).Count();
    }
    benchmark::DoNotOptimize(n);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCles);
}
BENCHMARK(BM_AssociationCardinalEnsembleCardinal_SetGet_map);

}  // namespace
}  // namespace banc_associations_ensembles
}  // namespace tessaron
