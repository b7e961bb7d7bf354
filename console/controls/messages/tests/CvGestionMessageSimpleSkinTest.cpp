// The skinned simple-message handler: the button-bit and kind tables, the
// fitted width, the boxes it shows (buttons, title, embedded control given
// back), no window left behind, and the timed messages in the order
// (delay, kind, buttons, wait).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFrame.h"
#include "console/controls/messages/CvDelai.h"
#include "console/controls/messages/CvGestionMessageSimpleSkin.h"
#include "console/controls/messages/CvMessages.h"
#include "console/controls/messages/CvMessagesNCheckBox.h"
#include "console/controls/messages/CvSkinCadreNCheckBox.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

// Runs AAction on each dialog box once it shows, from inside its modal
// loop, then closes it unless the action did; records the boxes seen.
class TRepondeurMessagesSimples : public QObject {
 public:
  using TAction = std::function<void(TCvCustomBoiteDeDialogue*)>;
  // A filter on the application sees the events of all its widgets, so boxes created deep inside
  // the handler are caught without the test holding them. It lasts as long as this object.
  explicit TRepondeurMessagesSimples(TAction AAction) : FAction(std::move(AAction)) {
    qApp->installEventFilter(this);
  }
  ~TRepondeurMessagesSimples() override { qApp->removeEventFilter(this); }
  int Vus = 0;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::Show) return false;
    auto* b = dynamic_cast<TCvCustomBoiteDeDialogue*>(AObjet);
    if (b == nullptr || !b->isWindow()) return false;
    ++Vus;
    // The action may destroy the box, so the pointer is tested again before closing. Passing b as
    // the timer's context also drops the call if the box is gone before it fires.
    QPointer<TCvCustomBoiteDeDialogue> p(b);
    // The Show event arrives before the box's modal loop handles events, so the work is put off
    // until that loop runs.
    QTimer::singleShot(0, b, [this, p] {
      if (p) FAction(p);
      // A box left open would keep its modal loop running and the test would never return.
      if (p && p->isVisible()) p->close();
    });
    // The event is only observed: false lets it go on to its receiver.
    return false;
  }

 private:
  TAction FAction;
};

// Delivers pending deletions before counting, or a closed box awaiting deletion would still be
// counted. Hidden boxes count too, since topLevelWidgets() lists them.
int FenetresDeMessages() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<TCvCustomBoiteDeDialogue*>(w)) ++n;
  return n;
}

// What a shown box's frame with choices holds.
struct TContenuVu {
  bool AvecChoix = false;
  UString Titre, Texte, Caption;
  int32_t Largeur = 0;
};

// A box whose frame has no choices leaves AvecChoix false and the frame's fields at their
// defaults; only the caption is filled in.
TContenuVu ContenuDe(TCvCustomBoiteDeDialogue* ABoite) {
  TContenuVu r;
  r.Caption = ABoite->Caption();
  if (auto* f = dynamic_cast<TFrameNCheckBox*>(ABoite->Cadre())) {
    r.AvecChoix = true;
    r.Titre = f->TitreMessage();
    r.Texte = f->TexteMessage();
    r.Largeur = f->Largeur();
  }
  return r;
}

class GestionMessageSimpleSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    FGestion = Nouveau<TGestionMessageSimpleSkin>(true);
    // The count is relative to the boxes that already exist at this point.
    FAvant = FenetresDeMessages();
  }
  void TearDown() override {
    EXPECT_EQ(FenetresDeMessages(), FAvant);  // no box left behind
    // The queue is shared by the whole program, so it is dropped to keep a waiting message from
    // reaching the next test.
    TSingletonPileMessagesEnAttente::Finaliser();
  }
  IPtr<IGestionMessageSimple> FGestion;
  int FAvant = 0;
};

TEST(BoutonsMessageSimple, TableDesBits) {
  // 12 is matched as a whole value: bit 3 alone gives CvBFermer, but with bit 2 and nothing else
  // it gives CvBOK. Adding bit 0 (13) returns to reading bit by bit, hence CvBFermer again, as in
  // 0xFFFF.
  const struct {
    uint16_t Bits;
    TCvBDBoutons Attendu;
  } KCas[] = {
      {0, {}},
      {1, {CvBYes}},
      {2, {CvBNo}},
      {3, {CvBYes, CvBNo}},
      {4, {CvBCancel}},
      {8, {CvBFermer}},
      {12, {CvBCancel, CvBOK}},  // exactly bits 2 and 3
      {13, {CvBYes, CvBCancel, CvBFermer}},
      {16, {CvBRetry}},
      {32, {}},  // bit 5: nothing
      {64, {CvBYesToAll}},
      {128, {CvBNoToAll}},
      {256, {}},     // bit 8: nothing
      {0xFE00, {}},  // unread bits
      {0xFFFF, {CvBYes, CvBNo, CvBCancel, CvBFermer, CvBRetry, CvBYesToAll, CvBNoToAll}},
  };
  for (const auto& c : KCas) EXPECT_EQ(BoutonsMessageSimple(c.Bits), c.Attendu) << c.Bits;
}

