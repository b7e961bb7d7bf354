// The columns' drawing routines: which colour a non-editable cell takes in
// and out of a skinned list, what the title and text routines leave on the
// canvas, and that their texts reach the list's copy.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/listes/CvInfoColonnes.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/listes/VclListeExport.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/SkinEssai.h"

namespace tessaron {
namespace {

using essai::CouleurPixel;

// Stands for the skinned list: the grid's parent, with or without skin data.
class TListeSkinneeEssai : public QWidget, public IListeSkinneeProprietaire {
 public:
  TCvbsSkinData* SkinDataListe() override { return Skin; }
  TCvbsSkinData* Skin = nullptr;
};

// Columns 1 and 2: a skinned one and a plain graphic one.
class InfoColonnes : public ::testing::Test {
 protected:
  InfoColonnes() {
    FSkin = essai::NouveauSkinSouris();
    FSkin->SetSkinJeuxCouleurs(JeuCouleursOlive());
    l = new TKiVStringList(&FProprietaire);
    l->AjouterColonne(std::make_unique<TCvInfoColonneSkinnee>(u"S", u"", 40));
    l->AjouterColonne(std::make_unique<TCvInfoColonneClientGraphique>(u"G", u"", 40));
  }
  TCvInfoColonneClientGraphique& Colonne(int32_t n) {
    return static_cast<TCvInfoColonneClientGraphique&>(*l->Colonne(n));
  }
  // A bitmap filled with AFond that the list draws on.
  TCanvas& Toile(TColor AFond, int32_t ALargeur = 60, int32_t AHauteur = 30) {
    essai::Preparer(b, ALargeur, AHauteur, AFond);
    l->SetCanevasDessin(&b.Canvas());
    return b.Canvas();
  }
  TColor Pixel(int32_t x, int32_t y) {
    b.Canvas().Liberer();
    return CouleurPixel(b, x, y);
  }

  ~InfoColonnes() override { l->SetCanevasDessin(nullptr); }

  // The application first: the list and its parent are widgets.
  struct TApplicationColonnes {
    TApplicationColonnes() { essai::ApplicationQt(); }
  } FApplication;
  std::unique_ptr<TCvbsSkinData> FSkin;
  TListeSkinneeEssai FProprietaire;
  TKiVStringList* l;
  TBitmap b;
};

// Where the list stands decides the colour of non-editable cells and the
// colour set its columns use.
TEST_F(InfoColonnes, CouleurNonEditableEtJeuSelonLaListe) {
  const TJeuxCouleurs LOlive = JeuCouleursOlive();
  const TJeuxCouleurs LSouris = JeuCouleursSouris();
  ASSERT_NE(LOlive.CouleurLegere, LSouris.CouleurLegere);
  struct TCas {
    const char* Nom;
    bool DansListeSkinnee, ModeHabille, AvecSkin;
    TColor Skinnee;
    const TJeuxCouleurs& Jeu;
  };
  const TCas KCas[] = {
      {"skinned list with skin data", true, true, true, LOlive.CouleurLegere, LOlive},
      {"skinned list without skin data", true, true, false, clGray, LSouris},
      {"skinned parent, grid not in skinned mode", true, false, true, clWhite, LSouris},
      {"plain list", false, true, true, clWhite, LSouris},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Nom);
    FProprietaire.Skin = c.AvecSkin ? FSkin.get() : nullptr;
    QWidget LAutreParent;
    l->setParent(c.DansListeSkinnee ? static_cast<QWidget*>(&FProprietaire) : &LAutreParent);
    l->SetModeHabille(c.ModeHabille);
    EXPECT_EQ(Colonne(1).CouleurNonEditable(), c.Skinnee);
    EXPECT_EQ(Colonne(2).CouleurNonEditable(), clGray) << "the base colour wherever the list is";
    TJeuxCouleurs LJeu;
    JeuCouleursListe(l, LJeu);
    EXPECT_EQ(LJeu, c.Jeu);
    l->setParent(&FProprietaire);
  }
  TJeuxCouleurs LJeu = LOlive;
  JeuCouleursListe(nullptr, LJeu);
  EXPECT_EQ(LJeu, LSouris);
}

// The cell's fill: the selection's brush stays on a selected cell; the
// non-editable colour is taken only when asked and the cell is not selected.
TEST_F(InfoColonnes, AfficherChaineRemplissage) {
  constexpr TColor KSelection = 0x00AA5500;
  struct TCas {
    int32_t Colonne;
    TListKiVDrawState Etat;
    bool NonEditable;
    TColor Fond;
  };
  const TCas KCas[] = {
      {2, {gdSelected}, true, KSelection},
      {2, {}, true, clGray},
      {2, {}, false, KSelection},
      {1, {}, true, clWhite},  // skinned column in a plain list
      {1, {gdSelected}, true, KSelection},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(testing::Message()
                 << "column " << c.Colonne << " selected " << c.Etat.Contient(gdSelected)
                 << " non-editable " << c.NonEditable);
    TCanvas& t = Toile(clFuchsia);
    t.Brush().Color = KSelection;
    TypeInfosCellule LCellule;
    InitialiserParametresCellule(LCellule, 1, 1, {5, 5, 55, 25}, c.Etat);
    Colonne(c.Colonne).AfficherChaine(LCellule, c.NonEditable, DT_LEFT, u"");
    EXPECT_EQ(Pixel(5, 5), c.Fond);
    EXPECT_EQ(Pixel(54, 24), c.Fond);
    EXPECT_EQ(Pixel(4, 5), clFuchsia) << "nothing outside the cell";
    EXPECT_EQ(Pixel(55, 24), clFuchsia);
  }
}

// The text keeps 2 pixels from the cell's left and top; a centred text too
// wide for the cell falls back to the left, 3 pixels in.
TEST_F(InfoColonnes, AfficherChaineMarges) {
  TCanvas& t = Toile(clWhite, 200, 30);
  t.Brush().Color = clWhite;
  t.Font().Color = clBlack;
  TypeInfosCellule LCellule;
  InitialiserParametresCellule(LCellule, 1, 1, {10, 4, 190, 26}, {});
  Colonne(2).AfficherChaine(LCellule, false, DT_LEFT, u"Mmm");
  b.Canvas().Liberer();
  const auto [LGauche, LDroite] = essai::ColonnesEncrees(b, clWhite);
  EXPECT_GE(LGauche, 12);
  EXPECT_LE(LGauche, 14) << "close to the 2-pixel margin";
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 200; ++x) ASSERT_EQ(CouleurPixel(b, x, y), clWhite) << x << "," << y;

