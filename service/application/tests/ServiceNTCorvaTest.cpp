// The service wrapper: service mode from the command line, the order of the
// status reports, the stop request against the main loop, the stop reasons'
// exit codes, the status record under two threads, and the status line.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "essais/DossierEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {
namespace service_nt_corva_test {

// Drives the service wrapper without a real service manager and checks the statuses it reports.
// Lancer sets a command line holding -svc and starts a wrapper; its statuses pass through the
// reporter given by the installed factory into TRapports, where the tests read them back. The
// command line and the factory are process-wide, so the fixture puts them back after each test.
// Tests that need the stop request carried out declare a message loop and pump it themselves. The
// last tests cover the status line parser, the file reporter and the default reporters, with real
// files and a local socket.
struct TRapports {
  // Needed by the test where two threads report at once; tests with a single thread read Liste
  // directly.
  std::mutex Verrou;
  std::vector<TypeStatutServiceNT> Liste;
  // Copies the states under the lock, so the caller compares a list that no longer changes.
  std::vector<uint32_t> Etats() {
    std::lock_guard l(Verrou);
    std::vector<uint32_t> r;
    for (const auto& s : Liste) r.push_back(s.EtatCourant);
    return r;
  }
};

class TRapporteurEssai : public IRapporteurStatutServiceNT {
 public:
  explicit TRapporteurEssai(std::shared_ptr<TRapports> ARapports)
      : FRapports(std::move(ARapports)) {}
  void Envoyer(const TypeStatutServiceNT& AStatut) override {
    std::lock_guard l(FRapports->Verrou);
    FRapports->Liste.push_back(AStatut);
  }

 private:
  // Shared with the fixture because the wrapper owns the reporter: the reports can still be read
  // once both are gone, as after Liberer.
  std::shared_ptr<TRapports> FRapports;
};

// The identifier is the one Lancer puts after -Serveur on the command line.
class TParametresEssai : public TObjetInterfacable, public virtual IParametresServicesNT {
 public:
  TS_CLASSE(TParametresEssai, TObjetInterfacable)
  TS_INTERFACES(IParametresServicesNT)
  TParametresEssai() : TObjetInterfacable(true) {}
  UString GetIdentifiant() override { return u"Lycee-1"; }
  UString GetTitre() override { return u"Lycée"; }
  UString GetDescription() override { return {}; }
  UString GetRepertoireDonnees() override { return {}; }
  UString GetParametresLigneDeCommande() override { return {}; }
  UString GetGroupe() override { return {}; }
  std::vector<UString> GetDependances() override { return {}; }
};

class ServiceNTCorva : public ::testing::Test {
 protected:
  void SetUp() override {
    Rapports = std::make_shared<TRapports>();
    // The lambda captures the fixture, so TearDown has to take it out again before the fixture
    // dies. It reads AvecGestionnaire when called, which lets a test change the flag after SetUp.
    FAncienne = DefinirFabriqueRapporteurStatut(
        [this](UStringView) -> std::unique_ptr<IRapporteurStatutServiceNT> {
          if (!AvecGestionnaire) return nullptr;
          return std::make_unique<TRapporteurEssai>(Rapports);
        });
  }
  void TearDown() override {
    // Goes first, while the fixture's factory and command line are still in force, since freeing a
    // started wrapper can report a last status.
    TSingletonServiceNTCorva::Liberer();
    DefinirFabriqueRapporteurStatut(std::move(FAncienne));
    TLigneDeCommande::DefinirParametres({});
  }
  static void LigneDeCommande(std::vector<UString> AParametres) {
    // The program path takes index 0, as in argv, so the test's own parameters begin at index 1.
    AParametres.insert(AParametres.begin(), u"/opt/tessaron/Tessaron");
    TLigneDeCommande::DefinirParametres(std::move(AParametres));
  }
  // The wrapper returned has already reported SERVICE_START_PENDING, so that is the first entry in
  // a test's list. AEstimation, in milliseconds, is the wait hint used when a stop gives none.
  std::unique_ptr<TServiceNTCorva> Lancer(uint32_t AEstimation = 5000) {
    LigneDeCommande({u"-Serveur", u"Lycee-1", u"-svc"});
    auto s = std::make_unique<TServiceNTCorva>(Nouveau<TParametresEssai>(), AEstimation);
    s->Demarrer();
    return s;
  }

