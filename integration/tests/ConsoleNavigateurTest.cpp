// The browser administration console of the built server program, walked in
// one headless Chromium by tests/console_navigateur.py: the program runs on a
// data root whose super-user has no password (the test sets it with the
// command-line console when the script asks), whose settings allow the
// console on a free loopback port and declare the base folders a hosted
// installation has (current base, uploads, previous bases, backups,
// archives) with its hosting number. The test connects a protocol client when
// the script asks, tells it whether the page cut that client off (the client
// then goes, as a client told why does), and checks
// that the page's stop ends the program cleanly. The screenshots of the six
// tabs stay in the folder "console_navigateur" beside the test program.
// A second walk takes a fresh data root through its first session (folder
// "console_premiers_pas").
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "essais/ProgrammesEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"

extern char** environ;

namespace tessaron {
namespace {

using essai::TServeurLanceEssai;

// The whole walk, browser start included; the script is killed past it.
constexpr std::chrono::seconds KDelaiMarche{300};

// The folders a hosted installation declares, as (code, category, folder of the instance).
constexpr const char* KRepertoires[][3] = {
    {"ANCIENNESBASESDETRAVAIL", "CATANCIENNESBASESDETRAVAIL", "AnciennesBases"},
    {"ARCHIVAGE", "CATARCHIVAGE", "Archives"},
    {"BASECOURANTE", "CATBASECOURANTE", "Bases"},
    {"SAUVEGARDE", "CATSAUVEGARDE", "Sauvegardes"},
    {"TELECHARGEMENT", "CATTELECHARGEMENT", "Telechargements"}};
constexpr const char* KNumeroHebergement = "H-7";

// The script run with a pipe each way; killed if it still runs on destruction.
class TScriptEssai {
 public:
  explicit TScriptEssai(const std::vector<std::string>& AArguments) {
    int LEntree[2], LSortie[2];
    if (::pipe(LEntree) != 0 || ::pipe(LSortie) != 0) return;
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, LEntree[0], 0);
    posix_spawn_file_actions_adddup2(&a, LSortie[1], 1);
    for (int f : {LEntree[0], LEntree[1], LSortie[0], LSortie[1]})
      posix_spawn_file_actions_addclose(&a, f);
    std::vector<char*> v;
    for (const std::string& x : AArguments) v.push_back(const_cast<char*>(x.c_str()));
    v.push_back(nullptr);
    if (::posix_spawn(&Pid, v[0], &a, nullptr, v.data(), environ) != 0) Pid = -1;
    posix_spawn_file_actions_destroy(&a);
    ::close(LEntree[0]);
    ::close(LSortie[1]);
    FEcriture = LEntree[1];
    FLecture = LSortie[0];
  }
  ~TScriptEssai() {
    if (Pid > 0) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
    if (FEcriture >= 0) ::close(FEcriture);
    if (FLecture >= 0) ::close(FLecture);
  }
  TScriptEssai(const TScriptEssai&) = delete;
  TScriptEssai& operator=(const TScriptEssai&) = delete;