  Toile(clWhite, 60, 30).Font().Color = clBlack;
  b.Canvas().Brush().Color = clWhite;
  InitialiserParametresCellule(LCellule, 1, 1, {0, 0, 30, 30}, {});
  Colonne(2).AfficherChaine(LCellule, false, DT_CENTER, u"MMMMMMMMMMMM");
  b.Canvas().Liberer();
  EXPECT_EQ(essai::ColonnesEncrees(b, clWhite).first, 5) << "2 of margin + 3 of the fallback";
}

// The format's flags reach the drawing whole, those beyond 16 bits too: a
// word too wide for its one line ends in an ellipsis (only dots, low on the
// line, in the cell's right half) instead of being clipped.
TEST_F(InfoColonnes, AfficherChaineFormatComplet) {
  // The highest inked row among the columns from AGauche to 27, -1 when none.
  const auto HautEncre = [this](int32_t AGauche) {
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = AGauche; x < 28; ++x)
        if (CouleurPixel(b, x, y) != clWhite) return y;
    return -1;
  };
  for (const bool LEllipse : {false, true}) {
    SCOPED_TRACE(LEllipse ? "DT_WORD_ELLIPSIS" : "clipped");
    TCanvas& t = Toile(clWhite, 80, 30);
    t.Brush().Color = clWhite;
    t.Font().Color = clBlack;
    TypeInfosCellule LCellule;
    InitialiserParametresCellule(LCellule, 1, 1, {0, 0, 30, 30}, {});
    Colonne(2).AfficherChaine(LCellule, false, DT_LEFT | (LEllipse ? DT_WORD_ELLIPSIS : 0u),
                              u"MMMMMMMMMMMM");
    b.Canvas().Liberer();
    const int32_t LHautTexte = HautEncre(0);
    ASSERT_GE(LHautTexte, 2);
    if (LEllipse) {
      EXPECT_GT(HautEncre(15), LHautTexte + 2);
    } else {
      EXPECT_EQ(HautEncre(15), LHautTexte);
    }
  }
}

