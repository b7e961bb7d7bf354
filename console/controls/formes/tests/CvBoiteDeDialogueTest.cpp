// Dialog boxes for real, offscreen: the sixteen kinds and their results, the
// bar laid out right-aligned (2 apart without skin, touching with one), the
// escape choice and the clicks through the modal loop, the client sizes with
// the title and the bar, a title that wraps, the frame class that must be a
// TCvFrame, the resize edges, the published and the skinned boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvFrame.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/formes/CvSkinPanelTitre.h"
#include "console/controls/modeles/FormeArrondieGeometrie.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/SkinEssai.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

// A frame of 250 x 120 made by its builder.
class CadreBoiteEssai : public TCvFrame {
 public:
  using TCvFrame::TCvFrame;

 protected:
  // 250 x 120 differs from the 300 x 100 a box without a frame offers, so a test can tell whether
  // the client size came from the frame.
  bool InitialiserDepuisRessource() override {
    resize(250, 120);
    return true;
  }
};

// A frame that is not a TCvFrame.
class CadreBoiteEtrangerEssai : public TCvCustomFrame {
 public:
  using TCvCustomFrame::TCvCustomFrame;
};

using TBoite = std::unique_ptr<TCvBoiteDeDialogueGenerale>;

// The Qt application is made before the box, since no widget can be built without one. The null
// first argument leaves the box to the unique_ptr alone.
TBoite NouvelleBoite(TCvBDBoutons ABoutons = {}, const TClasseCadre* ACadre = nullptr) {
  essai::ApplicationQt();
  return TBoite(CreerComposant<TCvBoiteDeDialogueGenerale>(nullptr, ABoutons, u"Question", ACadre,
                                                           nullptr, nullptr));
}

// Shows ABoite modally and runs AAction in its loop; a box still open after
// it is closed with a failure, so a broken close fails instead of hanging.
TModalResult MontrerBoiteEtFaire(TCvCustomBoiteDeDialogue& ABoite,
                                 const std::function<void()>& AAction) {
  // Timers of this showing only: none outlives it into the next.
  QTimer LGarde, LAction;
  // Both timers fire once. LGarde is started only when AAction has returned, so it runs on a later
  // turn of the loop, after a close asked for by AAction has had its effect.
  LGarde.setSingleShot(true);
  LAction.setSingleShot(true);
  // A box that AAction closed is no longer visible and is left alone. One still visible gets a
  // failure and a reject(), which ends the modal loop so that ShowModal can return.
  QObject::connect(&LGarde, &QTimer::timeout, &ABoite, [&ABoite] {
    if (!ABoite.isVisible()) return;
    ADD_FAILURE() << "the box is still open";
    ABoite.reject();
  });
  QObject::connect(&LAction, &QTimer::timeout, &ABoite, [&] {
    AAction();
    LGarde.start(0);
  });
  // Has to be armed before ShowModal, which blocks until the box closes. A timer of 0 fires only
  // when an event loop runs, so AAction is executed from inside the modal loop.
  LAction.start(0);
  return ABoite.ShowModal();
}

// A key as the user types it: to the focused control of the box.
void ToucheBoite(TCvCustomBoiteDeDialogue& ABoite, Qt::Key ATouche) {
  // The focus widget is that of the whole application, so it serves only when it lies inside
  // ABoite; otherwise the key goes to the box itself.
  QWidget* LFocus = QApplication::focusWidget();
  QTest::keyClick(LFocus && ABoite.isAncestorOf(LFocus) ? LFocus : &ABoite, ATouche);
}

// The children of AParent that are T (findChildren cannot tell our classes
// apart: they have no meta-object of their own).
template <class T>
size_t CompterEnfantsBoite(QWidget* AParent) {
  // findChildren searches recursively, so descendants at every depth count, while AParent itself
  // does not.
  size_t n = 0;
  for (QWidget* w : AParent->findChildren<QWidget*>())
    if (dynamic_cast<T*>(w)) ++n;
  return n;
}

// The border of the platform's client area (the published box hides it).
int32_t BordBoite(const TCvCustomBoiteDeDialogue& ABoite) {
  // The call goes through the base type: on the published class BorderWidth() answers a text, not
  // a number.
  return ABoite.BorderWidth();
}

// mapTo needs ARef to be an ancestor of AControl. QRect's right() and bottom() are the last pixels
// inside the rectangle, hence the + 1 wherever a test compares edges.
QRect GeometrieDans(QWidget* AControl, QWidget* ARef) {
  return QRect(AControl->mapTo(ARef, QPoint(0, 0)), AControl->size());
}

