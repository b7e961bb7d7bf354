// The built server program with a fake update service of the test's own on
// the update service's socket: the server connects at start, answers its
// start-up search, and a stop for an update from the service ends it with
// status 0, asking to be relaunched.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/application/ServiceCorva.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/update/CanalSvcMaj.h"
#include "service/update/ClientSvcMaj.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

// The update service's side: records the calls; no newer version.
class TServiceMajIntegration : public TServiceInvocable, public virtual IServiceServeurSvcMaj {
 public:
  TS_CLASSE(TServiceMajIntegration, TServiceInvocable)
  TS_INTERFACES(IServiceServeurSvcMaj)
  using TServiceInvocable::TServiceInvocable;
  // Recorded, like the download and install calls below, so that the test's exact comparison of
  // Appels fails if the server asks for anything besides its search.
  void ChangerOptionsMaj(uint32_t, const TypeOptionsSvcMaj&, int32_t) override {
    Appels.push_back("Options");
  }
  int32_t ChercherDerniereVersion(uint32_t, bool, TypeVersion&) override { return 0; }
  bool VersionDisponible(uint32_t, const TypeVersion&) override { return false; }
  void TelechargerVersion(uint32_t, const TypeVersion&) override {
    Appels.push_back("Telecharger");
  }
  int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override { return 0; }
  void InstallerVersion(uint32_t, const TypeVersion&) override { Appels.push_back("Installer"); }
  void ValiderParametresWinhttp() override {}
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const UString&) override { return true; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return u"<Journal/>"; }
  bool InstallerVersionAEchoue(uint32_t, const TypeVersion&, int32_t) override { return false; }
  // The only search that leaves a trace: AForcer false gives "Chercher automatique", true gives
  // "Chercher forcé". The caller's process number is kept for comparison with the forked one, and
  // the empty version is the answer for "nothing newer".
  void ChercherDerniereVersionEx(uint32_t APid, bool AForcer, TypeVersion& AVersion) override {
    Appels.push_back(std::string("Chercher ") + (AForcer ? "forcé" : "automatique"));
    Pid = APid;
    AVersion = TypeVersion{};
  }
  std::vector<std::string> Appels;
  uint32_t Pid = 0;

 protected:
  // The flag is added to every method's description before the proxy is built on it; the |= keeps
  // the authorisations a method already has.
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceServeurSvcMaj>();
    for (int32_t i = 0; i < LInfo->GetNombreMethodes(); ++i)
      LInfo->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales |= KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }
};

// Says "ready" to each client that connects.
class TAbonneServiceMajIntegration : public TObjetInterfacable,
                                     public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonneServiceMajIntegration, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonneServiceMajIntegration() : TObjetInterfacable(true) {}
  // Keeps the peer, through which the test later calls the server back, and at once sends the
  // ready notice through that peer's own proxy list.
  void SurConnexion(const IPtr<IInterlocuteur>& i) override {
    Client = i;
    i->GetListeProxies()->GetService<INotifClientSvcMaj>()->PretAServir();
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { Client = nullptr; }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  // Null before a connection and again after a disconnection, so the test's first wait can use it
  // as its "connected" condition.
  IPtr<IInterlocuteur> Client;
};

