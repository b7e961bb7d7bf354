// In-place inputs: the validation keys, how an input ends (keys, Escape, a
// click elsewhere, an empty rectangle, an error), the integer bounds message
// and the port checks, run through the real nested loop with keys sent from
// a zero-delay timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/saisies/Saisies.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/I_ControleFacadeEdition.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {
namespace {

// Checks in-place inputs by letting each call run its own nested event loop and sending it keys or
// clicks from inside. Pendant or Frapper queues the action first, the blocking call then starts
// the loop, and the action finds the running field through ControleDynamiqueInstalle. How an input
// ended stays readable through GetEtatFinSaisie after the call returns, so results, the validating
// key and the end flags are compared together. Messages go to a recording callback instead of the
// screen, and each action must make the input end or the loop would go on.
struct TMessageSaisie {
  UString Texte, Titre;
  int32_t Genre;
};

// A form with another control, the simple messages recorded.
class SaisiesEnPlace : public ::testing::Test {
 protected:
  // Registers a message handler that records each message and answers 1, so that no real box
  // blocks the test. The registration is a member and lasts as long as the fixture.
  SaisiesEnPlace()
      : FMessages(IPileGestionMessageSimple::IID,
                  Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
                      [this](const UString& m, const UString& t, int32_t g) {
                        FRecus.push_back({m, t, g});
                        // Thrown after the message is recorded, from inside the input's own loop:
                        // this is how ErreurPendantLaSaisie makes a running input fail.
                        if (FLeverAuMessage) throw EConvertError(u"panne");
                        return 1;
                      },
                      true))) {
    FForme.resize(300, 100);
    FAutre->setGeometry(200, 10, 50, 20);
    FForme.show();
  }
  // The end state outlives the input and the fixture, so it is put back to zero for the test that
  // follows.
  ~SaisiesEnPlace() override { SetEtatFinSaisie(0, true); }

  // Runs AAction on the input's field once the loop runs.
  void Pendant(std::function<void(QWidget&)> AAction) {
    // FForme is the timer's context object: if the form is destroyed before the timer fires, Qt
    // drops the action.
    QTimer::singleShot(0, &FForme, [AAction] {
      const auto LControle = ControleDynamiqueInstalle();
      ASSERT_TRUE(LControle);
      AAction(*LControle->GetHandle());
    });
  }
  // Types AFrappe, then the key.
  void Frapper(const QString& AFrappe, Qt::Key ATouche,
               Qt::KeyboardModifiers AMod = Qt::NoModifier) {
    // Captures by copy because Frapper has returned, and its parameters are gone, by the time the
    // loop runs the action.
    Pendant([=](QWidget& w) {
      QTest::keyClicks(&w, AFrappe);
      QTest::keyClick(&w, ATouche, AMod);
      if (GetEtatFinSaisie() == 0) QTest::keyClick(&w, Qt::Key_Escape);  // so the test ends
    });
  }

  // Declared first because members are built in declaration order and a QWidget cannot be made
  // before the QApplication exists.
  QApplication& FApplication = essai::ApplicationQt();
  QWidget FForme;
  // Owned by FForme as its child. It sits at x = 200, clear of FRect, so a click on it is a click
  // outside the field.
  QWidget* FAutre = new QWidget(&FForme);
  std::vector<TMessageSaisie> FRecus;
  bool FLeverAuMessage = false;
  TInscriptionExtensions FMessages;
  // Given as left, top, right, bottom: the field is 100 wide and 17 high.
  TRect FRect{10, 10, 110, 27};
  // Starts as a key the input tests do not press, so that a value left untouched cannot pass for a
  // result.
  TypeToucheDeValidation FTouche = tvFin;
};

constexpr uint32_t KMaj = ModificateurMaj, KCtrl = ModificateurCtrl;

