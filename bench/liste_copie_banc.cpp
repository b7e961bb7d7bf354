// The list grid's copy, offscreen: 50,000 rows of 10 columns whose cells
// write their text from a table of data, the owner's cursor following the
// rows, extracted and put on the clipboard as tab-separated CR LF lines,
// beside the same text built straight from the data (the baseline).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <cstdio>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/listes/VclListeExport.h"
#include "console/controls/modeles/TexteDelimite.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {
namespace banc_liste_copie {
namespace {

constexpr int KColonnes = 10;
// Number of data rows, the titles not counted; it also scales the items-per-second figure.
constexpr int KLignes = 50000;

UString Texte(int ALigne, int ACol) {
  return DepuisUtf8("L" + std::to_string(ALigne) + " C" + std::to_string(ACol));
}

// The titles, then the data rows, as the owner keeps them.
const std::vector<std::vector<UString>>& Donnees() {
  // Built once, on the first call. Row 0 holds the titles, so data row l sits at index l and the
  // one-based Element indexes the table without a shift.
  static const std::vector<std::vector<UString>> d = [] {
    std::vector<std::vector<UString>> r(KLignes + 1);
    for (int c = 0; c < KColonnes; ++c) r[0].push_back(u"Titre" + UString(1, char16_t(u'0' + c)));
    for (int l = 1; l <= KLignes; ++l)
      for (int c = 0; c < KColonnes; ++c) r[size_t(l)].push_back(Texte(l, c));
    return r;
  }();
  return d;
}

struct TListeBanc {
  TKiVStringList Liste;
  // Index into Donnees(), from 1 to KLignes while rows are read. The cell procedures use it
  // unchecked, so the cursor callbacks must keep it in that range.
  int32_t Element = 0;

  TListeBanc() {
    Liste.SetFixedCols(0);
    for (int c = 0; c < KColonnes; ++c) {
      // The cell's text follows Element, not the row argument, so the cursor must have been moved
      // to the row first.
      auto Cellule = [this, c](TKiVStringList* s, int32_t, int32_t, TRect& r, TListKiVDrawState) {
        s->CanevasDessin()->TextOut(r.Left + 2, r.Top + 2, Donnees()[size_t(Element)][size_t(c)]);
      };
      // The title is always row 0 of the data and does not depend on the cursor.
      auto Titre = [c](TKiVStringList* s, int32_t, int32_t, TRect& r, TListKiVDrawState) {
        s->CanevasDessin()->TextOut(r.Left + 2, r.Top + 2, Donnees()[0][size_t(c)]);
      };
      Liste.AjouterColonneProc(Donnees()[0][size_t(c)], 76, {}, {}, Cellule, {}, Titre);
    }
    Liste.SurAccederAuPremier = [this](TKiVListeModele& m, TListCoord c) {
      // With one fixed row, grid row 50,000 gives 50,000, the last index of the table.
      Element = c.Y - m.FixedRows() + 1;
      return true;
    };
    Liste.SurAvancer = [this](TKiVListeModele&, TListCoord) { return ++Element > 0; };
    Liste.DefinirNombreLignes(KLignes, 0, 0);
    Liste.resize(800, 600);
  }
};

// Titles first, then the data, with CR LF after each line including the last; the list's copy has
// to match this character for character.
UString TexteDepuisDonnees() {
  UString r;
  for (const auto& l : Donnees()) {
    AjouterTexteDelimite(r, l, u'\t');
    r += u"\r\n";
  }
  return r;
}

void BM_CopieListe(benchmark::State& AEtat) {
  TListeBanc b;
  // Compared once before timing, since a figure for a copy with the wrong text would mean nothing.
  // SkipWithError does not leave the function, hence the return.
  if (TexteCopieListe(b.Liste) != TexteDepuisDonnees()) {
    AEtat.SkipWithError("the copy differs from the data's text");
    return;
  }
  for (auto _ : AEtat) {
    CopierListe(b.Liste);
    // The result goes to the clipboard rather than to a local, so the barrier is on memory as a
    // whole.
    benchmark::ClobberMemory();
  }
  // Counts 50,000 rows per iteration; the title line is copied too but not counted.
  AEtat.SetItemsProcessed(AEtat.iterations() * KLignes);
}

void BM_TexteDepuisDonnees(benchmark::State& AEtat) {
  // Builds the table before the loop; otherwise the first iteration would also pay for its 500,000
  // cell texts.
  Donnees();
  for (auto _ : AEtat) {
    UString t = TexteDepuisDonnees();
    benchmark::DoNotOptimize(t.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KLignes);
}

BENCHMARK(BM_CopieListe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexteDepuisDonnees)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_liste_copie
}  // namespace tessaron

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The widgets and the clipboard need a live QApplication, so it is built before any benchmark
  // runs.
  QApplication LApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
