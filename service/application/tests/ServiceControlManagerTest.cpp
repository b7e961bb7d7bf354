// The service manager: instance names, the instance record and its reader,
// install, list, delete and their messages, the systemd unit text, the
// administrators-only changes, and real instances started, crashed, restarted
// and stopped (a small shell script plays the server); under systemd, the
// unit files and the systemctl argument vectors, with systemctl played by a
// table of unit states.
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {
namespace service_control_manager_test {

using essai::DossierEssai;

// Base record that the tests below alter for their own case. The description holds an accent, a
// newline and a backslash so that writing it needs UTF-8 and both escapes. The group is left unset
// and so is written as a bare "Groupe=" line, which many of the damaged records further down rely
// on.
TypeEnregistrementInstance Exemple() {
  TypeEnregistrementInstance e;
  e.Ident = u"Lycee-1";
  e.Titre = u"Corva - Lycée Jean Moulin";
  e.Description = u"Serveur de données\nligne 2 \\ fin";
  e.Arguments = {u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycee 1", u"-svc"};
  e.ModeDemarrage = SERVICE_AUTO_START;
  e.DemarrageDiffere = true;
  // Failure actions hold a delay in milliseconds, one per restart, in order: one minute, one
  // minute, then fifteen.
  e.ActionsEchec = {{60000}, {60000}, {900000}};
  e.RemiseAZeroEchecsS = 1800;
  e.Dependances = {u"A", u"B"};
  e.Compte = u"tessaron";
  return e;
}

// The effective user is the one that owns the files a test creates, so this is the account to
// compare with the owner of the data folder and the one to run test servers under.
UString MonCompte() {
  return DepuisUtf8(::getpwuid(::geteuid())->pw_name);
}

// Polls every 10 ms and tests the condition before the deadline. A condition that already holds
// returns without sleeping, and one that becomes true during the last sleep still counts. The
// steady clock keeps the deadline right if the system time is changed meanwhile.
bool Attendre(const std::function<bool()>& ACondition, int AMillisecondes = 10000) {
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(AMillisecondes);
  while (!ACondition()) {
    if (std::chrono::steady_clock::now() > LFin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(NomInstanceService, NomsAdmisEtRefuses) {
  struct Cas {
    UString Nom;
    bool Valide;
  };
  // The limit is 64 characters, hence the 64 and 65 pair. Braces pass only around a complete GUID:
  // one digit short, or an X in place of the closing brace, is refused. The bare GUID needs no
  // such rule, being just letters, digits and hyphens. The name with a NUL is built with an
  // explicit length, since the literal alone would end at the "a".
  const Cas LCas[] = {
      {u"Lycee-1", true},
      {u"Lycée", false},  // ASCII letters only
      {u"Lycee Jean_Moulin 2", true},
      {UString(64, u'a'), true},
      {UString(65, u'a'), false},
      {u"", false},
      {u"a/b", false},
      {u"..", false},
      {u".", false},
      {u"a\\b", false},
      {UString(u"a\0b", 3), false},
      {u"{0C2D9E5A-1B3F-4A6E-8D7C-9F0E1A2B3C4D}", true},
      {u"0C2D9E5A-1B3F-4A6E-8D7C-9F0E1A2B3C4D", true},
      {u"{0C2D9E5A-1B3F-4A6E-8D7C-9F0E1A2B3C4}", false},
      {u"{0C2D9E5A-1B3F-4A6E-8D7C-9F0E1A2B3C4DX", false},
  };
  for (const Cas& c : LCas) EXPECT_EQ(NomInstanceValide(c.Nom), c.Valide) << VersUtf8(c.Nom);
}

TEST(EnregistrementInstance, RelectureAlIdentiqueEtEchappements) {
  const TypeEnregistrementInstance e = Exemple();
  const std::string LTexte = EcrireEnregistrementInstance(e);
  // The newline becomes the two characters \n and the backslash is doubled, so a value stays on
  // one line of the record. The accented letters are written as plain UTF-8.
  EXPECT_NE(LTexte.find("Description=Serveur de données\\nligne 2 \\\\ fin\n"), std::string::npos);
  // A list is written as one line per element under the same field name, in the order of the list.
  EXPECT_NE(LTexte.find("Dependance=A\nDependance=B\n"), std::string::npos);
  TypeEnregistrementInstance LRelu;
  UString LErreur;
  ASSERT_TRUE(LireEnregistrementInstance(LTexte, LRelu, LErreur)) << VersUtf8(LErreur);
  // Whole records are compared, so a field that the writer or the reader forgets shows up here as
  // soon as Exemple gives it a value other than its default.
  EXPECT_EQ(LRelu, e);
}

TEST(EnregistrementInstance, EnregistrementsAbimesRefuses) {
  const std::string b = EcrireEnregistrementInstance(Exemple());
  // Builds a damaged record from the valid one by changing the first occurrence of a piece of
  // text, so each case has a single reason to be refused. If the piece is not found the test
  // fails: an unchanged record would be read without error and the case would prove nothing.
  auto Remplacer = [&b](std::string_view de, std::string_view par) {
    std::string t = b;
    const size_t p = t.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) t.replace(p, de.size(), par);
    return t;
  };
  struct Cas {
    std::string Texte;
    const char* Pourquoi;
  };
  // Two cases pass a length of 8 with their literal. "Titre=" plus the bytes C3 28 makes 8, and C3
  // must be followed by a continuation byte, which 28 is not. "Groupe=" plus a NUL also makes 8,
  // and without the length the NUL would be lost. The overflowing delay, 99999999999, is beyond
  // the 4294967295 that 32 bits can hold.
  const Cas LCas[] = {
      {Remplacer("Ident=Lycee-1", "Ident=../x"), "name with .."},
      {Remplacer("Ident=Lycee-1", "Ident=" + std::string(65, 'a')), "name too long"},
      {Remplacer("Argument=-svc\n", ""), "no -svc at the end"},
      {Remplacer("Argument=/opt/tessaron/Tessaron", "Argument=Tessaron"), "relative program"},
      {Remplacer("Argument=-Serveur", "Argument="), "empty argument"},
      {Remplacer("Argument=-Serveur", "Argument=-Ser\tveur"), "control character"},
      {Remplacer("ModeDemarrage=2", "ModeDemarrage=9"), "unknown start type"},
      {Remplacer("ModeDemarrage=2", "ModeDemarrage=-1"), "negative"},
      {Remplacer("DemarrageDiffere=1", "DemarrageDiffere=oui"), "not a flag"},
      {Remplacer("ActionEchec=900000", "ActionEchec=99999999999"), "delay overflow"},
      {Remplacer("Compte=tessaron", "Compte=root;rm"), "bad account"},
      {Remplacer("Dependance=B", "Dependance=../B"), "bad dependency"},
      {Remplacer("Groupe=\n", "Groupe=\nGroupe=\n"), "repeated field"},
      {Remplacer("Groupe=\n", ""), "missing field"},
      {Remplacer("Groupe=\n", "Autre=1\n"), "unknown field"},
      {Remplacer("Groupe=\n", "Groupe\n"), "line without ="},
      {Remplacer("Groupe=\n", "Groupe=a\\q\n"), "bad escape"},
      {Remplacer("Groupe=\n", "Groupe=a\\"), "unfinished escape and line"},
      {Remplacer("Titre=Corva", std::string("Titre=\xC3\x28", 8)), "invalid UTF-8"},
      {Remplacer("Groupe=", std::string("Groupe=\0", 8)), "NUL byte"},
      {b.substr(0, b.size() - 1), "last line unfinished"},
      {"", "empty"},
  };
  for (const Cas& c : LCas) {
    TypeEnregistrementInstance e;
    // A marker that no record of the table contains, to see whether the reader touches its output
    // before it has accepted the whole text.
    e.Ident = u"inchangé";
    UString LErreur;
    EXPECT_FALSE(LireEnregistrementInstance(c.Texte, e, LErreur)) << c.Pourquoi;
    EXPECT_FALSE(LErreur.empty()) << c.Pourquoi;
    // A refused text leaves the caller's record as it was; the reader gives no half-filled result.
    EXPECT_EQ(e.Ident, u"inchangé") << c.Pourquoi;
  }
}

TEST(UniteSystemd, TexteDeLUniteOctetPourOctet) {
  TypeEnregistrementInstance e = Exemple();
  // Title and argument hold the characters systemd treats specially. A percent sign starts a
  // specifier, so it is doubled in both lines. A dollar sign starts a variable in ExecStart, so it
  // is doubled there. Quotes and backslashes are escaped inside the quoted arguments, while the
  // quotes of Description stay as they are.
  e.Titre = u"Corva - 100% \"Lycée\"";
  e.Arguments = {u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycée $HOME \"1\" \\ 50%", u"-svc"};
  e.Dependances = {u"A", u"Base B"};
  // The record's failure policy is folded into what systemd offers: three actions appear as
  // StartLimitBurst=3, the 1800 s reset time as StartLimitIntervalSec, and the first delay, 60000,
  // as the single RestartSec. The later 900000 has no line of its own. Each dependency appears in
  // both Requires and After, because Requires alone does not order the starts.
  EXPECT_EQ(TexteUniteSystemd(e, true),
            "[Unit]\n"
            "Description=Corva - 100%% \"Lycée\"\n"
            "Requires=tessaron-A.service tessaron-Base\\x20B.service\n"
            "After=tessaron-A.service tessaron-Base\\x20B.service\n"
            "StartLimitIntervalSec=1800\n"
            "StartLimitBurst=3\n"
            "\n"
            "[Service]\n"
            "Type=notify\n"
            "ExecStart=\"/opt/tessaron/Tessaron\" \"-Serveur\" \"Lycée $$HOME \\\"1\\\" \\\\ "
            "50%%\" \"-svc\"\n"
            "Restart=on-failure\n"
            "RestartSec=60000ms\n"
            "User=tessaron\n"
            "AmbientCapabilities=CAP_NET_BIND_SERVICE\n"
            "\n"
            "[Install]\n"
            "WantedBy=multi-user.target\n");
  // Empties everything optional: without dependencies there is no Requires or After, without
  // actions Restart is "no" and the limits disappear, without an account there is no User line. A
  // manual start drops the whole Install section, which is what "systemctl enable" would act on.
  e.Dependances.clear();
  e.ActionsEchec.clear();
  e.Compte.clear();
  e.ModeDemarrage = SERVICE_DEMAND_START;
  EXPECT_EQ(TexteUniteSystemd(e, false),
            "[Unit]\n"
            "Description=Corva - 100%% \"Lycée\"\n"
            "\n"
            "[Service]\n"
            "Type=simple\n"
            "ExecStart=\"/opt/tessaron/Tessaron\" \"-Serveur\" \"Lycée $$HOME \\\"1\\\" \\\\ "
            "50%%\" \"-svc\"\n"
            "Restart=no\n"
            "AmbientCapabilities=CAP_NET_BIND_SERVICE\n");
}

TEST(InfosServiceNT, LibellesDesEtatsEtDesModes) {
  // The numbers are the Win32 service states, 1 to 7. Both neighbours of the range are tested, and
  // 0 matters in itself: EtatDuServiceNT gives it for an instance whose state cannot be told, and
  // it must show as an empty label.
  const std::pair<uint32_t, std::u16string_view> LEtats[] = {{0, u""},
                                                             {1, u"Arrêté"},
                                                             {2, u"Démarrage en cours"},
                                                             {3, u"Arrêt en cours"},
                                                             {4, u"Démarré"},
                                                             {5, u"Redémarrage en cours"},
                                                             {6, u"Va être suspendu"},
                                                             {7, u"Suspendu"},
                                                             {8, u""}};
  // Windows start types 0 to 2 (boot, system, automatic) all start without a user, so they share
  // one label. Values past 4 have none.
  const std::pair<uint32_t, std::u16string_view> LModes[] = {{0, u"Automatique"},
                                                             {1, u"Automatique"},
                                                             {2, u"Automatique"},
                                                             {3, u"Manuel"},
                                                             {4, u"Désactivé"},
                                                             {5, u""},
                                                             {99, u""}};
  TypeInfosServiceNT i;
  for (auto [e, t] : LEtats) {
    i.Etat = e;
    EXPECT_EQ(i.LibelleEtat(), t) << e;
  }
  for (auto [m, t] : LModes) {
    i.ModeDemarrage = m;
    EXPECT_EQ(i.LibelleModeDemarrage(), t) << m;
  }
}

// The service runs under the account that owns the data root: the one that
// can write it (a service as "nobody" on a root-owned data root died at once).
class CompteService : public DossierEssai {};

TEST_F(CompteService, LeProprietaireDuDossierDeDonnees) {
  // The folder is created by the test, so its owner is the current account. This first check runs
  // for an ordinary user too; only the change of owner further down needs root.
  std::filesystem::create_directories(Chemin("donnees"));
  EXPECT_EQ(CompteServiceParDefaut(), MonCompte());
  if (::geteuid() != 0) GTEST_SKIP() << "giving the data root to another account needs root";
  const passwd* LPersonne = ::getpwnam("nobody");
  ASSERT_NE(LPersonne, nullptr);
  ASSERT_EQ(::chown(Chemin("donnees").c_str(), LPersonne->pw_uid, LPersonne->pw_gid), 0);
  // The same folder with another owner gives another account, which shows that the answer comes
  // from the owner of the folder and not from the process that asks.
  EXPECT_EQ(CompteServiceParDefaut(), u"nobody");
}

class GestionnaireServices : public DossierEssai {
 protected:
  // Our own manager, whatever the host runs.
  void SetUp() override {
    DossierEssai::SetUp();
    // Keeps the probe that was in place so that TearDown can put it back; the setting is shared by
    // the whole process. With the probe answering false, the manager runs its instances itself
    // instead of going through systemctl.
    FTestSystemd = TServiceControlManager::DefinirTestSystemd([] { return false; });
  }
  void TearDown() override {
    TServiceControlManager::DefinirTestSystemd(std::move(FTestSystemd));
    // Ends whatever an instance left running: its supervisor, then its server.
    std::error_code e;
    // The error_code form makes a missing services folder an empty loop instead of an exception,
    // as in tests that install nothing. The supervisor is killed before its server because it
    // could otherwise answer the server's death with a failure action and start another one.
    for (auto& d : std::filesystem::directory_iterator(Services(), e))
      for (const char* n : {"/pid", "/serveur"})
        if (pid_t p = LirePid(d.path().string() + n); p > 0) ::kill(p, SIGKILL);
    // Comes last, because the loop above still needs the pid files in the test folder.
    DossierEssai::TearDown();
  }
  std::string Services() const { return Chemin("donnees/services"); }
  TTestSystemd FTestSystemd;
  // Gives 0 for a file that is missing, empty or not a number. Callers check for a value above 0
  // before they rely on it: kill with 0 would signal the test's own process group.
  static pid_t LirePid(const std::string& AChemin) {
    std::ifstream f(AChemin);
    long p = 0;
    f >> p;
    return static_cast<pid_t>(p);
  }
  // Installs a variant of Exemple in which only the name, title and program differ, and which
  // depends on nothing. The account stays "tessaron"; instances that really run go through
  // InstallerScript, which puts the current account there.
  static bool Installer(UStringView AIdent, UStringView ATitre, UStringView AExe) {
    TypeEnregistrementInstance e = Exemple();
    e.Ident = UString(AIdent);
    e.Titre = UString(ATitre);
    e.Arguments.front() = UString(AExe);
    e.Dependances.clear();
    return TServiceControlManager::Installer(e);
  }
  // Keeps the order of the list, so comparing titles checks the sort as well as the filter.
  static std::vector<UString> Titres(const std::vector<TypeInfosServiceNT>& AListe) {
    std::vector<UString> r;
    for (const auto& i : AListe) r.push_back(i.Titre);
    return r;
  }
};

TEST_F(GestionnaireServices, InstallerEcritLEnregistrementDeLInstance) {
  // The caller gives the bare title and its own arguments. The checks below show what installing
  // adds: the "Corva - " prefix, the program in front of the arguments and "-svc" behind them, a
  // delayed automatic start, and the three failure actions with their 1800 s reset.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
      u"Lycee-1", u"Lycée Jean Moulin", u"Données", u"/opt/tessaron/Tessaron",
      {u"-Serveur", u"Lycee-1"}, u"", {u"A", u"B"}));
  TypeEnregistrementInstance e;
  UString LErreur;
  ASSERT_TRUE(TServiceControlManager::LireEnregistrement(u"Lycee-1", e, LErreur))
      << VersUtf8(LErreur);
  EXPECT_EQ(e.Titre, u"Corva - Lycée Jean Moulin");
  EXPECT_EQ(e.Arguments,
            (std::vector<UString>{u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycee-1", u"-svc"}));
  EXPECT_EQ(e.ModeDemarrage, SERVICE_AUTO_START);
  EXPECT_TRUE(e.DemarrageDiffere);
  EXPECT_EQ(e.ActionsEchec, (std::vector<TypeActionEchec>{{60000}, {60000}, {900000}}));
  EXPECT_EQ(e.RemiseAZeroEchecsS, 1800u);
  EXPECT_EQ(e.Dependances, (std::vector<UString>{u"A", u"B"}));
  EXPECT_EQ(e.Compte, CompteServiceParDefaut());
  // No temporary file stays beside the record after a successful install.
  EXPECT_FALSE(Existe("donnees/services/Lycee-1/instance.tmp"));

  TypeInfosServiceNT i;
  ASSERT_TRUE(TServiceControlManager::GetInfosServiceNT(u"Lycee-1", i));
  EXPECT_EQ(i.Etat, SERVICE_STOPPED);
  // The program is the first element of the recorded arguments, without the ones that follow it.
  EXPECT_EQ(i.Executable, u"/opt/tessaron/Tessaron");
  // 0 is outside the service states, so an unknown instance cannot be taken for a stopped one,
  // whose state is 1.
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"Inconnu"), 0u);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"Inconnu"));
}

TEST_F(GestionnaireServices, NomRefuseAvantToutDossierOuEnregistrement) {
  // An instance has its folder under donnees/services, so a separator or ".." in its name would
  // lead somewhere else. Installing, removing and changing state each have to refuse such a name.
  for (UString n : {UString(u"a/b"), UString(u".."), UString(65, u'a'), UString(u"")}) {
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(n, u"T", u"", u"/opt/tessaron/Tessaron",
                                                            {}, u"", {}))
        << VersUtf8(n);
    EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT(n));
    uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
    EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(n, LEtat, LCode));
  }
  // Even the parent folder is absent: the refusal comes before anything is created on disk, not
  // after a clean-up of the instance folder alone.
  EXPECT_FALSE(Existe("donnees/services"));
  EXPECT_FALSE(Existe("donnees/a"));
  EXPECT_FALSE(
      TServiceControlManager::InstallerServiceNT(u"X", u"T", u"", u"Tessaron", {}, u"", {}))
      << "a program path must be absolute";
  EXPECT_FALSE(Existe("donnees/services/X"));
}