TEST(BoiteDeDialogueBoutons, ChaqueGenreASonLibelleEtSonResultat) {
  struct Cas {
    TCvBDBouton Genre;
    const char16_t* Libelle;
    TModalResult Resultat;
  };
  // Several kinds share a result: CvBOK, CvBFermer and CvBExporter all give 1, CvBYes and
  // CvBSuppression both give 6. The modal result alone therefore does not tell which button was
  // pressed; DernierBouton does.
  const std::vector<Cas> LCas = {
      {CvBYes, u"&Oui", 6},
      {CvBYesToAll, u"Oui pour tous", 14},
      {CvBNo, u"&Non", 7},
      {CvBNoToAll, u"Non pour tous", 13},
      {CvBCancel, u"&Annuler", 2},
      {CvBOK, u"&Valider", 1},
      {CvBRetry, u"&Réessayer", 4},
      {CvBVoirDonnees, u"Voir les données concernées", 1},
      {CvBExtraireDonnees, u"Extraire les données concernées", 1},
      {CvBFermer, u"&Fermer", 1},
      {CvBCreer, u"&Créer", 0},
      {CvBInterrompre, u"&Interrompre", 0},
      {CvBExporter, u"&Exporter", 1},
      {CvBRappErr, u"&Envoyer le rapport", 1},
      {CvBSuppression, u"Confirmer la suppression", 6},
  };
  TCvBDBoutons LTous;
  for (const Cas& c : LCas) LTous.Inclure(c.Genre);
  TBoite b = NouvelleBoite(LTous);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    ASSERT_NE(b->Bouton(c.Genre), nullptr);
    EXPECT_EQ(b->Bouton(c.Genre)->Caption(), c.Libelle);
    EXPECT_EQ(LibelleBoutonBD(c.Genre), c.Libelle);
    EXPECT_EQ(TCvCustomBoiteDeDialogue::ResultatBouton(c.Genre), c.Resultat);
  }
  EXPECT_EQ(b->Bouton(CvBAucun), nullptr);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::ResultatBouton(CvBAucun), mrNone);
  // 16 is one past the ordinal of CvBSuppression, the highest kind, so a value outside the range
  // must give mrNone as CvBAucun does.
  EXPECT_EQ(TCvCustomBoiteDeDialogue::ResultatBouton(TCvBDBouton(16)), mrNone);
  EXPECT_EQ(LibelleBoutonBD(CvBAucun), u"");
  // Tab order from the lowest kind to the highest.
  EXPECT_EQ(b->Bouton(CvBYes)->nextInFocusChain(), b->Bouton(CvBYesToAll));
  EXPECT_EQ(b->Bouton(CvBRappErr)->nextInFocusChain(), b->Bouton(CvBSuppression));
}

TEST(BoiteDeDialogueBoutons, LEnsembleTientEnSeizeBitsUnParOrdinal) {
  static_assert(sizeof(TCvBDBoutons) == 2);
  TCvBDBoutons e{CvBAucun, CvBNo, CvBSuppression};
  // Joins the two bytes with the low one first: ordinals 0 and 3 fall in the first byte, 15 is the
  // top bit of the second, which gives 0x8009.
  const uint16_t LBits = uint16_t(e.Octets()[0] | (e.Octets()[1] << 8));
  EXPECT_EQ(LBits, (1u << 0) | (1u << 3) | (1u << 15));
  // CvBAucun in the set makes no button.
  TBoite b = NouvelleBoite(e);
  // The box drops CvBAucun from the set it keeps, so three members leave two buttons in the bar.
  EXPECT_FALSE(b->Boutons().Contient(CvBAucun));
  EXPECT_EQ(CompterEnfantsBoite<TCvbsSkinButton>(b->BarreBoutons()), 2u);
}

TEST(BoiteDeDialogueBoutons, SansBoutonNiBarreNiPlace) {
  TBoite b = NouvelleBoite();
  EXPECT_EQ(b->BarreBoutons()->height(), 0);
  // 16 is the border of 8 on the left and on the right; without buttons the bar adds nothing to
  // it.
  EXPECT_EQ(b->minimumWidth(), 16);
  // The content reaches the bottom of the client area.
  EXPECT_EQ(GeometrieDans(b->PanelContenu(), b.get()).bottom() + 1, b->height() - BordBoite(*b));
  // With no frame class the client area takes its default size of 300 x 100; a frame would impose
  // its own.
  EXPECT_EQ(b->ClientHeight(), 100);
  EXPECT_EQ(b->ClientWidth(), 300);
  EXPECT_EQ(b->PanelContenu()->height(), 100);
}