TEST_F(GestionMessageSimpleSkin, NonAfficheRepondSelonLeGenreSansFenetre) {
  TRepondeurMessagesSimples r([](TCvCustomBoiteDeDialogue*) {});
  const struct {
    int32_t Genre, Reponse;
  } KCas[] = {{0, 6}, {1, 6}, {2, 6}, {3, 1}, {4, 1}, {5, 6}, {-1, 6}, {255, 6}};
  for (const auto& c : KCas) {
    // The first argument turns display off. The buttons stay at 3 throughout, so the answer
    // follows the kind alone: 1 for kinds 3 and 4, and 6 for the others tried, unknown ones
    // included.
    EXPECT_EQ(FGestion->AfficherMessageSimple(false, u"m", u"t", c.Genre, 3, nullptr, false, true),
              c.Reponse)
        << c.Genre;
  }
  EXPECT_EQ(r.Vus, 0);
  EXPECT_TRUE(FGestion->EstInteractif());
}

TEST(LargeurAjusteeMessageSimple, LaPlusGrandeLigneOuLeTitre) {
  essai::ApplicationQt();
  TFont f;
  f.Name = u"Arial";
  f.SetSize(9);
  TFont g = f;
  g.Style = TFontStyles{fsBold};
  const UString LLongue(70, u'W');
  const int32_t w = TCvRetaillageObjet::LargeurTexteSelonPolice(f, LLongue);
  // Makes sure the long line exceeds the floor of 300, without which the checks below could not
  // tell a measured width from the minimum.
  ASSERT_GT(w + 30, 300);
  EXPECT_EQ(LargeurAjusteeMessageSimple(u"Court", u"Titre"), 300);
  EXPECT_EQ(LargeurAjusteeMessageSimple(u"", u""), 300);
  // Each line ending: CR LF, CR and LF; the longest line counts alone.
  for (const UString& fin : {UString(u"\r\n"), UString(u"\r"), UString(u"\n")}) {
    EXPECT_EQ(LargeurAjusteeMessageSimple(u"a" + fin + LLongue + fin + u"b", u"t"), w + 30);
    // The same 70 letters cut in two count as 35. A line ending that went unrecognised would give
    // the full width instead.
    EXPECT_EQ(
        LargeurAjusteeMessageSimple(LLongue.substr(0, 35) + fin + LLongue.substr(35), u""),
        std::max(300, TCvRetaillageObjet::LargeurTexteSelonPolice(f, LLongue.substr(0, 35)) + 30));
  }
  // The title in bold.
  EXPECT_EQ(LargeurAjusteeMessageSimple(u"a", LLongue),
            TCvRetaillageObjet::LargeurTexteSelonPolice(g, LLongue) + 30);
}

TEST_F(GestionMessageSimpleSkin, LesBoutonsSelonLesBits) {
  const struct {
    int32_t Genre;
    uint16_t Bits;
    TCvBDBoutons Attendu;
  } KCas[] = {
      {1, 12, {CvBCancel, CvBOK}},  // "&Annuler" and "&Valider"
      {2, 8, {CvBFermer}},          // "&Fermer"
      {7, 3, {CvBYes, CvBNo}},      // an unknown kind: the skinned dialog
      {2, 0x120, {}},               // bits 5 and 8 add nothing
  };
  for (const auto& c : KCas) {
    TCvBDBoutons LVus;
    // The buttons are read while the box is open, since it may be gone once the call returns.
    TRepondeurMessagesSimples r([&](TCvCustomBoiteDeDialogue* b) { LVus = b->Boutons(); });
    FGestion->AfficherMessageSimple(true, u"m", u"t", c.Genre, c.Bits, nullptr, false, true);
    EXPECT_EQ(r.Vus, 1) << c.Genre;
    EXPECT_EQ(LVus, c.Attendu) << c.Bits;
  }
  EXPECT_EQ(LibelleBoutonBD(CvBCancel), u"&Annuler");
  EXPECT_EQ(LibelleBoutonBD(CvBOK), u"&Valider");
  EXPECT_EQ(LibelleBoutonBD(CvBFermer), u"&Fermer");
}