TEST_F(GestionnaireServices, ListerFiltreTrieEtIgnoreLesEnregistrementsAbimes) {
  ASSERT_TRUE(Installer(u"b", u"Corva - beta", u"/opt/Tessaron/Tessaron"));
  ASSERT_TRUE(Installer(u"a", u"Corva - Gamma", u"/opt/Tessaron/Tessaron"));
  ASSERT_TRUE(Installer(u"c", u"Corva - Alpha", u"/opt/autre/Tessaron"));
  ASSERT_TRUE(Installer(u"d", u"Autre - Delta", u"/opt/Tessaron/Tessaron"));
  // This record stops after two fields, so it is refused for the first missing one, Description.
  // The record under f below is complete but names Lycee-1, which does not match its folder.
  Ecrire("donnees/services/e/instance", "Ident=e\nTitre=Corva - Epsilon\n");
  Ecrire("donnees/services/f/instance",
         EcrireEnregistrementInstance(Exemple()));  // another instance's record
  auto j = Nouveau<essai::TJournalEssai>();
  // The journal receives events only while it is registered as an extension, so it is registered
  // just around the listing whose traces are checked.
  TInscriptionExtensions LInscription(
      IAdminJournalEvenement::IID, IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(j.get())));
  std::vector<UString> LRejets;
  const auto LTous = TServiceControlManager::ListerServicesCorva(u"", u"", &LRejets);
  // The listings further down meet the same two damaged records; with the journal withdrawn they
  // add nothing to it.
  LInscription.Retirer();
  // Sorted by title without regard to case: a plain comparison of characters would put "beta"
  // after "Gamma", since lower case letters come after capitals. The order is not that of the
  // names either, which would give a, b, c. Instance d is absent because its title does not start
  // with "Corva".
  EXPECT_EQ(Titres(LTous),
            (std::vector<UString>{u"Corva - Alpha", u"Corva - beta", u"Corva - Gamma"}));
  ASSERT_EQ(LRejets.size(), 2u);
  EXPECT_EQ(LRejets[0],
            u"Enregistrement d'instance de service « e » ignoré : champ manquant « Description »");
  EXPECT_NE(LRejets[1].find(u"« f »"), UString::npos);
  ASSERT_EQ(j->Evenements.size(), 2u);
  // The text handed to the caller and the journalled one are the same, so an administrator finds
  // the same reason in both places.
  EXPECT_EQ(j->Evenements[0], u"TRACE/2/" + LRejets[0]);

  struct Cas {
    UString Critere, Exe;
    std::vector<UString> Titres;
  };
  // The path may be the program or the folder that holds it: "/opt/Tessaron/" finds the same two
  // instances as the full path. The title criterion matches any part of the title, as "amma" does
  // in "Gamma". "Delta" finds nothing although d carries it, because the criterion only narrows
  // the Corva titles.
  const Cas LCas[] = {
      {u"", u"/opt/Tessaron/Tessaron", {u"Corva - beta", u"Corva - Gamma"}},
      {u"", u"/opt/Tessaron/", {u"Corva - beta", u"Corva - Gamma"}},
      {u"", u"/opt/autre/Tessaron", {u"Corva - Alpha"}},
      // Program paths keep their case: another case names another file.
      {u"", u"/OPT/TESSARON/tessaron", {}},
      {u"", u"/opt/autre/tessaron", {}},
      {u"", u"/opt/rien", {}},
      {u"amma", u"", {u"Corva - Gamma"}},
      {u"AMMA", u"", {}},  // the title criterion keeps its case
      {u"Delta", u"", {}},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(Titres(TServiceControlManager::ListerServicesCorva(c.Critere, c.Exe)), c.Titres)
        << VersUtf8(c.Critere) << " " << VersUtf8(c.Exe);
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceCorva());
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceCorva(u"", u"/opt/autre"));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceCorva(u"", u"/OPT/AUTRE"));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceCorva(u"Delta", u""));
  // This search goes by program alone and returns names, so d is included here although its title
  // keeps it out of the Corva lists.
  EXPECT_EQ(TServiceControlManager::ListerServicesWindowsDExe({u"/opt/Tessaron/Tessaron"}),
            (std::vector<UString>{u"a", u"b", u"d"}));
  EXPECT_TRUE(
      TServiceControlManager::ListerServicesWindowsDExe({u"/opt/tessaron/TESSARON"}).empty());
}

