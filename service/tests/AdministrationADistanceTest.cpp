// Remote administration over the service channel, both ends in this process:
// a console connects to the server's administration pipe, logs in as the
// supervisor and drives the administration service; the server records
// itself in the list of administrable servers and announces itself to a
// listening console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "essais/DossierEssai.h"
#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/ImplGestionAdministrationADistance.h"
#include "service/ImplServiceAdministrationApplicatifServeur.h"
#include "service/InformationApplicationTessaron.h"
#include "service/InterfaceSignalementServeursAdministrables.h"
#include "service/LigneDeCommande.h"
#include "service/PersistanceInfosServeursAdministres.h"
#include "service/PointDAttacheTubesNommes.h"
#include "service/ServiceControlManager.h"
#include "service/ServiceCorva.h"

namespace tessaron {
namespace administration_a_distance_test {
namespace {

using namespace std::chrono_literals;

// Counts the channels of a local interlocutor.
class TAbonneConsole : public TObjetInterfacable, public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonneConsole, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonneConsole() : TObjetInterfacable(true) {}
  // Distant is the channel's far end. It is kept because TConsole::Service reaches the server's
  // proxies through it, and Connexions is what Console() waits on.
  void SurConnexion(const IPtr<IInterlocuteur>& i) override {
    ++Connexions;
    Distant = i;
  }
  // Dropping Distant here means a console whose channel closed can no longer hand out services:
  // Service() needs a live channel.
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {
    ++Deconnexions;
    Distant = nullptr;
  }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  int Connexions = 0, Deconnexions = 0;
  IPtr<IInterlocuteur> Distant;
};

// The console's end of an announcement pipe.
class TServiceSignalementEssai : public TServiceInvocable, public virtual IServiceSignalerServeurAdministrable {
 public:
  TS_CLASSE(TServiceSignalementEssai, TServiceInvocable)
  TS_INTERFACES(IServiceSignalerServeurAdministrable)
  explicit TServiceSignalementEssai(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void SignalerDemarrageServeur() override { ++Signalements; }
  int Signalements = 0;

 protected:
  // The test makes no login on the announcement channel, so the method must be open to the fixed
  // key for the server's call to get through.
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceSignalerServeurAdministrable>();
    LInfo->GetInfoMethodeDeNom(u"SignalerDemarrageServeur")->FAutorisationsSpeciales |= KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }
};

// One console under test: its local end plus the subscriber that learns of the far end. Copies
// share both objects, so the copy kept in FConsoles and the one returned to a test see the same
// connection.
struct TConsole {
  IPtr<IInterlocuteurLocalServiceCommunication> Local;
  IPtr<TAbonneConsole> Abonne;
  template <class I>
  IPtr<I> Service() const {
    // Distant is null before SurConnexion and after SurDeconnexion, so this may be called only
    // while the channel is up. Console() pumps the loop until the connection is counted before it
    // returns.
    return Abonne->Distant->GetListeProxies()->GetService<I>();
  }
};

// Holds the server side (FGestion) and the consoles opened against it, all served by one message
// loop. Nothing advances unless a test pumps that loop or makes a call that does so itself.
class AdministrationADistance : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The test replaces the systemd probe with one that answers no, and keeps the previous probe
    // so that TearDown can put it back for the tests that follow.
    FTestSystemd = TServiceControlManager::DefinirTestSystemd([] { return false; });
    // The list of servers keeps only entries whose program exists: this one.
    TLigneDeCommande::DefinirParametres({DepuisUtf8(std::filesystem::read_symlink("/proc/self/exe").string())});
    // The loop reads the test clock, so delays measured on it pass only when FHorloge is advanced,
    // not with real time.
    FBoucle = std::make_unique<TBoucleMessages>(FHorloge);
    // When the queue is empty the loop runs the idle services, and their result decides whether
    // the loop may rest.
    FBoucle->SetSurInactivite([](bool& AFini) { AFini = TServicesApplication::Invoquer(dsiIdle); });
    FInformation = Nouveau<TInformationApplication>(u"Tessaron", TypeVersion{5, 2});
    FParametres = Nouveau<TParametresServicesNTMultiServeur>(u"Tessaron", TypeVersion{5, 2}, u"Lycee-1",
                                                             u"Serveur", CheminU("instance/"), u"",
                                                             std::vector<UString>{});
    FSettings = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    FGestion = Nouveau<TGestionAdministrationADistance>(FInformation, u"Tessaron", FParametres, FSettings,
                                                        IPtr<IContexteExecution>());
    // Stands in for the program's stop: StopperApplication then only adds to FArrets, and the test
    // process goes on.
    FGestion->SurArretDemande = [this] { ++FArrets; };
  }
  // Closing goes from the channels to the manager, then the loop, and last the process-wide
  // settings that SetUp changed. The base class comes at the end, as it came first in SetUp.
  void TearDown() override {
    std::atomic<bool> LArrete{false};
    // Closing may wait on delays of the test clock, which nobody else advances here. This thread
    // moves it 1 s for about every 5 ms of real time, so such a wait of 30 s ends in roughly 150
    // ms.
    std::thread LTemps([&] {
      while (!LArrete) {
        FHorloge.Avancer(1000ms);
        ::usleep(5000);
      }
    });
    for (auto& c : FConsoles) {
      c.Local->SetServiceActif(false);
      c.Abonne->Distant = nullptr;  // it holds the channel that holds its subscribers
    }
    // The manager is released while the helper thread still runs, because its own closing may need
    // the clock to move as well.
    FGestion = nullptr;
    LArrete = true;
    LTemps.join();
    FConsoles.clear();
    FBoucle.reset();
    TServiceControlManager::DefinirTestSystemd(std::move(FTestSystemd));
    TLigneDeCommande::DefinirParametres({});
    essai::DossierEssai::TearDown();
  }

