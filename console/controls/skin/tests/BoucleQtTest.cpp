// The console's loop inside Qt's: waits that sleep until their condition, the
// main loop's work, timers and idle services run by Qt's loop, nested waits
// of the message loop sleeping in Qt's, exceptions handed to the error
// handler, and the application frame run by Qt.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "console/controls/dessin/ApplicationQt.h"
#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/AttenteRetourAsynchrone.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

class TServiceBoucleQtEssai : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceBoucleQtEssai, TServiceCorvaNonReentrant)
  explicit TServiceBoucleQtEssai(std::function<bool()> AAction)
      : TServiceCorvaNonReentrant(true), FAction(std::move(AAction)) {}
  bool Invoquer() override { return FAction(); }

 private:
  std::function<bool()> FAction;
};

// Services registered for one test, removed at its end whatever happens.
class BoucleQt : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  void TearDown() override {
    for (const auto& s : FServices) TServicesApplication::Enlever(s);
  }
  IPtr<IServiceCorva> Ajouter(TypeDeclenchementServiceCorva ADeclenchement,
                              TypePrioriteServiceCorva APriorite, std::function<bool()> AAction) {
    IPtr<IServiceCorva> LService(Nouveau<TServiceBoucleQtEssai>(std::move(AAction)));
    TServicesApplication::Ajouter(LService, ADeclenchement, APriorite, true);
    FServices.push_back(LService);
    return LService;
  }

 private:
  std::vector<IPtr<IServiceCorva>> FServices;
};

TEST_F(BoucleQt, UneAttenteRevientAussitotQuandLaConditionTientDeja) {
  int LAppels = 0;
  AttendreEnTraitantEvenementsJusqua([&] { return ++LAppels > 0; });
  EXPECT_EQ(LAppels, 1);
}

TEST_F(BoucleQt, UneAttenteTraiteLesEvenementsDeQtJusquALaCondition) {
  bool LFait = false;
  QTimer::singleShot(0, [&] { LFait = true; });
  AttendreEnTraitantEvenementsJusqua([&] { return LFait; });
  EXPECT_TRUE(LFait);
}

// Nothing of Qt's is pending: only the eventfd written by the post can wake
// the sleeping loop (a missed wake hangs the test).
TEST_F(BoucleQt, UnPostDUnAutreThreadReveilleLaConsoleEndormie) {
  std::atomic<bool> LTraite = false;
  std::thread LOuvrier([&] { TBoucleMessages::Principale().Poster([&] { LTraite = true; }); });
  AttendreEnTraitantEvenementsJusqua([&] { return LTraite.load(); });
  LOuvrier.join();
  EXPECT_TRUE(LTraite);
}

TEST_F(BoucleQt, LesServicesInactifsNeTournentQueQuandLaFileDeQtEstVide) {
  constexpr int KEvenements = 20;
  int LTraites = 0;
  std::vector<int> LVusParInactif, LVusParBouclePrinc;
  for (int i = 0; i < KEvenements; ++i)
    QMetaObject::invokeMethod(
        qApp, [&] { ++LTraites; }, Qt::QueuedConnection);
  Ajouter(dsiIdle, psiIndifferent, [&] {
    LVusParInactif.push_back(LTraites);
    return true;
  });
  Ajouter(dsiBouclePrincApp, psiIndifferent, [&] {
    LVusParBouclePrinc.push_back(LTraites);
    return true;
  });
  AttendreEnTraitantEvenementsJusqua([&] { return !LVusParInactif.empty(); });
  ASSERT_FALSE(LVusParInactif.empty());
  EXPECT_EQ(LVusParInactif.front(), KEvenements);
  // Once per pass, before the idle services of that pass.
  ASSERT_EQ(LVusParBouclePrinc.size(), LVusParInactif.size());
  EXPECT_EQ(LVusParBouclePrinc.front(), KEvenements);
}

// A service asking for another pass keeps Qt from sleeping until it is done.
TEST_F(BoucleQt, UnServiceQuiDemandeUnAutrePassageEstRappeleSansAutreEvenement) {
  int LPassages = 0;
  Ajouter(dsiIdle, psiIndifferent, [&] { return ++LPassages >= 5; });
  AttendreEnTraitantEvenementsJusqua([&] { return LPassages >= 5; });
  EXPECT_EQ(LPassages, 5);
}

