// The memo with skinned bars: the limits on keys and pastes with their
// messages, the bars always visible or shown when needed, the layout, and the
// unit's silent setters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/saisies/CvSkinMemoScrollBars.h"
#include "console/controls/saisies/CvSkinRadioButton.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/tests/SkinEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {
namespace {

// One recorded message. The field order matters, because the recording callback fills it by
// position with text, title and kind.
struct MessageLimite {
  UString Texte;
  UString Titre;
  int32_t Genre;
};

// A shown memo of 200 x 120 without wrapping; the messages are recorded.
struct MemoLimites : ::testing::Test {
  // The recording stack is registered as the message extension before the panel is set up, so a
  // refusal in a test lands in FMessages instead of opening a box. Wrapping is off, so a line for
  // the limits is simply a paragraph, whatever its width.
  MemoLimites() {
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, FPile);
    FPanel.resize(200, 120);
    FPanel.SetWordWrap(false);
    FPanel.show();
  }
  TMemoArrondi& Memo() { return FPanel.Memo(); }
  // Selects from ADebut to AFin, with the caret at AFin; equal values give a plain caret.
  // Positions count each line break as one character. textCursor() returns a copy, so nothing
  // moves until setTextCursor puts it back.
  void Placer(int ADebut, int AFin) {
    QTextCursor c = Memo().textCursor();
    c.setPosition(ADebut);
    c.setPosition(AFin, QTextCursor::KeepAnchor);
    Memo().setTextCursor(c);
  }
  // Keeps only the texts, in the order shown, so that a test can compare them with a plain list;
  // an empty list means that nothing was said.
  std::vector<UString> Textes() const {
    std::vector<UString> v;
    for (const auto& m : FMessages) v.push_back(m.Texte);
    return v;
  }

  // Members are built in this order and destroyed in reverse. The application must exist before
  // the panel, which is a widget, and FMessages must outlive FPile, whose callback writes into it.
  QApplication& FApplication = essai::ApplicationQt();
  std::vector<MessageLimite> FMessages;
  IPtr<TPileGestionMessageSimple> FPile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [this](const UString& m, const UString& t, int32_t g) {
            FMessages.push_back({m, t, g});
            // The callback answers at once, so a refused key or paste never waits for a user.
            return IDYES;
          },
          true)));
  TInscriptionExtensions FInscriptions;
  TCvSkinMemoScrollBars FPanel;
};

