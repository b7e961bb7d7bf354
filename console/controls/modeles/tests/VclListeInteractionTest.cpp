// The list grid's interaction without a window: the press rules and ranges,
// the key table, the incremental search on a test clock, the wheel, the
// 0-32,767 scroll scale with its amounts, pixel scrolling of one wide
// column, bringing a cell into view, column sizing and moves.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "console/controls/modeles/VclListeColonnes.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {
namespace {

// Drives TKiVListeModele with the input a window would pass on, such as presses, keys, characters,
// wheel steps and scroll actions, and reads back the selection, the current cell, the top-left
// cell and the events. The fixture counts selection and click events and turns a row number into a
// press at that row's present position. Rows are grid rows, so row 0 is the title and data starts
// at 1. State carries over from one table case to the next, which is why the loops set the
// options, selection or scroll position they depend on before each input.
constexpr uint8_t KMajuscule = 0x01, KAlternative = 0x02, KControle = 0x04, KDoublePression = 0x40;

// Copies the set in its own index order, so expected lists must follow that order, which is
// ascending in these cases.
std::vector<uint32_t> Lignes(const TypeEnsembleCardinal& s) {
  std::vector<uint32_t> r;
  for (int32_t i = 0; i < s.Count(); ++i) r.push_back(s[i]);
  return r;
}

// Three 50-pixel columns (one fixed) and 1 + 20 rows of 19 pixels (lines 1)
// over a 200 x 120 client without border: rows of 20 pixels, five data rows
// fully in view.
class VclListeInteraction : public ::testing::Test {
 protected:
  TKiVListeModele m;
  int FSelections = 0;
  int FClics = 0;

  void SetUp() override {
    m.SetColCount(3);
    m.SetRowCount(21);
    m.SetDefaultColWidth(50);
    // Of the 204 pixels, 200 serve the columns: a single 500-pixel column later scrolls by 300.
    // The height of 120 holds the title row and five data rows of 20 pixels.
    m.DefinirClient(200 + 4, 120);
    m.SurSelection = [this](TKiVListeModele&) { ++FSelections; };
    m.OnClick = [this](TKiVListeModele&) { ++FClics; };
  }
  // A press in the middle of data row n (grid row n), column 1.
  TArmementGlisser Appui(int32_t ALigne, uint8_t AShift = 0, int32_t ACol = 1) {
    // The rectangle depends on the scroll position and is empty for a row out of view. The check
    // reports that instead of letting the press land on another cell.
    const TRect r = m.RectangleCellule(ACol, ALigne);
    EXPECT_FALSE(r.IsEmpty()) << "row " << ALigne << " in view";
    return m.AppuiGauche(r.Left + 5, r.Top + 5, AShift);
  }
  void Selectionner(std::initializer_list<uint32_t> ALignes) {
    TypeEnsembleCardinal s;
    for (uint32_t n : ALignes) s.Add(n);
    m.DefinirSelection(s);
  }
};

TEST_F(VclListeInteraction, PlagesAuClicMajuscule) {
  m.SetRowCount(11);
  // All 11 rows take 220 pixels, so every row can be pressed without scrolling.
  m.DefinirClient(204, 400);
  struct TCas {
    std::vector<uint32_t> Avant;
    int32_t Clic;
    std::vector<uint32_t> Apres;
  };
  // The range is built from the first and last selected rows. A click between them drops the rows
  // above it: {3, 7} and a click on 5 give 5, 6, 7, so 3 is lost.
  const TCas LCas[] = {
      {{}, 5, {}},          // an empty selection selects nothing
      {{3, 7}, 7, {3, 7}},  // a selected row changes nothing
      {{3, 7}, 3, {3, 7}},
      {{3, 7}, 5, {5, 6, 7}},              // below the last: from it to the last
      {{3, 7}, 9, {3, 4, 5, 6, 7, 8, 9}},  // beyond the last: from the first
      {{3, 7}, 1, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const TCas& c : LCas) {
    TypeEnsembleCardinal s;
    for (uint32_t n : c.Avant) s.Add(n);
    m.DefinirSelection(s);
    Appui(c.Clic, KMajuscule);
    EXPECT_EQ(Lignes(m.Selection()), c.Apres) << "click " << c.Clic;
  }
  // Each row of the range asks RequeteSelection.
  m.SurRequeteSelection = [](TKiVListeModele&, TListCoord c) { return c.Y % 2 == 1; };
  Selectionner({3, 7});
  // The range runs from 3 to 9 and the handler refuses even rows, which leaves 3, 5, 7 and 9.
  Appui(9, KMajuscule);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{3, 5, 7, 9}));
}

