// Per-week vectors against loops over std::array<uint32_t, 52>: Incrementer
// of one week, Ajouter of another vector through a filter of about half of
// the weeks, and OuEstPlusGrand, over 10,000 vectors (ns per vector). Then
// 50,000 random SetValue (SetValeur) followed by as many look-ups in
// MappingCardinalCardinal and TAssociationCardinalObjet beside std::map.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "foundation/noyau/Mappings.h"
#include "valeurs/AssociationCardinalObjet.h"
#include "valeurs/MappingsModele.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_vecteurs_mappings {
namespace {

// At 52 × 4 = 208 bytes a week array, the baselines walk about 2 MB on each pass.
constexpr size_t KVecteurs = 10000;
constexpr size_t KCles = 50000;
using TTableau = std::array<uint32_t, 52>;

// The fixed seed gives the same weeks on every call, so the vector and the array benchmarks add
// through identical filters. One draw is made per week, and its low bit decides.
TypeDomaineHebdomadaire Filtre() {
  std::mt19937 g(36);
  TypeDomaineHebdomadaire f;
  for (int s = 1; s <= 52; ++s)
    if (g() & 1) f.Inclure(uint8_t(s));
  return f;
}
// Week s goes to index s - 1 (week 1 to 0, week 52 to 51), which lets the baseline test a plain
// bool instead of calling Contient in its timed loop.
std::array<bool, 52> FiltreBooleens(const TypeDomaineHebdomadaire& f) {
  std::array<bool, 52> r{};
  for (int s = 1; s <= 52; ++s) r[size_t(s - 1)] = f.Contient(uint8_t(s));
  return r;
}
// Keys are spread over the full 32-bit range and may repeat; a repeated key only stores the same
// value again. The seed is fixed, so the three containers receive the same keys in the same order.
std::vector<uint32_t> Cles() {
  std::mt19937 g(37);
  std::vector<uint32_t> r(KCles);
  for (uint32_t& k : r) k = g();
  return r;
}

void BM_VecteurSemaine_Incrementer(benchmark::State& AEtat) {
  std::vector<TVecteurSemaineCardinal> v(KVecteurs);
  // Each vector has a single week touched per pass: i = 0 gives week 1, i = 51 week 52, i = 52
  // week 1 again. The vectors are built outside the timing and keep accumulating from pass to
  // pass.
  for (auto _ : AEtat)
    for (size_t i = 0; i < KVecteurs; ++i) v[i].Incrementer(int32_t(i % 52) + 1, 3);
  benchmark::DoNotOptimize(v.data());
  // An item is one vector, so the inverse of the item rate is the time per vector; the time column
  // covers all 10,000.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KVecteurs));
}
void BM_TableauSemaine_Incrementer(benchmark::State& AEtat) {
  std::vector<TTableau> v(KVecteurs, TTableau{});
  for (auto _ : AEtat)
    for (size_t i = 0; i < KVecteurs; ++i) v[i][i % 52] += 3;
  benchmark::DoNotOptimize(v.data());
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KVecteurs));
}

void BM_VecteurSemaine_AjouterFiltre(benchmark::State& AEtat) {
  std::vector<TVecteurSemaineCardinal> v(KVecteurs);
  TVecteurSemaineCardinal s;
  for (int w = 1; w <= 52; ++w) s.SetValeur(w, uint32_t(w));
  const TypeDomaineHebdomadaire f = Filtre();
  for (auto _ : AEtat)
    for (auto& x : v) x.Ajouter(s, f);
  benchmark::DoNotOptimize(v.data());
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KVecteurs));
}
void BM_TableauSemaine_AjouterFiltre(benchmark::State& AEtat) {
  std::vector<TTableau> v(KVecteurs, TTableau{});
  TTableau s;
  // Same content as the vector benchmark's source: index w holds w + 1, the number of its week.
  for (size_t w = 0; w < 52; ++w) s[w] = uint32_t(w + 1);
  const std::array<bool, 52> f = FiltreBooleens(Filtre());
  for (auto _ : AEtat)
    for (auto& x : v)
      for (size_t w = 0; w < 52; ++w)
        if (f[w]) x[w] += s[w];
  benchmark::DoNotOptimize(v.data());
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KVecteurs));
}