  // The next line the script wrote (false at its end or past AFin).
  bool LireLigne(std::string& ALigne, std::chrono::steady_clock::time_point AFin) {
    for (;;) {
      const size_t p = FTampon.find('\n');
      if (p != std::string::npos) {
        ALigne = FTampon.substr(0, p);
        FTampon.erase(0, p + 1);
        return true;
      }
      const auto LReste = std::chrono::duration_cast<std::chrono::milliseconds>(
          AFin - std::chrono::steady_clock::now());
      if (LReste.count() <= 0) return false;
      pollfd f{FLecture, POLLIN, 0};
      if (::poll(&f, 1, static_cast<int>(LReste.count())) <= 0) continue;
      char b[4096];
      const ssize_t n = ::read(FLecture, b, sizeof b);
      if (n <= 0) return false;
      FTampon.append(b, static_cast<size_t>(n));
    }
  }
  void Repondre(const std::string& ALigne) {
    const std::string t = ALigne + "\n";
    if (::write(FEcriture, t.data(), t.size()) != static_cast<ssize_t>(t.size()))
      ADD_FAILURE() << "réponse au script";
  }
  // Its exit status once it ended before AFin; -1 otherwise (it is killed).
  int Fin(std::chrono::steady_clock::time_point AFin) {
    while (Pid > 0) {
      int s = 0;
      if (::waitpid(Pid, &s, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
      }
      if (std::chrono::steady_clock::now() >= AFin) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  pid_t Pid = -1;

 private:
  int FEcriture = -1, FLecture = -1;
  std::string FTampon;
};

// Sets the supervisor's password as the server's own user does, when the
// script asks "MOTDEPASSE <password>"; answers "FAIT" or "ECHEC <cause>".
void DefinirMotDePasse(TScriptEssai& AScript, TServeurLanceEssai& AServeur,
                       const std::string& AMotDePasse) {
  const std::filesystem::path LSortie = AServeur.Racine / "console.txt";
  const int LStatut = essai::ExecuterConsole({"mot-de-passe-spr"}, LSortie,
                                             {"TESSARON_HOME=" + AServeur.Racine.string(),
                                              "TESSARON_NOUVEAU_MOT_DE_PASSE_SPR=" + AMotDePasse});
  const std::string LTexte = AServeur.Lire(LSortie);
  if (LStatut != 0) ADD_FAILURE() << LTexte;
  AScript.Repondre(LStatut == 0 ? "FAIT" : "ECHEC " + LTexte.substr(0, LTexte.find('\n')));
}

// A fresh data root as the README starts it: the server creates its base and
// folders, the console is turned on with "true", and the walk opens the
// address the server printed.
TEST(ConsoleNavigateur, PremiersPasSurUneRacineNeuve) {
  TServeurLanceEssai s(essai::ProgrammeServeur());
  const uint16_t LPort = TServeurLanceEssai::PortTcpLibre();
  s.AjouterParametres(
      "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>true</ADMINISTRABLE><PORTTCP>" +
      std::to_string(LPort) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();
  const std::string KAnnonce = "Console d'administration : ";
  std::string LSortie;
  for (int i = 0; i < 3000; ++i) {
    LSortie = s.Sortie();
    if (LSortie.find(KAnnonce) != std::string::npos &&
        LSortie.find("Base en service") != std::string::npos)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const size_t p = LSortie.find(KAnnonce);
  ASSERT_NE(p, std::string::npos) << LSortie;
  const std::string LAdresse =
      LSortie.substr(p + KAnnonce.size(), LSortie.find('\n', p) - p - KAnnonce.size());
  EXPECT_EQ(LAdresse, "http://127.0.0.1:" + std::to_string(LPort) + "/kiv/administration/serveur/");

  const std::filesystem::path LArtefacts = essai::CheminDepuisProgramme("console_premiers_pas");
  std::filesystem::remove_all(LArtefacts);
  std::filesystem::create_directories(LArtefacts);
  std::cout << "Captures des premiers pas : " << LArtefacts.string() << std::endl;

  const auto LFin = std::chrono::steady_clock::now() + KDelaiMarche;
  TScriptEssai LScript({"/usr/bin/python3",
                        essai::CheminDepuisProgramme(TESSARON_SCRIPT_CONSOLE_NAVIGATEUR),
                        "premiers-pas", LAdresse, LArtefacts.string(), s.Instance.string()});
  ASSERT_GT(LScript.Pid, 0);
  std::vector<std::string> LEtapes;
  for (std::string LLigne; LScript.LireLigne(LLigne, LFin);) {
    if (LLigne.starts_with("MOTDEPASSE ")) {
      DefinirMotDePasse(LScript, s, LLigne.substr(11));
    } else {
      if (LLigne.starts_with("ETAPE ")) LEtapes.push_back(LLigne.substr(6));
      std::cout << LLigne << std::endl;
    }
  }
  const int LStatutScript = LScript.Fin(LFin);
  EXPECT_EQ(LStatutScript, 0) << (LStatutScript < 0 ? "script arrêté après " : "")
                              << KDelaiMarche.count() << " s\n"
                              << s.Sortie();
  EXPECT_EQ(LEtapes.size(), 9u);
  if (LStatutScript == 0) {
    EXPECT_EQ(s.AttendreFin(), 0) << s.Sortie();
  }
  // The wrong password is in the journal, once.
  const std::string LJournal = TServeurLanceEssai::JournalAdmin(s.Instance);
  size_t LRefus = 0;
  for (size_t q = LJournal.find("mot de passe du superviseur refusé"); q != std::string::npos;
       q = LJournal.find("mot de passe du superviseur refusé", q + 1))
    ++LRefus;
  EXPECT_GE(LRefus, 1u) << LJournal;
}

TEST(ConsoleNavigateur, ParcoursDesOngletsSurLeProgramme) {
  TServeurLanceEssai s(essai::ProgrammeServeur());
  const uint16_t LPort = TServeurLanceEssai::PortTcpLibre();
  std::string LRepertoires = "<REPERTOIRES VERSION=\"1\">";
  for (const auto& r : KRepertoires) {
    std::filesystem::create_directories(s.Instance / r[2]);
    LRepertoires += std::string("<REPERTOIRE><CODE>") + r[0] + "</CODE><CATEGORIE>" + r[1] +
                    "</CATEGORIE><CHEMIN>" + (s.Instance / r[2]).string() +
                    "</CHEMIN></REPERTOIRE>";
  }
  s.AjouterParametres(
      "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
      std::to_string(LPort) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>" + LRepertoires +
      "</REPERTOIRES><NUMEROHEBERGE>" + KNumeroHebergement + "</NUMEROHEBERGE>");
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();

  const std::filesystem::path LArtefacts = essai::CheminDepuisProgramme("console_navigateur");
  std::filesystem::remove_all(LArtefacts);
  std::filesystem::create_directories(LArtefacts);
  std::cout << "Captures des onglets : " << LArtefacts.string() << std::endl;

  const auto LFin = std::chrono::steady_clock::now() + KDelaiMarche;
  TScriptEssai LScript({"/usr/bin/python3",
                        essai::CheminDepuisProgramme(TESSARON_SCRIPT_CONSOLE_NAVIGATEUR),
                        std::to_string(LPort), LArtefacts.string(), s.Instance.string(),
                        VersUtf8(UString(CLoginSuperviseur)), KNumeroHebergement});
  ASSERT_GT(LScript.Pid, 0);
  std::unique_ptr<TClientProtocole> LClient;
  for (std::string LLigne; LScript.LireLigne(LLigne, LFin);) {
    if (LLigne == "CONNECTER") {
      // A timetable client of its own station, which stays connected.
      try {
        LClient = std::make_unique<TClientProtocole>(
            TClientProtocole::ConnecterTcp(u"127.0.0.1", s.PortTcp, false));
        LClient->EnvoyerHost(GP_Client, u"poste-lea");
        LClient->Ouvrir(TServeurLanceEssai::KLogin, TServeurLanceEssai::KMotDePasse,
                        s.ServeurDonnees);
        LScript.Repondre("CONNECTE");
      } catch (const Exception& e) {
        ADD_FAILURE() << VersUtf8(e.Message());
        LScript.Repondre("ECHEC " + VersUtf8(e.Message()));
      }
    } else if (LLigne.starts_with("MOTDEPASSE ")) {
      DefinirMotDePasse(LScript, s, LLigne.substr(11));
    } else if (LLigne == "DECONNECTE?") {
      std::vector<uint8_t> LAvis;
      const bool LCoupe = LClient && LClient->Attendre(CM_DECONNEXION, LAvis, 10000) &&
                          !LAvis.empty() && LAvis[0] == MDA_DeconnexionParAdministrateur;
      LScript.Repondre(LCoupe ? "OUI" : "NON");
      // Told why, a client ends its connection.
      LClient.reset();
    } else {
      std::cout << LLigne << std::endl;
    }
  }
  const int LStatutScript = LScript.Fin(LFin);
  EXPECT_EQ(LStatutScript, 0) << (LStatutScript < 0 ? "script arrêté après " : "")
                              << KDelaiMarche.count() << " s\n"
                              << s.Sortie();
  // The page's last command stops the program (a walk cut short leaves it to the fixture).
  if (LStatutScript == 0) {
    EXPECT_EQ(s.AttendreFin(), 0) << s.Sortie();
  }
}

}  // namespace
}  // namespace tessaron