TEST_F(GestionnaireServices, DesinstallerRapporteLEtatDeChaqueInstance) {
  ASSERT_TRUE(Installer(u"a", u"Corva - Alpha", u"/opt/Tessaron"));
  ASSERT_TRUE(Installer(u"b", u"Corva - Beta", u"/opt/Tessaron"));
  // Another program holds b's record.
  const int LTenu = ::open(Chemin("donnees/services/b/instance").c_str(), O_RDONLY);
  ASSERT_GE(LTenu, 0);
  // A flock lock belongs to the open file, not to the process, so this separate open can play
  // another program even though the test and the manager share one process.
  ASSERT_EQ(::flock(LTenu, LOCK_SH), 0);
  UString LMessage;
  TServiceControlManager::DesinstallerServicesCorva(u"Corva", LMessage);
  // One sentence per instance, joined by CR LF with none at the end. The instance that cannot be
  // removed does not prevent the other from being removed, and the message tells them apart.
  EXPECT_EQ(LMessage,
            u"Le service Corva - Alpha a été supprimé, il n'est plus enregistré comme service "
            u"Windows.\r\n"
            u"Le service Corva - Beta est arrêté, vous devez fermer le gestionnaire des services "
            u"Windows et "
            u"recommencer l'opération ou redémarrer Windows.");
  EXPECT_FALSE(Existe("donnees/services/a"));
  EXPECT_TRUE(Existe("donnees/services/b/instance"));
  ::close(LTenu);
  // With the file closed the lock is gone and the same operation succeeds. The message is
  // replaced, not extended: nothing of the earlier text about Alpha remains.
  TServiceControlManager::DesinstallerServicesCorva(u"", LMessage);
  EXPECT_EQ(
      LMessage,
      u"Le service Corva - Beta a été supprimé, il n'est plus enregistré comme service Windows.");
  EXPECT_FALSE(Existe("donnees/services/b"));
  EXPECT_TRUE(TServiceControlManager::ListerServicesCorva(u"", u"").empty());
}

