// Message boxes: their buttons, focus, Escape and results, their look and
// caption, the title icons drawn for them, and the queue of pending
// information boxes (shown at the idle pass in order, freed when closed, a
// waiting box sleeping until the visible message boxes are gone). Grabs of
// the three kinds skinned "Souris" go to artefacts/ beside the test program.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvFrame.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/messages/CvMessages.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/ImplGestionSkin.h"
#include "essais/CheminsEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"

namespace tessaron {
namespace {

// Answers each message box once it shows, from inside its modal loop, and
// records the boxes in the order they showed, with the focused control then.
class TRepondeurMessages : public QObject {
 public:
  using TReponse = std::function<void(TCvCustomMessage*)>;
  explicit TRepondeurMessages(TReponse AReponse) : FReponse(std::move(AReponse)) {
    qApp->installEventFilter(this);
  }
  ~TRepondeurMessages() override { qApp->removeEventFilter(this); }

  std::vector<TCvCustomMessage*> Vus;
  std::vector<QWidget*> Focalises;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::Show) return false;
    auto* m = dynamic_cast<TCvCustomMessage*>(AObjet);
    if (m == nullptr || !m->isWindow()) return false;
    Vus.push_back(m);
    QTimer::singleShot(0, m, [this, m] {
      Focalises.push_back(m->focusWidget());
      FReponse(m);
    });
    return false;
  }

 private:
  TReponse FReponse;
};

// Escape typed in the box, made the active window first as the user's
// click would (the key goes to its focused control).
void Echap(TCvCustomMessage* m) {
  QApplication::setActiveWindow(m);
  QWidget* LCible = QApplication::focusWidget();
  QTest::keyClick(LCible ? LCible : m, Qt::Key_Escape);
}

// Runs the console's loop (its idle passes included) until ACondition
// holds; false when a 10-second guard timer ended it instead, so that a
// fault fails the test rather than hangs it.
bool TournerJusqua(const std::function<bool()>& ACondition) {
  bool LGarde = false;
  QTimer t;
  t.setSingleShot(true);
  QObject::connect(&t, &QTimer::timeout, [&] { LGarde = true; });
  t.start(10000);
  AttendreEnTraitantEvenementsJusqua([&] { return LGarde || ACondition(); });
  return !LGarde;
}

TModalResult Resultat(const TCvCustomMessage& m) {
  return TCvCustomBoiteDeDialogue::ResultatBouton(m.DernierBouton());
}

// A frame with one line of text, for boxes that show something.
class TCadreMessageEssai : public TCvFrame {
 public:
  using TCvFrame::TCvFrame;

 protected:
  bool InitialiserDepuisRessource() override {
    auto* l = new QLabel(QStringLiteral("Le fichier des emplois du temps a été enregistré."), this);
    l->setGeometry(8, 8, 300, 20);
    resize(316, 40);
    return true;
  }
};

class Messages : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  void TearDown() override { TSingletonPileMessagesEnAttente::Finaliser(); }
};

// --- The icons drawn for the boxes ------------------------------------------

TEST(MessagesIcones, SontDesPngDe18SurTransparentsAuxCoinsEtDeLeurCouleur) {
  essai::ApplicationQt();
  struct TCas {
    const char16_t* Nom;
    bool Bleue;  // blue disc, else red
  };
  for (const TCas c :
       {TCas{u"MessageInformationIcone", true}, TCas{u"MessageConfirmationIcone", false}}) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    const std::unique_ptr<TCvPngImage> LPng = ChargerGraphique<TCvPngImage>(c.Nom);
    ASSERT_EQ(LPng->Width(), 18);  // a missing picture is a blank 2 x 2
    ASSERT_EQ(LPng->Height(), 18);
    const QImage i = LPng->ImagePourDessin();
    EXPECT_EQ(i.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(i.pixelColor(17, 17).alpha(), 0);
    const QColor LDisque = i.pixelColor(3, 9);  // left of the sign
    EXPECT_EQ(LDisque.alpha(), 255);
    EXPECT_EQ(LDisque.blue() > LDisque.red(), c.Bleue);
    EXPECT_EQ(i.pixelColor(9, 10), QColor(Qt::white));  // the sign's stem
  }
}

// --- Confirmation -----------------------------------------------------------

