// The graphic classes (pixels in TImage32's layout, transparency, files of
// each format, copies between classes), the named-picture loader (language
// module first, then the program's resources, the blank 2 x 2 otherwise),
// centred drawing and the colour by enabled state.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/Couleurs.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/systeme/ChangementDeLangue.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "foundation/systeme/Image.h"

namespace tessaron {
namespace {

using essai::CouleurPixel;
using essai::Masque;

// A picture of the program's own resources: 2 x 1, red then blue.
const std::string KRessourceRougeBleu = essai::FichierBitmap24(2, 1, {clRed, clBlue});
const TEnregistrementRessource KEnregistrement("EssaiGraphiqueRougeBleu",
                                               KRessourceRougeBleu.data(),
                                               KRessourceRougeBleu.size());
const TEnregistrementRessource KEnregistrementCopie("EssaiGraphiqueCopie",
                                                    KRessourceRougeBleu.data(),
                                                    KRessourceRougeBleu.size());
// A named resource that is no picture.
const char KPasUneImage[] = "pas une image";
const TEnregistrementRessource KEnregistrementAbime("EssaiGraphiqueAbime", KPasUneImage,
                                                    sizeof KPasUneImage);

class Graphiques : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  static void Preparer(TBitmap& b, int32_t ALargeur, int32_t AHauteur, TColor AFond) {
    essai::Preparer(b, ALargeur, AHauteur, AFond);
  }
  // A 2 x 1 PNG image: opaque red, then fully transparent.
  static std::string PngRougeTransparent() {
    QImage i(2, 1, QImage::Format_ARGB32);
    i.setPixel(0, 0, qRgba(255, 0, 0, 255));
    i.setPixel(1, 0, qRgba(0, 0, 255, 0));
    return essai::FichierQt(i, "PNG");
  }
};

TEST_F(Graphiques, PixelsCommeTImage32) {
  TBitmap b(3, 2);
  EXPECT_EQ(CouleurPixel(b, 2, 1), clWhite);   // a new bitmap is white
  b.Canvas().Brush() = {0x00332211, bsSolid};  // red 11, green 22, blue 33
  b.Canvas().FillRect({1, 0, 2, 1});
  EXPECT_EQ(b.Pixels()[1] & 0x00FFFFFFu, 0x00112233u);  // blue in the low byte

  // The fourth byte is kept both ways, and takes no part in drawing.
  TImage32 i(2, 1);
  i.Pixels = {0x00FF0000u, 0x7F00FF00u};
  TBitmap LDepuis(i);
  EXPECT_EQ(LDepuis.VersImage32().Pixels, i.Pixels);
  TBitmap LCible;
  Preparer(LCible, 2, 1, clWhite);
  LCible.Canvas().Draw(0, 0, LDepuis);
  EXPECT_EQ(CouleurPixel(LCible, 0, 0), clRed);
  EXPECT_EQ(CouleurPixel(LCible, 1, 0), clLime);

  TImage32 LFausse(2, 2);
  LFausse.Pixels.pop_back();
  EXPECT_THROW(LDepuis.DepuisImage32(LFausse), EArgumentException);
  EXPECT_EQ(LDepuis.Width(), 2);
}

TEST_F(Graphiques, RetaillerGardeLeCoinHautGauche) {
  TBitmap b;
  Preparer(b, 2, 2, clRed);
  b.SetSize(3, 1);
  EXPECT_EQ(Masque(b, clRed), (std::vector<std::string>{"XX."}));
  EXPECT_EQ(CouleurPixel(b, 2, 0), clWhite);
  b.SetSize(0, 5);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Pixels(), nullptr);
  EXPECT_THROW(b.SetSize(-1, 2), EArgumentException);
  EXPECT_THROW(b.SetSize(1 << 15, 1 << 14), EArgumentException);
}

