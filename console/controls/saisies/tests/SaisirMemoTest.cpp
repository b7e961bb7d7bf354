// The memo input form for real, offscreen, through SaisirMemo's modal loop:
// validating and cancelling, Return and Shift+Return, the read-only call,
// the size remembered from call to call, the limits of a resize by the grip,
// the hint, the maximum length and the placement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <functional>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvPlacement.h"
#include "console/controls/modeles/FormeArrondieGeometrie.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/saisies/SaisirMemo.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/ImplGestionSkin.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

using TDansFicheMemo = std::function<void(TFicheMemo&)>;

// A call of SaisirMemo with the skin manager of the tools registered, the
// size of a fresh run and no main form; AAction runs in the shown form,
// which is cancelled afterwards if still open.
class SaisieMemo : public ::testing::Test {
 protected:
  // The previous main form is saved and cleared, then restored in TearDown, so a form set by one
  // test does not decide where the next one opens. ApplicationQt comes first because widgets need
  // an application object.
  void SetUp() override {
    essai::ApplicationQt();
    OublierTailleFicheMemo();
    FFormePrincipale = FormePrincipale();
    DefinirFormePrincipale(nullptr);
  }
  void TearDown() override {
    DefinirFormePrincipale(FFormePrincipale);
    OublierTailleFicheMemo();
  }

  // SaisirMemo blocks in its modal loop, so the action is queued with a zero timer beforehand and
  // fires once that loop runs. A form still visible after the action is given mrCancel, so a test
  // that does not validate gets false back and its text unchanged.
  bool Saisir(UString& ATexte, const TDansFicheMemo& AAction, bool AEditable = true,
              int32_t AMaxLength = 0, UStringView AInformation = {}, int32_t ALeft = 0,
              int32_t ATop = 0) {
    bool vue = false;
    QTimer::singleShot(0, [&] {
      QPointer<TFicheMemo> f = dynamic_cast<TFicheMemo*>(QApplication::activeModalWidget());
      if (f) {
        vue = true;
        AAction(*f);
      }
      // Whatever the action did, the loop ends.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<TFicheMemo*>(w); m && m->isVisible())
          m->SetModalResult(mrCancel);
    });
    const bool r = SaisirMemo(u"Commentaire", u"Votre texte :", ALeft, ATop, AMaxLength, ATexte,
                              AEditable, AInformation);
    // Without this check, a form that never appeared would skip the action and all of its
    // expectations, and the test would still pass.
    EXPECT_TRUE(vue);
    return r;
  }

  // Declared before FInscription, which is initialised from it; members are built in declaration
  // order.
  IPtr<TGestionSkinOutils> FGestion = Nouveau<TGestionSkinOutils>();
  TInscriptionExtensions FInscription{IGestionSkin::IID, IPtr<IGestionSkin>(FGestion)};
  QWidget* FFormePrincipale = nullptr;
};

// Keys are inserted at the cursor, so it is first moved behind the loaded text; "avant" followed
// by " plus" then reads "avant plus".
void TaperALaFin(TFicheMemo& f, const char* ATexte) {
  f.MemoTexte()->moveCursor(QTextCursor::End);
  QTest::keyClicks(f.MemoTexte(), ATexte);
}

