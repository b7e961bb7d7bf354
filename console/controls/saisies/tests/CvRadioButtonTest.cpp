// The owner-drawn radio button: exclusion by parent and group, clicks that
// never uncheck, loading, focus moving between plain buttons, automatic
// size, drawing enabled and disabled, and the skinned button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvRadioButton.h"
#include "console/controls/saisies/CvSkinRadioButton.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {
namespace {

// Three buttons of group 0 and one of group 1 (checked) on one panel, and
// one of group 0 on another; OnClick calls written down by name.
class BoutonsRadioGroupes : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    for (int i = 0; i < 3; ++i) FGroupe0.push_back(Bouton(&FPanneau, 0, char16_t(u'a' + i)));
    FGroupe1 = Bouton(&FPanneau, 1, u'x');
    FGroupe1->SetChecked(true);
    FAilleurs = Bouton(&FAutrePanneau, 0, u'z');
    FAilleurs->SetChecked(true);
    FClics.clear();
  }
  TCvCustomRadioButton* Bouton(QWidget* AParent, int32_t AGroupe, char16_t ANom) {
    auto* b = new TCvCustomRadioButton(AParent);
    b->SetGroupeIndex(AGroupe);
    b->OnClick = [this, ANom](QObject*) { FClics += ANom; };
    return b;
  }
  QWidget FPanneau, FAutrePanneau;
  std::vector<TCvCustomRadioButton*> FGroupe0;
  TCvCustomRadioButton* FGroupe1 = nullptr;
  TCvCustomRadioButton* FAilleurs = nullptr;
  std::u16string FClics;
};

TEST_F(BoutonsRadioGroupes, CocherUnBoutonDecocheLesAutresDeSonGroupe) {
  FGroupe0[0]->Click();
  FGroupe0[1]->Click();
  EXPECT_EQ(FClics, u"ab");
  EXPECT_FALSE(FGroupe0[0]->Checked());
  EXPECT_TRUE(FGroupe0[1]->Checked());
  EXPECT_FALSE(FGroupe0[2]->Checked());
  EXPECT_FALSE(FGroupe0[0]->TabStop());
  EXPECT_TRUE(FGroupe0[1]->TabStop());
  EXPECT_FALSE(FGroupe0[2]->TabStop());
  // Another group, another parent: untouched.
  EXPECT_TRUE(FGroupe1->Checked());
  EXPECT_TRUE(FGroupe1->TabStop());
  EXPECT_TRUE(FAilleurs->Checked());

  // A checked button stays so and fires nothing; unchecking by code fires
  // nothing and touches no other button.
  FGroupe0[1]->Click();
  EXPECT_TRUE(FGroupe0[1]->Checked());
  FGroupe0[1]->SetChecked(false);
  EXPECT_FALSE(FGroupe0[1]->Checked());
  EXPECT_EQ(FClics, u"ab");
  // The one taken out of the tab order comes back when checked.
  FGroupe0[2]->SetChecked(true);
  EXPECT_TRUE(FGroupe0[2]->TabStop());
  EXPECT_EQ(FClics, u"abc");
}

TEST_F(BoutonsRadioGroupes, PendantLeChargementLExclusionSeFaitSansEvenement) {
  FGroupe0[0]->SetChecked(true);
  FGroupe0[2]->BeginLoading();
  FGroupe0[2]->SetChecked(true);
  EXPECT_FALSE(FGroupe0[0]->Checked());
  FGroupe0[2]->Loaded();
  EXPECT_EQ(FClics, u"a");

  // The same while the form it stands on is loading.
  std::unique_ptr<TCvForme> LForme(CreerComposant<TCvForme>());
  auto* a = Bouton(LForme.get(), 0, u'f');
  auto* b = Bouton(LForme.get(), 0, u'g');
  LForme->BeginLoading();
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  LForme->Loaded();
  a->Click();
  EXPECT_EQ(FClics, u"af");
}

TEST_F(BoutonsRadioGroupes, NiEspaceNiDoubleClicNeCochent) {
  FPanneau.show();
  FGroupe0[0]->setFocus();
  QTest::keyClick(FGroupe0[0], Qt::Key_Space);
  QTest::keyClick(FGroupe0[0], Qt::Key_Return);
  EXPECT_FALSE(FGroupe0[0]->Checked());
  int LDoubles = 0;
  FGroupe0[0]->OnDblClick = [&LDoubles](QObject*) { ++LDoubles; };
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons LTenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, QPointF(4, 4), FGroupe0[0]->mapToGlobal(QPointF(4, 4)), Qt::LeftButton, LTenus,
                  Qt::NoModifier);
    QApplication::sendEvent(FGroupe0[0], &e);
  }
  EXPECT_TRUE(FGroupe0[0]->Checked());  // the first click
  EXPECT_EQ(LDoubles, 1);
  EXPECT_EQ(FClics, u"a");
}

TEST(BoutonRadio, LeFocusPassantDUnBoutonSimpleAUnAutreLeCoche) {
  essai::ApplicationQt();
  QWidget LFenetre;
  auto* LEdit = new QLineEdit(&LFenetre);
  auto* a = new TCvCustomRadioButton(&LFenetre);
  auto* b = new TCvCustomRadioButton(&LFenetre);
  auto* LSkinne = new TCvSkinRadioButton(&LFenetre);
  auto* c = new TCvCustomRadioButton(&LFenetre);
  LFenetre.show();
  LFenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&LFenetre));
  LEdit->setFocus();
  a->setFocus();  // from an edit: nothing
  EXPECT_FALSE(a->Checked());
  b->setFocus();
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  LSkinne->setFocus();  // the skinned class is not the plain one...
  EXPECT_TRUE(LSkinne->Checked());
  c->setFocus();  // ...so leaving it selects nothing
  EXPECT_FALSE(c->Checked());
  EXPECT_TRUE(LSkinne->Checked());
}

