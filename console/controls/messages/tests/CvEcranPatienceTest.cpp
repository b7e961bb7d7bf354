// The wait screen with a trace: its parts from the creation's flags, the
// trace's order, the sizing on show, and the wait for its closing, ended by
// the button or by hiding.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/messages/CvEcranPatience.h"
#include "console/controls/messages/CvMerePatience.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {
namespace {

// Creates wait screens with different flags, then checks their buttons, trace, size and effect on
// other windows. The helper starts the Qt application before any widget exists, and it takes the
// flags in another order than CreerFichePatience: interruptible and trace first, gauge fourth.
// Tests that enter AttendreFermeture queue a zero-delay timer beforehand, because the call returns
// only once a click or a hide ends the wait.
std::unique_ptr<TFichePatience> NouvelleFichePatience(bool AInterruptible, bool ATrace,
                                                      bool APlusRecent = false, bool AGauge = true,
                                                      UStringView ATexte = u"Copie") {
  essai::ApplicationQt();
  return CreerFichePatience(nullptr, u"Sauvegarde", ATexte, AGauge, AInterruptible, ATrace,
                            APlusRecent);
}

TEST(FichePatience, NonInterruptibleLeBoutonFermerAttendLaFinPourSActiver) {
  auto f = NouvelleFichePatience(false, true);
  EXPECT_EQ(f->Caption(), u"Sauvegarde");
  EXPECT_EQ(f->PanelTexte()->Caption(), u"Copie");
  EXPECT_EQ(f->BtnInterrompre()->Caption(), u"&Fermer");
  EXPECT_FALSE(f->BtnInterrompre()->isEnabled());
  EXPECT_FALSE(f->PanelBouton()->isHidden());
  EXPECT_TRUE(f->Termine());
  f->show();
  f->AjouterTrace(u"Copie de base.xml\n");
  bool LActifPendant = false;
  UString LLibelle;
  // Must be queued before AttendreFermeture, which handles the events that fire it. The click
  // comes last because it ends the wait, so the button's state and caption are read first.
  QTimer::singleShot(0, [&] {
    LActifPendant = f->BtnInterrompre()->isEnabled();
    LLibelle = f->BtnInterrompre()->Caption();
    QTest::mouseClick(f->BtnInterrompre(), Qt::LeftButton);
  });
  f->AttendreFermeture();
  EXPECT_TRUE(LActifPendant);
  EXPECT_EQ(LLibelle, u"&Fermer");
  EXPECT_TRUE(f->Stop());
  // The click ends the wait without hiding the screen.
  EXPECT_TRUE(f->isVisible());
  // The end line comes from the screen, not from the test, and must appear both in the stored
  // trace and in the memo.
  EXPECT_EQ(f->Trace(), u"Copie de base.xml\nFin de traitement\n");
  EXPECT_EQ(DepuisQString(f->Memo1()->toPlainText()), u"Copie de base.xml\nFin de traitement\n");
}

TEST(FichePatience, InterruptibleLeBoutonInterrompt) {
  auto f = NouvelleFichePatience(true, false);
  EXPECT_EQ(f->BtnInterrompre()->Caption(), u"&Interrompre");
  EXPECT_TRUE(f->BtnInterrompre()->isEnabled());
  EXPECT_FALSE(f->Termine());
  EXPECT_TRUE(f->PanelTrace()->isHidden());
  f->show();
  EXPECT_FALSE(f->Stop());
  QTest::mouseClick(f->BtnInterrompre(), Qt::LeftButton);
  EXPECT_TRUE(f->Stop());
}

TEST(FichePatience, LOrdreDeLaTrace) {
  for (const bool LPlusRecent : {false, true}) {
    auto f = NouvelleFichePatience(true, true, LPlusRecent);
    for (const char16_t* l : {u"A\n", u"B\n", u"C\n"}) f->AjouterTrace(l);
    // With the most recent first, each text goes in front: "A", then "B A", then "C B A". The
    // screen is never shown here, so the trace doesn't depend on display.
    EXPECT_EQ(f->Trace(), LPlusRecent ? u"C\nB\nA\n" : u"A\nB\nC\n");
  }
}

TEST(FichePatience, LaTraceEstUnMemoPeauEnLectureSeule) {
  auto f = NouvelleFichePatience(true, true);
  f->show();
  EXPECT_TRUE(f->Memo1()->isReadOnly());
  EXPECT_EQ(f->Memo1()->VScrollBar(), f->CvbsSkinScrollBar1());
  f->AjouterTrace(u"A\n");
  EXPECT_TRUE(f->CvbsSkinScrollBar1()->isHidden());
  for (int i = 0; i < 60; ++i) f->AjouterTrace(u"ligne\n");
  // Shown at the memo's right once the lines overflow, scrolled to the end.
  ASSERT_FALSE(f->CvbsSkinScrollBar1()->isHidden());
  // One "A" and 60 added lines make 61, and the empty line after the last line feed makes 62.
  EXPECT_EQ(f->CvbsSkinScrollBar1()->maximum(), 62);
  EXPECT_GT(f->CvbsSkinScrollBar1()->value(), 0);
  // QRect::right() is the last column inside the memo, so + 1 means the bar touches it with no gap
  // or overlap.
  EXPECT_EQ(f->CvbsSkinScrollBar1()->geometry().left(), f->Memo1()->geometry().right() + 1);
}

TEST(FichePatience, MasquerTermineLAttenteEtRendLesFenetres) {
  auto f = NouvelleFichePatience(true, true);
  QWidget LAutre;
  LAutre.show();
  f->show();
  EXPECT_FALSE(LAutre.isEnabled());
  QTimer::singleShot(0, [&] { f->hide(); });
  f->AttendreFermeture();
  // Hiding sets Stop just as a click does, and it also gives the other window back.
  EXPECT_TRUE(f->Stop());
  EXPECT_TRUE(LAutre.isEnabled());
}

TEST(FichePatience, TailleALAffichage) {
  struct TCas {
    bool Interruptible, Gauge, Trace;
    int32_t Hauteur, Largeur;
  };
  // Each pair of cases isolates one part: losing the interruption takes 45 off the height (440 to
  // 395), the trace 300 (440 to 140), the gauge 44 (140 to 96). The width follows the trace alone.
  for (const TCas& c : {TCas{true, true, true, 440, 590}, TCas{true, false, false, 96, 250},
                        TCas{false, true, true, 395, 590}, TCas{true, true, false, 140, 250}}) {
    SCOPED_TRACE(testing::Message() << c.Interruptible << c.Gauge << c.Trace);
    auto f = NouvelleFichePatience(c.Interruptible, c.Trace, false, c.Gauge);
    f->show();
    EXPECT_EQ(f->ClientHeight(), c.Hauteur);
    EXPECT_EQ(f->ClientWidth(), c.Largeur);
  }
  // A text wider than the trace: its width, the panel's borders and 10.
  const UString LLong(
      u"Transfert de la base de l'établissement vers le serveur de secours puis vérification de "
      u"chaque fichier et de chaque dossier copié");
  auto f = NouvelleFichePatience(true, true, false, true, LLong);
  f->show();
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = f->PanelTexte()->Font();
  const int32_t LAttendue = LMesure.Canvas().TextWidth(LLong) + 30;
  // Below 590 the trace's own width would decide, and the last check would say nothing about the
  // text.
  ASSERT_GT(LAttendue, 590);
  EXPECT_EQ(f->ClientWidth(), LAttendue);
}

}  // namespace
}  // namespace tessaron
