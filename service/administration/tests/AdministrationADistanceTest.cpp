// Remote administration over the service channel, both ends in this process:
// a console connects to the server's administration pipe, logs in as the
// supervisor and drives the administration service; the server records
// itself in the list of administrable servers, announces itself to a
// listening console, and relays its notifications to the connected consoles.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "database/BaseXiUTI.h"
#include "essais/DossierEssai.h"
#include "essais/HorlogeEssai.h"
#include "essais/JournalEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "invocation/NotifAS_MiseAJour.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/administration/AuthentificationAS.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/administration/InterfaceSignalementServeursAdministrables.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceCorva.h"
#include "service/application/ServiceNTCorva.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/pipes/ServiceCommunication.h"
#include "service/update/NotificationsAdministration.h"

namespace tessaron {
namespace administration_a_distance_test {
namespace {

using namespace std::chrono_literals;

// Counts the channels of a local interlocutor.
class TAbonneConsole : public TObjetInterfacable,
                       public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonneConsole, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonneConsole() : TObjetInterfacable(true) {}
  // Keeps the interlocutor of the far end, since TConsole::Service() reaches the server's proxies
  // through it. Console() waits until Connexions is 1, so Distant is normally set before a test
  // makes its first call.
  void SurConnexion(const IPtr<IInterlocuteur>& i) override {
    ++Connexions;
    Distant = i;
  }
  // Drops the reference to the closed channel. From then on TConsole::Service() has no Distant to
  // go through, so a proxy must be obtained while the channel is up.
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
class TServiceSignalementEssai : public TServiceInvocable,
                                 public virtual IServiceSignalerServeurAdministrable {
 public:
  TS_CLASSE(TServiceSignalementEssai, TServiceInvocable)
  TS_INTERFACES(IServiceSignalerServeurAdministrable)
  explicit TServiceSignalementEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}
  // Counts the announcements received; the test pumps the message loop until the count reaches 1.
  void SignalerDemarrageServeur() override { ++Signalements; }
  int Signalements = 0;

 protected:
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceSignalerServeurAdministrable>();
    // The flag is added to the method's description before the proxy is built from that
    // description and registered. Both steps happen here so that the announcement method is
    // already marked when the service can be called.
    LInfo->GetInfoMethodeDeNom(u"SignalerDemarrageServeur")->FAutorisationsSpeciales |=
        KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }
};

// A notifier over a multi-invoker of interface I (messages or progress).
template <class INotifieur, class I>
class TNotifieurEssai : public TObjetInterfacable, public virtual INotifieur {
 public:
  TS_CLASSE(TNotifieurEssai, TObjetInterfacable)
  TS_INTERFACES(INotifieur)
  TNotifieurEssai()
      : TObjetInterfacable(true),
        FInvocateur(IPtr<IInvocateurMultiple<I>>(dynamic_cast<IInvocateurMultiple<I>*>(
            CreerInvocateurMultiple(InfoType<IPtr<I>>()).get()))) {}
  // Gives the same invoker at each call, so what the manager subscribes to is also what the test
  // later broadcasts through and counts with Abonnes().
  IPtr<IInvocateurMultiple<I>> GetNotification() override { return FInvocateur; }
  // The subscriber count is not part of the interface, hence the cast to the implementation class.
  // The result is used without a null test, so the invoker must really be a
  // TObjInvocateurMultipleInterface.
  int32_t Abonnes() {
    return dynamic_cast<TObjInvocateurMultipleInterface*>(FInvocateur.get())->NombreAbonnes();
  }

 private:
  IPtr<IInvocateurMultiple<I>> FInvocateur;
};
using TNotifieurMessagesEssai =
    TNotifieurEssai<INotifieurMessagesServeur, INotificationMessagesServeur>;
using TNotifieurProgressionEssai =
    TNotifieurEssai<INotifieurProgression, INotificationsProgression>;

// The update-service client's subscribers.
class TClientSvcMajEssai : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
 public:
  TS_CLASSE(TClientSvcMajEssai, TObjetInterfacable)
  TS_INTERFACES(IClientBasNiveauSvcMaj)
  TClientSvcMajEssai() : TObjetInterfacable(true) {}
  // From here to AttendreConnexionServiceMaj the methods are neutral stubs: they do nothing, or
  // return null, false, zero or an empty value. The tests use this client just for its list of
  // subscribers.
  IPtr<IInformationApplication> GetInfosApplication() override { return nullptr; }
  TypeParamClientSvcMaj GetParam() override { return {}; }
  void SetParam(const TypeParamClientSvcMaj&) override {}
  bool EstConnecte() override { return false; }
  bool EstLanceParServiceMaj() override { return false; }
  TypeVersion GetMeilleureVersion() override { return {}; }
  void SetMeilleureVersion(const TypeVersion&) override {}
  void ChercherDerniereVersionEx(bool, TypeVersion&) override {}
  bool VersionDisponible(const TypeVersion&) override { return false; }
  void TelechargerVersion(const TypeVersion&) override {}
  int32_t NombreAutresClientsDeMemeExecutable() override { return 0; }
  void InstallerVersion(const TypeVersion&) override {}
  bool ServiceTelechargementAccessible() override { return false; }
  bool DroitDEcrireDans(const UString&) override { return false; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  bool InstallerVersionAEchoue(const TypeVersion&, int32_t) override { return false; }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}
  void Abonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& a) override { Abonnes.push_back(a); }
  // std::erase removes every entry equal to a, so an object subscribed twice would be gone after
  // one call. The destruction test relies on the list being empty afterwards.
  void Desabonner(const IPtr<IAbonneClientBasNiveauSvcMaj>& a) override { std::erase(Abonnes, a); }
  // Plays the update service asking the application to stop. The loop runs over a copy of the
  // list: a subscriber may unsubscribe from inside its callback, which would invalidate iterators
  // over Abonnes, and the copied pointers hold references to the subscribers until the loop ends.
  void ArretPourMaj() {
    for (auto& a : std::vector(Abonnes)) a->SurArretPourMaj();
  }
  std::vector<IPtr<IAbonneClientBasNiveauSvcMaj>> Abonnes;
};

// What a console receives of the server's notifications, one line a call.
class TNotificationsRecues : public TObjetInterfacable,
                             public virtual INotificationsProgression,
                             public virtual INotificationMessagesServeur,
                             public virtual INotifieurCSMiseAJour {
 public:
  TS_CLASSE(TNotificationsRecues, TObjetInterfacable)
  TS_INTERFACES(INotificationsProgression, INotificationMessagesServeur, INotifieurCSMiseAJour)
  TNotificationsRecues() : TObjetInterfacable(true) {}
  using TObjetInterfacable::Liberer;
  // Records the caption and the first byte of the option set. In the relay test the set
  // {CvPOAvecInterruption, CvPODecroissant} gives 5, that is bits 0 and 2, and {CvPOInfinie} alone
  // gives 2, bit 1.
  void Instancier(const TGUID& i, const UString& c, const TypeOptionsCvPatience& o) override {
    Noter("Instancier", i, VersUtf8(c) + " " + std::to_string(o.Octets()[0]));
  }
  // This overload taking a GUID would hide the inherited Liberer by C++ name lookup; the using
  // declaration above keeps the base's one visible in this class.
  void Liberer(const TGUID& i) override { Noter("Liberer", i, ""); }
  void Afficher(const TGUID& i) override { Noter("Afficher", i, ""); }
  void Masquer(const TGUID& i) override { Noter("Masquer", i, ""); }
  void SetChangeTitre(const TGUID& i, const UString& t) override {
    Noter("SetChangeTitre", i, VersUtf8(t));
  }
  void SetTexteInfo(const TGUID& i, const UString& t) override {
    Noter("SetTexteInfo", i, VersUtf8(t));
  }
  // The value is printed as unsigned, as in the other numeric methods, so 4000000000 is recorded
  // as such and not as a negative number.
  void SetValeur(const TGUID& i, uint32_t v) override { Noter("SetValeur", i, std::to_string(v)); }
  void SetValeurMin(const TGUID& i, uint32_t v) override {
    Noter("SetValeurMin", i, std::to_string(v));
  }
  void SetValeurMax(const TGUID& i, uint32_t v) override {
    Noter("SetValeurMax", i, std::to_string(v));
  }
  void Progresser(const TGUID& i, uint32_t v) override {
    Noter("Progresser", i, std::to_string(v));
  }
  void SetOptions(const TGUID& i, const TypeOptionsCvPatience& o) override {
    Noter("SetOptions", i, std::to_string(o.Octets()[0]));
  }
  // This call carries no GUID, so its line is built here and not by Noter().
  void SurAjoutMessage(const UString& m, const UString& t) override {
    Lignes.push_back("SurAjoutMessage " + VersUtf8(m) + " " + VersUtf8(t));
  }
  void SurArretPourMiseAJour() override { Lignes.push_back("SurArretPourMiseAJour"); }

  // Subscribes to the broadcasts of AConsole's interlocutor.
  void Ecouter(const IPtr<IInterlocuteurLocalServiceCommunication>& AConsole) {
    // One object implements three notification interfaces, but each has its own multi-invoker, so
    // three subscriptions are needed. Leaving one out would lose that interface's lines. Call this
    // before the server broadcasts, while the object is already held by an IPtr.
    auto* g = As<IInterlocuteur>(AConsole)->GetGestionnaireInvocateursMultiples();
    g->GetInvocateurMultipleType<INotificationsProgression>()->Abonner(
        IPtr<INotificationsProgression>(this));
    g->GetInvocateurMultipleType<INotificationMessagesServeur>()->Abonner(
        IPtr<INotificationMessagesServeur>(this));
    g->GetInvocateurMultipleType<INotifieurCSMiseAJour>()->Abonner(
        IPtr<INotifieurCSMiseAJour>(this));
  }
  // The calls in order of arrival. The tests compare the whole vector, so order, duplicates and
  // omissions count as much as the text.
  std::vector<std::string> Lignes;

 private:
  void Noter(const char* AMethode, const TGUID& i, const std::string& AReste) {
    // The space before AReste is added only when there is something to write: "Afficher {...}" has
    // no trailing blank, while SetValeur with 2 gives "SetValeur {...} 2".
    Lignes.push_back(std::string(AMethode) + " " + VersUtf8(i.VersTexte()) +
                     (AReste.empty() ? "" : " " + AReste));
  }
};