TEST(BoiteDeDialogueBoutons, OuiANonADroiteDeuxPixelsSansSkin) {
  TBoite b = NouvelleBoite({CvBYes, CvBNo});
  TCvbsSkinButton* LOui = b->Bouton(CvBYes);
  TCvbsSkinButton* LNon = b->Bouton(CvBNo);
  ASSERT_TRUE(LOui && LNon);
  QWidget* LBarre = b->BarreBoutons();
  EXPECT_EQ(LBarre->height(), 30);
  EXPECT_EQ(LBarre->width(), b->width() - 2 * BordBoite(*b));
  // Right-aligned: "&Non" ends at the bar's right edge, "&Oui" 2 pixels before it.
  EXPECT_EQ(LNon->geometry().right() + 1, LBarre->width());
  EXPECT_EQ(LOui->geometry().right() + 1 + 2, LNon->x());
  EXPECT_EQ(LOui->y(), 0);
  // The bar's own width, 1 + each button + 2, gives the minimum width.
  EXPECT_EQ(b->minimumWidth(), 1 + LOui->width() + 2 + LNon->width() + 2 + 16);
  // The bar's bottom 4 pixels above the window's; the content stops 4 above it.
  const QRect LGeoBarre = GeometrieDans(LBarre, b.get());
  EXPECT_EQ(LGeoBarre.bottom() + 1, b->height() - 4);
  EXPECT_EQ(GeometrieDans(b->PanelContenu(), b.get()).bottom() + 1 + 4, LGeoBarre.top());
  // A box too narrow for its buttons widens to them.
  b->SetBoutons(
      {CvBYes, CvBYesToAll, CvBNo, CvBNoToAll, CvBCancel, CvBVoirDonnees, CvBExtraireDonnees});
  // The widths of the seven captions depend on the font, so no exact width is expected: the box
  // must reach its minimum, and CvBYes must not start left of the bar, as it would if
  // right-aligned buttons overflowed.
  EXPECT_GE(b->width(), b->minimumWidth());
  EXPECT_GE(b->Bouton(CvBYes)->x(), 0);
}

TEST(BoiteDeDialogueBoutons, BoutonActifEtGestionnairesParGenre) {
  TBoite b = NouvelleBoite({CvBYes, CvBNo});
  // CvBAucun names no button, so disabling it must leave both buttons enabled.
  b->SetBoutonActif(CvBAucun, false);
  EXPECT_TRUE(b->Bouton(CvBYes)->isEnabled());
  EXPECT_TRUE(b->Bouton(CvBNo)->isEnabled());
  b->SetBoutonActif(CvBNo, false);
  EXPECT_TRUE(b->Bouton(CvBYes)->isEnabled());
  EXPECT_FALSE(b->Bouton(CvBNo)->isEnabled());
  // The flag outlives the buttons: remade, "&Non" stays disabled.
  b->SetBoutons({CvBNo, CvBOK});
  EXPECT_FALSE(b->Bouton(CvBNo)->isEnabled());
  // The flag is kept per kind: CvBOK was never disabled and comes up enabled beside a disabled
  // CvBNo.
  EXPECT_TRUE(b->Bouton(CvBOK)->isEnabled());
}

// The escape choice: Escape and the title's close button.
TEST(BoiteDeDialogueModale, EchapEtFermetureDuTitreSelonLesBoutons) {
  struct Cas {
    TCvBDBoutons Boutons;
    TCvBDBouton Choix;
    TModalResult Resultat;
  };
  // The cases fix the order of choice: CvBCancel wins over CvBNoToAll and CvBNo, and CvBNoToAll
  // over CvBNo, however the set is written. With none of these three the choice is CvBFermer with
  // mrOk, even when the set has no such button, as with {CvBYes, CvBCreer} or the empty set.
  const std::vector<Cas> LCas = {
      {{CvBYes, CvBNo}, CvBNo, mrNo},
      {{CvBFermer}, CvBFermer, mrOk},
      {{CvBCancel, CvBNo}, CvBCancel, mrCancel},
      {{CvBNoToAll, CvBNo, CvBYes}, CvBNoToAll, mrNoToAll},
      {{CvBCancel, CvBNoToAll}, CvBCancel, mrCancel},
      {{CvBYes, CvBCreer}, CvBFermer, mrOk},
      {{}, CvBFermer, mrOk},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(int(c.Choix));
    TBoite b = NouvelleBoite(c.Boutons);
    EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { ToucheBoite(*b, Qt::Key_Escape); }), c.Resultat);
    EXPECT_EQ(b->DernierBouton(), c.Choix);

    // A second box is made for the title's button, so that the DernierBouton checked below cannot
    // be a leftover of the Escape key.
    TBoite t = NouvelleBoite(c.Boutons);
    int LFermetures = 0;
    t->OnBoutonFermerTitreClick = [&](QObject* s) {
      // The sender is the box, not the title button that was clicked; the handlers of the bar's
      // buttons receive the button instead.
      EXPECT_EQ(s, t.get());
      ++LFermetures;
    };
    TCvFlatBoutonImage* LFermer = t->Titre()->Bouton(btFermer);
    ASSERT_NE(LFermer, nullptr);
    EXPECT_EQ(MontrerBoiteEtFaire(*t, [&] { QTest::mouseClick(LFermer, Qt::LeftButton); }),
              c.Resultat);
    EXPECT_EQ(t->DernierBouton(), c.Choix);
    EXPECT_EQ(LFermetures, 1);
  }
}