// A shell script as the server: it reports through the status file the
// manager gives it, waits for "go-demarrer" while starting and "go-arreter"
// while stopping (files of its folder), and ends as $2 says: "propre" reports
// stopped, "1002" reports stopped with that code and exits 1, "echoue" says
// why on standard error and exits 3 before it reports anything, "sanscode"
// reports a plain stop but exits 1, "muet" dies of SIGTERM without reporting
// its end, "tardif" waits for "go-rapporter" before it reports its stop.
constexpr char KScriptServeur[] = R"(#!/bin/sh
s="$TESSARON_STATUT_SERVICE"
d="$1"
m="$2"
rapport() { printf '%s\n' "$1" > "$s.e" && mv "$s.e" "$s"; }
arret() { [ "$m" = "tardif" ] && while [ ! -e "$d/go-rapporter" ]; do sleep 0.02; done; rapport "48 3 1 0 0 1 3000"; while [ ! -e "$d/go-arreter" ]; do sleep 0.02; done; rapport "48 1 1 0 0 0 0"; exit 0; }
trap arret TERM
if [ "$2" = "echoue" ]; then echo "  dossier /srv/d non inscriptible  " >&2; echo "tessaron: arrêt"; exit 3; fi
if [ "$2" = "sanscode" ]; then echo "profils illisibles" >&2; rapport "48 1 1 0 0 0 0"; exit 1; fi
[ "$2" = "muet" ] && trap - TERM
rapport "48 2 1 0 0 1 3000"
if [ "$2" = "1002" ]; then rapport "48 1 1 0 1002 0 0"; exit 1; fi
while [ ! -e "$d/go-demarrer" ]; do sleep 0.02; done
rapport "48 4 1 0 0 0 0"
while :; do sleep 0.02; done
)";

class InstancesLancees : public GestionnaireServices {
 protected:
  // The script must exist and be executable before an instance is started. It writes each report
  // to a ".e" file and renames it over the status file, so a reader never sees half a line. In a
  // report the second number is the state and the fifth the server's own code: "48 1 1 0 1002 0 0"
  // means stopped with 1002, and LeDernierStatut... reads it back as CodeSortieSpecifique.
  void SetUp() override {
    GestionnaireServices::SetUp();
    Ecrire("serveur.sh", KScriptServeur);
    std::filesystem::permissions(Chemin("serveur.sh"), std::filesystem::perms::owner_all);
  }
  bool InstallerScript(UStringView AIdent, UStringView AFin,
                       std::vector<TypeActionEchec> AActions) {
    TypeEnregistrementInstance e = Exemple();
    e.Ident = UString(AIdent);
    // The script receives the test folder as $1, where it looks for its "go-" files, and the way
    // to end as $2. The "-svc" behind them is ignored by the script but required by the record
    // reader.
    e.Arguments = {CheminU("serveur.sh"), CheminU(), UString(AFin), u"-svc"};
    e.Dependances.clear();
    e.ActionsEchec = std::move(AActions);
    e.RemiseAZeroEchecsS = 0;
    // Runs the server as the current user, so the tests work without root and the script can reach
    // the test folder.
    e.Compte = MonCompte();
    return TServiceControlManager::Installer(e);
  }
};