TEST_F(VclListeInteraction, ClicsSurLesDonnees) {
  struct TCas {
    const char* Nom;
    TKiVOptions Options;
    std::vector<uint32_t> Avant;
    uint8_t Shift;
    std::vector<uint32_t> Apres;
    // The press itself starts no drag. It returns the kind of drag to arm and the delay in
    // milliseconds before it may begin.
    TGlisserListe Arme;
    int32_t Delai;
  };
  // Every case presses row 2. Without AvecMultiSelec, Ctrl on another row replaces the selection
  // instead of adding to it. Ctrl+Alt leaves the selection at row 4 and shortens the delay from
  // 400 to 10.
  const TCas LCas[] = {
      {"plain", {AvecMultiSelec}, {1, 4}, 0, {2}, glAucun, 0},
      {"ctrl adds", {AvecMultiSelec}, {4}, KControle, {2, 4}, glAucun, 0},
      {"ctrl removes", {AvecMultiSelec}, {2, 4}, KControle, {4}, glAucun, 0},
      {"ctrl on the only row, single", {}, {2}, KControle, {}, glAucun, 0},
      {"ctrl elsewhere, single", {}, {4}, KControle, {2}, glAucun, 0},
      {"toggle", {AvecMultiSelec, AvecToggle}, {4}, 0, {2, 4}, glAucun, 0},
      {"deletion drag", {AvecSuppression}, {}, 0, {2}, glSuppression, 400},
      {"move drag", {AvecDeplacement}, {}, 0, {2}, glDeplacement, 400},
      {"ctrl+alt move", {AvecDeplacement}, {4}, KControle | KAlternative, {4}, glDeplacement, 10},
  };
  for (const TCas& c : LCas) {
    m.SetKiVOptions(c.Options);
    TypeEnsembleCardinal s;
    for (uint32_t n : c.Avant) s.Add(n);
    m.DefinirSelection(s);
    FClics = 0;
    const TArmementGlisser a = Appui(2, c.Shift);
    EXPECT_EQ(Lignes(m.Selection()), c.Apres) << c.Nom;
    EXPECT_EQ(a.Genre, c.Arme) << c.Nom;
    EXPECT_EQ(a.DelaiMs, c.Delai) << c.Nom;
    // Each press clicks once, even when it deselects the row or arms a drag.
    EXPECT_EQ(FClics, 1) << c.Nom;
  }
  // Titles and fixed columns select nothing; a refused row is not selected.
  m.SetKiVOptions({AvecMultiSelec});
  Selectionner({4});
  Appui(0);
  Appui(2, 0, 0);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{4}));
  m.SetKiVOptions({AvecMultiSelec, AvecSelectionFixedCol});
  Appui(2, 0, 0);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{2}));
  m.SurRequeteSelection = [](TKiVListeModele&, TListCoord) { return false; };
  // A refused row leaves the earlier selection as it was; it does not empty it.
  Appui(3);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{2}));
}