// Titles: bold in the given colours; an empty one only fills; a disabled
// list embosses; AfficherTitre takes the canvas's current colours.
TEST_F(InfoColonnes, Titres) {
  const TRect r{0, 0, 60, 30};
  TCanvas& t = Toile(clFuchsia);
  Colonne(2).AfficherTitreEnCouleurSurFondEnCouleur(r, u"", clBlue, clRed);
  b.Canvas().Liberer();
  EXPECT_EQ(essai::ColonnesEncrees(b, clBlue).first, -1) << "filled and nothing else";

  Toile(clFuchsia);
  Colonne(2).AfficherTitreEnCouleurSurFondEnCouleur(r, u"Nom", clBlue, clRed);
  EXPECT_TRUE(t.Font().Style.Contient(fsBold));
  EXPECT_EQ(t.Font().Color, clRed);
  b.Canvas().Liberer();
  std::string LMasque;
  for (const std::string& s : essai::Masque(b, clRed)) LMasque += s;
  EXPECT_NE(LMasque.find('X'), std::string::npos) << "the text in its colour";
  EXPECT_EQ(Pixel(0, 0), clBlue);

  l->setEnabled(false);
  Toile(clFuchsia);
  Colonne(2).AfficherTitreEnCouleurSurFondEnCouleur(r, u"Nom", clBlue, clRed);
  b.Canvas().Liberer();
  LMasque.clear();
  for (const std::string& s : essai::Masque(b, CouleurSysteme(clBtnHighlight))) LMasque += s;
  EXPECT_NE(LMasque.find('X'), std::string::npos) << "embossed";
  LMasque.clear();
  for (const std::string& s : essai::Masque(b, clRed)) LMasque += s;
  EXPECT_EQ(LMasque.find('X'), std::string::npos);
  l->setEnabled(true);

  TCanvas& t2 = Toile(clFuchsia);
  t2.Brush().Color = clLime;
  t2.Font().Color = clNavy;
  Colonne(1).AfficherTitre(r, u"Nom");
  EXPECT_EQ(Pixel(0, 0), clLime);
  LMasque.clear();
  for (const std::string& s : essai::Masque(b, clNavy)) LMasque += s;
  EXPECT_NE(LMasque.find('X'), std::string::npos);
}

// Nothing is drawn, and nothing fails, outside a paint or without a list.
TEST_F(InfoColonnes, SansCanevasNiListe) {
  TypeInfosCellule LCellule;
  InitialiserParametresCellule(LCellule, 0, 0, {0, 0, 10, 10}, {});
  l->SetCanevasDessin(nullptr);
  Colonne(1).AfficherChaine(LCellule, true, DT_LEFT, u"a");
  Colonne(1).AfficherTitre({0, 0, 10, 10}, u"a");
  TCvInfoColonneSkinnee LSeule(u"X", u"", 10);
  LSeule.AfficherChaine(LCellule, true, DT_LEFT, u"a");
  EXPECT_EQ(LSeule.CouleurNonEditable(), clWhite);
}

// A page's column drawing through the routines: the copy gets the texts.
class TColonnePage : public TCvInfoColonneSkinnee {
 public:
  using TCvInfoColonneSkinnee::TCvInfoColonneSkinnee;
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) override {
    TypeInfosCellule c;
    InitialiserParametresCellule(c, ACol, ARow, ARect, AEtat);
    AfficherChaine(c, !Editable(), DT_LEFT, Nom + u"-" + UString(1, char16_t(u'0' + ARow)));
  }
  void DessinerCelluleTitre(int32_t, int32_t, TRect& ARect, TListKiVDrawState) override {
    AfficherTitreEnCouleurSurFondEnCouleur(ARect, Nom, clWhite, clBlack);
  }
};

TEST_F(InfoColonnes, TextesDansLaCopie) {
  TKiVStringList LListe;
  LListe.AjouterColonne(std::make_unique<TColonnePage>(u"A", u"", 40));
  LListe.AjouterColonne(std::make_unique<TColonnePage>(u"B", u"", 40));
  LListe.Colonne(2)->SetEditable(false);
  LListe.SetFixedCols(0);
  LListe.SurAccederAuPremier = [](TKiVListeModele&, TListCoord) { return true; };
  LListe.SurAvancer = [](TKiVListeModele&, TListCoord) { return true; };
  LListe.DefinirNombreLignes(2, 0, 0);
  EXPECT_EQ(ExtraireTexteListe(LListe, u'\t').Lignes,
            (std::vector<UString>{u"A\tB", u"A-1\tB-1", u"A-2\tB-2"}));
}

}  // namespace
}  // namespace tessaron
