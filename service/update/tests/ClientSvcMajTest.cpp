// The update-service client against a fake update service of the test's own
// on the real socket (same process, same main loop on the test's clock): the
// settings and what the service learns, the options sent, the connection
// wait and the reconnection, the stop for an update, the socket checks; the
// two decision procedures over a recording low-level client; the remote
// launch's texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "essais/DossierEssai.h"
#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "protocol/EtatModeExclusif.h"
#include "service/application/ContexteExecution.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceCorva.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/update/CanalSvcMaj.h"
#include "service/update/ClientSvcMaj.h"
#include "service/update/LancementADistance.h"

namespace tessaron {
namespace client_svcmaj_test {
namespace {

using namespace std::chrono_literals;

const TypeVersion KVersionCourante{5, 0, 0, 0};
const TypeVersion KVersionSuivante{5, 1, 0, 0};

// Gives the client a fixed identity, so that the values the service learns through GetInfoMaj can
// be compared with constants.
class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationEssai(UString ADossier)
      : TObjetInterfacable(true), FDossier(std::move(ADossier)) {}
  UString GetNomProduit() override { return u"Tessaron"; }
  UString VersionEnTexte(const TypeVersion&) override { return {}; }
  TypeVersion GetVersion() override { return KVersionCourante; }
  // The service is told the product as "KIV", which CodeProduitSvcMaj makes from this code; the
  // name returned by GetNomProduit does not appear there.
  uint8_t GetProduit() override { return PCV_KIV; }
  // Kind 2 is the one CodeGenreApplicationSvcMaj turns into "serveur", the component name expected
  // from GetInfoMaj.
  int32_t GetGenreApplication() override { return 2; }
  UString GetCodePays() override { return u"fr"; }
  // The same folder answers every request whatever the arguments, so the settings file lands in
  // the test's own folder, where FichierParametres looks for it.
  UString GetRepertoire(int32_t, int32_t, const UString&, uint32_t) override { return FDossier; }

 private:
  UString FDossier;
};

// The fake update service's side: records each call as a line.
class TServiceMajEssai : public TServiceInvocable, public virtual IServiceServeurSvcMaj {
 public:
  TS_CLASSE(TServiceMajEssai, TServiceInvocable)
  TS_INTERFACES(IServiceServeurSvcMaj)
  using TServiceInvocable::TServiceInvocable;
  void ChangerOptionsMaj(uint32_t APid, const TypeOptionsSvcMaj& AOptions,
                         int32_t AHeure) override {
    // The line holds 1 when the process id is the test's own, then the first byte of the option
    // set, then the time. The three options of ParDefaut with a time of 120 give
    // "ChangerOptionsMaj 1 7 120"; osmMajAutomatique alone gives 1 in place of 7.
    Appels.push_back("ChangerOptionsMaj " + std::to_string(APid == uint32_t(::getpid())) + " " +
                     std::to_string(AOptions.Octets()[0]) + " " + std::to_string(AHeure));
  }
  int32_t ChercherDerniereVersion(uint32_t, bool, TypeVersion&) override { return 0; }
  bool VersionDisponible(uint32_t, const TypeVersion&) override {
    Appels.push_back("VersionDisponible");
    return true;
  }
  void TelechargerVersion(uint32_t, const TypeVersion&) override {
    Appels.push_back("TelechargerVersion");
  }
  // A value other than 0 or 1, so that finding it on the client's side shows the answer really
  // crossed the channel.
  int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override { return 3; }
  void InstallerVersion(uint32_t, const TypeVersion&) override {
    Appels.push_back("InstallerVersion");
  }
  void ValiderParametresWinhttp() override { Appels.push_back("ValiderParametresWinhttp"); }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const UString&) override { return true; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return u"<Journal/>"; }
  bool InstallerVersionAEchoue(uint32_t, const TypeVersion&, int32_t) override { return false; }
  void ChercherDerniereVersionEx(uint32_t, bool, TypeVersion& AVersion) override {
    AVersion = KVersionCourante;
  }
  std::vector<std::string> Appels;

 protected:
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceServeurSvcMaj>();
    // The extra authorisation is added to each method's existing ones before the proxy is
    // registered from the same description.
    for (int32_t i = 0; i < LInfo->GetNombreMethodes(); ++i)
      LInfo->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales |= KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }
};

// Watches the service's end of the channel: it keeps the current client for calls in the other
// direction and decides whether that client is told the service is ready.
class TAbonneServiceEssai : public TObjetInterfacable,
                            public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonneServiceEssai, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonneServiceEssai() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& i) override {
    Client = i;
    // Counts connections since the start and does not go down on a disconnection, so a client that
    // comes back makes it 2.
    ++Connexions;
    // Being connected and being ready are two states: with PretAuto false the connection stands,
    // but the client's EstConnecte stays false because PretAServir is not sent.
    if (PretAuto) i->GetListeProxies()->GetService<INotifClientSvcMaj>()->PretAServir();
  }
  // ServicesDuClient goes through this pointer without testing it, so it may be called only while
  // a client is connected.
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { Client = nullptr; }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  IPtr<IInterlocuteur> Client;
  int Connexions = 0;
  bool PretAuto = true;
};