TEST_F(InstancesLancees, DemarrerArreterEtRedemarrerApresUnPlantage) {
  ASSERT_TRUE(InstallerScript(u"S1", u"propre", {{50}}));
  // The state is passed in as the one wanted and comes back as the one reached, so it has to be
  // set again before each call. The 99 shows that a successful start resets the code to 0.
  uint32_t LEtat = SERVICE_RUNNING, LCode = 99;
  bool LResultat = false;
  // The call waits for the server to report, and the server waits for "go-demarrer". Called on the
  // main thread it would block the very code that has to create that file.
  std::thread t(
      [&] { LResultat = TServiceControlManager::ChangerEtatServiceNT(u"S1", LEtat, LCode); });
  EXPECT_TRUE(Attendre(
      [] { return TServiceControlManager::EtatDuServiceNT(u"S1") == SERVICE_START_PENDING; }));
  Ecrire("go-demarrer", "");
  // The thread writes into the test's variables by reference, so they may be read only after the
  // join.
  t.join();
  EXPECT_TRUE(LResultat);
  EXPECT_EQ(LEtat, SERVICE_RUNNING);
  EXPECT_EQ(LCode, 0u);
  uint32_t LDeNouveau = SERVICE_RUNNING;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S1", LDeNouveau, LCode))
      << "already running";

  // Killed: the failure action starts it again.
  const pid_t LPremier = LirePid(Chemin("donnees/services/S1/serveur"));
  ASSERT_GT(LPremier, 0);
  ASSERT_EQ(::kill(LPremier, SIGKILL), 0);
  // A pid that is new and a running state are both needed: the file may be missing for a moment,
  // which reads as 0, or still hold the killed server. The restarted script does not wait, because
  // "go-demarrer" is still in the folder.
  EXPECT_TRUE(Attendre([&] {
    const pid_t p = LirePid(Chemin("donnees/services/S1/serveur"));
    return p > 0 && p != LPremier &&
           TServiceControlManager::EtatDuServiceNT(u"S1") == SERVICE_RUNNING;
  }));
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT(u"S1")) << "a running instance stays";

  LEtat = SERVICE_STOPPED;
  // The thread variable can be reused only because it was joined; assigning to a thread that is
  // still joinable ends the program.
  t = std::thread(
      [&] { LResultat = TServiceControlManager::ChangerEtatServiceNT(u"S1", LEtat, LCode); });
  EXPECT_TRUE(Attendre(
      [] { return TServiceControlManager::EtatDuServiceNT(u"S1") == SERVICE_STOP_PENDING; }));
  Ecrire("go-arreter", "");
  t.join();
  EXPECT_TRUE(LResultat);
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  // The pid file is that of the supervisor, so its absence shows that no process is left watching
  // the stopped instance. Only then is the removal below accepted.
  EXPECT_FALSE(Existe("donnees/services/S1/pid"));
  EXPECT_TRUE(TServiceControlManager::DesinstallerServiceNT(u"S1"));
}

// A server that takes the stop signal late (still starting) has not reported
// its stop when the wait for it ends: the stop is under way, not refused.
TEST_F(InstancesLancees, UnArretPrisTardEstEnCoursPasRefuse) {
  ASSERT_TRUE(InstallerScript(u"S5", u"tardif", {}));
  // The file is there before the start, so the script reports running without a pause and no
  // second thread is needed.
  Ecrire("go-demarrer", "");
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  ASSERT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"S5", LEtat, LCode));
  LEtat = SERVICE_STOPPED;
  // In "tardif" mode the script has not even reported "stop pending" at this point, as it still
  // waits for "go-rapporter". The call has to give up by itself and returns false, but with the
  // pending state, so the caller can tell a slow stop from a refused one.
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S5", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOP_PENDING);
  // The first file lets the script report that it is stopping, the second that it has stopped. The
  // manager must still follow the instance after the call gave up, otherwise the wait below would
  // run out.
  Ecrire("go-rapporter", "");
  Ecrire("go-arreter", "");
  EXPECT_TRUE(
      Attendre([] { return TServiceControlManager::EtatDuServiceNT(u"S5") == SERVICE_STOPPED; }));
  EXPECT_TRUE(TServiceControlManager::DesinstallerServiceNT(u"S5"));
}

TEST_F(InstancesLancees, UnPlantageSansActionDEchecLaisseLInstanceArretee) {
  ASSERT_TRUE(InstallerScript(u"S2", u"propre", {}));
  Ecrire("go-demarrer", "");
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  ASSERT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"S2", LEtat, LCode));
  const pid_t LServeur = LirePid(Chemin("donnees/services/S2/serveur"));
  ASSERT_GT(LServeur, 0);
  ::kill(LServeur, SIGKILL);
  // With an empty list of actions the crash is final: the supervisor settles on stopped and
  // removes the server's pid file instead of starting a new one.
  EXPECT_TRUE(
      Attendre([] { return TServiceControlManager::EtatDuServiceNT(u"S2") == SERVICE_STOPPED; }));
  EXPECT_FALSE(Existe("donnees/services/S2/serveur"));
}

TEST_F(InstancesLancees, UnDemarrageRefuseDonneLeCodeDeLaRaison) {
  // A failure action is given on purpose. The script exits with 1, yet its own "stopped, 1002"
  // report came first, and the instance must not be restarted 50 ms later.
  ASSERT_TRUE(InstallerScript(u"S3", u"1002", {{50}}));
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S3", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  EXPECT_EQ(LCode, 1002u);
  // The server stopped itself: no failure action restarts it.
  EXPECT_FALSE(Existe("donnees/services/S3/pid"));
}

// A server that ends before it reported running failed to start: the
// manager answers at once (no failure action waits to restart it), with the
// exit status as the code and the server's last line of output as the cause.
TEST_F(InstancesLancees, UnDemarrageQuiEchoueDitSaCauseAussitot) {
  // The one-minute delay makes a wrongly planned restart visible: the supervisor would still be
  // waiting, and its pid file present, when the checks below run.
  ASSERT_TRUE(InstallerScript(u"F1", u"echoue", {{60000}}));
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"F1", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  EXPECT_EQ(LCode, 3u);
  EXPECT_FALSE(Existe("donnees/services/F1/pid")) << "no restart pending";
  TypeStatutServiceNT s;
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"F1", s));
  EXPECT_EQ(s.EtatCourant, SERVICE_STOPPED);
  // This Win32 code says that the real one is in the specific field, here the exit status 3 that
  // the manager filled in, as the server reported nothing itself.
  EXPECT_EQ(s.CodeSortieWin32, KErreurSpecifiqueService);
  EXPECT_EQ(s.CodeSortieSpecifique, 3u);
  // The script prints "tessaron: arrêt" on standard output after this line, yet the message from
  // standard error is the one kept. The spaces around it are trimmed.
  EXPECT_EQ(TServiceControlManager::DerniereSortieServiceNT(u"F1"),
            u"dossier /srv/d non inscriptible");
  EXPECT_EQ(TServiceControlManager::DerniereSortieServiceNT(u"Inconnu"), u"");
}

