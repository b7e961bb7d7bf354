// Bullet titles (height, bullet, text, second picture and rule places, the
// skinned bullet with and without the skin's element) and margin labels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/MoteurSkin.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/saisies/CvPuceTitre.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {
namespace {

// Paints titles and labels into bitmaps and finds their parts by scanning rows for flat colours: a
// blue bullet, a green second picture, a red rule. Expected places are computed from text sizes
// measured with the control's own font, so they follow whatever font the machine supplies. The
// skin tests then compare the bullet with the skin's element or with the disc drawn in its
// absence, and the margin tests compare the inked columns of labels with and without margins.
int32_t HauteurWPuce(const TFont& AFont) {
  TBitmap b(1, 1);
  b.Canvas().Font() = AFont;
  return b.Canvas().TextHeight(u"W");
}

// Measures on a throwaway 1x1 bitmap; only its canvas font matters, not its size.
int32_t LargeurTextePuce(const TFont& AFont, UStringView ATexte) {
  TBitmap b(1, 1);
  b.Canvas().Font() = AFont;
  return b.Canvas().TextWidth(ATexte);
}

// A square of ACote in ACouleur.
std::unique_ptr<TBitmap> CarrePuce(int32_t ACote, TColor ACouleur) {
  auto b = std::make_unique<TBitmap>();
  essai::Preparer(*b, ACote, ACote, ACouleur);
  return b;
}

// The columns of row y holding ACouleur: first and last, -1 when none.
std::pair<int32_t, int32_t> ColonnesPuce(TBitmap& ABitmap, int32_t y, TColor ACouleur) {
  // Gives only the outer columns: a colour at columns 2 and 7 alone yields (2, 7), so a hole
  // between them goes unnoticed.
  std::pair<int32_t, int32_t> r{-1, -1};
  for (int32_t x = 0; x < ABitmap.Width(); ++x)
    if (essai::CouleurPixel(ABitmap, x, y) == ACouleur) {
      if (r.first < 0) r.first = x;
      r.second = x;
    }
  return r;
}

struct TitrePuce : ::testing::Test {
  TitrePuce() {
    essai::ApplicationQt();
    Titre.resize(200, 30);
    Titre.SetColor(clWhite);
    Titre.SetCaption(u"Services");
  }
  TCvPuceTitre Titre;
};

TEST_F(TitrePuce, UnTitreNeufASesValeursParDefaut) {
  TCvPuceTitre t;
  // Only the height follows the content by default; the width stays as the caller set it.
  EXPECT_FALSE(t.AutoSize());
  EXPECT_TRUE(t.VertAutoSize());
  EXPECT_EQ(t.LargeurTrait(), 1);
  EXPECT_EQ(t.CouleurTrait(), JeuCouleursSouris().CouleurMoyen1);
  EXPECT_EQ(t.Font().Name, u"Arial");
  EXPECT_EQ(t.Font().Size(), 8);
  EXPECT_EQ(t.Font().Color, clBlack);
  EXPECT_EQ(t.LargeurPuce(), 0);
}

struct CasHauteurPuce {
  int32_t Puce;     // bullet side, 0: none
  int32_t Seconde;  // second picture's side, 0: none
  bool VertAutoSize;
};
class HauteurTitrePuce : public ::testing::TestWithParam<CasHauteurPuce> {};

// Height: the tallest of text, bullet and second picture, plus 3, or kept.
TEST_P(HauteurTitrePuce, SuitLePlusHautDesTroisPlus3) {
  essai::ApplicationQt();
  const CasHauteurPuce c = GetParam();
  TCvPuceTitre t;
  // 40 differs from the heights computed for the cases, so the case without VertAutoSize shows
  // that the height was really kept.
  t.resize(200, 40);
  t.SetCaption(u"Titre");
  const auto LPuce = CarrePuce(c.Puce, clBlue);
  const auto LSeconde = CarrePuce(c.Seconde, clGreen);
  // A side of 0 leaves the picture unset instead of passing an empty bitmap.
  if (c.Puce) t.SetPicture(LPuce.get());
  if (c.Seconde) t.SetSecondeImage(LSeconde.get());
  t.SetVertAutoSize(c.VertAutoSize);
  TBitmap LImage;
  t.PeindreDans(LImage);
  const int32_t H = HauteurWPuce(t.Font());
  // Example: bullet 8 and second picture 24 beside a text 14 high give 24 + 3 = 27; bullet 4 alone
  // leaves the text tallest, 14 + 3 = 17.
  const int32_t LAttendu = c.VertAutoSize ? std::max({H, c.Puce, c.Seconde}) + 3 : 40;
  EXPECT_EQ(t.height(), LAttendu);
  EXPECT_EQ(LImage.Height(), LAttendu);
}
INSTANTIATE_TEST_SUITE_P(Cas, HauteurTitrePuce,
                         ::testing::Values(CasHauteurPuce{0, 0, true}, CasHauteurPuce{16, 0, true},
                                           CasHauteurPuce{4, 0, true}, CasHauteurPuce{8, 24, true},
                                           CasHauteurPuce{16, 0, false}));

TEST_F(TitrePuce, UnePuceDe16ACoteDUnTexte8PointsDonne19) {
  const auto LPuce = CarrePuce(16, clBlue);
  // 16 + 3 = 19 holds as long as the 8 point text is no higher than 16.
  Titre.SetPicture(LPuce.get());
  TBitmap LImage;
  Titre.PeindreDans(LImage);
  EXPECT_EQ(Titre.height(), 19);
  // The widget's own painting sizes it too.
  Titre.SetPicture(nullptr);
  // With the bullet gone the height must drop back to the text's, so the 19 left by the earlier
  // painting cannot pass for a fresh result unless the text itself is 16 high.
  Titre.grab();
  EXPECT_EQ(Titre.height(), HauteurWPuce(Titre.Font()) + 3);
}

TEST_F(TitrePuce, PuceTexteSecondeImageEtTraitALeursPlaces) {
  const auto LPuce = CarrePuce(10, clBlue);
  const auto LSeconde = CarrePuce(6, clGreen);
  Titre.SetPicture(LPuce.get());
  Titre.SetSecondeImage(LSeconde.get());
  Titre.SetLargeurTrait(2);
  Titre.SetCouleurTrait(clRed);
  TBitmap LImage;
  Titre.PeindreDans(LImage);
  const int32_t h = Titre.height();
  const int32_t H = HauteurWPuce(Titre.Font());
  // The text fills the bottom H rows, so its middle is counted from the bottom. With H 14, h is 17
  // and m is 10: the 10 pixel bullet covers rows 5 to 14.
  const int32_t m = h - H / 2;
  // With W 50 the text covers columns 16 to 65, the second picture 70 to 75 and the rule 78 to
  // 199.
  const int32_t W = LargeurTextePuce(Titre.Font(), u"Services");
  // The bullet at the left, centred on the text's middle line.
  EXPECT_EQ(ColonnesPuce(LImage, m, clBlue), std::make_pair(0, 9));
  EXPECT_EQ(essai::CouleurPixel(LImage, 0, m - 5), clBlue);
  EXPECT_NE(essai::CouleurPixel(LImage, 0, m - 6), clBlue);
  // The second picture 4 after the text, which starts 6 after the bullet.
  const int32_t LXSeconde = 16 + W + 4;
  EXPECT_EQ(ColonnesPuce(LImage, m, clGreen), std::make_pair(LXSeconde, LXSeconde + 5));
  // The rule 2 after it to the right edge, 2 thick, 3 above the bottom.
  EXPECT_EQ(ColonnesPuce(LImage, h - 4, clRed), std::make_pair(LXSeconde + 6 + 2, 199));
  EXPECT_EQ(ColonnesPuce(LImage, h - 5, clRed), std::make_pair(LXSeconde + 6 + 2, 199));
  // The rows just above and below the rule must be free of red, which fixes its thickness at
  // exactly 2.
  EXPECT_EQ(ColonnesPuce(LImage, h - 6, clRed).first, -1);
  EXPECT_EQ(ColonnesPuce(LImage, h - 3, clRed).first, -1);
  // The text between the bullet's place and the second picture.
  bool LTexte = false;
  // On a white background, a pixel of another colour in this box can only come from the text.
  for (int32_t y = h - H; y < h; ++y)
    for (int32_t x = 16; x < 16 + W; ++x)
      LTexte = LTexte || essai::CouleurPixel(LImage, x, y) != clWhite;
  EXPECT_TRUE(LTexte);

  // Without second picture the rule starts 2 after the text.
  Titre.SetSecondeImage(nullptr);
  // Paints again into the same bitmap. h remains valid because the second picture, 6 high, was
  // lower than the bullet and never set the height.
  Titre.PeindreDans(LImage);
  EXPECT_EQ(ColonnesPuce(LImage, h - 4, clRed), std::make_pair(16 + W + 2, 199));
}

TEST_F(TitrePuce, UneLargeurDeTraitNulleNeDessineAucunTrait) {
  Titre.SetCouleurTrait(clRed);
  Titre.SetLargeurTrait(0);
  TBitmap LImage;
  Titre.PeindreDans(LImage);
  // Masque gives one string per row with 'X' where the pixel has the colour asked for.
  EXPECT_TRUE(std::ranges::none_of(essai::Masque(LImage, clRed), [](const std::string& l) {
    return l.find('X') != std::string::npos;
  }));
}

TEST_F(TitrePuce, DeDroiteAGaucheLaPuceEstADroiteEtLeTraitAGauche) {
  const auto LPuce = CarrePuce(10, clBlue);
  Titre.SetPicture(LPuce.get());
  Titre.SetCouleurTrait(clRed);
  Titre.SetBiDiMode(bdRightToLeft);
  const QLocale LAvant;
  QLocale::setDefault(QLocale(QLocale::Arabic));
  TBitmap LImage;
  Titre.PeindreDans(LImage);
  // Restored before the checks because the default locale is process-wide.
  QLocale::setDefault(LAvant);
  const int32_t h = Titre.height();
  const int32_t m = h - HauteurWPuce(Titre.Font()) / 2;
  const int32_t W = LargeurTextePuce(Titre.Font(), u"Services");
  // Columns 184 to 193: the 10 wide bullet keeps its 6 pixel gap, now on its right against the
  // edge.
  EXPECT_EQ(ColonnesPuce(LImage, m, clBlue), std::make_pair(200 - 16, 200 - 7));
  // Without second picture the rule runs from 0 to 5 before the text.
  EXPECT_EQ(ColonnesPuce(LImage, h - 4, clRed), std::make_pair(0, 200 - 16 - W - 6));
}

TEST(SkinTitrePuce, SansElementDuSkinLaPuceEstUnDisqueDe8) {
  essai::ApplicationQt();
  // Declared before the title that receives its address, so it is destroyed after it.
  TCvbsSkinData LSkin;  // no skin read: no element
  LSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TCvSkinPuceTitre t;
  t.resize(100, 20);
  t.SetCvSkinData(&LSkin);
  EXPECT_FALSE(t.ElementTrouve());
  EXPECT_EQ(t.LargeurPuce(), 8);
  EXPECT_EQ(t.HauteurPuce(), 8);
  EXPECT_EQ(t.Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(t.CouleurTrait(), JeuCouleursOlive().CouleurMoyen1);
  const TGraphic* g = t.GraphiquePuce();
  ASSERT_NE(g, nullptr);
  // The cast to a reference throws if the bullet is not a bitmap. The const is dropped only to
  // read it through helpers that take a non-const bitmap.
  auto& b = const_cast<TBitmap&>(dynamic_cast<const TBitmap&>(*g));
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.TransparentColor(), clFuchsia);
  // The disc keeps the Souris colour even though the background and the rule took the Olive ones.
  const TColor d = JeuCouleursSouris().CouleurMoyen1;
  EXPECT_EQ(essai::CouleurPixel(b, 4, 4), d);          // the disc's middle
  EXPECT_EQ(essai::CouleurPixel(b, 0, 0), clFuchsia);  // its corners
  EXPECT_EQ(essai::CouleurPixel(b, 7, 7), clFuchsia);
  EXPECT_EQ(essai::CouleurPixel(b, 0, 4), d);
}

TEST(SkinTitrePuce, LaPuceEstLElementDuSkinEtLaPolice2AvecUseSkinFont) {
  essai::ApplicationQt();
  TCvbsSkinData LSkin;
  const TRessourceNommee& r = TRessourcesNommees::Obtenir(KNomRessourceSkinCommun);
  LSkin.LireSkinCompresse(r.Octets, r.Taille);
  LSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  // A reference to the skin's own font: the changes below alter the skin, and they come before
  // SetCvSkinData so that the title picks them up.
  TFont& f2 = LSkin.GetPolice(2);
  f2.Name = u"Courier New";
  f2.SetSize(11);
  const TControleSkin* e = LSkin.Modele().Controle(u"puce");
  // Stops here if the skin has no such element, since the next line reads through the pointer.
  ASSERT_NE(e, nullptr);
  const TRectSkin& re = e->Aspects[0];

  TCvSkinPuceTitre t;
  t.resize(150, 20);
  t.SetCaption(u"Titre");
  t.SetCvSkinData(&LSkin);
  EXPECT_TRUE(t.ElementTrouve());
  EXPECT_EQ(t.LargeurPuce(), re.Largeur());
  EXPECT_EQ(t.HauteurPuce(), re.Hauteur());
  EXPECT_EQ(t.Font().Name, u"Courier New");
  // The bullet's pixels are the element's own.
  const TGraphic* g = t.GraphiquePuce();
  auto& b = const_cast<TBitmap&>(dynamic_cast<const TBitmap&>(*g));
  // The image the element is cut from. With the element at Left 40, Top 8, bullet pixel (3, 2)
  // must equal pixel (43, 10) here.
  TBitmap LSource(LSkin.Modele().Images[size_t(e->IndexImage)].Image);
  for (int32_t y = 0; y < re.Hauteur(); ++y)
    for (int32_t x = 0; x < re.Largeur(); ++x)
      ASSERT_EQ(essai::CouleurPixel(b, x, y), essai::CouleurPixel(LSource, re.Left + x, re.Top + y))
          << x << "," << y;
  TBitmap LImage;
  t.PeindreDans(LImage);
  EXPECT_EQ(t.height(), std::max(HauteurWPuce(t.Font()), re.Hauteur()) + 3);

  TCvSkinPuceTitre u;
  // Turned off before the skin is given, so the title keeps its default Arial although the skin's
  // font 2 is Courier New.
  u.SetUseSkinFont(false);
  u.SetCvSkinData(&LSkin);
  EXPECT_EQ(u.Font().Name, u"Arial");
}

// --- Margin labels ------------------------------------------------------------

TEST(LabelMarges, LaMargeGaucheDecaleLeTexteSansChangerSaMesure) {
  essai::ApplicationQt();
  TCvLabel LSans;
  TCvLabel LAvec;
  for (TCvLabel* l : {&LSans, &LAvec}) {
    l->SetCaption(u"Texte");
    l->SetColor(clWhite);
    l->resize(80, 20);
  }
  // Without automatic size the 80x20 set above stays, so both labels draw in equal rectangles.
  EXPECT_FALSE(LAvec.AutoSize());
  LAvec.Marges().SetLeft(10);
  TBitmap a, b;
  LSans.PeindreDans(a);
  LAvec.PeindreDans(b);
  const auto LColSans = essai::ColonnesEncrees(a, clWhite);
  const auto LColAvec = essai::ColonnesEncrees(b, clWhite);
  // -1 would mean nothing was drawn, and the comparisons below would then say nothing about the
  // text.
  ASSERT_GE(LColSans.first, 0);
  EXPECT_EQ(LColAvec.first, LColSans.first + 10);
  // The last column moves by the same 10 as the first, so the text is shifted whole, neither cut
  // nor squeezed.
  EXPECT_EQ(LColAvec.second, LColSans.second + 10);

  // Measuring ignores the margins: the automatic size is the same.
  LSans.SetAutoSize(true);
  LAvec.Marges().SetTop(5);
  LAvec.Marges().SetRight(7);
  // Margins of 10 and 7 would make a 28 wide text 45 wide if they counted; the width must remain
  // 28.
  LAvec.SetAutoSize(true);
  EXPECT_EQ(LAvec.size(), LSans.size());
  EXPECT_EQ(LSans.width(), LargeurTextePuce(LSans.Font(), u"Texte"));
}

TEST(LabelMarges, LesMargesDroiteEtBasRetrecissentLeRectangle) {
  essai::ApplicationQt();
  TCvLabel l;
  l.SetCaption(u"Texte");
  l.SetColor(clWhite);
  l.resize(80, 20);
  // Aligned right, the text's last inked column follows the rectangle's right edge, which makes
  // the right margin measurable.
  l.SetAlignment(TAlignementTexte::Droite);
  TBitmap a;
  l.PeindreDans(a);
  const int32_t LDroite = essai::ColonnesEncrees(a, clWhite).second;
  l.Marges().SetRight(12);
  l.PeindreDans(a);
  EXPECT_EQ(essai::ColonnesEncrees(a, clWhite).second, LDroite - 12);
  // A top margin below the label's height leaves nothing to draw in.
  l.Marges().SetTop(20);
  // The top margin of 20 uses up the full height of 20. The bitmap still held the previous
  // drawing, so -1 also shows that the background is painted again.
  l.PeindreDans(a);
  EXPECT_EQ(essai::ColonnesEncrees(a, clWhite).first, -1);
}

}  // namespace
}  // namespace tessaron