TEST_F(SaisieMemo, ValiderRendLeTexteAnnulerLeGarde) {
  // Each case starts from "avant". Attendu is the result of the call and Texte the content of the
  // caller's string afterwards, which on a cancel must still be "avant" although an "x" was typed.
  struct {
    const char* Nom;
    TDansFicheMemo Action;
    bool Attendu;
    UString Texte;
  } Cas[] = {
      {"Valider",
       [](TFicheMemo& f) {
         TaperALaFin(f, " plus");
         QTest::mouseClick(f.BtnValider(), Qt::LeftButton);
       },
       true, u"avant plus"},
      {"Maj+Entrée coupe la ligne, Entrée valide",
       [](TFicheMemo& f) {
         TaperALaFin(f, "a");
         QTest::keyClick(f.MemoTexte(), Qt::Key_Return, Qt::ShiftModifier);
         QTest::keyClicks(f.MemoTexte(), "b");
         EXPECT_EQ(f.MemoTexte()->blockCount(), 2) << "a paragraph, not a line separator";
         // Key_Enter is the keypad key; other tests validate with Key_Return, so both are covered.
         QTest::keyClick(f.MemoTexte(), Qt::Key_Enter);
       },
       true, u"avanta\nb"},
      {"Annuler",
       [](TFicheMemo& f) {
         TaperALaFin(f, "x");
         QTest::mouseClick(f.BtnAnnule(), Qt::LeftButton);
         // Checked inside the action, so the form must be hidden by the click itself, before
         // SaisirMemo returns.
         EXPECT_FALSE(f.isVisible());
       },
       false, u"avant"},
      {"fermée par le titre",
       [](TFicheMemo& f) {
         TaperALaFin(f, "x");
         f.close();
       },
       false, u"avant"},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Nom);
    UString t = u"avant";
    EXPECT_EQ(Saisir(t, c.Action), c.Attendu);
    EXPECT_EQ(t, c.Texte);
  }
}

TEST_F(SaisieMemo, FormeDuGestionnaireDeSkinsAvecSesTextes) {
  UString t = u"avant";
  Saisir(t, [&](TFicheMemo& f) {
    // Compares pointers: the form must use the manager's own skin data, not an equal copy.
    EXPECT_EQ(f.CvSkinInformations().GetCvSkinData(), FGestion->GetSkinData(1));
    EXPECT_EQ(f.Caption(), u"Commentaire");
    EXPECT_EQ(f.LabelMemo()->Caption(), u"Votre texte :");
    EXPECT_EQ(f.BtnValider()->Caption(), u"Valider");
    EXPECT_EQ(f.BtnAnnule()->Caption(), u"Annuler");
    EXPECT_EQ(f.LabelRetourALaLigne()->Caption(),
              u"Pour insérer un retour à la ligne taper Maj. + Entrée");
    EXPECT_TRUE(f.LabelRetourALaLigne()->Font().Style.Contient(fsItalic));
    EXPECT_EQ(f.focusWidget(), f.MemoTexte());
    EXPECT_EQ(f.MemoTexte()->toPlainText(), "avant");
  });
}

TEST_F(SaisieMemo, SansGestionnaireUneFormeNonSkinnee) {
  // Withdraws the manager that the fixture registered, so the form finds no skin data. Typing and
  // Return must work all the same.
  FInscription.Retirer();
  UString t = u"avant";
  EXPECT_TRUE(Saisir(t, [](TFicheMemo& f) {
    EXPECT_EQ(f.CvSkinInformations().GetCvSkinData(), nullptr);
    TaperALaFin(f, "!");
    QTest::keyClick(f.MemoTexte(), Qt::Key_Return);
  }));
  EXPECT_EQ(t, u"avant!");
}

TEST_F(SaisieMemo, NonEditableLectureSeuleEtEntreeSansEffet) {
  UString t = u"lu";
  EXPECT_FALSE(Saisir(
      t,
      [](TFicheMemo& f) {
        EXPECT_FALSE(f.MemoTexte()->isEnabled());
        EXPECT_TRUE(f.MemoTexte()->isReadOnly());
        EXPECT_FALSE(f.BtnValider()->isEnabled());
        EXPECT_EQ(f.focusWidget(), f.BtnAnnule());
        EXPECT_EQ(f.MemoTexte()->toPlainText(), "lu");
        // The handler is called directly because the disabled memo receives no key events. The key
        // is passed through a variable, which the handler may change.
        uint16_t LKey = VK_RETURN;
        f.MemoTexteKeyDown(f.MemoTexte(), LKey, 0);
        QTest::mouseClick(f.BtnValider(), Qt::LeftButton);
        // Neither the Return key nor a click on the disabled button may close the form or set a
        // result, so the test ends it itself with mrCancel, hence the expected false.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.SetModalResult(mrCancel);
      },
      false));
  EXPECT_EQ(t, u"lu");
}