// A plain stop report followed by a failure exit status is a failure: the
// status carries the exit status, never a normal stop.
TEST_F(InstancesLancees, UnArretSansCodeSuiviDUnEchecEstUnEchec) {
  ASSERT_TRUE(InstallerScript(u"F2", u"sanscode", {{60000}}));
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"F2", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  // The script reported "48 1 1 0 0 0 0", a stop with no code, then exited with 1. The exit status
  // wins, so the caller sees 1 and not 0.
  EXPECT_EQ(LCode, 1u);
  TypeStatutServiceNT s;
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"F2", s));
  EXPECT_EQ(s.CodeSortieWin32, KErreurSpecifiqueService);
  EXPECT_EQ(TServiceControlManager::DerniereSortieServiceNT(u"F2"), u"profils illisibles");
}

// A stop that was asked for ends stopped with no error, even when the server
// dies of the signal without reporting its end.
TEST_F(InstancesLancees, UnArretDemandeNEstPasUnArretInattendu) {
  // In this mode the script puts back the default action of SIGTERM, so the signal kills it in the
  // middle of its loop, before it can report a stop. The 50 ms action would restart it if the
  // manager took this for a crash.
  ASSERT_TRUE(InstallerScript(u"M1", u"muet", {{50}}));
  Ecrire("go-demarrer", "");
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  ASSERT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"M1", LEtat, LCode));
  LEtat = SERVICE_STOPPED;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"M1", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  TypeStatutServiceNT s;
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"M1", s));
  EXPECT_EQ(s.EtatCourant, SERVICE_STOPPED);
  // Both codes are 0, unlike the 1067 recorded when a server dies without a stop having been asked
  // for.
  EXPECT_EQ(s.CodeSortieWin32, 0u);
  EXPECT_EQ(s.CodeSortieSpecifique, 0u);
}

// The last status the manager keeps tells why an instance stopped: the code
// its server reported, or the manager's "ended unexpectedly" after a crash.
TEST_F(InstancesLancees, LeDernierStatutDitPourquoiLInstanceSEstArretee) {
  TypeStatutServiceNT s;
  EXPECT_FALSE(TServiceControlManager::DernierStatutServiceNT(u"Inconnu", s));
  ASSERT_TRUE(InstallerScript(u"R1", u"1002", {}));
  // Installing alone creates no status. The caller gets false, as for an unknown instance, rather
  // than an invented "stopped".
  EXPECT_FALSE(TServiceControlManager::DernierStatutServiceNT(u"R1", s)) << "never started";
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"R1", LEtat, LCode));
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"R1", s));
  EXPECT_EQ(s.EtatCourant, SERVICE_STOPPED);
  EXPECT_EQ(s.CodeSortieSpecifique, 1002u);
  // The server reported its code itself, so the report is kept as written, with 0 in the Win32
  // field. F1 and F2 carry KErreurSpecifiqueService there because the manager filled in their
  // code.
  EXPECT_EQ(s.CodeSortieWin32, 0u);

  ASSERT_TRUE(InstallerScript(u"R2", u"propre", {}));
  Ecrire("go-demarrer", "");
  // Set again because the refused start of R1 left "stopped" in it, which would now ask for a
  // stop.
  LEtat = SERVICE_RUNNING;
  ASSERT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"R2", LEtat, LCode));
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"R2", s));
  EXPECT_EQ(s.EtatCourant, SERVICE_RUNNING);
  ::kill(LirePid(Chemin("donnees/services/R2/serveur")), SIGKILL);
  EXPECT_TRUE(
      Attendre([] { return TServiceControlManager::EtatDuServiceNT(u"R2") == SERVICE_STOPPED; }));
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"R2", s));
  EXPECT_EQ(s.EtatCourant, SERVICE_STOPPED);
  // 1067 is the Win32 code for a process that ended unexpectedly. The manager supplies it, since a
  // killed server leaves "running" as its last report.
  EXPECT_EQ(s.CodeSortieWin32, 1067u);
}

TEST_F(InstancesLancees, UnEnregistrementAbimeNeDemarreRien) {
  ASSERT_TRUE(InstallerScript(u"S4", u"propre", {}));
  std::string t = Lire("donnees/services/S4/instance");
  // Replaces the 13 characters of "Argument=-svc", so the record stays well formed line by line
  // but no longer ends with the argument every instance must have.
  t.replace(t.find("Argument=-svc"), 13, "Argument=-x");
  Ecrire("donnees/services/S4/instance", t);
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S4", LEtat, LCode));
  // A record that cannot be read counts as no instance, hence 0 and not "stopped".
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"S4"), 0u);
  EXPECT_FALSE(Existe("donnees/services/S4/pid"));
  EXPECT_FALSE(Existe("donnees/services/S4/execution/statut"));
}