// The key table on 20 data rows, five in view.
TEST_F(VclListeInteraction, TableDesTouches) {
  // The table rests on these five rows: a page goes from row 2 to row 7, and the last top row is
  // 20 - 5 + 1 = 16.
  ASSERT_EQ(m.VisibleRowCount(), 5);
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Avant;
    int32_t Courant, Haut;
    TToucheListe Touche;
    uint8_t Shift;
    std::vector<uint32_t> Apres;
    int32_t CourantApres, HautApres;
  };
  // Without Ctrl the step starts from the first selected row, not the current one: {3, 9} with
  // current row 9 goes to 4. Going down out of view puts the new row at the top, so 5 to 6 gives
  // top row 6. With Ctrl the selection stays, and the page keys take the current row to the last
  // or first row in view, 7 or 3 under top row 3.
  const TCas LCas[] = {
      {"down, nothing selected", {}, 3, 1, tlBas, 0, {3}, 3, 1},
      {"down", {3}, 3, 1, tlBas, 0, {4}, 4, 1},
      {"down from the first selected", {3, 9}, 9, 1, tlBas, 0, {4}, 4, 1},
      {"down into view", {5}, 5, 1, tlBas, 0, {6}, 6, 6},
      {"down on the last row", {20}, 20, 16, tlBas, 0, {20}, 20, 16},
      {"up on the first row", {1}, 1, 1, tlHaut, 0, {1}, 1, 1},
      {"up", {4}, 4, 1, tlHaut, 0, {3}, 3, 1},
      {"page down", {2}, 2, 1, tlPageBas, 0, {7}, 7, 7},
      {"page down clamped", {18}, 18, 16, tlPageBas, 0, {20}, 20, 16},
      {"page up", {9}, 9, 7, tlPageHaut, 0, {4}, 4, 4},
      {"page up clamped", {3}, 3, 1, tlPageHaut, 0, {1}, 1, 1},
      {"end", {2}, 2, 1, tlFin, 0, {20}, 20, 16},
      {"home", {12}, 12, 10, tlDebut, 0, {1}, 1, 1},
      {"ctrl+down scrolls", {2}, 2, 1, tlBas, KControle, {2}, 2, 2},
      {"ctrl+up scrolls", {2}, 2, 3, tlHaut, KControle, {2}, 2, 2},
      {"ctrl+up at the top", {2}, 2, 1, tlHaut, KControle, {2}, 2, 1},
      {"ctrl+end", {2}, 2, 1, tlFin, KControle, {2}, 20, 16},
      {"ctrl+page down", {2}, 2, 3, tlPageBas, KControle, {2}, 7, 3},
      {"ctrl+page up", {2}, 6, 3, tlPageHaut, KControle, {2}, 3, 3},
      {"left", {2}, 2, 1, tlAutre, 0, {2}, 2, 1},
  };
  for (const TCas& c : LCas) {
    TypeEnsembleCardinal s;
    for (uint32_t n : c.Avant) s.Add(n);
    m.DefinirSelection(s);
    m.DeplacerCourant(1, c.Courant);
    // Set after the current row, so that a case can begin with the current row out of view, such
    // as current row 2 with top row 3.
    m.DeplacerTopLeft(1, c.Haut);
    ASSERT_EQ(m.TopLeft().Y, c.Haut) << c.Nom;
    m.ToucheEnfoncee(c.Touche, c.Shift);
    EXPECT_EQ(Lignes(m.Selection()), c.Apres) << c.Nom;
    EXPECT_EQ(m.Courant().Y, c.CourantApres) << c.Nom;
    EXPECT_EQ(m.TopLeft().Y, c.HautApres) << c.Nom;
  }
}

TEST_F(VclListeInteraction, SuppressionAuClavierEtEchap) {
  std::vector<TListCoord> LDemandes;
  int LSuppressions = 0;
  // Captured by reference, so the same handler refuses the first request and accepts the second.
  bool LAccord = false;
  m.SetKiVOptions({AvecSuppression});
  m.SurRequeteSuppression = [&](TKiVListeModele&, TListCoord c) {
    LDemandes.push_back(c);
    return LAccord;
  };
  m.SurSuppression = [&](TKiVListeModele&) { ++LSuppressions; };
  m.ToucheEnfoncee(tlSuppr, 0);
  EXPECT_TRUE(LDemandes.empty()) << "nothing selected";
  Selectionner({4, 6});
  m.ToucheEnfoncee(tlSuppr, 0);
  LAccord = true;
  m.ToucheEnfoncee(tlSuppr, 0);
  // One request per key press, whatever the number of selected rows, and it names the first of
  // them, row 4. Only the accepted press reaches SurSuppression.
  EXPECT_EQ(LDemandes, (std::vector<TListCoord>{{1, 4}, {1, 4}}));
  EXPECT_EQ(LSuppressions, 1);
  // Escape notifies only during a creation of a list with edition.
  m.ToucheEnfoncee(tlEchap, 0);
  m.SetKiVOptions({AvecCreation});
  m.SetModeInteraction(ModeListeCreation);
  m.ToucheEnfoncee(tlEchap, 0);
  // The single notification is that of the second Escape; the first came before the creation mode
  // was set, and setting the selection from the program adds none.
  EXPECT_EQ(FSelections, 1);
}

