// The list grid's model without a window: defaults, the setter rules of the
// counts, sizes and options, the bounds checked before allocating, the
// requests, the selection, the geometry and the cursor protocol of a paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {
namespace {

// Turns the outcome of an action into text, so a table can list refusals and successes in the same
// column: the message of an EInvalidListOperation, or the marker "(aucune erreur)" when nothing is
// thrown. Any other exception type is not caught here and fails the test.
UString TexteErreurListe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EInvalidListOperation& e) {
    return e.Message();
  }
  return u"(aucune erreur)";
}

TEST(VclListeModele, ValeursParDefaut) {
  TKiVListeModele m;
  EXPECT_EQ(m.ColCount(), 5);
  EXPECT_EQ(m.RowCount(), 5);
  EXPECT_EQ(m.FixedCols(), 1);
  EXPECT_EQ(m.RightFixedCols(), 0);
  EXPECT_EQ(m.FixedRows(), 1);
  EXPECT_EQ(m.DefaultColWidth(), 64);
  EXPECT_EQ(m.DefaultRowHeight(), 19);
  EXPECT_EQ(m.DefaultMinColWidth(), 5);
  EXPECT_EQ(m.ListLineWidth(), 1);
  // The three positions start on the first cell past the fixed ones: one fixed column and one
  // fixed row give (1, 1).
  EXPECT_EQ(m.TopLeft(), (TListCoord{1, 1}));
  EXPECT_EQ(m.Courant(), (TListCoord{1, 1}));
  EXPECT_EQ(m.Ancre(), (TListCoord{1, 1}));
  // The set value in the options' ordinal order.
  TListOptions o = m.Options();
  // The set is read as a bit field, low byte first: 2079 = 31 + 2048, so ordinals 0 to 4 and
  // ordinal 11 are set. Reordering the enumeration would change this number even with the same
  // options.
  EXPECT_EQ(o.Octets()[0] | (o.Octets()[1] << 8), 2079);
  EXPECT_EQ(m.KiVOptions(), TKiVOptions{AvecMultiSelec});
  EXPECT_EQ(m.FixedColor(), TColor(clBtnFace));
  EXPECT_EQ(m.CreateColor(), TColor(0x00FFFF80));
  EXPECT_EQ(m.Color(), TColor(clWindow));
  EXPECT_TRUE(m.Editable());
  EXPECT_EQ(m.ScrollBars(), ssBoth);
  EXPECT_EQ(m.BorderStyle(), bsSingle);
  // Outside skinned mode the setters store nothing.
  m.SetCouleurSelection(clRed);
  // The mode is turned on only after the red was set, so clHighlight below shows that the earlier
  // value was dropped and not merely hidden until now.
  m.SetModeHabille(true);
  EXPECT_EQ(m.CouleurSelection(), TColor(clHighlight));
  EXPECT_EQ(m.CouleurZoneVide(), TColor(clWindow));
  EXPECT_EQ(m.CouleurLignes(), TColor(clSilver));
  EXPECT_EQ(m.CouleurLignesFixes(), TColor(clBlack));
  EXPECT_EQ(m.CouleurTexteFixe(), TColor(clBlack));
  EXPECT_EQ(m.CouleurTexteCreation(), TColor(clBlack));
  m.SetCouleurLignes(clRed);
  EXPECT_EQ(m.CouleurLignes(), TColor(clRed));
  // Leaving the mode brings the default colour back to the reader, although red was accepted while
  // it was on.
  m.SetModeHabille(false);
  EXPECT_EQ(m.CouleurLignes(), TColor(clSilver));
}

