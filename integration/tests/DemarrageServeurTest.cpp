// The server program as its user meets it, by its outputs and exit status:
// the usage and the refusal of an unknown parameter; the start-up lines and
// the stop line of a quiet run, with nothing on standard error; a second
// server of the same instance that fails naming the first one's process; a
// port in use named on standard error while the server stays up for its
// administration; an unreadable base named with its path, left as it was;
// start-up files that the served base's version gate refuses, left as well.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"

namespace tessaron {
namespace demarrage_serveur_test {

namespace fs = std::filesystem;

// One run of the program on a data root, its standard output and error in
// files of their own ("<name>.out", "<name>.err" in the root). Killed on
// destruction if it still runs.
class TLancement {
 public:
  TLancement(const fs::path& ARacine, const std::string& ANom, std::vector<std::string> AArguments)
      : FSortie(ARacine / (ANom + ".out")), FErreur(ARacine / (ANom + ".err")) {
    const std::string LHome = "TESSARON_HOME=" + ARacine.string();
    std::vector<char*> LEnvironnement;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).substr(0, 14) != "TESSARON_HOME=") LEnvironnement.push_back(*e);
    LEnvironnement.push_back(const_cast<char*>(LHome.c_str()));
    LEnvironnement.push_back(nullptr);
    AArguments.insert(AArguments.begin(), essai::ProgrammeServeur());
    std::vector<char*> LArguments;
    for (std::string& a : AArguments) LArguments.push_back(a.data());
    LArguments.push_back(nullptr);
    const std::string LSortie = FSortie.string(), LErreur = FErreur.string();
    Pid = ::fork();
    if (Pid == 0) {
      const int s = ::open(LSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = ::open(LErreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (s < 0 || e < 0) ::_exit(126);
      ::dup2(s, 1);
      ::dup2(e, 2);
      ::execve(LArguments[0], LArguments.data(), LEnvironnement.data());
      ::_exit(127);
    }
  }
  ~TLancement() {
    if (Pid <= 0) return;
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, nullptr, 0);
  }
  TLancement(const TLancement&) = delete;
  TLancement& operator=(const TLancement&) = delete;