// A modal box opened by the first service runs the idle passes in its own
// loop: the other services still run in priority order, the one showing the
// box is not entered again.
TEST_F(BoucleQt, UneBoiteModaleDansUnServiceGardePrioriteEtGarde) {
  std::vector<std::string> LJournal;
  QDialog LBoite;
  bool LOuverte = false;
  Ajouter(dsiIdle, psiEnDernier, [&] {
    LJournal.push_back("dernier");
    if (LOuverte) LBoite.accept();
    return true;
  });
  Ajouter(dsiIdle, psiIndifferent, [&] {
    LJournal.push_back("indifferent");
    return true;
  });
  Ajouter(dsiIdle, psiEnPremier, [&] {
    LJournal.push_back("premier");
    if (LJournal.size() > 1) return true;
    LOuverte = true;
    LBoite.exec();
    LOuverte = false;
    LJournal.push_back("premier fini");
    return true;
  });
  AttendreEnTraitantEvenementsJusqua([&] { return LJournal.size() >= 6; });
  // The outer pass goes on with the other services once the box is closed.
  const std::vector<std::string> LAttendu = {"premier",      "indifferent", "dernier",
                                             "premier fini", "indifferent", "dernier"};
  EXPECT_EQ(LJournal, LAttendu);
}

// A loop of its own on a test clock, served by Qt for the test's time.
class BoucleQtHorloge : public BoucleQt {
 protected:
  essai::THorlogeEssai FHorloge;
  TBoucleMessages FBoucle{FHorloge};
  TBoucleQt FServie{FBoucle};
};

TEST_F(BoucleQtHorloge, UnTimerDeLHorlogeDEssaiTombeQuandElleAvance) {
  int LTops = 0;
  const auto LTimer = FBoucle.CreerTimer(1000, [&] { ++LTops; });
  // Work posted after the timer's deadline was armed is handled, the timer
  // is not due yet.
  bool LPoste = false;
  FBoucle.Poster([&] { LPoste = true; });
  AttendreEnTraitantEvenementsJusqua([&] { return LPoste; });
  EXPECT_EQ(LTops, 0);
  FHorloge.Avancer(999ms);
  FBoucle.Poster([&] { LPoste = false; });
  AttendreEnTraitantEvenementsJusqua([&] { return !LPoste; });
  EXPECT_EQ(LTops, 0);
  // Nothing else to wake the loop: the clock's wake descriptor does.
  FHorloge.Avancer(1ms);
  AttendreEnTraitantEvenementsJusqua([&] { return LTops == 1; });
  EXPECT_EQ(LTops, 1);
  FBoucle.LibererTimer(LTimer);
}

// The message loop's own waits sleep in Qt's loop: Qt's events run while
// they wait (the test clock is advanced by one), and the wait ends by the
// loop's timer.
TEST_F(BoucleQtHorloge, AttendreEnTraitantMessagesLaisseTournerQt) {
  bool LQtATourne = false;
  QTimer::singleShot(0, [&] {
    LQtATourne = true;
    FHorloge.Avancer(50ms);
  });
  AttendreEnTraitantMessages(50, FBoucle);
  EXPECT_TRUE(LQtATourne);
  EXPECT_EQ(FHorloge.Maintenant(), TInstant(50ms));
}

// A wait inside work of a pass (a synchronous call pumping the loop): the
// pass runs again inside it, for work posted meanwhile and for the timer.
TEST_F(BoucleQtHorloge, UneAttenteDansUnePasseTraiteLesPostesSuivants) {
  std::vector<std::string> LOrdre;
  FBoucle.Poster([&] {
    LOrdre.push_back("debut");
    FBoucle.Poster([&] { LOrdre.push_back("pendant"); });
    QTimer::singleShot(0, [&] { FHorloge.Avancer(10ms); });
    AttendreEnTraitantMessages(10, FBoucle);
    LOrdre.push_back("fin");
  });
  AttendreEnTraitantEvenementsJusqua([&] { return !LOrdre.empty() && LOrdre.back() == "fin"; });
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"debut", "pendant", "fin"}));
}

