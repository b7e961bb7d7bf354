// The console's main window against a real server instance, on a virtual X
// server (xvfb-run, Qt's xcb platform): the list of the machine's servers,
// start, a refused and an accepted login, the server's page (labels and
// journal), stop; then no file of the data root holds the password. The
// screens are grabbed from the X server (QScreen::grabWindow) into
// artefacts/ beside this program: console-liste.png, console-connexion.png,
// console-information.png, console-page-serveur.png. The idle window's CPU
// time over 5 seconds is printed (a measurement, not a test).
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/listes/CvSkinListe.h"
#include "console/controls/messages/CvGestionMessageSimpleSkin.h"
#include "console/controls/messages/CvMessages.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvLabelVerrMaj.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "console/shell/FenetrePrincipale.h"
#include "console/shell/GestionSkinAdminServeur.h"
#include "console/shell/ServeursConsole.h"
#include "console/shell/tests/ServeurEssai.h"
#include "essais/CheminsEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {
namespace {

using essai::TServeurEssai;

const QString KDossierCaptures = QString::fromStdString(
    essai::CheminConstruction(TESSARON_DOSSIER_ESSAI).string() + "/artefacts");
constexpr char16_t KMotDePasseXvfb[] = u"Fenêtre-Console-5821";

// The simple messages as the console shows them (its skinned handler), each
// one recorded first.
class TMessagesXvfb : public TObjetInterfacable, public virtual IGestionMessageSimple {
 public:
  TS_CLASSE(TMessagesXvfb, TObjetInterfacable)
  TS_INTERFACES(IGestionMessageSimple)
  TMessagesXvfb() : TObjetInterfacable(true), FSkin(Nouveau<TGestionMessageSimpleSkin>(true)) {}
  int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage, const UString& ATitre,
                                int32_t AGenre, uint16_t ABoutons, void* AControle, bool AElargir,
                                bool AAttendre) override {
    Messages.push_back(AMessage);
    return FSkin->AfficherMessageSimple(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle,
                                        AElargir, AAttendre);
  }
  int32_t AfficherMessageTemporise(const UString& AMessage, const UString& ATitre, int32_t ADelai,
                                   int32_t AGenre, int32_t ABoutons, int32_t AAttendre) override {
    Messages.push_back(AMessage);
    return FSkin->AfficherMessageTemporise(AMessage, ATitre, ADelai, AGenre, ABoutons, AAttendre);
  }
  bool EstInteractif() override { return true; }
  std::vector<UString> Messages;

 private:
  IPtr<IGestionMessageSimple> FSkin;
};

// Runs AAction once, from the event loop, on the first visible top-level
// window ATrouver accepts: how the test answers a modal window while the
// command that showed it waits.
class TGuetteurXvfb {
 public:
  TGuetteurXvfb(std::function<bool(QWidget*)> ATrouver, std::function<void(QWidget*)> AAction)
      : FTrouver(std::move(ATrouver)), FAction(std::move(AAction)) {
    FMinuterie.setInterval(20);
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Tick(); });
    FMinuterie.start();
  }
  bool Fait() const { return FFait; }

 private:
  void Tick() {
    if (FFait) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !FTrouver(w)) continue;
      FFait = true;
      FMinuterie.stop();
      FAction(w);
      return;
    }
  }
  std::function<bool(QWidget*)> FTrouver;
  std::function<void(QWidget*)> FAction;
  QTimer FMinuterie;
  bool FFait = false;
};

