// Title panels: buttons laid out from the right, the two maximise buttons
// sharing a place, a caption that wraps or is shortened and the panel's
// height following it, extra buttons by name, the help service or its
// fallback, the gradient after loading, and the bubble hint's ticks.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <tuple>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvHint.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/formes/CvParametresHint.h"
#include "console/controls/formes/I_Zorbelin.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

class ZorbelinEssaiTitre : public TObjetInterfacable, public virtual IZorbelin {
 public:
  TS_CLASSE(ZorbelinEssaiTitre, TObjetInterfacable)
  TS_INTERFACES(IZorbelin)
  ZorbelinEssaiTitre() : TObjetInterfacable(true) {}
  TModalResult AfficherAide(UStringView AIdentifiant) override {
    Demandes.emplace_back(AIdentifiant);
    return mrOk;
  }
  void TitreAide(UStringView AIdentifiant, UString& ATitre) override {
    ATitre = u"Aide " + UString(AIdentifiant);
  }
  std::vector<UString> Demandes;
};

// A 300 x 22 title on a parent; heights reported by SurHauteurChange.
class PanelTitre : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    Parent.resize(400, 200);
    Titre = new TCvPanelTitre(&Parent);
    Titre->setGeometry(0, 0, 300, 22);
    Titre->SurHauteurChange = [this](QObject*, int32_t a, int32_t n) {
      Hauteurs.push_back({a, n});
    };
    Titre->PositionCurseur = [this] { return Titre->mapToGlobal(Curseur); };
  }
  // The mouse to (AX, AY) on the title, as the owner forwards it.
  bool Survoler(int32_t AX, int32_t AY) {
    Curseur = QPoint(AX, AY);
    return Titre->SurvolerPoint(AX, AY);
  }
  int32_t UneLigne() {
    TEllipsisLabel LMesure;
    LMesure.Font() = Titre->Font();
    LMesure.SetCaption(u"X");
    LMesure.SetAutoSize(true);
    return LMesure.height();
  }
  bool FApplication = (essai::ApplicationQt(), true);
  QWidget Parent;
  TCvPanelTitre* Titre = nullptr;
  std::vector<std::pair<int32_t, int32_t>> Hauteurs;
  QPoint Curseur;  // on the title
};

TEST_F(PanelTitre, LesBoutonsSePlacentDepuisLaDroite) {
  Titre->SetBoutonFermer(true);
  EXPECT_EQ(Titre->Bouton(btFermer)->geometry(), QRect(274, 2, 18, 18));
  Titre->SetBoutonMaximiser(true);
  Titre->SetBoutonConfiguration(true);
  // The two window-size buttons share one place; only maximise shows.
  EXPECT_EQ(Titre->Bouton(btMaximiser)->x(), 248);
  EXPECT_EQ(Titre->Bouton(btRestaurer)->x(), 248);
  EXPECT_EQ(Titre->Bouton(btConfiguration)->x(), 222);
  EXPECT_TRUE(Titre->Bouton(btMaximiser)->isVisibleTo(Titre));
  EXPECT_FALSE(Titre->Bouton(btRestaurer)->isVisibleTo(Titre));
  Titre->AfficherBoutonMaximiser(false);
  EXPECT_FALSE(Titre->Bouton(btMaximiser)->isVisibleTo(Titre));
  EXPECT_TRUE(Titre->Bouton(btRestaurer)->isVisibleTo(Titre));
  Titre->SetBoutonMaximiser(false);
  EXPECT_EQ(Titre->Bouton(btRestaurer), nullptr);
  EXPECT_EQ(Titre->Bouton(btConfiguration)->x(), 248);
  // Grouped buttons take their group and allow all up.
  Titre->SetBoutonPunaise(true);
  EXPECT_EQ(Titre->Bouton(btPunaise)->GroupIndex(), 1);
  EXPECT_TRUE(Titre->Bouton(btPunaise)->AllowAllUp());
  EXPECT_EQ(Titre->Bouton(btPunaise)->width(), 18);
}

TEST_F(PanelTitre, LesBoutonsAjoutesParNomGardentLOrdreDInsertion) {
  Titre->SetBoutonFermer(true);
  TCvFlatBoutonImage* a = Titre->AjouterBouton(-1, u"a");
  TCvFlatBoutonImage* b = Titre->AjouterBouton(7, u"b");
  TCvFlatBoutonImage* c = Titre->AjouterBouton(0, u"c");
  EXPECT_EQ(c->x(), 248);
  EXPECT_EQ(a->x(), 222);
  EXPECT_EQ(b->x(), 196);
  EXPECT_EQ(Titre->BoutonPersonnel(u"b"), b);
  Titre->SupprimerBouton(u"jamais");
  EXPECT_EQ(b->x(), 196);
  Titre->SupprimerBouton(u"a");
  EXPECT_EQ(Titre->BoutonPersonnel(u"a"), nullptr);
  EXPECT_EQ(b->x(), 222);
}