TEST_F(Graphiques, BitmapTransparent) {
  TBitmap LImage;
  Preparer(LImage, 3, 2, clFuchsia);
  LImage.Canvas().Brush().Color = clRed;
  LImage.Canvas().FillRect({1, 0, 2, 2});
  // Until given, the transparent colour is the bottom-left pixel's.
  EXPECT_EQ(LImage.TransparentColor(), clFuchsia);
  TBitmap LFond;
  for (bool LTransparent : {false, true}) {
    Preparer(LFond, 3, 2, clGreen);
    LImage.SetTransparent(LTransparent);
    LFond.Canvas().Draw(0, 0, LImage);
    EXPECT_EQ(Masque(LFond, clGreen), LTransparent ? (std::vector<std::string>{"X.X", "X.X"})
                                                   : (std::vector<std::string>{"...", "..."}));
  }
  LImage.SetTransparentColor(clRed);
  Preparer(LFond, 3, 2, clGreen);
  LFond.Canvas().Draw(0, 0, LImage);
  EXPECT_EQ(Masque(LFond, clGreen), (std::vector<std::string>{".X.", ".X."}));
  // A part of it, stretched, keeps its transparency: columns 1 and 2
  // (red, magenta) doubled.
  Preparer(LFond, 5, 1, clGreen);
  LFond.Canvas().DessinerPartie({1, 0, 5, 1}, LImage, {1, 0, 3, 1});
  EXPECT_EQ(Masque(LFond, clGreen), (std::vector<std::string>{"XXX.."}));
  EXPECT_EQ(Masque(LFond, clFuchsia), (std::vector<std::string>{"...XX"}));
}

TEST_F(Graphiques, FichiersDeChaqueFormat) {
  TBitmap b;
  const std::string LBmp = essai::FichierBitmap24(2, 2, {clRed, clLime, clBlue, clWhite});
  b.LireOctets(reinterpret_cast<const uint8_t*>(LBmp.data()), LBmp.size());
  EXPECT_EQ(Masque(b, clRed), (std::vector<std::string>{"X.", ".."}));
  EXPECT_EQ(CouleurPixel(b, 0, 1), clBlue);
  // Damaged bytes raise and leave the bitmap as it was.
  const std::string LTronque = LBmp.substr(0, LBmp.size() - 4);
  EXPECT_THROW(b.LireOctets(reinterpret_cast<const uint8_t*>(LTronque.data()), LTronque.size()),
               EImageInvalide);
  EXPECT_EQ(CouleurPixel(b, 1, 0), clLime);

  TCvPngImage p;
  const std::string LPng = PngRougeTransparent();
  p.LireOctets(reinterpret_cast<const uint8_t*>(LPng.data()), LPng.size());
  ASSERT_EQ(p.Width(), 2);
  TBitmap LFond;
  Preparer(LFond, 2, 1, clBlue);
  LFond.Canvas().Draw(0, 0, p);
  EXPECT_EQ(Masque(LFond, clBlue), (std::vector<std::string>{".X"}));
  EXPECT_THROW(p.LireOctets(reinterpret_cast<const uint8_t*>(LBmp.data()), LBmp.size()),
               EImageInvalide);
  EXPECT_EQ(p.Width(), 2);

  QImage LIcone(16, 16, QImage::Format_ARGB32);
  LIcone.fill(qRgba(0, 255, 0, 255));
  const std::string LIco = essai::FichierQt(LIcone, "ICO");
  TIcon i;
  i.LireOctets(reinterpret_cast<const uint8_t*>(LIco.data()), LIco.size());
  EXPECT_EQ(i.Width(), 16);
  EXPECT_THROW(i.LireOctets(reinterpret_cast<const uint8_t*>(LPng.data()), 5), EImageInvalide);

  TImageRVB LRvb{3, 2, std::vector<uint8_t>(18, 200)};
  const std::vector<uint8_t> LJpeg = EncoderJPEG(LRvb, 90);
  TJPEGImage j;
  j.LireOctets(LJpeg.data(), LJpeg.size());
  EXPECT_EQ(std::make_pair(j.Width(), j.Height()), std::make_pair(3, 2));
  EXPECT_THROW(j.LireOctets(LJpeg.data(), 10), EImageInvalide);
}