// A message box no step answers would hold the test in its modal loop until
// CTest's limit: after a minute on screen it fails the test, with the text
// last shown, and is closed.
class TGardeMessagesXvfb {
 public:
  explicit TGardeMessagesXvfb(const std::vector<UString>& AMessages) : FMessages(AMessages) {
    FMinuterie.setInterval(500);
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Tick(); });
    FMinuterie.start();
  }

 private:
  void Tick() {
    const auto LMaintenant = std::chrono::steady_clock::now();
    std::map<QWidget*, std::chrono::steady_clock::time_point> LVues;
    TCvCustomMessage* LOublie = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* m = dynamic_cast<TCvCustomMessage*>(w);
      if (!m || !m->isVisible()) continue;
      const auto e = FVues.find(m);
      const auto LDepuis = e == FVues.end() ? LMaintenant : e->second;
      if (LMaintenant - LDepuis >= std::chrono::seconds(60))
        LOublie = m;
      else
        LVues.emplace(m, LDepuis);
    }
    FVues = std::move(LVues);
    if (!LOublie) return;
    ADD_FAILURE() << "a message left unanswered: "
                  << (FMessages.empty() ? std::string() : VersUtf8(FMessages.back()));
    LOublie->Bouton(CvBFermer)->DoClick();
  }
  const std::vector<UString>& FMessages;
  std::map<QWidget*, std::chrono::steady_clock::time_point> FVues;
  QTimer FMinuterie;
};

// The Caps Lock state forced on.
class TVerrMajForceXvfb : public ILecteurVerrMaj {
 public:
  std::optional<TEtatVerrMaj> Lire() override { return TEtatVerrMaj{true, false}; }
};

// The window as the X server shows it, saved under ANom.
QImage CaptureXvfb(QWidget* AFenetre, const char* ANom) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(AFenetre));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QTest::qWait(50);
  const QRect g = AFenetre->frameGeometry();
  const QImage LImage =
      AFenetre->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
  EXPECT_FALSE(LImage.isNull());
  QDir().mkpath(KDossierCaptures);
  EXPECT_TRUE(LImage.save(KDossierCaptures + "/" + ANom + ".png")) << ANom;
  return LImage;
}

// The colour of a dialog's title band on its capture.
QRgb CouleurTitreXvfb(const QImage& ACapture, TCvCustomBoiteDeDialogue& ABoite) {
  const QPoint p = ABoite.Titre()->mapTo(&ABoite, QPoint(ABoite.Titre()->width() / 2, 2));
  return ACapture.pixel(p) & 0xFFFFFF;
}

template <class T>
T* EnfantXvfb(QWidget* AParent, const char* ANom) {
  T* e = AParent ? AParent->findChild<T*>(QString::fromLatin1(ANom)) : nullptr;
  EXPECT_NE(e, nullptr) << ANom;
  return e;
}

double SecondesCpuXvfb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The console's services as the window needs them; the server program named.
// The user a process runs as (its pid in the file APidFichier); -1 when unknown.
long UtilisateurProcessusXvfb(const std::string& APidFichier) {
  std::ifstream p(APidFichier);
  long LPid = 0;
  if (!(p >> LPid) || LPid <= 0) return -1;
  std::ifstream s("/proc/" + std::to_string(LPid) + "/status");
  for (std::string l; std::getline(s, l);)
    if (l.rfind("Uid:", 0) == 0) return std::stol(l.substr(4));
  return -1;
}

class FenetreXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
      GTEST_SKIP() << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    ASSERT_FALSE(TServeurEssai::Programme().empty())
        << "TESSARON_PROGRAMME_SERVEUR names the server program";
    IPtr<TGestionSkinAdminServeur> LSkin = Nouveau<TGestionSkinAdminServeur>();
    LSkin->SetJeuCouleursSkin(1, JeuCouleursSouris());
    LSkin->SetJeuCouleursSkin(0, JeuCouleursSouris());
    FInscriptions.Ajouter(IGestionSkin::IID, LSkin);
    FMessages = Nouveau<TMessagesXvfb>();
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID,
                          Nouveau<TPileGestionMessageSimple>(FMessages));
    FGarde = std::make_unique<TGardeMessagesXvfb>(FMessages->Messages);
  }
  void TearDown() override {
    FGarde.reset();
    TSingletonPileMessagesEnAttente::Finaliser();
    FInscriptions.Retirer();
  }

  TInscriptionExtensions FInscriptions;
  IPtr<TMessagesXvfb> FMessages;
  std::unique_ptr<TGardeMessagesXvfb> FGarde;
};

