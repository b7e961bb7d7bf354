// The list's text extraction and copy: what each cell draws becomes its
// field, rows follow the cursor protocol, the creation row is never copied,
// image-only cells ask the image callback, and the list gets back its
// drawing canvas and top-left whatever happens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/listes/VclListeExport.h"

namespace tessaron {
namespace {

// Checks list extraction from end to end: a recording canvas stands in for the screen, the columns
// draw onto it, and what they drew becomes quoted, tab-separated lines. This first test drives
// that canvas alone. The others share a fixture whose cursor callbacks move one element number
// that the data cells read back, so a row reads correctly only if the cursor was moved before its
// cells were drawn. Later tests swap single callbacks to draw images, record the scroll position
// or throw, then compare the lines and the list's state.
TEST(CanvasExportCSV, TextesEtGraphique) {
  essai::ApplicationQt();
  TCanvasExportCSV c;
  TBitmap b(2, 2);
  c.TextOut(0, 0, u"a");
  TRect r{0, 0, 50, 20};
  c.DrawText(u"mesure", r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(r.Width(), 0) << "measured, not written down";
  c.FillRect({0, 0, 10, 10});
  // Measuring with DT_CALCRECT rewrites the rectangle, so it is set again before the real draw.
  r = {0, 0, 50, 20};
  EXPECT_GT(c.DrawText(u"b&c", r, DT_SINGLELINE), 0);
  c.TextRect({0, 0, 5, 5}, 0, 0, u"d");
  // Three calls give three texts joined by one blank. The ampersand stays as written, and neither
  // the measured text nor the FillRect leaves a trace.
  EXPECT_EQ(c.GetTexte(), u"a b&c d");
  EXPECT_EQ(c.Graphic(), nullptr);
  c.StretchDraw({0, 0, 9, 9}, b);
  EXPECT_EQ(c.Graphic(), &b);
  // Clearing first matters: otherwise the bitmap recorded by StretchDraw would still be there and
  // the Draw check below would prove nothing.
  c.ViderInfos();
  EXPECT_EQ(c.GetTexte(), u"");
  EXPECT_EQ(c.Graphic(), nullptr);
  c.Draw(1, 1, b);
  EXPECT_EQ(c.Graphic(), &b);
}

// Columns A, B, C over the data below; the cursor protocol moves FElement,
// which the data cells read, as an owner's cursor.
class VclListeExport : public ::testing::Test {
 protected:
  VclListeExport() {
    essai::ApplicationQt();
    for (auto n : {u"A", u"B", u"C"}) l.AjouterColonneProc(n, 40, {}, {}, {}, {}, {});
    l.SetFixedCols(0);
    for (int32_t n = 1; n <= 3; ++n) {
      // Colonne(n) counts from 1 over all the columns, while ACol counts from 0 over the displayed
      // ones: with B hidden, C is drawn with ACol 1.
      Colonne(n).ProcedureDrawCell = [this](TKiVStringList* s, int32_t ACol, int32_t ARow, TRect& r,
                                            TListKiVDrawState) {
        FDessins.push_back({ARow, FElement});
        const UString& t = FDonnees.at(size_t(FElement - 1)).at(size_t(ACol));
        // An empty value draws nothing at all, which is how the tests get an empty field.
        if (!t.empty()) s->CanevasDessin()->TextOut(r.Left + 2, r.Top + 1, t);
      };
      Colonne(n).ProcedureDrawCellTitre = [](TKiVStringList* s, int32_t ACol, int32_t, TRect& r,
                                             TListKiVDrawState) {
        TRect t = r;
        s->CanevasDessin()->DrawText(s->GetNomColParRangAffiche(ACol + 1), t,
                                     DT_SINGLELINE | DT_END_ELLIPSIS);
      };
      Colonne(n).ProcedureDrawCellCreation = [](TKiVStringList* s, int32_t, int32_t, TRect& r,
                                                TListKiVDrawState) {
        s->CanevasDessin()->TextOut(r.Left, r.Top, u"nouveau");
      };
    }
    l.SurSauverPointeurs = [this](TKiVListeModele&) { ++FSauver; };
    l.SurRestaurerPointeurs = [this](TKiVListeModele&) { ++FRestaurer; };
    l.SurAccederAuPremier = [this](TKiVListeModele& m, TListCoord c) {
      // Turns a grid row into a 1-based element: with two fixed rows, row 2 gives 2 - 2 + 1 = 1.
      FElement = c.Y - m.FixedRows() + 1;
      return true;
    };
    l.SurAvancer = [this](TKiVListeModele&, TListCoord) { return ++FElement > 0; };
    Donnees({{u"1", u"x", u"y"}, {u"2", u"", u"z"}});
  }
  // Changes the data and the row count together, because the data cells index FDonnees with at(),
  // which throws when out of range.
  void Donnees(std::vector<std::vector<UString>> ADonnees) {
    FDonnees = std::move(ADonnees);
    l.DefinirNombreLignes(int32_t(FDonnees.size()), 0, 0);
  }
  TInfoColonneCallbacks& Colonne(int32_t n) {
    return static_cast<TInfoColonneCallbacks&>(*l.Colonne(n));
  }
  std::vector<UString> Lignes(QObject* AContexte = nullptr,
                              const TSurAccederHintEvent& ASurImage = {}) {
    return ExtraireTexteListe(l, u'\t', AContexte, ASurImage).Lignes;
  }

  TKiVStringList l;
  std::vector<std::vector<UString>> FDonnees;
  // 1-based once the cursor is placed. At 0, a data cell would index size_t(-1) and throw.
  int32_t FElement = 0;
  int FSauver = 0, FRestaurer = 0;
  std::vector<std::pair<int32_t, int32_t>> FDessins;  // (grid row, element) of each data cell
};

TEST_F(VclListeExport, TitresPuisDonneesSansLaLigneDeCreation) {
  // Row 0 is the title and row 1 the creation row, so data starts at row 2. If the creation row
  // were extracted, "nouveau" would show up in the lines.
  l.SetFixedRows(2);
  l.SetKiVOptions({AvecCreation});
  Donnees({{u"1", u"x", u"y"}, {u"2", u"", u"z"}});
  const TExtractionListe e = ExtraireTexteListe(l, u'\t');
  EXPECT_EQ(e.Lignes, (std::vector<UString>{u"A\tB\tC", u"1\tx\ty", u"2\t\tz"}));
  EXPECT_EQ(e.NombreColonnes, 3);
  EXPECT_EQ(FSauver, 1);
  EXPECT_EQ(FRestaurer, 1);
  for (auto [LRangee, LElement] : FDessins)
    EXPECT_EQ(LElement, LRangee - 1) << "the cursor on the row drawn";
  // Two data rows of three columns, each cell drawn exactly once.
  EXPECT_EQ(FDessins.size(), 6u);
}

TEST_F(VclListeExport, OrdreAffichageEtGuillemets) {
  l.SetColVisibleParNom(u"B", false);
  // With B hidden, each data row holds two values, for A and C. A blank, a tab or a quote makes a
  // field quoted, and inner quotes are doubled; the empty last field stays bare after its
  // separator.
  Donnees({{u"a b", u"c\td"}, {u"dit \"oui\"", u""}});
  EXPECT_EQ(Lignes(),
            (std::vector<UString>{u"A\tC", u"\"a b\"\t\"c\td\"", u"\"dit \"\"oui\"\"\"\t"}));
  l.SetColVisibleParNom(u"C", false);
  // Only A is left, so the row is a single empty field, written as a pair of quotes instead of an
  // empty line.
  Donnees({{u""}});
  EXPECT_EQ(Lignes(), (std::vector<UString>{u"A", u"\"\""})) << "one empty field";
}

TEST_F(VclListeExport, DeuxTextesDansUneCellule) {
  Colonne(2).ProcedureDrawCell = [](TKiVStringList* s, int32_t, int32_t, TRect& r,
                                    TListKiVDrawState) {
    s->CanevasDessin()->TextOut(r.Left, r.Top, u"a");
    TRect t = r;
    // Right alignment changes nothing: the texts are joined in the order of the calls.
    s->CanevasDessin()->DrawText(u"b", t, DT_SINGLELINE | DT_RIGHT);
  };
  EXPECT_EQ(Lignes()[1], u"1\t\"a b\"\ty") << "the cell's text \"a b\", quoted for its blank";
}

// Column B draws only an image, in its title and data cells; row 2 of C
// draws an image and a text.
TEST_F(VclListeExport, CellulesImage) {
  TBitmap b(4, 4);
  auto Image = [&](TKiVStringList* s, int32_t, int32_t, TRect& r, TListKiVDrawState) {
    s->CanevasDessin()->Draw(r.Left, r.Top, b);
  };
  Colonne(2).ProcedureDrawCell = Image;
  Colonne(2).ProcedureDrawCellTitre = Image;
  Colonne(3).ProcedureDrawCell = [&](TKiVStringList* s, int32_t, int32_t ARow, TRect& r,
                                     TListKiVDrawState) {
    s->CanevasDessin()->Draw(r.Left, r.Top, b);
    // ARow is the grid row, so 2 is the second data row below the single title row.
    if (ARow == 2) s->CanevasDessin()->TextOut(r.Left, r.Top, u"texte");
  };
  EXPECT_EQ(Lignes(), (std::vector<UString>{u"A\t\tC", u"1\t\t", u"2\t\ttexte"}))
      << "no callback: empty";

  QObject LContexte;
  std::vector<std::string> LAppels;
  auto LSurImage = [&](QObject* Sender, int32_t AColonne, int32_t ALigne, UString& ANomCol,
                       int32_t& ALargeurSup) {
    EXPECT_EQ(Sender, &LContexte);
    EXPECT_EQ(ALargeurSup, 0);
    LAppels.push_back(VersUtf8(ANomCol) + std::to_string(AColonne) + ":" + std::to_string(ALigne));
    return UString(u"hint ") + ANomCol;
  };
  EXPECT_EQ(
      Lignes(&LContexte, LSurImage),
      (std::vector<UString>{u"A\t\tC", u"1\t\"hint B\"\t\"hint C\"", u"2\t\"hint B\"\ttexte"}));
  // The callback gets a 1-based column: "B2:1" is column 2, row 1. "C3:2" is absent because that
  // cell also drew a text, which wins over its image.
  EXPECT_EQ(LAppels, (std::vector<std::string>{"B2:1", "C3:1", "B2:2"}))
      << "never for the title row";
}

TEST_F(VclListeExport, TopLeftEtCanevasRestaures) {
  l.SetFixedCols(1);
  Donnees(std::vector<std::vector<UString>>(30, {u"a", u"b", u"c"}));
  l.resize(60, 80);
  l.show();
  QApplication::processEvents();
  l.DeplacerTopLeft(2, 20);
  const TListCoord LAvant = l.TopLeft();
  // Makes sure the list really scrolled; otherwise finding the same top-left afterwards would
  // prove nothing.
  ASSERT_EQ(LAvant.Y, 20);
  TCanvas LPeinture(nullptr);
  l.SetCanevasDessin(&LPeinture);
  std::vector<TListCoord> LPendant;
  Colonne(2).ProcedureDrawCell = [&](TKiVStringList* s, int32_t, int32_t, TRect&,
                                     TListKiVDrawState) { LPendant.push_back(s->TopLeft()); };
  // The title and all 30 rows, though the small window shows only a few.
  EXPECT_EQ(Lignes().size(), 31u);
  EXPECT_EQ(LPendant.front(), (TListCoord{1, 1})) << "every row and column counts";
  EXPECT_EQ(l.TopLeft(), LAvant);
  EXPECT_EQ(l.CanevasDessin(), &LPeinture);

  // A failing cursor ends the extraction, the list put back all the same.
  l.SurAvancer = [](TKiVListeModele&, TListCoord ACoord) -> bool {
    // Throws between rows, in the cursor and not in a cell. FElement no longer advances here,
    // which is harmless since the 30 rows are alike.
    if (ACoord.Y == 5) throw std::runtime_error("curseur");
    return true;
  };
  EXPECT_THROW(Lignes(), std::runtime_error);
  EXPECT_EQ(l.TopLeft(), LAvant);
  EXPECT_EQ(l.CanevasDessin(), &LPeinture);
  // LPeinture dies with this test body, before the fixture's list, which must not keep a pointer
  // to it.
  l.SetCanevasDessin(nullptr);
}

// Unlike a failing cursor, an exception from a cell's drawing is contained: the text drawn before
// it is kept ("début"), and the next cells and rows are still extracted.
TEST_F(VclListeExport, UneCelluleEnEchecNeFinitQuElle) {
  Colonne(2).ProcedureDrawCell = [](TKiVStringList* s, int32_t, int32_t ARow, TRect& r,
                                    TListKiVDrawState) {
    s->CanevasDessin()->TextOut(r.Left, r.Top, u"début");
    if (ARow == 1) throw std::runtime_error("cellule");
    s->CanevasDessin()->TextOut(r.Left, r.Top, u"fin");
  };
  EXPECT_EQ(Lignes(), (std::vector<UString>{u"A\tB\tC", u"1\tdébut\ty", u"2\t\"début fin\"\tz"}));
  EXPECT_EQ(FRestaurer, 1);
}

// Minimal multi-list exporter whose fixed text shows which separator it was given and that its
// result is copied unchanged.
class TExportMultiListesEssai : public TObjetInterfacable,
                                public virtual IGestionExportCSVMultiListes {
 public:
  TS_CLASSE(TExportMultiListesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionExportCSVMultiListes)
  TExportMultiListesEssai() : TObjetInterfacable(true) {}
  UString TexteExportCSV(char16_t ASeparateur) override {
    return UString(u"x") + ASeparateur + u"y\r\n";
  }
};

TEST_F(VclListeExport, CopieDansLePressePapiers) {
  CopierListe(l);
  // Every line ends with CR LF, the last one included.
  EXPECT_EQ(DepuisQString(QApplication::clipboard()->text()), u"A\tB\tC\r\n1\tx\ty\r\n2\t\tz\r\n");
  auto LMulti = Nouveau<TExportMultiListesEssai>();
  // When an exporter is passed, its text replaces the list's own lines.
  CopierListe(l, nullptr, {}, LMulti.get());
  EXPECT_EQ(DepuisQString(QApplication::clipboard()->text()), u"x\ty\r\n");
}

}  // namespace
}  // namespace tessaron