// Three calls in a row: the first opens at the initial 539 by 155 and leaves 700 by 300, the
// second opens at that and leaves 610 by 250 on a cancel, the third only reads the size back.
TEST_F(SaisieMemo, LaTailleDUnAppelOuvreLeSuivant) {
  UString t;
  Saisir(t, [](TFicheMemo& f) {
    EXPECT_EQ(f.size(), QSize(539, 155));
    f.resize(700, 300);
    QTest::mouseClick(f.BtnValider(), Qt::LeftButton);
  });
  EXPECT_EQ(LargeurFicheMemo(), 700);
  EXPECT_EQ(HauteurFicheMemo(), 300);
  // Hidden by a cancel, the form remembers its size all the same.
  Saisir(t, [](TFicheMemo& f) {
    EXPECT_EQ(f.size(), QSize(700, 300));
    f.resize(610, 250);
    QTest::mouseClick(f.BtnAnnule(), Qt::LeftButton);
  });
  Saisir(t, [](TFicheMemo& f) { EXPECT_EQ(f.size(), QSize(610, 250)); });
}

TEST_F(SaisieMemo, LaPoigneeNeReduitPasLeMemoSous40NiLAstuce) {
  // The size is forgotten only in SetUp and TearDown, so the second pass starts from the size left
  // by the first. The expected limits are therefore computed from the live heights, not from
  // constants.
  for (const UStringView LInformation :
       {UStringView(), UStringView(u"Deux lignes de plus\nque l'astuce")}) {
    SCOPED_TRACE(LInformation.empty() ? "sans information" : "avec information");
    UString t;
    Saisir(t, [&](TFicheMemo& f) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
      QLabel* LPoignee = f.ImageResize();
      EXPECT_EQ(f.ImageRetaillage().Width(), 12) << "the drawn grip, not the blank picture";
      EXPECT_EQ(LPoignee->size(), QSize(12, 12));
      const QPoint LCentre = LPoignee->rect().center();
      const QPoint LDansForme = LPoignee->mapTo(&f, LCentre);
      ASSERT_EQ(f.TesterZone(LDansForme), HTBOTTOMRIGHT);

      // Asking for 0 by 0 makes the handler raise both values to its minimum. Everything around
      // the memo keeps its height and the memo shrinks to 40, so a form 155 high with a memo of 80
      // would stop at 115. LResize starts false to show that the handler sets it.
      int32_t w = 0, h = 0;
      bool LResize = false;
      f.FormCanResize(&f, w, h, LResize);
      EXPECT_TRUE(LResize);
      EXPECT_EQ(h, f.height() - f.MemoTexte()->height() + 40);
      // A size above the minimum must come back unchanged.
      int32_t LGrandeW = 2000, LGrandeH = 1500;
      f.FormCanResize(&f, LGrandeW, LGrandeH, LResize);
      EXPECT_EQ(LGrandeW, 2000);
      EXPECT_EQ(LGrandeH, 1500);

      QTest::mousePress(LPoignee, Qt::LeftButton, {}, LCentre);
      // The press goes to the grip, but the move and release go to the form, hence the point
      // mapped to its coordinates. Dragging 600 left and 400 up asks for less than the minimum, so
      // the form must stop at the height h found above.
      QTest::mouseMove(&f, LDansForme - QPoint(600, 400));
      QTest::mouseRelease(&f, Qt::LeftButton, {}, LDansForme - QPoint(600, 400));
      EXPECT_EQ(f.MemoTexte()->height(), 40);
      EXPECT_EQ(f.height(), h);
      // The hint keeps the bar's border on its right as on its left.
      const TCustomLabel* l = f.LabelRetourALaLigne();
      // The left side is the space to the right of the label, which must equal the space to its
      // left.
      EXPECT_EQ(f.PanelBoutons()->width() - (l->x() + l->width()), l->x());
      EXPECT_GE(f.PanelBoutons()->height(), l->height());
    });
  }
}

