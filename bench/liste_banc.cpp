// The list grid's paint, offscreen: a full repaint of an 800 x 600 view of a
// 10-column list, and a one-row scroll followed by its repaint, at 1,000 and
// 100,000 rows, beside a QTableView painting the same texts from a plain
// table model of the same size (the baseline). Each cell's text is made
// from its row, as an owner's data cursor would give it.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <memory>
#include <string>

#include "console/controls/listes/VclListe.h"

namespace tessaron {
namespace banc_liste {
namespace {

// Ten columns of 76 pixels, the width both fixtures use, take 760 of the 800, which leaves 40
// over.
constexpr int KColonnes = 10;
constexpr int KLargeur = 800;
constexpr int KHauteur = 600;

// Both fixtures pass a one-based row and a zero-based column, so the first data cell is "L1 C0" in
// the list as in the table.
QString Texte(int ALigne, int ACol) {
  return QStringLiteral("L%1 C%2").arg(ALigne).arg(ACol);
}

class TModeleTableBanc : public QAbstractTableModel {
 public:
  explicit TModeleTableBanc(int ALignes) : FLignes(ALignes) {}
  // A valid parent has no rows: the model is flat, and Qt asks for the children of a cell through
  // the same method.
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : FLignes; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : KColonnes; }
  QVariant data(const QModelIndex& i, int ARole) const override {
    // The model's rows start at 0, hence the + 1 that matches the list's Element. Roles other than
    // the display text get an invalid variant, which leaves font, colours and alignment to the
    // view.
    return ARole == Qt::DisplayRole ? QVariant(Texte(i.row() + 1, i.column())) : QVariant();
  }
  QVariant headerData(int s, Qt::Orientation o, int ARole) const override {
    if (ARole != Qt::DisplayRole) return {};
    return o == Qt::Horizontal ? QVariant(QStringLiteral("Titre %1").arg(s)) : QVariant(s + 1);
  }

 private:
  int FLignes;
};

// A list of KColonnes columns whose cells write their row's text, the row
// followed through the cursor protocol.
struct TListeBanc {
  TKiVStringList Liste;
  // One-based data row the cursor stands on. The cell procedures read it in place of their own row
  // argument, so it must be set before a row is drawn.
  int32_t Element = 0;

  // The callbacks capture this, so the object must stay at the address where it was built.
  explicit TListeBanc(int ALignes) {
    for (int c = 0; c < KColonnes; ++c) {
      Liste.AjouterColonneProc(
          u"C" + std::u16string(1, char16_t(u'0' + c)), 76, {}, {},
          [this, c](TKiVStringList* s, int32_t, int32_t, TRect& r, TListKiVDrawState) {
            const QString t = Texte(Element, c);
            s->CanevasDessin()->TextOut(
                r.Left + 2, r.Top + 2,
                UStringView(reinterpret_cast<const char16_t*>(t.utf16()), size_t(t.size())));
          },
          {}, {});
    }
    // Turns a grid row, fixed rows included, into a data row: with one fixed row, grid row 1 gives
    // 1 - 1 + 1 = 1.
    Liste.SurAccederAuPremier = [this](TKiVListeModele& m, TListCoord c) {
      Element = c.Y - m.FixedRows() + 1;
      return true;
    };
    // The end of the data is not tested here; the row count given to DefinirNombreLignes is what
    // states it.
    Liste.SurAvancer = [this](TKiVListeModele&, TListCoord) { return ++Element > 0; };
    Liste.DefinirNombreLignes(ALignes, 0, 0);
    Liste.resize(KLargeur, KHauteur);
    Liste.show();
    // Handles the pending show and resize events now, so that the first timed iteration does not
    // pay for them.
    QApplication::processEvents();
  }
};

// The model is declared before the view because setModel takes no ownership: members are destroyed
// in reverse order, so the view goes first.
struct TTableBanc {
  TModeleTableBanc Modele;
  QTableView Vue;
  explicit TTableBanc(int ALignes) : Modele(ALignes) {
    Vue.setModel(&Modele);
    Vue.verticalHeader()->setDefaultSectionSize(19);
    // Fixed mode keeps each row at 19 pixels, with no measuring of contents.
    Vue.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Vue.horizontalHeader()->setDefaultSectionSize(76);
    Vue.resize(KLargeur, KHauteur);
    Vue.show();
    QApplication::processEvents();
  }
};

// One image serves all the benchmarks, allocated on the first call, so later iterations time the
// painting and not an allocation.
QImage& Image() {
  static QImage LImage(KLargeur, KHauteur, QImage::Format_RGB32);
  return LImage;
}

void BM_ListeRepeinte(benchmark::State& AEtat) {
  TListeBanc b(int(AEtat.range(0)));
  for (auto _ : AEtat) {
    // render paints the whole viewport into the image in a direct call, without waiting for a
    // paint event.
    b.Liste.viewport()->render(&Image());
    benchmark::DoNotOptimize(Image().constBits());
  }
}

void BM_ListeDefilementLigne(benchmark::State& AEtat) {
  const int n = int(AEtat.range(0));
  TListeBanc b(n);
  int32_t y = 1;
  for (auto _ : AEtat) {
    // With n = 1000, y climbs to 959 and then returns to 1, as 960 < 960 fails. Stopping 40 rows
    // before the end leaves room for the top row to move at each step.
    y = y + 1 < n - 40 ? y + 1 : 1;
    // The left column is passed back unchanged, so the move is vertical only.
    b.Liste.DeplacerTopLeft(b.Liste.TopLeft().X, y);
    b.Liste.viewport()->render(&Image());
    benchmark::DoNotOptimize(Image().constBits());
  }
}

void BM_TableRepeinte(benchmark::State& AEtat) {
  TTableBanc b(int(AEtat.range(0)));
  for (auto _ : AEtat) {
    b.Vue.viewport()->render(&Image());
    benchmark::DoNotOptimize(Image().constBits());
  }
}

void BM_TableDefilementLigne(benchmark::State& AEtat) {
  const int n = int(AEtat.range(0));
  TTableBanc b(n);
  int y = 0;
  for (auto _ : AEtat) {
    // Same walk as the list's, but scroll bar values start at 0: with n = 1000, y runs from 0 to
    // 959 and wraps to 0.
    y = y + 1 < n - 40 ? y + 1 : 0;
    b.Vue.verticalScrollBar()->setValue(y);
    b.Vue.viewport()->render(&Image());
    benchmark::DoNotOptimize(Image().constBits());
  }
}

// The view shows the same number of rows at both sizes, so a gap between the two times comes from
// the row count itself.
BENCHMARK(BM_ListeRepeinte)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableRepeinte)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListeDefilementLigne)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDefilementLigne)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_liste
}  // namespace tessaron

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform plugin when constructed. A value already
  // in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Built before Initialize so that Qt removes its own options from argv first; an argument
  // neither of them knows then ends the run with 1.
  QApplication LApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
