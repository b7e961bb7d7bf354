// Message boxes with choices: the frame's lay-out (widths, the spacing of
// texts and choices, the bottom check box held down to the minimum height,
// the scroll bar past the maximum), the named choices (positions, visible
// ones, radio groups), the delegate on a box without the frame, the four box
// classes' buttons and captions.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <memory>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/messages/CvMessages.h"
#include "console/controls/messages/CvMessagesNCheckBox.h"
#include "console/controls/messages/CvSkinCadreNCheckBox.h"
#include "console/controls/saisies/CvCheckBox.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InformationApplication.h"

namespace tessaron {
namespace {

// Forty lines: taller than the maximum height.
UString TexteLongNCheckBox() {
  // Each pass adds a line ending in a newline, so the height comes from the forty breaks and not
  // from wrapping; the text overflows 418 pixels at the narrow width and at the wide one.
  UString t;
  for (int i = 0; i < 40; ++i) t += u"Une ligne du message\n";
  return t;
}

// The tests act on the box through INCheckBoxable and then read the resulting geometry and state
// straight from the frame's widgets. The box is built but not shown by the fixture, so sizes are
// checked without a modal loop.
class MessagesNCheckBox : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt requires the application object before any widget is built, so this comes ahead of the
    // box.
    essai::ApplicationQt();
    FBoite.reset(CreerComposant<TCvConfirmationNCheckBox>(nullptr));
    FCadre = FBoite->NCheckBox().Cadre();
    // A fatal failure here makes the test framework skip the test body, so the tests may use
    // FCadre without testing it again.
    ASSERT_NE(FCadre, nullptr);
  }
  void TearDown() override {
    FBoite.reset();
    // The pending queue is shared by the whole process; finalising it keeps one test's queue from
    // reaching the next.
    TSingletonPileMessagesEnAttente::Finaliser();
  }
  INCheckBoxable& Choix() { return *FBoite; }
  // First row below the widget, in its parent's coordinates: y 10 and height 20 give 30, where
  // Qt's own bottom() on the rectangle would give 29. Gaps can thus be added to it directly.
  static int32_t Bas(const QWidget* w) { return w->y() + w->height(); }

  std::unique_ptr<TCvConfirmationNCheckBox> FBoite;
  // Borrowed from FBoite, so it dangles once TearDown resets the box.
  TFrameNCheckBox* FCadre = nullptr;
};

// A short text leaves the frame at its minimum height. The label keeps 15 pixels free on both
// sides: 418 - 30 = 388 wide, from x 15 to 403.
TEST_F(MessagesNCheckBox, UnSeulTexteDonneUnCadreDe418AuMoins118EtLaBoiteALaTaille) {
  Choix().SetTexteMessage(u"Le fichier a été enregistré.");
  EXPECT_EQ(FCadre->width(), 418);
  EXPECT_EQ(FCadre->height(), 118);
  EXPECT_TRUE(FCadre->ScrollBar()->isHidden());
  EXPECT_EQ(FCadre->LabelMessage()->width(), 418 - 30);
  EXPECT_EQ(FCadre->LabelMessage()->x(), 15);
  EXPECT_EQ(FBoite->ClientWidth(), 418);
  EXPECT_EQ(FBoite->ClientHeight(), 118);
  EXPECT_EQ(Choix().GetTexteMessage(), u"Le fichier a été enregistré.");
  EXPECT_EQ(Choix().GetLargeur(), 418);
  EXPECT_EQ(Choix().GetHauteurMin(), 118);
  EXPECT_EQ(Choix().GetHauteurMax(), 418);
}