// Copies each status into a vector owned by the test. The reporter itself is handed over in a
// unique_ptr and dies with its owner, so the list must live elsewhere to be read afterwards, and
// must outlive the reporter.
struct TRapportsStatut : public IRapporteurStatutServiceNT {
  explicit TRapportsStatut(std::vector<TypeStatutServiceNT>* AListe) : Liste(AListe) {}
  void Envoyer(const TypeStatutServiceNT& AStatut) override { Liste->push_back(AStatut); }
  std::vector<TypeStatutServiceNT>* Liste;
};

// One console end: its local interlocutor and the subscriber that sees the channel open and close.
// Copies share the same two objects, so the copy kept in FConsoles keeps a channel alive even when
// the caller drops its own.
struct TConsole {
  IPtr<IInterlocuteurLocalServiceCommunication> Local;
  IPtr<TAbonneConsole> Abonne;
  template <class I>
  IPtr<I> Service() const {
    // Looks the proxy up in the list of the connected channel, which is why Abonne->Distant must
    // not be null here.
    return Abonne->Distant->GetListeProxies()->GetService<I>();
  }
};

// Runs the server's manager and the consoles in one process, with one message loop served by the
// test's own thread. Nothing posted to that loop advances while a test merely waits, so waiting
// for an asynchronous effect goes through Pomper().
class AdministrationADistance : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // Makes the service manager believe systemd is absent, so the outcome does not depend on the
    // machine running the test. The previous check is returned here and put back by TearDown().
    FTestSystemd = TServiceControlManager::DefinirTestSystemd([] { return false; });
    // The list of servers keeps only entries whose program exists: this one.
    TLigneDeCommande::DefinirParametres(
        {DepuisUtf8(std::filesystem::read_symlink("/proc/self/exe").string())});
    // The loop takes its time from FHorloge, so its timing follows the test's clock, which
    // TearDown() moves forward by hand.
    FBoucle = std::make_unique<TBoucleMessages>(FHorloge);
    // When the loop is idle it runs the application's idle services; their result tells the loop
    // whether the idle work is finished.
    FBoucle->SetSurInactivite([](bool& AFini) { AFini = TServicesApplication::Invoquer(dsiIdle); });
    FInformation = Nouveau<TInformationApplication>(u"Tessaron", TypeVersion{5, 2});
    FParametres = Nouveau<TParametresServicesNTMultiServeur>(
        u"Tessaron", TypeVersion{5, 2}, u"Lycee-1", u"Serveur", CheminU("instance/"), u"",
        std::vector<UString>{});
    // The settings live in a file of the test's folder. FSettings stays available after the
    // manager is released, which lets a test reload the file and build a second manager on it.
    FSettings = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    FGestion = Nouveau<TGestionAdministrationADistance>(FInformation, u"Tessaron", FParametres,
                                                        FSettings, IPtr<IContexteExecution>());
    // Replaces the real stop by a counter, so StopperApplication can be called without ending the
    // test process. The hook belongs to this manager object: a test that builds another FGestion
    // does not get it.
    FGestion->SurArretDemande = [this] { ++FArrets; };
  }
  // Order matters here: consoles first, then the manager, then the loop, and finally the
  // process-wide settings changed by SetUp().
  void TearDown() override {
    std::atomic<bool> LArrete{false};
    // Closing a channel may wait on the test clock, which nobody else moves while this thread is
    // busy closing. The helper thread advances it by one second about every 5 ms, so such waits
    // run out quickly.
    std::thread LTemps([&] {
      while (!LArrete) {
        FHorloge.Avancer(1000ms);
        ::usleep(5000);
      }
    });
    // The console ends are shut before the server's, and their reference to the remote
    // interlocutor is dropped by hand to break the cycle described below.
    for (auto& c : FConsoles) {
      c.Local->SetServiceActif(false);
      c.Abonne->Distant = nullptr;  // it holds the channel that holds its subscribers
    }
    // Released while the helper thread is still running, because stopping the server's end may
    // need the clock to advance as well.
    FGestion = nullptr;
    // The thread uses LArrete by reference, so it must be joined before this function returns;
    // destroying a std::thread that is still joinable would also terminate the process.
    LArrete = true;
    LTemps.join();
    FConsoles.clear();
    FBoucle.reset();
    // The two settings are global to the process; left as they are, they would leak into the tests
    // that run afterwards.
    TServiceControlManager::DefinirTestSystemd(std::move(FTestSystemd));
    TLigneDeCommande::DefinirParametres({});
    essai::DossierEssai::TearDown();
  }

  // Serves the message loop until the predicate holds, and returns whether it does. The predicate
  // is evaluated several times per wait, so it must have no side effects.
  template <class P>
  bool Pomper(P&& APredicat) {
    // Gives up after 200000 rounds. When nothing arrives each round sleeps at least 100
    // microseconds, so a failed wait lasts at least 20 seconds; rounds that handle a message do
    // not sleep and use up the bound faster.
    for (int k = 0; k < 200000 && !APredicat(); ++k) {
      // After a message the predicate is tested again at once, without idle work or sleep, so the
      // loop stops as soon as the expected effect has occurred.
      if (FBoucle->TraiterMessage()) continue;
      TServicesApplication::Invoquer(dsiIdle);
      // The idle work may itself have fulfilled the predicate; testing it here avoids a useless
      // sleep.
      if (!APredicat()) ::usleep(100);
    }
    // Evaluated once more, so that an effect produced in the very last round still counts as
    // success.
    return APredicat();
  }

  // Opens a console channel and waits for its connection. Without APoint it attaches to the pipe
  // of the current FGestion, so the manager must have been launched with KLancerActiver
  // beforehand.
  TConsole Console(IPtr<IPointDAttacheCanauxCommunication> APoint = nullptr,
                   uint32_t ATypeAnnonce = KTypeDeClientAdministration) {
    TConsole c;
    if (!APoint)
      APoint = Nouveau<TPointDAttacheClientTubeNomme>(FGestion->NomTube(), 0, 0xC0000000u);
    CreerInterlocuteurLocalServiceCommunication(0, APoint, ATypeAnnonce, c.Local);
    c.Abonne = Nouveau<TAbonneConsole>();
    // The subscriber is attached before Demarrer(); the other way round, the connection could be
    // announced before anyone listens and the wait below would fail.
    c.Local->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(c.Abonne));
    c.Local->Demarrer();
    // Recorded before the wait, so that TearDown() also closes a console that failed to connect.
    FConsoles.push_back(c);
    // EXPECT and not ASSERT: a fatal gtest assertion can be used only in a function returning
    // void, and this one returns the console.
    EXPECT_TRUE(Pomper([&] { return c.Abonne->Connexions == 1; }));
    return c;
  }
  // Returns the whole file as bytes. A missing file gives an empty string, which shows up in the
  // caller's own expectation.
  std::string Lire(const std::string& ANom) {
    std::ifstream f(Chemin(ANom));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // Declared before FBoucle, which is built on it: members are destroyed in reverse order, so the
  // clock outlives the loop.
  essai::THorlogeEssai FHorloge;
  std::unique_ptr<TBoucleMessages> FBoucle;
  TTestSystemd FTestSystemd;
  IPtr<IInformationApplication> FInformation;
  IPtr<IParametresServicesNT> FParametres;
  IPtr<IPersistanceParametresApplicatif> FSettings;
  IPtr<TGestionAdministrationADistance> FGestion;
  std::vector<TConsole> FConsoles;
  // Number of stop requests received through SurArretDemande.
  int FArrets = 0;
};