  // The exit status (128 + signal when killed); -1 when it runs on after a minute.
  int Fin() {
    for (int i = 0; i < 1200 && Pid > 0; ++i) {
      int LStatut = 0;
      if (::waitpid(Pid, &LStatut, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  int Arreter() {
    if (Pid > 0) ::kill(Pid, SIGTERM);
    return Fin();
  }
  // Whether the output (standard error with AErreur) holds ATexte within a
  // minute, while the program runs.
  bool Attendre(const std::string& ATexte, bool AErreur = false) {
    for (int i = 0; i < 1200; ++i) {
      if ((AErreur ? Erreur() : Sortie()).find(ATexte) != std::string::npos) return true;
      if (Pid <= 0 || ::waitpid(Pid, nullptr, WNOHANG) == Pid) {
        Pid = -1;
        return (AErreur ? Erreur() : Sortie()).find(ATexte) != std::string::npos;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool EnCours() const { return Pid > 0 && ::kill(Pid, 0) == 0; }
  std::string Sortie() const { return essai::TServeurLanceEssai::Lire(FSortie); }
  std::string Erreur() const { return essai::TServeurLanceEssai::Lire(FErreur); }
  // The lines of an output, without their line breaks.
  static std::vector<std::string> Lignes(const std::string& ATexte) {
    std::vector<std::string> r;
    size_t d = 0;
    for (size_t f; (f = ATexte.find('\n', d)) != std::string::npos; d = f + 1)
      r.push_back(ATexte.substr(d, f - d));
    if (d < ATexte.size()) r.push_back(ATexte.substr(d));
    return r;
  }

  pid_t Pid = -1;

 private:
  fs::path FSortie, FErreur;
};

class DemarrageServeur : public ::testing::Test {
 protected:
  // The lines a quiet start prints: program and process, data root and
  // instance, base, addresses.
  std::vector<std::string> LignesDeDemarrage(pid_t APid) const {
    return {"Tessaron " + Version() + " : démarrage (processus " + std::to_string(APid) + ")",
            "Données : " + Serveur.Racine.string() + ", instance " +
                essai::TServeurLanceEssai::KInstance,
            "Base en service : " + (Serveur.Instance / "Bases/Tessaron.kiv").string(),
            "Écoute TCP 127.0.0.1:" + std::to_string(Serveur.PortTcp) + ", UDP " +
                std::to_string(Serveur.PortUdp)};
  }
  // The paths below the data root, sorted.
  std::vector<std::string> Contenu() const {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(Serveur.Racine))
      r.push_back(fs::relative(e.path(), Serveur.Racine).string());
    std::sort(r.begin(), r.end());
    return r;
  }
  static std::string Version() {
    return VersUtf8(Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur)
                        ->GetVersion()
                        .EnChaine());
  }
  // The line that says the server runs on for its administration.
  static constexpr const char* KSansService =
      "Le serveur reste lancé sans servir de base ; il s'administre sur ce poste par "
      "TessaronConsole (identifiant ";

  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(DemarrageServeur, AideEtParametresInconnus) {
  struct Cas {
    std::vector<std::string> Arguments;
    int Statut;
    std::string Erreur;  // the first line of standard error; empty: none
  };
  const Cas LCas[] = {
      {{"--help"}, 0, ""},
      {{"-h"}, 0, ""},
      {{"-Serveur", "Lycee", "-h"}, 0, ""},
      {{"--frobnicate"}, 2, "Tessaron: option inconnue : --frobnicate"},
      {{"-svc", "Lycee"}, 2, "Tessaron: option inconnue : Lycee"},
      {{"-serveur", "Lycee"}, 2, "Tessaron: option inconnue : -serveur"},
      {{"-Serveur"}, 2, "Tessaron: l'option -Serveur attend une valeur (le nom de l'instance)"},
      {{"-Port", "--", "x"}, 2, "Tessaron: l'option -Port attend une valeur (un port)"},
      {{"INSTALLATION_HB"},
       2,
       "Tessaron: l'option INSTALLATION_HB attend une valeur (un bloc d'installation)"},
  };
  const std::vector<std::string> LAvant = Contenu();
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Arguments.front());
    TLancement p(Serveur.Racine, "aide", c.Arguments);
    EXPECT_EQ(p.Fin(), c.Statut);
    const std::string LUsage = c.Statut == 0 ? p.Sortie() : p.Erreur();
    EXPECT_EQ(LUsage.find("\nUsage : Tessaron [-Serveur NOM] [-svc] [-Port PORT]"),
              c.Statut == 0 ? std::string::npos : c.Erreur.size())
        << LUsage;
    for (const char* o : {"-svc ", "-Port PORT ", "INSTALLATION_HB BLOC ",
                          "INSTALLATION_SERVICEWINDOWS ", "-logerreurbase FICHIER "})
      EXPECT_NE(LUsage.find(o), std::string::npos) << o;
    if (c.Statut == 0) {
      EXPECT_EQ(p.Sortie().rfind("Usage : Tessaron ", 0), 0u);
      EXPECT_EQ(p.Erreur(), "");
    } else {
      EXPECT_EQ(TLancement::Lignes(p.Erreur()).front(), c.Erreur);
      EXPECT_EQ(p.Sortie(), "");
    }
  }
  // Nothing was made in the data root but the outputs.
  std::vector<std::string> LApres = Contenu();
  std::erase_if(LApres, [](const std::string& f) { return f.starts_with("aide."); });
  EXPECT_EQ(LApres, LAvant);
}

// A quiet run says what it serves and where, then why it stops, and nothing
// else; a second server of the instance meanwhile fails in one line naming
// the first one's process, which serves on.
TEST_F(DemarrageServeur, AnnonceSonServiceRefuseUnSecondServeurEtDitSonArret) {
  TLancement LPremier(Serveur.Racine, "premier",
                      {"-Serveur", essai::TServeurLanceEssai::KInstance});
  ASSERT_TRUE(LPremier.Attendre("\nÉcoute TCP ")) << LPremier.Sortie() << LPremier.Erreur();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(TLancement::Lignes(LPremier.Sortie()), LignesDeDemarrage(LPremier.Pid));
  EXPECT_EQ(LPremier.Erreur(), "");

  TLancement LSecond(Serveur.Racine, "second", {"-Serveur", essai::TServeurLanceEssai::KInstance});
  const int LStatut = LSecond.Fin();
  EXPECT_NE(LStatut, 0);
  EXPECT_LT(LStatut, 128) << "tué";
  EXPECT_EQ(LSecond.Sortie(), "");
  const std::vector<std::string> LErreur = TLancement::Lignes(LSecond.Erreur());
  ASSERT_EQ(LErreur.size(), 1u) << LSecond.Erreur();
  EXPECT_EQ(LErreur[0], "EServeurDejaLance : L'instance Lycee de " + Serveur.Racine.string() +
                            " est déjà servie par le processus " + std::to_string(LPremier.Pid));
  // The administration journal says it too.
  EXPECT_NE(essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance)
                .find("est déjà servie par le processus " + std::to_string(LPremier.Pid)),
            std::string::npos);

  ASSERT_TRUE(LPremier.EnCours());
  std::vector<std::string> LAttendu = LignesDeDemarrage(LPremier.Pid);
  EXPECT_EQ(LPremier.Arreter(), 0);
  LAttendu.push_back("Arrêt du serveur (signal d'arrêt reçu)");
  EXPECT_EQ(TLancement::Lignes(LPremier.Sortie()), LAttendu);
  EXPECT_EQ(LPremier.Erreur(), "");
  const std::string LJournal = essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  for (const std::string& l : LAttendu)
    EXPECT_NE(LJournal.find("\tHIST\t0\t" + l), std::string::npos) << l;
}

// Another instance asking for the same ports: the port is named on standard
// error, then how to reach the server, which runs on until it is stopped.
TEST_F(DemarrageServeur, PortPrisNommeLeServeurResteAdministrable) {
  // The settings' ports, copied before the first server records its base.
  const fs::path LAutre = Serveur.Instance.parent_path() / "Autre";
  fs::create_directories(LAutre);
  fs::copy_file(Serveur.Instance / "config.xcfg", LAutre / "config.xcfg");
  TLancement LPremier(Serveur.Racine, "premier",
                      {"-Serveur", essai::TServeurLanceEssai::KInstance});
  ASSERT_TRUE(LPremier.Attendre("\nÉcoute TCP ")) << LPremier.Sortie() << LPremier.Erreur();

  TLancement LSecond(Serveur.Racine, "autre", {"-Serveur", "Autre"});
  ASSERT_TRUE(LSecond.Attendre(KSansService, true)) << LSecond.Sortie() << LSecond.Erreur();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<std::string> LErreur = TLancement::Lignes(LSecond.Erreur());
  ASSERT_EQ(LErreur.size(), 2u) << LSecond.Erreur();
  const std::string LPortTcp = "le port TCP " + std::to_string(Serveur.PortTcp) + " ";
  const std::string LPortUdp = "le port UDP " + std::to_string(Serveur.PortUdp) + " ";
  EXPECT_EQ(LErreur[0].rfind(
                "Échec lors de la mise en service (Impossible d'activer l'application sur ", 0),
            0u)
      << LErreur[0];
  EXPECT_TRUE(LErreur[0].find(LPortTcp) != std::string::npos ||
              LErreur[0].find(LPortUdp) != std::string::npos)
      << LErreur[0];
  EXPECT_EQ(LErreur[1].rfind(KSansService, 0), 0u) << LErreur[1];
  EXPECT_EQ(LSecond.Sortie().find("Écoute"), std::string::npos) << LSecond.Sortie();
  EXPECT_EQ(LSecond.Sortie().find("Base en service"), std::string::npos) << LSecond.Sortie();

  ASSERT_TRUE(LSecond.EnCours());
  EXPECT_EQ(LSecond.Arreter(), 0);
  EXPECT_EQ(TLancement::Lignes(LSecond.Sortie()).back(), "Arrêt du serveur (signal d'arrêt reçu)");
  EXPECT_EQ(LPremier.Arreter(), 0);
}

// A start-up base that cannot be read: its path and the reader's message on
// standard error, the server up for its administration, the file untouched.
TEST_F(DemarrageServeur, BaseIllisibleNommeeEtLaissee) {
  const fs::path LBase = Serveur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LBase.parent_path());
  const std::string LContenu = "ceci n'est pas une base\n";
  std::ofstream(LBase, std::ios::binary) << LContenu;

  TLancement p(Serveur.Racine, "illisible", {"-Serveur", essai::TServeurLanceEssai::KInstance});
  ASSERT_TRUE(p.Attendre(KSansService, true)) << p.Sortie() << p.Erreur();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<std::string> LErreur = TLancement::Lignes(p.Erreur());
  ASSERT_EQ(LErreur.size(), 2u) << p.Erreur();
  const std::string LDebut = "Échec lors de l'ouverture de la base " + LBase.string() + " : ";
  EXPECT_EQ(LErreur[0].rfind(LDebut, 0), 0u) << LErreur[0];
  EXPECT_GT(LErreur[0].size(), LDebut.size()) << "sans cause";
  EXPECT_EQ(LErreur[1].rfind(KSansService, 0), 0u) << LErreur[1];
  ASSERT_TRUE(p.EnCours());
  EXPECT_EQ(p.Arreter(), 0);
  EXPECT_EQ(essai::TServeurLanceEssai::Lire(LBase), LContenu);
}

// The served base's version gate in the running server: a start-up file
// that only a version-only layout recognises (a timetable file of the
// running major) and a timetable file of 19.x are refused with their
// messages, the server up for its administration, each file untouched.
TEST_F(DemarrageServeur, PorteDesVersionsRefuseSansToucherLeFichier) {
  struct Cas {
    const char* Nom;
    uint32_t Majeure;
    const char* Message;
  };
  for (const Cas& c : {Cas{"version_seule", 24, "Fichier invalide"},
                       Cas{"ancienne", 19, "Les bases issues de la version"}}) {
    SCOPED_TRACE(c.Nom);
    const fs::path LBase = Serveur.Instance / "Bases/Tessaron.kiv";
    fs::create_directories(LBase.parent_path());
    // The timetable product's layout read for its version only: its
    // signature, then the version's low bytes in 32-bit values at 276.
    std::string LContenu(400, '\x11');
    LContenu[0] = '\xED';
    LContenu[1] = '\xBD';
    const uint32_t v[4] = {c.Majeure, 0, 1, 2};
    std::memcpy(LContenu.data() + 276, v, sizeof v);
    std::ofstream(LBase, std::ios::binary | std::ios::trunc) << LContenu;

    TLancement p(Serveur.Racine, c.Nom, {"-Serveur", essai::TServeurLanceEssai::KInstance});
    ASSERT_TRUE(p.Attendre(KSansService, true)) << p.Sortie() << p.Erreur();
    EXPECT_NE(p.Erreur().find(c.Message), std::string::npos) << p.Erreur();
    ASSERT_TRUE(p.EnCours());
    EXPECT_EQ(p.Arreter(), 0);
    EXPECT_EQ(essai::TServeurLanceEssai::Lire(LBase), LContenu);
  }
}

}  // namespace demarrage_serveur_test
}  // namespace tessaron