TEST(ToucheDeValidation, Conditions) {
  struct TCas {
    int Touche;
    uint32_t Mod;
    bool Debut, Fin;
    TypeToucheDeValidation Attendu;
  };
  // Debut and Fin tell whether the caret is at the start or the end of the text. Left and Right
  // validate only at their own end or with Ctrl, so that they can still move the caret; Home and
  // End need Ctrl even there. Shift turns Tab round, stops Return, Up and Down from validating,
  // and makes no difference to Page Down.
  const TCas Cas[] = {
      {Qt::Key_Tab, 0, false, false, tvTabulationAvant},
      {Qt::Key_Tab, KMaj, false, false, tvTabulationArriere},
      {Qt::Key_Backtab, KMaj, false, false, tvTabulationArriere},
      {Qt::Key_Return, 0, false, false, tvRetour},
      {Qt::Key_Enter, 0, false, false, tvRetour},
      {Qt::Key_Return, KMaj, false, false, tvAucune},
      {Qt::Key_PageUp, 0, false, false, tvPageHaut},
      {Qt::Key_PageDown, KMaj, false, false, tvPageBas},
      {Qt::Key_End, 0, false, true, tvAucune},
      {Qt::Key_End, KCtrl, false, false, tvFin},
      {Qt::Key_Home, 0, true, false, tvAucune},
      {Qt::Key_Home, KCtrl, false, false, tvDebut},
      {Qt::Key_Left, 0, false, false, tvAucune},
      {Qt::Key_Left, 0, true, false, tvFlecheGauche},
      {Qt::Key_Left, KCtrl, false, true, tvFlecheGauche},
      {Qt::Key_Right, 0, true, false, tvAucune},
      {Qt::Key_Right, 0, false, true, tvFlecheDroite},
      {Qt::Key_Right, KCtrl, false, false, tvFlecheDroite},
      {Qt::Key_Up, 0, false, false, tvFlecheHaut},
      {Qt::Key_Up, KMaj, false, false, tvAucune},
      {Qt::Key_Down, 0, false, false, tvFlecheBas},
      {Qt::Key_Down, KMaj, false, false, tvAucune},
      {Qt::Key_A, 0, true, true, tvAucune},
  };
  // Backtab and Enter are left out although the table expects them to validate: accepting Tab
  // covers Backtab, and accepting Return covers Enter.
  const std::initializer_list<int> LToutes = {
      Qt::Key_Tab,  Qt::Key_Return, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
      Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,     Qt::Key_A};
  for (const auto& c : Cas) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Touche << " " << c.Mod);
    EXPECT_EQ(ToucheDeValidation(c.Touche, LToutes, c.Debut, c.Fin, c.Mod), c.Attendu);
  }
  EXPECT_EQ(ToucheDeValidation(Qt::Key_Tab, {Qt::Key_Return}, false, false, 0), tvAucune)
      << "not accepted";
  TypeToucheDeValidation t = tvAucune;
  EXPECT_FALSE(ValidationParRetour(Qt::Key_Tab, 0, false, t, false));
  EXPECT_TRUE(ValidationParRetourOuTabulation(Qt::Key_Tab, KMaj, false, t, false));
  EXPECT_EQ(t, tvTabulationArriere);
  EXPECT_TRUE(ValidationParRetourTabulationOuDroite(Qt::Key_Right, 0, false, t, true));
  // This validator reports tvRetour for Right as well, whereas ValidationParRetourOuTabulation
  // above kept the direction of the Tab.
  EXPECT_EQ(t, tvRetour) << "whatever key validates";
  EXPECT_FALSE(ValidationParRetourTabulationOuDroite(Qt::Key_Right, 0, false, t, false));
}