TEST_F(MessagesNCheckBox, LesTextesSEspacentDe15EtLesChoixRemontentDe7PuisLaissent5) {
  Choix().SetHauteurMin(0);  // the bottom check box right under the choices
  Choix().SetTitreMessage(u"Enregistrement");
  Choix().SetTexteMessage(u"Le fichier a été enregistré.");
  Choix().AjouterUneCheckBox(u"Ouvrir le dossier", 1, u"ouvrir", -1, false, nullptr);
  Choix().SetTexteCheckBoxBas(u"Ne plus afficher ce message");
  const QLabel* t = FCadre->LabelTitreMessage();
  const QLabel* m = FCadre->LabelMessage();
  EXPECT_EQ(t->y(), 0);
  EXPECT_GT(t->height(), 0);
  EXPECT_EQ(m->y(), Bas(t) + 15);
  // The question was given no text: its label is hidden and takes no spacing, which is why the
  // choices are measured from the message below.
  EXPECT_TRUE(FCadre->LabelTitreQuestion()->isHidden());
  const QWidget* p = FCadre->PanelCheckBox();
  ASSERT_FALSE(p->isHidden());
  // The usual 15 less the 7 the choices move up: a net gap of 8 pixels under the message.
  EXPECT_EQ(p->y(), Bas(m) + 15 - 7);
  EXPECT_EQ(p->x(), 30);
  const QWidget* b = FCadre->CheckBoxBas();
  EXPECT_EQ(b->y(), Bas(p) + 5);
  EXPECT_EQ(b->x(), 7);
  // With the minimum at 0 and the content under the maximum, the frame ends exactly where the
  // bottom check box does.
  EXPECT_EQ(FCadre->height(), Bas(b));
  EXPECT_EQ(FCadre->PanelMessages()->height(), Bas(b));
  // The choice indented by its level, its panel ending 2 pixels short.
  const QWidget* c = FCadre->GetChoixCBRB(u"ouvrir");
  ASSERT_NE(c, nullptr);
  // 8 pixels for each level: level 1 gives 8 here, and a level 2 choice sits at 16 in a later
  // test.
  EXPECT_EQ(c->x(), 8);
  EXPECT_EQ(p->height(), c->height() + 2);
}

TEST_F(MessagesNCheckBox, LaCaseDuBasDUnMessageCourtTientAuBasDeLaHauteurMinimale) {
  Choix().SetTexteMessage(u"Court.");
  Choix().SetTexteCheckBoxBas(u"Ne plus afficher ce message");
  const TCvSkinCheckBox* b = FCadre->CheckBoxBas();
  ASSERT_FALSE(b->isHidden());
  EXPECT_EQ(b->Font().Size(), 9);
  EXPECT_EQ(b->y(), 118 - b->height() - 4);
  // Strictly below the place the normal flow would give it, so it is the minimum height that
  // pushed it down.
  EXPECT_GT(b->y(), Bas(FCadre->LabelMessage()) + 15);
  // The content ends with the check box, at 114; the last 4 pixels of the 118 stay free under it.
  EXPECT_EQ(FCadre->PanelMessages()->height(), 118 - 4);
  EXPECT_EQ(FCadre->height(), 118);  // never under the minimum
}

// The choice is added before the long text, so it is first laid out at the full width and has to
// be narrowed when the bar appears.
TEST_F(MessagesNCheckBox, UnContenuTropHautMontreLaBarreEtSaPositionRemonteLesTextes) {
  Choix().AjouterUneCheckBox(u"Une case", 0, u"c", -1, false, nullptr);
  Choix().SetTexteMessage(TexteLongNCheckBox());
  const TCvbsSkinScrollBar* s = FCadre->ScrollBar();
  ASSERT_FALSE(s->isHidden());
  EXPECT_EQ(s->x(), 400);
  EXPECT_EQ(s->width(), 19);
  EXPECT_EQ(s->height(), 418);
  EXPECT_EQ(FCadre->LabelMessage()->width(), 367);
  // The choices start at x 30, 15 further right than the texts, and lose those 15 pixels of width:
  // 367 - 15 = 352.
  EXPECT_EQ(FCadre->PanelCheckBox()->width(), 367 - 15);
  EXPECT_EQ(FCadre->GetChoixCBRB(u"c")->width(), 367 - 15);  // re-wrapped
  EXPECT_EQ(FCadre->height(), 418);
  EXPECT_EQ(FBoite->ClientHeight(), 418);
  EXPECT_EQ(FCadre->width(), 418);
  const int32_t LContenu = FCadre->PanelMessages()->height();
  EXPECT_GT(LContenu, 418);
  // The range is the hidden part of the content: at the maximum value the content's last row meets
  // the frame's bottom edge.
  EXPECT_EQ(s->maximum(), LContenu - 418);
  EXPECT_EQ(s->value(), 0);
  FCadre->ScrollBar()->setValue(30);
  EXPECT_EQ(FCadre->PanelMessages()->y(), -30);
  // Short again: the bar goes, the texts widen back.
  Choix().SetTexteMessage(u"Court.");
  EXPECT_TRUE(s->isHidden());
  EXPECT_EQ(FCadre->LabelMessage()->width(), 388);
  EXPECT_EQ(FCadre->GetChoixCBRB(u"c")->width(), 388 - 15);
  // The offset of -30 left by the scrolling must be undone with the bar, or the short text would
  // stay partly above the frame.
  EXPECT_EQ(FCadre->PanelMessages()->y(), 0);
  EXPECT_EQ(FCadre->height(), 118);
}