TEST_F(GestionMessageSimpleSkin, LaReponseEstCelleDuBouton) {
  TRepondeurMessagesSimples r([](TCvCustomBoiteDeDialogue* b) {
    QApplication::setActiveWindow(b);
    // Clears the result first, so that mrNo can come only from the key.
    b->SetModalResult(mrNone);
    // Escape: the box's escape choice, "&Non" here.
    uint16_t k = VK_ESCAPE;
    b->OnKeyDown(b, k, false);
  });
  // The last argument asks not to wait, yet a box of kind 1 still returns the choice made in it.
  EXPECT_EQ(FGestion->AfficherMessageSimple(true, u"Sûr ?", u"t", 1, 3, nullptr, false, false),
            mrNo);
}

TEST_F(GestionMessageSimpleSkin, LeControleEstDedansPuisRevient) {
  for (const bool LAttendre : {true, false}) {
    auto LParent = std::make_unique<QWidget>();
    LParent->resize(500, 400);
    auto* LControle = new QWidget(LParent.get());
    LControle->resize(250, 120);
    // Sets an alignment explicitly so that its return can be checked after the box has closed.
    SetAlign(LControle, alTop);
    bool LDedans = false;
    TRepondeurMessagesSimples r([&](TCvCustomBoiteDeDialogue* b) {
      LDedans = LControle->window() == b && LControle->isVisible();
    });
    // Kind 0 is an information box: with a control it is shown, waited for.
    FGestion->AfficherMessageSimple(true, u"m", u"t", 0, 8, LControle, false, LAttendre);
    EXPECT_EQ(r.Vus, 1) << LAttendre;
    EXPECT_TRUE(LDedans) << LAttendre;
    // Qt deletes children with their parent, so the control must be back under its own parent
    // before the box is destroyed.
    EXPECT_EQ(LControle->parentWidget(), LParent.get());
    EXPECT_EQ(GetAlign(LControle), alTop);
  }
}

TEST_F(GestionMessageSimpleSkin, AucuneFenetreNeResteSansAttendre) {
  // Kind 0 is left out because without waiting it is queued rather than shown, as the next test
  // checks.
  for (const int32_t LGenre : {1, 2, 4, 9}) {
    TRepondeurMessagesSimples r([](TCvCustomBoiteDeDialogue*) {});
    FGestion->AfficherMessageSimple(true, u"m", u"t", LGenre, 3, nullptr, true, false);
    EXPECT_EQ(r.Vus, 1) << LGenre;
    // The count flushes pending deletions, so equality means the box was destroyed and not merely
    // hidden.
    EXPECT_EQ(FenetresDeMessages(), FAvant) << LGenre;
  }
}

TEST_F(GestionMessageSimpleSkin, UneInformationSansAttenteSeLibereALaFermeture) {
  TRepondeurMessagesSimples r([](TCvCustomBoiteDeDialogue*) {});
  // With no control and no waiting, an information box only joins the queue, and the call returns
  // 0 at once.
  EXPECT_EQ(FGestion->AfficherMessageSimple(true, u"m", u"t", 0, 8, nullptr, false, false), 0);
  EXPECT_EQ(r.Vus, 0);  // queued
  EXPECT_EQ(TSingletonPileMessagesEnAttente::GetPile().NombreEnAttente(), 1u);
  TSingletonPileMessagesEnAttente::GetPile().AfficherEnAttente();  // the idle pass
  EXPECT_EQ(r.Vus, 1);
  // Closed, it freed itself (TearDown counts the windows).
}

TEST_F(GestionMessageSimpleSkin, MessageAvecTitreMontreUneInformation) {
  IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(FGestion);
  // MessageSimpleAvecTitre takes no handler, so it reaches FGestion through the stack registered
  // here under its interface.
  TInscriptionExtensions LInscription(IPileGestionMessageSimple::IID, LPile);
  bool LInformation = false;
  TCvBDBoutons LBoutons;
  TContenuVu LVu;
  TRepondeurMessagesSimples r([&](TCvCustomBoiteDeDialogue* b) {
    LInformation = dynamic_cast<TCvInformationNCheckBox*>(b) != nullptr;
    LBoutons = b->Boutons();
    LVu = ContenuDe(b);
  });
  MessageSimpleAvecTitre(u"Le message", u"Le titre");
  // The box was seen before the call returned, so this path shows it directly instead of queueing
  // it.
  EXPECT_EQ(r.Vus, 1);
  EXPECT_TRUE(LInformation);
  EXPECT_EQ(LBoutons, TCvBDBoutons{CvBFermer});
  EXPECT_EQ(LVu.Titre, u"Le titre");
  EXPECT_EQ(LVu.Texte, u"Le message");
}