TEST_F(BoucleQtHorloge, LAttenteDUnRetourAsynchroneLaisseTournerQt) {
  auto LAttente = Nouveau<TAttenteRetourAsynchrone>(FBoucle);
  std::atomic<bool> LTermine = false;
  QTimer::singleShot(0, [&] {
    LTermine = true;
    LAttente->Signaler();
  });
  while (!LTermine) LAttente->AttendreRetour(&LTermine);
  EXPECT_TRUE(LTermine);
}

// The console's pumping wait sleeps in Qt's loop too: Qt's events run while
// it waits, and its real-time limit ends it though the loop's clock stands.
TEST_F(BoucleQtHorloge, PomperBoucleJusquaLaisseTournerQtEtFinitASonDelai) {
  bool LQtATourne = false;
  QTimer::singleShot(0, [&] { LQtATourne = true; });
  EXPECT_TRUE(PomperBoucleJusqua([&] { return LQtATourne; }, 1h));
  EXPECT_FALSE(PomperBoucleJusqua([] { return false; }, 1ms));
}

TEST_F(BoucleQtHorloge, UneAttenteFinitQuandLaBoucleServiePrendSonMessageQuitter) {
  FBoucle.Quitter();
  AttendreEnTraitantEvenementsJusqua([] { return false; });
  EXPECT_TRUE(FBoucle.EstTermine());
}

// --- Errors -----------------------------------------------------------------

std::vector<UString>* GJournalBoucleQt = nullptr;
void JournalBoucleQt(const UString& ANomClasse, const UString& AMessage) {
  if (GJournalBoucleQt) GJournalBoucleQt->push_back(ANomClasse + u": " + AMessage);
}

class BoucleQtErreurs : public BoucleQt {
 protected:
  void SetUp() override {
    BoucleQt::SetUp();
    GJournalBoucleQt = &FJournal;
    FJournalPrecedent = InstallerJournalErreursApplication(&JournalBoucleQt);
  }
  void TearDown() override {
    InstallerJournalErreursApplication(FJournalPrecedent);
    GJournalBoucleQt = nullptr;
    SetGestionnaireErreurApplication({});
    BoucleQt::TearDown();
  }
  std::vector<UString> FJournal;
  TJournalErreursApplication FJournalPrecedent = nullptr;
};

// Where the exception comes from: a skinned button's click handler under a
// real mouse click, or work posted to the main loop (its pass); the next
// click or work still runs.
TEST_F(BoucleQtErreurs, UneExceptionVaAuGestionnaireEtLaBouclePoursuit) {
  struct TCas {
    const char* Nom;
    std::function<void(std::function<void()> AAction)> Declencher;
  };
  QWidget LFenetre;
  LFenetre.resize(200, 60);
  auto* LBouton = new TCvbsSkinButton(&LFenetre);
  LFenetre.show();
  const TCas LCas[] = {
      {"clic",
       [&](std::function<void()> a) {
         LBouton->OnClick = [a](QObject*) { a(); };
         QTest::mouseClick(LBouton, Qt::LeftButton, {}, QPoint(5, 5));
       }},
      {"poste", [&](std::function<void()> a) { TBoucleMessages::Principale().Poster(a); }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> LRecues;
    SetGestionnaireErreurApplication([&](const std::exception& e) { LRecues.push_back(e.what()); });
    int LApres = 0;
    c.Declencher([] { throw std::runtime_error("boum"); });
    c.Declencher([&] { ++LApres; });
    AttendreEnTraitantEvenementsJusqua([&] { return LApres == 1; });
    EXPECT_EQ(LRecues, std::vector<std::string>{"boum"});
    EXPECT_EQ(LApres, 1);
  }
}

// An exception of an event handler of Qt's own reaches the handler through
// notify (a timer's, whose delivery holds nothing to leak).
TEST_F(BoucleQtErreurs, NotifyRendAuGestionnaireCeQuUnEvenementLeve) {
  struct TObjetQuiLeve : QObject {
    void timerEvent(QTimerEvent* AEvenement) override {
      killTimer(AEvenement->timerId());
      throw Exception(u"dans un evenement");
    }
  } LObjet;
  std::vector<std::string> LRecues;
  SetGestionnaireErreurApplication([&](const std::exception& e) { LRecues.push_back(e.what()); });
  LObjet.startTimer(0);
  AttendreEnTraitantEvenementsJusqua([&] { return !LRecues.empty(); });
  EXPECT_EQ(LRecues.size(), 1u);
}

// The default handler: reported to the application's journal and shown
// through the simple-message service; an abort is silent.
TEST_F(BoucleQtErreurs, LeGestionnaireParDefautJournaliseEtAfficheSaufUnAbandon) {
  std::vector<UString> LMontres;
  TInscriptionExtensions LInscription(
      IPileGestionMessageSimple::IID,
      IPtr<IPileGestionMessageSimple>(Nouveau<TPileGestionMessageSimple>(
          IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
              [&](const UString& m, const UString&, int32_t) {
                LMontres.push_back(m);
                return IDYES;
              },
              false)))));
  GererErreurApplication(EAbort(u"silence"));
  GererErreurApplication(Exception(u"Erreur de saisie"));
  EXPECT_EQ(FJournal, std::vector<UString>{u"Exception: Erreur de saisie"});
  EXPECT_EQ(LMontres, std::vector<UString>{u"Erreur de saisie"});
}

