// Rounded panels: their defaults, radius and corners going down to the panels
// inside them, the border and the region, and the skinned panel's colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <memory>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvSkinPanelArrondi.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {
namespace {

TColor PixelDe(QWidget& AWidget, int x, int y) {
  return DepuisQColor(QColor(AWidget.grab().toImage().pixel(x, y)));
}

TEST(PanelArrondi, UnPanneauNeufASesValeursParDefautEtSaRegionApresLaPremierePeinture) {
  essai::ApplicationQt();
  TCvPanelArrondi LPanneau;
  LPanneau.resize(50, 30);
  LPanneau.show();
  EXPECT_EQ(LPanneau.GetRayonCourbure(), 8);
  EXPECT_EQ(LPanneau.GetCoinsArrondis(), (TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit}));
  EXPECT_FALSE(LPanneau.GetBordure());
  EXPECT_EQ(LPanneau.GetLargeurBordure(), 1u);
  EXPECT_TRUE(LPanneau.GetParentRayonCourbure());
  EXPECT_EQ(LPanneau.GetCouleurBordure()->CouleurActive(), JeuCouleursSouris().CouleurMoyen1);
  EXPECT_FALSE(LPanneau.RegionFenetre().has_value());
  LPanneau.grab();
  ASSERT_TRUE(LPanneau.RegionFenetre().has_value());
  EXPECT_EQ(*LPanneau.RegionFenetre(), Bounds(0, 0, 50, 30));
  EXPECT_FALSE(LPanneau.GetMAJRegion());
  // A resize recomputes it at the next paint.
  LPanneau.resize(70, 40);
  EXPECT_TRUE(LPanneau.GetMAJRegion());
  LPanneau.grab();
  EXPECT_EQ(*LPanneau.RegionFenetre(), Bounds(0, 0, 70, 40));
}

// A panel holding, through a plain widget, a panel that takes its radius
// and corners from its parent, itself holding one that does not.
class Transmission : public ::testing::Test {
 protected:
  Transmission() {
    essai::ApplicationQt();
    auto* LIntermediaire = new QWidget(&FHaut);
    FEnfant = new TCvPanelArrondi(LIntermediaire);
    FPetitEnfant = new TCvPanelArrondi(FEnfant);
    FPetitEnfant->SetParentRayonCourbure(false);
    FPetitEnfant->SetParentCoinsArrondis(false);
  }
  TCvPanelArrondi FHaut;
  TCvPanelArrondi* FEnfant;
  TCvPanelArrondi* FPetitEnfant;
};

TEST_F(Transmission, LeRayonDescendEtLeLienTientJusquaUnRayonPropre) {
  FHaut.SetRayonCourbure(12);
  EXPECT_EQ(FEnfant->GetRayonCourbure(), 12);
  EXPECT_TRUE(FEnfant->GetParentRayonCourbure());
  EXPECT_EQ(FPetitEnfant->GetRayonCourbure(), 8);  // not linked: left alone
  FEnfant->SetRayonCourbure(12);                   // unchanged: nothing
  EXPECT_TRUE(FEnfant->GetParentRayonCourbure());
  FEnfant->SetRayonCourbure(5);
  EXPECT_FALSE(FEnfant->GetParentRayonCourbure());
  FHaut.SetRayonCourbure(3);
  EXPECT_EQ(FEnfant->GetRayonCourbure(), 5);
  // Linked again: takes the parent's radius at once.
  FEnfant->SetParentRayonCourbure(true);
  EXPECT_EQ(FEnfant->GetRayonCourbure(), 3);
}

TEST_F(Transmission, DesCoinsQueLEnfantADejaGardentLeLien) {
  const TCoinsArrondis LTous{akHautGauche, akBasGauche, akHautDroit, akBasDroit};
  FEnfant->SetCoinsArrondis(LTous);  // differs from the parent's: cut
  EXPECT_FALSE(FEnfant->GetParentCoinsArrondis());
  FEnfant->SetParentCoinsArrondis(true);
  FHaut.SetCoinsArrondis(LTous);
  EXPECT_EQ(FEnfant->GetCoinsArrondis(), LTous);
  EXPECT_TRUE(FEnfant->GetParentCoinsArrondis());
  // The parent's own corners given to the child keep the link.
  FEnfant->SetCoinsArrondis(TCoinsArrondis{akHautGauche});
  FEnfant->SetParentCoinsArrondis(true);
  FHaut.SetCoinsArrondis(TCoinsArrondis{akBasDroit});
  FEnfant->SetCoinsArrondis(TCoinsArrondis{akBasDroit});
  EXPECT_TRUE(FEnfant->GetParentCoinsArrondis());
}

struct CasBordure {
  bool Bordure;
  uint32_t Largeur;
  bool Actif;
  bool BordDessine;
};

class Bordure : public ::testing::TestWithParam<CasBordure> {};