// Each kind's box with choices: the title only for kinds 0, 1 and 3, the
// text always; the mascot's caption is the message, the skinned dialog's
// the title.
TEST_F(GestionMessageSimpleSkin, LeTitreEtLeTexteArriventAuCadre) {
  const struct {
    int32_t Genre;
    UString Titre;
    UString Caption;  // empty: not checked
  } KCas[] = {
      {0, u"Le titre", u""},   {1, u"Le titre", u""}, {3, u"Le titre", u""},
      {4, u"", u"Le message"}, {2, u"", u"Le titre"}, {9, u"", u"Le titre"},
  };
  for (const auto& c : KCas) {
    TContenuVu LVu;
    TRepondeurMessagesSimples r([&](TCvCustomBoiteDeDialogue* b) { LVu = ContenuDe(b); });
    FGestion->AfficherMessageSimple(true, u"Le message", u"Le titre", c.Genre, 8, nullptr, false,
                                    true);
    // Stops here if no box appeared, since LVu would hold only defaults.
    ASSERT_EQ(r.Vus, 1) << c.Genre;
    EXPECT_TRUE(LVu.AvecChoix) << c.Genre;
    EXPECT_EQ(LVu.Titre, c.Titre) << c.Genre;
    EXPECT_EQ(LVu.Texte, u"Le message") << c.Genre;
    if (!c.Caption.empty()) {
      EXPECT_EQ(LVu.Caption, c.Caption) << c.Genre;
    }
  }
}

// The fitted width reaches the frame; without fitting the frame keeps its own.
TEST_F(GestionMessageSimpleSkin, LaLargeurAjusteeArriveAuCadre) {
  const UString LLongue(70, u'W');
  // The short text shows that fitting can also narrow: 300 when fitted against the frame's own
  // 418. The two-line case expects the width of its long line alone.
  const struct {
    UString Message;
    bool Ajuster;
    int32_t Largeur;
  } KCas[] = {
      {u"Court", true, 300},
      {u"a\r\n" + LLongue, true, LargeurAjusteeMessageSimple(LLongue, u"")},
      {u"Court", false, 418},
  };
  ASSERT_GT(KCas[1].Largeur, 300);
  for (const auto& c : KCas) {
    TContenuVu LVu;
    TRepondeurMessagesSimples r([&](TCvCustomBoiteDeDialogue* b) { LVu = ContenuDe(b); });
    FGestion->AfficherMessageSimple(true, c.Message, u"t", 1, 3, nullptr, c.Ajuster, true);
    ASSERT_EQ(r.Vus, 1);
    EXPECT_EQ(LVu.Largeur, c.Largeur) << c.Ajuster;
  }
}

TEST_F(GestionMessageSimpleSkin, MessageTemporiseSeFermeALExpiration) {
  IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(FGestion);
  // MessageSimpleTemporise finds its handler through this registration too.
  TInscriptionExtensions LInscription(IPileGestionMessageSimple::IID, LPile);
  // The order (delay, kind, buttons, wait) of the callers.
  const struct {
    int32_t Delai, Genre, Boutons;
  } KCas[] = {{5000, 1, 8}, {10000, 3, 8}, {5000, 2, 12}};
  for (const auto& c : KCas) {
    uint32_t LDelai = 0;
    bool LFermee = false;
    TCvBDBoutons LBoutons;
    TContenuVu LVu;
    TRepondeurMessagesSimples r([&](TCvCustomBoiteDeDialogue* b) {
      LBoutons = b->Boutons();
      LVu = ContenuDe(b);
      // The box's base class isn't converted to the interface directly: the cast goes through
      // QWidget and then across to IInterface on the actual object, which is then asked for
      // IDelai.
      IPtr<IDelai> d = Supports<IDelai>(dynamic_cast<IInterface*>(static_cast<QWidget*>(b)));
      // Leaves LDelai at 0 and LFermee false, so a box without a delay fails the checks below
      // instead of crashing here.
      if (!d) return;
      LDelai = d->GetDelai();
      // Expires the delay directly, so the test doesn't spend the 5 or 10 seconds.
      d->ExpirerDelai();  // the test clock reaches the delay
      // Read before the responder closes the box itself, so true can only come from the expiry.
      LFermee = !b->isVisible();
    });
    // An expired box returns 0, since no button was chosen.
    EXPECT_EQ(MessageSimpleTemporise(u"m", u"t", c.Delai, c.Genre, c.Boutons, 1), 0) << c.Delai;
    EXPECT_EQ(r.Vus, 1);
    EXPECT_EQ(LDelai, static_cast<uint32_t>(c.Delai));
    EXPECT_TRUE(LFermee);
    EXPECT_EQ(LBoutons, BoutonsMessageSimple(static_cast<uint16_t>(c.Boutons)));
    EXPECT_EQ(LVu.Texte, u"m");
    // Kind 2 is the skinned dialog, whose frame gets no title.
    EXPECT_EQ(LVu.Titre, c.Genre == 2 ? u"" : u"t");
  }
}

}  // namespace
}  // namespace tessaron
