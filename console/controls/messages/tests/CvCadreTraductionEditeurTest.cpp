// Translatable pages offscreen: the kind checked against the possibilities
// (the first possible one built), the content carried from one box to the
// next, the mascot box's designing edit, and the help service: pages from
// the named resources, titles for the hints, errors traced and never raised,
// a title panel's help button showing the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/messages/CvCadreTraductionEditeur.h"
#include "console/controls/messages/CvMessages.h"
#include "console/controls/messages/CvZorbelinEditeur.h"
#include "console/controls/messages/ImplZorbelin.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

// Built with neither parent nor skin, as a standalone editor; the QApplication has to exist before
// any widget is made.
std::unique_ptr<TCvTraductionEditeur> EditeurAutonome() {
  essai::ApplicationQt();
  return std::unique_ptr<TCvTraductionEditeur>(
      CreerComposant<TCvTraductionEditeur>(nullptr, nullptr, true));
}

std::string PageTraduction(std::string_view AType, std::string_view APossibilites) {
  return "object Aide: TCvTraductionEditeur\r\n"
         "  Titre = 'Les cong'#233's'\r\n"
         "  TypeCourant = " +
         std::string(AType) +
         "\r\n"
         "  TexteRiche = '<p>Vacances</p>'\r\n" +
         std::string(APossibilites) + "end\r\n";
}

// Each case gives the kind the page asks for, the kinds it allows and the kind expected. In the
// first, CvBoite is refused and confirmation is the one allowed, so CvConfirmation is built. In
// the third, help is switched off and nothing else is switched on, which gives CvAucun. The last
// has no possibility lines and still gets CvAide, so help is possible unless a page refuses it.
TEST(TraductionEditeur, UnTypeImpossibleSeMontreDansLePremierPossible) {
  struct TCas {
    std::string_view Type;
    std::string_view Possibilites;
    TCvTypeEditeur Attendu;
  } const KCas[] = {
      {"CvBoite",
       "  Boite.Possible = False\r\n  Confirmation.Possible = True\r\n  Aide.Possible = False\r\n",
       CvConfirmation},
      {"CvAide", "  Aide.Possible = False\r\n  Information.Possible = True\r\n", CvInformation},
      {"CvBoite", "  Aide.Possible = False\r\n", CvAucun},
      {"CvBoite", "  Boite.Possible = True\r\n  Boite.Boutons = [CvBOK]\r\n", CvBoite},
      {"CvAide", "", CvAide},
  };
  // A fresh editor per case keeps the possibilities of one page from reaching the next.
  for (const TCas& c : KCas) {
    auto e = EditeurAutonome();
    const std::optional<TPageAide> p = LirePageAide(PageTraduction(c.Type, c.Possibilites));
    ASSERT_TRUE(p);
    e->ChargerPage(*p);
    EXPECT_EQ(e->TypeCourant(), c.Attendu) << c.Type << " " << c.Possibilites;
    // The frame and its text are expected even for CvAucun, where there is no box to hold them.
    ASSERT_NE(e->Cadre(), nullptr);
    EXPECT_TRUE(e->Cadre()->Editeur()->toPlainText().contains("Vacances"));
    EXPECT_EQ(e->Boite() == nullptr, c.Attendu == CvAucun);
    if (e->Boite()) {
      EXPECT_EQ(e->Boite()->objectName(), "BoiteDialogue");
      EXPECT_EQ(e->Cadre()->TypeEditeur(), c.Attendu);
    }
  }
}