TEST(BoiteDeDialogueModale, UnClicFermeAvecLeResultatDuGenre) {
  struct Cas {
    TCvBDBouton Genre;
    TModalResult Resultat;
  };
  // CvBCreer and CvBInterrompre give 0, the same value as mrNone. Their click must end the modal
  // loop all the same, so closing cannot depend on a result other than 0; a box left open would be
  // reported by the guard of MontrerBoiteEtFaire.
  for (const Cas& c : std::vector<Cas>{{CvBCreer, 0},
                                       {CvBInterrompre, 0},
                                       {CvBOK, mrOk},
                                       {CvBYes, mrYes},
                                       {CvBSuppression, mrYes}}) {
    SCOPED_TRACE(int(c.Genre));
    TBoite b = NouvelleBoite({CvBCreer, CvBInterrompre, CvBOK, CvBYes, CvBSuppression});
    QObject* LEmetteur = nullptr;
    b->SetOnBoutonClick(c.Genre, [&](QObject* s) { LEmetteur = s; });
    EXPECT_EQ(
        MontrerBoiteEtFaire(*b, [&] { QTest::mouseClick(b->Bouton(c.Genre), Qt::LeftButton); }),
        c.Resultat);
    EXPECT_EQ(b->DernierBouton(), c.Genre);
    // The handler has run by the time ShowModal returns, with the clicked button as sender.
    EXPECT_EQ(LEmetteur, b->Bouton(c.Genre));
  }
}

TEST(BoiteDeDialogueModale, UnGestionnaireHorsDeLEnsembleNeSExecuteJamais) {
  TBoite b = NouvelleBoite({CvBYes});
  std::vector<TCvBDBouton> LAppels;
  // A handler may be set for a kind that has no button. Only CvBYes is in the set, so the three
  // others must stay silent. Each lambda copies k, since the loop variable is gone when the
  // handler runs.
  for (TCvBDBouton k : {CvBAucun, CvBYes, CvBOK, CvBCancel})
    b->SetOnBoutonClick(k, [&LAppels, k](QObject*) { LAppels.push_back(k); });
  EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { QTest::mouseClick(b->Bouton(CvBYes), Qt::LeftButton); }),
            mrYes);
  EXPECT_EQ(LAppels, std::vector<TCvBDBouton>{CvBYes});
  // Escape chooses "&Fermer", which the set lacks: its handler does not run either.
  b->SetOnBoutonClick(CvBFermer, [&LAppels](QObject*) { LAppels.push_back(CvBFermer); });
  EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { ToucheBoite(*b, Qt::Key_Escape); }), mrOk);
  // Still the single call from the click on CvBYes: Escape gives the result of CvBFermer without
  // calling anything.
  EXPECT_EQ(LAppels.size(), 1u);
  // Set before the button exists, the handler runs once it does.
  b->SetBoutons({CvBOK});
  EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { QTest::mouseClick(b->Bouton(CvBOK), Qt::LeftButton); }),
            mrOk);
  EXPECT_EQ(LAppels.back(), CvBOK);
}

// A handler may change the buttons, its own among them.
TEST(BoiteDeDialogueModale, UnGestionnaireQuiRefaitLesBoutons) {
  TBoite b = NouvelleBoite({CvBOK, CvBCancel});
  // SetBoutons removes the very button whose click is being handled, so the code that called the
  // handler must not use that button afterwards. The result is still mrOk, that of the kind
  // clicked, although the new set no longer has it.
  b->SetOnBoutonClick(CvBOK, [&](QObject*) { b->SetBoutons({CvBYes, CvBNo}); });
  EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { QTest::mouseClick(b->Bouton(CvBOK), Qt::LeftButton); }),
            mrOk);
  EXPECT_EQ(b->Bouton(CvBOK), nullptr);
  ASSERT_NE(b->Bouton(CvBNo), nullptr);
  // The second showing works with the new set, where Escape chooses CvBNo.
  EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { ToucheBoite(*b, Qt::Key_Escape); }), mrNo);
}

TEST(BoiteDeDialogueModale, EntreePresseLeBoutonFocaliseEtAutreFermetureDonneZero) {
  TBoite b = NouvelleBoite({CvBYes, CvBNo});
  EXPECT_EQ(MontrerBoiteEtFaire(*b,
                                [&] {
                                  // The focus is given inside the loop, on a box already shown,
                                  // and before the key, since Return acts on the button that has
                                  // the focus.
                                  b->DonnerFocusAuBouton(CvBNo);
                                  QTest::keyClick(b->Bouton(CvBNo), Qt::Key_Return);
                                }),
            mrNo);
  EXPECT_EQ(b->DernierBouton(), CvBNo);
  // Shown again and closed from elsewhere: no kind, result 0.
  EXPECT_EQ(MontrerBoiteEtFaire(*b, [&] { b->close(); }), mrNone);
  EXPECT_EQ(b->DernierBouton(), CvBAucun);
  // Afficher shows it modally as well.
  QTimer::singleShot(0, b.get(), [&] { QTest::mouseClick(b->Bouton(CvBYes), Qt::LeftButton); });
  b->Afficher(false);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::ResultatBouton(b->DernierBouton()), mrYes);
}