// Time moves only when a test changes t, so the gaps between keys are exact and nothing has to
// wait.
class THorlogeEssaiListe : public IHorlogeMurale {
 public:
  TInstantMural t{std::chrono::hours(24 * 365 * 50)};
  TInstantMural Maintenant() override { return t; }
};

TEST_F(VclListeInteraction, RechercheIncrementale) {
  THorlogeEssaiListe h;
  // Puts the test clock in place for this scope. The clock is declared first so that it is
  // destroyed after the substitution that refers to it.
  TSubstitutionHorlogeMurale LSubstitution(h);
  std::vector<std::u16string> LTextes;
  int32_t LReponse = -1;
  m.SurParseur = [&](TKiVListeModele&, const UString& s) {
    LTextes.push_back(s);
    return LReponse;
  };
  auto Taper = [&](char16_t c, int ADelaiMs) {
    // The clock advances before the key, so the delay is the gap since the previous one.
    h.t += std::chrono::milliseconds(ADelaiMs);
    return m.CaractereFrappe(c);
  };
  // After 900 ms the b extends the text to "ab"; after 1500 ms the next b starts a new one.
  // Backspace leaves an empty text that is still passed to the handler. The tab is refused and
  // never reaches it, so seven keys give six texts.
  EXPECT_TRUE(Taper(u'a', 0));
  EXPECT_TRUE(Taper(u'b', 900));
  EXPECT_TRUE(Taper(u'b', 1500));
  EXPECT_TRUE(Taper(u'\b', 100));
  EXPECT_TRUE(Taper(u' ', 100));
  EXPECT_TRUE(Taper(u'é', 1000)) << "exactly one second keeps the buffer";
  EXPECT_FALSE(Taper(u'\t', 0));
  EXPECT_EQ(LTextes, (std::vector<std::u16string>{u"a", u"ab", u"b", u"", u" ", u" é"}));
  EXPECT_TRUE(Lignes(m.Selection()).empty()) << "negative answers select nothing";
  // A number selects its row alone, moves the current row and clicks.
  LReponse = 12;
  Taper(u'x', 2000);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{12}));
  EXPECT_EQ(m.Courant().Y, 12);
  // Row 12 becomes the last of the five in view: 12 - 4 = 8.
  EXPECT_EQ(m.TopLeft().Y, 8) << "brought into view";
  EXPECT_EQ(FClics, 1);
  LReponse = 99;
  Taper(u'y', 0);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{20})) << "clamped to the data rows";
  // With edition the current row stays; Enter is consumed, else passed on.
  m.SetKiVOptions({AvecModification});
  LReponse = 2;
  Taper(u'z', 0);
  EXPECT_EQ(Lignes(m.Selection()), (std::vector<uint32_t>{2}));
  // Row 2 is selected, but the current row is still the 20 reached by the clamped answer.
  EXPECT_EQ(m.Courant().Y, 20);
  EXPECT_TRUE(m.CaractereFrappe(u'\r'));
  m.SetKiVOptions({});
  EXPECT_FALSE(m.CaractereFrappe(u'\r'));
  m.SurParseur = nullptr;
  EXPECT_FALSE(m.CaractereFrappe(u'a'));
}

TEST_F(VclListeInteraction, Molette) {
  // The step counts as handled even though the list is already at the top and cannot move.
  EXPECT_TRUE(m.Molette(false));
  EXPECT_EQ(m.TopLeft().Y, 1);
  EXPECT_TRUE(m.Molette(true));
  EXPECT_EQ(m.TopLeft().Y, 2);
  m.DeplacerTopLeft(1, 16);
  m.Molette(true);
  EXPECT_EQ(m.TopLeft().Y, 16) << "the last row is already in view";
  m.SetEditionEnCours(true);
  EXPECT_FALSE(m.Molette(false)) << "not handled while an input is open";
  EXPECT_EQ(m.TopLeft().Y, 16);
}