class TAbonneArretEssai : public TObjetInterfacable, public virtual IAbonneClientBasNiveauSvcMaj {
 public:
  TS_CLASSE(TAbonneArretEssai, TObjetInterfacable)
  TS_INTERFACES(IAbonneClientBasNiveauSvcMaj)
  TAbonneArretEssai() : TObjetInterfacable(true) {}
  void SurArretPourMaj() override { ++Arrets; }
  int Arrets = 0;
};

// Stands for a server whose exclusive mode can be switched: it starts in that mode, and a test
// clears EnCours to leave it.
class TModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TModeExclusifEssai, TObjetInterfacable)
  TS_INTERFACES(IConsultationEtatModeExclusif)
  TModeExclusifEssai() : TObjetInterfacable(true) {}
  bool ModeExclusifEnCours() override { return EnCours; }
  bool EnCours = true;
};

// Runs the real client and the fake service in one process, on one message loop driven by a clock
// that the test advances by hand. Delays of 3 s or 30 s are therefore exact and cost almost no
// real time.
class ClientSvcMajCanal : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    FBoucle = std::make_unique<TBoucleMessages>(FHorloge);
    FBoucle->SetSurInactivite([](bool& AFini) { AFini = TServicesApplication::Invoquer(dsiIdle); });
    // The service listens from this very process, under the user running the tests. Without naming
    // that account, only root would be admitted and every connection would be refused in an
    // ordinary user's run.
    DefinirCompteServiceMaj(::geteuid());
    // GetInfoMaj is expected to give these three parameters back joined by single spaces.
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/TessaronServeur", u"-Serveur", u"Lycee"});
    TSingletonLancementADistance::Finaliser();
    // The option belongs to the whole process and some tests change it, so its value is kept here
    // and put back in TearDown.
    FOptionDefaut = OptionsCommunProduits().ActiverMajAutomatiqueParDefaut;
    std::filesystem::create_directories(Chemin("parametres"));
  }
  void TearDown() override {
    // The client goes first, then the service, then the loop, since the first two work on that
    // loop and must not outlive it.
    if (FClient) FClient->Fermer();
    FClient = nullptr;
    if (FLocal) {
      // A stop lets pending writes finish for up to 3 s of the loop's clock.
      std::atomic<bool> LArrete{false};
      // SetServiceActif(false) holds this thread while it waits, so another one has to move the
      // clock. At 1 s per step of about 5 ms, the 3 s limit is reached after some 15 ms of real
      // time.
      std::thread LTemps([&] {
        while (!LArrete) {
          FHorloge.Avancer(1000ms);
          ::usleep(5000);
        }
      });
      FLocal->SetServiceActif(false);
      // Set before the join, otherwise the helper's loop would go on and the join would not
      // return.
      LArrete = true;
      LTemps.join();
      As<IInterlocuteur>(FLocal)->GetListeProxies()->Vider();
      FLocal = nullptr;
    }
    FBoucle.reset();
    OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = FOptionDefaut;
    DefinirCompteServiceMaj(std::nullopt);
    TLigneDeCommande::DefinirParametres({});
    TSingletonLancementADistance::Finaliser();
    essai::DossierEssai::TearDown();
  }

  // The fake update service, listening.
  void DemarrerService() {
    CreerInterlocuteurLocalServiceCommunication(
        0,
        Nouveau<TPointDAttacheServeurTubesNommes>(KNomTubeSvcMaj, u"", 50, 0x10000, 0x10000,
                                                  PIPE_UNLIMITED_INSTANCES, PIPE_TYPE_MESSAGE,
                                                  0x40080003),
        KTypeDeClientServiceMaj, FLocal);
    FAbonne = Nouveau<TAbonneServiceEssai>();
    // The subscriber and the service object are put in place before the service is made active, so
    // that the first connection is counted and its calls find something to answer them.
    FLocal->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonne));
    FService = Nouveau<TServiceMajEssai>(As<IInterlocuteur>(FLocal)->GetListeProxies());
    FLocal->SetServiceActif(true);
  }
  // The server's client.
  TClientBasNiveauSvcMaj& Client(const TypeParamClientSvcMaj& ADefaut = ParDefaut()) {
    // Replaces the fixture's client, so a reference returned by an earlier call must no longer be
    // used; the tests close the old client first. The folder stays the same, which lets a second
    // client read the settings the first one wrote.
    FClient = Nouveau<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(
        Nouveau<TInformationEssai>(CheminU("parametres/")), false, ADefaut);
    return *FClient;
  }
  // HeureMaj is left at its own default; a test that needs a time sets it.
  static TypeParamClientSvcMaj ParDefaut() {
    TypeParamClientSvcMaj p;
    p.OptionsMaj = {osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion};
    p.MajDemarrage = true;
    return p;
  }
  // The service's way to call the client: a proxy found on the connection that the subscriber
  // kept.
  IPtr<IServiceClientSvcMaj> ServicesDuClient() {
    return FAbonne->Client->GetListeProxies()->GetService<IServiceClientSvcMaj>();
  }
  // The client's settings file (the one ".xcfg" of its folder), empty when none.
  std::string FichierParametres() {
    for (const auto& e : std::filesystem::directory_iterator(Chemin("parametres")))
      if (e.path().extension() == ".xcfg")
        return Lire("parametres/" + e.path().filename().string());
    return {};
  }
  template <class P>
  bool Pomper(P&& APredicat) {
    // Each round handles one message or, when there is none, runs the idle work and sleeps 100 µs.
    // A condition that stays false thus costs up to 20000 rounds, about 2 s of sleep, before false
    // is returned. The test's clock does not move here, and the condition is evaluated several
    // times a round, so it must have no side effect.
    for (int k = 0; k < 20000 && !APredicat(); ++k) {
      if (FBoucle->TraiterMessage()) continue;
      TServicesApplication::Invoquer(dsiIdle);
      if (!APredicat()) ::usleep(100);
    }
    return APredicat();
  }

  // Declared before the loop that uses it: members are destroyed in reverse order, so the clock
  // outlives the loop.
  essai::THorlogeEssai FHorloge;
  std::unique_ptr<TBoucleMessages> FBoucle;
  IPtr<IInterlocuteurLocalServiceCommunication> FLocal;
  IPtr<TAbonneServiceEssai> FAbonne;
  IPtr<TServiceMajEssai> FService;
  IPtr<TClientBasNiveauSvcMaj> FClient;
  bool FOptionDefaut = true;
};