TEST(BoiteDeDialogueModale, LeFocusVaAuBoutonSinonALaBarre) {
  TBoite b = NouvelleBoite({CvBYes, CvBNo});
  MontrerBoiteEtFaire(*b, [&] {
    b->DonnerFocusAuBouton(CvBYes);
    EXPECT_EQ(b->focusWidget(), b->Bouton(CvBYes));
    // CvBOK has no button in this set, so the focus falls back to the bar.
    b->DonnerFocusAuBouton(CvBOK);
    EXPECT_EQ(b->focusWidget(), b->BarreBoutons());
    // The action closes the box itself; left open, it would be counted as a failure by the guard.
    b->close();
  });
}

// The client sizes: the title, the bar and the content panel's borders.
TEST(BoiteDeDialogueTailles, HauteurClienteAvecTitreEtBoutons) {
  TBoite b = NouvelleBoite({CvBOK});
  // The sums below rely on a title of one line, 22 high, so the test stops here if it has another
  // height.
  ASSERT_EQ(b->Titre()->height(), 22);
  b->SetClientHeight(100);
  // Without its borders the box is 100 of content, 22 of title, 30 of bar and twice 4 of spacing,
  // 160 in all.
  EXPECT_EQ(b->height() - 2 * BordBoite(*b), 100 + 22 + 4 + 30 + 4);
  EXPECT_EQ(b->ClientHeight(), 100);
  EXPECT_EQ(b->PanelContenu()->height(), 100);
  b->SetClientWidth(280);
  EXPECT_EQ(b->width() - 2 * BordBoite(*b), 280);
  // The content panel's borders count only with rounded corners.
  b->PanelContenu()->SetBorderWidth(6);
  b->SetClientHeight(100);
  EXPECT_EQ(b->height() - 2 * BordBoite(*b), 160);
  // One rounded corner is enough to make the border of 6 count on both sides, 2 x 6 = 12 in each
  // direction. The outer size goes from 160 to 172, while ClientHeight still answers the 100 that
  // was asked for.
  b->PanelContenu()->SetCoinsArrondis({akBasGauche});
  b->SetClientHeight(100);
  b->SetClientWidth(280);
  EXPECT_EQ(b->height() - 2 * BordBoite(*b), 160 + 12);
  EXPECT_EQ(b->width() - 2 * BordBoite(*b), 280 + 12);
  EXPECT_EQ(b->ClientHeight(), 100);
  EXPECT_EQ(b->ClientWidth(), 280);
}

TEST(BoiteDeDialogueTailles, UnTitreQuiSEnrouleGranditLaBoitePasLeCadre) {
  TBoite b = NouvelleBoite({CvBOK}, &ClasseCadre<CadreBoiteEssai>());
  ASSERT_NE(b->Cadre(), nullptr);
  const QSize LCadre = b->Cadre()->size();
  EXPECT_EQ(LCadre, QSize(250, 120));
  const int32_t LHauteur = b->height();
  const int32_t LTitre = b->Titre()->height();
  // Two unbroken runs of 60 letters with one space between them, the only place to break between
  // words, so the title needs more than one line. The box must grow by exactly what the title
  // gains, or the frame would lose height.
  b->SetCaption(UString(60, u'W') + u" " + UString(60, u'W'));
  const int32_t LCroissance = b->Titre()->height() - LTitre;
  EXPECT_GT(LCroissance, 0);
  EXPECT_EQ(b->height(), LHauteur + LCroissance);
  EXPECT_EQ(b->Cadre()->size(), LCadre);
  // The bar follows the bottom.
  EXPECT_EQ(GeometrieDans(b->BarreBoutons(), b.get()).bottom() + 1, b->height() - 4);
  // And shrinks back.
  b->SetCaption(u"Court");
  EXPECT_EQ(b->height(), LHauteur);
  EXPECT_EQ(b->Cadre()->size(), LCadre);
}

TEST(BoiteDeDialogueTailles, LeCadreDoitEtreUnTCvFrame) {
  TBoite b = NouvelleBoite({CvBOK}, &ClasseCadre<CadreBoiteEssai>());
  // Classes are compared by address, so ClasseCadre has to answer the same object each time for a
  // given type.
  EXPECT_EQ(b->ClassOfCadre(), &ClasseCadre<CadreBoiteEssai>());
  EXPECT_EQ(b->ClientWidth(), 250);
  EXPECT_EQ(b->ClientHeight(), 120);
  EXPECT_EQ(b->Cadre()->parentWidget(), b->PanelContenu());
  EXPECT_EQ(TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(b->Cadre()), b.get());
  // A refused class does not bring the former frame back: the exception leaves the box with no
  // frame and no class, and the count of children below shows that the rejected frame is not left
  // inside it.
  EXPECT_THROW(b->SetClassOfCadre(&ClasseCadre<CadreBoiteEtrangerEssai>()), EInvalidCast);
  EXPECT_EQ(b->Cadre(), nullptr);
  EXPECT_EQ(b->ClassOfCadre(), nullptr);
  EXPECT_EQ(CompterEnfantsBoite<TCvCustomFrame>(b.get()), 0u);
  // Back to the default content size.
  EXPECT_EQ(b->ClientWidth(), 300);
  EXPECT_EQ(b->ClientHeight(), 100);
  // At creation the same failure frees the box.
  essai::ApplicationQt();
  EXPECT_THROW(CreerComposant<TCvBoiteDeDialogueGenerale>(nullptr, TCvBDBoutons{CvBOK}, u"",
                                                          &ClasseCadre<CadreBoiteEtrangerEssai>(),
                                                          nullptr, nullptr),
               EInvalidCast);
}

