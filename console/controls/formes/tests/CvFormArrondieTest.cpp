// Rounded forms for real, offscreen: their defaults and Escape, the edges
// that resize, the title that hides or grows while the client keeps its
// height, the scale on a small screen, the title dragging the window and its
// buttons clicking, and a derived class that lacks a builder.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvFormArrondie.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/modeles/FormeArrondieGeometrie.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {
namespace {

// Inherits everything and does not override InitialiserDepuisRessource, so creating one through
// CreerComposant is expected to throw EResNotFound.
class FormeSansBuilderEssai : public TCvCustomFormArrondie {
 public:
  using TCvCustomFormArrondie::TCvCustomFormArrondie;
};

// Counterpart with a builder: creation succeeds, and the form has one child whose geometry and
// font can be measured after scaling.
class FormeAvecBuilderEssai : public TCvCustomFormArrondie {
 public:
  using TCvCustomFormArrondie::TCvCustomFormArrondie;
  QWidget* Enfant = nullptr;

 protected:
  // The numbers are chosen to stay whole at 75 %: (40, 80, 100, 40) becomes (30, 60, 75, 30) and
  // the 12 pixel font becomes 9. The font is set in pixels because pixelSize() gives -1 for a font
  // sized in points. The form owns the child as its Qt parent, so Enfant is never deleted here.
  bool InitialiserDepuisRessource() override {
    Enfant = new QWidget(this);
    Enfant->setGeometry(40, 80, 100, 40);
    QFont f = Enfant->font();
    f.setPixelSize(12);
    Enfant->setFont(f);
    return true;
  }
};

// The application must exist before any widget is built, hence the call ahead of CreerComposant.
// The caller owns the form, which therefore outlives being closed and can still be queried.
std::unique_ptr<TCvCustomFormArrondie> NouvelleFormeArrondie() {
  essai::ApplicationQt();
  return std::unique_ptr<TCvCustomFormArrondie>(CreerComposant<TCvCustomFormArrondie>());
}

TEST(FormeArrondieFenetre, UneFormeNeuveEtEchap) {
  auto f = NouvelleFormeArrondie();
  EXPECT_EQ(f->size(), QSize(424, 211));
  EXPECT_EQ(f->BorderWidth(), 4);
  EXPECT_TRUE(f->AvecTitre());
  EXPECT_FALSE(f->Resizeable());
  ASSERT_NE(f->BarreDeTitre(), nullptr);
  EXPECT_TRUE(f->BarreDeTitre()->BoutonFermer());
  EXPECT_FALSE(f->BarreDeTitre()->BoutonAide());
  EXPECT_EQ(f->BarreDeTitre()->x(), 4);
  // The title fills the width between the two borders: 424 - 2 * 4 = 416.
  EXPECT_EQ(f->BarreDeTitre()->width(), 416);
  EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  // Centred on its screen.
  EXPECT_LE((f->geometry().center() - f->screen()->geometry().center()).manhattanLength(), 2);
  QTest::keyClick(f.get(), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
}

TEST(FormeArrondieFenetre, SeulesLesFormesRetaillablesRepondentAuxBords) {
  auto f = NouvelleFormeArrondie();
  // With a height of 211 these are rows 204 and 203. The bottom edge that resizes covers the last
  // 7 rows, 204 to 210, so it is wider than the 4 pixel border, and row 203 is already client.
  const QPoint LBas7(100, 211 - 7), LBas8(100, 211 - 8);
  EXPECT_EQ(f->TesterZone(LBas7), HTCLIENT);
  f->SetResizeable(true);
  EXPECT_EQ(f->TesterZone(LBas7), HTBOTTOM);
  EXPECT_EQ(f->TesterZone(LBas8), HTCLIENT);
  const QRect LTitre = f->BarreDeTitre()->geometry();
  EXPECT_EQ(f->TesterZone(QPoint(100, LTitre.center().y())), HTOBJECT);
  // The button's geometry is relative to the title bar, while TesterZone takes form coordinates,
  // hence the translation.
  const QRect LFermer =
      f->BarreDeTitre()->Bouton(btFermer)->geometry().translated(LTitre.topLeft());
  EXPECT_EQ(f->TesterZone(LFermer.center()), HTBORDER);
}

TEST(FormeArrondieFenetre, LeTitreCacheOuGranditSansToucherAuClient) {
  auto f = NouvelleFormeArrondie();
  const int32_t LClient = f->ClientHeight();
  f->SetAvecTitre(false);
  EXPECT_EQ(f->ClientHeight(), LClient);
  EXPECT_EQ(f->HauteurNonClient(), 0);
  // The form is never shown in this test, so isVisible() would be false in any case; isVisibleTo
  // tells whether the title itself was hidden.
  EXPECT_FALSE(f->BarreDeTitre()->isVisibleTo(f.get()));
  f->SetAvecTitre(true);
  EXPECT_EQ(f->ClientHeight(), LClient);
  // A title that wraps grows the window by as much.
  const int32_t LHauteurTitre = f->BarreDeTitre()->height();
  // The space between the two long words gives the caption a place to wrap.
  f->BarreDeTitre()->SetCaption(UString(40, u'W') + u" " + UString(40, u'W'));
  EXPECT_GT(f->BarreDeTitre()->height(), LHauteurTitre);
  EXPECT_EQ(f->ClientHeight(), LClient);
}

TEST(FormeArrondieFenetre, UneFormeTropHauteSAfficheALEchelle) {
  essai::ApplicationQt();
  const QRect LTravail = QGuiApplication::primaryScreen()->availableGeometry();
  std::unique_ptr<FormeAvecBuilderEssai> f(CreerComposant<FormeAvecBuilderEssai>());
  f->resize(400, LTravail.height() * 4 / 3);  // a third taller: 75 %
  // Checks the premise first: the exact pixel values below hold only if this screen's work area
  // really gives 75 %.
  ASSERT_EQ(
      EchelleFormeSelonZoneTravail({0, 0, LTravail.width(), LTravail.height()}, 400, f->height()),
      75);
  f->show();
  EXPECT_EQ(f->width(), 300);
  EXPECT_EQ(f->Enfant->geometry(), QRect(30, 60, 75, 30));
  EXPECT_EQ(f->Enfant->font().pixelSize(), 9);
}

// ScaleBy reaches the fonts our controls keep themselves: title panels
// (their label too), rounded panels, flat and skinned buttons.
TEST(FormeArrondieFenetre, ScaleByEchelonneLesPolicesDeNosControles) {
  essai::ApplicationQt();
  struct Cas {
    int32_t M, D, Taille;
  };
  // From size 8: 8 * 3 / 4 = 6 and 8 * 3 / 2 = 12, while 8 / 100 would fall to nothing and is held
  // at 1.
  for (const Cas k : {Cas{3, 4, 6}, Cas{3, 2, 12}, Cas{1, 100, 1}}) {
    SCOPED_TRACE(k.M * 1000 + k.D);
    QWidget LParent;
    // The two buttons sit inside the rounded panel, so ScaleBy has to go down more than one level.
    // LParent frees them all at the end of each pass, and the next case starts again from size 8.
    auto* LTitre = new TCvPanelTitre(&LParent);
    auto* LPanneau = new TCvPanelArrondi(&LParent);
    auto* LPlat = new TCvFlatBoutonImage(LPanneau);
    auto* LBouton = new TCvbsSkinButton(LPanneau);
    for (const int32_t t : {LTitre->Font().Size(), LPanneau->Font().Size(), LPlat->Font().Size(),
                            LBouton->Font().Size()})
      ASSERT_EQ(t, 8);
    ScaleBy(&LParent, k.M, k.D);
    EXPECT_EQ(LTitre->Font().Size(), k.Taille);
    EXPECT_EQ(LTitre->Label()->Font().Size(), k.Taille);
    EXPECT_EQ(LPanneau->Font().Size(), k.Taille);
    EXPECT_EQ(LPlat->Font().Size(), k.Taille);
    EXPECT_EQ(LBouton->Font().Size(), k.Taille);
  }
}

TEST(FormeArrondieFenetre, LeTitreDeplaceLaFenetreEtSesBoutonsCliquent) {
  auto f = NouvelleFormeArrondie();
  f->move(100, 100);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  TCvCustomPanelTitre* t = f->BarreDeTitre();
  const QPoint LDepart = f->pos();
  const QPoint LTexte(60, t->height() / 2);
  QTest::mousePress(t, Qt::LeftButton, {}, LTexte);
  // The press goes to the title but the move and release go to the form, which must carry on the
  // drag. The release repeats the same local point and must not shift the window a second time.
  QTest::mouseMove(f.get(), t->mapTo(f.get(), LTexte) + QPoint(30, 20));
  QTest::mouseRelease(f.get(), Qt::LeftButton, {}, t->mapTo(f.get(), LTexte) + QPoint(30, 20));
  EXPECT_EQ(f->pos(), LDepart + QPoint(30, 20));

  int LFermetures = 0;
  // The handler is told of the click but does not replace the closing: the form must be hidden as
  // well.
  f->OnBoutonFermerTitreClick = [&](QObject*) { ++LFermetures; };
  QTest::mouseClick(t->Bouton(btFermer), Qt::LeftButton, {}, QPoint(9, 9));
  EXPECT_EQ(LFermetures, 1);
  EXPECT_FALSE(f->isVisible());
}

TEST(FormeArrondieFenetre, LeBordDuBasRetailleEtLeDoubleClicMaximise) {
  auto f = NouvelleFormeArrondie();
  f->SetResizeable(true);
  f->move(50, 50);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  // Row 208, inside the 7 pixel bottom edge.
  const QPoint LBord(150, f->height() - 3);
  EXPECT_EQ(f->TesterZone(LBord), HTBOTTOM);
  // No button is held yet: hovering alone must change the cursor.
  QTest::mouseMove(f.get(), LBord);
  EXPECT_EQ(f->cursor().shape(), Qt::SizeVerCursor);
  QTest::mousePress(f.get(), Qt::LeftButton, {}, LBord);
  QTest::mouseMove(f.get(), LBord + QPoint(0, 30));
  QTest::mouseRelease(f.get(), Qt::LeftButton, {}, LBord + QPoint(0, 30));
  // Dragging the bottom edge adds the 30 pixels to the height and leaves the width alone.
  EXPECT_EQ(f->height(), 211 + 30);
  EXPECT_EQ(f->width(), 424);

  int LMaximisations = 0;
  f->OnBoutonMaximiserTitreClick = [&](QObject*) { ++LMaximisations; };
  f->BarreDeTitre()->SetBoutonMaximiser(true);
  TCvCustomPanelTitre* t = f->BarreDeTitre();
  QTest::mouseDClick(t, Qt::LeftButton, {}, QPoint(60, t->height() / 2));
  EXPECT_EQ(LMaximisations, 0);  // off unless asked
  f->SetDblClickTitreMaximiser(true);
  QTest::mouseDClick(t, Qt::LeftButton, {}, QPoint(60, t->height() / 2));
  EXPECT_EQ(LMaximisations, 1);
  EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
  // Once maximised, the title offers the restore button.
  EXPECT_TRUE(t->Bouton(btRestaurer)->isVisibleTo(t));
}

TEST(FormeArrondieFenetre, SansServiceDAideLeBoutonAideTireLEvenement) {
  auto f = NouvelleFormeArrondie();
  f->BarreDeTitre()->SetBoutonAide(true);
  f->SetIdentifiantAide(u"fiche-3");
  int LAides = 0;
  f->OnBoutonAideTitreClick = [&](QObject* ASender) {
    // The sender is the form, not the title bar or the button that was clicked.
    EXPECT_EQ(ASender, f.get());
    ++LAides;
  };
  f->BarreDeTitre()->Bouton(btAide)->Click();
  EXPECT_EQ(LAides, 1);
}

TEST(FormeArrondieFenetre, UneClasseDeriveeSansBuilderEchoue) {
  essai::ApplicationQt();
  try {
    // The delete frees the form should creation wrongly succeed; FAIL then ends the test at once.
    // The message expected below carries the class name without its namespace.
    delete CreerComposant<FormeSansBuilderEssai>();
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), u"Ressource FormeSansBuilderEssai non trouvée");
  }
  // The same creation path with a builder must not throw.
  delete CreerComposant<FormeAvecBuilderEssai>();
}

}  // namespace
}  // namespace tessaron