// Follows a full session without a users base: refused challenges, login, labels, the smaller
// administration calls, then the list of administrable servers as it stands on disk.
TEST_F(AdministrationADistance, ConnexionDuSuperviseurPuisAdministration) {
  FGestion->Lancer(KLancerActiver | KLancerEnregistrer);
  TConsole c = Console();
  auto LAuth = c.Service<IServiceASAuthentification>();
  ASSERT_NE(LAuth, nullptr);
  // No users base: no super-user password, the key comes wrapped at once.
  EXPECT_EQ(LAuth->AuthentificationSprNecessaire(false).size(), 32u);
  // Without a users base nobody is found by a challenge.
  const std::vector<uint8_t> LDefi = LAuth->GetValeurAChiffrer();
  uint32_t m1 = 9, m2 = 9;
  // The answer to a challenge is the key text encrypted with that challenge. The number 0 means
  // that no user was found.
  EXPECT_EQ(LAuth->GetNumeroUtilisateur(LDefi, ChiffrerAS(TexteCleLogin1(u"SPR"), LDefi), m1, m2),
            0u);
  EXPECT_TRUE(
      LAuth->GetCleChiffrement(1, LDefi, ChiffrerAS(TexteCleLogin1(u"SPR"), LDefi)).empty());

  // Obtains the session key and gives it to the local interlocutor. The calls on LAdmin below need
  // this step; the next test shows them refused on a channel that skipped it.
  ConnecterSuperviseur(LAuth.get(), u"", c.Local.get());
  auto LAdmin = c.Service<IServiceAdministrationApplicatifServeur>();
  UString LNom, LDescriptif;
  LAdmin->GetLibelles(LNom, LDescriptif);
  // Until labels are assigned, the name is the application's own and the description is empty.
  EXPECT_EQ(LNom, u"Tessaron");
  EXPECT_EQ(LDescriptif, u"");
  // Accented text checks the way through the channel and back, and also the UTF-8 written to the
  // settings file.
  LAdmin->AffecterLibelles(u"Lycée Jean Moulin", u"Salle B");
  LAdmin->GetLibelles(LNom, LDescriptif);
  EXPECT_EQ(LNom, u"Lycée Jean Moulin");
  EXPECT_EQ(LDescriptif, u"Salle B");
  // No save is requested by the test: AffecterLibelles must have written the file by the time it
  // returns.
  const std::string LConfig = Lire("config.xcfg");
  EXPECT_NE(LConfig.find("<NOM>Lycée Jean Moulin</NOM><DESCRIPTIF>Salle B</DESCRIPTIF>"),
            std::string::npos)
      << LConfig;
  // One character beyond the limit is refused on the server and reaches the console as an
  // exception. The list read at the end still holds the former name, so the refused one was not
  // recorded there.
  EXPECT_THROW(LAdmin->AffecterLibelles(UString(KLongueurMaxNomServeur + 1, u'x'), u""), Exception);
  EXPECT_EQ(LAdmin->GetJournal(std::vector<UString>{u"HIST"}, 0), u"");  // no journal registered
  LAdmin->ReinitParamWinhttp();
  EXPECT_FALSE(LAdmin->GetConfigRapportErreur());
  LAdmin->StopperApplication();
  // The call is synchronous, so the counter can be read without pumping the loop.
  EXPECT_EQ(FArrets, 1);

  // The list of administrable servers holds this server under its labels.
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(u"Tessaron"),
      NomVerrouServeursAdministres(u"Tessaron", u"Tessaron", TypeVersion{5, 2}, u"Administration"));
  auto LInfos = LListe.GetInfosServeursAdministres();
  // One entry, although the server was recorded at launch and renamed afterwards: the entry
  // follows the labels and is not added a second time.
  ASSERT_EQ(LInfos.size(), 1u);
  EXPECT_EQ(LInfos[0].NomTubeNomme, FGestion->NomTube());
  EXPECT_EQ(LInfos[0].Nom, u"Lycée Jean Moulin");
  // The same identifier as the service parameters, which ties the entry to the installed service
  // and not just to its pipe.
  EXPECT_EQ(LInfos[0].IdentifiantServiceWindows, FParametres->GetIdentifiant());
  EXPECT_EQ(LInfos[0].Version, (TypeVersion{5, 2}));
}

TEST_F(AdministrationADistance, SansConnexionSeulesLesMethodesDeConnexionRepondent) {
  FGestion->Lancer(KLancerActiver);
  TConsole LConnectee = Console();
  ConnecterSuperviseur(LConnectee.Service<IServiceASAuthentification>().get(), u"",
                       LConnectee.Local.get());

  // Other channels hold the session key but have not logged in: the server
  // refuses them (and closes the channel).
  TGUID LCle;
  // The key comes straight from the server's interlocutor, not from a login. The channels below
  // thus have a valid key, and a refusal can come only from the missing login.
  FGestion->GetInterlocuteur()->GenererCle(LCle);
  using TAppel = std::function<void(IServiceAdministrationApplicatifServeur*)>;
  // One entry per method to refuse. The name labels a failure; the call is a lambda because the
  // methods take different arguments.
  const std::pair<const char*, TAppel> LAppels[] = {
      {"GetLibelles",
       [](auto* a) {
         UString n, d;
         a->GetLibelles(n, d);
       }},
      {"AffecterLibelles", [](auto* a) { a->AffecterLibelles(u"x", u"y"); }},
      {"ReinitParamWinhttp", [](auto* a) { a->ReinitParamWinhttp(); }},
      {"StopperApplication", [](auto* a) { a->StopperApplication(); }},
  };
  for (const auto& [LNom, LAppel] : LAppels) {
    // A new channel for each method, because the server closes the one it has refused; reusing it
    // would test a dead channel and not the next method.
    TConsole LAutre = Console();
    LAutre.Local->SetCle(LCle);
    EXPECT_THROW(LAppel(LAutre.Service<IServiceAdministrationApplicatifServeur>().get()), Exception)
        << LNom;
  }
  // An exception alone would not prove that the call was stopped in time. The counter and the name
  // show that StopperApplication and AffecterLibelles had no effect on the server.
  EXPECT_EQ(FArrets, 0);
  EXPECT_EQ(FGestion->Nom(), u"Tessaron");

  // The logged-in channel goes on.
  UString n, d;
  // Refusing the other channels must leave the session that did log in untouched.
  LConnectee.Service<IServiceAdministrationApplicatifServeur>()->GetLibelles(n, d);
  EXPECT_EQ(n, u"Tessaron");
}

TEST_F(AdministrationADistance, DescriptionDuServiceSelonLesLibelles) {
  // The service has to be installed first: the labels are written into its registration record,
  // which LireEnregistrement reads back below.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(FParametres->GetIdentifiant(),
                                                         FParametres->GetTitre(), u"Serveur",
                                                         u"/opt/tessaron/Tessaron", {}, u"", {}));
  struct Cas {
    UString Nom, Descriptif, Description;
  };
  // Both labels are trimmed for the description, and a blank one counts as absent. " N " and " D "
  // give "Serveur (N - D)"; "N" with two spaces gives "Serveur (N)"; with neither, the parentheses
  // disappear too.
  const Cas LCas[] = {
      {u"", u"X", u"Serveur (X)"},
      {u"", u"", u"Serveur"},
      {u" N ", u" D ", u"Serveur (N - D)"},
      {u"N", u"  ", u"Serveur (N)"},
  };
  for (const Cas& c : LCas) {
    // Called directly on the manager, without a console, so no login is needed here.
    FGestion->AffecterLibelles(c.Nom, c.Descriptif);
    TypeEnregistrementInstance e;
    UString LErreur;
    ASSERT_TRUE(
        TServiceControlManager::LireEnregistrement(FParametres->GetIdentifiant(), e, LErreur));
    EXPECT_EQ(e.Description, c.Description) << VersUtf8(c.Nom) << "|" << VersUtf8(c.Descriptif);
  }
  // Read back by a new manager from the settings file.
  FGestion = nullptr;
  // Rereads the file, so that the labels found by the new manager come from disk and not from what
  // FSettings still held in memory.
  FSettings->Charger();
  FGestion = Nouveau<TGestionAdministrationADistance>(FInformation, u"Tessaron", FParametres,
                                                      FSettings, IPtr<IContexteExecution>());
  EXPECT_EQ(FGestion->Nom(), u"N");
  // The labels are stored exactly as given: the two spaces of the last case survive, since the
  // trimming concerns just the service's description.
  EXPECT_EQ(FGestion->Descriptif(), u"  ");
}