TEST(BoiteDeDialogueTailles, BoiteDeDialogueParente) {
  TBoite b = NouvelleBoite({CvBOK});
  QObject LObjet;
  QWidget LSeul;
  auto* LEnfant = new QWidget(&LSeul);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(nullptr), nullptr);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(&LObjet), nullptr);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(LEnfant), nullptr);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(b->Bouton(CvBOK)), b.get());
  // The search starts at the parent, so a box asked about itself answers nil unless it sits inside
  // another one.
  EXPECT_EQ(TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(b.get()), nullptr);
}

TEST(BoiteDeDialogueTailles, LesBordsRetaillentSeulementQuandRetaillable) {
  TBoite b = NouvelleBoite();
  const int32_t W = b->width(), H = b->height(), t = b->Titre()->height();
  // The side of the grip is the width of the style's scroll bars, so it is asked of the style
  // instead of being written as a number.
  const int32_t LPoignee = b->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, b.get());
  struct Cas {
    QPoint Point;
    int32_t Code;
  };
  // Most cases sit in pairs on either side of a limit. The bottom and right edges are 7 pixels
  // deep (W - 7 is an edge, W - 8 is not), the left edge 8 (0 to 7) and the top one 4 (0 to 3). In
  // the corner the grip comes before both edges.
  const std::vector<Cas> LCas = {
      {{W - 1, H - 1}, HTBOTTOMRIGHT},
      {{W - LPoignee, H - LPoignee}, HTBOTTOMRIGHT},
      {{W / 2, H - 7}, HTBOTTOM},
      {{W / 2, H - 8}, HTCLIENT},
      {{W - 7, H / 2}, HTRIGHT},
      {{W - 8, H / 2}, HTCLIENT},
      {{W / 2, 3}, HTTOP},
      {{W / 2, 4}, HTCLIENT},
      {{7, H / 2}, HTLEFT},
      {{8, H / 2}, HTCLIENT},
      {{W / 2, t}, HTCLIENT},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Point.x() << "," << c.Point.y());
    // The same point is tried first on a fixed box, where even a corner must answer HTCLIENT. The
    // flag is put back after each case so that the next one starts from a fixed box too.
    EXPECT_EQ(b->TesterZone(c.Point), HTCLIENT);
    b->SetResizeable(true);
    EXPECT_EQ(b->TesterZone(c.Point), c.Code);
    b->SetResizeable(false);
  }
}

TEST(BoiteDeDialogueFenetre, LaBoiteNeuve) {
  TBoite b = NouvelleBoite();
  const TJeuxCouleurs LViolette = JeuCouleursViolette();
  // The qualified name reaches the base class's colour; the published Color() of the same object
  // answers a text.
  EXPECT_EQ(b->TCvCustomBoiteDeDialogue::Color(), LViolette.CouleurClaire);
  EXPECT_EQ(b->TCvCustomBoiteDeDialogue::BorderWidth(), 8);
  EXPECT_EQ(b->GetRayonCourbure(), 8);
  EXPECT_TRUE(b->GetBordure());
  EXPECT_EQ(b->GetLargeurBordure(), 2u);
  EXPECT_EQ(b->GetCouleurBordure()->CouleurActive(), LViolette.CouleurFoncee);
  EXPECT_EQ(b->Caption(), u"Question");
  EXPECT_TRUE(b->BoutonFermerTitre());
  EXPECT_FALSE(b->Aide());
  EXPECT_FALSE(b->Configuration());
  EXPECT_TRUE(b->KeyPreview());
  EXPECT_TRUE(b->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dynamic_cast<TCvPanelTitre*>(b->Titre())->Color(), LViolette.CouleurFoncee);
  EXPECT_EQ(b->Titre()->geometry(), QRect(8, 8, b->width() - 16, 22));
  // 316 x 142: the border of 8 on each side, the title from y = 8 to 30, 4 pixels of spacing, then
  // the content of 100 from y = 34.
  EXPECT_EQ(b->size(), QSize(300 + 16, 100 + 22 + 4 + 16));
  // The published box keeps its own properties out of reach.
  b->SetColor(u"clRed");
  b->SetBorderWidth(u"0");
  EXPECT_EQ(b->Color(), u"Inutilisé");
  EXPECT_EQ(b->BorderWidth(), u"Inutilisé");
  EXPECT_EQ(b->BorderIcons(), u"Inutilisé");
  EXPECT_EQ(b->BorderStyle(), u"Inutilisé");
  // Read through the base class again: the published setter took "0" and the real border is still
  // 8.
  EXPECT_EQ(b->TCvCustomBoiteDeDialogue::BorderWidth(), 8);
  // Title buttons and their events.
  int LAide = 0, LConfiguration = 0;
  b->OnBoutonAideTitreClick = [&](QObject*) { ++LAide; };
  b->OnBoutonConfigutationTitreClick = [&](QObject*) { ++LConfiguration; };
  b->SetAide(true);
  b->SetConfiguration(true);
  b->show();
  QTest::mouseClick(b->Titre()->Bouton(btAide), Qt::LeftButton);
  QTest::mouseClick(b->Titre()->Bouton(btConfiguration), Qt::LeftButton);
  EXPECT_EQ(LAide, 1);
  EXPECT_EQ(LConfiguration, 1);
  // Unlike the close button, the help and configuration buttons only raise their events and leave
  // the box open.
  EXPECT_TRUE(b->isVisible());
  // The text is the key of a custom button: it finds the button and removes it. LPerso must not be
  // used after the removal.
  TCvFlatBoutonImage* LPerso = b->AjouterBoutonTitre(0, u"Perso");
  EXPECT_EQ(b->BoutonPersonnelTitre(u"Perso"), LPerso);
  b->SupprimerBoutonTitre(u"Perso");
  EXPECT_EQ(b->BoutonPersonnelTitre(u"Perso"), nullptr);
}