class FenetreServeurXvfb : public FenetreXvfb {
 protected:
  void SetUp() override {
    if (!TServeursConsole::EstAdministrateur())
      GTEST_SKIP() << "installing an instance needs root or the administrators group";
    FenetreXvfb::SetUp();
  }
};

TEST_F(FenetreServeurXvfb, ListeDemarrageConnexionPageEtArret) {
  TServeurEssai LServeur;  // the data root, the instance (stopped) and the list file
  const UString LIdent = TServeurEssai::Ident();
  TServeursConsole LServeurs(
      Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron()));
  LServeurs.EcouterAnnonces();
  LServeurs.Rafraichir();
  TFenetrePrincipale LFenetre(LServeurs);
  QWidget* w = LFenetre.Fenetre();
  w->move(0, 0);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  auto* LListe = EnfantXvfb<TCvSkinListe>(w, "ListeServeurs");
  ASSERT_NE(LListe, nullptr);
  auto Texte = [&] { return LListe->TexteCopie(); };
  auto Etat = [&]() -> uint32_t {
    const TypeServeurConsole* s = LServeurs.Serveur(LIdent);
    return s ? s->Etat : 0;
  };

  // The list: the existing server, stopped; not the one whose program is
  // gone (the title row, then one row).
  ASSERT_NE(LServeurs.Serveur(LIdent), nullptr);
  EXPECT_EQ(LServeurs.Serveur(TServeurEssai::IdentDisparu()), nullptr);
  EXPECT_EQ(LListe->RowCount(), LListe->FixedRows() + 1);
  EXPECT_NE(Texte().find(LServeurs.Serveur(LIdent)->Infos.Nom), UString::npos) << VersUtf8(Texte());
  // Named by its instance; its service identifier is no name of the list.
  EXPECT_NE(Texte().find(u"Lycee-1"), UString::npos) << VersUtf8(Texte());
  EXPECT_EQ(Texte().find(LIdent), UString::npos) << VersUtf8(Texte());
  EXPECT_NE(Texte().find(u"Arrêté"), UString::npos) << VersUtf8(Texte());
  EXPECT_EQ(Etat(), SERVICE_STOPPED);
  ASSERT_TRUE(LFenetre.SelectionnerServeur(LIdent));
  auto* LDemarrer = EnfantXvfb<TCvbsSkinButton>(w, "BtnDemarrer");
  auto* LConnecter = EnfantXvfb<TCvbsSkinButton>(w, "BtnConnecter");
  ASSERT_TRUE(LDemarrer && LConnecter);
  EXPECT_TRUE(LDemarrer->isEnabled());
  EXPECT_FALSE(LConnecter->isEnabled());

  // Start: through the service manager, the list turned by the server's
  // announcement (no refresh asked).
  LDemarrer->DoClick();
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return Etat() == SERVICE_RUNNING; }));
  EXPECT_NE(Texte().find(u"Démarré"), UString::npos) << VersUtf8(Texte());
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return LConnecter->isEnabled(); }));
  TServeurEssai::DefinirMotDePasseSuperviseur(KMotDePasseXvfb);

  // A wrong password: the server's refusal in an information box, no page,
  // not connected.
  const UString LMauvais = u"pas-le-bon-3141";
  {
    TGuetteurXvfb LSaisie(
        [](QWidget* d) { return d->findChild<QWidget*>("EditMotDePasse") != nullptr; },
        [&](QWidget* d) {
          d->findChild<TCvbsSkinEdit*>("EditMotDePasse")->setText(VersQString(LMauvais));
          d->findChild<TCvbsSkinButton*>("BtnValider")->DoClick();
        });
    QRgb LTitreInformation = 0;
    TGuetteurXvfb LInformation(
        [](QWidget* d) { return dynamic_cast<TCvCustomMessage*>(d) != nullptr; },
        [&](QWidget* d) {
          auto* m = dynamic_cast<TCvCustomMessage*>(d);
          LTitreInformation = CouleurTitreXvfb(CaptureXvfb(m, "console-information"), *m);
          m->Bouton(CvBFermer)->DoClick();
        });
    const size_t n = FMessages->Messages.size();
    LConnecter->DoClick();
    EXPECT_TRUE(LSaisie.Fait());
    EXPECT_TRUE(TServeurEssai::Attendre([&] { return LInformation.Fait(); }));
    ASSERT_EQ(FMessages->Messages.size(), n + 1);
    EXPECT_EQ(FMessages->Messages.back(), u"Authentification refusée") << "the server's message";
    EXPECT_EQ(LTitreInformation, 0x99CC99u) << std::hex << LTitreInformation;
    EXPECT_FALSE(LServeurs.Serveur(LIdent)->Connecte);
    EXPECT_EQ(LFenetre.PageServeur(LIdent), nullptr);
  }

  // The right password, typed with the Caps Lock warning forced on.
  {
    QRgb LTitreDialogue = 0;
    bool LAvertissement = false;
    TGuetteurXvfb LSaisie(
        [](QWidget* d) { return d->findChild<QWidget*>("EditMotDePasse") != nullptr; },
        [&](QWidget* d) {
          auto* LVerrMaj = d->findChild<TCvLabelVerrMaj*>("LabelVerrMaj");
          if (LVerrMaj) {
            LVerrMaj->SetLecteur(std::make_unique<TVerrMajForceXvfb>());
            LVerrMaj->MAJVisibilite();
            LAvertissement = LVerrMaj->isVisible();
          }
          d->findChild<TCvbsSkinEdit*>("EditMotDePasse")
              ->setText(VersQString(UString(KMotDePasseXvfb)));
          if (auto* b = dynamic_cast<TCvCustomBoiteDeDialogue*>(d))
            LTitreDialogue = CouleurTitreXvfb(CaptureXvfb(d, "console-connexion"), *b);
          d->findChild<TCvbsSkinButton*>("BtnValider")->DoClick();
        });
    LConnecter->DoClick();
    EXPECT_TRUE(LSaisie.Fait());
    EXPECT_TRUE(LAvertissement) << "the Caps Lock warning";
    EXPECT_EQ(LTitreDialogue, 0x737373u) << std::hex << LTitreDialogue;
  }
  ASSERT_TRUE(LServeurs.Serveur(LIdent)->Connecte);
  QWidget* LPage = LFenetre.PageServeur(LIdent);
  ASSERT_NE(LPage, nullptr);
  EXPECT_EQ(LFenetre.PageCourante(), LPage);
  auto* LEditNom = EnfantXvfb<TCvbsSkinEdit>(LPage, "EditNom");
  auto* LEditDescriptif = EnfantXvfb<TCvbsSkinEdit>(LPage, "EditDescriptif");
  auto* LJournal = EnfantXvfb<TCvSkinMemo>(LPage, "MemoJournal");
  ASSERT_TRUE(LEditNom && LEditDescriptif && LJournal);
  UString LNom, LDescriptif;
  LServeurs.GetLibelles(LIdent, LNom, LDescriptif);
  EXPECT_EQ(DepuisQString(LEditNom->text()), LNom);
  EXPECT_EQ(DepuisQString(LEditDescriptif->text()), LDescriptif);

  // A change round-trips through the server, and the list shows the name
  // the server recorded.
  const UString LNouveauNom = u"Lycée Xvfb";
  const UString LNouveau = u"Serveur d'essai — description changée";
  LEditNom->setText(VersQString(LNouveauNom));
  LEditDescriptif->setText(VersQString(LNouveau));
  EnfantXvfb<TCvbsSkinButton>(LPage, "BtnValider")->DoClick();
  UString LNomLu, LDescriptifLu;
  LServeurs.GetLibelles(LIdent, LNomLu, LDescriptifLu);
  EXPECT_EQ(LNomLu, LNouveauNom);
  EXPECT_EQ(LDescriptifLu, LNouveau);
  EXPECT_EQ(DepuisQString(LEditNom->text()), LNouveauNom);
  EXPECT_EQ(DepuisQString(LEditDescriptif->text()), LNouveau);
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return Texte().find(LNouveauNom) != UString::npos; }))
      << VersUtf8(Texte());
  EXPECT_FALSE(LJournal->toPlainText().isEmpty()) << "the administration journal";
  std::printf("Journal :\n%s\n", LJournal->toPlainText().toUtf8().constData());
  EXPECT_EQ(LFenetre.PageCourante(), LPage) << "the server's page stays after the wait screen";
  EXPECT_TRUE(LFenetre.Fenetre()->findChild<QWidget*>("OngletsPages")->isEnabled());
  CaptureXvfb(w, "console-page-serveur");

  // The idle window's CPU time.
  QTest::qWait(500);
  const double LAvant = SecondesCpuXvfb();
  QTest::qWait(5000);
  std::printf("Temps CPU de la console au repos sur 5 s : %.3f s\n", SecondesCpuXvfb() - LAvant);

  // Stop from the server's page: shown stopped with its stop reason.
  EnfantXvfb<TCvbsSkinButton>(LPage, "BtnArreterServeur")->DoClick();
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return Etat() == SERVICE_STOPPED; }));
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return !LServeurs.Serveur(LIdent)->Connecte; }));
  EXPECT_EQ(LFenetre.PageServeur(LIdent), nullptr);
  EXPECT_EQ(LFenetre.PageCourante(), w->findChild<QWidget*>("PageServeurs"));
  EXPECT_NE(Texte().find(u"Arrêt normal"), UString::npos)
      << "the stop reason: " << VersUtf8(Texte());
  EXPECT_NE(Texte().find(u"Arrêté"), UString::npos) << VersUtf8(Texte());
  LFenetre.SelectionnerServeur(LIdent);
  CaptureXvfb(w, "console-liste");

  // No file of the data root holds the passwords typed.
  for (const UString& m : {UString(KMotDePasseXvfb), LMauvais})
    EXPECT_EQ(LServeur.FichiersContenant(TServeurEssai::Formes(m)), std::vector<std::string>{})
        << VersUtf8(m);
}

