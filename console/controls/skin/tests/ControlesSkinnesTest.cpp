// The thin skinned members: their sizes, the panel edit's input rectangle,
// the colours they take from the skin, the gauge's private recoloured
// picture, and the skin's looks that CvStyle paints (the disabled scroll
// bar's track, an edit's frame).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <functional>
#include <memory>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/CvStyle.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/ImplGestionSkin.h"

namespace tessaron {
namespace {

// An image pixel holds red in its third byte and blue in its lowest, and TColor the reverse, so
// the outer bytes change places and the alpha is dropped: 0xFF112233 gives 0x330000 + 0x2200 +
// 0x11 = 0x332211.
TColor CouleurImage32(uint32_t p) {
  return TColor(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}
// QColor built from a QRgb ignores the alpha, so two grabs that differ only in alpha compare equal
// through this function.
TColor PixelGrab(const QImage& AImage, int x, int y) {
  return DepuisQColor(QColor(AImage.pixel(x, y)));
}

// The height is read from a widget that was just built, never resized nor shown, so 17 has to come
// from construction itself.
TEST(MembresSkinnes, HauteurDixSeptEtInterfaces) {
  essai::ApplicationQt();
  // Each factory hands over a new widget without a parent; the unique_ptr in the loop owns it and
  // destroys it before the next one is made.
  const std::function<QWidget*()> LFabriques[] = {
      [] { return new TCvbsSkinGauge(); },      [] { return new TCvbsSkinPanel(); },
      [] { return new TCvbsSkinPanelEdit(); },  [] { return new TCvbsSkinListView(); },
      [] { return new TCvbsSkinSlider(); },     [] { return new TCvbsSkinComboBox(); },
      [] { return new TCvbsSkinSpinEdit(); },   [] { return new TCvbsSkinEdit(); },
      [] { return new TCvbsSkinMaskEdit(); },   [] { return new TCvbsSkinPasswordEdit(); },
      [] { return new TCvbsSkinNumericEdit(); }};
  for (const auto& f : LFabriques) {
    std::unique_ptr<QWidget> w(f());
    EXPECT_EQ(w->height(), 17) << w->metaObject()->className();
    EXPECT_TRUE(SkinnableDe(w.get())) << w->metaObject()->className();
  }
  TCvbsSkinGauge LJauge;
  // 0x33FF33 reads the same in either byte order, so this value cannot reveal a red and blue swap.
  EXPECT_EQ(LJauge.CvCouleur(), 0x33FF33);
}

TEST(MembresSkinnes, LePanelEditPlaceLaSaisieDansSonRectangleClientReduit) {
  essai::ApplicationQt();
  TCvbsSkinPanelEdit LPanel;
  IPtr<IControleFacadeEdition> LFacade;
  // A fatal check, because LFacade is dereferenced in the loop below.
  ASSERT_EQ(LPanel.QueryInterface(IControleFacadeEdition::IID, reinterpret_cast<void**>(&LFacade)),
            S_OK);
  struct Cas {
    int W, H;
    TRect Attendu;
  };
  // The input rectangle leaves 2 pixels at the left and right and 1 at the top and bottom: 100 x
  // 17 gives right = 100 - 2 = 98 and bottom = 17 - 1 = 16. The second size shows that it follows
  // a resize.
  for (const Cas& c : {Cas{100, 17, {2, 1, 98, 16}}, Cas{40, 30, {2, 1, 38, 29}}}) {
    LPanel.resize(c.W, c.H);
    // Starts at values no case expects, so a call that leaves the rectangle untouched fails the
    // comparison.
    TRect r{-1, -1, -1, -1};
    LFacade->GetRectEdition(123, r);
    EXPECT_EQ(r, c.Attendu) << c.W << "x" << c.H;
  }
  EXPECT_EQ(LPanel.font().family(), u"Arial"_qs);
  EXPECT_TRUE(LPanel.font().bold());
  EXPECT_EQ(LPanel.palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The console's skin "Souris" and its sections.
struct MembresAvecSkin : ::testing::Test {
  MembresAvecSkin() : FSkin(FGestion->GetSkinData(1)) {}
  const TControleSkin& Section(UStringView ANom) const {
    const TControleSkin* c = FSkin->Modele().Controle(ANom);
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // The look of ASection over W x H as the skin draws it.
  QImage Aspect(UStringView ASection, TypeAspectSkin AAspect, int W, int H) const {
    const TControleSkin& c = Section(ASection);
    // The look is cut from an opaque copy of the section's picture and drawn with the same
    // DessinerAspectSkin for every test, which gives a reference image that involves no widget.
    TBitmap LImage(ImageOpaqueSkin(FSkin->Modele(), c));
    TBitmap LFace(W, H);
    DessinerAspectSkin(LFace.Canvas(), LImage.Canvas(), c.Aspects[AAspect], &c, W, H);
    // The canvas is released before the bitmap's picture is taken, so the drawing is finished when
    // it is read.
    LFace.Canvas().Liberer();
    return LFace.ImagePourDessin();
  }
  // Members are initialised in this order: the application before anything that may need it, then
  // the manager, and last FSkin, which the constructor asks of FGestion. Moving FSkin above
  // FGestion would make it read an unbuilt pointer.
  QApplication& FApplication = essai::ApplicationQt();
  IPtr<TGestionSkinOutils> FGestion = Nouveau<TGestionSkinOutils>();
  TCvbsSkinData* FSkin;
};

TEST_F(MembresAvecSkin, LaBarreDesactiveNeDessineQueLaPisteDesactivee) {
  for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
    TCvbsSkinScrollBar LBarre(o);
    const UStringView LNom =
        o == Qt::Vertical ? UStringView(u"vscrollbar") : UStringView(u"hscrollbar");
    LBarre.SetCvSkinData(FSkin);
    EXPECT_EQ(LBarre.RectPisteDesactivee(), Section(LNom).Aspects[asDesactive]);
    // 17 is the thickness and 150 the length, so the vertical bar is 17 x 150 and the horizontal
    // one 150 x 17.
    const int W = o == Qt::Vertical ? 17 : 150, H = o == Qt::Vertical ? 150 : 17;
    LBarre.resize(W, H);
    LBarre.setRange(0, 100);
    LBarre.setEnabled(false);
    // QImage equality also compares the formats, so both sides are converted to RGB32; otherwise
    // identical pixels could still count as different.
    const QImage LAttendu = Aspect(LNom, asDesactive, W, H).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(LBarre.grab().toImage().convertToFormat(QImage::Format_RGB32), LAttendu);
    // Enabled, the arrows and thumb come over the normal track.
    LBarre.setEnabled(true);
    EXPECT_NE(LBarre.grab().toImage().convertToFormat(QImage::Format_RGB32), LAttendu);
  }
}

TEST_F(MembresAvecSkin, UnEditPeintLAspectDuSkinSelonSonEtat) {
  QWidget LParent;
  // LParent owns the edit and deletes it at the end of the test.
  auto* LEdit = new TCvbsSkinEdit(&LParent);
  LEdit->resize(120, 21);
  LParent.resize(200, 50);
  LParent.show();
  // The skin arrives once the parent is already on show, so the edit has to take it up without
  // being shown again.
  LEdit->SetCvSkinData(FSkin);
  for (TypeAspectSkin a : {asNormal, asDesactive}) {
    // The enabled state alone selects the look: enabled is compared with asNormal, disabled with
    // asDesactive.
    LEdit->setEnabled(a == asNormal);
    const QImage LGrab = LEdit->grab().toImage();
    const QImage LAttendu = Aspect(u"edit", a, 120, 21);
    // The border and the stretched middle, where no text goes.
    for (QPoint p : {QPoint(1, 10), QPoint(60, 1), QPoint(118, 19), QPoint(60, 10)})
      EXPECT_EQ(PixelGrab(LGrab, p.x(), p.y()), PixelGrab(LAttendu, p.x(), p.y()))
          << a << " " << p.x();
  }
}

// These are plain Qt widgets that carry no skin of their own; the console style has to find it on
// the parent panel while painting.
TEST_F(MembresAvecSkin, LeStylePeintLesWidgetsOrdinairesSousUnParentSkinne) {
  struct Cas {
    const char16_t* Section;
    std::function<QWidget*(QWidget*)> Fabrique;
  };
  const Cas LCas[] = {
      {u"combobox", [](QWidget* p) { return new QComboBox(p); }},
      {u"spinedit", [](QWidget* p) { return new QSpinBox(p); }},
      {u"edit", [](QWidget* p) { return new QLineEdit(p); }},
  };
  for (const Cas& c : LCas) {
    TCvbsSkinPanel LParent;
    LParent.resize(200, 60);
    // The panel owns the widget, so each pass of the loop destroys both before the next section is
    // tried.
    QWidget* w = c.Fabrique(&LParent);
    w->setStyle(StyleConsole());
    w->setGeometry(0, 0, 120, 21);
    const QImage LAttendu = Aspect(c.Section, asNormal, 120, 21);
    // Between this grab and the next only the parent's skin changes, so a difference between them
    // comes from that skin.
    const QImage LSans = w->grab().toImage();
    LParent.SetCvSkinData(FSkin);
    const QImage LAvec = w->grab().toImage();
    // The left border, below the top-left corner.
    EXPECT_EQ(PixelGrab(LAvec, 1, 10), PixelGrab(LAttendu, 1, 10))
        << VersQString(c.Section).toStdString();
    EXPECT_EQ(PixelGrab(LAvec, 60, 1), PixelGrab(LAttendu, 60, 1))
        << VersQString(c.Section).toStdString();
    EXPECT_NE(LSans, LAvec) << VersQString(c.Section).toStdString();
  }
}

TEST_F(MembresAvecSkin, LeCurseurHorizontalMontreLaPisteEtLePouceDuSkin) {
  const TControleSkin& c = Section(u"slider");
  const TRectSkin* t = c.Rect(u"thumbrect");
  ASSERT_NE(t, nullptr);
  const TImage32 LImage = ImageOpaqueSkin(FSkin->Modele(), c);
  // The middle of the thumb's rectangle stands for the whole thumb: a rectangle from 10 to 20
  // would be sampled at 10 + 10 / 2 = 15.
  const TColor LPouce =
      CouleurImage32(LImage.Pixel(t->Left + t->Largeur() / 2, t->Top + t->Hauteur() / 2));
  TCvbsSkinSlider LCurseur;
  LCurseur.resize(150, 17);
  LCurseur.setRange(0, 10);
  // Counts the pixels that have exactly this colour; a blended pixel does not count.
  const auto Compte = [&](const QImage& AGrab, TColor ACouleur) {
    int n = 0;
    for (int y = 0; y < AGrab.height(); ++y)
      for (int x = 0; x < AGrab.width(); ++x) n += PixelGrab(AGrab, x, y) == ACouleur;
    return n;
  };
  const QImage LSans = LCurseur.grab().toImage();
  LCurseur.SetCvSkinData(FSkin);
  const QImage LAvec = LCurseur.grab().toImage();
  EXPECT_GT(Compte(LAvec, LPouce), 0);
  EXPECT_NE(LSans, LAvec);
  EXPECT_EQ(Compte(LAvec, clFuchsia), 0) << "the thumb's magenta corners show through";
  // The thumb follows the value: the left end shows it at 0 only.
  const auto Gauche = [&](const QImage& AGrab) { return Compte(AGrab.copy(0, 0, 20, 17), LPouce); };
  EXPECT_GT(Gauche(LAvec), 0);
  // At the maximum the thumb lies at the far end, so its colour must leave the leftmost 20
  // columns. This also requires that the track there does not contain that colour.
  LCurseur.setValue(10);
  EXPECT_EQ(Gauche(LCurseur.grab().toImage()), 0);
}

TEST_F(MembresAvecSkin, LaJaugeRecoloreSaCopieSansToucherAuSkin) {
  const TControleSkin& c = Section(u"gauge");
  const TRectSkin* p = c.Rect(u"progressrect");
  ASSERT_NE(p, nullptr);
  // A copy by value, compared with the skin's own pixels after the recolouring to show that the
  // gauge worked on its private picture.
  const TImage32 LSkinAvant = FSkin->Modele().Images[size_t(c.IndexImage)].Image;
  const TImage32 LOpaque = ImageOpaqueSkin(FSkin->Modele(), c);

  TCvbsSkinGauge LVerte;
  LVerte.SetCvSkinData(FSkin);
  const TColor LDominante = LVerte.CouleurDominanteLue();
  // If the two colours were equal there would be nothing to recolour, and the checks below would
  // prove nothing.
  ASSERT_NE(LDominante, LVerte.CvCouleur());
  // Every pixel of the dominant colour in the progress picture is now the
  // gauge's colour.
  int LRecolores = 0;
  for (int y = p->Top; y < p->Bottom; ++y)
    for (int x = p->Left; x < p->Right; ++x)
      if (CouleurImage32(LOpaque.Pixel(x, y)) == LDominante) {
        // The private picture keeps the coordinates of the opaque one, so the same x and y can be
        // compared. Right and bottom are exclusive.
        EXPECT_EQ(CouleurImage32(LVerte.ImagePrivee().Pixel(x, y)), 0x33FF33) << x << "," << y;
        ++LRecolores;
      }
  EXPECT_GT(LRecolores, 0);
  EXPECT_EQ(FSkin->Modele().Images[size_t(c.IndexImage)].Image.Pixels, LSkinAvant.Pixels);

  // A gauge already in the dominant colour keeps the picture as it is.
  TCvbsSkinGauge LTelle;
  // The colour is set before the skin, so when the picture is built the target already equals the
  // dominant colour.
  LTelle.SetCvCouleur(LDominante);
  LTelle.SetCvSkinData(FSkin);
  EXPECT_EQ(LTelle.ImagePrivee().Pixels, LOpaque.Pixels);

  // Another gauge's colour changes nothing of the first.
  const TImage32 LVerteAvant = LVerte.ImagePrivee();
  // Here the skin is already in place, so changing the colour has to rebuild this gauge's picture
  // at once.
  LTelle.SetCvCouleur(0x0000FF);
  EXPECT_NE(LTelle.ImagePrivee().Pixels, LOpaque.Pixels);
  EXPECT_EQ(LVerte.ImagePrivee().Pixels, LVerteAvant.Pixels);
  EXPECT_EQ(LTelle.CvCouleur(), 0x0000FF);

  // Painted full, the gauge shows its colour; empty, none of it.
  LVerte.resize(120, 17);
  LVerte.setRange(0, 10);
  // Sets the value, grabs the gauge and counts the pixels in its colour. Over the range 0 to 10,
  // value 0 must give none, 5 some and 10 more than 5.
  const auto Compte = [&](int AValeur) {
    LVerte.setValue(AValeur);
    const QImage LGrab = LVerte.grab().toImage();
    int n = 0;
    for (int y = 0; y < LGrab.height(); ++y)
      for (int x = 0; x < LGrab.width(); ++x) n += PixelGrab(LGrab, x, y) == 0x33FF33;
    return n;
  };
  EXPECT_EQ(Compte(0), 0);
  const int LMoitie = Compte(5);
  EXPECT_GT(LMoitie, 0);
  EXPECT_GT(Compte(10), LMoitie);
}

TEST_F(MembresAvecSkin, LeCurseurEtLaBoiteDefilantePrennentLaCouleurLegereDuSkin) {
  const TColor LLegere = FSkin->SkinJeuxCouleurs().CouleurLight;
  TCvbsSkinSlider LCurseur;
  TCvbsSkinScrollBox LBoite;
  LCurseur.SetCvSkinData(FSkin);
  LBoite.SetCvSkinData(FSkin);
  EXPECT_EQ(LCurseur.Couleur(), LLegere);
  EXPECT_EQ(LBoite.Color(), LLegere);
  // The box scrolls its content in a viewport with a palette of its own, so the colour has to
  // reach that widget as well.
  EXPECT_EQ(DepuisQColor(LBoite.viewport()->palette().color(QPalette::Window)), LLegere);
  // Made later under a skinned parent, they find its skin when they show.
  TCvbsSkinPanel LParent;
  LParent.SetCvSkinData(FSkin);
  auto* LTardif = new TCvbsSkinScrollBox(&LParent);
  auto* LTardifCurseur = new TCvbsSkinSlider(Qt::Horizontal, &LParent);
  // The panel received its skin before this child existed, so the box still has its default colour
  // until it is shown.
  EXPECT_EQ(LTardif->Color(), clBtnFace);
  LParent.show();
  LTardifCurseur->grab();
  EXPECT_EQ(LTardif->Color(), LLegere);
  EXPECT_EQ(LTardifCurseur->Couleur(), LLegere);
  EXPECT_EQ(LTardif->GetSkinData(), FSkin);
  EXPECT_EQ(LBoite.BevelKind, bkNone);
  EXPECT_EQ(LBoite.BevelEdges, beTous);
  EXPECT_EQ(LBoite.BevelWidth, 1);
}

}  // namespace
}  // namespace tessaron