TEST_F(ClientSvcMajCanal, SansParametresNiMajAutomatiqueParDefautLaMajEstCoupeeEtEcrite) {
  // With no settings file, this option corrects the defaults passed by Client: automatic update
  // and update at start are removed, while osmDerniereVersion stays.
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = false;
  DemarrerService();
  TClientBasNiveauSvcMaj& c = Client();
  EXPECT_FALSE(c.GetParam().OptionsMaj.Contient(osmMajAutomatique));
  EXPECT_TRUE(c.GetParam().OptionsMaj.Contient(osmDerniereVersion));
  EXPECT_FALSE(c.GetParam().MajDemarrage);
  // Read before any connection: creating the client is enough to write the file.
  const std::string LFichier = FichierParametres();
  EXPECT_NE(LFichier.find("TypeParamClientSvcMajV1"), std::string::npos) << LFichier;
  EXPECT_NE(LFichier.find("MajAutomatique=\"0\""), std::string::npos) << LFichier;

  c.AttendreConnexionServiceMaj();
  ASSERT_TRUE(c.EstConnecte());
  const TypeInfoMajSvcMaj LInfo = ServicesDuClient()->GetInfoMaj();
  // The service gets the effective options, not the stored ones. With automatic update off,
  // osmDerniereVersion is still set in the settings, yet the service sees an empty set and time 0.
  EXPECT_TRUE(LInfo.OptionsMaj.EstVide());
  EXPECT_EQ(LInfo.HeureMaj, 0);
  EXPECT_EQ(LInfo.IdProcessus, uint32_t(::getpid()));
  EXPECT_EQ(LInfo.NomProduit, u"KIV");
  EXPECT_EQ(LInfo.NomComposant, u"serveur");
  EXPECT_EQ(LInfo.PaysDistrib, u"fr");
  EXPECT_EQ(LInfo.LigneDeCommande, u"/opt/tessaron/TessaronServeur -Serveur Lycee");
  EXPECT_EQ(LInfo.Version, KVersionCourante);

  // The element written wins at the next start, whatever the option says.
  FClient->Fermer();
  OptionsCommunProduits().ActiverMajAutomatiqueParDefaut = true;
  EXPECT_FALSE(Client().GetParam().OptionsMaj.Contient(osmMajAutomatique));
  EXPECT_EQ(FichierParametres(), LFichier);
}