// The order is built by insertion: Premier alone, then r after it because position 5 exceeds the
// count, then voir put at 0, giving voir, Premier, r.
TEST_F(MessagesNCheckBox, LesChoixSeRangentALeurPositionEtPrennentLeurTexteSansNom) {
  Choix().AjouterUneCheckBox(u"Premier", 0, u"", -1, true, nullptr);
  Choix().AjouterUnRadioButton(u"Deuxième", 2, u"r", 5, false, nullptr);  // beyond: appended
  Choix().AjouterUnBouton(u"Voir", u"voir", 0, nullptr);                  // first
  // This choice answers to its caption, which serves as its name in the calls below.
  ASSERT_NE(FCadre->GetChoixCBRB(u"Premier"), nullptr);
  EXPECT_EQ(FCadre->GetChoixCBRB(u"inconnu"), nullptr);
  EXPECT_TRUE(Choix().GetCheckBoxChecked(u"Premier"));
  EXPECT_FALSE(Choix().GetCheckBoxChecked(u"inconnu"));
  EXPECT_EQ(Choix().GetNbCheckBox(), 3u);
  const std::vector<UString> LAttendus{u"voir", u"Premier", u"r"};
  int32_t y = 0;
  for (uint32_t i = 0; i < LAttendus.size(); ++i) {
    SCOPED_TRACE(i);
    // The interface counts from 1 while the loop counts from 0, hence the + 1.
    EXPECT_EQ(Choix().GetNomIemeCheckBoxVisible(i + 1), LAttendus[i]);
    const QWidget* c = FCadre->GetChoixCBRB(LAttendus[i]);
    EXPECT_EQ(c->y(), y);
    // Choices are stacked with 4 pixels between them, so the second is expected at the first one's
    // height plus 4.
    y += c->height() + 4;
  }
  EXPECT_EQ(FCadre->GetChoixCBRB(u"r")->x(), 16);
  EXPECT_EQ(FCadre->GetChoixCBRB(u"voir")->x(), 0);
  // A check box is as wide as the panel leaves it, its caption wrapped.
  const QWidget* p = FCadre->PanelCheckBox();
  // The message width less the choices' own indent: 418 - 30 - 15 = 373.
  EXPECT_EQ(p->width(), 418 - 30 - 15);
  EXPECT_EQ(FCadre->GetChoixCBRB(u"Premier")->width(), p->width());
  // Removal: the panel hidden once the last goes.
  for (const UString& n : LAttendus) Choix().SupprimerUnRadioButton(n);
  // The single removal method took out a button, a check box and a radio button alike: it goes by
  // name, not by kind.
  EXPECT_EQ(Choix().GetNbCheckBox(), 0u);
  EXPECT_TRUE(p->isHidden());
  Choix().SupprimerUneCkeckBox(u"inconnu");  // nothing
}