void BM_VecteurSemaine_OuEstPlusGrand(benchmark::State& AEtat) {
  std::vector<TVecteurSemaineCardinal> v(KVecteurs);
  std::mt19937 g(38);
  // Values run from 0 to 7, so the threshold 3 is exceeded by 4 values out of 8, about half of the
  // weeks. The array version draws with the same seed in the same order and compares the same
  // numbers.
  for (auto& x : v)
    for (int w = 1; w <= 52; ++w) x.SetValeur(w, g() % 8);
  for (auto _ : AEtat)
    for (auto& x : v) benchmark::DoNotOptimize(x.OuEstPlusGrand(3u));
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KVecteurs));
}
void BM_TableauSemaine_OuEstPlusGrand(benchmark::State& AEtat) {
  std::vector<TTableau> v(KVecteurs);
  std::mt19937 g(38);
  for (auto& x : v)
    for (auto& c : x) c = g() % 8;
  for (auto _ : AEtat)
    for (auto& x : v) {
      uint64_t m = 0;
      // Week w + 1 sets bit w + 1, leaving bit 0 unused: an array with only x[0] and x[2] above 3
      // gives 2 + 8 = 10. The cast must come before the shift, since week 52 needs bit 52.
      for (size_t w = 0; w < 52; ++w) m |= uint64_t(x[w] > 3) << (w + 1);
      benchmark::DoNotOptimize(m);
    }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KVecteurs));
}

void BM_MappingCardinalCardinal_RemplirChercher(benchmark::State& AEtat) {
  const std::vector<uint32_t> k = Cles();
  for (auto _ : AEtat) {
    // Built and destroyed inside the timed loop, so growth and release count along with the
    // insertions and look-ups.
    MappingCardinalCardinal m;
    m.Init(false);
    for (uint32_t c : k) m.SetValue(c, c);
    // The sum may wrap modulo 2^32, which is harmless: it exists only to keep the look-ups from
    // being optimised away.
    uint32_t s = 0;
    for (uint32_t c : k) s += m.GetValue(c);
    benchmark::DoNotOptimize(s);
  }
  // An item is one key, covering both its insertion and its look-up.
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KCles));
}
void BM_AssociationCardinalObjet_RemplirChercher(benchmark::State& AEtat) {
  const std::vector<uint32_t> k = Cles();
  auto o = Nouveau<TAssociationCardinalObjet>(false, false);  // a non-null value for every key
  for (auto _ : AEtat) {
    auto a = Nouveau<TAssociationCardinalObjet>(false, false);
    // Every key shares the one object o, created before the loop and outliving each association,
    // so no object creation per key is timed.
    for (uint32_t c : k) a->SetValeur(c, o.get());
    size_t s = 0;
    for (uint32_t c : k) s += a->GetValeur(c) != nullptr;
    benchmark::DoNotOptimize(s);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KCles));
}
void BM_StdMap_RemplirChercher(benchmark::State& AEtat) {
  const std::vector<uint32_t> k = Cles();
  for (auto _ : AEtat) {
    std::map<uint32_t, uint32_t> m;
    for (uint32_t c : k) m[c] = c;
    uint32_t s = 0;
    for (uint32_t c : k) {
      // find rather than operator[], so that a look-up can't insert. All keys were stored just
      // above, so the 0 for a missing key is not reached.
      auto it = m.find(c);
      s += it == m.end() ? 0 : it->second;
    }
    benchmark::DoNotOptimize(s);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * KCles));
}

BENCHMARK(BM_VecteurSemaine_Incrementer);
BENCHMARK(BM_TableauSemaine_Incrementer);
BENCHMARK(BM_VecteurSemaine_AjouterFiltre);
BENCHMARK(BM_TableauSemaine_AjouterFiltre);
BENCHMARK(BM_VecteurSemaine_OuEstPlusGrand);
BENCHMARK(BM_TableauSemaine_OuEstPlusGrand);
BENCHMARK(BM_MappingCardinalCardinal_RemplirChercher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationCardinalObjet_RemplirChercher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdMap_RemplirChercher)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_vecteurs_mappings
}  // namespace tessaron