// The buttons follow the list for the current kind, both when a page is loaded and when the list
// is replaced later. CvBOK, absent from the page, must not appear as an extra.
TEST(TraductionEditeur, LesBoutonsDeLaPageVontALaBoite) {
  auto e = EditeurAutonome();
  e->ChargerPage(*LirePageAide(PageTraduction(
      "CvConfirmation",
      "  Confirmation.Possible = True\r\n  Confirmation.Boutons = [CvBYes, CvBNo]\r\n")));
  ASSERT_NE(dynamic_cast<TCvConfirmation*>(e->Boite()), nullptr);
  EXPECT_TRUE(e->Boite()->Bouton(CvBYes) && e->Boite()->Bouton(CvBNo));
  EXPECT_EQ(e->Boite()->Bouton(CvBOK), nullptr);
  // Buttons changed for the current kind go to its box.
  e->SetPossibilite(CvConfirmation, {true, {CvBCancel}});
  EXPECT_NE(e->Boite()->Bouton(CvBCancel), nullptr);
  // The new list replaces the old one rather than adding to it, so CvBYes is gone once CvBCancel
  // arrives.
  EXPECT_EQ(e->Boite()->Bouton(CvBYes), nullptr);
}

// Changing the kind replaces the box, so the caption and the text have to be taken from the old
// one first. Both are altered directly on the widgets after SetTitre and SetTexteRiche; the test
// would fail if the editor carried over the values it was last given.
TEST(TraductionEditeur, DeBoiteAAideLeTexteEtLeTitreSuivent) {
  auto e = EditeurAutonome();
  EXPECT_EQ(e->TypeCourant(), CvAide);
  // CvBoite has to be made possible first, otherwise the request for it would not be granted.
  e->SetPossibilite(CvBoite, {true, {CvBFermer}});
  e->SetTypeCourant(CvBoite);
  ASSERT_EQ(e->TypeCourant(), CvBoite);
  e->SetTitre(u"Titre initial");
  e->SetTexteRiche(u"<p>Le texte</p>");
  // What the box holds now is what is carried over.
  e->Boite()->SetCaption(u"Titre modifi\u00E9");
  e->Cadre()->Editeur()->append("Ajout");
  e->SetTypeCourant(CvAide);
  // The cast proves that a help box was built, and gives access to the Caption that knows the
  // designing edit.
  auto* z = dynamic_cast<TCvZorbelinEditeur*>(e->Boite());
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->Caption(), u"Titre modifi\u00E9");
  EXPECT_EQ(e->Titre(), u"Titre modifi\u00E9");
  const QString t = e->Cadre()->Editeur()->toPlainText();
  EXPECT_TRUE(t.contains("Le texte") && t.contains("Ajout")) << t.toStdString();
  EXPECT_EQ(e->Cadre()->TypeEditeur(), CvAide);
}

// With a parent, the box is a child widget and not a window of its own. The component and its box
// must keep the same size after each change, whether it comes from the page header or from the
// editor's width.
TEST(TraductionEditeur, EmbarqueLaBoiteRemplitLeComposant) {
  essai::ApplicationQt();
  QWidget LFenetre;
  auto* e = CreerComposant<TCvTraductionEditeur>(&LFenetre);
  e->SetParent(&LFenetre);
  ASSERT_NE(e->Boite(), nullptr);
  EXPECT_EQ(e->Boite()->parentWidget(), e);
  EXPECT_FALSE(e->Boite()->isWindow());
  e->SetHeader({2880, 1440});
  EXPECT_EQ(e->size(), e->Boite()->size());
  EXPECT_EQ(e->Boite()->geometry(), e->rect());
  e->SetLargeurEditeur(250);
  EXPECT_EQ(e->LargeurEditeur(), 250);
  EXPECT_EQ(e->size(), e->Boite()->size());
  // Without a box, the frame fills the component.
  e->SetPossibilite(CvAide, {false, {CvBFermer}});
  EXPECT_EQ(e->TypeCourant(), CvAucun);
  EXPECT_EQ(e->Boite(), nullptr);
  ASSERT_NE(e->Cadre(), nullptr);
  EXPECT_EQ(e->Cadre()->parentWidget(), e);
}

