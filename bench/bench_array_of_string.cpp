// Serialisable arrays of texts: sorting, self-sorted additions and searches
// by bisection over the names of a school (2,000 and 20,000 texts). The
// baselines are std::sort, std::lower_bound and sorted std::vector insertion
// with the same comparison of texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "foundation/serialisation/ArrayOfString.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_array_of_string {
namespace {

// Times sorting, sorted insertion and search in TArrayOfString, each beside the standard algorithm
// on a std::vector. Noms builds the same texts at every run, and Avant compares them with the 0
// and nullptr that Trier also receives. Sorting works in place, so both sort benchmarks refill
// their data with the clock stopped, while the insertion benchmarks start each pass from an empty
// container. The search benchmarks sort once, then time one search per iteration.
std::vector<UString> Noms(size_t n) {
  static const char16_t* KRacines[] = {u"Martin",  u"Bernard", u"Dubois", u"Thomas", u"Robert",
                                       u"Richard", u"Petit",   u"Durand", u"Leroy",  u"Moreau"};
  std::vector<UString> r;
  uint32_t x = 12345;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    // The root comes from the high bits, as the low bits of this generator follow short cycles.
    // The first x is 3554416254: x >> 16 is 54236, whose last digit 6 picks Petit, and the
    // remainder 16254 gives Petit-16254. Nothing prevents two equal texts.
    r.push_back(UString(KRacines[(x >> 16) % 10]) + u"-" + U(std::to_string(x % 100000)));
  }
  return r;
}

using PTableau = IPtr<TArrayOfString>;

bool Avant(const UString& a, const UString& b) {
  // Equal texts give false, the strict order that std::sort and std::lower_bound require.
  return TMethodesString::Comparer(a, b, 0, nullptr) < 0;
}

void BM_ArrayOfString_Trier(benchmark::State& AEtat) {
  const auto LNoms = Noms(static_cast<size_t>(AEtat.range(0)));
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    PTableau t = Nouveau<TArrayOfString>(0, 100);
    for (const auto& n : LNoms) t->Ajouter(n);
    AEtat.ResumeTiming();
    t->Trier(0, nullptr);
    benchmark::DoNotOptimize(t->GetElement(0));
  }
}
BENCHMARK(BM_ArrayOfString_Trier)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_Reference_StdSort(benchmark::State& AEtat) {
  const auto LNoms = Noms(static_cast<size_t>(AEtat.range(0)));
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto v = LNoms;
    AEtat.ResumeTiming();
    std::sort(v.begin(), v.end(), Avant);
    benchmark::DoNotOptimize(v.front());
  }
}
BENCHMARK(BM_Reference_StdSort)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ArrayOfString_AjouterToujoursTrie(benchmark::State& AEtat) {
  const auto LNoms = Noms(static_cast<size_t>(AEtat.range(0)));
  for (auto _ : AEtat) {
    PTableau t = Nouveau<TArrayOfString>(0, 100);
    t->SetToujoursTrie(true);
    for (const auto& n : LNoms) t->Ajouter(n);
    benchmark::DoNotOptimize(t->GetNombreElements());
  }
}
BENCHMARK(BM_ArrayOfString_AjouterToujoursTrie)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

void BM_Reference_InsertionTriee(benchmark::State& AEtat) {
  const auto LNoms = Noms(static_cast<size_t>(AEtat.range(0)));
  for (auto _ : AEtat) {
    std::vector<UString> v;
    // Equal texts are kept, the new one placed before the others; v stays sorted after each
    // insertion, which the next lower_bound needs.
    for (const auto& n : LNoms) v.insert(std::lower_bound(v.begin(), v.end(), n, Avant), n);
    benchmark::DoNotOptimize(v.size());
  }
}
BENCHMARK(BM_Reference_InsertionTriee)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ArrayOfString_Trouver(benchmark::State& AEtat) {
  const auto LNoms = Noms(static_cast<size_t>(AEtat.range(0)));
  PTableau t = Nouveau<TArrayOfString>(0, 100);
  for (const auto& n : LNoms) t->Ajouter(n);
  t->Trier(0, nullptr);
  size_t i = 0;
  for (auto _ : AEtat) {
    int32_t LPos = 0;
    // The names are searched in their generated order, starting over after the last; each is in
    // the array.
    benchmark::DoNotOptimize(t->Trouver(LNoms[i++ % LNoms.size()], LPos, true, 0));
  }
}
BENCHMARK(BM_ArrayOfString_Trouver)->Arg(2000)->Arg(20000);

void BM_Reference_LowerBound(benchmark::State& AEtat) {
  const auto LNoms = Noms(static_cast<size_t>(AEtat.range(0)));
  // The copy is sorted and LNoms is not, so the searches jump about in v.
  auto v = LNoms;
  std::sort(v.begin(), v.end(), Avant);
  size_t i = 0;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
        std::lower_bound(v.begin(), v.end(), LNoms[i++ % LNoms.size()], Avant));
}
BENCHMARK(BM_Reference_LowerBound)->Arg(2000)->Arg(20000);

}  // namespace
}  // namespace banc_array_of_string
}  // namespace tessaron