TEST_F(PanelTitre, UnTitreTropLongSEnrouleEtLePanneauGrandit) {
  Titre->SetBoutonFermer(true);
  const int32_t LAvant = Titre->height();
  Hauteurs.clear();
  Titre->SetCaption(u"Un titre bien trop long pour tenir sur une seule ligne de ce bandeau étroit");
  EXPECT_TRUE(Titre->Label()->WordWrap());
  EXPECT_GT(Titre->Label()->height(), UneLigne());
  EXPECT_EQ(Titre->height(), Titre->Label()->height() + 8);
  EXPECT_EQ(Titre->Label()->width(), 274 - 8);
  ASSERT_EQ(Hauteurs.size(), 1u);
  EXPECT_EQ(Hauteurs[0], std::make_pair(LAvant, Titre->height()));
}

TEST_F(PanelTitre, UnTitreQuiDebordeACoteDUnControleEstRaccourci) {
  Titre->SetBoutonFermer(true);
  auto* LAutre = new QWidget(Titre);
  LAutre->setGeometry(150, 0, 40, 10);
  LAutre->show();
  Titre->SetCaption(u"Un titre bien trop long pour tenir sur une seule ligne de ce bandeau étroit");
  EXPECT_FALSE(Titre->Label()->WordWrap());
  EXPECT_EQ(Titre->Label()->height(), UneLigne());
  EXPECT_LT(Titre->Label()->width(), Titre->Label()->LargeurTexte());
  EXPECT_EQ(LAutre->y(), UneLigne() + 8);
  EXPECT_EQ(Titre->height(), std::max(UneLigne() + 28, 22));
}

TEST_F(PanelTitre, LeDegradeDisparaitApresLeChargement) {
  EXPECT_TRUE(Titre->Degrade());
  Titre->BeginLoading();
  Titre->Loaded();
  EXPECT_FALSE(Titre->Degrade());
}

TEST_F(PanelTitre, LAideSansServiceTireLEvenementEtNaPasDeBulle) {
  Titre->SetBoutonAide(true);
  int LClics = 0;
  Titre->OnAideClick = [&](QObject*) { ++LClics; };
  Titre->SetIdentifiantAide(u"page-12");
  EXPECT_TRUE(Titre->HintBoutonAide().empty());
  Titre->Bouton(btAide)->Click();
  EXPECT_EQ(LClics, 1);

  IPtr<ZorbelinEssaiTitre> LService = Nouveau<ZorbelinEssaiTitre>();
  TInscriptionExtensions LInscription(IZorbelin::IID, IPtr<IZorbelin>(LService));
  Titre->SetIdentifiantAide(u"page-12");
  EXPECT_EQ(Titre->HintBoutonAide(), u"Aide page-12");
  EXPECT_EQ(Titre->Bouton(btAide)->Hint(), u"Aide page-12");
  Titre->Bouton(btAide)->Click();
  EXPECT_EQ(LClics, 1);
  EXPECT_EQ(LService->Demandes, std::vector<UString>{u"page-12"});
}

TEST_F(PanelTitre, LeSurvolMontreUneBulleQueLaMinuterieRetire) {
  Parent.show();
  Titre->SetBoutonFermer(true);
  Titre->SetBoutonAide(true);
  Titre->SetHintBoutonAide(u"De l'aide");
  const QRect LAide = Titre->Bouton(btAide)->geometry();
  EXPECT_TRUE(Survoler(LAide.x() + 3, LAide.y() + 3));
  EXPECT_EQ(Titre->Bouton(btAide)->NumeroEtat(), TCvFlatBoutonImage::eSurvole);
  EXPECT_FALSE(Survoler(LAide.x() + 4, LAide.y() + 4));  // same control
  EXPECT_TRUE(Titre->MinuterieAffichageActive());
  Titre->TickAffichageBulle();
  ASSERT_NE(Titre->Bulle(), nullptr);
  EXPECT_TRUE(Titre->Bulle()->isVisible());
  EXPECT_EQ(Titre->Bulle()->Caption(), u"De l'aide");
  EXPECT_TRUE(Titre->MinuterieMasquageActive());
  Titre->TickMasquageBulle();
  EXPECT_EQ(Titre->Bulle(), nullptr);
  // The close button has no hint: no bubble; leaving a button asks a repaint.
  const QRect LFermer = Titre->Bouton(btFermer)->geometry();
  EXPECT_TRUE(Survoler(LFermer.x() + 3, LFermer.y() + 3));
  EXPECT_EQ(Titre->Bouton(btAide)->NumeroEtat(), TCvFlatBoutonImage::eNormal);
  Titre->TickAffichageBulle();
  EXPECT_EQ(Titre->Bulle(), nullptr);
  EXPECT_TRUE(Survoler(5, 5));
  EXPECT_FALSE(Titre->MinuterieAffichageActive());
  // A bubble whose button goes away goes with it.
  Survoler(LAide.x() + 3, LAide.y() + 3);
  Titre->TickAffichageBulle();
  ASSERT_NE(Titre->Bulle(), nullptr);
  Titre->SetBoutonAide(false);
  EXPECT_EQ(Titre->Bulle(), nullptr);
  Titre->TickMasquageBulle();
}