TEST_P(Bordure, SeDessineDansLaCouleurDeLEtatSeulementAvecUneLargeur) {
  essai::ApplicationQt();
  const CasBordure& LCas = GetParam();
  TCvPanelArrondi LPanneau;
  LPanneau.resize(40, 20);
  LPanneau.SetColor(clWhite);
  LPanneau.GetCouleurBordure()->SetCouleurActive(clRed);
  LPanneau.GetCouleurBordure()->SetCouleurInactive(clBlue);
  LPanneau.SetBordure(LCas.Bordure);
  LPanneau.SetLargeurBordure(LCas.Largeur);
  LPanneau.setEnabled(LCas.Actif);
  const QImage LImage = LPanneau.grab().toImage();
  auto LPixel = [&](int x, int y) { return DepuisQColor(QColor(LImage.pixel(x, y))); };
  const TColor LBord = LCas.BordDessine ? (LCas.Actif ? clRed : clBlue) : clWhite;
  EXPECT_EQ(LPixel(0, 0), LBord);
  EXPECT_EQ(LPixel(39, 19), LBord);
  EXPECT_EQ(LPixel(int(LCas.Largeur), 10), clWhite);
  if (LCas.Largeur > 0) {
    EXPECT_EQ(LPixel(int(LCas.Largeur) - 1, 10), LBord);
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, Bordure,
                         ::testing::Values(CasBordure{true, 0, true, false},
                                           CasBordure{false, 2, true, false},
                                           CasBordure{true, 1, true, true},
                                           CasBordure{true, 3, true, true},
                                           CasBordure{true, 2, false, true}));

// Another control's own rectangle, framed without installing a region: the
// caller keeps the region, computed once until the outline changes.
// BorderWidth: the margin the aligned children keep, at once and on resize.
TEST(PanelArrondi, LesEnfantsAlignesGardentLaMargeDeBorderWidth) {
  essai::ApplicationQt();
  TCvPanelArrondi LPanneau;
  LPanneau.resize(100, 60);
  auto* LEnfant = new QWidget(&LPanneau);
  SetAlign(LEnfant, alClient);
  EXPECT_EQ(LEnfant->geometry(), QRect(0, 0, 100, 60));
  LPanneau.SetBorderWidth(6);
  EXPECT_EQ(LEnfant->geometry(), QRect(6, 6, 88, 48));
  LPanneau.resize(120, 60);
  LPanneau.Realign();
  EXPECT_EQ(LEnfant->geometry(), QRect(6, 6, 108, 48));
}

TEST(PanelArrondi, HorsContourLeCadreSeDessineDansLaRegionDeLAppelant) {
  essai::ApplicationQt();
  TCvPanelArrondi LPanneau;
  LPanneau.SetLargeurBordure(2);
  LPanneau.GetCouleurBordure()->SetCouleurActive(clRed);
  TBitmap LImage(20, 20);
  LImage.Canvas().Brush().Color = clWhite;
  LImage.Canvas().FillRect(Bounds(0, 0, 20, 20));
  TRegionArrondi LRegion;
  LPanneau.AppliquerArrondis(false, &LImage.Canvas(), LRegion, Bounds(5, 5, 10, 10), true);
  EXPECT_FALSE(LRegion.has_value());  // no border: nothing
  LPanneau.SetBordure(true);
  LPanneau.AppliquerArrondis(false, &LImage.Canvas(), LRegion, Bounds(5, 5, 10, 10), true);
  ASSERT_TRUE(LRegion.has_value());
  EXPECT_EQ(*LRegion, Bounds(5, 5, 10, 10));
  // Up to date: another rectangle does not replace it.
  LPanneau.AppliquerArrondis(false, &LImage.Canvas(), LRegion, Bounds(0, 0, 20, 20), true);
  EXPECT_EQ(*LRegion, Bounds(5, 5, 10, 10));
  LImage.Canvas().Liberer();
  auto LPixel = [&](int x, int y) { return TColor(LImage.Pixels()[y * 20 + x] & 0xFFFFFF); };
  EXPECT_EQ(LPixel(6, 10), 0xFF0000);  // red as the bitmap holds it (0xRRGGBB)
  EXPECT_EQ(LPixel(7, 10), 0xFFFFFF);
  EXPECT_EQ(LPixel(4, 10), 0xFFFFFF);
}

TEST(SkinPanelArrondi, PrendLeSkinDeSesParentsALaPremierePeinture) {
  essai::ApplicationQt();
  TCvbsSkinData LSkin;
  LSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TCvSkinPanelArrondi LHaut;
  LHaut.SetCvSkinData(&LSkin);
  auto* LPanneau = new TCvSkinPanelArrondi(new QWidget(&LHaut));
  LPanneau->resize(30, 20);
  LPanneau->SetBordure(true);
  EXPECT_FALSE(LPanneau->IsInitialized());
  EXPECT_EQ(PixelDe(*LPanneau, 10, 10), LSkin.SkinJeuxCouleurs().CouleurLight);
  EXPECT_EQ(LPanneau->GetCvSkinData(), &LSkin);
  EXPECT_EQ(LPanneau->GetCouleurBordure()->CouleurInactive(), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(PixelDe(*LPanneau, 0, 10), JeuCouleursOlive().CouleurFoncee);
}

}  // namespace
}  // namespace tessaron