TEST_F(ClientSvcMajCanal, SeulsLesChangementsDesOptionsEffectivesSontEnvoyes) {
  DemarrerService();
  TClientBasNiveauSvcMaj& c = Client();
  // Not ready: stored, nothing sent, no error.
  TypeParamClientSvcMaj p = ParDefaut();
  // Set before the connection so that the first case, which repeats the same options and the time
  // 90, is a change of nothing.
  p.HeureMaj = 90;
  c.SetParam(p);
  c.AttendreConnexionServiceMaj();
  ASSERT_TRUE(c.EstConnecte());
  struct TCas {
    const char* Nom;
    TypeOptionsSvcMaj Options;
    int32_t Heure;
    std::vector<std::string> Envoye;
  };
  // The cases follow on from one another. Cutting automatic update brings the effective values to
  // 0 and 0; moving the time to 300 then leaves them at 0 and 0, so nothing is sent. Turning it
  // back on sends the stored 300 although osmMajHeureFixe is not set.
  const TCas LCas[] = {
      {"sans changement", {osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion}, 90, {}},
      {"heure",
       {osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion},
       120,
       {"ChangerOptionsMaj 1 7 120"}},
      {"mise à jour automatique coupée", {osmDerniereVersion}, 120, {"ChangerOptionsMaj 1 0 0"}},
      {"heure sans mise à jour automatique", {osmDerniereVersion}, 300, {}},
      {"rétablie", {osmMajAutomatique}, 300, {"ChangerOptionsMaj 1 1 300"}},
  };
  for (const TCas& k : LCas) {
    FService->Appels.clear();
    p.OptionsMaj = k.Options;
    p.HeureMaj = k.Heure;
    c.SetParam(p);
    // Nothing is pumped between SetParam and this check: the call must have reached the service by
    // the time SetParam returns.
    EXPECT_EQ(FService->Appels, k.Envoye) << k.Nom;
    EXPECT_EQ(c.GetParam(), p) << k.Nom;
  }
  EXPECT_NE(FichierParametres().find("HeureMaj=\"300\""), std::string::npos);
}

TEST_F(ClientSvcMajCanal, LAttenteSArreteAuPretAServirOuApres3000ms) {
  DemarrerService();
  // Ready at once: the test's clock never moved.
  Client().AttendreConnexionServiceMaj();
  EXPECT_TRUE(FClient->EstConnecte());
  // A clock still at zero proves that the wait was ended by PretAServir and not by its time limit.
  EXPECT_EQ(FHorloge.Maintenant(), TInstant::zero());
  EXPECT_EQ(FClient->NombreAutresClientsDeMemeExecutable(), 3);
  EXPECT_TRUE(FClient->ServiceTelechargementAccessible());
  TDocumentXML LJournal;
  // The high-level client parses the text returned by the service's GetJournal, hence the check on
  // the name of the root element.
  TClientSvcMaj(IPtr<IClientBasNiveauSvcMaj>(FClient)).LireJournalEvenements({u"A"}, 0, LJournal);
  EXPECT_EQ(LJournal.DocumentElement().Nom(), u"Journal");
  FClient->Fermer();

  // A service that never says it is ready: the wait ends once 3000 ms of
  // the loop's clock have passed, not before.
  FAbonne->PretAuto = false;
  Client();
  std::atomic<bool> LFini{false};
  // Steps that do not fall on the deadline: the wait ends at the first
  // wake-up past it.
  std::thread LTemps([&] {
    while (!LFini) {
      FHorloge.Avancer(7ms);
      ::usleep(2000);
    }
  });
  const TInstant LDebut = FHorloge.Maintenant();
  FClient->AttendreConnexionServiceMaj();
  LFini = true;
  LTemps.join();
  const auto LDuree = FHorloge.Maintenant() - LDebut;
  // With steps of 7 ms, 3000 is not a multiple: a wait starting on a step ends 429 steps later, at
  // 3003 ms. The upper bound leaves 28 more steps for the time the threads take to start and to be
  // woken up.
  EXPECT_GT(LDuree, 3000ms);
  EXPECT_LE(LDuree, 3200ms);
  EXPECT_FALSE(FClient->EstConnecte());
  // The second client did connect, so the missing ready signal is what kept it waiting, not a
  // refused socket.
  EXPECT_EQ(FAbonne->Connexions, 2);
}