// The box is not on screen here, so a choice counts as visible unless it was itself hidden; Qt's
// isVisible() would be false for all three.
TEST_F(MessagesNCheckBox, LeIemeChoixVisibleSauteLesCachesEtZeroNeDonneRien) {
  Choix().AjouterUneCheckBox(u"A", 0, u"A", -1, false, nullptr);
  Choix().AjouterUneCheckBox(u"B", 0, u"B", -1, false, nullptr);
  Choix().AjouterUneCheckBox(u"C", 0, u"C", -1, false, nullptr);
  FCadre->GetChoixCBRB(u"A")->hide();
  EXPECT_EQ(Choix().GetNbCheckBox(), 2u);
  // B moves up to rank 1 once A is hidden. Valid ranks run from 1 to the visible count, 2 here, so
  // 0 and 3 below fall outside.
  EXPECT_EQ(Choix().GetNomIemeCheckBoxVisible(1), u"B");
  EXPECT_EQ(Choix().GetNomIemeCheckBoxVisible(2), u"C");
  EXPECT_EQ(Choix().GetNomIemeCheckBoxVisible(0), u"");
  EXPECT_EQ(Choix().GetNomIemeCheckBoxVisible(3), u"");
}

TEST_F(MessagesNCheckBox, LeGroupeNeVautQuePourLesBoutonsRadio) {
  Choix().AjouterUneCheckBox(u"Case", 0, u"case", -1, false, nullptr);
  Choix().AjouterUnRadioButton(u"Radio 1", 0, u"r1", -1, true, nullptr);
  Choix().AjouterUnRadioButton(u"Radio 2", 0, u"r2", -1, false, nullptr);
  Choix().SetCheckBoxGroupe(u"case", 4);
  // The group 4 just set on a check box is dropped, and it reads 0 as an unknown name does.
  EXPECT_EQ(Choix().GetCheckBoxGroupe(u"case"), 0u);
  EXPECT_EQ(Choix().GetCheckBoxGroupe(u"inconnu"), 0u);
  Choix().SetCheckBoxGroupe(u"r2", 3);
  EXPECT_EQ(Choix().GetCheckBoxGroupe(u"r2"), 3u);
  // Different groups no longer exclude each other.
  Choix().SetCheckBoxChecked(u"r2", true);
  // r1 is still in group 0 and r2 is in group 3, so both are now checked.
  EXPECT_TRUE(Choix().GetCheckBoxChecked(u"r1"));
  Choix().SetCheckBoxGroupe(u"r2", 0);
  // Both are cleared first, so that the exclusion is tried from a known state after the return to
  // a common group. Checking r2 and then r1 must uncheck r2.
  Choix().SetCheckBoxChecked(u"r2", false);
  Choix().SetCheckBoxChecked(u"r1", false);
  Choix().SetCheckBoxChecked(u"r2", true);
  Choix().SetCheckBoxChecked(u"r1", true);
  EXPECT_FALSE(Choix().GetCheckBoxChecked(u"r2"));
}

TEST_F(MessagesNCheckBox, LeClicDUnChoixAppelleSonGestionnaireEtLActivationSeLitEtSEcrit) {
  int LClics = 0;
  // The handler refers to a local that ends with the test body, before TearDown destroys the box;
  // it is detached further down.
  Choix().AjouterUneCheckBox(u"Case", 0, u"case", -1, false, [&](QObject*) { ++LClics; });
  auto* c = dynamic_cast<TCvCustomCBRB*>(FCadre->GetChoixCBRB(u"case"));
  ASSERT_NE(c, nullptr);
  c->Click();
  EXPECT_EQ(LClics, 1);
  // Click() toggles the state as well as calling the handler.
  EXPECT_TRUE(Choix().GetCheckBoxChecked(u"case"));
  ASSERT_TRUE(Choix().GetCheckBoxOnClick(u"case"));
  Choix().SetCheckBoxOnClick(u"case", nullptr);
  EXPECT_FALSE(Choix().GetCheckBoxOnClick(u"case"));
  c->Click();
  // Still 1: the second click found no handler.
  EXPECT_EQ(LClics, 1);
  EXPECT_TRUE(Choix().GetCheckBoxEnabled(u"case"));
  Choix().SetCheckBoxEnabled(u"case", false);
  // Read on the widget itself, to show that the interface's setting reaches the control.
  EXPECT_FALSE(c->isEnabled());
  EXPECT_FALSE(Choix().GetCheckBoxEnabled(u"inconnu"));
  // The bottom check box's state, through the interface.
  Choix().SetCheckBoxBasChecked(true);
  EXPECT_TRUE(FCadre->CheckBoxBas()->Checked());
  EXPECT_TRUE(Choix().GetCheckBoxBasChecked());
}