// Here the roles are reversed: the console opens the announcement pipe and waits, and the server
// connects to it as a client.
TEST_F(AdministrationADistance, AnnonceALaConsoleQuiEcoute) {
  // The pipe name is derived from the application and its version, so a console hears the servers
  // of its own version.
  const UString LTube = NomTubeAnnonce(FInformation.get(), u"Tessaron", TypeVersion{5, 2});
  IPtr<IInterlocuteurLocalServiceCommunication> LConsole;
  CreerInterlocuteurLocalServiceCommunication(
      0,
      Nouveau<TPointDAttacheServeurTubesNommes>(LTube, u"", 50, 0x10000, 0x10000,
                                                PIPE_UNLIMITED_INSTANCES, 0, 0x40080003),
      KTypeDeClientAdministration, LConsole);
  // The service is put into the interlocutor's proxy list before activation, so it is already
  // present when the first server calls.
  auto LService =
      Nouveau<TServiceSignalementEssai>(As<IInterlocuteur>(LConsole)->GetListeProxies());
  LConsole->SetServiceActif(true);
  // Kept in FConsoles so that TearDown() shuts it like the others. The subscriber is there because
  // TearDown() dereferences Abonne; it is not attached to this interlocutor.
  FConsoles.push_back({LConsole, Nouveau<TAbonneConsole>()});

  // Launched without KLancerActiver: the announcement does not need the administration pipe to be
  // open.
  FGestion->Lancer(KLancerEnregistrer | KLancerSignaler);
  EXPECT_TRUE(Pomper([&] { return LService->Signalements == 1; }));
  // No console on the pipe of another version: nothing fails.
  FGestion->SignalerConsole(NomTubeAnnonce(FInformation.get(), u"Tessaron", TypeVersion{5, 1}));
  // The announcement for version 5.1 went to another pipe, so the console listening for 5.2 still
  // counts one.
  EXPECT_EQ(LService->Signalements, 1);
}

// The console's listener answers while it lives; once destroyed it calls
// its owner no more and frees the pipe for the next one.
TEST_F(AdministrationADistance, LEcouteDesAnnoncesDureCommeSonProprietaire) {
  const UString LTube = NomTubeAnnonce(FInformation.get(), u"Tessaron", TypeVersion{5, 3});
  int LAnnonces = 0;
  // The callback writes to a local counter, so the listener must be gone before that variable is;
  // it is held by a unique_ptr so the test can choose the moment.
  auto LEcoute = std::make_unique<TEcouteAnnoncesServeurs>(LTube, [&] { ++LAnnonces; });
  FGestion->SignalerConsole(LTube);
  EXPECT_TRUE(Pomper([&] { return LAnnonces == 1; }));
  // Destroyed before the second listener is created on the same pipe name, since what is tested is
  // that the name becomes free again.
  LEcoute.reset();

  int LAutres = 0;
  TEcouteAnnoncesServeurs LSuivante(LTube, [&] { ++LAutres; });
  FGestion->SignalerConsole(LTube);
  EXPECT_TRUE(Pomper([&] { return LAutres == 1; }));
  // The second announcement reached the new owner alone; a value of 2 would mean that the
  // destroyed listener was still called.
  EXPECT_EQ(LAnnonces, 1);
}

}  // namespace
}  // namespace administration_a_distance_test
}  // namespace tessaron