// The panel's own mouse events fire for presses on it and on its label,
// not on its buttons, and the press still reaches the owner (which moves
// the window).
TEST_F(PanelTitre, LesClicsDuTitreEtDeSonLibelleAtteignentSesEvenements) {
  struct TCompteur : QObject {
    int Pressions = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      Pressions += e->type() == QEvent::MouseButtonPress;
      return false;
    }
  } LParent;
  Parent.installEventFilter(&LParent);
  Titre->SetBoutonFermer(true);
  Titre->SetCaption(u"Emploi du temps");
  std::vector<std::tuple<TMouseButton, int32_t, int32_t>> LBas;
  int LClics = 0, LDoubles = 0;
  Titre->OnMouseDown = [&](QObject* s, TMouseButton b, TShiftState, int32_t x, int32_t y) {
    EXPECT_EQ(s, Titre);
    LBas.emplace_back(b, x, y);
  };
  Titre->OnClick = [&](QObject*) { ++LClics; };
  Titre->OnDblClick = [&](QObject*) { ++LDoubles; };
  Parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));

  const QPoint LSurLibelle = Titre->Label()->geometry().center();
  ASSERT_GT(Titre->Label()->width(), 20);
  // The label lets the mouse through: a press over it is the panel's.
  ASSERT_EQ(Titre->childAt(LSurLibelle), nullptr);
  QTest::mouseClick(Titre, Qt::LeftButton, {}, LSurLibelle);
  ASSERT_EQ(LBas.size(), 1u);
  EXPECT_EQ(LBas[0], std::make_tuple(mbLeft, LSurLibelle.x(), LSurLibelle.y()));
  EXPECT_EQ(LClics, 1);
  EXPECT_EQ(LParent.Pressions, 1);

  QTest::mouseClick(Titre, Qt::RightButton, {}, QPoint(2, 2));
  ASSERT_EQ(LBas.size(), 2u);
  EXPECT_EQ(std::get<0>(LBas[1]), mbRight);
  EXPECT_EQ(LClics, 1);  // a click is the left button's

  // The platform's sequence: press, release, double click, release.
  QTest::mouseClick(Titre, Qt::LeftButton, {}, LSurLibelle);
  QTest::mouseDClick(Titre, Qt::LeftButton, {}, LSurLibelle);
  QTest::mouseRelease(Titre, Qt::LeftButton, {}, LSurLibelle);
  EXPECT_EQ(LDoubles, 1);
  EXPECT_EQ(LClics, 2);  // the first press and release only

  // A press the button lets through is still not the panel's.
  TCvFlatBoutonImage* LFermer = Titre->Bouton(btFermer);
  const size_t LAvant = LBas.size();
  QTest::mouseClick(LFermer, Qt::LeftButton, {}, LFermer->rect().center());
  EXPECT_EQ(LBas.size(), LAvant);
  EXPECT_EQ(LClics, 2);
}

// The show tick looks where the cursor is at the tick, not where the owner
// last forwarded it.
TEST_F(PanelTitre, LaBulleSuitLeCurseurAuMomentDuTick) {
  Parent.show();
  Titre->SetBoutonFermer(true);
  Titre->SetBoutonAide(true);
  Titre->SetHintBoutonAide(u"De l'aide");
  const QRect LAide = Titre->Bouton(btAide)->geometry();
  const QRect LFermer = Titre->Bouton(btFermer)->geometry();
  Survoler(LAide.x() + 3, LAide.y() + 3);
  Curseur = QPoint(5, 5);  // gone before the tick
  Titre->TickAffichageBulle();
  EXPECT_EQ(Titre->Bulle(), nullptr);
  Survoler(LFermer.x() + 3, LFermer.y() + 3);  // no hint there
  Curseur = LAide.center();                    // but the cursor reached help
  Titre->TickAffichageBulle();
  ASSERT_NE(Titre->Bulle(), nullptr);
  EXPECT_EQ(Titre->Bulle()->Caption(), u"De l'aide");
  Titre->TickMasquageBulle();
}

// The bubble takes the application's hint colour at each show.
TEST_F(PanelTitre, LaBulleALaCouleurDesParametresDeHint) {
  struct TRestaurer {
    TColor c = ParametresHint().HintColor;
    ~TRestaurer() { ParametresHint().HintColor = c; }
  } LRestaurer;
  Parent.show();
  Titre->SetBoutonAide(true);
  Titre->SetHintBoutonAide(u"De l'aide");
  const QRect LAide = Titre->Bouton(btAide)->geometry();
  for (const TColor c : {TColor(clInfoBk), TColor(0x00336699)}) {
    ParametresHint().HintColor = c;
    Survoler(5, 5);
    Survoler(LAide.x() + 3, LAide.y() + 3);
    Titre->TickAffichageBulle();
    ASSERT_NE(Titre->Bulle(), nullptr);
    EXPECT_EQ(Titre->Bulle()->Color(), c);
    Titre->TickMasquageBulle();
  }
}

}  // namespace
}  // namespace tessaron