TEST_F(Graphiques, CopiesEntreClasses) {
  TCvPngImage p;
  const std::string LPng = PngRougeTransparent();
  p.LireOctets(reinterpret_cast<const uint8_t*>(LPng.data()), LPng.size());
  // A bitmap from a PNG image keeps the alpha in the fourth byte.
  TBitmap b;
  b.Assign(p);
  EXPECT_EQ(b.Pixels()[0], 0xFFFF0000u);
  EXPECT_EQ(b.Pixels()[1] >> 24, 0u);

  // The PNG's transparent pixel on the key colour, the bitmap transparent
  // on it; the bitmap's brush is left alone.
  TBitmap LCle;
  LCle.Canvas().Brush() = {clYellow, bsClear};
  p.InitTransparentBitmap(LCle, clFuchsia);
  EXPECT_EQ(Masque(LCle, clFuchsia), (std::vector<std::string>{".X"}));
  EXPECT_EQ(CouleurPixel(LCle, 0, 0), clRed);
  EXPECT_TRUE(LCle.Transparent());
  EXPECT_EQ(LCle.TransparentColor(), clFuchsia);
  EXPECT_EQ(LCle.Canvas().Brush().Color, clYellow);
  EXPECT_EQ(LCle.Canvas().Brush().Style, bsClear);

  // A copy keeps its class, its pixels and its transparency.
  std::unique_ptr<TGraphic> c = LCle.Cloner();
  ASSERT_EQ(&c->Classe(), &TBitmap::ClasseStatique());
  auto& LCopie = static_cast<TBitmap&>(*c);
  EXPECT_EQ(LCopie.VersImage32().Pixels, LCle.VersImage32().Pixels);
  EXPECT_TRUE(LCopie.Transparent());

  // A picture hands out its graphic as a bitmap.
  TPicture LImage;
  LImage.SetGraphic(&p);
  EXPECT_NE(LImage.Graphic(), &p);
  TBitmap& LBitmap = LImage.Bitmap();
  EXPECT_EQ(LBitmap.Pixels()[0], 0xFFFF0000u);
  EXPECT_EQ(&LImage.Bitmap(), &LBitmap);
}

// The loader: the language module's "IMAGES/<name>" first, then the
// program's resources, the blank 2 x 2 for a missing or damaged picture.
class ChargementGraphique : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    essai::ApplicationQt();
  }
  void TearDown() override {
    DetacherModuleDeRessources();
    essai::DossierEssai::TearDown();
  }
  // Attaches a language module holding AEntrees (name, bytes).
  void AttacherModule(const std::vector<std::pair<UString, std::string>>& AEntrees) {
    const UString LNom = CheminU("Tessaron_fr.dll");
    {
      auto z = TCompresseurZip::Creer<TCompresseurLibZip>(LNom, false);
      for (const auto& [LEntree, LOctets] : AEntrees) {
        TMemoryStream s;
        s.WriteBuffer(LOctets.data(), int64_t(LOctets.size()));
        s.SetPosition(0);
        z->AjouterFichierDepuisStream(LEntree, s, false);
      }
      z->Fermer();
    }
    TModuleDeRessources m(LNom, nullptr);
    m.AttacherATousLesModules();
    ASSERT_TRUE(ModuleDeRessourcesAttache());
  }
};

TEST_F(ChargementGraphique, RessourceDuProgramme) {
  auto b = ChargerGraphique<TBitmap>(u"essaigraphiquerougebleu");  // any case, as resource names
  ASSERT_EQ(b->Width(), 2);
  EXPECT_EQ(Masque(*b, clBlue), (std::vector<std::string>{".X"}));
}

TEST_F(ChargementGraphique, ModuleDeLangueDAbord) {
  AttacherModule({{u"CHAINES", ""},
                  {u"IMAGES/EssaiGraphiqueRougeBleu", essai::FichierBitmap24(1, 1, {clGreen})},
                  {u"images/EssaiAbime", "abîmé"}});
  auto b = ChargerGraphique<TBitmap>(u"EssaiGraphiqueRougeBleu");
  EXPECT_EQ(Masque(*b, clGreen), (std::vector<std::string>{"X"}));
  // What the module lacks comes from the program.
  EXPECT_EQ(Masque(*ChargerGraphique<TBitmap>(u"EssaiGraphiqueCopie"), clBlue),
            (std::vector<std::string>{".X"}));
  // A damaged picture of the module is a missing one.
  auto d = ChargerGraphique<TBitmap>(u"EssaiAbime");
  EXPECT_EQ(std::make_pair(d->Width(), d->Height()), std::make_pair(2, 2));
  DetacherModuleDeRessources();
  EXPECT_EQ(ChargerGraphique<TBitmap>(u"EssaiGraphiqueRougeBleu")->Width(), 2);
}