TEST(BoiteDeDialogueFenetre, LImageDeCreationVaAuTitre) {
  essai::ApplicationQt();
  TBitmap LImage(18, 18);
  TBoite b(CreerComposant<TCvBoiteDeDialogueGenerale>(nullptr, TCvBDBoutons{}, u"", nullptr,
                                                      &LImage, nullptr));
  EXPECT_EQ(b->Image().Width(), 18);
  // Compared by address: the box has no image of its own but hands out the title's, so a change
  // through either one shows in both.
  EXPECT_EQ(&b->Image(), &b->Titre()->Image());
  b->SetImage(nullptr);
  // Clearing keeps the image object, so Image() stays usable; only its Graphic() becomes nil.
  EXPECT_EQ(b->Image().Graphic(), nullptr);
}

TEST(BoiteDeDialogueFenetre, LeTitreDeplaceLaBoiteLeContenuNon) {
  TBoite b = NouvelleBoite({CvBOK});
  b->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
  // Centred on its screen.
  EXPECT_LE((b->geometry().center() - b->screen()->geometry().center()).manhattanLength(), 2);
  const QPoint LDepart = b->pos();
  const QPoint LSurTitre(40, b->Titre()->y() + b->Titre()->height() / 2);
  // The press must reach the title, in the title's own coordinates, while the move and the release
  // go to the box. All three come from LSurTitre, a point in the box's coordinates, so the mouse
  // travels exactly (30, 20).
  QTest::mousePress(b->Titre(), Qt::LeftButton, {}, b->Titre()->mapFrom(b.get(), LSurTitre));
  QTest::mouseMove(b.get(), LSurTitre + QPoint(30, 20));
  QTest::mouseRelease(b.get(), Qt::LeftButton, {}, LSurTitre + QPoint(30, 20));
  EXPECT_EQ(b->pos(), LDepart + QPoint(30, 20));
  // A press on the content does not move the box.
  const QPoint LApres = b->pos();
  const QPoint LContenu = b->PanelContenu()->rect().center();
  QTest::mousePress(b->PanelContenu(), Qt::LeftButton, {}, LContenu);
  QTest::mouseMove(b->PanelContenu(), LContenu + QPoint(30, 20));
  QTest::mouseRelease(b->PanelContenu(), Qt::LeftButton, {}, LContenu + QPoint(30, 20));
  EXPECT_EQ(b->pos(), LApres);
  // Resizeable, the grip resizes it; the content takes the growth.
  b->SetResizeable(true);
  const QSize LTaille = b->size();
  const int32_t LContenu0 = b->ClientHeight();
  // 2 pixels in from the corner, well inside the grip, so the hit code is HTBOTTOMRIGHT and both
  // sizes change.
  const QPoint LGrip(b->width() - 2, b->height() - 2);
  QTest::mousePress(b.get(), Qt::LeftButton, {}, LGrip);
  QTest::mouseMove(b.get(), LGrip + QPoint(40, 30));
  QTest::mouseRelease(b.get(), Qt::LeftButton, {}, LGrip + QPoint(40, 30));
  EXPECT_EQ(b->size(), LTaille + QSize(40, 30));
  // Title and bar keep their heights, so the whole 30 goes to the content.
  EXPECT_EQ(b->ClientHeight(), LContenu0 + 30);
  // The bar is laid out again after the resize: it widens with the box, and its button stays
  // against the right edge.
  EXPECT_EQ(b->Bouton(CvBOK)->geometry().right() + 1, b->BarreBoutons()->width());
  EXPECT_EQ(GeometrieDans(b->BarreBoutons(), b.get()).bottom() + 1, b->height() - 4);
}