// Each row sets a text, places the caret and presses one key, then checks the text, the caret and
// the messages. A refusal is not always announced: a letter on a full line and a backspace that
// would join too much are dropped silently, while Return on the last allowed line and a joining
// Delete give a message.
TEST_F(MemoLimites, LesTouchesRespectentLesLimites) {
  struct Cas {
    const char* Nom;
    QString Texte;
    // Zero leaves the limit off.
    int MaxLignes, MaxCaracteres;
    int Curseur;
    Qt::Key Touche;
    QString TexteAttendu;
    int CurseurAttendu;
    std::vector<UString> Messages;
  };
  // In "abc\nde\nfgh" the lines start at 0, 4 and 7. With three lines allowed, Return at 8 adds
  // nothing and sends the caret to the end, 10, with a message; Return at 1 only moves to the next
  // line's start, 4. For joins, 6 + 5 = 11 characters exceed 10 and are refused, while 5 + 5 = 10
  // pass. Delete on the last allowed line joins even to 11, because the row limits the memo to one
  // line.
  const std::vector<Cas> LCas = {
      {"Entrée sur la dernière ligne permise",
       u"abc\nde\nfgh"_qs,
       3,
       0,
       8,
       Qt::Key_Return,
       u"abc\nde\nfgh"_qs,
       10,
       {u"3 ligne(s) maximum."}},
      {"Entrée sur la première de trois",
       u"abc\nde\nfgh"_qs,
       3,
       0,
       1,
       Qt::Key_Return,
       u"abc\nde\nfgh"_qs,
       4,
       {}},
      {"Entrée sous la limite", u"abc\nde"_qs, 3, 0, 3, Qt::Key_Return, u"abc\n\nde"_qs, 4, {}},
      {"lettre sur une ligne pleine",
       u"0123456789\nab"_qs,
       0,
       10,
       10,
       Qt::Key_X,
       u"0123456789\nab"_qs,
       10,
       {}},
      {"lettre sur une autre ligne",
       u"0123456789\nab"_qs,
       0,
       10,
       13,
       Qt::Key_X,
       u"0123456789\nabx"_qs,
       14,
       {}},
      {"retour arrière joignant trop",
       u"012345\nabcde"_qs,
       0,
       10,
       7,
       Qt::Key_Backspace,
       u"012345\nabcde"_qs,
       7,
       {}},
      {"retour arrière joignant assez",
       u"01234\nabcde"_qs,
       0,
       10,
       6,
       Qt::Key_Backspace,
       u"01234abcde"_qs,
       5,
       {}},
      {"suppression joignant trop",
       u"012345\nabcde"_qs,
       0,
       10,
       6,
       Qt::Key_Delete,
       u"012345\nabcde"_qs,
       6,
       {u"10 caract\u00e8res maximum par ligne."}},
      {"suppression sur la dernière ligne permise",
       u"012345\nabcde"_qs,
       1,
       10,
       6,
       Qt::Key_Delete,
       u"012345abcde"_qs,
       6,
       {}},
      {"suppression au milieu",
       u"012345\nabcde"_qs,
       0,
       10,
       2,
       Qt::Key_Delete,
       u"01345\nabcde"_qs,
       2,
       {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FMessages.clear();
    // The line limit is lifted before the text is set, since a text set past the limit is cut.
    // Without this, the limit of 1 left by the ninth row would reduce the two lines of the tenth
    // to one.
    FPanel.SetNombreMaxLignes(0);
    Memo().setPlainText(c.Texte);
    // Set after the text on purpose: lowering the limit does not cut what is already there, so the
    // ninth row can start with two lines under a limit of one.
    FPanel.SetNombreMaxLignes(c.MaxLignes);
    FPanel.SetNombreMaxCaracteresParLigne(c.MaxCaracteres);
    // Setting the text puts the caret back at the start, so it is placed last, just before the
    // key.
    Placer(c.Curseur, c.Curseur);
    QTest::keyClick(&Memo(), c.Touche);
    EXPECT_EQ(Memo().toPlainText(), c.TexteAttendu);
    EXPECT_EQ(Memo().textCursor().position(), c.CurseurAttendu);
    EXPECT_EQ(Textes(), c.Messages);
  }
}

// The caret is at 3, the end of the second of two allowed lines, so Return is refused and exactly
// one message is recorded.
TEST_F(MemoLimites, LesMessagesSontDesInformationsSansTitre) {
  Memo().setPlainText(u"a\nb"_qs);
  FPanel.SetNombreMaxLignes(2);
  Placer(3, 3);
  QTest::keyClick(&Memo(), Qt::Key_Return);
  // An assertion rather than an expectation, because the lines below index the first message.
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_TRUE(FMessages[0].Titre.empty());
  EXPECT_EQ(FMessages[0].Genre, 3) << "information";
}

// The limit applies to the line as it would be after the paste. In the first row, removing "bc"
// leaves 3 characters and 8 more make 11, over 10, so nothing is inserted and the caret stays at
// 1. In the third, 5 + 5 = 10 is still accepted. In the last, CR LF becomes a single break, so the
// caret ends at 5.
TEST_F(MemoLimites, LeCollageRespecteLaLongueurDeLigne) {
  struct Cas {
    const char* Nom;
    QString Texte;
    int MaxCaracteres;
    int Debut, Fin;
    QString Colle;
    QString TexteAttendu;
    int CurseurAttendu;
    bool Message;
  };
  const std::vector<Cas> LCas = {
      // Refused: the selection still goes.
      {"trop long", u"abcde"_qs, 10, 1, 3, u"12345678"_qs, u"ade"_qs, 1, true},
      {"devant le dernier caractère", u"abcde"_qs, 0, 4, 4, u"XY"_qs, u"abcdXYe"_qs, 6, false},
      {"juste assez", u"abcde"_qs, 10, 5, 5, u"12345"_qs, u"abcde12345"_qs, 10, false},
      {"fin de ligne CR LF d'un caractère", u"ab"_qs, 10, 2, 2, u"1\r\n2"_qs, u"ab1\n2"_qs, 5,
       false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FMessages.clear();
    Memo().setPlainText(c.Texte);
    FPanel.SetNombreMaxCaracteresParLigne(c.MaxCaracteres);
    Placer(c.Debut, c.Fin);
    QApplication::clipboard()->setText(c.Colle);
    Memo().paste();
    EXPECT_EQ(Memo().toPlainText(), c.TexteAttendu);
    EXPECT_EQ(Memo().textCursor().position(), c.CurseurAttendu);
    EXPECT_EQ(Textes(),
              c.Message
                  ? std::vector<UString>{u"Collage impossible : le nombre de caract\u00e8res du "
                                         u"presse-papier exc\u00e8de celui autoris\u00e9 sur une "
                                         u"ligne."}
                  : std::vector<UString>{});
  }
}

// The paste goes through Ctrl+V, so the keyboard path is covered. A forbidden paste leaves the
// selection in place, unlike one refused for its length, which still removes it.
TEST_F(MemoLimites, UnCollageInterditNeChangeRien) {
  Memo().setPlainText(u"abc"_qs);
  FPanel.SetInterdireEvenementColler(true);
  Placer(0, 2);
  QApplication::clipboard()->setText(u"x"_qs);
  QTest::keyClick(&Memo(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Memo().toPlainText(), u"abc"_qs);
  EXPECT_TRUE(Memo().textCursor().hasSelection());
}

// The paste itself is accepted and the surplus goes afterwards: of three lines pasted under a
// limit of two, the first two stay.
TEST_F(MemoLimites, LesLignesEnTropSontRetirees) {
  FPanel.SetNombreMaxLignes(2);
  QApplication::clipboard()->setText(u"un\ndeux\ntrois"_qs);
  Memo().paste();
  EXPECT_EQ(Memo().toPlainText(), u"un\ndeux"_qs);
  // A text set past the limit is cut too, a final empty line included.
  FPanel.SetText(u"a\nb\n");
  EXPECT_EQ(FPanel.Lines(), (std::vector<UString>{u"a", u"b"}));
}

TEST_F(MemoLimites, LesBarresToujoursVisiblesSontDesactiveesSansUsage) {
  FPanel.SetScrollBars(ssBoth);
  FPanel.SetScrollBarsTjsVisible(true);
  EXPECT_FALSE(FPanel.VScroll().isHidden());
  EXPECT_FALSE(FPanel.HScroll().isHidden());
  EXPECT_FALSE(FPanel.VScroll().isEnabled());
  EXPECT_FALSE(FPanel.HScroll().isEnabled());
  // The layout leaves both bars' room.
  EXPECT_EQ(FPanel.HScroll().geometry(), QRect(1, 120 - 17 - 1, 200 - 17 - 2, 17));
  // With bars 17 thick and a border of 1, the vertical bar covers x 182 to 198 and y 1 to 101, and
  // the horizontal one x 1 to 181 and y 102 to 118. They never overlap, and the 17 x 17 corner
  // between them stays free.
  EXPECT_EQ(FPanel.VScroll().geometry(), QRect(200 - 17 - 1, 1, 17, 120 - 17 - 2));
  EXPECT_EQ(Memo().geometry(), QRect(1, 1, 200 - 17 - 2, 120 - 17 - 2));

  // Forty lines of sixty letters overflow the memo in both directions, so both bars become usable.
  QStringList l;
  for (int i = 0; i < 40; ++i) l << QString(60, u'w');
  Memo().setPlainText(l.join(u'\n'));
  EXPECT_TRUE(FPanel.VScroll().isEnabled());
  EXPECT_TRUE(FPanel.HScroll().isEnabled());
  // The maximum is the number of lines in the text, not that number less a page.
  EXPECT_EQ(FPanel.VScroll().maximum(), 40);

  // Not always visible: hidden while the text fits, the memo takes the room.
  FPanel.SetScrollBarsTjsVisible(false);
  Memo().setPlainText(u"court"_qs);
  EXPECT_TRUE(FPanel.VScroll().isHidden());
  EXPECT_TRUE(FPanel.HScroll().isHidden());
  // Only the border of 1 on each side remains: 200 - 2 = 198 and 120 - 2 = 118.
  EXPECT_EQ(Memo().geometry(), QRect(1, 1, 198, 118));
  Memo().setPlainText(l.join(u'\n'));
  EXPECT_FALSE(FPanel.VScroll().isHidden());
  EXPECT_TRUE(FPanel.VScroll().isEnabled());
}

// The maximum length holds back typing and pastes but not text set by code. From "abc" with a
// maximum of 5, typing "xyz" lets x and y in and drops z.
TEST_F(MemoLimites, MaxLengthEtWantReturns) {
  FPanel.SetMaxLength(5);
  FPanel.SetText(u"abcdefg");
  EXPECT_EQ(FPanel.Text(), u"abcdefg") << "text set by code is not held";
  FPanel.SetText(u"abc");
  Placer(3, 3);
  QTest::keyClicks(&Memo(), u"xyz"_qs);
  EXPECT_EQ(FPanel.Text(), u"abcxy");
  // A paste takes what room is left, the selection counted as room.
  Placer(0, 1);
  QApplication::clipboard()->setText(u"123"_qs);
  // The text is full at 5 characters, but the selected "a" frees one place, so only the "1" of
  // "123" goes in.
  Memo().paste();
  EXPECT_EQ(FPanel.Text(), u"1bcxy");

  // Zero removes the maximum, so the line break tested next is not stopped by the length.
  FPanel.SetMaxLength(0);
  FPanel.SetWantReturns(false);
  FPanel.SetText(u"ab");
  Placer(1, 1);
  QTest::keyClick(&Memo(), Qt::Key_Return);
  EXPECT_EQ(FPanel.Text(), u"ab");
  QTest::keyClick(&Memo(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(FPanel.Text(), u"a\nb") << "Ctrl+Return still breaks the line";
}

// Events raised in the inner memo must reach the handlers with the panel as sender, since callers
// only know the panel.
TEST_F(MemoLimites, LesEvenementsDuMemoViennentDuPanel) {
  std::vector<std::string> LVus;
  FPanel.OnKeyDown = [&](QObject* s, int32_t& k, TShiftState) {
    EXPECT_EQ(s, &FPanel);
    LVus.push_back("down");
    // The key is passed by reference, and setting it to 0 swallows it. Its key up is still
    // reported, which is why the list below holds two full down and up pairs although only "w" was
    // typed.
    if (k == Qt::Key_Q) k = 0;
  };
  FPanel.OnKeyUp = [&](QObject* s, int32_t&, TShiftState) {
    EXPECT_EQ(s, &FPanel);
    LVus.push_back("up");
  };
  FPanel.OnMouseDown = [&](QObject* s, TMouseButton b, TShiftState, int32_t x, int32_t y) {
    EXPECT_EQ(s, &FPanel);
    EXPECT_EQ(b, mbLeft);
    EXPECT_EQ(QPoint(x, y), QPoint(7, 8));
    LVus.push_back("mousedown");
  };
  FPanel.OnClick = [&](QObject* s) {
    EXPECT_EQ(s, &FPanel);
    LVus.push_back("click");
  };
  FPanel.SetText(u"");
  QTest::keyClick(&Memo(), Qt::Key_Q);
  QTest::keyClick(&Memo(), Qt::Key_W);
  EXPECT_EQ(FPanel.Text(), u"w") << "a key cleared on key down never reaches the memo";
  QTest::mouseClick(Memo().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
  EXPECT_EQ(LVus, (std::vector<std::string>{"down", "up", "down", "up", "mousedown", "click"}));
}

// The limits count displayed lines, not paragraphs. Wrapped, 200 letters without a break are cut
// after the second displayed line; unwrapped, the same text is one line and fits whole.
TEST_F(MemoLimites, UneLigneEstUneLigneAffichee) {
  // Wrapped, a paragraph wider than the memo is several lines for the limits.
  FPanel.SetWordWrap(true);
  FPanel.SetNombreMaxLignes(2);
  const QString LLong(200, u'w');
  Memo().setPlainText(LLong);
  QApplication::processEvents();
  const auto LLignes = LignesMemo(Memo());
  ASSERT_EQ(LLignes.size(), 2u) << "the lines past the second went";
  EXPECT_EQ(LLignes[0].Debut, 0);
  // The second line starts exactly where the first ends, with no character between them, because
  // the break comes from wrapping and not from the text.
  EXPECT_EQ(LLignes[1].Debut, LLignes[0].Longueur);
  EXPECT_EQ(Memo().toPlainText().size(), LLignes[0].Longueur + LLignes[1].Longueur);

  FPanel.SetWordWrap(false);
  Memo().setPlainText(LLong);
  EXPECT_EQ(LignesMemo(Memo()).size(), 1u);
}

TEST_F(MemoLimites, LAlignementPlaceLesLignes) {
  FPanel.SetText(u"abc");
  // Pending events are processed first so that the line is laid out again before its left edge is
  // read; otherwise the old alignment could be measured.
  const auto Gauche = [this] {
    QApplication::processEvents();
    return Memo().document()->firstBlock().layout()->lineAt(0).naturalTextRect().left();
  };
  EXPECT_LT(Gauche(), 10);
  FPanel.SetAlignment(Qt::AlignRight);
  EXPECT_EQ(FPanel.Alignment(), Qt::AlignRight);
  EXPECT_GT(Gauche(), 100);
}

// The bars keep fixed object names, while the inner memo takes the name given to the panel.
TEST_F(MemoLimites, LePanelPrendLaTeinteDuSkin) {
  const auto LSkin = essai::NouveauSkinSouris();
  FPanel.SetCvSkinData(LSkin.get());
  FPanel.CvSkinInformations().InitSiNecessaire();
  EXPECT_EQ(FPanel.Color(), LSkin->SkinJeuxCouleurs().CouleurMoyen1);
  EXPECT_EQ(FPanel.VScroll().objectName(), u"FVScroll"_qs);
  EXPECT_EQ(FPanel.HScroll().objectName(), u"FHScroll"_qs);
  FPanel.SetName(u"MemoNote");
  EXPECT_EQ(Memo().objectName(), u"MemoNote"_qs);
}

// Each silent setter is followed by an ordinary one that must raise the event exactly once, so a
// setter that lost the handler would fail as surely as one that let the event through.
TEST_F(MemoLimites, LesReglagesSilencieuxRendentLEvenement) {
  int LChangements = 0;
  FPanel.OnChange = [&](QObject* s) {
    ++LChangements;
    EXPECT_EQ(s, &FPanel);
  };
  SetLignesSansEvenement(FPanel, {u"a", u"b"});
  SetTexteSansEvenement(FPanel, u"c");
  EXPECT_EQ(LChangements, 0);
  EXPECT_EQ(FPanel.Text(), u"c");
  FPanel.SetText(u"d");
  EXPECT_EQ(LChangements, 1) << "the event is back";

  TCvSkinCheckBox LCase;
  int LClics = 0;
  LCase.OnClick = [&](QObject*) { ++LClics; };
  SetCocheSansEvenement(LCase, true);
  EXPECT_TRUE(EstCochee(LCase));
  SetCocheSansEvenement(LCase, false);
  EXPECT_FALSE(EstCochee(LCase));
  EXPECT_EQ(LClics, 0);
  // An ordinary SetChecked raises OnClick even from code, which is what the silent setter avoids.
  LCase.SetChecked(true);
  EXPECT_EQ(LClics, 1);

  // The shared parent makes the two radio buttons one group. Checking one silently must still
  // uncheck the other.
  QWidget LGroupe;
  TCvSkinRadioButton LPremier(&LGroupe);
  TCvSkinRadioButton LSecond(&LGroupe);
  int LClicsRadio = 0;
  LSecond.OnClick = [&](QObject*) { ++LClicsRadio; };
  LPremier.SetChecked(true);
  SetRadioSansEvenement(LSecond, true);
  EXPECT_TRUE(LSecond.Checked());
  EXPECT_FALSE(LPremier.Checked()) << "still one of its group";
  EXPECT_EQ(LClicsRadio, 0);
  // The check goes back to the first button so that the last call really changes the second. The
  // count of 1 also shows that losing the check raises no click.
  LSecond.SetChecked(false);
  LPremier.SetChecked(true);
  LSecond.SetChecked(true);
  EXPECT_EQ(LClicsRadio, 1) << "the event is back";
}

}  // namespace
}  // namespace tessaron