// The server started as the README says (scripts/run.sh, outside the service
// manager; run by root, as another user): listed as started, not "Non
// installé"; the supervisor logs in over its pipe (empty password, a new
// server's) and stops it from its page; the list then shows it not running.
TEST_F(FenetreXvfb, UnServeurLanceParLeScriptEstDemarreEtSAdministre) {
  essai::TServeurScriptEssai LServeur(essai::DossierSources().string());
  const UString LIdent = essai::TServeurScriptEssai::Ident();
  ASSERT_FALSE(LIdent.empty());
  TServeursConsole LServeurs(
      Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron()));
  LServeurs.EcouterAnnonces();
  LServeurs.Rafraichir();
  TFenetrePrincipale LFenetre(LServeurs);
  QWidget* w = LFenetre.Fenetre();
  w->move(0, 0);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  auto* LListe = EnfantXvfb<TCvSkinListe>(w, "ListeServeurs");
  ASSERT_NE(LListe, nullptr);
  auto Texte = [&] { return LListe->TexteCopie(); };

  const TypeServeurConsole* s = LServeurs.Serveur(LIdent);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Installe);
  EXPECT_TRUE(s->HorsGestionnaire);
  EXPECT_EQ(s->Etat, SERVICE_RUNNING);
  EXPECT_EQ(s->LibelleEtat, u"Démarré");
  EXPECT_NE(Texte().find(u"Démarré"), UString::npos) << VersUtf8(Texte());
  EXPECT_EQ(Texte().find(u"Non installé"), UString::npos) << VersUtf8(Texte());
  ASSERT_TRUE(LFenetre.SelectionnerServeur(LIdent));
  auto* LConnecter = EnfantXvfb<TCvbsSkinButton>(w, "BtnConnecter");
  auto* LDemarrer = EnfantXvfb<TCvbsSkinButton>(w, "BtnDemarrer");
  auto* LInstaller = EnfantXvfb<TCvbsSkinButton>(w, "BtnInstaller");
  ASSERT_TRUE(LConnecter && LDemarrer && LInstaller);
  EXPECT_TRUE(LConnecter->isEnabled());
  EXPECT_FALSE(LDemarrer->isEnabled()) << "the manager does not know it";
  EXPECT_FALSE(LInstaller->isEnabled()) << "its instance runs already";
  CaptureXvfb(w, "console-liste-script");

  {
    TGuetteurXvfb LSaisie(
        [](QWidget* d) { return d->findChild<QWidget*>("EditMotDePasse") != nullptr; },
        [&](QWidget* d) { d->findChild<TCvbsSkinButton*>("BtnValider")->DoClick(); });
    const size_t n = FMessages->Messages.size();
    LConnecter->DoClick();
    EXPECT_TRUE(LSaisie.Fait());
    EXPECT_EQ(FMessages->Messages.size(), n) << VersUtf8(FMessages->Messages.back());
  }
  ASSERT_TRUE(LServeurs.Serveur(LIdent)->Connecte) << LServeur.Sortie();
  QWidget* LPage = LFenetre.PageServeur(LIdent);
  ASSERT_NE(LPage, nullptr);
  UString LNom, LDescriptif;
  LServeurs.GetLibelles(LIdent, LNom, LDescriptif);
  EXPECT_EQ(LNom, LServeurs.Serveur(LIdent)->Infos.Nom);

  // Stopped from its page: it ends by itself with status 0 (a signal sent
  // while it exits would end it otherwise), and the list no longer shows it
  // running.
  EnfantXvfb<TCvbsSkinButton>(LPage, "BtnArreterServeur")->DoClick();
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return LServeurs.Serveur(LIdent)->Etat == 0; }));
  EXPECT_FALSE(LServeurs.Serveur(LIdent)->Connecte);
  EXPECT_EQ(LFenetre.PageServeur(LIdent), nullptr);
  EXPECT_NE(Texte().find(u"Non installé"), UString::npos) << VersUtf8(Texte());
  EXPECT_EQ(LServeur.AttendreFin(), 0) << LServeur.Sortie();
  if (!TServeursConsole::EstAdministrateur())
    GTEST_SKIP() << "installing the service needs an administrator";

  // Installed as a service: it runs under the data root's owner, the account
  // the script ran it as.
  auto Etat = [&]() -> uint32_t {
    const TypeServeurConsole* x = LServeurs.Serveur(LIdent);
    return x ? x->Etat : 0;
  };
  ASSERT_TRUE(LFenetre.SelectionnerServeur(LIdent));
  ASSERT_TRUE(LInstaller->isEnabled());
  LInstaller->DoClick();
  ASSERT_TRUE(LServeurs.Serveur(LIdent)->Installe)
      << VersUtf8(FMessages->Messages.empty() ? UString() : FMessages->Messages.back());
  TypeEnregistrementInstance LEnregistrement;
  UString LErreur;
  ASSERT_TRUE(TServiceControlManager::LireEnregistrement(LIdent, LEnregistrement, LErreur))
      << VersUtf8(LErreur);
  EXPECT_EQ(::getpwnam(VersUtf8(LEnregistrement.Compte).c_str())->pw_uid, LServeur.Utilisateur());

  // Started: up on the same data root, as that account; stopped: a normal
  // stop, not a crash.
  ASSERT_TRUE(LFenetre.SelectionnerServeur(LIdent));
  ASSERT_TRUE(LDemarrer->isEnabled());
  LDemarrer->DoClick();
  ASSERT_TRUE(TServeurEssai::Attendre([&] { return Etat() == SERVICE_RUNNING; }))
      << VersUtf8(LServeurs.Serveur(LIdent)->RaisonArret);
  const std::string LDossierService = LServeur.Racine() + "/services/" + VersUtf8(LIdent);
  EXPECT_EQ(UtilisateurProcessusXvfb(LDossierService + "/serveur"),
            static_cast<long>(LServeur.Utilisateur()));
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return LConnecter->isEnabled(); }));
  CaptureXvfb(w, "console-service-demarre");
  ASSERT_TRUE(LFenetre.SelectionnerServeur(LIdent));
  auto* LArreter = EnfantXvfb<TCvbsSkinButton>(w, "BtnArreter");
  ASSERT_TRUE(LArreter && LArreter->isEnabled());
  LArreter->DoClick();
  ASSERT_TRUE(TServeurEssai::Attendre([&] { return Etat() == SERVICE_STOPPED; }));
  EXPECT_EQ(Texte().find(u"Arrêt inattendu"), UString::npos) << VersUtf8(Texte());
  EXPECT_EQ(LServeurs.Serveur(LIdent)->RaisonArret, u"Arrêt normal");

  // A start made to fail (the account can no longer write the data root):
  // stopped at once, the server's own words in the message and the list.
  const std::string LDossierInstance =
      LServeur.Racine() + "/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Local";
  ASSERT_EQ(::chmod(LDossierInstance.c_str(), 0500), 0);
  UString LMessage;
  {
    TGuetteurXvfb LErreurAffichee(
        [](QWidget* d) { return dynamic_cast<TCvCustomMessage*>(d) != nullptr; },
        [&](QWidget* d) { dynamic_cast<TCvCustomMessage*>(d)->Bouton(CvBFermer)->DoClick(); });
    const size_t n = FMessages->Messages.size();
    ASSERT_TRUE(LFenetre.SelectionnerServeur(LIdent));
    LDemarrer->DoClick();
    EXPECT_TRUE(TServeurEssai::Attendre([&] { return LErreurAffichee.Fait(); }));
    ASSERT_EQ(FMessages->Messages.size(), n + 1);
    LMessage = FMessages->Messages.back();
  }
  ::chmod(LDossierInstance.c_str(), 0700);
  // A failed start still settling on a loaded machine is stopped by hand;
  // the message that stop may show is closed, not left waiting for a click.
  if (!TServeurEssai::Attendre([&] { return Etat() == SERVICE_STOPPED; })) {
    TGuetteurXvfb LMessageArret(
        [](QWidget* d) { return dynamic_cast<TCvCustomMessage*>(d) != nullptr; },
        [&](QWidget* d) { dynamic_cast<TCvCustomMessage*>(d)->Bouton(CvBFermer)->DoClick(); });
    LArreter->DoClick();
  }
  std::printf("Démarrage refusé : %s\n", VersUtf8(LMessage).c_str());
  EXPECT_EQ(Etat(), SERVICE_STOPPED);
  EXPECT_EQ(LMessage.find(u"Arrêt normal"), UString::npos) << VersUtf8(LMessage);
  EXPECT_TRUE(LMessage.starts_with(u"Le serveur Local n'a pas démarré ("))
      << "named by its instance: " << VersUtf8(LMessage);
  EXPECT_NE(LMessage.find(TServiceControlManager::DerniereSortieServiceNT(LIdent)), UString::npos)
      << VersUtf8(LMessage);
  EXPECT_FALSE(TServiceControlManager::DerniereSortieServiceNT(LIdent).empty());
  EXPECT_NE(LServeurs.Serveur(LIdent)->RaisonArret.find(
                TServiceControlManager::DerniereSortieServiceNT(LIdent)),
            UString::npos);
  CaptureXvfb(w, "console-service-echec");
  ASSERT_TRUE(TServiceControlManager::DesinstallerServiceNT(LIdent));
}

}  // namespace
}  // namespace tessaron
