// Rounded group boxes: defaults and the border's minimum, the greying of the
// content, the title band and frame as drawn, the children's client area,
// the skinned box; the check-box group box's title, clicks and skin.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>
#include <memory>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvCheckBoxGroupBox.h"
#include "console/controls/saisies/CvGroupBox.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/ControleSkinnableEssai.h"

namespace tessaron {
namespace {

// Measures on a scratch bitmap of one pixel, since only its canvas and font matter. The result is
// the height of the title band, which the tests below add to the top margin.
int32_t HauteurWGroupe(const TFont& AFont) {
  TBitmap b(1, 1);
  b.Canvas().Font() = AFont;
  return b.Canvas().TextHeight(u"W");
}

// Whether a row of ABitmap holds a pixel of ACouleur between AX0 and AX1.
bool LigneAvecCouleurGroupe(TBitmap& ABitmap, int32_t y, int32_t AX0, int32_t AX1,
                            TColor ACouleur) {
  // AX1 itself is not looked at, so a width can be passed as the end of the row.
  for (int32_t x = AX0; x < AX1; ++x)
    if (essai::CouleurPixel(ABitmap, x, y) == ACouleur) return true;
  return false;
}

// A box of 200 x 100 on a white parent, with ACaption.
struct BoiteGroupe : ::testing::Test {
  BoiteGroupe() {
    essai::ApplicationQt();
    Parent.resize(300, 200);
    // The parent owns the box and deletes it, so the fixture needs no destructor.
    Boite = new TCvGroupBox(&Parent);
    Boite->setGeometry(10, 10, 200, 100);
    // A white ground lets the drawing tests treat any other colour as ink.
    Boite->SetColor(clWhite);
  }
  QWidget Parent;
  TCvGroupBox* Boite;
};

TEST_F(BoiteGroupe, UneBoiteNeuveASesValeursParDefaut) {
  const TCvCustomGroupBox& b = *Boite;
  EXPECT_EQ(b.BorderWidth(), 10);
  EXPECT_EQ(b.Font().Name, u"Arial");
  EXPECT_EQ(b.Font().Size(), 8);
  EXPECT_EQ(b.Font().Color, clBlack);
  EXPECT_TRUE(b.Font().Style.EstVide());
  // Asked of a fresh box, because the fixture has already given its own box a colour.
  EXPECT_TRUE(TCvGroupBox().ParentColor());
  EXPECT_TRUE(b.GestionActivation());
  EXPECT_EQ(b.CouleurTitreDesactive(), JeuCouleursSouris().CouleurMoyen1);
  TCvCustomArrondi& a = Boite->Arrondi();
  // Only the top left corner is square. The other three are rounded.
  EXPECT_FALSE(a.CoinsArrondis().Contient(akHautGauche));
  EXPECT_TRUE(a.CoinsArrondis().Contient(akBasGauche));
  EXPECT_TRUE(a.CoinsArrondis().Contient(akHautDroit));
  EXPECT_TRUE(a.CoinsArrondis().Contient(akBasDroit));
  EXPECT_EQ(a.RayonCourbure(), 8);
  EXPECT_TRUE(a.Bordure());
  EXPECT_EQ(a.LargeurBordure(), 1u);
  EXPECT_EQ(a.CouleurBordure()->CouleurActive(), JeuCouleursSouris().CouleurMoyen1);
  EXPECT_EQ(a.CouleurBordure()->CouleurInactive(), JeuCouleursSouris().CouleurMoyen1);
  // The margins: the border around, the title band on top.
  const int32_t h = HauteurWGroupe(b.Font());
  EXPECT_EQ(Boite->contentsMargins(), QMargins(10, 10 + h, 10, 10));
  EXPECT_TRUE(TransmetteurDe(Boite));
  EXPECT_TRUE(ArrondissableDe(Boite));
}

// One row: the corner radius, the border width asked for and the width kept.
struct CasBordureGroupe {
  int32_t Rayon;
  int32_t Valeur;
  int32_t Attendu;
};
class BordureGroupe : public ::testing::TestWithParam<CasBordureGroupe> {};

// At least the frame's width (1) + the radius x 0.3 rounded half to even.
TEST_P(BordureGroupe, NeDescendPasSousLeMinimumDuCadre) {
  essai::ApplicationQt();
  const CasBordureGroupe c = GetParam();
  TCvGroupBox b;
  // The radius comes first because the smallest border allowed depends on it.
  b.Arrondi().SetRayonCourbure(c.Rayon);
  b.SetBorderWidth(c.Valeur);
  // Radius 8 gives 1 + 2.4 rounded to 2, so 3: asking for 0, -4 or 2 keeps 3, while 4 and 10 pass
  // as they are.
  EXPECT_EQ(b.BorderWidth(), c.Attendu);
  // The margins follow the width kept, not the one asked for.
  EXPECT_EQ(b.contentsMargins().left(), c.Attendu);
}
// Radii 5, 15 and 25 fall exactly on a half and pin the rounding to even: plain rounding up would
// give 6 for radius 15, not 5. Radius 0 leaves only the frame's own width.
INSTANTIATE_TEST_SUITE_P(Cas, BordureGroupe,
                         ::testing::Values(CasBordureGroupe{8, 0, 3}, CasBordureGroupe{8, -4, 3},
                                           CasBordureGroupe{8, 2, 3}, CasBordureGroupe{8, 4, 4},
                                           CasBordureGroupe{8, 10, 10},
                                           CasBordureGroupe{5, 0, 3},   // 1.5 -> 2
                                           CasBordureGroupe{15, 0, 5},  // 4.5 -> 4
                                           CasBordureGroupe{25, 0, 9},  // 7.5 -> 8
                                           CasBordureGroupe{0, 0, 1}));

TEST_F(BoiteGroupe, DesactiverGriseLeTitreEtToutLeContenu) {
  auto* LPanneau = new QWidget(Boite);
  // A grandchild of the box, to show that the greying reaches below the direct children.
  auto* LChamp = new QWidget(LPanneau);
  int LActivations = 0;
  Boite->SetSurActivation([&](QObject* s) {
    EXPECT_EQ(s, Boite);
    ++LActivations;
  });
  Boite->SetEnabled(false);
  // This attribute marks a widget disabled by its own flag. isEnabled() would be false anyway
  // under a disabled parent and would prove nothing here.
  EXPECT_TRUE(LPanneau->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(LChamp->testAttribute(Qt::WA_ForceDisabled));
  Boite->SetEnabled(true);
  EXPECT_TRUE(LChamp->isEnabled());
  // One call after a disabling and an enabling: the event comes only when the box is enabled
  // again.
  EXPECT_EQ(LActivations, 1);

  // Without GestionActivation only the box's own flag changes (its content
  // looks disabled with it, the toolkit's rule, and keeps its own flags).
  Boite->SetGestionActivation(false);
  Boite->SetEnabled(false);
  EXPECT_FALSE(LChamp->isEnabled());
  EXPECT_FALSE(LPanneau->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(LChamp->testAttribute(Qt::WA_ForceDisabled));
  Boite->SetEnabled(true);
  // The count is still 1, so without GestionActivation the event is not raised either.
  EXPECT_EQ(LActivations, 1);

  // The parent's disabling is not the box's own: nothing is passed on.
  Boite->SetGestionActivation(true);
  Parent.setEnabled(false);
  EXPECT_FALSE(LChamp->testAttribute(Qt::WA_ForceDisabled));
  Parent.setEnabled(true);
}

TEST_F(BoiteGroupe, LeCadrePasseAuMilieuDuTitreQueLeTexteCache) {
  const int32_t h = HauteurWGroupe(Boite->Font());
  // The row of the frame's top line, in whole pixels: a title band 14 high puts it at 7 + 3 = 10.
  const int32_t y = h / 2 + 3;
  const TColor LCadre = JeuCouleursSouris().CouleurMoyen1;
  TBitmap LImage;

  // Without caption: the frame alone, its top line through the title band.
  Boite->PeindreDans(LImage);
  // The frame's ink reaches both edges of the 200 pixel image, from column 0 to column 199.
  EXPECT_EQ(essai::ColonnesEncrees(LImage, clWhite), std::make_pair(0, 199));
  EXPECT_TRUE(LigneAvecCouleurGroupe(LImage, y, 0, 200, LCadre));
  // The row just above holds no frame colour, so the line starts exactly at y.
  EXPECT_FALSE(LigneAvecCouleurGroupe(LImage, y - 1, 1, 199, LCadre));
  EXPECT_EQ(essai::CouleurPixel(LImage, 0, 99), LCadre);   // square bottom-left:
  EXPECT_EQ(essai::CouleurPixel(LImage, 0, y), LCadre);    // the region is the
  EXPECT_EQ(essai::CouleurPixel(LImage, 199, y), LCadre);  // rectangle
  for (int32_t x = 0; x < 200; ++x) EXPECT_NE(essai::CouleurPixel(LImage, x, 2), clBlack);

  // With a caption: black text at the left over the band, the frame line
  // hidden where the caption stands and visible after it.
  Boite->SetCaption(u"Horaires");
  Boite->PeindreDans(LImage);
  // Measures the caption in the box's font, which gives the column where the hidden part of the
  // frame line must end.
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = Boite->Font();
  const int32_t w = LMesure.Canvas().TextWidth(u"Horaires");
  bool LNoir = false;
  // One pure black pixel in any row is enough, since smoothing may leave most of the text's pixels
  // in between colours.
  for (int32_t yy = 0; yy < h; ++yy)
    LNoir = LNoir || LigneAvecCouleurGroupe(LImage, yy, 0, w, clBlack);
  EXPECT_TRUE(LNoir);
  EXPECT_FALSE(LigneAvecCouleurGroupe(LImage, y, 0, w, LCadre));
  EXPECT_TRUE(LigneAvecCouleurGroupe(LImage, y, w, 200, LCadre));
  for (int32_t yy = 0; yy < h; ++yy)
    EXPECT_FALSE(LigneAvecCouleurGroupe(LImage, yy, w + 1, 200, clBlack));

  // Disabled: the caption in the disabled colour, no black left.
  Boite->SetCouleurTitreDesactive(clRed);
  // By default the disabled caption has the same colour as the frame. The red set above is what
  // allows the two to be told apart in the image.
  Boite->SetEnabled(false);
  Boite->PeindreDans(LImage);
  bool LRouge = false, LNoirDesactive = false;
  for (int32_t yy = 0; yy < h; ++yy) {
    LRouge = LRouge || LigneAvecCouleurGroupe(LImage, yy, 0, w, clRed);
    LNoirDesactive = LNoirDesactive || LigneAvecCouleurGroupe(LImage, yy, 0, 200, clBlack);
  }
  EXPECT_TRUE(LRouge);
  EXPECT_FALSE(LNoirDesactive);
}

TEST_F(BoiteGroupe, DeDroiteAGaucheLeTitreEstAuBoutDroit) {
  // A default-built QLocale copies the current default, which is kept here to be put back.
  const QLocale LAvant;
  QLocale::setDefault(QLocale(QLocale::Arabic));
  Boite->SetBiDiMode(bdRightToLeft);
  Boite->SetCaption(u"Horaires");
  TBitmap LImage;
  Boite->PeindreDans(LImage);
  // Put back only after the painting, so the right-to-left locale holds while the box draws, and
  // before the checks, so later tests do not inherit it.
  QLocale::setDefault(LAvant);
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = Boite->Font();
  const int32_t w = LMesure.Canvas().TextWidth(u"Horaires");
  const int32_t h = HauteurWGroupe(Boite->Font());
  // Ink above the frame line only in the caption's place at the right end.
  const auto LEncre = [&](int32_t AX0, int32_t AX1) {
    // Stops before the frame's line, whose ink runs across the box and would hide where the
    // caption stands.
    for (int32_t y = 0; y < h / 2 + 3; ++y)
      for (int32_t x = AX0; x < AX1; ++x)
        if (essai::CouleurPixel(LImage, x, y) != clWhite) return true;
    return false;
  };
  // The end is one column short of the caption's computed place, which allows for a pixel of
  // overhang.
  EXPECT_FALSE(LEncre(0, 200 - w - 1));
  EXPECT_TRUE(LEncre(200 - w, 200));
  EXPECT_FALSE(
      LigneAvecCouleurGroupe(LImage, h / 2 + 3, 200 - w, 199, JeuCouleursSouris().CouleurMoyen1));
}

TEST_F(BoiteGroupe, LesEnfantsAlignesOccupentLaZoneClienteUneFoisMontree) {
  const int32_t h = HauteurWGroupe(Boite->Font());
  auto* LEnfant = new QWidget(Boite);
  SetAlign(LEnfant, alClient);
  // Before the first showing, the box's whole size from the client corner.
  EXPECT_FALSE(Boite->Arrangement());
  // The child is moved to the client corner but keeps the full 200 x 100, so until the first
  // showing it runs past the box's right and bottom edges.
  EXPECT_EQ(LEnfant->geometry(), QRect(10, 10 + h, 200, 100));
  Parent.show();
  EXPECT_TRUE(Boite->Arrangement());
  // The width loses two borders of 10. The height loses them and the title band: 100 - 20 - h.
  EXPECT_EQ(LEnfant->geometry(), QRect(10, 10 + h, 180, 80 - h));
  // A new border moves the client area at once.
  Boite->SetBorderWidth(5);
  // Borders of 5 leave 200 - 10 = 190 across and 100 - 10 - h down, without another showing or an
  // explicit layout call.
  EXPECT_EQ(LEnfant->geometry(), QRect(5, 5 + h, 190, 90 - h));
}

// A skin in "Olive" whose font 4 is "Courier New" 12 and font 1 "Verdana" 9.
struct SkinGroupe {
  SkinGroupe() {
    essai::ApplicationQt();
    Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
    // GetPolice returns a reference, so these lines change the skin's own fonts. Fonts 4 and 1
    // differ in name and size, which lets a test tell which one a control took.
    TFont& f4 = Skin.GetPolice(4);
    f4.Name = u"Courier New";
    f4.SetSize(12);
    f4.Color = 0x123456;
    TFont& f1 = Skin.GetPolice(1);
    f1.Name = u"Verdana";
    f1.SetSize(9);
    f1.Style = TFontStyles{fsBold};
  }
  TCvbsSkinData Skin;
};

TEST(SkinGroupe, LeCadrePrendLeMoyen1EtLaPolice4SeulementAvecUseSkinFont) {
  SkinGroupe s;
  const TJeuxCouleurs o = JeuCouleursOlive();
  TCvSkinGroupBox a;
  // Set before the skin is given, because the font is taken at that moment. The second box below
  // leaves the option alone and does get font 4.
  a.SetUseSkinFont(false);
  const TFont LAvant = a.Font();
  a.SetCvSkinData(&s.Skin);
  EXPECT_EQ(a.Arrondi().CouleurBordure()->CouleurActive(), o.CouleurMoyen1);
  // Only the active colour comes from the skin. The inactive one keeps its default.
  EXPECT_EQ(a.Arrondi().CouleurBordure()->CouleurInactive(), JeuCouleursSouris().CouleurMoyen1);
  EXPECT_EQ(a.Font(), LAvant);
  EXPECT_TRUE(a.ParentColor());

  TCvSkinGroupBox b;
  b.SetCvSkinData(&s.Skin);
  EXPECT_EQ(b.Font().Name, u"Courier New");
  EXPECT_EQ(b.Font().Size(), 12);
  EXPECT_EQ(b.Font().Color, TColor(0x123456));
  // The larger skin font makes the title band taller, and the top margin follows it.
  EXPECT_EQ(b.contentsMargins().top(), 10 + HauteurWGroupe(b.Font()));
}

TEST(SkinGroupe, PrendLeSkinDeSesParentsALaPremierePeinture) {
  SkinGroupe s;
  essai::TControleEssai LParent;
  LParent.SetCvSkinData(&s.Skin);
  auto* b = new TCvSkinGroupBox(&LParent);
  b->resize(100, 60);
  // Being built with a skinned parent is not enough: the box waits for its first painting.
  EXPECT_FALSE(b->IsInitialized());
  LParent.resize(200, 100);
  // grab() paints the parent and its children into an image, which brings about that first
  // painting without a window on screen.
  LParent.grab();
  EXPECT_TRUE(b->IsInitialized());
  EXPECT_EQ(b->Arrondi().CouleurBordure()->CouleurActive(), JeuCouleursOlive().CouleurMoyen1);

  // Given a parent later, it takes the skin at once, unless loading.
  TCvSkinGroupBox c;
  c.setParent(&LParent);
  EXPECT_TRUE(c.IsInitialized());
  TCvSkinGroupBox d;
  // While loading, a new parent does not trigger the skin, unlike for c just above.
  d.BeginLoading();
  d.setParent(&LParent);
  EXPECT_FALSE(d.IsInitialized());
  // Both boxes live on the stack, so they are detached here: a Qt parent deletes the children it
  // still has.
  d.setParent(nullptr);
  c.setParent(nullptr);
}

// --- The check-box group box ------------------------------------------------

void SourisTitreGroupe(QWidget* AControle, QEvent::Type AType) {
  // Qt reports the buttons still held after the event, so a release of the left button carries
  // none, while a press or a double click carries the left one.
  const Qt::MouseButtons LTenus =
      AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  // A point near the top left of the control, used for every event so that press and release fall
  // on the same spot.
  const QPointF p(6, 6);
  QMouseEvent e(AType, p, AControle->mapToGlobal(p), Qt::LeftButton, LTenus, Qt::NoModifier);
  QApplication::sendEvent(AControle, &e);
}

struct BoiteCaseGroupe : ::testing::Test {
  BoiteCaseGroupe() {
    essai::ApplicationQt();
    Parent.resize(300, 200);
    Boite = new TCvCheckBoxGroupBox(&Parent, u"Options");
    Boite->setGeometry(10, 10, 200, 100);
    // OnCBClick gives access to the handler itself, which is assigned here to count the clicks.
    Boite->OnCBClick() = [this](QObject*) { ++Clics; };
  }
  QWidget Parent;
  TCvCheckBoxGroupBox* Boite;
  int Clics = 0;
};

TEST_F(BoiteCaseGroupe, LeTitreEstUneCaseNommeeCommeLaBoite) {
  EXPECT_EQ(Boite->Caption(), u"Options");
  EXPECT_EQ(Boite->objectName(), QStringLiteral("Options"));
  // The qualified call reads the group box's own caption. It stays empty so the title is not drawn
  // a second time under the check box, which carries the text.
  EXPECT_EQ(Boite->TCvCustomGroupBox::Caption(), u"");
  TCvCustomCheckBox& c = Boite->CaseACocher();
  EXPECT_EQ(c.parentWidget(), Boite);
  EXPECT_FALSE(c.TabStop());
  // One pixel left of the box's edge. Right to left, the check box goes one pixel past the right
  // edge in the same way.
  EXPECT_EQ(c.pos(), QPoint(-1, 0));
  EXPECT_FALSE(Boite->CBAllowGrayed());
  // Right to left, its box against the frame's right line.
  Parent.show();
  const QLocale LAvant;
  QLocale::setDefault(QLocale(QLocale::Arabic));
  Boite->SetBiDiMode(bdRightToLeft);
  // The right edge falls at 201: a check box 80 wide would stand at x = 121 in a box 200 wide.
  EXPECT_EQ(c.x(), 200 + 1 - c.width());
  Boite->resize(220, 100);
  QLocale::setDefault(LAvant);
  // The check box is placed again on each resize, so its distance from the right edge is kept at
  // the new width.
  EXPECT_EQ(c.x(), 220 + 1 - c.width());
  EXPECT_EQ(c.BiDiMode(), bdRightToLeft);
  Boite->SetCaption(u"Autres");
  EXPECT_EQ(c.Caption(), u"Autres");
  // The box's font is the check box's.
  TFont f = Boite->Font();
  f.SetSize(10);
  // Setting the box's font passes it on to the check box, so the title is drawn and measured with
  // the same font.
  Boite->SetFont(f);
  EXPECT_EQ(c.Font(), f);
}

TEST_F(BoiteCaseGroupe, UnClicSurLeTitreCocheEtUnDoubleClicUneSeuleFois) {
  QWidget* c = &Boite->CaseACocher();
  SourisTitreGroupe(c, QEvent::MouseButtonPress);
  SourisTitreGroupe(c, QEvent::MouseButtonRelease);
  EXPECT_TRUE(Boite->CBChecked());
  EXPECT_EQ(Clics, 1);
  // The order in which Qt reports a double click: the second press arrives as a double-click
  // event. The first pair unchecks the box. If the second pair counted as well, the box would be
  // checked again with three clicks.
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    SourisTitreGroupe(c, t);
  EXPECT_FALSE(Boite->CBChecked());
  EXPECT_EQ(Clics, 2);
}

TEST_F(BoiteCaseGroupe, LaCocheParLeCodeDeclencheLeClicSaufLaSilencieuse) {
  // Checking from code raises the same click event as the mouse. SetCheckedSansEvenement is the
  // way to change the state without it.
  Boite->SetCBChecked(true);
  EXPECT_EQ(Clics, 1);
  Boite->SetCheckedSansEvenement(false);
  EXPECT_FALSE(Boite->CBChecked());
  EXPECT_EQ(Clics, 1);
  // The grayed state is allowed first, as it is off by default, and setting it counts as a click
  // too.
  Boite->SetCBAllowGrayed(true);
  Boite->SetCBState(cbGrayed);
  EXPECT_EQ(Boite->CBState(), cbGrayed);
  EXPECT_EQ(Clics, 2);
  // The colours set on the group box are handed to the check box that draws with them.
  Boite->SetCouleurMarque(clRed);
  Boite->SetCouleurFondPresse(clBlue);
  EXPECT_EQ(Boite->CaseACocher().CouleurMarque(), clRed);
  EXPECT_EQ(Boite->CaseACocher().CouleurFondPresse(), clBlue);
  Boite->SetTag(7);
  EXPECT_EQ(Boite->Tag(), 7);
}

// The title band must hold the check box as well as the text, so its height is the larger of the
// two.
TEST_F(BoiteCaseGroupe, UnePolicePlusPetiteQueLaCaseDescendLaZoneCliente) {
  for (const int32_t LHauteur : {-6, -8, -11, -16}) {
    SCOPED_TRACE(LHauteur);
    TFont f = Boite->Font();
    f.SetHeight(LHauteur);
    Boite->SetFont(f);
    TCvGroupBox LSimple;
    LSimple.SetFont(f);
    const int32_t h = HauteurWGroupe(f);
    // What the text's height lacks to reach the check box's, or 0 when the text is taller.
    const int32_t LEcart = std::max(0, TCvCustomCheckBox::KHauteurCase - h);
    EXPECT_EQ(Boite->contentsMargins().top(), LSimple.contentsMargins().top() + LEcart);
    // Text 8 high is raised to the 11 of the check box, so the top margin is 10 + 11 = 21, 3 more
    // than in a plain box. Text 16 high gives 26 and nothing is added.
    EXPECT_EQ(Boite->contentsMargins().top(), 10 + std::max(11, h));
    EXPECT_EQ(Boite->HauteurTitreCase(), std::max(11, h));
  }
}

TEST_F(BoiteCaseGroupe, LaLigneDuCadreNePassePasSousLaCase) {
  Boite->SetColor(clWhite);
  TBitmap LImage;
  Boite->PeindreDans(LImage);
  const int32_t y = HauteurWGroupe(Boite->Font()) / 2 + 3;
  // right() is the last column inside a QRect, so right() + 1 serves both as the end of the hidden
  // part and as the start of the visible one.
  const QRect g = Boite->CaseACocher().geometry();
  EXPECT_FALSE(
      LigneAvecCouleurGroupe(LImage, y, 0, g.right() + 1, JeuCouleursSouris().CouleurMoyen1));
  EXPECT_TRUE(
      LigneAvecCouleurGroupe(LImage, y, g.right() + 1, 200, JeuCouleursSouris().CouleurMoyen1));
}

TEST(SkinGroupe, LaBoiteACasePrendSesCouleursEtLaPolice1) {
  SkinGroupe s;
  const TJeuxCouleurs o = JeuCouleursOlive();
  // Built without a parent, so the skin can only come from the call below.
  TCvSkinCheckBoxGroupBox b(nullptr, u"Options");
  b.SetCvSkinData(&s.Skin);
  EXPECT_EQ(b.Color(), o.CouleurLight);
  // Taking the skin's colour ends the use of the parent's, whereas the plain skinned box above
  // still follows its parent.
  EXPECT_FALSE(b.ParentColor());
  EXPECT_EQ(b.CaseACocher().CouleurMarque(), o.CouleurFoncee);
  EXPECT_EQ(b.CaseACocher().CouleurFondPresse(), o.CouleurMoyen1);
  EXPECT_EQ(b.Arrondi().CouleurBordure()->CouleurActive(), o.CouleurMoyen1);
  // This box takes font 1, where the plain skinned box takes font 4, and the bold style comes with
  // it.
  EXPECT_EQ(b.Font().Name, u"Verdana");
  // The check box gets the skin's font through the group box, so the title matches it.
  EXPECT_EQ(b.CaseACocher().Font().Name, u"Verdana");
  EXPECT_TRUE(b.Font().Style.Contient(fsBold));
}

}  // namespace
}  // namespace tessaron