TEST_F(VclListeInteraction, EchelleEtActionsDeDefilement) {
  EXPECT_EQ(m.MaxTopLeft(), (TListCoord{1, 16}));
  EXPECT_EQ(m.MaxDefilementVertical(), 32767);
  EXPECT_EQ(m.MaxDefilementHorizontal(), 0) << "both scrolling columns in view";
  m.DeplacerTopLeft(1, 6);
  // Top row 6 is 5 steps from the first out of 15 possible, scaled to 32767 with integer division:
  // 10922.
  EXPECT_EQ(m.PositionVerticale(), 5 * 32767 / 15);
  struct TCas {
    TActionDefilement Action;
    int32_t Position;
    int32_t Depart, Arrivee;
  };
  // Page down moves by 5 rows, page up by 4: 6 goes to 11, but 11 goes to 7. Both stop at 1 and
  // 16. A position is converted back by truncation: 16384 * 15 / 32767 is just over 7.5, kept as
  // 7, hence row 1 + 7 = 8.
  const TCas LCas[] = {
      {sbLigneApres, 0, 6, 7}, {sbLigneAvant, 0, 6, 5},    {sbLigneAvant, 0, 1, 1},
      {sbPageApres, 0, 6, 11}, {sbPageApres, 0, 14, 16},   {sbPageAvant, 0, 11, 7},
      {sbPageAvant, 0, 2, 1},  {sbPosition, 32767, 1, 16}, {sbPosition, 16384, 1, 8},
      {sbSuivi, 0, 9, 1},      {sbDebut, 0, 9, 1},         {sbFin, 0, 9, 16},
  };
  for (const TCas& c : LCas) {
    m.DeplacerTopLeft(1, c.Depart);
    m.ActionDefilement(true, c.Action, c.Position);
    EXPECT_EQ(m.TopLeft().Y, c.Arrivee) << int(c.Action) << " from " << c.Depart;
  }
  // Without thumb tracking a tracking position does nothing.
  TListOptions o = m.Options();
  // Only sbSuivi depends on this option; with it, the same action from row 9 went to row 1 in the
  // table above.
  o.Exclure(goThumbTracking);
  m.SetOptions(o);
  m.DeplacerTopLeft(1, 9);
  m.ActionDefilement(true, sbSuivi, 0);
  EXPECT_EQ(m.TopLeft().Y, 9);
  // Nothing, not even OnBeforeScroll, while a cell's input is open.
  int LAvant = 0;
  m.OnBeforeScroll = [&](TKiVListeModele&) { ++LAvant; };
  m.SetEditionEnCours(true);
  m.ActionDefilement(true, sbLigneApres);
  EXPECT_EQ(m.TopLeft().Y, 9);
  EXPECT_EQ(LAvant, 0);
  m.SetEditionEnCours(false);
  // The same action now scrolls and raises the event once, which shows that the open input was
  // what held it back.
  m.ActionDefilement(true, sbLigneApres);
  EXPECT_EQ(LAvant, 1);
}

TEST_F(VclListeInteraction, UneColonneLargeDefileParPixels) {
  m.SetColCount(1);
  m.SetColWidth(0, 500);
  // When a single column is wider than the view, the scale is in pixels: 500 - 200 = 300, not 0 to
  // 32767.
  EXPECT_EQ(m.MaxDefilementHorizontal(), 300);
  EXPECT_EQ(m.PositionHorizontale(), 0);
  struct TCas {
    TActionDefilement Action;
    int32_t Position, Depart, Arrivee;
  };
  // A line step is 8 pixels and a page is the visible width of 200. Steps stop at the ends, so 4
  // goes back to 0 and 200 forward to 300.
  const TCas LCas[] = {
      {sbLigneApres, 0, 0, 8},    {sbLigneAvant, 0, 4, 0},   {sbPageApres, 0, 0, 200},
      {sbPageApres, 0, 200, 300}, {sbPosition, 123, 0, 123}, {sbFin, 0, 0, 300},
      {sbDebut, 0, 250, 0},
  };
  for (const TCas& c : LCas) {
    m.SetDecalageHorizontal(c.Depart);
    m.ActionDefilement(false, c.Action, c.Position);
    EXPECT_EQ(m.DecalageHorizontal(), c.Arrivee) << int(c.Action);
    EXPECT_EQ(m.PositionHorizontale(), c.Arrivee);
  }
  // The cells follow the offset.
  m.SetDecalageHorizontal(100);
  EXPECT_EQ(m.RectangleCellule(0, 2).Left, -100);
}

