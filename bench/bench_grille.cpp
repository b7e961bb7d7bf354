// The grid's place and day arithmetic over a year of 52 weeks of the FRANCE
// grid (140 places over seven days): EstPlaceLibre for every place of the
// seven-day week, IndiceJourDeDate and RangJourOuvreDeDate for every day,
// each beside a lookup table filled once from the same grid, in ns per call.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_grille {
namespace {

constexpr int32_t KSemaines = 52;

IPtr<TParametresGrille> GrilleFrance() {
  auto g = Nouveau<TParametresGrille>(true);
  g->InitialiserValeursParDefaut();
  return g;
}

TDateTime PremierLundi() {
  return EncoderDate(2025, 9, 1);
}

void BM_Grille_EstPlaceLibre(benchmark::State& AEtat) {
  auto g = GrilleFrance();
  const uint32_t n = g->GetPlacesParSemaineComplete();
  for (auto _ : AEtat)
    for (int32_t s = 0; s < KSemaines; ++s)
      for (uint32_t p = 0; p < n; ++p) benchmark::DoNotOptimize(g->EstPlaceLibre(p));
  AEtat.SetItemsProcessed(AEtat.iterations() * KSemaines * n);
}
BENCHMARK(BM_Grille_EstPlaceLibre);

void BM_Grille_EstPlaceLibre_Table(benchmark::State& AEtat) {
  auto g = GrilleFrance();
  const uint32_t n = g->GetPlacesParSemaineComplete();
  std::vector<bool> LTable(n);
  for (uint32_t p = 0; p < n; ++p) LTable[p] = g->EstPlaceLibre(p);
  for (auto _ : AEtat)
    for (int32_t s = 0; s < KSemaines; ++s)
      for (uint32_t p = 0; p < n; ++p) benchmark::DoNotOptimize(static_cast<bool>(LTable[p]));
  AEtat.SetItemsProcessed(AEtat.iterations() * KSemaines * n);
}
BENCHMARK(BM_Grille_EstPlaceLibre_Table);

void BM_Grille_JoursDeDate(benchmark::State& AEtat) {
  auto g = GrilleFrance();
  const double LDebut = PremierLundi();
  for (auto _ : AEtat)
    for (int32_t j = 0; j < KSemaines * 7; ++j) {
      benchmark::DoNotOptimize(g->IndiceJourDeDate(LDebut + j));
      benchmark::DoNotOptimize(g->RangJourOuvreDeDate(LDebut + j));
    }
  AEtat.SetItemsProcessed(AEtat.iterations() * KSemaines * 7);
}
BENCHMARK(BM_Grille_JoursDeDate);

void BM_Grille_JoursDeDate_Table(benchmark::State& AEtat) {
  auto g = GrilleFrance();
  const double LDebut = PremierLundi();
  std::array<int32_t, 7> LIndice{}, LRang{};
  for (int32_t j = 0; j < 7; ++j) {
    LIndice[static_cast<size_t>(j)] = g->IndiceJourDeDate(LDebut + j);
    LRang[static_cast<size_t>(j)] = g->RangJourOuvreDeDate(LDebut + j);
  }
  for (auto _ : AEtat)
    for (int32_t j = 0; j < KSemaines * 7; ++j) {
      benchmark::DoNotOptimize(LIndice[static_cast<size_t>(j % 7)]);
      benchmark::DoNotOptimize(LRang[static_cast<size_t>(j % 7)]);
    }
  AEtat.SetItemsProcessed(AEtat.iterations() * KSemaines * 7);
}
BENCHMARK(BM_Grille_JoursDeDate_Table);

}  // namespace
}  // namespace banc_grille
}  // namespace tessaron