TEST_F(ClientSvcMajCanal, ServiceAbsentLeClientReessaieToutesLes30sSansErreur) {
  TClientBasNiveauSvcMaj& c = Client();
  // Nobody listens: the start ends without waiting and without error.
  c.Demarrer();
  EXPECT_FALSE(c.EstConnecte());
  // A missing service costs the start no time: the 3000 ms wait applies to a service that was
  // reached but is not ready yet.
  EXPECT_EQ(FHorloge.Maintenant(), TInstant::zero());
  try {
    // A request made without the service ends in EAbort, with a message saying why, instead of
    // waiting for a connection.
    c.VersionDisponible(KVersionSuivante);
    ADD_FAILURE() << "silent abort expected";
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), u"La connexion avec le service de mise à jour n'est pas établie.");
  }
  EXPECT_THROW(c.InstallerVersionAEchoue(KVersionSuivante, 5), EAbort);
  // Without the service, the option changes are only stored.
  c.SetParam(TypeParamClientSvcMaj{});

  // A server with nothing else to do is woken up to retry.
  while (FBoucle->TraiterMessage()) {
  }
  FHorloge.Avancer(3001ms);
  // The queue was emptied just before, so whatever is in it now was put there by the clock's
  // advance alone, with no outside event.
  EXPECT_FALSE(FBoucle->FileVide());

  DemarrerService();
  // 3001 + 26999 makes exactly 30000 ms since the start, and the client must still not have tried
  // again. The next millisecond, 30001, triggers the retry.
  FHorloge.Avancer(26999ms);
  EXPECT_FALSE(Pomper([&] { return FAbonne->Connexions > 0; }));
  FHorloge.Avancer(1ms);
  // Both conditions are awaited because the service counts the connection before the client has
  // handled the ready signal.
  ASSERT_TRUE(Pomper([&] { return FAbonne->Connexions == 1 && c.EstConnecte(); }));
  EXPECT_TRUE(c.VersionDisponible(KVersionSuivante));

  // Cut by the service: not ready, and back 30 s later.
  FLocal->SetServiceActif(false);
  ASSERT_TRUE(Pomper([&] { return !c.EstConnecte(); }));
  FLocal->SetServiceActif(true);
  FHorloge.Avancer(30001ms);
  EXPECT_TRUE(Pomper([&] { return FAbonne->Connexions == 2 && c.EstConnecte(); }));
}

TEST_F(ClientSvcMajCanal, ArretPourMajDuServiceVerifieArreteLaBoucleEtPrevientLesAbonnes) {
  DemarrerService();
  TClientBasNiveauSvcMaj& c = Client();
  auto LAbonne = Nouveau<TAbonneArretEssai>();
  c.Abonner(IPtr<IAbonneClientBasNiveauSvcMaj>(LAbonne));
  c.AttendreConnexionServiceMaj();
  ASSERT_TRUE(c.EstConnecte());
  // Starts with a visible value so that finding it empty shows the call cleared it, and did not
  // merely leave it alone.
  UString LRaison = u"?";
  EXPECT_TRUE(ServicesDuClient()->ArretPossiblePourMaj(LRaison));
  EXPECT_EQ(LRaison, u"");
  {
    auto LMode = Nouveau<TModeExclusifEssai>();
    // The client finds the exclusive mode through the extensions registered under this interface;
    // the registration object lives until the end of the block.
    TInscriptionExtensions LInscription(IConsultationEtatModeExclusif::IID,
                                        IPtr<IInterface>(LMode));
    EXPECT_FALSE(ServicesDuClient()->ArretPossiblePourMaj(LRaison));
    EXPECT_EQ(LRaison, u"Le serveur est en mode exclusif.");
    // The same object stays registered and only its answer changes: the refusal depends on the
    // current mode, not on an extension being present.
    LMode->EnCours = false;
    EXPECT_TRUE(ServicesDuClient()->ArretPossiblePourMaj(LRaison));
    EXPECT_EQ(LRaison, u"");
  }
  // The fake service shares the client's loop, which the stop ends: its
  // call waits for the answer all the same, as another process would.
  auto LInfo = As<IAvecInfoServiceInvocable>(
                   FAbonne->Client->GetListeProxies()->GetProxy(IServiceClientSvcMaj::IID))
                   ->GetInfoServiceInvocable();
  LInfo->GetInfoMethodeDeNom(u"ArretPourMaj")->FAutorisationsSpeciales |= KAutorisationAttenteArret;
  bool LRelancer = false;
  ServicesDuClient()->ArretPourMaj(LRelancer);
  // The client asks to be restarted after the update: the variable was false before the call.
  EXPECT_TRUE(LRelancer);
  EXPECT_TRUE(Pomper([&] { return FBoucle->EstTermine(); }));
  // Subscribers are told exactly once, and from then on the client behaves as if it had no
  // service: not connected, and requests end in EAbort.
  EXPECT_EQ(LAbonne->Arrets, 1);
  EXPECT_FALSE(c.EstConnecte());
  EXPECT_THROW(c.ServiceTelechargementAccessible(), EAbort);
}