TEST_F(VclListeInteraction, MontrerCellule) {
  m.MontrerCellule({1, 12});
  EXPECT_EQ(m.TopLeft().Y, 8) << "shown last";
  m.MontrerCellule({1, 10});
  EXPECT_EQ(m.TopLeft().Y, 8) << "already in view";
  m.MontrerCellule({1, 3});
  EXPECT_EQ(m.TopLeft().Y, 3) << "shown first";
  m.MontrerCellule({0, 0});
  EXPECT_EQ(m.TopLeft().Y, 1) << "clamped to the data rows";
  m.SetKiVOptions({AvecCreation});
  m.DeplacerTopLeft(1, 5);
  m.MontrerCellule({1, 4});
  // Row 4 is directly above top row 5 and causes no scrolling in this mode; row 3, one further up,
  // does.
  EXPECT_EQ(m.TopLeft().Y, 5) << "the row just above, with a creation row";
  m.MontrerCellule({1, 3});
  EXPECT_EQ(m.TopLeft().Y, 3);
  // Columns: eight of 50 pixels, three in the 150 beside the fixed one.
  m.SetColCount(9);
  m.MontrerCellule({7, 3});
  // With its line a column takes 51 pixels, so the 149 left beside the fixed column hold two whole
  // ones. Showing column 7 last therefore puts column 6 first.
  EXPECT_EQ(m.TopLeft().X, 6);
  m.MontrerCellule({2, 3});
  EXPECT_EQ(m.TopLeft().X, 2);
}

// Sizing zones around the right edges of the title cells: 3 pixels before
// the edge and 7 wide with 1-pixel lines; none above a line width of 6.
TEST_F(VclListeInteraction, ZonesEtTailleDesColonnes) {
  // Column 1 spans 51..100, its edge at 101.
  struct TCas {
    int32_t LigneLargeur, X, Y, Colonne;
  };
  // The zone is centred on the line while the line is narrower than 7 pixels: 98 to 104 around
  // 101, then 101 to 107 around 103 to 105. The edge itself moves with the line width, since
  // column 0's line also pushes column 1: 50 + 3 + 50 = 103.
  const TCas LCas[] = {
      {1, 97, 5, -1},
      {1, 98, 5, 1},
      {1, 104, 5, 1},
      {1, 105, 5, -1},
      {1, 100, 25, -1},  // not in a title row
      {1, 48, 5, -1},    // a fixed column
      // 3-pixel lines: the edge at 103, 2 before it.
      {3, 101, 5, 1},
      {3, 100, 5, -1},
      {3, 107, 5, 1},
      {3, 108, 5, -1},
      // 8-pixel lines: the edge at 108, the zone as wide as the line.
      {8, 108, 5, 1},
      {8, 107, 5, -1},
      {8, 115, 5, 1},
      {8, 116, 5, -1},
  };
  for (const TCas& c : LCas) {
    m.SetListLineWidth(c.LigneLargeur);
    EXPECT_EQ(m.ColonneZoneTaille(c.X, c.Y), c.Colonne) << c.LigneLargeur << " at " << c.X;
  }
  m.SetListLineWidth(1);
  TListOptions o = m.Options();
  // The zones are found without this option, as the cases above show, but a press in one starts a
  // sizing only with it.
  o.Inclure(goColSizing);
  m.SetOptions(o);
  int LChangements = 0;
  m.OnColWidthsChanged = [&](TKiVListeModele&) { ++LChangements; };
  // The press is 2 pixels before the edge at 101, and that distance is kept during the drag: the
  // mouse at 129 puts the line at 131, and the new width is 131 - 51 = 80.
  m.AppuiGauche(99, 5, 0);
  ASSERT_EQ(m.EtatGrille(), egTailleColonne);
  m.SuivreSouris(129, 5);
  EXPECT_EQ(m.PositionLigneGrille(), 131) << "the mouse plus its distance to the edge";
  m.RelacherGrille();
  EXPECT_EQ(m.ColWidth(1), 80);
  EXPECT_EQ(m.EtatGrille(), egNormal);
  // The width is applied once, on release, so the drag itself raises no event.
  EXPECT_EQ(LChangements, 1);
  // A drop 1 pixel from the column's left edge (51) keeps the width; 2 applies.
  m.AppuiGauche(131, 5, 0);
  m.SuivreSouris(52, 5);
  m.RelacherGrille();
  EXPECT_EQ(m.ColWidth(1), 80);
  m.AppuiGauche(131, 5, 0);
  m.SuivreSouris(53, 5);
  m.RelacherGrille();
  EXPECT_EQ(m.ColWidth(1), 5) << "applied, raised to DefaultMinColWidth";
}