namespace tessaron {
namespace administration_a_distance_test {
namespace {

// Follows each kind of notification from its source on the server, through the manager, to two
// consoles at once.
TEST_F(AdministrationADistance, LesNotificationsDuServeurParviennentAChaqueConsole) {
  auto LClient = Nouveau<TClientSvcMajEssai>();
  auto LMessages = Nouveau<TNotifieurMessagesEssai>();
  auto LProgression = Nouveau<TNotifieurProgressionEssai>();
  // Released on its own line: a plain assignment would build the new manager before destroying the
  // old one, and the two would exist together on the same parameters.
  FGestion = nullptr;
  FGestion = Nouveau<TGestionAdministrationADistance>(FInformation, u"Tessaron", FParametres,
                                                      FSettings, IPtr<IContexteExecution>(),
                                                      LClient, LMessages, LProgression);
  // The manager subscribes to the update client in its constructor, before Lancer(), and does so
  // once.
  ASSERT_EQ(LClient->Abonnes.size(), 1u);
  FGestion->Lancer(KLancerActiver);
  // The console's own connection, and a channel that announces itself alike.
  TConnexionConsoleAdministration LConnexion(FGestion->NomTube(), u"", 20s);
  std::vector<IPtr<TNotificationsRecues>> LRecues{Nouveau<TNotificationsRecues>(),
                                                  Nouveau<TNotificationsRecues>()};
  // Both receivers subscribe before the first broadcast; the comparison below expects the sequence
  // from its very first line.
  LRecues[0]->Ecouter(LConnexion.Interlocuteur());
  LRecues[1]->Ecouter(
      Console(nullptr, KTypeDeClientAdministration | KTypeDeClientNotification).Local);

  const TGUID g = TGUID::Depuis("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  // The calls on p go to the subscribers of this invoker, among them the manager, which passes
  // them on to the consoles.
  auto p = LProgression->GetNotification()->GetInvocateur();
  p->Instancier(g, u"Copie de la base",
                TypeOptionsCvPatience{CvPOAvecInterruption, CvPODecroissant});
  p->Afficher(g);
  p->SetChangeTitre(g, u"Sauvegarde");
  p->SetTexteInfo(g, u"élèves");
  p->SetValeurMin(g, 1);
  // Above 2147483647, the largest signed 32-bit value, so a signed conversion on the way would
  // show up as a different number.
  p->SetValeurMax(g, 4000000000u);
  p->SetValeur(g, 2);
  p->Progresser(g, 3);
  p->SetOptions(g, TypeOptionsCvPatience{CvPOInfinie});
  p->Masquer(g);
  p->Liberer(g);
  LMessages->GetNotification()->GetInvocateur()->SurAjoutMessage(u"Base verrouillée", u"Attention");
  // The update stop comes from a third source, the update client, and not from an invoker of the
  // test; it is expected last because it is triggered last.
  LClient->ArretPourMaj();

  const std::string i = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
  // The exact sequence each console must receive. The order is part of the check: progress calls,
  // the message and the stop have different sources but must arrive as they were issued.
  const std::vector<std::string> LAttendues = {
      "Instancier " + i + " Copie de la base 5",
      "Afficher " + i,
      "SetChangeTitre " + i + " Sauvegarde",
      "SetTexteInfo " + i + " élèves",
      "SetValeurMin " + i + " 1",
      "SetValeurMax " + i + " 4000000000",
      "SetValeur " + i + " 2",
      "Progresser " + i + " 3",
      "SetOptions " + i + " 2",
      "Masquer " + i,
      "Liberer " + i,
      "SurAjoutMessage Base verrouillée Attention",
      "SurArretPourMiseAJour",
  };
  for (auto& r : LRecues) {
    // The wait uses "at least", so a surplus line does not block it; the equality that follows
    // then reports it.
    EXPECT_TRUE(Pomper([&] { return r->Lignes.size() >= LAttendues.size(); }));
    EXPECT_EQ(r->Lignes, LAttendues);
  }
}

TEST_F(AdministrationADistance, ArretPourMiseAJourEnregistreLaRaisonMemeSansConsole) {
  // Declared outside the inner block because it is read after the service has been released and
  // the factory restored, and the reporter holds a pointer to it.
  std::vector<TypeStatutServiceNT> LStatuts;
  {
    // The factory must be in place before the service starts, since it supplies the object through
    // which statuses are reported. The previous factory is returned and kept for the guard below.
    auto LAncienne = DefinirFabriqueRapporteurStatut(
        [&](UStringView) -> std::unique_ptr<IRapporteurStatutServiceNT> {
          return std::make_unique<TRapportsStatut>(&LStatuts);
        });
    // The guards run in reverse order at the end of the block: the service is released first, then
    // the former factory is put back. The factory of the test thus stays installed as long as the
    // service lives.
    essai::TRetourEnFin LFabrique([&] { DefinirFabriqueRapporteurStatut(std::move(LAncienne)); });
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-svc"});
    TSingletonServiceNTCorva::Demarrer(FParametres, 5000);
    essai::TRetourEnFin LService([] { TSingletonServiceNTCorva::Liberer(); });
    auto LClient = Nouveau<TClientSvcMajEssai>();
    FGestion = nullptr;
    // Built with the update client alone: no message or progress notifier, and no console
    // connected, so the stop has to take effect without anybody to inform.
    FGestion = Nouveau<TGestionAdministrationADistance>(
        FInformation, u"Tessaron", FParametres, FSettings, IPtr<IContexteExecution>(), LClient);
    LClient->ArretPourMaj();
  }
  ASSERT_FALSE(LStatuts.empty());
  // The last status is the one that remains visible. It must say stopped, and carry the specific
  // exit code 1000 that records the stop for an update.
  EXPECT_EQ(LStatuts.back().EtatCourant, SERVICE_STOPPED);
  EXPECT_EQ(LStatuts.back().CodeSortieSpecifique, 1000u);
}

TEST_F(AdministrationADistance, ApresLaDestructionPlusRienNEstRelaye) {
  auto LClient = Nouveau<TClientSvcMajEssai>();
  auto LMessages = Nouveau<TNotifieurMessagesEssai>();
  auto LProgression = Nouveau<TNotifieurProgressionEssai>();
  FGestion = nullptr;
  FGestion = Nouveau<TGestionAdministrationADistance>(FInformation, u"Tessaron", FParametres,
                                                      FSettings, IPtr<IContexteExecution>(),
                                                      LClient, LMessages, LProgression);
  // One subscriber on each side, the manager. Without this check the zeros below would prove
  // nothing.
  EXPECT_EQ(LMessages->Abonnes(), 1);
  EXPECT_EQ(LProgression->Abonnes(), 1);
  // Destroying the manager must withdraw its three subscriptions: update client, messages and
  // progress.
  FGestion = nullptr;
  EXPECT_TRUE(LClient->Abonnes.empty());
  EXPECT_EQ(LMessages->Abonnes(), 0);
  EXPECT_EQ(LProgression->Abonnes(), 0);
  // Broadcasts with nobody left to relay them.
  LMessages->GetNotification()->GetInvocateur()->SurAjoutMessage(u"m", u"t");
  // If a subscription had been left behind, this call and the one before it would reach a
  // destroyed manager.
  LProgression->GetNotification()->GetInvocateur()->SetValeur(TGUID{}, 1);
}

class TJournauxAdministrationEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxAdministrationEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxAdministrationEssai() : TObjetInterfacable(true) {}
  // Empty on purpose for this use: the accessor test needs an object of this interface to compare
  // identities, not its behaviour.
  void AjouterEvenement(const UString&, const UString&, int32_t, const UString&,
                        const UString&) override {}
};

// The accessors of the application-wide interfaces: nil until an object is
// registered under their interface's GUID, then that object.
TEST_F(AdministrationADistance, LesAccesseursRendentLObjetEnregistreSousLeurGuid) {
  // One accessor per row: the GUID to register under, the object to register and a function
  // returning the identity of what the accessor gives.
  struct Cas {
    const char* Nom;
    TGUID Guid;
    IPtr<IInterface> Objet;
    std::function<const void*()> Lire;
  };
  // Casting to const void* with dynamic_cast gives the address of the complete object. Two
  // pointers to different interfaces of one object may differ, but their identities are equal; a
  // null pointer stays null.
  auto Identite = [](const auto& APtr) -> const void* {
    return dynamic_cast<const void*>(APtr.get());
  };
  const Cas LCas[] = {
      {"GetGestionAdministrationADistance", TGUID::Depuis("{4CC6855B-ACCD-4589-98D3-5BFC1D32216C}"),
       IPtr<IInterface>(static_cast<IGestionAdministrationADistance*>(FGestion.get())),
       [&] { return Identite(GetGestionAdministrationADistance()); }},
      {"GetGestionParametresServiceWebAdmin",
       TGUID::Depuis("{2C01F198-1ACB-4707-AA3C-CF213F7B1025}"),
       IPtr<IInterface>(Nouveau<TParametresServiceWebAdmin>(FSettings)),
       [&] { return Identite(GetGestionParametresServiceWebAdmin()); }},
      {"GetPersistanceParametresApplicatif",
       TGUID::Depuis("{82CD5F7D-0452-4735-A581-B3FB0563599B}"), IPtr<IInterface>(FSettings),
       [&] { return Identite(GetPersistanceParametresApplicatif()); }},
      {"GetJournauxEvenements", TGUID::Depuis("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"),
       IPtr<IInterface>(Nouveau<TJournauxAdministrationEssai>()),
       [&] { return Identite(GetJournauxEvenements()); }},
      {"JournauxEvenementsDisponibles", TGUID::Depuis("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"),
       IPtr<IInterface>(Nouveau<TJournauxAdministrationEssai>()),
       [&]() -> const void* {
         IPtr<IJournauxEvenements> j;
         const bool LDisponibles = JournauxEvenementsDisponibles(j);
         // The boolean and the output pointer must agree, whether or not a journal is registered.
         EXPECT_EQ(LDisponibles, j != nullptr);
         return Identite(j);
       }},
      {"GetNotifieurMessagesServeur", TGUID::Depuis("{ECE7903D-F2FB-4D53-A360-FBE5ED524F94}"),
       IPtr<IInterface>(Nouveau<TNotifieurMessagesEssai>()),
       [&] { return Identite(GetNotifieurMessagesServeur()); }},
  };
  // Each row goes through absent, registered and absent again. The registration must be withdrawn
  // before the next row, as two rows use the same GUID and each begins by expecting null.
  for (const Cas& c : LCas) {
    EXPECT_EQ(c.Lire(), nullptr) << c.Nom;
    TInscriptionExtensions LInscription(c.Guid, c.Objet);
    EXPECT_EQ(c.Lire(), dynamic_cast<const void*>(c.Objet.get())) << c.Nom;
    LInscription.Retirer();
    EXPECT_EQ(c.Lire(), nullptr) << c.Nom;
  }
}

// --- The login of the super-user and the administrators.

class TGestionBaseUtilisateursAS : public TObjetInterfacable,
                                   public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseUtilisateursAS, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseUtilisateursAS(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  // A borrowed pointer: the fixture creates the base and destroys it after this object has been
  // withdrawn from the locator.
  TBaseXiUTI* Base;
};

// A users base of the test's own: the super-user ("SPR", password
// "Sup3r-Mot"), an administrator of data server 1 ("Élodie", login mode 3),
// a user with modification rights there ("paul") and the guest.
class ConnexionAdministration : public AdministrationADistance {
 protected:
  void SetUp() override {
    AdministrationADistance::SetUp();
    // Created outside reference counting, so no IPtr will free it; TearDown() calls Detruire()
    // explicitly.
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    MotDePasse(Base->Utilisateurs()->NumeroSuperviseur(), u"Sup3r-Mot");
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS1";
    Serveur = Base->ServeursDonnees()->CreerArticle(d);
    Elodie = Utilisateur(u"Élodie", u"Adm1n", 3);
    Paul = Utilisateur(u"paul", u"Paul-123", 1);
    // Rights come from a group, and the assignment limits them to one data server. Affecter() uses
    // Serveur, so the server must have been created before this line.
    Affecter(Elodie, Groupe(u"Chefs", GA_Admin));
    Affecter(Paul, Groupe(u"Profs", GA_Modif));
    MotDePasse(Base->Utilisateurs()->NumeroInvite(), u"invite");
    // Registered before the manager is activated, so that the users base is already there when the
    // first console asks to log in.
    FInscription.Ajouter(IGestionBaseUtilisateurs::IID,
                         IPtr<IInterface>(Nouveau<TGestionBaseUtilisateursAS>(Base)));
    // The age of the challenges is measured on Ticks, which stands still unless a test changes it;
    // a slow machine therefore cannot make a challenge expire.
    FGestion->HorlogeAuthentification = [this] { return Ticks; };
    FGestion->ServeurDonneesAuthentification = [this] { return Serveur; };
    // Hook for derived fixtures: it runs when the base is filled but the pipe is not yet open, the
    // last moment to replace the attachment point.
    AvantActivation();
    FGestion->Lancer(KLancerActiver);
  }
  virtual void AvantActivation() {}
  // The manager goes first, because it uses the users base to authenticate. Then the locator entry
  // is withdrawn, and only then is the base itself destroyed.
  void TearDown() override {
    AdministrationADistance::TearDown();
    FInscription.Retirer();
    Base->Detruire();
  }
  void MotDePasse(uint32_t n, const char16_t* AMotDePasse) {
    // The record is a copy; changing the password has no effect until Modifier() writes it back.
    TypeUtilisateur r = Base->Utilisateurs()->Article(n);
    r.MotDePasse.SetEnClair(AMotDePasse);
    Base->Utilisateurs()->Modifier(n, r);
  }
  uint32_t Utilisateur(const char16_t* ALogin, const char16_t* AMotDePasse, uint32_t AModeLogin) {
    TypeUtilisateur r;
    // Defaults are filled in first and then overwritten; in the opposite order they would erase
    // the login and password. The record number returned is what the authentication service
    // reports.
    Base->Utilisateurs()->ValeursParDefaut(r);
    r.LoginUtilisateur.SetEnClair(ALogin);
    r.LoginUtilisateur.FModeComparaison = AModeLogin;
    r.MotDePasse.SetEnClair(AMotDePasse);
    r.Nom = ALogin;
    return Base->Utilisateurs()->CreerArticle(r);
  }
  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations) {
    TypeGroupeUtilisateurs r;
    Base->Groupes()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Autorisations = AAutorisations;
    return Base->Groupes()->CreerArticle(r);
  }
  void Affecter(uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeAffectationUtilisateur r;
    r.NumeroServeurDonnees = Serveur;
    r.NumeroUtilisateur = AUtilisateur;
    r.NumeroGroupeUtilisateurs = AGroupe;
    Base->Affectations()->CreerArticle(r);
  }
  // The key the console obtains, and whether the channel may then call the
  // server's administration (right "SuperUtilisateur") and the users' list.
  struct TResultat {
    bool Cle = false;
    bool Administration = false;
  };
  // Does what a console does, on a new channel: obtain the key, apply it, then try an
  // administration call. Without a key it stops there and both results stay false.
  TResultat Connecter(const UString& ALogin, const UString& AMotDePasse) {
    TConsole c = Console();
    TResultat r;
    TGUID LCle;
    r.Cle = ObtenirCleSessionAS(c.Service<IServiceASAuthentification>().get(), ALogin, AMotDePasse,
                                LCle);
    if (!r.Cle) return r;
    c.Local->SetCle(LCle);
    // A refusal arrives as an exception and is an ordinary result here: Administration simply
    // keeps its value false.
    try {
      UString n, d;
      c.Service<IServiceAdministrationApplicatifServeur>()->GetLibelles(n, d);
      r.Administration = true;
    } catch (const Exception&) {
    }
    return r;
  }