TEST_F(ChargementGraphique, ImageAbsenteOuAbimeeDonneUnBlanc2x2) {
  const TClasseGraphique* LClasses[] = {&TBitmap::ClasseStatique(), &TCvPngImage::ClasseStatique(),
                                        &TIcon::ClasseStatique(), &TJPEGImage::ClasseStatique()};
  for (const TClasseGraphique* c : LClasses)
    for (UStringView LNom : {u"EssaiAbsente", u"EssaiGraphiqueAbime"}) {
      SCOPED_TRACE(VersUtf8(c->Nom) + " " + VersUtf8(LNom));
      std::unique_ptr<TGraphic> g = ChargerGraphique(*c, LNom);
      EXPECT_EQ(&g->Classe(), c);
      EXPECT_EQ(std::make_pair(g->Width(), g->Height()), std::make_pair(2, 2));
    }
  // The PNG image's blank is a white bitmap, opaque.
  auto p = ChargerGraphique<TCvPngImage>(u"EssaiAbsente");
  TBitmap LFond(2, 2);
  LFond.Canvas().Brush().Color = clBlack;
  LFond.Canvas().FillRect({0, 0, 2, 2});
  LFond.Canvas().Draw(0, 0, *p);
  EXPECT_EQ(Masque(LFond, clWhite), (std::vector<std::string>{"XX", "XX"}));
}

TEST_F(Graphiques, DessinerCentre) {
  TBitmap LImage;
  Preparer(LImage, 4, 2, clRed);
  struct Cas {
    TRect Rect;
    TPoint Coin;
  };
  const Cas LCas[] = {
      {{1, 1, 8, 6}, {2, 2}},  // free 3 x 3: moved by 1, 1 (rounded down)
      {{0, 0, 4, 2}, {0, 0}},  // as large
      {{2, 1, 5, 2}, {2, 1}},  // larger than the rectangle: at its corner
  };
  for (const Cas& c : LCas) {
    TBitmap LFond;
    Preparer(LFond, 10, 8, clWhite);
    DessinerCentre(LImage, LFond.Canvas(), c.Rect);
    const auto LColonnes = essai::ColonnesEncrees(LFond, clWhite);
    EXPECT_EQ(LColonnes.first, c.Coin.X);
    int32_t LHaut = 0;
    while (CouleurPixel(LFond, c.Coin.X, LHaut) != clRed) ++LHaut;
    EXPECT_EQ(LHaut, c.Coin.Y);
  }
}

class TWidgetCompte : public QWidget {
 public:
  int Peintures = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++Peintures; }
};

TEST_F(Graphiques, CouleurActiveRepeintSonParent) {
  TCvCouleurActive LSansParent(nullptr);
  EXPECT_EQ(LSansParent.GetCouleur(true), clBlack);
  EXPECT_EQ(LSansParent.GetCouleur(false), 0x00B3B3B3);  // "Souris"'s CouleurMoyen1
  LSansParent.SetCouleur(false, clRed);
  EXPECT_EQ(LSansParent.CouleurInactive(), clRed);
  EXPECT_EQ(LSansParent.CouleurActive(), clBlack);

  TWidgetCompte w;
  w.resize(10, 10);
  w.show();
  QCoreApplication::processEvents();
  const int LAvant = w.Peintures;
  TCvCouleurActive c(&w);
  c.SetCouleurActive(clBlue);
  QCoreApplication::processEvents();
  EXPECT_GT(w.Peintures, LAvant);
  EXPECT_EQ(c.GetCouleur(true), clBlue);
}

}  // namespace
}  // namespace tessaron