// Goes from viewing to designing and back. The edit must start with the current caption, supply
// the caption while it exists, and leave its text in the title when it is removed.
TEST(ZorbelinEditeur, LEditionDuTitreEnConception) {
  essai::ApplicationQt();
  std::unique_ptr<TCvZorbelinEditeur> z(
      CreerComposant<TCvZorbelinEditeur>(nullptr, UStringView(), nullptr, CvMVisualisation));
  z->SetCaption(u"Aide");
  z->resize(400, 300);
  EXPECT_EQ(z->EditionTitre(), nullptr);
  EXPECT_EQ(z->CadreEditeur()->TypeEditeur(), CvAide);
  z->SetMode(CvMConception);
  ASSERT_NE(z->EditionTitre(), nullptr);
  EXPECT_EQ(z->CadreEditeur()->Mode(), CvMConception);
  EXPECT_EQ(z->EditionTitre()->text(), "Aide");
  // The position is computed from the title panel's actual geometry, so the test does not depend
  // on the font or on the box's borders.
  const QRect p = z->Titre()->geometry();
  EXPECT_EQ(z->EditionTitre()->geometry(),
            QRect(p.left() + 24, p.top() + 2, p.width() - 32, p.height() - 2));
  z->EditionTitre()->setText("Aide revue");
  EXPECT_EQ(z->Caption(), u"Aide revue");
  z->SetMode(CvMVisualisation);
  EXPECT_EQ(z->EditionTitre(), nullptr);
  EXPECT_EQ(z->Caption(), u"Aide revue");
}

// Warnings of the toolkit, caught for the time of a test.
std::vector<std::string>& TracesZorbelin() {
  // Kept static because the message handler below is a plain function pointer: its lambda can
  // capture nothing, so it could not reach a member of the fixture.
  static std::vector<std::string> LTraces;
  return LTraces;
}

// Gives each test a new service and an empty list of traces. The previous message handler is kept
// in FPrecedent and put back by TearDown.
class ServiceZorbelin : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    TracesZorbelin().clear();
    FPrecedent =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& AMessage) {
          TracesZorbelin().push_back(AMessage.toStdString());
        });
    // SetUp runs before each test, while the resources belong to the whole process; the static
    // initialiser registers them once.
    static const bool LEnregistre = [] {
      TRessourcesNommees::EnregistrerTexte(
          "EssaiZorbelinPage",
          PageTraduction("CvAide",
                         "  Header.LargeurPage = 4320\r\n  Header.HauteurPage = 2880\r\n"));
      // Differs from a good page by its class, its malformed title and its missing "end". The
      // tests expect neither a title nor a box from it.
      TRessourcesNommees::EnregistrerTexte("EssaiZorbelinAbimee",
                                           "object Aide: TForm\r\n  Titre = 'x'#2a\r\n");
      return true;
    }();
    (void)LEnregistre;
  }
  void TearDown() override {
    qInstallMessageHandler(FPrecedent);
    // As the program does at its end: the queue of message boxes goes first.
    TSingletonPileMessagesEnAttente::Finaliser();
  }
  // Looks for a fragment, because a trace also holds the operation and the error text around the
  // identifier.
  bool Trace(std::string_view AMorceau) const {
    for (const std::string& t : TracesZorbelin())
      if (t.find(AMorceau) != std::string::npos) return true;
    return false;
  }
  QtMessageHandler FPrecedent = nullptr;
  IPtr<TZorbelin> FService = Nouveau<TZorbelin>();
};