TEST_F(Messages, LaConfirmationProposeOuiFocaliseEtNonEtEchapRepondNon) {
  std::unique_ptr<TCvConfirmation> c(CreerComposant<TCvConfirmation>(nullptr));
  EXPECT_EQ(c->Boutons(), (TCvBDBoutons{CvBYes, CvBNo}));
  EXPECT_FALSE(c->EnFile());
  EXPECT_FALSE(c->Titre()->BoutonFermer());
  EXPECT_EQ(c->Titre()->Color(), KCouleurTitreConfirmation);
  EXPECT_NE(c->Titre()->Icone(), nullptr);
  ASSERT_NE(c->Bouton(CvBYes), nullptr);
  ASSERT_NE(c->Bouton(CvBNo), nullptr);
  EXPECT_EQ(c->Bouton(CvBYes)->Caption(), u"&Oui");
  EXPECT_EQ(c->Bouton(CvBNo)->Caption(), u"&Non");
  EXPECT_LT(c->Bouton(CvBYes)->x(), c->Bouton(CvBNo)->x());

  TRepondeurMessages r(Echap);
  c->Afficher(false);  // not queued: shown at once, even without waiting
  ASSERT_EQ(r.Vus.size(), 1u);
  EXPECT_EQ(r.Focalises.at(0), c->Bouton(CvBYes));
  EXPECT_EQ(c->DernierBouton(), CvBNo);
  EXPECT_EQ(Resultat(*c), mrNo);
  EXPECT_FALSE(c->isVisible());
}

TEST_F(Messages, UneConfirmationAuxBoutonsDonnesFocaliseOuiSinonRien) {
  struct TCas {
    TCvBDBoutons Boutons;
    TCvBDBouton Focalise;  // CvBAucun: none of the buttons
  };
  for (const TCas& k :
       {TCas{{CvBOK, CvBYes, CvBCancel}, CvBYes}, TCas{{CvBOK, CvBCancel}, CvBAucun}}) {
    std::unique_ptr<TCvConfirmation> c(
        CreerComposant<TCvConfirmation>(nullptr, k.Boutons, nullptr, nullptr));
    EXPECT_EQ(c->Boutons(), k.Boutons);
    TRepondeurMessages r(Echap);
    c->Afficher(true);
    ASSERT_EQ(r.Focalises.size(), 1u);
    if (k.Focalise != CvBAucun)
      EXPECT_EQ(r.Focalises[0], c->Bouton(k.Focalise));
    else
      EXPECT_TRUE(r.Focalises[0] != c->Bouton(CvBOK) && r.Focalises[0] != c->Bouton(CvBCancel));
  }
}

// --- Information and mascot -------------------------------------------------

// Escape, "&Fermer" and the title's close button all give mrOk.
TEST_F(Messages, LInformationNeProposeQueFermerEtToutesSesFermeturesDonnentOk) {
  struct TCas {
    const char* Nom;
    TRepondeurMessages::TReponse Fermer;
  };
  const TCas LCas[] = {
      {"Echap", Echap},
      {"Fermer",
       [](TCvCustomMessage* m) { QTest::mouseClick(m->Bouton(CvBFermer), Qt::LeftButton); }},
      {"croix du titre",
       [](TCvCustomMessage* m) {
         QTest::mouseClick(m->Titre()->Bouton(btFermer), Qt::LeftButton);
       }},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    std::unique_ptr<TCvInformation> i(CreerComposant<TCvInformation>(nullptr));
    EXPECT_EQ(i->Boutons(), TCvBDBoutons{CvBFermer});
    ASSERT_NE(i->Bouton(CvBFermer), nullptr);
    EXPECT_EQ(i->Bouton(CvBFermer)->Caption(), u"&Fermer");
    ASSERT_TRUE(i->Titre()->BoutonFermer());
    EXPECT_TRUE(i->EnFile());
    EXPECT_EQ(i->Titre()->Color(), KCouleurTitreInformation);
    EXPECT_NE(i->Titre()->Icone(), nullptr);
    TRepondeurMessages r(k.Fermer);
    i->Afficher(true);  // nothing else showing: at once
    ASSERT_EQ(r.Vus.size(), 1u);
    EXPECT_EQ(r.Focalises.at(0), i->Bouton(CvBFermer));
    EXPECT_EQ(Resultat(*i), mrOk);
    EXPECT_EQ(TSingletonPileMessagesEnAttente::GetPile().NombreEnAttente(), 0u);
  }
}