// A socket that others may write, or that another account owns, is never
// connected to: the service sees no client and the client stays not ready.
TEST_F(ClientSvcMajCanal, UnSocketQueDAutresPeuventEcrireOuAUnAutreCompteEstRefuse) {
  struct TCas {
    const char* Nom;
    mode_t Mode;
    uid_t Proprietaire;
  };
  const TCas LCas[] = {{"modifiable par les autres", 0666, ::geteuid()},
                       {"à un autre compte", 0600, 65534}};
  for (const TCas& k : LCas) {
    // Giving the file to another owner takes root, so an ordinary user's run covers only the first
    // case.
    if (k.Proprietaire != ::geteuid() && ::geteuid() != 0) continue;
    DemarrerService();
    const std::string LSocket = CheminSocketTube(KNomTubeSvcMaj);
    // The file exists only once the service listens, so its mode and owner are changed after the
    // start and before the client is created.
    ASSERT_EQ(::chmod(LSocket.c_str(), k.Mode), 0);
    // A group of -1 tells chown to leave the group as it is.
    ASSERT_EQ(::chown(LSocket.c_str(), k.Proprietaire, static_cast<gid_t>(-1)), 0);
    // The first case keeps the configured account, so the mode 0666 alone causes the refusal. In
    // the second no account is configured, which leaves root as the only accepted owner, and 65534
    // is not root.
    if (k.Proprietaire != ::geteuid()) DefinirCompteServiceMaj(std::nullopt);
    Client().AttendreConnexionServiceMaj();
    EXPECT_FALSE(FClient->EstConnecte()) << k.Nom;
    EXPECT_FALSE(Pomper([&] { return FAbonne->Connexions > 0; })) << k.Nom;
    FClient->Fermer();
    // The service is fully taken down so that the next case can start another one under the same
    // socket name.
    FLocal->SetServiceActif(false);
    As<IInterlocuteur>(FLocal)->GetListeProxies()->Vider();
    FLocal = nullptr;
    DefinirCompteServiceMaj(::geteuid());
  }
}

TEST(CompteServiceMaj, LuDansLesParametresNomOuUid) {
  struct TCas {
    const char* Xml;
    std::optional<uid_t> Compte;
  };
  // Digits are taken as a uid and other text as an account name, so "root" gives 0. An absent,
  // empty or unknown account gives nothing, which admits root alone. 4294967295 is the largest
  // 32-bit value, the same as uid -1, and is rejected; the twenty-digit number does not even fit
  // in 64 bits.
  const TCas LCas[] = {
      {"<ROOT/>", std::nullopt},
      {"<ROOT><ServiceMiseAJour/></ROOT>", std::nullopt},
      {"<ROOT><ServiceMiseAJour Compte=\"\"/></ROOT>", std::nullopt},
      {"<ROOT><ServiceMiseAJour Compte=\"1001\"/></ROOT>", 1001},
      {"<ROOT><ServiceMiseAJour Compte=\"root\"/></ROOT>", 0},
      {"<ROOT><ServiceMiseAJour Compte=\"compte-qui-n-existe-pas\"/></ROOT>", std::nullopt},
      {"<ROOT><ServiceMiseAJour Compte=\"4294967295\"/></ROOT>", std::nullopt},
      {"<ROOT><ServiceMiseAJour Compte=\"99999999999999999999\"/></ROOT>", std::nullopt},
  };
  for (const TCas& k : LCas) {
    TDocumentXML d;
    d.ChargerTexte(DepuisUtf8(k.Xml));
    EXPECT_EQ(LireCompteServiceMaj(d.DocumentElement()), k.Compte) << k.Xml;
  }
}

// ---------------------------------------------------------------------------
// The decision procedures over a recording low-level client.

class TClientBasNiveauEssai : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
 public:
  // Takes the place of the connected client: the tests set its public fields, run one procedure,
  // then compare the calls it recorded, in order.
  TS_CLASSE(TClientBasNiveauEssai, TObjetInterfacable)
  TS_INTERFACES(IClientBasNiveauSvcMaj)
  TClientBasNiveauEssai() : TObjetInterfacable(true) {}
  IPtr<IInformationApplication> GetInfosApplication() override {
    return Nouveau<TInformationEssai>(u"");
  }
  TypeParamClientSvcMaj GetParam() override { return Param; }
  void SetParam(const TypeParamClientSvcMaj& p) override { Param = p; }
  bool EstConnecte() override { return true; }
  bool EstLanceParServiceMaj() override { return LanceParServiceMaj; }
  TypeVersion GetMeilleureVersion() override { return Meilleure; }
  void SetMeilleureVersion(const TypeVersion& v) override { Meilleure = v; }
  void ChercherDerniereVersionEx(bool AForcer, TypeVersion& v) override {
    // Recorded before the possible exception, so a search that fails still shows in the list; the
    // version is then left untouched.
    Appels.push_back(AForcer ? "Chercher forcé" : "Chercher");
    if (Erreur) throw Exception(u"service en panne");
    v = Derniere;
  }
  bool VersionDisponible(const TypeVersion&) override { return Disponible; }
  void TelechargerVersion(const TypeVersion&) override { Appels.push_back("Telecharger"); }
  int32_t NombreAutresClientsDeMemeExecutable() override { return 0; }
  void InstallerVersion(const TypeVersion&) override { Appels.push_back("Installer"); }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const UString&) override { return true; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  bool InstallerVersionAEchoue(const TypeVersion&, int32_t AIntervalle) override {
    // The interval is part of the line: "Echoue 5" shows that the procedure asked with the value
    // 5.
    Appels.push_back("Echoue " + std::to_string(AIntervalle));
    return Echoue;
  }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}
  void Abonner(const IPtr<IAbonneClientBasNiveauSvcMaj>&) override {}
  void Desabonner(const IPtr<IAbonneClientBasNiveauSvcMaj>&) override {}

  TypeParamClientSvcMaj Param;
  bool LanceParServiceMaj = false, Disponible = false, Echoue = false, Erreur = false;
  TypeVersion Derniere = KVersionSuivante, Meilleure;
  std::vector<std::string> Appels;
};