  std::shared_ptr<TRapports> Rapports;
  // False makes the factory return null, as when no manager is listening.
  bool AvecGestionnaire = true;

 private:
  TFabriqueRapporteurStatut FAncienne;
};

TEST_F(ServiceNTCorva, LeModeServiceSeLitDuCommutateurSvcSansCasse) {
  struct Cas {
    std::vector<UString> Parametres;
    bool Lance;
  };
  // The switch takes a dash or a slash and any case, but must match as a whole word: "svc" and
  // "-svcx" are refused.
  const Cas LCas[] = {
      {{u"-svc"}, true},         {{u"/SVC"}, true},   {{u"-Serveur", u"X", u"-Svc"}, true},
      {{u"svc"}, false},         {{u"-svcx"}, false}, {{}, false},
      {{u"--", u"-svc"}, false},  // a debug parameter is no switch
  };
  for (const Cas& c : LCas) {
    LigneDeCommande(c.Parametres);
    // The answer comes from the command line before Demarrer, and must be the same after it.
    EXPECT_EQ(TSingletonServiceNTCorva::EstLance(), c.Lance) << c.Parametres.size();
    TSingletonServiceNTCorva::Demarrer(Nouveau<TParametresEssai>(), 5000);
    EXPECT_EQ(TSingletonServiceNTCorva::EstLance(), c.Lance);
    EXPECT_EQ(TSingletonServiceNTCorva::Etat(), c.Lance ? SERVICE_START_PENDING : 0u);
    // Freed on each round, so that the next command line meets no wrapper from the last one.
    TSingletonServiceNTCorva::Liberer();
  }
}

TEST_F(ServiceNTCorva, SansModeServiceOuSansGestionnaireToutAppelDeStatutEstMuet) {
  for (bool LSvc : {false, true}) {
    // Each round lacks one of the two conditions: first the switch with a manager present, then
    // the manager with the switch present. Either one missing is enough to silence every status
    // call below.
    AvecGestionnaire = !LSvc;  // "-svc" with nobody listening runs in the foreground
    LigneDeCommande(LSvc ? std::vector<UString>{u"-svc"} : std::vector<UString>{});
    TSingletonServiceNTCorva::Demarrer(Nouveau<TParametresEssai>(), 5000);
    EXPECT_FALSE(TSingletonServiceNTCorva::EstLance());
    TSingletonServiceNTCorva::SetStatutDemarre();
    TSingletonServiceNTCorva::SignalerRaisonArret(TypeRaisonArretServiceNT::RA_MiseAJour);
    TSingletonServiceNTCorva::SetStatutArretEnCours(0);
    TSingletonServiceNTCorva::SignalerFinApplicationAuServiceControlManager();
    EXPECT_EQ(TSingletonServiceNTCorva::Etat(), 0u);
    EXPECT_TRUE(Rapports->Liste.empty());
    TSingletonServiceNTCorva::Liberer();
  }
}

TEST_F(ServiceNTCorva, SansEnveloppeLesAppelsDuSingletonNeFontRien) {
  // No Demarrer was called, so there is no wrapper behind the singleton and each call must cope
  // with that.
  EXPECT_FALSE(TSingletonServiceNTCorva::EstInstalle());
  EXPECT_EQ(TSingletonServiceNTCorva::Etat(), 0u);
  TSingletonServiceNTCorva::SetStatutDemarre();
  TSingletonServiceNTCorva::DemandeArret();
  TSingletonServiceNTCorva::SignalerFinApplicationAuServiceControlManager();
  EXPECT_TRUE(Rapports->Liste.empty());
}

TEST_F(ServiceNTCorva, CycleDeVieDemarrageMarcheArretEnCoursArrete) {
  auto s = Lancer();
  s->SetStatutDemarre();
  s->SetStatutArretEnCours(2500);
  s->SetStatutArretEnCours(9999);  // already stopping: nothing sent
  // Dropped as well: once a stop is pending, the wrapper does not go back to running. The five
  // calls after Lancer therefore add three reports to its first one.
  s->SetStatutDemarre();
  s->SetStatutArrete();
  ASSERT_EQ(Rapports->Etats(), (std::vector<uint32_t>{SERVICE_START_PENDING, SERVICE_RUNNING,
                                                      SERVICE_STOP_PENDING, SERVICE_STOPPED}));
  // The reference stays valid because no further report is added to the list.
  const TypeStatutServiceNT& LDebut = Rapports->Liste[0];
  EXPECT_EQ(LDebut.TypeService, 0x30u);
  EXPECT_EQ(LDebut.ControlesAcceptes, SERVICE_ACCEPT_STOP);
  EXPECT_EQ(Rapports->Liste[2].IndicationAttente, 2500u);
  EXPECT_EQ(Rapports->Liste[3].CodeSortieSpecifique, 0u);
}

TEST_F(ServiceNTCorva, ArretDemandePendantInitialiserQuitteApresLesMessagesEnAttente) {
  TBoucleMessages LBoucle;
  auto s = Lancer(5000);
  std::vector<int> LOrdre;
  // The job queued below logs 1 and quitting logs 2, so the order {1, 2} proves that the stop
  // waited its turn.
  LBoucle.SetSurQuitter([&] { LOrdre.push_back(2); });
  LBoucle.Poster([&] { LOrdre.push_back(1); });  // work of Initialiser still queued
  // Reports the pending stop itself but leaves quitting to the loop, which is why EstTermine is
  // still false until the messages are pumped.
  s->CtrlHandler(SERVICE_CONTROL_STOP);
  // Stop pending is sent at once, with the estimate as wait hint.
  ASSERT_EQ(Rapports->Etats(),
            (std::vector<uint32_t>{SERVICE_START_PENDING, SERVICE_STOP_PENDING}));
  EXPECT_EQ(Rapports->Liste[1].IndicationAttente, 5000u);
  EXPECT_FALSE(LBoucle.EstTermine());
  // Runs the queued messages one by one until TraiterMessage finds none left.
  while (LBoucle.TraiterMessage()) {
  }
  EXPECT_EQ(LOrdre, (std::vector<int>{1, 2}));
  EXPECT_TRUE(LBoucle.EstTermine());
  s->SetStatutDemarre();  // the end of Demarrer, too late
  EXPECT_EQ(Rapports->Etats().size(), 2u);
  EXPECT_EQ(s->Etat(), SERVICE_STOP_PENDING);
}

TEST_F(ServiceNTCorva, LesAutresControlesSontIgnores) {
  TBoucleMessages LBoucle;
  auto s = Lancer();
  for (uint32_t LCode : {0u, 2u, 3u, 4u, 0x0Fu}) s->CtrlHandler(LCode);
  EXPECT_EQ(Rapports->Etats(), (std::vector<uint32_t>{SERVICE_START_PENDING}));
  // An ignored control must not post anything to the loop either, besides sending no report.
  EXPECT_TRUE(LBoucle.FileVide());
}

TEST_F(ServiceNTCorva, LaRaisonDArretDonneLeCodeDeSortieDeArretEnCoursEtArrete) {
  struct Cas {
    TypeRaisonArretServiceNT Raison;
    uint32_t Code;
  };
  const Cas LCas[] = {{TypeRaisonArretServiceNT::RA_NonSpecifiee, 0},
                      {TypeRaisonArretServiceNT::RA_MiseAJour, 1000},
                      {TypeRaisonArretServiceNT::RA_TropInstancesLancees, 1001},
                      {TypeRaisonArretServiceNT::RA_ServeurMemeContexteExecution, 1002}};
  for (const Cas& c : LCas) {
    // The fixture's list is shared by the rounds; cleared, it holds this round's start pending at
    // index 0.
    Rapports->Liste.clear();
    auto s = Lancer(4000);
    // Sends nothing itself, hence three reports and not four. The code travels with both later
    // ones: RA_MiseAJour gives 1000 in entries 1 and 2.
    s->SignalerRaisonArret(c.Raison);
    s->SetStatutArretEnCours(0);  // no hint given: the estimate
    s->SetStatutArrete();
    ASSERT_EQ(Rapports->Liste.size(), 3u);
    EXPECT_EQ(Rapports->Liste[1].CodeSortieSpecifique, c.Code);
    EXPECT_EQ(Rapports->Liste[1].IndicationAttente, 4000u);
    EXPECT_EQ(Rapports->Liste[2].CodeSortieSpecifique, c.Code);
    EXPECT_EQ(Rapports->Liste[2].EtatCourant, SERVICE_STOPPED);
  }
}

TEST_F(ServiceNTCorva, LaFinalisationDuSingletonSignaleArrete) {
  LigneDeCommande({u"-svc"});
  TSingletonServiceNTCorva::Demarrer(Nouveau<TParametresEssai>(), 5000);
  TSingletonServiceNTCorva::SignalerRaisonArret(
      TypeRaisonArretServiceNT::RA_ServeurMemeContexteExecution);
  // No stop was announced, so freeing the wrapper goes straight from start pending to stopped,
  // still carrying the reason's code.
  TSingletonServiceNTCorva::Liberer();
  ASSERT_EQ(Rapports->Etats(), (std::vector<uint32_t>{SERVICE_START_PENDING, SERVICE_STOPPED}));
  EXPECT_EQ(Rapports->Liste.back().CodeSortieSpecifique, 1002u);
  EXPECT_EQ(TSingletonServiceNTCorva::Etat(), 0u);
}

// The stop request comes from another thread while the application reports
// it is running: whatever the order, running never follows stop pending.
TEST_F(ServiceNTCorva, ArretEtDemarrageDeDeuxThreadsNeReviennentJamaisEnMarche) {
  TBoucleMessages LBoucle;
  // Repeated because the order of the two threads varies from one round to the next.
  for (int i = 0; i < 200; ++i) {
    Rapports->Liste.clear();
    auto s = Lancer();
    std::atomic<bool> LPret{false};
    std::thread t([&] {
      // Spins until the main thread is ready, so that both calls start as close together as
      // possible.
      while (!LPret) {
      }
      s->CtrlHandler(SERVICE_CONTROL_STOP);
    });
    LPret = true;
    s->SetStatutDemarre();
    // The thread uses s and LPret, so it must end before the round does; after it, the list is
    // complete.
    t.join();
    const std::vector<uint32_t> LEtats = Rapports->Etats();
    ASSERT_FALSE(LEtats.empty());
    // Two sequences are possible: start pending, running, stop pending, or the same without
    // running when the stop comes first. Both end on stop pending.
    EXPECT_EQ(LEtats.back(), SERVICE_STOP_PENDING) << i;
    EXPECT_EQ(s->Etat(), SERVICE_STOP_PENDING);
    // Empties the loop shared by the rounds, so this round's stop request is not left for the
    // next.
    while (LBoucle.TraiterMessage()) {
    }
  }
}

TEST(LigneStatutServiceNT, LectureDesLignesDeStatut) {
  struct Cas {
    const char* Ligne;
    bool Valide;
  };
  // A valid line has seven unsigned 32-bit numbers with single spaces between them and at most one
  // newline at the end. 4294967295 is the largest value accepted; one more is refused, not wrapped
  // round to 0.
  const Cas LCas[] = {
      {"48 4 1 0 0 0 0\n", true},
      {"48 3 1 0 1002 2 5000", true},
      {"48 7 0 0 0 0 4294967295\n", true},
      {"48 0 1 0 0 0 0\n", false},  // no state 0
      {"48 8 1 0 0 0 0\n", false},  // unknown state
      {"48 4 1 0 0 0\n", false},
      {"48 4 1 0 0 0 0 0\n", false},
      {"48  4 1 0 0 0 0\n", false},
      {"48 4 1 0 0 0 4294967296\n", false},
      {"48 4 1 0 -1 0 0\n", false},
      {"48 4 1 0 0 0 0\n\n", false},
      {"", false},
  };
  for (const Cas& c : LCas) {
    TypeStatutServiceNT s;
    EXPECT_EQ(LireLigneStatut(c.Ligne, s), c.Valide) << c.Ligne;
  }
}

class FichierStatutServiceNT : public essai::DossierEssai {};

TEST_F(FichierStatutServiceNT, LeRapporteurFichierEcritUneLigneQueLeGestionnaireRelit) {
  auto r = CreerRapporteurFichierStatut(Chemin("statut"));
  // The second status differs from the first in its state, exit code and last two fields, so
  // reading back a stale file would fail.
  const TypeStatutServiceNT LStatuts[] = {{0x30, 2, 1, 0, 0, 0, 0}, {0x30, 3, 1, 0, 1001, 4, 5000}};
  for (const TypeStatutServiceNT& s : LStatuts) {
    r->Envoyer(s);
    TypeStatutServiceNT LRelu;
    // The parser refuses text after the line, so this also shows that the second status replaced
    // the first and was not appended.
    ASSERT_TRUE(LireLigneStatut(Lire("statut"), LRelu));
    EXPECT_EQ(LRelu, s);
  }
  // No temporary may remain beside the status file once Envoyer has returned.
  EXPECT_FALSE(Existe("statut.tmp"));
}

// The default reporters, chosen by the environment the manager gives: the
// systemd notify socket first, else our manager's status file.
TEST_F(FichierStatutServiceNT, LesRapporteursParDefautSuiventLEnvironnement) {
  // An empty factory selects the default reporters; the previous one is kept to be put back at the
  // end.
  const TFabriqueRapporteurStatut LAncienne = DefinirFabriqueRapporteurStatut({});
  const std::string LSocket = Chemin("notify");
  // A datagram socket keeps message boundaries, so one recv gives exactly one notification.
  const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(s, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // Strictly less leaves room for the final zero, which the zeroed structure already holds.
  ASSERT_LT(LSocket.size(), sizeof a.sun_path);
  std::memcpy(a.sun_path, LSocket.data(), LSocket.size());
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-svc"});
  auto Recu = [s] {
    char b[256];
    // Does not block: a notification that was not sent gives an empty string and a failed check,
    // not a test that hangs.
    const ssize_t n = ::recv(s, b, sizeof b, MSG_DONTWAIT);
    return n < 0 ? std::string() : std::string(b, static_cast<size_t>(n));
  };
  {
    essai::TVariableEnvironnement LNotify("NOTIFY_SOCKET", LSocket);
    // Both variables are set on purpose: the socket must win, and the status file must not appear.
    essai::TVariableEnvironnement LFichier("TESSARON_STATUT_SERVICE", Chemin("statut"));
    TServiceNTCorva w(nullptr, 5000);
    w.Demarrer();
    EXPECT_TRUE(w.EstLance());
    EXPECT_EQ(Recu(), "STATUS=starting\n");
    w.SetStatutDemarre();
    EXPECT_EQ(Recu(), "READY=1\n");
    w.SignalerRaisonArret(TypeRaisonArretServiceNT::RA_MiseAJour);
    w.SetStatutArretEnCours(0);
    // With no hint given, the estimate of 5000 ms becomes 5000000 microseconds; 1000 is the code
    // of RA_MiseAJour.
    EXPECT_EQ(Recu(), "STOPPING=1\nEXTEND_TIMEOUT_USEC=5000000\nEXIT_STATUS=1000\n");
    EXPECT_FALSE(Existe("statut"));
  }
  {
    essai::TVariableEnvironnement LFichier("TESSARON_STATUT_SERVICE", Chemin("statut"));
    // An empty value counts as no socket, and also hides one that the test process may have
    // inherited.
    essai::TVariableEnvironnement LSansNotify("NOTIFY_SOCKET", "");
    TServiceNTCorva w(nullptr, 5000);
    w.Demarrer();
    w.SetStatutDemarre();
    TypeStatutServiceNT LRelu;
    ASSERT_TRUE(LireLigneStatut(Lire("statut"), LRelu));
    // The file holds the latest status, so start pending has already been replaced.
    EXPECT_EQ(LRelu.EtatCourant, SERVICE_RUNNING);
  }
  ::close(s);
  // Put back by hand, since this test does not use the ServiceNTCorva fixture, whose TearDown does
  // it elsewhere.
  TLigneDeCommande::DefinirParametres({});
  DefinirFabriqueRapporteurStatut(LAncienne);
}

}  // namespace service_nt_corva_test
}  // namespace tessaron