TEST_F(SaisieMemo, InformationAvantLAstuce) {
  UString t;
  Saisir(
      t,
      [](TFicheMemo& f) {
        const TCustomLabel* l = f.LabelRetourALaLigne();
        EXPECT_EQ(l->Caption(),
                  u"Champ libre\nPour insérer un retour à la ligne taper Maj. + Entrée");
        EXPECT_TRUE(l->Font().Style.Contient(fsItalic));
        EXPECT_EQ(l->height(), 2 * f.LabelMemo()->height()) << "two lines of the same font";
        EXPECT_GE(l->y(), 0);
        EXPECT_LE(l->y() + l->height(), f.PanelBoutons()->height());
      },
      true, 0, u"Champ libre");
}

TEST_F(SaisieMemo, LongueurMaxRetientLaFrappeEtLeCollage) {
  UString t = u"abc";
  EXPECT_TRUE(Saisir(
      t,
      [](TFicheMemo& f) {
        EXPECT_EQ(f.MaxLength(), 5);
        // Only "de" fits after "abc" with a limit of 5; "f", "g" and the line break that follows
        // are refused.
        TaperALaFin(f, "defg");
        QTest::keyClick(f.MemoTexte(), Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(f.MemoTexte()->toPlainText(), "abcde");
        // The selection makes room: "cde" gives way to the pasted text, cut.
        QTextCursor c = f.MemoTexte()->textCursor();
        // Selects positions 2 to 5, that is "cde". Replacing it leaves room for three characters,
        // and the pasted "\r\n" counts as one line break, so "12" and the break go in and "345" is
        // dropped.
        c.setPosition(2);
        c.setPosition(5, QTextCursor::KeepAnchor);
        f.MemoTexte()->setTextCursor(c);
        QApplication::clipboard()->setText("12\r\n345");
        f.MemoTexte()->paste();
        EXPECT_EQ(f.MemoTexte()->toPlainText(), "ab12\n");
        QTest::keyClick(f.MemoTexte(), Qt::Key_Return);
      },
      true, 5));
  EXPECT_EQ(t, u"ab12\n");

  // A text given longer than the limit is shown whole.
  t = u"abcdefgh";
  EXPECT_TRUE(Saisir(
      t, [](TFicheMemo& f) { QTest::mouseClick(f.BtnValider(), Qt::LeftButton); }, true, 5));
  // The limit does not shorten the text on validation either: all eight characters come back.
  EXPECT_EQ(t, u"abcdefgh");
}

TEST_F(SaisieMemo, PlaceeOuCentreeSurLaFormePrincipale) {
  QWidget LPrincipale;
  LPrincipale.setGeometry(100, 80, 601, 401);
  DefinirFormePrincipale(&LPrincipale);
  // Only 0, 0 asks for centring; with 0, 50 the zero is a real coordinate. The centred case works
  // out as 100 + 62 / 2 = 131 and 80 + 246 / 2 = 203, from the initial form size of 539 by 155.
  struct {
    int32_t Left, Top;
    QPoint Attendu;
  } Cas[] = {
      {120, 90, {120, 90}},
      {0, 50, {0, 50}},
      {0, 0, {100 + (601 - 539) / 2, 80 + (401 - 155) / 2}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(testing::Message() << c.Left << ", " << c.Top);
    UString t;
    Saisir(
        t, [&](TFicheMemo& f) { EXPECT_EQ(f.pos(), c.Attendu); }, true, 0, {}, c.Left, c.Top);
  }
}

}  // namespace
}  // namespace tessaron
