// The base-file administration services between two processes: a child
// process is the server (its administration pipe carrying the service
// channel, the two services declared on it, school bases of the tests'
// layout, a journal written to a file), this process is the console (the
// channel's client end, with and without the super-user's login). The child
// is this very program started afresh on its disabled test
// CanalFichierBaseServeur.DISABLED_Servir, which serves the folder and the
// pipes named in its environment: no thread state crosses a fork.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "server/IntfServiceASFichierBase.h"
#include "server/IntfServiceASFichierBaseNebrix.h"
#include "server/tests/ServiceASFichierBaseEssai.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ServiceControlManager.h"
#include "service/pipes/PointDAttacheTubesNommes.h"

namespace tessaron {
namespace service_as_fichier_base_canal_essai {
namespace {

using namespace std::chrono_literals;

// The server's journal, one line a event ("category/status/text") appended
// to a file that the console's process reads.
class TJournalFichierEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournalFichierEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  explicit TJournalFichierEssai(std::string AFichier)
      : TObjetInterfacable(true), FFichier(std::move(AFichier)) {}
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override {
    std::ofstream(FFichier, std::ios::app)
        << VersUtf8(ACategorie) << "/" << AStatut << "/" << VersUtf8(AMessage) << "\n";
  }
  void AjouterEvenementObjet(const UString&, int32_t, const IPtr<IInterface>&) override {}
  UString GetJournalXML(const std::vector<UString>&, int32_t) override { return {}; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  UString MarquerTexte(const UString& ATexte) override { return ATexte; }

 private:
  std::string FFichier;
};

// The server's administration with the base-file services on its channel.
class TAdministrationFichierBaseEssai : public TGestionAdministrationADistance {
 public:
  TS_CLASSE(TAdministrationFichierBaseEssai, TGestionAdministrationADistance)
  TAdministrationFichierBaseEssai(IPtr<IInformationApplication> AInformation,
                                  IPtr<IParametresServicesNT> AParametres,
                                  essai::TServeurFichierBaseEssai* AServeur)
      : TGestionAdministrationADistance(std::move(AInformation), u"Tessaron",
                                        std::move(AParametres), nullptr, nullptr),
        FServeur(AServeur) {}

 protected:
  void DeclarerServices(TListeProxiesServicesInvocables* AListe) override {
    TGestionAdministrationADistance::DeclarerServices(AListe);
    DeclarerServicesASFichierBase(AListe, FServeur->Dernieres, FServeur->Journal);
  }

 private:
  essai::TServeurFichierBaseEssai* FServeur;
};

// The console's end of one channel.
class TConsoleEssai : public TObjetInterfacable,
                      public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TConsoleEssai, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TConsoleEssai() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& i) override { Distant = i; }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { Distant = nullptr; }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}

  // Connects to ANomTube as a console (client types 2048|128).
  bool Connecter(const UString& ANomTube) {
    CreerInterlocuteurLocalServiceCommunication(
        0, Nouveau<TPointDAttacheClientTubeNomme>(ANomTube, 0, 0xC0000000u),
        KTypeDeClientAdministration | KTypeDeClientNotification, Local);
    Local->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(this));
    Local->Demarrer();
    return PomperBoucleJusqua([this] { return Distant != nullptr; }, 20s);
  }
  void Fermer() {
    if (!Local) return;
    Local->GetAbonnes()->Desabonner(IPtr<IAbonneInterlocuteurServiceCommunication>(this));
    Distant = nullptr;
    Local->SetServiceActif(false);
    Local = nullptr;
  }
  template <class I>
  IPtr<I> Service() {
    return Distant->GetListeProxies()->GetService<I>();
  }

  IPtr<IInterlocuteurLocalServiceCommunication> Local;
  IPtr<IInterlocuteur> Distant;
};

constexpr const char* KVariableDossier = "TESSARON_ESSAI_CANAL_DOSSIER";
constexpr const char* KVariablePret = "TESSARON_ESSAI_CANAL_PRET";
constexpr const char* KVariableArret = "TESSARON_ESSAI_CANAL_ARRET";