TEST_F(Messages, LaMascotteMontreSaQuatriemeImageEnIconeEtSAfficheAussitot) {
  std::unique_ptr<TCvZorbelin> z(CreerComposant<TCvZorbelin>(nullptr));
  EXPECT_EQ(z->Caption(), u"");
  EXPECT_EQ(z->Titre()->Color(), KCouleurTitreZorbelin);
  EXPECT_EQ(z->Boutons(), TCvBDBoutons{CvBFermer});
  EXPECT_TRUE(z->Titre()->BoutonFermer());
  EXPECT_FALSE(z->EnFile());

  auto* LIcone = dynamic_cast<const TBitmap*>(z->Titre()->Image().Graphic());
  ASSERT_NE(LIcone, nullptr);
  ASSERT_EQ(LIcone->Width(), 18);
  ASSERT_EQ(LIcone->Height(), 18);
  const std::unique_ptr<TBitmap> LBande = ChargerGraphique<TBitmap>(u"Zorbelin");
  ASSERT_EQ(LBande->Width(), 6 * 18);
  const QImage LAttendue = LBande->ImagePourDessin().copy(3 * 18, 0, 18, 18);
  const QImage LObtenue = LIcone->ImagePourDessin();
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x)
      ASSERT_EQ(LObtenue.pixel(x, y) & 0xFFFFFF, LAttendue.pixel(x, y) & 0xFFFFFF) << x << "," << y;
  EXPECT_NE(LAttendue, LBande->ImagePourDessin().copy(0, 0, 18, 18));  // not the first picture

  TRepondeurMessages r(Echap);
  z->Afficher(false);  // not queued
  EXPECT_EQ(r.Vus.size(), 1u);
  EXPECT_EQ(Resultat(*z), mrOk);
}

// The caption names the application by its registered information, else by
// the program's file name without folder nor extension.
class TInformationApplicationMessagesEssai : public TObjetInterfacable,
                                             public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationMessagesEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationMessagesEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron Admin"; }
  UString VersionEnTexte(const TypeVersion&) override { return u"2026.1"; }
};

TEST_F(Messages, LaLegendeNommeLApplicationSinonLeProgramme) {
  ASSERT_EQ(GetInformationApplication(), nullptr);
  {
    std::unique_ptr<TCvInformation> i(CreerComposant<TCvInformation>(nullptr));
    EXPECT_EQ(i->Caption(), u"Information - console_controles_messages_tests");
  }
  TInscriptionExtensions LInscription(
      IInformationApplication::IID,
      IPtr<IInterface>(Nouveau<TInformationApplicationMessagesEssai>()));
  std::unique_ptr<TCvConfirmation> c(CreerComposant<TCvConfirmation>(nullptr));
  EXPECT_EQ(c->Caption(), u"Confirmation - Tessaron Admin 2026.1");
}

// --- The queue of pending messages ------------------------------------------

TEST_F(Messages, SansAttenteRevientAussitotSAfficheAuPassageOisifEtSeLibere) {
  TRepondeurMessages r(Echap);
  QPointer<TCvInformation> i = CreerComposant<TCvInformation>(nullptr);
  i->Afficher(false);
  EXPECT_TRUE(r.Vus.empty());
  EXPECT_FALSE(i->isVisible());
  EXPECT_EQ(TSingletonPileMessagesEnAttente::GetPile().NombreEnAttente(), 1u);

  ASSERT_TRUE(TournerJusqua([&] { return i.isNull(); }));  // shown, closed, freed
  EXPECT_EQ(r.Vus.size(), 1u);
  EXPECT_EQ(TSingletonPileMessagesEnAttente::GetPile().NombreEnAttente(), 0u);
}

TEST_F(Messages, DeuxInformationsSansAttenteSAffichentDansLOrdre) {
  std::vector<UString> LOrdre;
  TRepondeurMessages r([&](TCvCustomMessage* m) {
    LOrdre.push_back(m->Caption());
    Echap(m);
  });
  for (const char16_t* LTitre : {u"Première", u"Seconde"}) {
    TCvInformation* i = CreerComposant<TCvInformation>(nullptr);
    i->SetCaption(LTitre);
    i->Afficher(false);
  }
  EXPECT_TRUE(LOrdre.empty());
  ASSERT_TRUE(TournerJusqua([&] { return LOrdre.size() == 2; }));
  EXPECT_EQ(LOrdre, (std::vector<UString>{u"Première", u"Seconde"}));
}