int32_t HauteurWRadio(const TFont& AFont) {
  TBitmap b(1, 1);
  b.Canvas().Font() = AFont;
  return b.Canvas().TextHeight(u"W");
}

TEST(BoutonRadio, LaTailleAutomatiqueEstLaLegendePlus23) {
  essai::ApplicationQt();
  for (UStringView LLegende :
       {UStringView(u""), UStringView(u"Toutes les classes"), UStringView(u"&Non")}) {
    TCvCustomRadioButton b;
    EXPECT_EQ(b.width(), 93);
    EXPECT_EQ(b.height(), 17);
    b.SetCaption(LLegende);
    b.SetAutoSize(true);
    TBitmap m(1, 1);
    m.Canvas().Font() = b.Font();
    EXPECT_EQ(b.width(), m.Canvas().TextWidth(LLegende) + 23);
    EXPECT_EQ(b.height(), std::max(HauteurWRadio(b.Font()) + 2, 11) + 4);
  }
}

// The darkest red channel from column AX0 on (the default colours are
// greys).
int PlusSombreRadio(TBitmap& ABitmap, int32_t AX0) {
  int LSombre = 255;
  for (int32_t x = AX0; x < ABitmap.Width(); ++x)
    for (int32_t y = 0; y < ABitmap.Height(); ++y)
      LSombre = std::min(LSombre, int(essai::CouleurPixel(ABitmap, x, y) & 0xFF));
  return LSombre;
}

TEST(BoutonRadio, DesactiveLeCercleResteVideEtLePointGrise) {
  essai::ApplicationQt();
  const TJeuxCouleurs s = JeuCouleursSouris();
  struct Cas {
    bool Actif;
    bool Coche;
    TColor Interieur;  // inside the circle, beside the dot
    TColor Centre;
  };
  for (const Cas& LCas :
       {Cas{true, false, clWhite, clWhite}, Cas{true, true, clWhite, s.CouleurFoncee},
        Cas{false, false, s.CouleurLight, s.CouleurLight},
        Cas{false, true, s.CouleurLight, s.CouleurMoyen1}}) {
    TCvCustomRadioButton b;
    b.SetCaption(u"Option");
    b.SetChecked(LCas.Coche);
    b.setEnabled(LCas.Actif);
    const int32_t y0 = (HauteurWRadio(b.Font()) + 6 - 11) / 2;
    TBitmap LImage;
    b.PeindreDans(LImage);
    EXPECT_EQ(essai::CouleurPixel(LImage, 3, y0 + 5), LCas.Interieur) << LCas.Actif << LCas.Coche;
    EXPECT_EQ(essai::CouleurPixel(LImage, 6, y0 + 5), LCas.Centre) << LCas.Actif << LCas.Coche;
    EXPECT_EQ(essai::CouleurPixel(LImage, 1, y0 + 5), s.CouleurMoyen1);  // the outline
    EXPECT_EQ(essai::CouleurPixel(LImage, 0, y0 + 5), s.CouleurLight);
    // The caption (smoothed: its darkest pixel near its colour): black, or
    // the frame's colour when disabled.
    const int LSombre = PlusSombreRadio(LImage, 17);
    EXPECT_NEAR(LSombre, LCas.Actif ? 0 : int(s.CouleurMoyen1 & 0xFF), 16)
        << LCas.Actif << LCas.Coche;
  }
}

TEST(BoutonRadio, DeDroiteAGaucheLeCercleEstADroite) {
  essai::ApplicationQt();
  const QLocale LAvant;
  QLocale::setDefault(QLocale(QLocale::Hebrew));
  const TJeuxCouleurs s = JeuCouleursSouris();
  TCvCustomRadioButton b;
  b.SetCaption(u"Option");
  b.SetChecked(true);
  b.SetBiDiMode(bdRightToLeft);
  TBitmap LImage;
  b.PeindreDans(LImage);
  QLocale::setDefault(LAvant);
  const int32_t W = b.width();
  const int32_t y0 = (HauteurWRadio(b.Font()) + 6 - 11) / 2;
  EXPECT_EQ(essai::CouleurPixel(LImage, W - 12, y0 + 5), s.CouleurMoyen1);  // the outline
  EXPECT_EQ(essai::CouleurPixel(LImage, W - 7, y0 + 5), s.CouleurFoncee);   // the dot
  EXPECT_EQ(essai::CouleurPixel(LImage, 1, y0 + 5), s.CouleurLight);
  EXPECT_EQ(essai::ColonnesEncrees(LImage, s.CouleurLight).second, W - 2);
}

TEST(SkinBoutonRadio, PrendSaMarqueEtLaPolice0DuSkin) {
  essai::ApplicationQt();
  TCvbsSkinData LSkin;
  LSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  LSkin.GetPolice(0).Name = u"Verdana";
  LSkin.GetPolice(0).SetSize(14);
  LSkin.GetPolice(1).Name = u"Courier New";
  TCvSkinRadioButton b;
  b.SetCaption(u"Option");
  b.SetColor(clRed);
  b.SetCvSkinData(&LSkin);
  EXPECT_EQ(b.CouleurMarque(), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(b.CouleurFondPresse(), JeuCouleursSouris().CouleurMoyen1);  // not the skin's
  EXPECT_EQ(b.Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(b.Font().Name, u"Verdana");
  EXPECT_EQ(b.Font().Size(), 14);
  TBitmap m(1, 1);
  m.Canvas().Font() = b.Font();
  EXPECT_EQ(b.width(), m.Canvas().TextWidth(u"Option") + 23);
}

}  // namespace
}  // namespace tessaron