  // Runs the loop until the predicate holds, and gives its final value. The predicate is evaluated
  // several times per round, so it must be free of side effects.
  template <class P>
  bool Pomper(P&& APredicat) {
    // The bound keeps a failed expectation from hanging the run: 200000 idle rounds of at least
    // 100 µs are some 20 s. Rounds that handle a message skip the sleep. The test clock is not
    // advanced here.
    for (int k = 0; k < 200000 && !APredicat(); ++k) {
      if (FBoucle->TraiterMessage()) continue;
      TServicesApplication::Invoquer(dsiIdle);
      if (!APredicat()) ::usleep(100);
    }
    return APredicat();
  }

  // Without an argument the console joins the pipe of FGestion, which must already be launched
  // with its channel active.
  TConsole Console(IPtr<IPointDAttacheCanauxCommunication> APoint = nullptr) {
    TConsole c;
    if (!APoint) APoint = Nouveau<TPointDAttacheClientTubeNomme>(FGestion->NomTube(), 0, 0xC0000000u);
    CreerInterlocuteurLocalServiceCommunication(0, APoint, KTypeDeClientAdministration, c.Local);
    c.Abonne = Nouveau<TAbonneConsole>();
    // The subscription precedes Demarrer so that the connection cannot be missed: Connexions is
    // the only sign the wait below has.
    c.Local->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(c.Abonne));
    c.Local->Demarrer();
    // Recorded before the wait, so that TearDown closes the channel even when the connection did
    // not come.
    FConsoles.push_back(c);
    EXPECT_TRUE(Pomper([&] { return c.Abonne->Connexions == 1; }));
    return c;
  }
  // A file that cannot be opened gives an empty string, so a test sees it as a missing text rather
  // than as an exception.
  std::string Lire(const std::string& ANom) {
    std::ifstream f(Chemin(ANom));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // Declared before the loop that uses it: members are destroyed in reverse order, so the clock
  // outlives the loop.
  essai::THorlogeEssai FHorloge;
  std::unique_ptr<TBoucleMessages> FBoucle;
  TTestSystemd FTestSystemd;
  IPtr<IInformationApplication> FInformation;
  IPtr<IParametresServicesNT> FParametres;
  IPtr<IPersistanceParametresApplicatif> FSettings;
  IPtr<TGestionAdministrationADistance> FGestion;
  std::vector<TConsole> FConsoles;
  int FArrets = 0;
};