TEST_F(Messages, UneInformationLibereeEnFileNestPasAffichee) {
  TRepondeurMessages r(Echap);
  TCvInformation* i = CreerComposant<TCvInformation>(nullptr);
  i->Afficher(false);
  delete i;
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(r.Vus.empty());
}

// An idle pass inside a confirmation's modal loop leaves the queued box
// waiting; the confirmation's Afficher shows it once the confirmation is
// gone.
TEST_F(Messages, LePassageOisifNAffichePasParDessusUnMessageVisible) {
  std::unique_ptr<TCvConfirmation> c(CreerComposant<TCvConfirmation>(nullptr));
  QPointer<TCvInformation> i = CreerComposant<TCvInformation>(nullptr);
  size_t LVusPendantConfirmation = 0;
  TRepondeurMessages* LRepondeur = nullptr;
  TRepondeurMessages r([&](TCvCustomMessage* m) {
    if (m == c.get()) {
      i->Afficher(false);
      TServicesApplication::Invoquer(dsiIdle);
      LVusPendantConfirmation = LRepondeur->Vus.size();
    }
    Echap(m);
  });
  LRepondeur = &r;
  c->Afficher(true);
  EXPECT_EQ(LVusPendantConfirmation, 1u);  // the confirmation alone
  ASSERT_EQ(r.Vus.size(), 2u);
  EXPECT_TRUE(i.isNull());  // shown after it, then freed
}

// A plain box has the dialog box's look: not queued, title close button,
// no white content.
TEST_F(Messages, LaBoiteSimpleNAPasLAspectMessage) {
  std::unique_ptr<TCvCustomMessage> m(CreerComposant<TCvCustomMessage>(nullptr));
  EXPECT_FALSE(m->EnFile());
  EXPECT_TRUE(m->Titre()->BoutonFermer());
  EXPECT_TRUE(m->PanelContenu()->ParentColor());
  EXPECT_EQ(m->Titre()->Icone(), nullptr);
  EXPECT_EQ(m->Arrondi().LargeurBordure(), 2u);
}

// An information box shown with waiting from inside a confirmation waits,
// the loop asleep, until the confirmation is gone, then shows. The
// confirmation is closed only once the wait has gone to sleep: a wait that
// spun would never get there (the guard timer then ends it, and the test
// fails).
TEST_F(Messages, AvecAttenteDormirJusquAuDepartDesMessagesVisibles) {
  std::unique_ptr<TCvConfirmation> c(CreerComposant<TCvConfirmation>(nullptr));
  std::unique_ptr<TCvInformation> i(CreerComposant<TCvInformation>(nullptr));
  bool LEnAttente = false, LEndormi = false, LConfirmationVisibleALInformation = true;
  TRepondeurMessages r([&](TCvCustomMessage* m) {
    if (m == c.get()) {
      LEnAttente = true;
      i->Afficher(true);
      LEnAttente = false;
      return;
    }
    LConfirmationVisibleALInformation = c->isVisible();
    Echap(m);
  });
  const QMetaObject::Connection LSommeil = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, c.get(), [&] {
        if (!LEnAttente || LEndormi || !c->isVisible()) return;
        LEndormi = true;
        QTimer::singleShot(0, c.get(), [&] { Echap(c.get()); });
      });
  QTimer LGarde;
  LGarde.setSingleShot(true);
  QObject::connect(&LGarde, &QTimer::timeout, c.get(), [&] {
    if (c->isVisible()) Echap(c.get());
  });
  LGarde.start(10000);

  c->Afficher(true);
  QObject::disconnect(LSommeil);
  EXPECT_TRUE(LEndormi);
  ASSERT_EQ(r.Vus.size(), 2u);
  EXPECT_EQ(r.Vus[1], i.get());
  EXPECT_FALSE(LConfirmationVisibleALInformation);
  EXPECT_EQ(Resultat(*c), mrNo);
  EXPECT_EQ(Resultat(*i), mrOk);
}