  TBaseXiUTI* Base = nullptr;
  uint32_t Serveur = 0, Elodie = 0, Paul = 0;
  uint32_t Ticks = 5000;
  TInscriptionExtensions FInscription;
};

TEST_F(ConnexionAdministration, SeulsLeSuperUtilisateurEtLesAdministrateursRecoiventLaCle) {
  struct Cas {
    const char* Qui;
    UString Login, MotDePasse;
    bool Cle, Administration;
  };
  // The super-user's login ignores case but the password does not: "spr" passes, "sup3r-mot"
  // fails. "ELODIE" finds "Élodie" without the accent. She gets the key, yet GetLibelles is
  // refused to her because it asks for the super-user's right. A user with modification rights and
  // the guest get no key.
  for (const Cas& c : {Cas{"super-utilisateur", u"SPR", u"Sup3r-Mot", true, true},
                       Cas{"super-utilisateur, casse du login", u"spr", u"Sup3r-Mot", true, true},
                       Cas{"administrateur, capitale accentuée", u"Élodie", u"Adm1n", true, false},
                       Cas{"administrateur sans accent", u"ELODIE", u"Adm1n", true, false},
                       Cas{"mauvais mot de passe", u"SPR", u"sup3r-mot", false, false},
                       Cas{"non administrateur", u"paul", u"Paul-123", false, false},
                       Cas{"invité", u"Invite", u"invite", false, false},
                       Cas{"inconnu", u"personne", u"x", false, false}}) {
    SCOPED_TRACE(c.Qui);
    const TResultat r = Connecter(c.Login, c.MotDePasse);
    EXPECT_EQ(r.Cle, c.Cle);
    EXPECT_EQ(r.Administration, c.Administration);
  }
}

TEST_F(ConnexionAdministration, LeNumeroEtLesModesViennentDeLaPremiereCle) {
  TConsole c = Console();
  auto a = c.Service<IServiceASAuthentification>();
  // A password is set: the caller's hosted flag changes nothing.
  EXPECT_TRUE(a->AuthentificationSprNecessaire(true).empty());
  EXPECT_TRUE(a->AuthentificationSprNecessaire(false).empty());
  const std::vector<uint8_t> d = a->GetValeurAChiffrer();
  EXPECT_EQ(d.size(), 48u);
  // Starting values that differ from the expected 3 and 0, so the checks below prove that the call
  // wrote both.
  uint32_t ml = 0, mm = 9;
  // The stored login with its capital and accent is not the key's text.
  const UString LBrut = UString(1, SecretsAuthentificationAS().CaractereMarqueur) + u"Élodie" +
                        UString(1, SecretsAuthentificationAS().CaractereMarqueur);
  // The key text is built from a normalised login, without capital or accent. The raw stored
  // spelling between the same markers therefore matches nobody.
  EXPECT_EQ(a->GetNumeroUtilisateur(d, ChiffrerAS(LBrut, d), ml, mm), 0u);
  // The same challenge serves several lookups in this test: finding a user number does not use it
  // up, unlike obtaining the key.
  EXPECT_EQ(a->GetNumeroUtilisateur(d, ChiffrerAS(TexteCleLogin1(u"élodie"), d), ml, mm), Elodie);
  EXPECT_EQ(ml, 3u);
  EXPECT_EQ(mm, 0u);
  // A non-administrator is not found, even with the right first key.
  EXPECT_EQ(a->GetNumeroUtilisateur(d, ChiffrerAS(TexteCleLogin1(u"paul"), d), ml, mm), 0u);
  // Another channel cannot use this channel's challenge.
  TConsole autre = Console();
  // Everything else is right: the answer has just been accepted on the first channel, so the
  // refusal comes from the channel alone.
  EXPECT_EQ(autre.Service<IServiceASAuthentification>()->GetNumeroUtilisateur(
                d, ChiffrerAS(TexteCleLogin1(u"élodie"), d), ml, mm),
            0u);
}

TEST_F(ConnexionAdministration, UnDefiVautMilleMillisecondesEtUneSeuleFois) {
  const UString LCle2 = TexteCleLogin2(u"spr", u"Sup3r-Mot");
  const uint32_t spr = Base->Utilisateurs()->NumeroSuperviseur();
  struct Cas {
    const char* Qui;
    uint32_t Emis, Presente;
    bool Accepte;
  };
  // The limit of 1000 ms is inclusive: 6000 - 5000 passes, 6001 - 5000 does not. Across the wrap
  // of the 32-bit counter, 0xFFFFFF00 to 0x2E8 is 256 + 744 = 1000, accepted; 0x2E9 makes 1001,
  // refused. A signed or plain comparison of the two instants would get these rows wrong.
  for (const Cas& c : {Cas{"à temps", 5000, 6000, true}, Cas{"1001 ms", 5000, 6001, false},
                       Cas{"avant le bouclage du compteur", 0xFFFFFF00u, 0x000002E8u, true},
                       Cas{"après le bouclage, trop tard", 0xFFFFFF00u, 0x000002E9u, false}}) {
    SCOPED_TRACE(c.Qui);
    TConsole k = Console();
    auto a = k.Service<IServiceASAuthentification>();
    // The clock is set just before the challenge is issued and again just before it is presented,
    // so the age is exactly the difference of the two columns.
    Ticks = c.Emis;
    const std::vector<uint8_t> d = a->GetValeurAChiffrer();
    Ticks = c.Presente;
    // An empty answer is how a refusal is reported; no exception is thrown for an expired
    // challenge.
    const std::vector<uint8_t> LReponse = a->GetCleChiffrement(spr, d, ChiffrerAS(LCle2, d));
    EXPECT_EQ(!LReponse.empty(), c.Accepte);
    if (c.Accepte) {
      EXPECT_EQ(LReponse.size(), 32u);
      // Used up: the same answer again gives nothing.
      EXPECT_TRUE(a->GetCleChiffrement(spr, d, ChiffrerAS(LCle2, d)).empty());
    }
  }
}

TEST_F(ConnexionAdministration, SansMotDePasseDuSuperUtilisateurLaCleVientEnveloppee) {
  // Changed after the manager was launched: the password is read at the time of the login and not
  // kept from the start.
  MotDePasse(Base->Utilisateurs()->NumeroSuperviseur(), u"");
  TConsole c = Console();
  const std::vector<uint8_t> e =
      c.Service<IServiceASAuthentification>()->AuthentificationSprNecessaire(false);
  ASSERT_EQ(e.size(), 32u);
  std::vector<uint8_t> LCle;
  // The wrapped key is 32 bytes long and opens, under the fixed key of the current secrets, to the
  // 16 bytes of a GUID.
  ASSERT_TRUE(DechiffrerAS(SecretsAuthentificationAS().CleFixe, e, LCle));
  ASSERT_EQ(LCle.size(), 16u);
  c.Local->SetCle(TGUID::DepuisOctets(LCle.data()));
  UString n, d;
  EXPECT_NO_THROW(c.Service<IServiceAdministrationApplicatifServeur>()->GetLibelles(n, d));
  // An empty password never opens the challenge path.
  auto a = Console().Service<IServiceASAuthentification>();
  // A fresh challenge and the right user number, so neither of them can explain the refusal below.
  const std::vector<uint8_t> defi = a->GetValeurAChiffrer();
  const UString LCle2 = TexteCleLogin2(u"spr", u"");
  EXPECT_TRUE(
      a->GetCleChiffrement(Base->Utilisateurs()->NumeroSuperviseur(), defi, ChiffrerAS(LCle2, defi))
          .empty());
}

// The server's pipe, whose peers all seem to come from another machine.
class TPointDAttacheDistantEssai : public TObjetInterfacable,
                                   public virtual IPointDAttacheCanauxCommunication {
 public:
  TS_CLASSE(TPointDAttacheDistantEssai, TObjetInterfacable)
  TS_INTERFACES(IPointDAttacheCanauxCommunication)
  explicit TPointDAttacheDistantEssai(IPtr<IPointDAttacheCanauxCommunication> AReel)
      : TObjetInterfacable(true), FReel(std::move(AReel)) {}
  // Everything but the peer's address is passed on to the real attachment point, so the channels
  // themselves work as usual.
  uint32_t Ouvrir() override { return FReel->Ouvrir(); }
  uint32_t Fermer() override { return FReel->Fermer(); }
  int GetEvenementConnexion() override { return FReel->GetEvenementConnexion(); }
  uint32_t ArreterEcoute() override { return FReel->ArreterEcoute(); }
  uint32_t AccepterCanal(int& ACanal) override { return FReel->AccepterCanal(ACanal); }
  uint32_t DeconnecterCanal(int ACanal) override { return FReel->DeconnecterCanal(ACanal); }
  bool EnModeMessage() override { return FReel->EnModeMessage(); }
  // Gives the same IPv4 address whatever the channel. Port and address are stored in network byte
  // order, the size tells the caller how much of the storage is used, and 0 reports success.
  uint32_t AdressePair(int, sockaddr_storage& AAdresse, socklen_t& ATaille) override {
    AAdresse = {};
    auto* a = reinterpret_cast<sockaddr_in*>(&AAdresse);
    a->sin_family = AF_INET;
    a->sin_port = htons(40000);
    a->sin_addr.s_addr = htonl(0xC0000207);  // 192.0.2.7
    ATaille = sizeof(sockaddr_in);
    return 0;
  }

 private:
  IPtr<IPointDAttacheCanauxCommunication> FReel;
};

// The same users base, the super-user without a password, the consoles'
// channels reaching the server from another machine.
class ConnexionAdministrationDistante : public ConnexionAdministration {
 protected:
  void AvantActivation() override {
    MotDePasse(Base->Utilisateurs()->NumeroSuperviseur(), u"");
    auto* LLocal =
        dynamic_cast<TInterlocuteurLocalServiceCommunication*>(FGestion->GetInterlocuteur().get());
    ASSERT_NE(LLocal, nullptr);
    TServiceCommunication* LService = LLocal->DonneesPartagees()->GetServiceCommunication();
    // Wraps the attachment point already in place and puts the wrapper there instead. This has to
    // be done before Lancer(), hence in the hook and not after SetUp().
    LService->SetPointDAttache(Nouveau<TPointDAttacheDistantEssai>(LService->GetPointDAttache()));
    FInscriptionJournal.Ajouter(
        IAdminJournalEvenement::IID,
        IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  void TearDown() override {
    FInscriptionJournal.Retirer();
    ConnexionAdministration::TearDown();
  }
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions FInscriptionJournal;
};

TEST_F(ConnexionAdministrationDistante, SansMotDePasseLaCleNeVaPasAUnPairDistant) {
  const uint32_t spr = Base->Utilisateurs()->NumeroSuperviseur();
  TConsole c = Console();
  auto a = c.Service<IServiceASAuthentification>();
  EXPECT_TRUE(a->AuthentificationSprNecessaire(false).empty());
  // Exactly one entry is expected, so this is checked before the later attempts, which could add
  // others.
  EXPECT_EQ(Journal->Evenements,
            std::vector<UString>{u"HIST/2/" + Charger(RS_ConnexionSansMotDePasseDistante)});
  // The login path refuses the empty password as a wrong one.
  const std::vector<uint8_t> d = a->GetValeurAChiffrer();
  uint32_t ml = 0, mm = 0;
  EXPECT_EQ(a->GetNumeroUtilisateur(d, ChiffrerAS(TexteCleLogin1(u"SPR"), d), ml, mm), 0u);
  EXPECT_TRUE(a->GetCleChiffrement(spr, d, ChiffrerAS(TexteCleLogin2(u"spr", u""), d)).empty());
  // The channel stays without rights.
  UString n, l;
  EXPECT_THROW(c.Service<IServiceAdministrationApplicatifServeur>()->GetLibelles(n, l), Exception);
  // What the console does, end to end, gives no key either.
  TGUID LCle;
  // Runs the console's own login routine on a new channel, not the separate calls made above, and
  // expects it to report failure.
  EXPECT_FALSE(ObtenirCleSessionAS(Console().Service<IServiceASAuthentification>().get(), u"SPR",
                                   u"", LCle));

  // Once the super-user has a password, the remote peer logs in with it.
  MotDePasse(spr, u"Sup3r-Mot");
  // The same remote channel type is accepted here, so distance alone is no ground for refusal:
  // what was missing was the password.
  const TResultat r = Connecter(u"SPR", u"Sup3r-Mot");
  EXPECT_TRUE(r.Cle);
  EXPECT_TRUE(r.Administration);
}

// The secrets read from the settings file at start.
class SecretsReglesAdministration : public ConnexionAdministration {
 protected:
  void SetUp() override {
    ConnexionAdministration::SetUp();
    // Registered after the base fixture has started the server, so the journal holds nothing from
    // that start.
    FInscriptionJournal.Ajouter(
        IAdminJournalEvenement::IID,
        IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  void TearDown() override {
    // The secrets are global to the process; the defaults are restored before the rest is taken
    // down so that the next test does not inherit this one's values.
    DefinirSecretsAuthentificationAS(Defauts);
    FInscriptionJournal.Retirer();
    ConnexionAdministration::TearDown();
  }
  // Recreates the element with these attributes (name, value).
  TNoeudXML Element(std::initializer_list<std::pair<const char16_t*, const char16_t*>> AAttributs) {
    TNoeudXML e;
    FSettings->GetElement(KElementSecretsAuthentificationAS, 0, e, true);
    for (const auto& [n, v] : AAttributs) e.SetAttribut(n, v);
    return e;
  }
  // Compares the four fields, so a test notices when a single one was replaced or left behind.
  static bool Egaux(const TypeSecretsAuthentificationAS& A,
                    const TypeSecretsAuthentificationAS& B) {
    return A.CleFixe == B.CleFixe && A.Marqueur == B.Marqueur &&
           A.CaractereMarqueur == B.CaractereMarqueur && A.Separateur == B.Separateur;
  }
  // Taken when the fixture object is constructed, before SetUp() and before a test can replace the
  // secrets.
  const TypeSecretsAuthentificationAS Defauts = SecretsAuthentificationAS();
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions FInscriptionJournal;
};

TEST_F(SecretsReglesAdministration, SansElementLesDefautsRestent) {
  // Foreign secrets are installed first; otherwise the defaults found afterwards could simply be
  // the ones never changed.
  DefinirSecretsAuthentificationAS(
      {TGUID::Depuis("{11111111-2222-3333-4444-555555555555}"), 7, u'!', u'/'});
  EXPECT_EQ(AppliquerSecretsAuthentificationAS(FSettings.get()), TypeLectureSecretsAS::Absents);
  EXPECT_TRUE(Egaux(SecretsAuthentificationAS(), Defauts));
  // No settings object at all is treated like a file without the element.
  EXPECT_EQ(AppliquerSecretsAuthentificationAS(nullptr), TypeLectureSecretsAS::Absents);
  EXPECT_TRUE(Egaux(SecretsAuthentificationAS(), Defauts));
  // A missing element is a normal configuration and leaves no trace in the journal, unlike a
  // malformed one.
  EXPECT_TRUE(Journal->Evenements.empty());
  EXPECT_TRUE(Connecter(u"SPR", u"Sup3r-Mot").Cle);
}

TEST_F(SecretsReglesAdministration, UnElementRegleRefuseLaConsoleAuxAnciensSecrets) {
  const uint32_t spr = Base->Utilisateurs()->NumeroSuperviseur();
  const TGUID LCle = TGUID::Depuis("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  // A challenge given under the old marker.
  auto a = Console().Service<IServiceASAuthentification>();
  // Kept for later: it is presented again once the secrets have changed, on the same channel.
  const std::vector<uint8_t> LAncienDefi = a->GetValeurAChiffrer();
  Element({{u"CleFixe", u"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"},
           {u"Marqueur", u"0x0A0B0C0D"},
           {u"CaractereMarqueur", u"§"},
           {u"Separateur", u"|"}});
  ASSERT_EQ(AppliquerSecretsAuthentificationAS(FSettings.get()), TypeLectureSecretsAS::Lus);
  EXPECT_TRUE(Egaux(SecretsAuthentificationAS(), {LCle, 0x0A0B0C0Du, u'§', u'|'}));
  // Shows how the second key is put together: marker character, login, separator, password, marker
  // character.
  EXPECT_EQ(TexteCleLogin2(u"spr", u"Sup3r-Mot"), UString(u"§spr|Sup3r-Mot§"));
  // The key text follows the new secrets and is correct, so what is refused here is the challenge
  // issued before the change.
  EXPECT_TRUE(a->GetCleChiffrement(spr, LAncienDefi,
                                   ChiffrerAS(TexteCleLogin2(u"spr", u"Sup3r-Mot"), LAncienDefi))
                  .empty());
  // The old console's keys are refused, the new ones accepted.
  const std::vector<uint8_t> d = a->GetValeurAChiffrer();
  uint32_t ml = 0, mm = 0;
  // The old console's text is written out by hand, because TexteCleLogin1 already uses the new
  // marker character.
  EXPECT_EQ(a->GetNumeroUtilisateur(d, ChiffrerAS(UString(u"#elodie#"), d), ml, mm), 0u);
  EXPECT_EQ(a->GetNumeroUtilisateur(d, ChiffrerAS(TexteCleLogin1(u"Élodie"), d), ml, mm), Elodie);
  EXPECT_TRUE(a->GetCleChiffrement(spr, d, ChiffrerAS(UString(u"#spr:Sup3r-Mot#"), d)).empty());
  // A new challenge, so that the success below does not depend on one already presented with a
  // wrong answer.
  const std::vector<uint8_t> d2 = a->GetValeurAChiffrer();
  EXPECT_EQ(
      a->GetCleChiffrement(spr, d2, ChiffrerAS(TexteCleLogin2(u"spr", u"Sup3r-Mot"), d2)).size(),
      32u);
  EXPECT_TRUE(Connecter(u"SPR", u"Sup3r-Mot").Administration);
  // Without a password the session key comes under the new fixed key only.
  MotDePasse(spr, u"");
  const std::vector<uint8_t> e =
      Console().Service<IServiceASAuthentification>()->AuthentificationSprNecessaire(false);
  std::vector<uint8_t> LClair;
  // Decrypting under a wrong key is not expected to fail by itself in every case, so the size of
  // 16 is part of the condition.
  EXPECT_FALSE(DechiffrerAS(Defauts.CleFixe, e, LClair) && LClair.size() == 16);
  EXPECT_TRUE(DechiffrerAS(LCle, e, LClair) && LClair.size() == 16);
  // The element was read correctly, so no journal entry may mention it.
  for (const UString& j : Journal->Evenements)
    EXPECT_EQ(j.find(KElementSecretsAuthentificationAS), UString::npos) << VersUtf8(j);
}

TEST_F(SecretsReglesAdministration, UnElementMalFormeEstJournaliseEtLesDefautsGardes) {
  struct Cas {
    const char16_t* Attribut;
    const char16_t* Valeur;
  };
  // The marker must be a whole unsigned 32-bit number, decimal or hexadecimal: 4294967296 is 2^32,
  // 0x1FFFFFFFF needs 33 bits, "0x" has no digits, "12ab" has trailing letters. The character
  // attributes take a single printable UTF-16 unit: "##" is two, a tab is not printable, and the
  // emoji needs a surrogate pair.
  for (const Cas& c :
       {Cas{u"CleFixe", u"pas-un-guid"}, Cas{u"CleFixe", u"{00000000-0000-0000-0000-000000000000}"},
        Cas{u"Marqueur", u""}, Cas{u"Marqueur", u"0x"}, Cas{u"Marqueur", u"4294967296"},
        Cas{u"Marqueur", u"0x1FFFFFFFF"}, Cas{u"Marqueur", u"12ab"}, Cas{u"Marqueur", u"-1"},
        Cas{u"CaractereMarqueur", u""}, Cas{u"CaractereMarqueur", u"##"}, Cas{u"Separateur", u"\t"},
        Cas{u"Separateur", u"😀"}}) {
    SCOPED_TRACE(VersUtf8(UString(c.Attribut) + u"=" + c.Valeur));
    // Cleared for each row, as exactly one entry is expected per malformed element.
    Journal->Evenements.clear();
    // A valid attribute beside the faulty one is not kept either.
    Element({{u"Marqueur", u"99"}, {c.Attribut, c.Valeur}});
    // Set to something other than the defaults, so that the equality below proves they were put
    // back.
    DefinirSecretsAuthentificationAS(
        {TGUID::Depuis("{11111111-2222-3333-4444-555555555555}"), 7, u'!', u'/'});
    EXPECT_EQ(AppliquerSecretsAuthentificationAS(FSettings.get()), TypeLectureSecretsAS::Malformes);
    EXPECT_TRUE(Egaux(SecretsAuthentificationAS(), Defauts));
    ASSERT_EQ(Journal->Evenements.size(), 1u);
    const UString& j = Journal->Evenements[0];
    // The entry must name the element and the faulty attribute so the administrator can find it,
    // but must not repeat the value, which may be a secret.
    EXPECT_NE(j.find(c.Attribut), UString::npos);
    EXPECT_NE(j.find(KElementSecretsAuthentificationAS), UString::npos);
    // An empty value has to be left out: searching for an empty string succeeds at position 0 and
    // would fail the check.
    if (*c.Valeur) {
      EXPECT_EQ(j.find(c.Valeur), UString::npos);
    }
  }
  // The largest marker, in decimal, and a partial element keep the other defaults.
  Element({{u"Marqueur", u"4294967295"}});
  // 4294967295 is 0xFFFFFFFF, the largest value accepted, one below the refused row above.
  // Element() has recreated the node, so nothing faulty from the loop remains in it.
  EXPECT_EQ(AppliquerSecretsAuthentificationAS(FSettings.get()), TypeLectureSecretsAS::Lus);
  EXPECT_TRUE(Egaux(SecretsAuthentificationAS(),
                    {Defauts.CleFixe, 0xFFFFFFFFu, Defauts.CaractereMarqueur, Defauts.Separateur}));
  EXPECT_TRUE(Connecter(u"SPR", u"Sup3r-Mot").Administration);
}

TEST(DefisAuthentificationAS, DesOctetsQuelconquesNePassentPas) {
  // The clock stands still at 100, so none of the refusals below can be due to age.
  uint32_t t = 100;
  TDefisAuthentificationAS LDefis([&] { return t; });
  const std::vector<uint8_t> d = LDefis.Nouveau();
  EXPECT_TRUE(LDefis.EstValide(d));
  std::vector<uint8_t> LAbime = d;
  // Flips one bit of byte 40 in the 48-byte challenge: a single altered bit is enough to have it
  // refused.
  LAbime[40] ^= 1;
  EXPECT_FALSE(LDefis.EstValide(LAbime));
  EXPECT_FALSE(LDefis.EstValide({}));
  // The first 32 bytes are intact but the end is missing, so a truncated challenge is refused as
  // well as an empty one.
  EXPECT_FALSE(LDefis.EstValide(std::vector<uint8_t>(d.begin(), d.begin() + 32)));
  // Another server's challenge (another key) does not pass either.
  TDefisAuthentificationAS LAutre([&] { return t; });
  // Both objects read the same clock, which leaves the other object's key as the reason for the
  // refusal.
  EXPECT_FALSE(LDefis.EstValide(LAutre.Nouveau()));
}

}  // namespace
}  // namespace administration_a_distance_test
}  // namespace tessaron