TEST_F(AdministrationADistance, ConnexionDuSuperviseurPuisAdministration) {
  FGestion->Lancer(KLancerActiver | KLancerEnregistrer);
  TConsole c = Console();
  auto LAuth = c.Service<IServiceASAuthentification>();
  ASSERT_NE(LAuth, nullptr);
  EXPECT_FALSE(LAuth->AuthentificationSprNecessaire());  // no users base: no password yet

  // A wrong answer is refused and uses the challenge up.
  const UString LDefi = LAuth->GetValeurAChiffrer();
  EXPECT_THROW(LAuth->GetCleChiffrement(ReponseAuthentification(LDefi, u"faux")), Exception);
  EXPECT_THROW(LAuth->GetCleChiffrement(ReponseAuthentification(LDefi, u"")), Exception);
  EXPECT_THROW(LAuth->GetCleChiffrement(u"pas de l'hexadécimal"), Exception);

  // The login runs with a fresh exchange after the three refusals, which shows that failed answers
  // do not lock the supervisor out. The administration calls below depend on it.
  ConnecterSuperviseur(LAuth.get(), u"", c.Local.get());
  auto LAdmin = c.Service<IServiceAdministrationApplicatifServeur>();
  UString LNom, LDescriptif;
  LAdmin->GetLibelles(LNom, LDescriptif);
  EXPECT_EQ(LNom, u"Tessaron");
  EXPECT_EQ(LDescriptif, u"");
  LAdmin->AffecterLibelles(u"Lycée Jean Moulin", u"Salle B");
  LAdmin->GetLibelles(LNom, LDescriptif);
  EXPECT_EQ(LNom, u"Lycée Jean Moulin");
  EXPECT_EQ(LDescriptif, u"Salle B");
  // The file is read while the manager is still alive: new labels must reach the disk at once, not
  // when the program closes.
  const std::string LConfig = Lire("config.xcfg");
  EXPECT_NE(LConfig.find("<NOM>Lycée Jean Moulin</NOM><DESCRIPTIF>Salle B</DESCRIPTIF>"), std::string::npos)
      << LConfig;
  // One character over the limit is the smallest name that must be refused.
  EXPECT_THROW(LAdmin->AffecterLibelles(UString(KLongueurMaxNomServeur + 1, u'x'), u""), Exception);
  EXPECT_EQ(LAdmin->GetJournal(std::vector<UString>{u"HIST"}, 0), u"");  // no journal registered
  LAdmin->ReinitParamWinhttp();
  EXPECT_FALSE(LAdmin->GetConfigRapportErreur());
  LAdmin->StopperApplication();
  EXPECT_EQ(FArrets, 1);

  // The list of administrable servers holds this server under its labels.
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(u"Tessaron"),
      NomVerrouServeursAdministres(u"Tessaron", u"Tessaron", TypeVersion{5, 2}, u"Administration"));
  // The list is read by an object of its own, through the same folder and lock name, as another
  // program would read it. One entry under the new name shows that renaming updated the entry
  // instead of adding a second.
  auto LInfos = LListe.GetInfosServeursAdministres();
  ASSERT_EQ(LInfos.size(), 1u);
  EXPECT_EQ(LInfos[0].NomTubeNomme, FGestion->NomTube());
  EXPECT_EQ(LInfos[0].Nom, u"Lycée Jean Moulin");
  EXPECT_EQ(LInfos[0].IdentifiantServiceWindows, FParametres->GetIdentifiant());
  EXPECT_EQ(LInfos[0].Version, (TypeVersion{5, 2}));
}

TEST_F(AdministrationADistance, SansConnexionSeulesLesMethodesDeConnexionRepondent) {
  FGestion->Lancer(KLancerActiver);
  TConsole LConnectee = Console();
  ConnecterSuperviseur(LConnectee.Service<IServiceASAuthentification>().get(), u"", LConnectee.Local.get());

  // Other channels hold the session key but have not logged in: the server
  // refuses them (and closes the channel).
  TGUID LCle;
  // The key of the session opened by the logged-in console is fetched from the server's end, to be
  // given to the other channels.
  FGestion->GetInterlocuteur()->GenererCle(LCle);
  using TAppel = std::function<void(IServiceAdministrationApplicatifServeur*)>;
  const std::pair<const char*, TAppel> LAppels[] = {
      {"GetLibelles", [](auto* a) { UString n, d; a->GetLibelles(n, d); }},
      {"AffecterLibelles", [](auto* a) { a->AffecterLibelles(u"x", u"y"); }},
      {"ReinitParamWinhttp", [](auto* a) { a->ReinitParamWinhttp(); }},
      {"StopperApplication", [](auto* a) { a->StopperApplication(); }},
  };
  for (const auto& [LNom, LAppel] : LAppels) {
    // A new channel for each call, because a refusal closes the one it came through and would hide
    // the result of the next.
    TConsole LAutre = Console();
    EXPECT_FALSE(LAutre.Service<IServiceASAuthentification>()->AuthentificationSprNecessaire());
    // With the right key the call is readable by the server, so the exception can only come from
    // the missing login and not from a wrong key.
    LAutre.Local->SetCle(LCle);
    EXPECT_THROW(LAppel(LAutre.Service<IServiceAdministrationApplicatifServeur>().get()), Exception) << LNom;
  }
  // The exceptions alone would not prove that nothing ran: the stop counter and the name show that
  // StopperApplication and AffecterLibelles had no effect.
  EXPECT_EQ(FArrets, 0);
  EXPECT_EQ(FGestion->Nom(), u"Tessaron");

  // The logged-in channel goes on.
  UString n, d;
  LConnectee.Service<IServiceAdministrationApplicatifServeur>()->GetLibelles(n, d);
  EXPECT_EQ(n, u"Tessaron");
}