// The administration pipe of the tests' server and what names it.
struct TNommageServeurEssai {
  IPtr<IInformationApplication> Information =
      Nouveau<TInformationApplication>(u"Tessaron", TypeVersion{5, 2});
  IPtr<IParametresServicesNT> Parametres;
  explicit TNommageServeurEssai(const std::string& ADossier)
      : Parametres(Nouveau<TParametresServicesNTMultiServeur>(
            u"Tessaron", TypeVersion{5, 2}, u"Lycee-1", u"Serveur",
            DepuisUtf8(ADossier + "/instance/"), u"", std::vector<UString>{})) {}
  UString NomTube() { return NomTubeAdministration(Information.get(), Parametres.get()); }
};

// The server's life in the child: serves until the console's end of the
// stop pipe closes. Files in ADossier: "journal.txt" (the journal),
// "grilles.txt" (the grid records of the creations), "ancienne.base" (a base
// to bring to the current format).
int Servir(const std::string& ADossier, int APret, int AArret) {
  try {
    auto LTestSystemd = TServiceControlManager::DefinirTestSystemd([] { return false; });
    essai::TServeurFichierBaseEssai LServeur;
    LServeur.Installer(
        IPtr<IAdminJournalEvenement>(Nouveau<TJournalFichierEssai>(ADossier + "/journal.txt")));
    LServeur.Dernieres->AjouterOuSupprimerBase(u"/bases/lycee.kiv", true);
    LServeur.Gestion->SurGrille = [ADossier](const TypeOctetsGrilleNouvelleBase& o) {
      std::ofstream(ADossier + "/grilles.txt", std::ios::app) << std::string(o.begin(), o.end());
    };
    essai::TServeurFichierBaseEssai::EcrireBase(DepuisUtf8(ADossier + "/ancienne.base"), 5);
    TNommageServeurEssai LNommage(ADossier);
    auto LAdministration = Nouveau<TAdministrationFichierBaseEssai>(LNommage.Information,
                                                                    LNommage.Parametres, &LServeur);
    LAdministration->Lancer(KLancerActiver);
    (void)!::write(APret, "o", 1);
    // The stop pipe wakes the loop when it closes: the wait sleeps until then.
    bool LArret = false;
    TBoucleMessages::Principale().SurveillerDescripteur(AArret, EPOLLIN,
                                                        [&LArret](uint32_t) { LArret = true; });
    PomperBoucleJusqua([&LArret] { return LArret; }, 120s);
    TBoucleMessages::Principale().CesserSurveillance(AArret);
    LAdministration = nullptr;
    LServeur.Desinstaller();
    TServiceControlManager::DefinirTestSystemd(std::move(LTestSystemd));
    return 0;
  } catch (...) {
    return 1;
  }
}

// Run only as the child of CanalFichierBase, which names its folder and pipes.
TEST(CanalFichierBaseServeur, DISABLED_Servir) {
  const char* LDossier = std::getenv(KVariableDossier);
  const char* LPret = std::getenv(KVariablePret);
  const char* LArret = std::getenv(KVariableArret);
  if (!LDossier || !LPret || !LArret) GTEST_SKIP() << "run by CanalFichierBase only";
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ::_exit(Servir(LDossier, std::atoi(LPret), std::atoi(LArret)));
}