TEST(ProceduresMiseAJour, ChercherEtInstallerDerniereVersion) {
  struct TCas {
    const char* Nom;
    bool Automatique, MajDemarrage, LanceParServiceMaj, Disponible, Echoue;
    TypeVersion Derniere;
    std::vector<std::string> Appels;
  };
  // A past failure is looked up only in an automatic run that the update service did not launch.
  // The "lancé par" case therefore installs although Echoue is true and update at start is off,
  // and so does the manual one. A version already available skips "Telecharger". Only the manual
  // search is forced.
  const TCas LCas[] = {
      {"automatique",
       true,
       true,
       false,
       false,
       false,
       KVersionSuivante,
       {"Chercher", "Echoue 5", "Telecharger", "Installer"}},
      {"déjà téléchargée",
       true,
       true,
       false,
       true,
       false,
       KVersionSuivante,
       {"Chercher", "Echoue 5", "Installer"}},
      {"installation déjà échouée",
       true,
       true,
       false,
       false,
       true,
       KVersionSuivante,
       {"Chercher", "Echoue 5"}},
      {"sans mise à jour au démarrage",
       true,
       false,
       false,
       false,
       false,
       KVersionSuivante,
       {"Chercher"}},
      {"lancé par \"maj\"",
       true,
       false,
       true,
       true,
       true,
       KVersionSuivante,
       {"Chercher", "Installer"}},
      {"à la main",
       false,
       false,
       false,
       true,
       true,
       KVersionSuivante,
       {"Chercher forcé", "Installer"}},
      {"pas plus récente", false, true, true, false, false, KVersionCourante, {"Chercher forcé"}},
  };
  for (const TCas& k : LCas) {
    auto b = Nouveau<TClientBasNiveauEssai>();
    b->Param.MajDemarrage = k.MajDemarrage;
    b->LanceParServiceMaj = k.LanceParServiceMaj;
    b->Disponible = k.Disponible;
    b->Echoue = k.Echoue;
    b->Derniere = k.Derniere;
    auto c = Nouveau<TClientSvcMajNonGraphiquePrincipal>(IPtr<IClientBasNiveauSvcMaj>(b));
    c->ChercherEtInstallerDerniereVersion(k.Automatique);
    EXPECT_EQ(b->Appels, k.Appels) << k.Nom;
    // The version found is recorded in every case, even when it is not newer or when nothing gets
    // installed.
    EXPECT_EQ(b->Meilleure, k.Derniere) << k.Nom;
  }
}

TEST(ProceduresMiseAJour, LesErreursNAtteignentQueLAppelManuel) {
  auto b = Nouveau<TClientBasNiveauEssai>();
  b->Erreur = true;
  auto c = Nouveau<TClientSvcMajNonGraphiquePrincipal>(IPtr<IClientBasNiveauSvcMaj>(b));
  TBoucleMessages LBoucle;
  // An automatic check turns the service's error into a plain false; the same check made by hand
  // lets it through to the caller.
  EXPECT_FALSE(c->VerifierMiseAJour(true));
  EXPECT_THROW(c->VerifierMiseAJour(false), Exception);
  // Through the high-level interface, as the administration calls it.
  b->Param.OptionsMaj = {osmDerniereVersion};
  EXPECT_THROW(c->MettreAJourSelonParametres(), Exception);
  // The update service stopped the application meanwhile.
  b->Erreur = false;
  // With no error and nothing newer there is nothing to install, so the true expected below comes
  // from the loop having been told to quit.
  b->Derniere = KVersionCourante;
  LBoucle.Quitter();
  LBoucle.TraiterMessage();
  EXPECT_TRUE(c->VerifierMiseAJour(true));
}