// A process that is not root and not in the administrators group, but may
// still read every file (it keeps the capabilities that bypass file modes, so
// only the manager's own check can refuse it).
int EnAutreUtilisateur(const std::function<int()>& AFaire) {
  const pid_t p = ::fork();
  if (p == 0) {
    int LCode = 100;
    // Version 3 of this interface takes two data blocks of 32 capabilities each. The three wanted
    // here are all in the first, so the second stays at zero. Pid 0 means the calling thread.
    __user_cap_header_struct h{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct d[2]{};
    const uint32_t LCaps =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    // The order matters. Without the keep flag, leaving uid 0 would clear the permitted
    // capabilities, and groups can no longer be changed once the user is, so setuid comes last.
    if (::prctl(PR_SET_KEEPCAPS, 1) == 0 && ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 &&
        ::setuid(65534) == 0) {
      // Leaving uid 0 clears the effective set even with the keep flag, so the capabilities have
      // to be raised again. The call also drops every capability that is not listed.
      d[0].permitted = d[0].effective = LCaps;
      if (::syscall(SYS_capset, &h, d) == 0) LCode = AFaire();
    }
    ::_exit(LCode);
  }
  int s = 0;
  ::waitpid(p, &s, 0);
  return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

TEST_F(InstancesLancees, HorsDesAdministrateursOnPeutInterrogerSansRienChanger) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
  // Installed by the parent while it is still root, so the child has an existing instance to try
  // its changes on.
  ASSERT_TRUE(InstallerScript(u"S5", u"propre", {}));
  // Each behaviour sets a bit of its own, so the exit status tells which one failed: 63 is all
  // six, while 61 would mean that the start, bit 2, was not refused.
  const int LCode = EnAutreUtilisateur([] {
    int r = 0;
    if (!TServiceControlManager::InstallerServiceNT(u"X", u"T", u"", u"/opt/Tessaron", {}, u"", {}))
      r |= 1;
    uint32_t e = SERVICE_RUNNING, c = 0;
    if (!TServiceControlManager::ChangerEtatServiceNT(u"S5", e, c)) r |= 2;
    e = SERVICE_STOPPED;
    if (!TServiceControlManager::ChangerEtatServiceNT(u"S5", e, c)) r |= 4;
    if (!TServiceControlManager::DesinstallerServiceNT(u"S5")) r |= 8;
    if (!TServiceControlManager::ChangerDescriptionServiceNT(u"S5", u"x")) r |= 16;
    // Reading stays allowed. A count of one also shows that the refused install of X left nothing
    // that could be listed.
    if (TServiceControlManager::ListerServicesCorva(u"", u"").size() == 1 &&
        TServiceControlManager::EtatDuServiceNT(u"S5") == SERVICE_STOPPED)
      r |= 32;
    return r;
  });
  EXPECT_EQ(LCode, 63);
  EXPECT_FALSE(Existe("donnees/services/X"));
  EXPECT_FALSE(Existe("donnees/services/S5/pid"));
  TypeInfosServiceNT i;
  ASSERT_TRUE(TServiceControlManager::GetInfosServiceNT(u"S5", i));
  EXPECT_EQ(i.Description, Exemple().Description);
}

// systemctl played by a table: the ActiveState and ExecMainStatus of each
// unit, what each verb leaves behind, and the exit status of each verb.
class UnitesSystemd : public GestionnaireServices {
 protected:
  // The defaults describe a unit that was never started, so one that the table does not know yet
  // is shown as inactive with code 0.
  struct Unite {
    std::string Etat = "inactive";
    uint32_t Code = 0;
  };
  void SetUp() override {
    GestionnaireServices::SetUp();
    // Replaces the probe set by the base class, whose result needs no keeping here: the base
    // already holds the one from before the test and puts it back in its own TearDown.
    TServiceControlManager::DefinirTestSystemd([] { return true; });
    // The function refers to this fixture, so TearDown has to put the previous one back before the
    // object is destroyed.
    FAncien = TServiceControlManager::DefinirExecuteurSystemctl(
        [this](const std::vector<std::string>& a, std::string& ASortie) {
          return Executer(a, ASortie);
        });
    // Points the unit folder into the test folder, so that installing writes nothing under
    // /etc/systemd/system.
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Services",
                               u"DossierUnitesSystemd", {rdString, CheminU("unites"), 0});
    FJournal = Nouveau<essai::TJournalEssai>();
    FInscription.Ajouter(IAdminJournalEvenement::IID,
                         IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(FJournal.get())));
  }
  void TearDown() override {
    TServiceControlManager::DefinirExecuteurSystemctl(std::move(FAncien));
    GestionnaireServices::TearDown();
  }
  // Stands in for running a command. Each call is recorded first, even one that then fails. A code
  // set for a verb is returned before anything else happens, so a verb made to fail also leaves
  // the unit as it was. Commands other than journalctl and systemctl get -1.
  int Executer(const std::vector<std::string>& a, std::string& ASortie) {
    Commandes.push_back(a);
    if (!a.empty() && a[0] == "journalctl") {
      ASortie = Journal;
      return Journal.empty() ? 1 : 0;
    }
    if (a.size() < 2 || a[0] != "systemctl") return -1;
    if (auto c = Codes.find(a[1]); c != Codes.end()) return c->second;
    if (a[1] == "show") {
      // The unit is the last argument of "show", after the "-p" options.
      const Unite& u = Unites[a.back()];
      ASortie = "ActiveState=" + u.Etat + "\nExecMainStatus=" + std::to_string(u.Code) + "\n";
    } else if (auto e = Apres.find(a[1]); e != Apres.end() && a.size() == 3) {
      // Reached only with exactly a verb and a unit, so "daemon-reload", which names no unit,
      // changes nothing in the table.
      Unites[a[2]] = e->second;
    }
    return 0;
  }
  // The commands that change something, as "verb unit". The "show" queries are left out so that
  // the expected lists do not depend on how often the manager asks for a state.
  std::vector<std::string> Verbes() const {
    std::vector<std::string> r;
    for (const auto& c : Commandes)
      if (c.size() > 1 && c[0] == "systemctl" && c[1] != "show")
        r.push_back(c[1] + (c.size() > 2 ? " " + c.back() : ""));
    return r;
  }
  std::vector<std::vector<std::string>> Commandes;
  std::map<std::string, Unite> Unites;
  // What a successful verb leaves behind. A test replaces the entry for "start" to play a server
  // that fails at once.
  std::map<std::string, Unite> Apres{{"start", {"active", 0}}, {"stop", {"inactive", 0}}};
  std::map<std::string, int> Codes;
  // What journalctl prints for every unit (empty: it fails).
  std::string Journal;
  IPtr<essai::TJournalEssai> FJournal;
  TInscriptionExtensions FInscription;
  TExecuteurSystemctl FAncien;
};

TEST_F(UnitesSystemd, InstallerEcritLUniteDansLeDossierDuReglage) {
  TypeEnregistrementInstance e = Exemple();
  e.Ident = u"Lycee 1";
  e.Dependances.clear();
  ASSERT_TRUE(TServiceControlManager::Installer(e));
  // In the file name the space becomes the four characters \x20, as systemd escapes it, while the
  // instance folder keeps the name as it is.
  EXPECT_EQ(Lire("unites/tessaron-Lycee\\x201.service"), TexteUniteSystemd(e, true));
  EXPECT_FALSE(Existe("unites/tessaron-Lycee\\x201.service.tmp"));
  EXPECT_TRUE(Existe("donnees/services/Lycee 1/instance"));
  // The reload has to come first: it makes systemd read the new unit file before "enable" is asked
  // to act on it.
  EXPECT_EQ(Verbes(),
            (std::vector<std::string>{"daemon-reload", "enable tessaron-Lycee\\x201.service"}));
  // The name is one argument, never a shell line.
  EXPECT_EQ(Commandes.back(),
            (std::vector<std::string>{"systemctl", "enable", "tessaron-Lycee\\x201.service"}));

  Commandes.clear();
  e.Ident = u"Manuel";
  e.ModeDemarrage = SERVICE_DEMAND_START;
  ASSERT_TRUE(TServiceControlManager::Installer(e));
  EXPECT_EQ(Verbes(), (std::vector<std::string>{"daemon-reload"}))
      << "a manual start is not enabled";

  // A failed reload or enable is journalled; the instance stays installed.
  Codes["enable"] = 1;
  e.Ident = u"Auto";
  e.ModeDemarrage = SERVICE_AUTO_START;
  ASSERT_TRUE(TServiceControlManager::Installer(e));
  ASSERT_FALSE(FJournal->Evenements.empty());
  EXPECT_EQ(FJournal->Evenements.back(),
            u"TRACE/2/Échec de « systemctl enable » pour l'instance de service « Auto » (code 1)");
  EXPECT_TRUE(Existe("unites/tessaron-Auto.service"));
}

TEST_F(UnitesSystemd, SansUniteEcriteAucunEnregistrement) {
  // A plain file where the unit folder should be makes it impossible to write the unit, even for
  // root.
  Ecrire("unites", "un fichier, pas un dossier");
  ASSERT_FALSE(Installer(u"X", u"Corva - X", u"/opt/Tessaron"));
  // The install fails as a whole: no record is left that would list an instance without a unit,
  // and systemctl is never called.
  EXPECT_FALSE(Existe("donnees/services/X/instance"));
  EXPECT_TRUE(Commandes.empty());
}