TEST(ServiceMiseAJour, LeServeurSArretePourUneMiseAJourEtSortAvecLeStatut0) {
  // Declared first, hence destroyed last: whatever way the test ends, the service side is taken
  // down before a server still running is killed and its data root removed.
  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
  // The test's account is the update service's, named in the settings.
  const std::filesystem::path LParametres = Serveur.Instance / "config.xcfg";
  std::string LTexte = essai::TServeurLanceEssai::Lire(LParametres);
  // The last closing tag is the root's, so the element inserted before it becomes the root's last
  // child. This has to be written before the program is launched.
  const size_t LFin = LTexte.rfind("</ROOT>");
  ASSERT_NE(LFin, std::string::npos) << LTexte;
  LTexte.insert(LFin, "<ServiceMiseAJour Compte=\"" + std::to_string(::geteuid()) + "\"/>");
  std::ofstream(LParametres, std::ios::trunc) << LTexte;

  // For this process only: Lancer gives the child its own TESSARON_HOME, set to the same root.
  essai::TVariableEnvironnement LRacine("TESSARON_HOME", Serveur.Racine.string());
  TBoucleMessages LBoucle;
  LBoucle.SetSurInactivite([](bool& AFini) { AFini = TServicesApplication::Invoquer(dsiIdle); });
  IPtr<IInterlocuteurLocalServiceCommunication> LService;
  CreerInterlocuteurLocalServiceCommunication(
      0,
      Nouveau<TPointDAttacheServeurTubesNommes>(KNomTubeSvcMaj, u"", 50, 0x10000, 0x10000,
                                                PIPE_UNLIMITED_INSTANCES, PIPE_TYPE_MESSAGE,
                                                0x40080003),
      KTypeDeClientServiceMaj, LService);
  auto LAbonne = Nouveau<TAbonneServiceMajIntegration>();
  LService->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(LAbonne));
  auto LServeurMaj =
      Nouveau<TServiceMajIntegration>(As<IInterlocuteur>(LService)->GetListeProxies());
  // Activated last, once the subscriber and the service object are in place, so that the first
  // client to connect finds both.
  LService->SetServiceActif(true);
  struct TFin {
    IPtr<IInterlocuteurLocalServiceCommunication> s;
    // Runs on an early return from a failed ASSERT too, and before LServeurMaj and LAbonne are
    // destroyed, since it is declared after them.
    ~TFin() {
      s->SetServiceActif(false);
      As<IInterlocuteur>(s)->GetListeProxies()->Vider();
    }
  } LFinService{LService};

  // Lancer and not Demarrer, which would sleep in this thread until the port accepts connections
  // without running LBoucle.
  ASSERT_TRUE(Serveur.Lancer());
  // The server's output and its exit reach no loop: a short timer wakes the
  // waits below to look at them again.
  struct TReveil {
    TBoucleMessages& Boucle;
    TBoucleMessages::TIdTimer Timer;
    ~TReveil() { Boucle.LibererTimer(Timer); }
  } LReveil{LBoucle, LBoucle.CreerTimer(20, [] {})};
  // The start-up search, then the server goes on to serve its base.
  ASSERT_TRUE(PomperBoucleJusqua(
      [&] { return LAbonne->Client && Serveur.Sortie().find("Écoute TCP") != std::string::npos; },
      60s))
      << Serveur.Sortie();
  EXPECT_EQ(LServeurMaj->Appels, (std::vector<std::string>{"Chercher automatique"}));
  EXPECT_EQ(LServeurMaj->Pid, uint32_t(Serveur.Pid));
  // Taken while the server is connected: SurDeconnexion clears LAbonne->Client once it leaves.
  auto LClient = LAbonne->Client->GetListeProxies()->GetService<IServiceClientSvcMaj>();
  ASSERT_TRUE(LClient);
  const TypeInfoMajSvcMaj LInfo = LClient->GetInfoMaj();
  EXPECT_EQ(LInfo.IdProcessus, uint32_t(Serveur.Pid));
  EXPECT_EQ(LInfo.NomComposant, u"serveur");
  UString LRaison;
  EXPECT_TRUE(LClient->ArretPossiblePourMaj(LRaison));

  // Starts false, so the true expected below can only come from the call.
  bool LRelancer = false;
  LClient->ArretPourMaj(LRelancer);
  EXPECT_TRUE(LRelancer);
  int LStatut = -1;
  bool LTermine = false;
  PomperBoucleJusqua(
      [&] {
        // LTermine is tested first because a child can be reaped only once: a further waitpid
        // would return -1, and a finished server would look as if it were still running.
        return LTermine = LTermine || ::waitpid(Serveur.Pid, &LStatut, WNOHANG) == Serveur.Pid;
      },
      60s);
  ASSERT_TRUE(LTermine) << Serveur.Sortie();
  // The number is no longer the child's once reaped; left in place, the destructor of Serveur
  // would send SIGKILL to whatever process had since received it.
  Serveur.Pid = -1;
  // LStatut is the raw wait status, so a failure prints it encoded: an exit with 127, when the
  // program could not be executed, shows as 32512 (127 * 256).
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0) << LStatut << Serveur.Sortie();
  EXPECT_NE(Serveur.Sortie().find("Arrêt du serveur (demandé par le service de mise à jour)"),
            std::string::npos)
      << Serveur.Sortie();
}

}  // namespace
}  // namespace tessaron