TEST_F(SaisiesEnPlace, TexteValideOuAnnule) {
  UString LTexte = u"ab";
  // The typed letters are added after "ab", which shows that the caret starts at the end with
  // nothing selected.
  Frapper(u"cd"_qs, Qt::Key_Return);
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, false, false, nullptr, false, FTouche, LTexte));
  EXPECT_EQ(LTexte, u"abcd");
  EXPECT_EQ(FTouche, tvRetour);
  // Compared for equality, not by mask, so a stray flag such as a click or an error would fail
  // here.
  EXPECT_EQ(GetEtatFinSaisie(), FinSaisieAcceptee | FinSaisieToucheValidation);
  EXPECT_FALSE(ControleDynamiqueInstalle()) << "unregistered at the end";

  Frapper(u"zz"_qs, Qt::Key_Escape);
  EXPECT_FALSE(SaisirTexte(&FForme, FRect, 0, false, false, nullptr, false, FTouche, LTexte));
  EXPECT_EQ(LTexte, u"abcd") << "the caller's text kept";
  EXPECT_EQ(GetEtatFinSaisie(), FinSaisieAnnulee);

  // Shift+Return goes to the edit; Shift+Tab validates backwards.
  Pendant([](QWidget& w) {
    // The state still being 0 proves that the key did not end the input, even though plain Return
    // would.
    QTest::keyClick(&w, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(GetEtatFinSaisie(), 0);
    // Qt reports Shift+Tab as Key_Backtab, so this is the event a real keyboard would produce.
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
  });
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, true, false, ValidationParRetourOuTabulation, false,
                          FTouche, LTexte));
  EXPECT_EQ(FTouche, tvTabulationArriere);
}

TEST_F(SaisiesEnPlace, FlechesSelonLeCurseur) {
  UString LTexte = u"abc";
  Pendant([](QWidget& w) {
    QTest::keyClick(&w, Qt::Key_Home);
    QTest::keyClick(&w, Qt::Key_Right);  // not at the end: moves the caret
    EXPECT_EQ(GetEtatFinSaisie(), 0);
    QTest::keyClick(&w, Qt::Key_End);
    QTest::keyClick(&w, Qt::Key_Right);
  });
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, false, false, ValidationParRetourTabulationOuDroite,
                          false, FTouche, LTexte));
  // Right was pressed, but the validator given to this call reports tvRetour for it.
  EXPECT_EQ(FTouche, tvRetour);

  // A validator of the test's own that passes on the key found by ToucheDeValidation, so the arrow
  // itself can be checked.
  const auto LFleches = [](int k, uint32_t m, bool d, TypeToucheDeValidation& t, bool f) {
    t = ToucheDeValidation(k, {Qt::Key_Left, Qt::Key_Right}, d, f, m);
    return t != tvAucune;
  };
  Pendant([](QWidget& w) {
    QTest::keyClick(&w, Qt::Key_Left);  // the caret at the end
    EXPECT_EQ(GetEtatFinSaisie(), 0);
    // Ctrl makes Left validate away from the start of the text, where the plain key just moved the
    // caret.
    QTest::keyClick(&w, Qt::Key_Left, Qt::ControlModifier);
  });
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, false, false, LFleches, false, FTouche, LTexte));
  EXPECT_EQ(FTouche, tvFlecheGauche);
}

TEST_F(SaisiesEnPlace, ObligatoireVide) {
  UString LTexte = u"x";
  Pendant([](QWidget& w) {
    QTest::keyClick(&w, Qt::Key_Backspace);
    QTest::keyClick(&w, Qt::Key_Return);  // empty and required: goes to the edit
    EXPECT_EQ(GetEtatFinSaisie(), 0);
    // Return cannot end a required input that is empty, so it is ended from code as if the user
    // had gone elsewhere.
    SaisieDynamiqueEnCours(false);  // left
  });
  EXPECT_FALSE(SaisirTexte(&FForme, FRect, 0, false, true, nullptr, true, FTouche, LTexte));
  EXPECT_EQ(LTexte, u"x");
  // Masked because other flags may be set next to the cancellation; this test is concerned with
  // that one alone.
  EXPECT_EQ(GetEtatFinSaisie() & FinSaisieAnnulee, FinSaisieAnnulee);
}