TEST_F(UnitesSystemd, DossierDesUnitesParDefaut) {
  // A relative path, an empty value and a path with a newline are each ignored in favour of the
  // default. Below, so is a value of the wrong type. The test only asks for the folder and
  // installs nothing there.
  for (const UString& v : {UString(u"relatif/unites"), UString(u""), UString(u"/a\nb")}) {
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Services",
                               u"DossierUnitesSystemd", {rdString, v, 0});
    EXPECT_EQ(TServiceControlManager::DossierUnitesSystemd(), "/etc/systemd/system") << VersUtf8(v);
  }
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Services",
                             u"DossierUnitesSystemd", {rdInteger, u"", 3});
  EXPECT_EQ(TServiceControlManager::DossierUnitesSystemd(), "/etc/systemd/system");
}

TEST_F(UnitesSystemd, EtatLuDeSystemctl) {
  ASSERT_TRUE(Installer(u"S", u"Corva - S", u"/opt/Tessaron"));
  struct Cas {
    std::string Etat;
    uint32_t Attendu;
  };
  // A unit that reloads its settings is still running, and a failed one is simply stopped; the
  // cause is in its exit status. A state the manager does not know gives 0 rather than a guess.
  const Cas LCas[] = {{"active", SERVICE_RUNNING},
                      {"reloading", SERVICE_RUNNING},
                      {"activating", SERVICE_START_PENDING},
                      {"deactivating", SERVICE_STOP_PENDING},
                      {"inactive", SERVICE_STOPPED},
                      {"failed", SERVICE_STOPPED},
                      {"maintenance", 0}};
  for (const Cas& c : LCas) {
    Unites["tessaron-S.service"].Etat = c.Etat;
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"S"), c.Attendu) << c.Etat;
  }
  // Both properties are asked for in one command, so the state and the exit status come from the
  // same moment.
  EXPECT_EQ(Commandes.back(),
            (std::vector<std::string>{"systemctl", "show", "-p", "ActiveState", "-p",
                                      "ExecMainStatus", "tessaron-S.service"}));
  Unites["tessaron-S.service"].Etat = "active";
  // The table still says "active", but the command fails. The result is then 0: an answer that
  // cannot be obtained is not replaced by an assumed state.
  Codes["show"] = 1;
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"S"), 0u) << "systemctl cannot answer";
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"Inconnu"), 0u);
}

TEST_F(UnitesSystemd, DemarrerArreterEtSupprimerParSystemctl) {
  ASSERT_TRUE(Installer(u"S", u"Corva - S", u"/opt/Tessaron"));
  // Forgets the commands of the install, so that the lists below hold only what the changes of
  // state sent.
  Commandes.clear();
  uint32_t LEtat = SERVICE_RUNNING, LCode = 99;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_RUNNING);
  EXPECT_EQ(LCode, 0u);
  LEtat = SERVICE_RUNNING;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode))
      << "already running";
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT(u"S")) << "a running instance stays";
  EXPECT_TRUE(Existe("unites/tessaron-S.service"));

  LEtat = SERVICE_STOPPED;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  LEtat = SERVICE_STOPPED;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode))
      << "already stopped";
  // One start and one stop for four requests: asking for the state the unit is already in is
  // refused without sending a command, and so is removing it while it runs.
  EXPECT_EQ(Verbes(),
            (std::vector<std::string>{"start tessaron-S.service", "stop tessaron-S.service"}));

  Commandes.clear();
  // 0 is not a service state; asked for as the new state, it removes the instance.
  LEtat = 0;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  // The unit is disabled first, and the reload comes last so that systemd forgets it. By then both
  // the unit file and the instance folder are gone.
  EXPECT_EQ(Verbes(), (std::vector<std::string>{"disable tessaron-S.service", "daemon-reload"}));
  EXPECT_FALSE(Existe("unites/tessaron-S.service"));
  EXPECT_FALSE(Existe("donnees/services/S"));
}

TEST_F(UnitesSystemd, UnDemarrageRefuseDonneLeCodeDeSortie) {
  ASSERT_TRUE(Installer(u"S", u"Corva - S", u"/opt/Tessaron"));
  Apres["start"] = {"failed", 1002};
  // The forced code is returned before the table is updated, so the unit stays inactive with code
  // 0. That is why only the state is checked for this first attempt.
  Codes["start"] = 1;  // systemctl start reports the failed job
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  // Now "systemctl start" itself succeeds but leaves the unit failed with 1002. The refusal and
  // its code therefore come from the state read afterwards, not from the exit status of the
  // command.
  Codes.erase("start");
  Unites["tessaron-S.service"] = {"failed", 1002};
  LEtat = SERVICE_RUNNING;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  EXPECT_EQ(LCode, 1002u);
  TypeStatutServiceNT s;
  ASSERT_TRUE(TServiceControlManager::DernierStatutServiceNT(u"S", s));
  EXPECT_EQ(s.EtatCourant, SERVICE_STOPPED);
  EXPECT_EQ(s.CodeSortieSpecifique, 1002u);
}

TEST_F(UnitesSystemd, UnDemarrageEchoueDonneLesDerniersMotsDuJournal) {
  ASSERT_TRUE(Installer(u"S", u"Corva - S", u"/opt/Tessaron"));
  Apres["start"] = {"failed", 1002};
  // The blank lines at the end are there on purpose: the cause is the last line with some text in
  // it, not the last line printed.
  Journal = "Démarrage de l'instance S\nBase illisible : Bases/Tessaron.kiv\n\n  \n";
  uint32_t LEtat = SERVICE_RUNNING, LCode = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  EXPECT_EQ(LEtat, SERVICE_STOPPED);
  EXPECT_EQ(LCode, 1002u);
  EXPECT_EQ(TServiceControlManager::DerniereSortieServiceNT(u"S"),
            u"Base illisible : Bases/Tessaron.kiv");
  // The unit's journal, by its name as one argument.
  const std::vector<std::string> LJournal{"journalctl", "--unit=tessaron-S.service",
                                          "--lines=20", "--output=cat",
                                          "--no-pager", "--quiet"};
  // Searched for in the whole list, because other commands may follow the reading of the journal.
  EXPECT_NE(std::find(Commandes.begin(), Commandes.end(), LJournal), Commandes.end());
  ASSERT_FALSE(FJournal->Evenements.empty());
  EXPECT_NE(FJournal->Evenements.back().find(u"Base illisible : Bases/Tessaron.kiv"), UString::npos)
      << VersUtf8(FJournal->Evenements.back());

  // An unreadable journal leaves the message without the server's words.
  Journal.clear();
  // Puts the unit back to stopped so that a new start is attempted; the entry for "start" still
  // makes it fail with 1002. The empty journal makes the played journalctl return 1.
  Unites["tessaron-S.service"] = {"inactive", 0};
  LEtat = SERVICE_RUNNING;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT(u"S", LEtat, LCode));
  EXPECT_EQ(TServiceControlManager::DerniereSortieServiceNT(u"S"), u"");
  EXPECT_NE(FJournal->Evenements.back().find(u"le serveur s'est arrêté sans message"),
            UString::npos)
      << VersUtf8(FJournal->Evenements.back());
}

}  // namespace service_control_manager_test
}  // namespace tessaron