TEST_F(BoucleQtErreurs, UnGestionnaireQuiLeveNeFaitQueJournaliser) {
  SetGestionnaireErreurApplication(
      [](const std::exception&) { throw Exception(u"dans le gestionnaire"); });
  EXPECT_NO_THROW(GererErreurApplication(Exception(u"premiere")));
  EXPECT_EQ(FJournal, std::vector<UString>{u"Exception: dans le gestionnaire"});
}

// --- The application frame run by Qt ---------------------------------------

class TApplicationQtEssai : public TApplicationCorvaQt {
 public:
  TS_CLASSE(TApplicationQtEssai, TApplicationCorvaQt)
  using TApplicationCorvaQt::TApplicationCorvaQt;
  std::function<void()> SurDemarrer;
  void Demarrer() override {
    if (SurDemarrer) SurDemarrer();
  }
};

// How Qt's run ends: the main loop's quit message, or Qt's own quit (which
// closes the application the same way). Idle services run meanwhile.
TEST_F(BoucleQt, LApplicationTourneDansLaBoucleDeQtJusquAQuitter) {
  struct TCas {
    const char* Nom;
    std::function<void(TBoucleMessages&)> Quitter;
  };
  const TCas LCas[] = {
      {"message quitter", [](TBoucleMessages& b) { b.Quitter(); }},
      {"quit de Qt", [](TBoucleMessages&) { QCoreApplication::quit(); }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TBoucleMessages LBoucle;
    int LInactifs = 0;
    const IPtr<IServiceCorva> LService = Ajouter(dsiIdle, psiIndifferent, [&] {
      if (++LInactifs == 1) QTimer::singleShot(0, [&] { c.Quitter(LBoucle); });
      return true;
    });
    auto LApplication = Nouveau<TApplicationQtEssai>(true);
    bool LDansQt = false;
    LApplication->SurDemarrer = [&] {
      QTimer::singleShot(0, [&] { LDansQt = LApplication->EstEnCours(); });
    };
    EXPECT_EQ(LApplication->Run(), EXIT_SUCCESS);
    EXPECT_TRUE(LDansQt);
    EXPECT_TRUE(LBoucle.EstTermine());
    EXPECT_GE(LInactifs, 1);
    TServicesApplication::Enlever(LService);
  }
  // Qt's loops still run afterwards.
  bool LFait = false;
  QTimer::singleShot(0, [&] { LFait = true; });
  AttendreEnTraitantEvenementsJusqua([&] { return LFait; });
  EXPECT_TRUE(LFait);
}

}  // namespace
}  // namespace tessaron
