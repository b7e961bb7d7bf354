// The skinned list's rules without a toolkit: where its parts and its bars'
// elements go, the bars' ranges in pixels of rows, the thumb turned back into
// a top row, the width it needs, the free zone, the hint test, the levels.
#include <gtest/gtest.h>

#include "console/controls/modeles/ListeSkinGeometrie.h"
#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {
namespace {

// The border is the widget's to set.
struct TListeSkinBordEssai : TKiVListeModele {
  void Bord(TBorderStyle ABord) { FBorderStyle = ABord; }
};

struct CasDisposition {
  const char* Nom;
  bool Tri, V, H;
  std::optional<TRect> BarreTri, BarreV, BarreH;
  TRect Liste;
  bool Coin;
};

TEST(ListeSkinGeometrie, DispositionDesParties) {
  // A 300 x 200 list.
  const CasDisposition cas[] = {
      {"both bars",
       false,
       true,
       true,
       {},
       TRect{283, 0, 300, 183},
       TRect{0, 183, 283, 200},
       {1, 1, 283, 183},
       true},
      {"sort bar too",
       true,
       true,
       true,
       TRect{1, 1, 299, 14},
       TRect{283, 14, 300, 183},
       TRect{0, 183, 283, 200},
       {1, 15, 283, 183},
       true},
      {"vertical only",
       false,
       true,
       false,
       {},
       TRect{283, 0, 300, 200},
       {},
       {1, 1, 283, 199},
       false},
      {"horizontal only",
       false,
       false,
       true,
       {},
       {},
       TRect{0, 183, 300, 200},
       {1, 1, 299, 183},
       false},
      // ssNone: width − 2, height − 2 (− 16 with the sort bar).
      {"no bar", false, false, false, {}, {}, {}, {1, 1, 299, 199}, false},
      {"no bar, sort bar",
       true,
       false,
       false,
       TRect{1, 1, 299, 14},
       {},
       {},
       {1, 15, 299, 199},
       false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TDispositionListeSkin d = DisposerListeSkin(300, 200, c.Tri, c.V, c.H);
    EXPECT_EQ(d.BarreTri, c.BarreTri);
    EXPECT_EQ(d.BarreVerticale, c.BarreV);
    EXPECT_EQ(d.BarreHorizontale, c.BarreH);
    EXPECT_EQ(d.Liste, c.Liste);
    EXPECT_EQ(d.CoinArrondi, c.Coin);
  }
  EXPECT_EQ(DisposerListeSkin(300, 200, false, false, false).Liste.Width(), 298);
  EXPECT_EQ(DisposerListeSkin(300, 200, true, false, false).Liste.Height(), 184);
}

TEST(ListeSkinGeometrie, BarreVerticaleDeHautEnBas) {
  TContenuBarreV c;
  c.Cle = c.Crayon = c.Poubelle = c.Copier = c.SansCumul = true;
  c.NombreNiveaux = 3;
  const TDispositionBarreV d = DisposerBarreV(17, 400, c);
  // Key + 5, each button + 4, levels + 1, 3 after them, copy + 4.
  EXPECT_EQ(d.Cle, Bounds(1, 1, 15, 15));
  EXPECT_EQ(d.Crayon, Bounds(1, 21, 15, 15));
  EXPECT_FALSE(d.Plus);
  EXPECT_EQ(d.Poubelle, Bounds(1, 40, 15, 15));
  EXPECT_EQ(d.SansCumul, Bounds(1, 59, 15, 15));
  // The highest position (caption 1) first, position 0 (caption 3) last.
  EXPECT_EQ(d.Niveaux[2], Bounds(1, 75, 15, 15));
  EXPECT_EQ(d.Niveaux[1], Bounds(1, 91, 15, 15));
  EXPECT_EQ(d.Niveaux[0], Bounds(1, 107, 15, 15));
  EXPECT_FALSE(d.Niveaux[3]);
  EXPECT_EQ(d.Copier, Bounds(1, 126, 15, 15));
  // The scroll bar from y − 1, ending one pixel above the bottom, one narrower.
  EXPECT_EQ(d.Ascenseur, (TRect{0, 144, 16, 399}));
  EXPECT_TRUE(d.Visible);

  // The button without accumulation alone never shows; no levels, no 3 pixels.
  TContenuBarreV seul;
  seul.SansCumul = true;
  seul.Ascenseur = false;
  const TDispositionBarreV v = DisposerBarreV(17, 400, seul);
  EXPECT_FALSE(v.SansCumul);
  EXPECT_FALSE(v.Visible);
  seul.Copier = true;
  EXPECT_EQ(DisposerBarreV(17, 400, seul).Copier, Bounds(1, 1, 15, 15));
  EXPECT_TRUE(DisposerBarreV(17, 400, seul).Visible);
}

TEST(ListeSkinGeometrie, BarreHorizontaleCompteurs) {
  TContenuBarreH c;
  c.LargeurSelection = 20;
  c.LargeurExtraction = 50;
  const TDispositionBarreH d = DisposerBarreH(283, 17, c);
  EXPECT_EQ(d.Selection, Bounds(1, 1, 20, 15));
  EXPECT_EQ(d.Extraction, Bounds(23, 1, 50, 15));
  EXPECT_EQ(d.Ascenseur, (TRect{73, 0, 282, 16}));
  c.LargeurSelection.reset();
  c.Supplementaires = 1;
  const TDispositionBarreH e = DisposerBarreH(283, 17, c);
  EXPECT_EQ(e.Extraction, Bounds(1, 1, 50, 15));
  ASSERT_EQ(e.Supplementaires.size(), 1u);
  EXPECT_EQ(e.Supplementaires[0], Bounds(52, 1, 15, 15));
  EXPECT_EQ(e.Ascenseur->Left, 67);
  EXPECT_FALSE(DisposerBarreH(283, 17, {std::nullopt, std::nullopt, 0, false}).Visible);
}

// A list of 3 columns of 60 and 19-high rows (20 with the line) under one
// title row, in a 200 x 120 client: the title takes 20, five rows show.
class ListeSkinAscenseurs : public ::testing::Test {
 protected:
  TKiVListeModele m;
  void SetUp() override {
    m.SetColCount(3);
    m.SetFixedCols(0);
    m.SetDefaultColWidth(60);
    m.DefinirClient(200, 120);
  }
  void Lignes(int32_t ADonnees) { m.SetRowCount(ADonnees + 1); }
};

TEST_F(ListeSkinAscenseurs, PlagesEtActivation) {
  Lignes(4);
  TEtatAscenseur v = AscenseurVertical(m);
  EXPECT_EQ(v.Max, 80);
  EXPECT_EQ(v.Page, 80) << "the page is at most the range";
  EXPECT_FALSE(v.Actif()) << "all rows fit";
  EXPECT_FALSE(PositionInterne(v, 1));

  Lignes(0);
  v = AscenseurVertical(m);
  EXPECT_EQ(v.Max, 1);
  EXPECT_EQ(v.Page, 1);

  Lignes(40);
  v = AscenseurVertical(m);
  EXPECT_EQ(v.Max, 800);
  EXPECT_EQ(v.Page, 100);
  EXPECT_TRUE(v.Actif());
  EXPECT_EQ(v.Position, 1);
  m.DeplacerTopLeft(0, 4);
  EXPECT_EQ(AscenseurVertical(m).Position, 61);

  const TEtatAscenseur h = AscenseurHorizontal(m);
  EXPECT_EQ(h.Max, 183) << "three columns of 60, each with its line";
  EXPECT_FALSE(h.Actif()) << "183 − 1 < 200 wide";
}

TEST_F(ListeSkinAscenseurs, PositionsInternes) {
  Lignes(40);
  const TEtatAscenseur v = AscenseurVertical(m);  // course 700
  EXPECT_EQ(PositionInterne(v, 0), 0);
  EXPECT_EQ(PositionInterne(v, 350), 16383);
  EXPECT_EQ(PositionInterne(v, 700), 32767);
  EXPECT_EQ(PositionInterne(v, 701), 32767) << "at most 32,767";
}

TEST_F(ListeSkinAscenseurs, PouceVersLigne) {
  Lignes(40);
  const TEtatAscenseur v = AscenseurVertical(m);
  ASSERT_EQ(v.PositionMax(), 701);
  struct {
    int32_t Position, Ligne;
  } cas[] = {
      {1, 1},  {20, 1}, {21, 1},                        // the first row's running sum reaches 21
      {22, 2}, {41, 2}, {42, 3}, {700, 35}, {701, 36},  // the last position: the row after
  };
  for (const auto& c : cas) EXPECT_EQ(LigneSousPouce(m, c.Position), c.Ligne) << c.Position;

  // The same walk through the prefix sums once a height was set.
  m.SetRowHeight(2, 39);  // row 2 now 40 with its line
  EXPECT_EQ(LigneSousPouce(m, 41), 2);
  EXPECT_EQ(LigneSousPouce(m, 61), 2);
  EXPECT_EQ(LigneSousPouce(m, 62), 3);
  EXPECT_EQ(LigneSousPouce(m, AscenseurVertical(m).PositionMax()), 36);
  // The last row gives the top row at which the view ends with it.
  m.DeplacerTopLeft(0, LigneSousPouce(m, AscenseurVertical(m).PositionMax()));
  EXPECT_EQ(m.TopLeft().Y, m.MaxTopLeft().Y);
}

TEST_F(ListeSkinAscenseurs, LargeurTotale) {
  struct {
    TBorderStyle Bord;
    std::optional<int32_t> Barre;
    int32_t Attendu;
  } cas[] = {
      {bsSingle, 17, 1 + 180 + 2 + 17 + 4},
      {bsSingle, std::nullopt, 1 + 180 + 2 + 1 + 4},
      {bsNone, 17, 1 + 180 + 2 + 17},
  };
  for (const auto& c : cas) {
    TListeSkinBordEssai l;
    l.SetColCount(3);
    l.SetDefaultColWidth(60);
    l.Bord(c.Bord);
    EXPECT_EQ(LargeurTotaleListe(l, c.Barre), c.Attendu);
  }
}

TEST_F(ListeSkinAscenseurs, ZoneLibre) {
  Lignes(2);  // rows end at 60: 59 empty pixels below, from 61
  EXPECT_EQ(RectangleZoneLibreListe(m), (TRect{1, 61, 200, 120}));
  EXPECT_EQ(PanneauZoneLibre(m, true, true, 15), (TRect{1, 61, 200, 120}));
  EXPECT_FALSE(PanneauZoneLibre(m, false, true, 15));
  EXPECT_FALSE(PanneauZoneLibre(m, true, false, 15)) << "no caption";
  EXPECT_TRUE(PanneauZoneLibre(m, true, true, 55)) << "exactly text + 4";
  EXPECT_FALSE(PanneauZoneLibre(m, true, true, 56));
  Lignes(4);  // 80 of rows: 39 left
  m.DeplacerTopLeft(0, 2);
  EXPECT_FALSE(PanneauZoneLibre(m, true, true, 15)) << "scrolled down by one row";
}

TEST(ListeSkinGeometrie, HintSeulementPourUnTexteQuiDeborde) {
  struct {
    int32_t Colonne, Texte, Sup;
    bool Hint;
  } cas[] = {{60, 56, 0, false},
             {60, 57, 0, true},
             {60, 50, 6, false},
             {60, 50, 7, true},
             {4, 0, 0, false}};
  for (const auto& c : cas)
    EXPECT_EQ(HintNecessaire(c.Colonne, c.Texte, c.Sup), c.Hint) << c.Colonne << " " << c.Texte;
}

TEST(ListeSkinGeometrie, Niveaux) {
  TNiveauxListe n;
  EXPECT_FALSE(n.SetSansCumul(true)) << "ignored without levels";
  EXPECT_FALSE(n.SansCumul());
  ASSERT_TRUE(n.SetNombreNiveaux(3));
  EXPECT_EQ(n.NiveauCourant(), 1);
  EXPECT_EQ(n.Libelle(2), 1);
  EXPECT_EQ(n.Libelle(0), 3);
  EXPECT_TRUE(n.Clic(1)) << "the button captioned 2";
  EXPECT_EQ(n.NiveauCourant(), 2);
  EXPECT_FALSE(n.SetNombreNiveaux(6));
  EXPECT_FALSE(n.SetNombreNiveaux(-1));
  EXPECT_EQ(n.NombreNiveaux(), 3);
  EXPECT_FALSE(n.SetNiveauCourant(0)) << "0 only with the button without accumulation";
  EXPECT_FALSE(n.SetNiveauCourant(4));
  ASSERT_TRUE(n.SetSansCumul(true));
  EXPECT_TRUE(n.Clic(KNiveauxMax));
  EXPECT_EQ(n.NiveauCourant(), 0);
  EXPECT_TRUE(n.SetNombreNiveaux(2));
  EXPECT_EQ(n.NiveauCourant(), 1);
  EXPECT_TRUE(n.SansCumul()) << "kept while levels remain";
  // Removing the levels leaves no level a button could report.
  n.Clic(0);
  EXPECT_EQ(n.NiveauCourant(), 2);
  EXPECT_TRUE(n.SetNombreNiveaux(0));
  EXPECT_EQ(n.NiveauCourant(), 0);
  EXPECT_FALSE(n.SansCumul());
}

}  // namespace
}  // namespace tessaron
