// The list grid's Shift-click range: the selection {1} extended by a
// Shift-click on the last of 100,000 data rows (each row asked through
// RequeteSelection, unassigned, then the selection notified), beside
// inserting the same numbers one by one in a sorted std::vector (the
// baseline).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_liste_selection {
namespace {

constexpr int32_t KLignes = 100000;

void BM_ListePlageMajuscule(benchmark::State& AEtat) {
  TKiVListeModele m;
  m.DefinirNombreLignes(KLignes, 0, 0);
  m.DefinirClient(800, 600);
  TypeEnsembleCardinal LDepart;
  LDepart.Add(1);
  for (auto _ : AEtat) {
    m.DefinirSelection(LDepart);
    m.SelectionnerPlage(1, m.FixedRows() + KLignes - 1);
    benchmark::DoNotOptimize(m.NombreLignesSelectionnees());
  }
  if (m.NombreLignesSelectionnees() != KLignes) AEtat.SkipWithError("range not selected");
}

void BM_VecteurTrieInsertions(benchmark::State& AEtat) {
  std::vector<uint32_t> v;
  for (auto _ : AEtat) {
    v.clear();
    v.push_back(1);
    for (uint32_t r = 1; r <= uint32_t(KLignes); ++r) {
      auto i = std::lower_bound(v.begin(), v.end(), r);
      if (i == v.end() || *i != r) v.insert(i, r);
    }
    benchmark::DoNotOptimize(v.data());
  }
}

BENCHMARK(BM_ListePlageMajuscule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VecteurTrieInsertions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_liste_selection
}  // namespace tessaron