TEST_F(SaisiesEnPlace, ClicAilleursAccepte) {
  UString LTexte;
  Pendant([this](QWidget& w) {
    QTest::keyClicks(&w, u"neuf"_qs);
    QTest::mouseClick(FAutre, Qt::LeftButton, {}, QPoint(5, 5));
  });
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, false, false, nullptr, true, FTouche, LTexte));
  EXPECT_EQ(LTexte, u"neuf");
  // The click flag stands alone: no validating key took part, which is also why FTouche becomes
  // tvAucune.
  EXPECT_EQ(GetEtatFinSaisie(), FinSaisieParClic);
  EXPECT_EQ(FTouche, tvAucune);
}

TEST_F(SaisiesEnPlace, RectangleVideCacheLeChamp) {
  UString LTexte = u"t";
  bool LVisible = true;
  // The field is hidden but still installed and still takes keys, so Return ends the input
  // normally.
  Pendant([&](QWidget& w) {
    LVisible = w.isVisible();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirTexte(&FForme, TRect{}, 0, false, false, nullptr, false, FTouche, LTexte));
  EXPECT_FALSE(LVisible);
  Pendant([&](QWidget& w) {
    LVisible = w.isVisible();
    // FRect's right and bottom edges are exclusive: 110 - 10 gives 100 and 27 - 10 gives 17.
    EXPECT_EQ(w.geometry(), QRect(10, 10, 100, 17));
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, false, false, nullptr, false, FTouche, LTexte));
  EXPECT_TRUE(LVisible);
}

TEST_F(SaisiesEnPlace, ModificationDesCaracteres) {
  UString LTexte;
  const TypeProcKeyOverride LMajuscules = [](char16_t& c) {
    // Setting the character to 0 drops it, so "axb" ends as "AB". The range test below does not
    // match 0 and leaves it so.
    if (c == u'x') c = 0;
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  };
  Frapper(u"axb"_qs, Qt::Key_Return);
  EXPECT_TRUE(
      SaisirTexte(&FForme, FRect, 0, false, false, nullptr, false, FTouche, LTexte, LMajuscules));
  EXPECT_EQ(LTexte, u"AB");
}

TEST_F(SaisiesEnPlace, EntierHorsBornes) {
  int32_t LValeur = 15;
  // The result lies above the upper bound of 20, so Return ends the input with a message and a
  // false result, and LValeur keeps 15.
  Frapper(u"25"_qs, Qt::Key_Return);
  EXPECT_FALSE(SaisirEntier(&FForme, FRect, true, 10, 20, true, false, nullptr, FTouche, LValeur));
  EXPECT_EQ(LValeur, 15);
  ASSERT_EQ(FRecus.size(), 1u);
  EXPECT_EQ(FRecus[0].Texte, u"Le nombre saisi doit être compris entre 10 et 20.");
  EXPECT_EQ(FRecus[0].Titre, u"Saisie incorrecte");
  EXPECT_EQ(FRecus[0].Genre, 3);

  Pendant([](QWidget& w) {
    // Removes the 5 of "15"; the 8 then makes 18, which is within bounds.
    QTest::keyClick(&w, Qt::Key_Backspace);
    QTest::keyClick(&w, '8');
    QTest::keyClick(&w, Qt::Key_Tab);
  });
  EXPECT_TRUE(SaisirEntier(&FForme, FRect, true, 10, 20, false, false,
                           ValidationParRetourOuTabulation, FTouche, LValeur));
  EXPECT_EQ(LValeur, 18);
  EXPECT_EQ(FTouche, tvTabulationAvant);
  // Still the single message of the first input: a value within bounds adds none.
  EXPECT_EQ(FRecus.size(), 1u);
}

TEST_F(SaisiesEnPlace, EntierVideIndefiniEtMessagePropre) {
  int32_t LValeur = 7;
  bool LVide = false;
  Pendant([](QWidget& w) {
    // Emptying the field is accepted by this overload: the value becomes 0 and LVide tells it
    // apart from a typed zero.
    QTest::keyClick(&w, Qt::Key_Backspace);
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirEntier(&FForme, FRect, false, 0, 0, false, false, nullptr, FTouche, LValeur,
                           LVide, true, false));
  EXPECT_EQ(LValeur, 0);
  EXPECT_TRUE(LVide);

  LValeur = 7;
  Frapper(QString(), Qt::Key_Return);
  // Return is pressed with nothing typed, so the field still holds the text shown for an undefined
  // value.
  EXPECT_FALSE(
      SaisirEntier(&FForme, FRect, false, 0, 0, false, false, nullptr, FTouche, LValeur, true));
  EXPECT_EQ(LValeur, 7) << "the undefined text is no value";

  Frapper(u"-3"_qs, Qt::Key_Return);
  EXPECT_FALSE(SaisirEntier(&FForme, FRect, true, -2, 2, true, false, nullptr, FTouche, LValeur,
                            false, u"Hors des clous"));
  // A count of one for the whole test also proves that the two inputs before this one sent no
  // message. The caller's own text replaces the sentence about bounds.
  ASSERT_EQ(FRecus.size(), 1u);
  EXPECT_EQ(FRecus[0].Texte, u"Hors des clous");
}

TEST_F(SaisiesEnPlace, ErreurPendantLaSaisie) {
  FLeverAuMessage = true;
  int32_t LValeur = 15;
  std::vector<UString> LErreurs;
  // The handler is global and the new one refers to a local vector, so the former one is kept and
  // put back before the test ends.
  const auto LAvant = SetGestionnaireErreurApplication(
      [&](const std::exception& e) { LErreurs.push_back(MessageDe(e)); });
  Frapper(u"25"_qs, Qt::Key_Return);
  // The exception does not reach the caller: it goes to the handler, and the call returns false
  // like any refused input.
  EXPECT_FALSE(SaisirEntier(&FForme, FRect, true, 10, 20, true, false, nullptr, FTouche, LValeur));
  EXPECT_TRUE(GetEtatFinSaisie() & FinSaisieErreur);
  EXPECT_EQ(LErreurs, std::vector<UString>{u"panne"}) << "shown by the application's handler";
  EXPECT_FALSE(ControleDynamiqueInstalle()) << "no watch left behind";
  SetGestionnaireErreurApplication(LAvant);
}

TEST_F(SaisiesEnPlace, Heure) {
  double LHeure = (12 * 60 + 30) / 1440.0;
  UString LTexte = u"vieux";
  Pendant([](QWidget& w) {
    auto& e = static_cast<QLineEdit&>(w);
    // The caret starts after the last character of "12h30".
    EXPECT_EQ(e.cursorPosition(), 5);
    e.setCursorPosition(0);
    // An hour cannot have 9 as its tens digit, so the hour ends at its highest value, 23, and the
    // minutes stay.
    QTest::keyClicks(&w, u"9"_qs);  // 23:30
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirHeure(&FForme, FRect, u'h', false, false, nullptr, FTouche, LHeure, LTexte));
  // The time is a fraction of a day: 23h30 is 1410 minutes out of 1440.
  EXPECT_DOUBLE_EQ(LHeure, (23 * 60 + 30) / 1440.0);
  EXPECT_EQ(LTexte, u"23h30");
  Frapper(QString(), Qt::Key_Escape);
  EXPECT_FALSE(SaisirHeure(&FForme, FRect, u':', false, false, nullptr, FTouche, LHeure, LTexte));
  // Unlike SaisirTexte, which keeps the caller's text when cancelled, this one empties the text
  // and leaves it empty.
  EXPECT_EQ(LTexte, u"") << "cleared first";
}

TEST_F(SaisiesEnPlace, Ports) {
  struct TCas {
    const char16_t* Texte;
    bool Noms;
    QString Frappe;  // replaces the selected text
    bool Attendu;
    const char16_t* Port;
    const char16_t* Message;
  };
  // A reserved port is accepted with a warning, while a number above 65535 is refused with a
  // message. When names are not allowed, a starting text that is not a number, such as "abc" or
  // "1-2", is replaced by 49500. When they are, spaces are removed, so "h t tp" becomes "http" and
  // is warned about as port 80; an unknown service is reported but still accepted.
  const TCas Cas[] = {
      {u"1", false, u"8080"_qs, true, u"8080",
       u"8080 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
       u"compatibilité avec "
       u"d'autres applications."},
      {u"1", false, u"70000"_qs, false, u"70000", u"70000 n'est pas un numéro de port valide."},
      {u"1", false, u"50000"_qs, true, u"50000", nullptr},
      {u"abc", false, QString(), true, u"49500", nullptr},
      {u"1-2", false, QString(), true, u"49500", nullptr},
      {u"", true, u"h t tp"_qs, true, u"http",
       u"80 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
       u"compatibilité avec "
       u"d'autres applications."},
      {u"", true, u"zzqq"_qs, true, u"zzqq",
       u"Impossible de trouver le service zzqq. Vérifier l'orthographe ou définir le service."},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Frappe.toStdString());
    // The messages build up in the fixture, so they are cleared for each case before being
    // counted.
    FRecus.clear();
    UString LPort = c.Texte;
    Frapper(c.Frappe, Qt::Key_Tab);
    EXPECT_EQ(SaisirPort(LPort, ppTcp, &FForme, FRect, FTouche, c.Noms, false, true), c.Attendu);
    // Checked for the refused 70000 too: the port text takes what was typed even though the call
    // returns false.
    EXPECT_EQ(LPort, c.Port);
    // A null Message stands for a silent case, and the line below then skips the message checks.
    ASSERT_EQ(FRecus.size(), c.Message ? 1u : 0u);
    if (!c.Message) continue;
    EXPECT_EQ(FRecus[0].Texte, c.Message);
    EXPECT_EQ(FRecus[0].Titre, u"");
    EXPECT_EQ(FRecus[0].Genre, 0);
  }
  FRecus.clear();
  UString LPort = u"8080";
  Frapper(QString(), Qt::Key_Return);
  EXPECT_TRUE(SaisirPort(LPort, ppTcp, &FForme, FRect, FTouche, false, true, true));
  EXPECT_TRUE(FRecus.empty()) << "the reserved warning switched off";
}

// A control giving its edition rectangle.
class TControleFacadeEssai : public QWidget,
                             public TComposantInterfacable,
                             public IControleFacadeEdition {
 public:
  using QWidget::QWidget;
  // Gives the same rectangle whatever the index: 60 wide and 17 high, at (4, 3) within the
  // control.
  void GetRectEdition(int32_t, TRect& ARect) override { ARect = TRect{4, 3, 64, 20}; }
};

TEST_F(SaisiesEnPlace, DansUnControleEtDansUneListe) {
  TControleFacadeEssai LControle(&FForme);
  LControle.setGeometry(0, 40, 100, 30);
  LControle.show();
  UString LTexte;
  Pendant([&](QWidget& w) {
    // The field is a child of the control, so its geometry below is relative to the control and
    // not to the form.
    EXPECT_EQ(w.parentWidget(), &LControle);
    EXPECT_EQ(w.geometry(), QRect(4, 3, 60, 17));
    QTest::keyClicks(&w, u"ok"_qs);
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_TRUE(
      SaisirTexteDansControle(LControle, LControle, 0, false, false, nullptr, FTouche, LTexte));
  EXPECT_EQ(LTexte, u"ok");
  // Within a running input: that one ends as left, this one does not start.
  Pendant([&](QWidget&) {
    double LHeure = 0;
    UString LTexteHeure = u"x";
    TypeToucheDeValidation t = tvFin;
    // The inner call returns false at once and sets t to tvAucune. It also ends the outer input,
    // so this action needs no key to let the loop finish.
    EXPECT_FALSE(SaisirHeureDansControle(LControle, LControle, u':', false, false, nullptr, t,
                                         LHeure, LTexteHeure));
    EXPECT_EQ(t, tvAucune);
  });
  // The outer input is accepted although no key was sent, as it is after a click elsewhere.
  EXPECT_TRUE(
      SaisirTexteDansControle(LControle, LControle, 0, false, false, nullptr, FTouche, LTexte));
  EXPECT_EQ(GetEtatFinSaisie(), FinSaisieParClic);

  // In a list's creation mode, Tab validates as Return.
  TKiVStringList LListe(&FForme);
  LListe.setGeometry(0, 0, 300, 100);
  LListe.SetColCount(2);
  LListe.SetRowCount(3);
  LListe.show();
  // Runs the same keys in both modes. In mode 0, Tab does not validate with a null validator, so
  // Escape has to end the input and false is expected.
  for (uint8_t LMode : {uint8_t(0), ModeListeCreation}) {
    LListe.SetModeInteraction(LMode);
    Pendant([&](QWidget& w) {
      // The field sits in the viewport, which makes its geometry directly comparable with the
      // cell's rectangle.
      EXPECT_EQ(w.parentWidget(), LListe.viewport());
      const TRect r = LListe.RectangleCellule(1, 2);
      EXPECT_EQ(w.geometry(), QRect(r.Left, r.Top, r.Width(), r.Height()));
      QTest::keyClick(&w, Qt::Key_Tab);
      if (GetEtatFinSaisie() == 0) QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(SaisirTexteDansListe(LListe, 1, 2, 0, false, false, nullptr, FTouche, LTexte),
              LMode != 0);
    if (LMode != 0) {
      // Tab was pressed, yet the key reported is tvRetour: creation mode changes the result and
      // not just whether the key is accepted.
      EXPECT_EQ(FTouche, tvRetour);
    }
  }
}

TEST_F(SaisiesEnPlace, ApercuDesTouchesCoupePendantLaSaisie) {
  TCvForme LForme;
  // The input is started on a child, so the form whose key preview is suspended has to be found
  // from it.
  auto* LCellule = new QWidget(&LForme);
  LForme.SetKeyPreview(true);
  LForme.show();
  UString LTexte;
  // Starts true so that the later check for false can pass only if the action ran and saw the
  // preview off.
  bool LApercu = true;
  Pendant([&](QWidget& w) {
    LApercu = LForme.KeyPreview();
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaisirTexte(LCellule, FRect, 0, false, false, nullptr, false, FTouche, LTexte));
  EXPECT_FALSE(LApercu);
  // The preview comes back even though the input was cancelled by Escape.
  EXPECT_TRUE(LForme.KeyPreview());
}

TEST_F(SaisiesEnPlace, PortPendantUneSaisie) {
  UString LTexte, LPort = u"8080";
  bool LRefuse = false;
  Pendant([&](QWidget&) {
    TypeToucheDeValidation t;
    // Starting a port input inside a running one is refused and leaves LPort alone, but it still
    // ends the running input.
    LRefuse = !SaisirPort(LPort, ppTcp, &FForme, FRect, t, false, false, true);
  });
  // Returns true with no key sent: the text input was ended by the attempt made inside it and
  // counts as accepted.
  EXPECT_TRUE(SaisirTexte(&FForme, FRect, 0, false, false, nullptr, false, FTouche, LTexte));
  EXPECT_TRUE(LRefuse);
  EXPECT_EQ(GetEtatFinSaisie(), FinSaisieParClic) << "the running input ended as left";
  EXPECT_EQ(LPort, u"8080");
}

}  // namespace
}  // namespace tessaron
