// The skinned list's bars over the list model, at 1,000 and 100,000 data
// rows, with every row at the default height and with one row set (the
// prefix-sum path): a layout (parts, both bars, ranges, free zone) beside
// the list's own paint geometry, and a 1,000-position thumb drag (each
// position turned into a top row, the row shown, the bar read again) beside
// the same 1,000 top rows moved to directly. Both should stay flat in the
// row count.
#include <benchmark/benchmark.h>

#include <vector>

#include "console/controls/modeles/ListeSkinGeometrie.h"
#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {
namespace banc_liste_skin {
namespace {

constexpr int32_t KPositions = 1000;

// A 10-column list in an 800 x 600 client, as the skinned list's inner list.
struct TListeSkinBanc {
  TKiVListeModele Liste;
  TListeSkinBanc(int32_t ALignes, bool AHauteurDefinie) {
    Liste.SetColCount(10);
    Liste.SetDefaultColWidth(76);
    Liste.SetRowCount(ALignes + 1);
    if (AHauteurDefinie) Liste.SetRowHeight(ALignes / 2, 40);
    Liste.DefinirClient(782, 582);
  }
  std::vector<int32_t> Positions() const {
    const TEtatAscenseur e = AscenseurVertical(Liste);
    std::vector<int32_t> p(KPositions);
    for (int32_t i = 0; i < KPositions; ++i)
      p[size_t(i)] = 1 + int32_t(int64_t(e.PositionMax() - 1) * i / (KPositions - 1));
    return p;
  }
};

void Disposer(const TKiVListeModele& l, benchmark::State&) {
  const TDispositionListeSkin d = DisposerListeSkin(800, 616, true, true, true);
  TContenuBarreV v;
  v.Cle = v.Crayon = v.Poubelle = v.Copier = v.SansCumul = true;
  v.NombreNiveaux = 3;
  benchmark::DoNotOptimize(DisposerBarreV(17, d.BarreVerticale->Height(), v));
  benchmark::DoNotOptimize(DisposerBarreH(d.BarreHorizontale->Width(), 17, {20, 50, 0, true}));
  benchmark::DoNotOptimize(AscenseurVertical(l));
  benchmark::DoNotOptimize(AscenseurHorizontal(l));
  benchmark::DoNotOptimize(PanneauZoneLibre(l, true, true, 15));
}

void BM_ListeSkinDisposition(benchmark::State& s) {
  TListeSkinBanc b(int32_t(s.range(0)), s.range(1) != 0);
  for (auto _ : s) Disposer(b.Liste, s);
}

void BM_ListeSkinDispositionBase(benchmark::State& s) {
  TListeSkinBanc b(int32_t(s.range(0)), s.range(1) != 0);
  for (auto _ : s) benchmark::DoNotOptimize(b.Liste.CalculerGeometrie());
}

void BM_ListeSkinPouce(benchmark::State& s) {
  TListeSkinBanc b(int32_t(s.range(0)), s.range(1) != 0);
  const std::vector<int32_t> p = b.Positions();
  for (auto _ : s) {
    for (int32_t x : p) {
      b.Liste.DeplacerTopLeft(0, LigneSousPouce(b.Liste, x));
      benchmark::DoNotOptimize(AscenseurVertical(b.Liste));
    }
  }
  s.SetItemsProcessed(s.iterations() * KPositions);
}

void BM_ListeSkinPouceBase(benchmark::State& s) {
  TListeSkinBanc b(int32_t(s.range(0)), s.range(1) != 0);
  std::vector<int32_t> lignes;
  for (int32_t x : b.Positions()) lignes.push_back(LigneSousPouce(b.Liste, x));
  for (auto _ : s) {
    for (int32_t r : lignes) {
      b.Liste.DeplacerTopLeft(0, r);
      benchmark::DoNotOptimize(b.Liste.TopLeft());
    }
  }
  s.SetItemsProcessed(s.iterations() * KPositions);
}

void Tailles(benchmark::internal::Benchmark* b) {
  for (int64_t n : {1000, 100000})
    for (int64_t h : {0, 1}) b->Args({n, h});
  b->ArgNames({"lignes", "hauteur"});
}

BENCHMARK(BM_ListeSkinDisposition)->Apply(Tailles);
BENCHMARK(BM_ListeSkinDispositionBase)->Apply(Tailles);
BENCHMARK(BM_ListeSkinPouce)->Apply(Tailles);
BENCHMARK(BM_ListeSkinPouceBase)->Apply(Tailles);

}  // namespace
}  // namespace banc_liste_skin
}  // namespace tessaron