// A good page gives its title without a trace; a damaged or absent one gives an empty title and a
// trace naming it.
TEST_F(ServiceZorbelin, TitreDesBulles) {
  struct TCas {
    std::u16string_view Identifiant;
    std::u16string_view Titre;
    bool Tracee;
  } const KCas[] = {
      {u"EssaiZorbelinPage", u"Les cong\u00E9s", false},
      {u"EssaiZorbelinAbimee", u"", true},
      {u"EssaiZorbelinAbsente", u"", true},
  };
  for (const TCas& c : KCas) {
    TracesZorbelin().clear();
    // Starts from a text that is not empty, so the empty results show that TitreAide clears what
    // it was given.
    UString t = u"ancien";
    FService->TitreAide(c.Identifiant, t);
    EXPECT_EQ(t, c.Titre) << VersUtf8(c.Identifiant);
    EXPECT_EQ(Trace(VersUtf8(c.Identifiant)), c.Tracee) << VersUtf8(c.Identifiant);
  }
}

// A damaged page, an absent one and an empty identifier must all return 0 without opening a box.
TEST_F(ServiceZorbelin, SansPageRienNEstMontre) {
  bool LMontre = false;
  // Should a box open, its modal loop would run this callback, which notes the box and closes it
  // so that the test does not hang. Otherwise the callback waits for processEvents below and finds
  // no modal widget.
  QTimer::singleShot(0, [&] {
    LMontre = QApplication::activeModalWidget() != nullptr;
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  EXPECT_EQ(FService->AfficherAide(u"EssaiZorbelinAbsente"), 0);
  EXPECT_EQ(FService->AfficherAide(u"EssaiZorbelinAbimee"), 0);
  EXPECT_EQ(FService->AfficherAide(u""), 0);
  EXPECT_TRUE(Trace("EssaiZorbelinAbsente"));
  EXPECT_TRUE(Trace("EssaiZorbelinAbimee"));
  QApplication::processEvents();
  EXPECT_FALSE(LMontre);
}

TEST_F(ServiceZorbelin, LeBoutonAideDUnTitreMontreLaPage) {
  // The title panel is given no pointer to the service; this registration under IZorbelin is how
  // it finds it, for the hint as well as for the click.
  TInscriptionExtensions LInscription(IZorbelin::IID, IPtr<IZorbelin>(FService));
  QWidget LParent;
  auto* LTitre = new TCvPanelTitre(&LParent);
  LTitre->setGeometry(0, 0, 300, 22);
  LTitre->SetBoutonAide(true);
  LTitre->SetIdentifiantAide(u"EssaiZorbelinPage");
  EXPECT_EQ(LTitre->HintBoutonAide(), u"Les cong\u00E9s");
  UString LCaption, LTexte;
  QSize LTaille;
  // Posted before the click because Click does not return until the box is closed. The callback
  // runs inside the modal loop and copies what it needs into locals, as the box may be gone
  // afterwards.
  QTimer::singleShot(0, [&] {
    auto* z = dynamic_cast<TCvZorbelinEditeur*>(QApplication::activeModalWidget());
    if (!z) return;
    LCaption = z->Caption();
    LTexte = DepuisQString(z->CadreEditeur()->Editeur()->toPlainText());
    LTaille = z->CadreEditeur()->size();
    QTest::mouseClick(z->Bouton(CvBFermer), Qt::LeftButton);
  });
  LTitre->Bouton(btAide)->Click();
  EXPECT_EQ(LCaption, u"Les cong\u00E9s");
  EXPECT_EQ(LTexte, u"Vacances");
  // 4320 x 2880 twips: three inches by two.
  const int d = LParent.logicalDpiY();
  // With 1440 twips to the inch, 4320 / 1440 = 3 and 2880 / 1440 = 2; at 96 dots per inch the
  // frame is 288 x 192 pixels.
  EXPECT_EQ(LTaille, QSize(3 * d, 2 * d));
  // The same through the service, with its result.
  QTimer::singleShot(0, [&] {
    if (auto* z = dynamic_cast<TCvZorbelinEditeur*>(QApplication::activeModalWidget()))
      QTest::mouseClick(z->Bouton(CvBFermer), Qt::LeftButton);
  });
  EXPECT_EQ(FService->AfficherAide(u"EssaiZorbelinPage"), mrOk);
}

}  // namespace
}  // namespace tessaron