TEST_F(AdministrationADistance, DescriptionDuServiceSelonLesLibelles) {
  // AffecterLibelles can only change the description of a service that is registered, so the
  // record is created first.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(FParametres->GetIdentifiant(), FParametres->GetTitre(),
                                                         u"Serveur", u"/opt/tessaron/Tessaron", {}, u"", {}));
  struct Cas {
    UString Nom, Descriptif, Description;
  };
  // The description joins the trimmed labels that are not empty, in brackets after the title: " N
  // " and " D " give "Serveur (N - D)", while a descriptive label of two spaces counts as empty.
  // With both empty, the brackets go too.
  const Cas LCas[] = {
      {u"", u"X", u"Serveur (X)"},
      {u"", u"", u"Serveur"},
      {u" N ", u" D ", u"Serveur (N - D)"},
      {u"N", u"  ", u"Serveur (N)"},
  };
  for (const Cas& c : LCas) {
    FGestion->AffecterLibelles(c.Nom, c.Descriptif);
    TypeEnregistrementInstance e;
    UString LErreur;
    ASSERT_TRUE(TServiceControlManager::LireEnregistrement(FParametres->GetIdentifiant(), e, LErreur));
    EXPECT_EQ(e.Description, c.Description) << VersUtf8(c.Nom) << "|" << VersUtf8(c.Descriptif);
  }
  // Read back by a new manager from the settings file.
  FGestion = nullptr;
  // The settings are loaded again from disk, so the values below come from the file and not from
  // what the former manager left in memory.
  FSettings->Charger();
  FGestion = Nouveau<TGestionAdministrationADistance>(FInformation, u"Tessaron", FParametres, FSettings,
                                                      IPtr<IContexteExecution>());
  EXPECT_EQ(FGestion->Nom(), u"N");
  // Only the service description is trimmed. The label itself comes back with its two spaces, as
  // set by the last case of the table.
  EXPECT_EQ(FGestion->Descriptif(), u"  ");
}

TEST_F(AdministrationADistance, AnnonceALaConsoleQuiEcoute) {
  // The pipe name depends on the version, so a console hears only servers of the version it
  // listens for.
  const UString LTube = NomTubeAnnonce(FInformation.get(), u"Tessaron", TypeVersion{5, 2});
  IPtr<IInterlocuteurLocalServiceCommunication> LConsole;
  CreerInterlocuteurLocalServiceCommunication(
      0, Nouveau<TPointDAttacheServeurTubesNommes>(LTube, u"", 50, 0x10000, 0x10000, PIPE_UNLIMITED_INSTANCES, 0,
                                                   0x40080003),
      KTypeDeClientAdministration, LConsole);
  // The service joins the proxy list before the channel is activated, so a server that connects at
  // once already finds it.
  auto LService = Nouveau<TServiceSignalementEssai>(As<IInterlocuteur>(LConsole)->GetListeProxies());
  LConsole->SetServiceActif(true);
  // TearDown dereferences the subscriber of every console. This one is not subscribed to the
  // channel and serves only that purpose.
  FConsoles.push_back({LConsole, Nouveau<TAbonneConsole>()});

  FGestion->Lancer(KLancerEnregistrer | KLancerSignaler);
  EXPECT_TRUE(Pomper([&] { return LService->Signalements == 1; }));
  // No console on the pipe of another version: nothing fails.
  FGestion->SignalerConsole(NomTubeAnnonce(FInformation.get(), u"Tessaron", TypeVersion{5, 1}));
  // The announcement to the 5.1 pipe must not reach the console listening for 5.2, so the count
  // stays at one.
  EXPECT_EQ(LService->Signalements, 1);
}

}  // namespace
}  // namespace administration_a_distance_test
}  // namespace tessaron