TEST_F(MessagesNCheckBox, UneLargeurNouvelleReplieTextesEtChoix) {
  Choix().SetTexteMessage(u"Message.");
  Choix().AjouterUneCheckBox(
      u"Une case au texte assez long pour être replié sur deux lignes au moins", 0, u"c", -1, false,
      nullptr);
  // Set after the contents, so the existing label and choice must be laid out again: 200 - 30 =
  // 170 for the text, 170 - 15 = 155 for the choice.
  Choix().SetLargeur(200);
  EXPECT_EQ(FCadre->width(), 200);
  EXPECT_EQ(FBoite->ClientWidth(), 200);
  EXPECT_EQ(FCadre->LabelMessage()->width(), 170);
  EXPECT_EQ(FCadre->GetChoixCBRB(u"c")->width(), 155);
}

TEST_F(MessagesNCheckBox, LaBoiteMontreeGardeLesChoixCochesApresSaFermeture) {
  Choix().SetTexteMessage(u"Supprimer les absences sélectionnées ?");
  Choix().AjouterUneCheckBox(u"Prévenir les familles", 0, u"prevenir", -1, false, nullptr);
  Choix().SetTexteCheckBoxBas(u"Ne plus demander");
  bool LCadreVisible = false;
  // Armed before Afficher, which blocks until the box closes; the zero delay makes the callback
  // run inside the modal loop.
  QTimer::singleShot(0, FBoite.get(), [&] {
    // Recorded now and checked after the loop, when the box is no longer on screen.
    LCadreVisible = FCadre->isVisible() && FCadre->GetChoixCBRB(u"prevenir")->isVisible();
    dynamic_cast<TCvCustomCBRB*>(FCadre->GetChoixCBRB(u"prevenir"))->Click();
    FCadre->CheckBoxBas()->Click();
    // Closes the box and so ends the loop; without it Afficher would not return.
    FBoite->Bouton(CvBYes)->DoClick();
  });
  FBoite->Afficher(true);
  EXPECT_TRUE(LCadreVisible);
  EXPECT_EQ(TCvCustomBoiteDeDialogue::ResultatBouton(FBoite->DernierBouton()), mrYes);
  // The choices live in the frame, which FBoite still owns after closing, so the caller can read
  // the answers then.
  EXPECT_TRUE(Choix().GetCheckBoxChecked(u"prevenir"));
  EXPECT_TRUE(Choix().GetCheckBoxBasChecked());
}

// A box whose frame is not TFrameNCheckBox: every operation ignored.
TEST(MessagesNCheckBoxSansCadre, ToutEstIgnoreEtLesLecturesSontVides) {
  essai::ApplicationQt();
  std::unique_ptr<TCvConfirmationNCheckBox> b(CreerComposant<TCvConfirmationNCheckBox>(nullptr));
  // Leaves the box without a frame of the expected class, while its interface stays callable.
  b->SetClassOfCadre(nullptr);
  INCheckBoxable& i = *b;
  i.SetTexteMessage(u"Rien");
  // Added as checked, so that the false read below shows the choice was dropped and not merely
  // unchecked.
  i.AjouterUneCheckBox(u"A", 0, u"A", -1, true, nullptr);
  i.SetLargeur(100);
  EXPECT_EQ(i.GetTexteMessage(), u"");
  EXPECT_EQ(i.GetNbCheckBox(), 0u);
  EXPECT_FALSE(i.GetCheckBoxChecked(u"A"));
  EXPECT_EQ(i.GetLargeur(), 0);
  EXPECT_FALSE(i.GetCheckBoxOnClick(u"A"));
  EXPECT_EQ(i.GetNomIemeCheckBoxVisible(1), u"");
  // These tests do without the fixture and so finalise the queue themselves.
  TSingletonPileMessagesEnAttente::Finaliser();
}