TEST_F(VclListeInteraction, DeplacementDeColonnesEtDeLignes) {
  m.SetColCount(6);
  // Each width carries its column's first index, so the order after a move can be read from the
  // widths.
  for (int32_t c = 0; c < 6; ++c) m.SetColWidth(c, 30 + c);
  m.DeplacerCourant(3, 2);
  std::vector<std::string> LJournal;
  m.OnColumnMoved = [&](TKiVListeModele&, int32_t a, int32_t b) {
    LJournal.push_back("col " + std::to_string(a) + ">" + std::to_string(b));
  };
  m.OnColWidthsChanged = [&](TKiVListeModele&) { LJournal.push_back("widths"); };
  m.OnRowMoved = [&](TKiVListeModele&, int32_t a, int32_t b) {
    LJournal.push_back("row " + std::to_string(a) + ">" + std::to_string(b));
  };
  m.OnRowHeightsChanged = [&](TKiVListeModele&) { LJournal.push_back("heights"); };
  m.DeplacerColonneOuLigne(true, 2, 4);
  // The current cell follows its column: moving 2 to 4 shifts columns 3 and 4 one place left, so
  // current column 3 becomes 2. The anchor goes with it.
  EXPECT_EQ(m.Courant().X, 2) << "between start and target: one towards the start";
  EXPECT_EQ(m.Ancre().X, 2);
  const int32_t LAttendues[] = {30, 31, 33, 34, 32, 35};
  for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(m.ColWidth(c), LAttendues[c]) << c;
  m.DeplacerColonneOuLigne(true, 2, 1);
  EXPECT_EQ(m.Courant().X, 1) << "the moved column becomes the target";
  m.DeplacerColonneOuLigne(false, 5, 2);
  // Row 5 is inserted at row 2, which pushes the current row from 2 to 3.
  EXPECT_EQ(m.Courant().Y, 3);
  // The event order differs by direction: a column move reports the move and then the widths, a
  // row move reports the heights and then the move.
  EXPECT_EQ(LJournal, (std::vector<std::string>{"col 2>4", "widths", "col 2>1", "widths", "heights",
                                                "row 5>2"}));
}

// A drag in a title row moves columns, the target never a fixed one.
TEST_F(VclListeInteraction, DeplacementALaSouris) {
  m.SetColCount(5);
  TListOptions o = m.Options();
  o.Inclure(goColMoving);
  o.Inclure(goRowMoving);
  m.SetOptions(o);
  std::vector<int32_t> LDeplacements;
  m.OnColumnMoved = [&](TKiVListeModele&, int32_t a, int32_t b) {
    LDeplacements.insert(LDeplacements.end(), {a, b});
  };
  // x = 60 lies in column 1, which spans 51 to 100, and y = 5 in the title row, so the press picks
  // up a column.
  m.AppuiGauche(60, 5, 0);
  ASSERT_EQ(m.EtatGrille(), egDeplacementColonne);
  m.SuivreSouris(160, 5);
  EXPECT_EQ(m.CibleDeplacement(), 3);
  // Columns are 51 pixels apart with their lines, so column 3 spans 153 to 202 and its right edge
  // is at 203.
  EXPECT_EQ(m.PositionLigneGrille(), 203) << "the target's right edge";
  m.SuivreSouris(10, 5);
  EXPECT_EQ(m.CibleDeplacement(), 3) << "never a fixed column";
  // Outside the grid the last valid target stands, so the release still moves column 1 to 3.
  m.SuivreSouris(-50, 500);
  m.RelacherGrille();
  EXPECT_EQ(LDeplacements, (std::vector<int32_t>{1, 3}));
  // A press in a fixed column of a data row moves rows.
  m.AppuiGauche(10, 45, 0);
  EXPECT_EQ(m.EtatGrille(), egDeplacementLigne);
  m.SuivreSouris(10, 5);
  // The press at y = 45 picked up row 2, which spans 40 to 59. The mouse over the title row leaves
  // the target there.
  EXPECT_EQ(m.CibleDeplacement(), 2) << "never a title row";
  m.RelacherGrille();
  EXPECT_EQ(m.EtatGrille(), egNormal);
}

}  // namespace
}  // namespace tessaron