class CanalFichierBase : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FNomTube = TNommageServeurEssai(Chemin("")).NomTube();
    int LPret[2], LArret[2];
    ASSERT_EQ(::pipe2(LPret, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(LArret, O_CLOEXEC), 0);
    // The child's environment: this one's (the data root of the test)
    // without the sharding of the tests, and the folder and pipes to serve.
    std::vector<std::string> LEnvironnement;
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("GTEST_", 0) != 0) LEnvironnement.emplace_back(*e);
    LEnvironnement.push_back(std::string(KVariableDossier) + "=" + Chemin(""));
    LEnvironnement.push_back(std::string(KVariablePret) + "=" + std::to_string(LPret[1]));
    LEnvironnement.push_back(std::string(KVariableArret) + "=" + std::to_string(LArret[0]));
    std::vector<char*> LEnv;
    for (auto& e : LEnvironnement) LEnv.push_back(e.data());
    LEnv.push_back(nullptr);
    std::string LProgramme = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string LFiltre = "--gtest_filter=CanalFichierBaseServeur.DISABLED_Servir";
    std::string LDesactives = "--gtest_also_run_disabled_tests";
    char* LArguments[] = {LProgramme.data(), LFiltre.data(), LDesactives.data(), nullptr};
    posix_spawn_file_actions_t LActions;
    posix_spawn_file_actions_init(&LActions);
    // The child keeps its ends of the pipes across exec.
    posix_spawn_file_actions_adddup2(&LActions, LPret[1], LPret[1]);
    posix_spawn_file_actions_adddup2(&LActions, LArret[0], LArret[0]);
    posix_spawn_file_actions_addopen(&LActions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int LErreur =
        ::posix_spawn(&FServeur, LProgramme.c_str(), &LActions, nullptr, LArguments, LEnv.data());
    posix_spawn_file_actions_destroy(&LActions);
    ::close(LPret[1]);
    ::close(LArret[0]);
    FArret = LArret[1];
    ASSERT_EQ(LErreur, 0);
    char c = 0;
    const bool LDemarre = ::read(LPret[0], &c, 1) == 1;
    ::close(LPret[0]);
    ASSERT_TRUE(LDemarre) << "the server did not start";
  }
  void TearDown() override {
    for (auto& c : FConsoles) c->Fermer();
    FConsoles.clear();
    if (FArret >= 0) ::close(FArret);
    if (FServeur > 0) {
      int LEtat = 0;
      pid_t LFini = 0;
      for (int k = 0; k < 1000 && (LFini = ::waitpid(FServeur, &LEtat, WNOHANG)) == 0; ++k)
        ::usleep(10000);
      if (LFini == 0) {
        ::kill(FServeur, SIGKILL);
        ::waitpid(FServeur, &LEtat, 0);
        ADD_FAILURE() << "the server did not stop";
      } else {
        EXPECT_TRUE(WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 0) << "server status " << LEtat;
      }
    }
    DossierEssai::TearDown();
  }

  TConsoleEssai* Console() {
    FConsoles.push_back(Nouveau<TConsoleEssai>());
    EXPECT_TRUE(FConsoles.back()->Connecter(FNomTube));
    return FConsoles.back().get();
  }
  std::vector<std::string> Journal() {
    std::ifstream f(Chemin("journal.txt"));
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
  }

  UString FNomTube;
  pid_t FServeur = -1;
  int FArret = -1;
  std::vector<IPtr<TConsoleEssai>> FConsoles;
};

TEST_F(CanalFichierBase, AvantConnexionSeulesLesLecturesRepondent) {
  TConsoleEssai* c = Console();
  ASSERT_TRUE(c->Distant);
  auto LFichier = c->Service<IServiceASFichierBase>();
  auto LNebrix = c->Service<IServiceASFichierBaseNebrix>();
  ASSERT_TRUE(LFichier && LNebrix);

  TypeInfosBaseChargee b;
  TypeInfosDernieresBasesOuvertesAS d;
  LFichier->GetInfos(b, d);
  EXPECT_FALSE(b.BaseChargee);
  EXPECT_EQ(b.NomFichier, u"");
  EXPECT_EQ(d.DernieresBasesOuvertes, (std::vector<UString>{u"/bases/lycee.kiv"}));
  const TypeTableauDonneesQuantitativesBaseSco q = LNebrix->GetDonneesQuantitativesBaseSco();
  EXPECT_EQ(q, TypeTableauDonneesQuantitativesBaseSco{});
  UString LCommentaire = u"x", t, s;
  TypeVersion v;
  TDateTime LDate;
  TEventsBase e;
  LNebrix->GetInfosAProposBase(LCommentaire, v, t, s, LDate, e);
  EXPECT_EQ(LCommentaire, u"");

  // Changing the comment needs the super-user's session: refused (and the
  // channel closed).
  EXPECT_THROW(LNebrix->ModifierCommentaireBase(u"Lycée"), Exception);
  EXPECT_TRUE(Journal().empty());
  // So is every other method of a channel that has not logged in.
  TConsoleEssai* c2 = Console();
  std::vector<uint8_t> LCopie;
  EXPECT_THROW(LCopie = c2->Service<IServiceASFichierBase>()->CreerCopieDeLaBase(), Exception);
}