// The skinned boxes: colours from the skin, buttons touching.
class BoitesSkinnees : public ::testing::Test {
 protected:
  // The skin belongs to the fixture and is made anew for each test. The boxes receive its bare
  // pointer and are local to the test bodies, so they are destroyed before it.
  void SetUp() override { Skin = essai::NouveauSkinSouris(); }
  std::unique_ptr<TCvbsSkinData> Skin;
};

TEST_F(BoitesSkinnees, LaSkinDonneCouleursEtBoutonsJointifs) {
  std::unique_ptr<TCvSkinBoiteDeDialogue> b(CreerComposant<TCvSkinBoiteDeDialogue>(
      nullptr, TCvBDBoutons{CvBYes, CvBNo}, u"Skinnée", nullptr, Skin.get()));
  const TJeuxCouleurs j = JeuCouleursSouris();
  EXPECT_EQ(b->GetCvSkinData(), Skin.get());
  // A skinned box takes its background from CouleurLight, where an unskinned one takes
  // CouleurClaire; the border uses CouleurFoncee in both cases.
  EXPECT_EQ(b->TCvCustomBoiteDeDialogue::Color(), j.CouleurLight);
  EXPECT_EQ(b->GetCouleurBordure()->CouleurActive(), j.CouleurFoncee);
  ASSERT_NE(b->TitreDlg(), nullptr);
  EXPECT_EQ(b->Caption(), u"Skinnée");
  TCvbsSkinButton* LOui = b->Bouton(CvBYes);
  TCvbsSkinButton* LNon = b->Bouton(CvBNo);
  EXPECT_EQ(LOui->GetSkinData(), Skin.get());
  EXPECT_EQ(LOui->geometry().right() + 1, LNon->x());
  EXPECT_EQ(LNon->geometry().right() + 1, b->BarreBoutons()->width());
  // Touching buttons add no spacing, so the 2 pixels per button of the unskinned sum are gone: 1,
  // the two widths and the borders remain.
  EXPECT_EQ(b->minimumWidth(), 1 + LOui->width() + LNon->width() + 16);
}

TEST_F(BoitesSkinnees, UneSkinDonneeEnsuiteRecolore) {
  std::unique_ptr<TCvSkinBoiteDeDialogue> b(CreerComposant<TCvSkinBoiteDeDialogue>(
      nullptr, TCvBDBoutons{CvBYes, CvBNo}, u"", nullptr, nullptr));
  // With a null skin the box starts in the violet colours and with the gap of 2 between its
  // buttons, which gives the checks after SetCvSkinData something to change.
  EXPECT_EQ(b->TCvCustomBoiteDeDialogue::Color(), JeuCouleursViolette().CouleurClaire);
  EXPECT_EQ(b->Bouton(CvBYes)->geometry().right() + 1 + 2, b->Bouton(CvBNo)->x());
  // The skin's colours are changed before the box receives it, so the box must read them at that
  // moment.
  Skin->SetSkinJeuxCouleurs(JeuCouleursDeclare(3));
  b->SetCvSkinData(Skin.get());
  EXPECT_EQ(b->TCvCustomBoiteDeDialogue::Color(), JeuCouleursDeclare(3).CouleurLight);
  EXPECT_EQ(b->GetCouleurBordure()->CouleurActive(), JeuCouleursDeclare(3).CouleurFoncee);
  // Giving a skin also lays the bar out again: the gap of 2 closes without any call to SetBoutons.
  EXPECT_EQ(b->Bouton(CvBYes)->geometry().right() + 1, b->Bouton(CvBNo)->x());
}

// The dialog title is active while the box is the active window of the
// active application.
TEST_F(BoitesSkinnees, LeTitreSuitLActivation) {
  std::unique_ptr<TCvSkinBoiteDeDialogue> b(CreerComposant<TCvSkinBoiteDeDialogue>(
      nullptr, TCvBDBoutons{CvBOK}, u"", nullptr, Skin.get()));
  b->show();
  b->activateWindow();
  // The rest means nothing unless the box really is the active window, so the test stops here if
  // it does not become so.
  ASSERT_TRUE(QTest::qWaitForWindowActive(b.get()));
  TCvSkinPanelTitreDlg* t = b->TitreDlg();
  EXPECT_TRUE(t->Active());
  // Emitting the signal by hand leaves the box as the active window, so the title has to follow
  // the state the signal carries. On the return to ApplicationActive it lights up again because
  // its box is still the active window.
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(t->Active());
  EXPECT_EQ(t->Color(), JeuCouleursSouris().CouleurMoyen1);
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(t->Active());
  // The other half of the condition: the application stays active and only the active window
  // changes, which must be enough to make the title inactive.
  QWidget LAutre;
  LAutre.show();
  LAutre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&LAutre));
  EXPECT_FALSE(t->Active());
}

}  // namespace
}  // namespace tessaron