TEST(ProceduresMiseAJour, InstallerVersionChoisie) {
  struct TCas {
    const char* Nom;
    bool SeulementSiDisponible, Automatique, MajDemarrage, Disponible;
    TypeVersion Version;
    std::vector<std::string> Appels;
  };
  // SeulementSiDisponible counts only in an automatic run: by hand, a version not yet available is
  // downloaded in spite of it. In an automatic run it stops everything before the past failures
  // are even looked up, as does an update at start that is off.
  const TCas LCas[] = {
      {"pas plus récente", false, false, true, true, KVersionCourante, {}},
      {"à la main", true, false, false, false, KVersionSuivante, {"Telecharger", "Installer"}},
      {"automatique, disponible",
       true,
       true,
       true,
       true,
       KVersionSuivante,
       {"Echoue 5", "Installer"}},
      {"automatique, seulement si disponible", true, true, true, false, KVersionSuivante, {}},
      {"automatique, à télécharger",
       false,
       true,
       true,
       false,
       KVersionSuivante,
       {"Echoue 5", "Telecharger", "Installer"}},
      {"automatique sans mise à jour au démarrage", false, true, false, true, KVersionSuivante, {}},
  };
  for (const TCas& k : LCas) {
    auto b = Nouveau<TClientBasNiveauEssai>();
    b->Param.MajDemarrage = k.MajDemarrage;
    b->Disponible = k.Disponible;
    auto c = Nouveau<TClientSvcMajNonGraphiquePrincipal>(IPtr<IClientBasNiveauSvcMaj>(b));
    c->InstallerVersionChoisie(k.Version, k.SeulementSiDisponible, k.Automatique);
    EXPECT_EQ(b->Appels, k.Appels) << k.Nom;
    // The chosen version becomes the best one known even when the procedure goes no further.
    EXPECT_EQ(b->Meilleure, k.Version) << k.Nom;
  }
  // Without osmDerniereVersion: the best version recorded, only once available.
  auto b = Nouveau<TClientBasNiveauEssai>();
  b->Meilleure = KVersionSuivante;
  b->Disponible = true;
  Nouveau<TClientSvcMajNonGraphiquePrincipal>(IPtr<IClientBasNiveauSvcMaj>(b))
      ->MettreAJourSelonParametres();
  // No "Chercher": the version comes from the one recorded in Meilleure, and it is installed
  // without a new search.
  EXPECT_EQ(b->Appels, (std::vector<std::string>{"Installer"}));
}

// ---------------------------------------------------------------------------

TEST(LancementADistance, LigneDeCommandeOriginaleEtParametres) {
  struct TCas {
    std::vector<UString> Parametres;
    bool CopieLocale;
    UString Ligne;
  };
  // The line is rebuilt from the original program, then each remaining parameter followed by a
  // space. The program's own path and the switches of the remote launch go, with their values, in
  // any order and with either prefix: "-Contexte C" vanishes in the second case and "-v" stays.
  // Without a local copy the original program is empty, so the line begins with a space.
  const TCas LCas[] = {
      {{u"/tmp/copie", u"-CopieLocale", u"-ExeOriginal", u"X", u"-Serveur", u"S"},
       true,
       u"X -Serveur S "},
      {{u"/tmp/copie", u"/ExeOriginal", u"//srv/a b/Serveur", u"-Contexte", u"C", u"/CopieLocale",
        u"-v"},
       true,
       u"//srv/a b/Serveur -v "},
      {{u"/opt/Serveur", u"-Serveur", u"S"}, false, u" -Serveur S "},
  };
  for (const TCas& k : LCas) {
    TLigneDeCommande::DefinirParametres(k.Parametres);
    // Done after each change of parameters, so that the answers below come from this case's
    // command line and not from the previous one.
    TSingletonLancementADistance::Finaliser();
    EXPECT_EQ(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant(), k.CopieLocale);
    EXPECT_EQ(TSingletonLancementADistance::LigneDeCommandeOriginale(), k.Ligne);
  }
  // The other direction: these are the switches handed to the local copy, the same ones that
  // LigneDeCommandeOriginale takes out again.
  EXPECT_EQ(
      TSingletonLancementADistance::FormatterParametres(u"//srv/Serveur"),
      u"-CopieLocale -ExeOriginal \"//srv/Serveur\" -Contexte \"" + NomInstanceParDefaut() + u"\"");
  // The parameters are shared by the whole process, so they are emptied for the tests that follow.
  TLigneDeCommande::DefinirParametres({});
  TSingletonLancementADistance::Finaliser();
}

TEST(CodesSvcMaj, ProduitsEtGenres) {
  EXPECT_EQ(CodeProduitSvcMaj(PCV_KIV), u"KIV");
  EXPECT_EQ(CodeProduitSvcMaj(PCV_NONASSIGNE), u"");
  // The position in the table is the kind's number, so its order matters.
  const char16_t* LGenres[] = {u"monoposte", u"client",     u"serveur",   u"relais",
                               u"net",       u"controleur", u"serviceweb"};
  for (int32_t g = 0; g < 7; ++g) EXPECT_EQ(CodeGenreApplicationSvcMaj(g), LGenres[g]);
  // 7 and -1 are the first values outside the table on either side; both give an empty text.
  EXPECT_EQ(CodeGenreApplicationSvcMaj(7), u"");
  EXPECT_EQ(CodeGenreApplicationSvcMaj(-1), u"");
}

}  // namespace
}  // namespace client_svcmaj_test
}  // namespace tessaron