// Resizing the grid: the fixed counts follow the new counts.
TEST(VclListeModele, NombreDeColonnesEtDeLignes) {
  struct Cas {
    int32_t Fixes, Droites, Valeur;
    int32_t ColCount, FixesApres, DroitesApres;
  };
  // A negative count becomes 1, while 0 is kept as 0. The left fixed columns are cut to leave one
  // other column: 3 fixed in 3 columns become 2. The right ones are dropped altogether when both
  // sides no longer leave a free column: 1 + 2 in 3 columns gives 1 + 0, but in 4 columns both
  // stay.
  const Cas LCas[] = {
      {1, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {1, 0, -3, 1, 0, 0}, {3, 0, 3, 3, 2, 0},
      {1, 2, 3, 3, 1, 0}, {1, 2, 4, 4, 1, 2}, {2, 1, 2, 2, 1, 0},  {1, 0, 10, 10, 1, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Fixes << "+" << c.Droites << " -> " << c.Valeur);
    TKiVListeModele m;
    m.SetColCount(6);
    m.SetFixedCols(c.Fixes);
    m.SetRightFixedCols(c.Droites);
    m.SetColCount(c.Valeur);
    EXPECT_EQ(m.ColCount(), c.ColCount);
    EXPECT_EQ(m.FixedCols(), c.FixesApres);
    EXPECT_EQ(m.RightFixedCols(), c.DroitesApres);
  }
  TKiVListeModele m;
  m.SetRowCount(-2);
  EXPECT_EQ(m.RowCount(), 1);
  // Rows differ from columns here: a grid reduced to its single row may keep that row fixed, where
  // a single column ends with no fixed column.
  EXPECT_EQ(m.FixedRows(), 1);
  m.SetRowCount(10);
  m.SetFixedRows(4);
  m.SetRowCount(2);
  // The 4 fixed rows are capped at the new count, not at one less.
  EXPECT_EQ(m.FixedRows(), 2);
}

// The cases run on a default model of 5 columns and 5 rows, with one of each fixed. The limits
// differ by setter: SetFixedCols refuses a total equal to the column count, while
// SetRightFixedCols and SetFixedRows accept equality and refuse only beyond it.
TEST(VclListeModele, ComptesFixesRefuses) {
  const UString LIndice = u"Indice de grille hors limites";
  const UString LColonnes =
      u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
  const UString LLignes = u"Le nombre de lignes fixes doit être inférieur au nombre de lignes";
  struct Cas {
    const char* Nom;
    std::function<void(TKiVListeModele&)> Action;
    UString Texte;
  };
  const Cas LCas[] = {
      {"FixedCols -1", [](auto& m) { m.SetFixedCols(-1); }, LIndice},
      {"RightFixedCols -1", [](auto& m) { m.SetRightFixedCols(-1); }, LIndice},
      {"FixedRows -1", [](auto& m) { m.SetFixedRows(-1); }, LIndice},
      {"FixedCols = ColCount", [](auto& m) { m.SetFixedCols(5); }, LColonnes},
      {"FixedCols + Right = ColCount",
       [](auto& m) {
         // The right count goes first because 2 + 1 is accepted in 5 columns; the refusal then
         // comes from SetFixedCols, whose 3 + 2 reaches the column count.
         m.SetRightFixedCols(2);
         m.SetFixedCols(3);
       },
       LColonnes},
      {"Right + Fixed > ColCount", [](auto& m) { m.SetRightFixedCols(5); }, LColonnes},
      {"Right + Fixed = ColCount", [](auto& m) { m.SetRightFixedCols(4); }, u"(aucune erreur)"},
      {"FixedRows = RowCount", [](auto& m) { m.SetFixedRows(5); }, u"(aucune erreur)"},
      {"FixedRows = RowCount + 1", [](auto& m) { m.SetFixedRows(6); }, LLignes},
      {"width of column 5", [](auto& m) { m.SetColWidth(5, 10); }, LIndice},
      {"height of row -1", [](auto& m) { m.SetRowHeight(-1, 10); }, LIndice},
      {"current cell outside", [](auto& m) { m.DeplacerCourant(0, 5); }, LIndice},
      {"removing 3 of 2 rows", [](auto& m) { m.ModifierLignesOuColonnes(false, 3, -3); },
       u"Trop de lignes ou colonnes supprimées"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new model for each case, since an accepted action would otherwise change the counts the
    // next one is checked against.
    TKiVListeModele m;
    EXPECT_EQ(TexteErreurListe([&] { c.Action(m); }), c.Texte);
  }
}

TEST(VclListeModele, ComptesFixesRemettentLesPositions) {
  TKiVListeModele m;
  m.SetColCount(8);
  m.SetRowCount(30);
  // The view and the current cell are moved away first, so that the reset is visible in both
  // coordinates.
  m.DeplacerTopLeft(4, 10);
  m.DeplacerCourant(5, 12);
  // Changing the fixed rows sends the view, the current cell and the anchor back to the first free
  // cell, column included: X returns from 4 and 5 to 1, and Y becomes 2, the new number of fixed
  // rows.
  m.SetFixedRows(2);
  EXPECT_EQ(m.TopLeft(), (TListCoord{1, 2}));
  EXPECT_EQ(m.Courant(), (TListCoord{1, 2}));
  EXPECT_EQ(m.Ancre(), (TListCoord{1, 2}));
}

TEST(VclListeModele, ReglesDesOptionsKiV) {
  TKiVListeModele m;
  // SansSelection wins over AvecMultiSelec when both are given: the contradictory option is
  // removed from the stored set.
  m.SetKiVOptions({AvecMultiSelec, SansSelection});
  EXPECT_EQ(m.KiVOptions(), TKiVOptions{SansSelection});
  // Creation takes place in the last fixed row, so enabling it with no fixed row forces the count
  // up to 1.
  m.SetFixedRows(0);
  m.SetKiVOptions({AvecCreation});
  EXPECT_EQ(m.FixedRows(), 1);
  EXPECT_TRUE(m.AvecEdition());
}

TEST(VclListeModele, LargeursEtHauteurs) {
  TKiVListeModele m;
  // A width under the minimum is raised to it, 1 to 5, and not refused.
  m.SetColWidth(2, 1);
  EXPECT_EQ(m.ColWidth(2), 5);
  m.SetColWidth(3, 100);
  m.SetDefaultColWidth(2);
  EXPECT_EQ(m.DefaultColWidth(), 5);
  EXPECT_EQ(m.ColWidth(3), 5) << "a new default drops every width";
  // The default must be set before the individual widths, since setting it discards them.
  m.SetDefaultColWidth(40);
  m.SetColWidth(1, 20);
  m.SetColWidth(2, 50);
  // Raising the minimum lifts only what lies under it: column 1 goes from 20 to 30, while the 50
  // and the default of 40 stay.
  m.SetDefaultMinColWidth(30);
  EXPECT_EQ(m.DefaultColWidth(), 40);
  EXPECT_EQ(m.ColWidth(1), 30);
  EXPECT_EQ(m.ColWidth(2), 50);
  // This time the default itself is too small and moves from 40 to 45; column 0, which has no
  // width of its own, follows it.
  m.SetDefaultMinColWidth(45);
  EXPECT_EQ(m.DefaultColWidth(), 45);
  EXPECT_EQ(m.ColWidth(0), 45);
  EXPECT_EQ(m.ColWidth(2), 50);
  // New columns take the default.
  m.SetColCount(7);
  EXPECT_EQ(m.ColWidth(6), 45);
}

// Size arrays are bounded before allocating; a refused resize keeps the grid.
TEST(VclListeModele, GrilleTropGrande) {
  const UString LTexte = u"Grille trop grande pour l'opération";
  TKiVListeModele m;
  m.SetColCount(MaxTaillesListe);  // no array yet: nothing allocated
  EXPECT_EQ(m.ColCount(), MaxTaillesListe);
  m.SetColCount(5);
  // Giving one column its own width brings the size array into being, so the bound applies to the
  // column count from here on.
  m.SetColWidth(1, 30);
  m.SetRightFixedCols(2);
  EXPECT_EQ(TexteErreurListe([&] { m.SetColCount(MaxTaillesListe + 1); }), LTexte);
  // Count, fixed columns and width are all read back, because the refusal has to come before any
  // of them is touched.
  EXPECT_EQ(m.ColCount(), 5);
  EXPECT_EQ(m.FixedCols(), 1);
  EXPECT_EQ(m.RightFixedCols(), 2);
  EXPECT_EQ(m.ColWidth(1), 30);
  // Same preparation for the rows: without a height of its own, the row count would have no array
  // to bound.
  m.SetRowHeight(0, 25);
  int LCompte = 0;
  m.OnRowCountChanged = [&](TKiVListeModele&) { ++LCompte; };
  EXPECT_EQ(TexteErreurListe([&] { m.SetRowCount(INT32_MAX); }), LTexte);
  EXPECT_EQ(m.RowCount(), 5);
  // A refused resize does not notify, whereas an accepted one does even when the count is
  // unchanged.
  EXPECT_EQ(LCompte, 0);
  // 5 + INT32_MAX does not fit in 32 bits, so the bound has to hold without computing a wrapped
  // sum.
  EXPECT_EQ(TexteErreurListe([&] { m.ModifierLignesOuColonnes(true, 0, INT32_MAX); }), LTexte);
  EXPECT_EQ(m.ColCount(), 5);
}

TEST(VclListeModele, NombreLignesChangeMemeInchange) {
  TKiVListeModele m;
  int LCompte = 0;
  m.OnRowCountChanged = [&](TKiVListeModele&) { ++LCompte; };
  m.SetRowCount(5);
  m.SetRowCount(5);
  EXPECT_EQ(LCompte, 2);
  m.SetFixedRows(2);
  m.SetRowCount(40);
  // The first argument counts data rows: 20 plus the 2 fixed ones make 22. Data rows are numbered
  // from 1, so data row 7 at the top of the view is grid row 7 + 2 - 1 = 8.
  m.DefinirNombreLignes(20, 0, 7);
  EXPECT_EQ(m.RowCount(), 22);
  EXPECT_EQ(m.TopLeft().Y, 8);
  // Two calls with 5, one with 40 and one DefinirNombreLignes make four: SetFixedRows does not
  // notify, and DefinirNombreLignes does so once.
  EXPECT_EQ(LCompte, 4);
}

TEST(VclListeModele, LignesSelectionnees) {
  TKiVListeModele m;
  m.AjouterLigneSelectionnee(7);
  m.AjouterLigneSelectionnee(3);
  m.AjouterLigneSelectionnee(5);
  // Ranks start at 1 and follow ascending row order, whatever the order of insertion. A rank
  // outside 1 to 3 gives 0, which cannot be mistaken for a row because data rows start at 1.
  const std::pair<int32_t, int32_t> LCas[] = {{0, 0}, {1, 3}, {2, 5}, {3, 7}, {4, 0}, {-1, 0}};
  for (auto [n, ligne] : LCas) EXPECT_EQ(m.GetLigneSelectionnee(n), ligne) << n;
  EXPECT_EQ(m.NombreLignesSelectionnees(), 3);
  EXPECT_TRUE(m.EstLigneSelectionnee(5));
  EXPECT_FALSE(m.EstLigneSelectionnee(4));
  m.ViderSelection();
  EXPECT_EQ(m.GetLigneSelectionnee(1), 0);
}

// A model whose in-place input can be ended, as the widget's.
class TModeleSaisieEssaiListe : public TKiVListeModele {
 public:
  int Terminees = 0;

 protected:
  void TerminerSaisieEnCours() override { ++Terminees; }
};

TEST(VclListeModele, Requetes) {
  enum Requete { Creation, Modification, Suppression, Deplacement, Selection };
  struct Cas {
    const char* Nom;
    Requete R;
    TKiVOptions Options;
    TListCoord Cellule;
    int Reponse;  // -1 unassigned, else the event's answer
    bool Attendu;
  };
  // With two fixed rows, row 1 is the creation row and row 2 the first data row. An answer of 1 on
  // a case expected false shows that the event cannot grant what the options or the position
  // forbid. Modification looks at its option but not at the position, hence (0, 0) being accepted.
  const Cas LCas[] = {
      {"creation, creation row", Creation, {AvecCreation}, {2, 1}, -1, true},
      {"creation, answered no", Creation, {AvecCreation}, {2, 1}, 0, false},
      {"creation, data row", Creation, {AvecCreation}, {2, 2}, 1, false},
      {"creation off", Creation, {}, {2, 1}, 1, false},
      {"modification", Modification, {AvecModification}, {0, 0}, -1, true},
      {"modification off", Modification, {}, {2, 3}, 1, false},
      {"deletion", Suppression, {AvecSuppression}, {1, 2}, -1, true},
      {"deletion, fixed column", Suppression, {AvecSuppression}, {0, 3}, 1, false},
      {"deletion, fixed row", Suppression, {AvecSuppression}, {2, 1}, 1, false},
      {"deletion, answered no", Suppression, {AvecSuppression}, {2, 3}, 0, false},
      {"move", Deplacement, {AvecDeplacement}, {1, 2}, 1, true},
      {"move, fixed column", Deplacement, {AvecDeplacement}, {0, 2}, 1, false},
      {"move off", Deplacement, {}, {2, 2}, -1, false},
      {"selection", Selection, {}, {1, 2}, -1, true},
      {"selection, answered no", Selection, {}, {1, 2}, 0, false},
      {"selection, fixed row", Selection, {}, {1, 1}, 1, false},
      {"selection, fixed column", Selection, {}, {0, 2}, 1, false},
      {"selection, fixed column allowed", Selection, {AvecSelectionFixedCol}, {0, 2}, -1, true},
      {"selection, none allowed", Selection, {SansSelection}, {1, 2}, 1, false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TKiVListeModele m;
    m.SetFixedRows(2);
    m.SetKiVOptions(c.Options);
    TRequeteEvent LEvenement;
    // For -1 the event stays empty, which stands for consent in the creation, modification,
    // deletion and selection cases.
    if (c.Reponse >= 0) LEvenement = [&](TKiVListeModele&, TListCoord) { return c.Reponse == 1; };
    bool r = false;
    switch (c.R) {
      case Creation:
        m.SurRequeteCreation = LEvenement;
        r = m.RequeteCreation(c.Cellule);
        break;
      case Modification:
        m.SurRequeteModification = LEvenement;
        r = m.RequeteModification(c.Cellule);
        break;
      case Suppression:
        m.SurRequeteSuppression = LEvenement;
        r = m.RequeteSuppression(c.Cellule);
        break;
      case Deplacement:
        m.SurRequeteDeplacement = LEvenement;
        r = m.RequeteDeplacement(c.Cellule);
        break;
      case Selection:
        m.SurRequeteSelection = LEvenement;
        r = m.RequeteSelection(c.Cellule);
        break;
    }
    EXPECT_EQ(r, c.Attendu);
  }
  // While an edition runs, a selection request ends the input and is refused.
  TModeleSaisieEssaiListe m;
  bool LDemandee = false;
  // The handler records the call and would answer yes, so the refusal below can only come from the
  // running edition, and the event must not even be asked.
  m.SurRequeteSelection = [&](TKiVListeModele&, TListCoord) { return LDemandee = true; };
  m.SetEditionEnCours(true);
  EXPECT_FALSE(m.RequeteSelection({1, 2}));
  EXPECT_EQ(m.Terminees, 1);
  EXPECT_FALSE(LDemandee);
}

TEST(VclListeModele, InsertionEtSuppressionDeLignes) {
  TKiVListeModele m;
  m.SetColCount(6);
  // Distinct widths, all above the minimum of 5, make each column recognisable after it moves.
  for (int32_t c = 0; c < 6; ++c) m.SetColWidth(c, 10 + c);
  m.DeplacerCourant(4, 2);
  // The first argument picks columns (true) or rows (false), then come the index and a signed
  // amount. Two columns inserted at 1 take the default of 64 and push 11 to index 3; the current
  // cell, being past that point, moves from 4 to 6 with its column.
  m.ModifierLignesOuColonnes(true, 1, 2);
  EXPECT_EQ(m.ColCount(), 8);
  const int32_t LAttendues[] = {10, 64, 64, 11, 12, 13, 14, 15};
  for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(m.ColWidth(c), LAttendues[c]) << c;
  EXPECT_EQ(m.Courant().X, 6);
  // A negative amount removes from the index onwards, so this undoes the insertion, current cell
  // included.
  m.ModifierLignesOuColonnes(true, 1, -2);
  EXPECT_EQ(m.ColWidth(1), 11);
  EXPECT_EQ(m.Courant().X, 4);
}

// A grid of 8 columns (1 fixed left, 2 fixed right) and 30 rows (1 fixed)
// over a 400 x 200 client without border.
class VclListeGeometrie : public ::testing::Test {
 protected:
  TKiVListeModele m;
  std::vector<std::string> FJournal;

  void SetUp() override {
    m.SetColCount(8);
    m.SetRightFixedCols(2);
    m.SetRowCount(30);
    m.DefinirClient(400 + 4, 200);  // bsSingle takes 4
    // Builds a handler that logs a letter and the row it receives. The inner lambda copies the
    // fixture pointer and the name, so it stays valid after SetUp returns. With one fixed row,
    // grid and data row numbers coincide, as in "P1".
    auto Noter = [this](const char* ANom) {
      return [this, ANom](TKiVListeModele&, TListCoord c) {
        FJournal.push_back(std::string(ANom) + std::to_string(c.Y));
        return true;
      };
    };
    m.SurSauverPointeurs = [this](TKiVListeModele&) { FJournal.push_back("S"); };
    m.SurRestaurerPointeurs = [this](TKiVListeModele&) { FJournal.push_back("R"); };
    m.SurAccederAuPremier = Noter("P");
    m.SurAvancer = Noter("A");
  }
  // Paints a region and returns its cells, logging each one in the same journal as the cursor
  // events so that their relative order can be checked. The geometry is recomputed at each call,
  // so changes to the model count at once; the journal is not emptied.
  std::vector<TCelluleListe> Peindre(const TRect& ARegion) {
    std::vector<TCelluleListe> LCellules;
    m.ParcourirCellules(m.CalculerGeometrie(), ARegion, [&](const TCelluleListe& c) {
      LCellules.push_back(c);
      FJournal.push_back("c" + std::to_string(c.Col) + "," + std::to_string(c.Row));
    });
    return LCellules;
  }
};

TEST_F(VclListeGeometrie, ZonesEtCellules) {
  TGeometrieListe g = m.CalculerGeometrie();
  // Each column takes 64 pixels plus a line of 1, each row 19 plus 1.
  EXPECT_EQ(g.LimiteFixeX, 65);
  EXPECT_EQ(g.LimiteFixeY, 20);
  EXPECT_EQ(g.LargeurUtile, 400);
  EXPECT_EQ(g.GaucheDroites, 400 - 2 * 65);
  // A cell's rectangle leaves out its grid line: column 7 starts at 270 + 65 = 335 and ends at
  // 399, although the area runs to 400.
  EXPECT_EQ(m.RectangleCellule(7, 0), (TRect{335, 0, 399, 19}));
  EXPECT_EQ(m.RectangleCellule(6, 3), (TRect{270, 60, 334, 79}));
  EXPECT_EQ(m.RectangleCellule(2, 2), (TRect{130, 40, 194, 59}));
  // Only whole columns count: between 65 and 270 there are 205 pixels, hence 3 columns of 65, with
  // a fourth cut off. Rows fill exactly: 180 / 20 = 9.
  EXPECT_EQ(m.VisibleColCount(), 3);
  EXPECT_EQ(m.VisibleRowCount(), 9);
  struct Cas {
    int32_t X, Y;
    TListCoord Cellule;
  };
  // The line belongs to the cell before it, so (64, 19) is still (0, 0). The partly hidden column
  // 4, from 260, is found at 269, and the right fixed columns take over at 270. Points at 400 or
  // 200 are already outside and give (-1, -1).
  const Cas LCas[] = {{0, 0, {0, 0}},     {64, 19, {0, 0}},  {65, 20, {1, 1}},
                      {269, 199, {4, 9}}, {270, 20, {6, 1}}, {399, 5, {7, 0}},
                      {400, 5, {-1, -1}}, {-1, 5, {-1, -1}}, {100, 200, {-1, -1}}};
  for (const Cas& c : LCas)
    EXPECT_EQ(m.CelluleSousSouris(c.X, c.Y), c.Cellule) << c.X << "," << c.Y;
  // After a scroll and a taller row, the prefix sums give the same answers.
  m.SetRowHeight(3, 40);
  // Row 2 now starts at 20 and row 3 at 40; with its line, row 3 takes 41 pixels, so row 4 starts
  // at 81.
  m.DeplacerTopLeft(2, 2);
  EXPECT_EQ(m.CelluleSousSouris(65, 20), (TListCoord{2, 2}));
  EXPECT_EQ(m.CelluleSousSouris(65, 79), (TListCoord{2, 3}));
  EXPECT_EQ(m.CelluleSousSouris(65, 81), (TListCoord{2, 4}));
  EXPECT_EQ(m.RectangleCellule(2, 4), (TRect{65, 81, 129, 100}));
  EXPECT_EQ(m.RectangleCellule(1, 4), TRect{}) << "scrolled out of view";
}

// A right fixed column that does not fit is left out.
TEST_F(VclListeGeometrie, ColonnesDroitesTropLarges) {
  m.DefinirClient(4 + 180, 200);
  TGeometrieListe g = m.CalculerGeometrie();
  // Of the 180 pixels, the left column leaves 115. Column 7 takes 65 of them, and the remaining 50
  // cannot hold column 6, so the outermost column is the one kept.
  EXPECT_EQ(g.PremiereDroite, 7);
  EXPECT_EQ(g.GaucheDroites, 180 - 65);
}

// The protocol runs once per band with data rows, from the first data row
// met to the last, and only the cells in the region are handed over.
TEST_F(VclListeGeometrie, ProtocoleDuCurseur) {
  Peindre({0, 0, 400, 200});
  std::vector<std::string> LProtocole;
  for (auto& e : FJournal)
    if (e[0] != 'c') LProtocole.push_back(e);
  std::vector<std::string> LBande = {"S", "P1"};
  for (int r = 2; r <= 9; ++r) LBande.push_back("A" + std::to_string(r));
  LBande.push_back("R");
  std::vector<std::string> LAttendu;
  // The three bands are the left fixed, the scrolling and the right fixed columns. Each replays
  // the rows from the first, so the pointers have to be saved and restored around each one.
  for (int b = 0; b < 3; ++b) LAttendu.insert(LAttendu.end(), LBande.begin(), LBande.end());
  EXPECT_EQ(LProtocole, LAttendu);

  // A region over rows 3 and 4 of the scrolling columns only.
  FJournal.clear();
  // Rows 3 and 4 span 60 to 99, and columns 1 to 3 span 65 to 259. The cursor goes straight to row
  // 3 instead of advancing from row 1, and it moves before the cells of a row are handed over.
  auto LCellules = Peindre({100, 62, 200, 95});
  EXPECT_EQ(FJournal, (std::vector<std::string>{"S", "P3", "c1,3", "c2,3", "c3,3", "A4", "c1,4",
                                                "c2,4", "c3,4", "R"}));
  EXPECT_FALSE(LCellules[0].Etat.Contient(gdFixed));
}

TEST_F(VclListeGeometrie, ListeToutEnLignesFixes) {
  // Fixed rows are raised while there are still 30 rows, then the count drops to the same 5,
  // leaving no data row.
  m.SetFixedRows(5);
  m.SetRowCount(5);
  auto LCellules = Peindre({0, 0, 400, 200});
  // Seven columns are in view: the left one, columns 1 to 4 with the last cut off, and the two
  // right ones; column 5 is hidden.
  EXPECT_EQ(LCellules.size(), 5u * 7u) << "the fixed rows of the areas in view";
  // Without data rows there is nothing to move a cursor over, so not even the save and restore
  // events fire.
  for (auto& e : FJournal) EXPECT_EQ(e[0], 'c') << e;
}

TEST_F(VclListeGeometrie, EtatsDesCellules) {
  m.AjouterLigneSelectionnee(2);
  auto Etat = [&](int32_t ACol, int32_t ARow) {
    for (auto& c : Peindre({0, 0, 400, 200}))
      if (c.Col == ACol && c.Row == ARow) return c.Etat;
    // The failure is recorded explicitly because the empty state returned next equals the one
    // expected for a plain cell, and a cell that was never painted would otherwise pass.
    ADD_FAILURE() << "cell not painted";
    return TListKiVDrawState{};
  };
  // Data row 2 is grid row 2 under one fixed row.
  EXPECT_EQ(Etat(2, 2), (TListKiVDrawState{gdSelected}));
  // Selection covers the whole row, so fixed columns on both sides carry it together with gdFixed.
  EXPECT_EQ(Etat(0, 2), (TListKiVDrawState{gdSelected, gdFixed}));
  EXPECT_EQ(Etat(7, 2), (TListKiVDrawState{gdSelected, gdFixed}));
  EXPECT_EQ(Etat(2, 0), (TListKiVDrawState{gdFixed}));
  EXPECT_EQ(Etat(2, 3), TListKiVDrawState{});
  // Under SansSelection the row selected above is painted as a plain one.
  m.SetKiVOptions({SansSelection});
  EXPECT_EQ(Etat(2, 2), TListKiVDrawState{});
}

}  // namespace
}  // namespace tessaron