TEST_F(CanalFichierBase, AdministrationDeLaBaseApresConnexion) {
  TConsoleEssai* c = Console();
  ConnecterSuperviseur(c->Service<IServiceASAuthentification>().get(), u"", c->Local.get());
  auto LFichier = c->Service<IServiceASFichierBase>();
  auto LNebrix = c->Service<IServiceASFichierBaseNebrix>();
  UString LTraces;

  // A base to bring to the current format: a name is asked for, nothing journalled.
  const UString LAncienne = CheminU("ancienne.base"), LNouvelle = CheminU("ecole.kiv");
  EXPECT_THROW(LFichier->ChargerBase(LAncienne, u"", false, LTraces),
               EExceptionGFADDemandeEnregistrerSous);
  EXPECT_TRUE(Journal().empty());
  LFichier->ChargerBase(LAncienne, LNouvelle, false, LTraces);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"HIST/0/Ouverture base " + VersUtf8(LAncienne),
                                      "HIST/0/Base enregistrée sous " + VersUtf8(LNouvelle)}));
  TypeInfosBaseChargee b;
  TypeInfosDernieresBasesOuvertesAS d;
  LFichier->GetInfos(b, d);
  EXPECT_TRUE(b.BaseChargee);
  EXPECT_EQ(b.NomFichier, LNouvelle);
  const std::vector<uint8_t> LArchive = LNebrix->FabriquerArchiveBase(LNouvelle, {FAA_Photos});
  EXPECT_EQ(std::string(LArchive.begin(), LArchive.end()),
            "CHARGEE\t" + VersUtf8(LNouvelle) + "\nANNEXES\t1\nBASE\thistorique 0\n");

  // A failed decompression: journalled, then raised with its title.
  Ecrire("piegee.zip", "BASE\tdonnees\n../../hors.txt\tpiege\n");
  try {
    LNebrix->DecompacterArchiveBase(CheminU("piegee.zip"), CheminU("extraite.kiv"), u".kiv");
    ADD_FAILURE() << "decompression";
  } catch (const EExceptionGestionFichierADistance& e) {
    EXPECT_EQ(e.Titre(), u"Ouvrir une archive compactée");
    EXPECT_EQ(e.Message(), u"Echec du décompactage de l'archive " + CheminU("piegee.zip"));
  }
  ASSERT_EQ(Journal().size(), 3u);
  EXPECT_EQ(Journal()[2], "HIST/2/Echec du décompactage de l'archive " + Chemin("piegee.zip"));

  // A new base from the 32-byte grid record sent.
  TypeParametresGrilleNouvelleBase g;
  InitialiserGrilleNouvelleBase(g);
  g.SequencesParJour = 8;
  g.JoursOuvres[5] = false;
  const TypeOctetsGrilleNouvelleBase LGrille = OctetsGrilleNouvelleBase(g);
  LNebrix->CreerBaseVide(LGrille, CheminU("nouvelle.kiv"));
  EXPECT_EQ(Lire("grilles.txt"), std::string(LGrille.begin(), LGrille.end()));
  EXPECT_EQ(Journal().back(), "HIST/0/Création base vide " + Chemin("nouvelle.kiv"));
  LFichier->GetInfos(b, d);
  EXPECT_EQ(b.NomFichier, CheminU("nouvelle.kiv"));
  LNebrix->ModifierCommentaireBase(u"Lycée");  // answered; its failure is the server's journal's
}

}  // namespace
}  // namespace service_as_fichier_base_canal_essai
}  // namespace tessaron