TEST_F(Messages, LaFileEstUnServiceOisifEnPremierActifQuiPartALaFinalisation) {
  IPtr<IServiceCorva> LPile(&TSingletonPileMessagesEnAttente::GetPile());
  EXPECT_TRUE(LPile->GetServiceActif());
  // Registered already: Ajouter answers false and only moves it.
  EXPECT_FALSE(TServicesApplication::Ajouter(LPile, dsiIdle, psiEnPremier, true));
  TSingletonPileMessagesEnAttente::Finaliser();
  EXPECT_FALSE(TSingletonPileMessagesEnAttente::Existe());
  EXPECT_FALSE(TServicesApplication::Enlever(LPile));
}

// --- Grabs skinned "Souris" -------------------------------------------------

class MessagesSkinnes : public Messages {
 protected:
  void SetUp() override {
    Messages::SetUp();
    IPtr<TGestionSkin> LGestion = Nouveau<TGestionSkin>();
    Skin = LGestion->CreerSkinData();
    LGestion->AjouterImagesBandeauTitre(*Skin);
    Skin->SetSkinJeuxCouleurs(JeuCouleursOlive());
    Skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  }

  // The box shown, grabbed to artefacts/ANom.png; its title colour checked
  // on the grab.
  void Saisir(TCvCustomMessage& m, const char* ANom, TColor ATitre) {
    const TJeuxCouleurs j = JeuCouleursSouris();
    EXPECT_EQ(m.Color(), j.CouleurLight);
    EXPECT_EQ(m.Arrondi().CouleurBordure()->CouleurActive(), j.CouleurFoncee);
    EXPECT_EQ(m.PanelContenu()->Color(), clWhite);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QCoreApplication::processEvents();
    const QImage LImage = m.grab().toImage();
    ASSERT_FALSE(LImage.isNull());
    const QPoint p = m.Titre()->mapTo(&m, QPoint(m.Titre()->width() / 2, 2));
    EXPECT_EQ(LImage.pixelColor(p).rgb(), VersQColor(ATitre).rgb());
    const QString LDossier = QString::fromStdString(
        essai::CheminConstruction(TESSARON_DOSSIER_ESSAI).string() + "/artefacts");
    QDir().mkpath(LDossier);
    EXPECT_TRUE(LImage.save(LDossier + "/" + ANom + ".png"));
    m.hide();
  }

  std::unique_ptr<TCvbsSkinData> Skin;
};

// A later skin recolours the box from its own set, but the border keeps
// the dark tint of "Souris".
TEST_F(MessagesSkinnes, UnSkinUlterieurColoreLaBoiteMaisPasLaBordure) {
  std::unique_ptr<TCvInformation> i(CreerComposant<TCvInformation>(nullptr));
  const TJeuxCouleurs s = JeuCouleursSouris();
  EXPECT_EQ(i->Color(), s.CouleurLight);  // no skin: "Souris"
  EXPECT_EQ(i->Titre()->Color(), KCouleurTitreInformation);
  Skin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  i->SetCvSkinData(Skin.get());
  EXPECT_EQ(i->Color(), JeuCouleursOlive().CouleurLight);
  ASSERT_NE(JeuCouleursOlive().CouleurFoncee, s.CouleurFoncee);
  EXPECT_EQ(i->Arrondi().CouleurBordure()->CouleurActive(), s.CouleurFoncee);
  EXPECT_EQ(i->Arrondi().CouleurBordure()->CouleurInactive(), s.CouleurFoncee);
  EXPECT_EQ(i->Titre()->Color(), KCouleurTitreInformation);
}

TEST_F(MessagesSkinnes, LesTroisBoitesSeDessinent) {
  const TClasseCadre* LCadre = &ClasseCadre<TCadreMessageEssai>();
  std::unique_ptr<TCvConfirmation> c(
      CreerComposant<TCvConfirmation>(nullptr, TCvBDBoutons{CvBYes, CvBNo}, LCadre, Skin.get()));
  Saisir(*c, "message-confirmation", KCouleurTitreConfirmation);
  std::unique_ptr<TCvInformation> i(CreerComposant<TCvInformation>(nullptr, LCadre, Skin.get()));
  Saisir(*i, "message-information", KCouleurTitreInformation);
  std::unique_ptr<TCvZorbelin> z(
      CreerComposant<TCvZorbelin>(nullptr, u"Zorbelin vous aide", LCadre, Skin.get()));
  Saisir(*z, "message-zorbelin", KCouleurTitreZorbelin);
}

}  // namespace
}  // namespace tessaron