// Information service with a fixed product name and version, so that the whole caption can be
// compared as text. The version passed in is ignored.
class TInformationApplicationNCheckBoxEssai : public TObjetInterfacable,
                                              public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationNCheckBoxEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationNCheckBoxEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron Admin"; }
  UString VersionEnTexte(const TypeVersion&) override { return u"2026.1"; }
};

TEST(MessagesNCheckBoxBoites, BoutonsBoutonFermerDuTitreEtLegendes) {
  essai::ApplicationQt();
  // The plain captions below depend on no service being registered, so one left by another test
  // stops this one here.
  ASSERT_EQ(GetInformationApplication(), nullptr);
  {
    std::unique_ptr<TCvConfirmationNCheckBox> c(CreerComposant<TCvConfirmationNCheckBox>(nullptr));
    EXPECT_EQ(c->Caption(), u"Confirmation");  // no program name without the service
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(c->Boutons(), (TCvBDBoutons{CvBYes, CvBNo}));
    std::unique_ptr<TCvInformationNCheckBox> i(
        CreerComposant<TCvInformationNCheckBox>(nullptr, TCvBDBoutons{CvBRetry}, nullptr));
    EXPECT_EQ(i->Caption(), u"Information");
    // The close button is appended to the caller's list: Retry alone becomes Retry then Fermer,
    // yet the title shows no close button.
    EXPECT_EQ(i->Boutons(), (TCvBDBoutons{CvBRetry, CvBFermer}));
    EXPECT_FALSE(i->BoutonFermerTitre());
    EXPECT_NE(i->Bouton(CvBRetry), nullptr);
    std::unique_ptr<TCvZorbelinNCheckBox> z(
        CreerComposant<TCvZorbelinNCheckBox>(nullptr, nullptr, u"Zorbelin"));
    EXPECT_EQ(z->Caption(), u"Zorbelin");
    EXPECT_EQ(z->Boutons(), (TCvBDBoutons{CvBFermer}));
    EXPECT_TRUE(z->BoutonFermerTitre());
    std::unique_ptr<TCvSkinBoiteDeDialogueNCheckBox> s(
        CreerComposant<TCvSkinBoiteDeDialogueNCheckBox>(nullptr));
    EXPECT_TRUE(s->Boutons().EstVide());
    // Each is reached through the interface, with its frame.
    for (TCvCustomBoiteDeDialogue* b :
         std::vector<TCvCustomBoiteDeDialogue*>{c.get(), i.get(), z.get(), s.get()}) {
      // Asked from the common base class, so the interface is found at run time for each of the
      // four classes and not by a static conversion.
      const IPtr<INCheckBoxable> n =
          Supports<INCheckBoxable>(static_cast<TComposantInterfacable*>(b));
      ASSERT_NE(n, nullptr);
      ASSERT_NE(dynamic_cast<TFrameNCheckBox*>(b->Cadre()), nullptr);
      n->SetTexteMessage(u"Texte");
      EXPECT_EQ(b->ClientWidth(), 418);
    }
  }
  // The service is registered before the next two boxes are created, and their captions then carry
  // its product name and version.
  TInscriptionExtensions LInscription(
      IInformationApplication::IID,
      IPtr<IInterface>(Nouveau<TInformationApplicationNCheckBoxEssai>()));
  std::unique_ptr<TCvConfirmationNCheckBox> c(CreerComposant<TCvConfirmationNCheckBox>(nullptr));
  EXPECT_EQ(c->Caption(), u"Confirmation - Tessaron Admin 2026.1");
  std::unique_ptr<TCvInformationNCheckBox> i(CreerComposant<TCvInformationNCheckBox>(nullptr));
  EXPECT_EQ(i->Caption(), u"Information - Tessaron Admin 2026.1");
  TSingletonPileMessagesEnAttente::Finaliser();
}

}  // namespace
}  // namespace tessaron
