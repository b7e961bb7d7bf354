// The data root as the server program meets it: a root that others can write
// is repaired and the repair journalled; a root of another user stops the
// start with a failure status and the root's path; a copied root serves its
// own base, and one whose settings still name the original's base says so
// before opening it; a root on a read-only file system is said to be one;
// the list of administrable servers records the program's path with its
// case. And scripts/run.sh on a data folder it may not write: one line
// naming the folder, no traceback.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"

namespace tessaron {
namespace racine_donnees_test {

namespace fs = std::filesystem;

// Runs a program to its end (two minutes at most) with AEnvironnement added
// to this process's; its standard output and error go to ASortie.
int Executer(const std::vector<std::string>& AArguments,
             const std::vector<std::string>& AEnvironnement, const fs::path& ASortie) {
  std::vector<std::string> LEnv;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    bool LRemplace = false;
    for (const std::string& a : AEnvironnement)
      LRemplace = LRemplace || v.substr(0, v.find('=') + 1) == a.substr(0, a.find('=') + 1);
    if (!LRemplace) LEnv.push_back(v);
  }
  LEnv.insert(LEnv.end(), AEnvironnement.begin(), AEnvironnement.end());
  std::vector<char*> LEnvC, LArgC;
  for (std::string& v : LEnv) LEnvC.push_back(v.data());
  LEnvC.push_back(nullptr);
  std::vector<std::string> LArgs = AArguments;
  for (std::string& a : LArgs) LArgC.push_back(a.data());
  LArgC.push_back(nullptr);
  const std::string LSortie = ASortie.string();
  const pid_t p = ::fork();
  if (p < 0) return -1;
  if (p == 0) {
    const int f = ::open(LSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (f >= 0) {
      ::dup2(f, 1);
      ::dup2(f, 2);
    }
    ::execve(LArgC[0], LArgC.data(), LEnvC.data());
    ::_exit(127);
  }
  for (int i = 0; i < 2400; ++i) {
    int LStatut = 0;
    if (::waitpid(p, &LStatut, WNOHANG) == p)
      return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(p, SIGKILL);
  ::waitpid(p, nullptr, 0);
  return -1;
}

mode_t Mode(const fs::path& AChemin) {
  struct stat e;
  return ::stat(AChemin.c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
}

class RacineDonnees : public ::testing::Test {
 protected:
  std::string Journal(const essai::TServeurLanceEssai& AServeur) const {
    return essai::TServeurLanceEssai::JournalAdmin(AServeur.Instance);
  }
  // The program on the fixture's root, to its end.
  int Lancer(essai::TServeurLanceEssai& AServeur, const fs::path& ASortie) {
    return Executer({essai::ProgrammeServeur(), "-Serveur", essai::TServeurLanceEssai::KInstance},
                    {"TESSARON_HOME=" + AServeur.Racine.string()}, ASortie);
  }
};

TEST_F(RacineDonnees, UneRacineQueToutLeMondePeutModifierEstRepareeEtJournalisee) {
  essai::TServeurLanceEssai LServeur(essai::ProgrammeServeur());
  ASSERT_EQ(::chmod(LServeur.Racine.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(LServeur.Instance.c_str(), 0777), 0);
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  EXPECT_EQ(Mode(LServeur.Racine), 0700u);
  EXPECT_EQ(Mode(LServeur.Instance), 0700u);
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  const std::string LJournal = Journal(LServeur);
  for (const fs::path& d : {LServeur.Racine, LServeur.Instance})
    EXPECT_NE(LJournal.find("Le dossier de données " + d.string() +
                            " était modifiable par d'autres utilisateurs (droits 0777) : ses "
                            "droits sont ramenés à 0700."),
              std::string::npos)
        << LJournal;
  // The program's path is recorded as it is, case included.
  EXPECT_NE(LServeur.Lire(LServeur.Racine / "Tessaron/ListeServeursAdministrables.xml")
                .find(std::string("<CHEMINCOMPLETEXE>") + essai::ProgrammeServeur() +
                      "</CHEMINCOMPLETEXE>"),
            std::string::npos);
}

TEST_F(RacineDonnees, UneRacineDUnAutreUtilisateurArreteLeDemarrage) {
  essai::TServeurLanceEssai LServeur(essai::ProgrammeServeur());
  // Only root can give the folder away; another user's test proves nothing.
  if (::geteuid() != 0) GTEST_SKIP() << "changer le propriétaire demande root";
  ASSERT_EQ(::chown(LServeur.Racine.c_str(), 65534, static_cast<gid_t>(-1)), 0);
  const fs::path LSortie =
      fs::temp_directory_path() / ("racine-autre-" + std::to_string(::getpid()));
  const int LStatut = Lancer(LServeur, LSortie);
  const std::string LTexte = essai::TServeurLanceEssai::Lire(LSortie);
  fs::remove(LSortie);
  EXPECT_NE(LStatut, 0) << LTexte;
  EXPECT_NE(LTexte.find("Le dossier de données " + LServeur.Racine.string() +
                        " appartient à l'utilisateur 65534 : il doit appartenir à l'utilisateur "
                        "du serveur (0)."),
            std::string::npos)
      << LTexte;
  // Nothing of the instance was started: no journal, no base.
  EXPECT_FALSE(fs::exists(LServeur.Instance / "Bases"));
}

// The fixture's root seen through a read-only bind mount, for the time of a
// test; not mounted when the process may not mount (Monte false).
class TMontageLectureSeule {
 public:
  explicit TMontageLectureSeule(const fs::path& ASource) {
    char LModele[] = "/tmp/tessaron-ro-XXXXXX";
    if (!::mkdtemp(LModele)) return;
    Point = LModele;
    const fs::path LSortie = Point.string() + ".sortie";
    Monte = Executer({"/bin/mount", "--bind", ASource.string(), Point.string()}, {}, LSortie) == 0;
    if (Monte &&
        Executer({"/bin/mount", "-o", "remount,bind,ro", Point.string()}, {}, LSortie) != 0) {
      Demonter();
      Monte = false;
    }
    fs::remove(LSortie);
  }
  ~TMontageLectureSeule() {
    if (Monte) Demonter();
    if (!Point.empty()) ::rmdir(Point.c_str());
  }
  TMontageLectureSeule(const TMontageLectureSeule&) = delete;
  TMontageLectureSeule& operator=(const TMontageLectureSeule&) = delete;

  fs::path Point;
  bool Monte = false;

 private:
  void Demonter() {
    const fs::path LSortie = Point.string() + ".sortie";
    Executer({"/bin/umount", "-l", Point.string()}, {}, LSortie);
    fs::remove(LSortie);
  }
};

// A root on a read-only file system is said to be one (the lock folder could
// not be made there), not an input/output error; the status is a failure.
TEST_F(RacineDonnees, UneRacineEnLectureSeuleEstDiteTelle) {
  essai::TServeurLanceEssai LServeur(essai::ProgrammeServeur());
  TMontageLectureSeule LMontage(LServeur.Racine);
  if (!LMontage.Monte) GTEST_SKIP() << "montage en lecture seule impossible ici";
  const fs::path LSortie = LMontage.Point.string() + ".programme";
  const int LStatut =
      Executer({essai::ProgrammeServeur(), "-Serveur", essai::TServeurLanceEssai::KInstance},
               {"TESSARON_HOME=" + LMontage.Point.string()}, LSortie);
  const std::string LTexte = essai::TServeurLanceEssai::Lire(LSortie);
  fs::remove(LSortie);
  EXPECT_NE(LStatut, 0) << LTexte;
  EXPECT_NE(LTexte.find("système de fichiers en lecture seule (écriture impossible sur " +
                        LMontage.Point.string()),
            std::string::npos)
      << LTexte;
  EXPECT_EQ(LTexte.find("Input/output error"), std::string::npos) << LTexte;
}

TEST_F(RacineDonnees, UneRacineCopieeSertSaPropreBase) {
  essai::TServeurLanceEssai LOriginal(essai::ProgrammeServeur());
  ASSERT_TRUE(LOriginal.Demarrer()) << LOriginal.Sortie();
  ASSERT_EQ(LOriginal.Arreter(), 0) << LOriginal.Sortie();
  const fs::path LBaseOriginale = LOriginal.Instance / "Bases/Tessaron.kiv";
  ASSERT_TRUE(fs::exists(LBaseOriginale));

  // The copy: the fixture's fresh root, replaced by the original's files.
  essai::TServeurLanceEssai LCopie(essai::ProgrammeServeur());
  fs::remove_all(LCopie.Racine / "Corvalis");
  fs::copy(LOriginal.Racine / "Corvalis", LCopie.Racine / "Corvalis", fs::copy_options::recursive);
  fs::remove(LOriginal.Racine / "sortie.txt");
  // The ports of the copy are its own (both servers could run side by side).
  {
    const fs::path LConfig = LCopie.Instance / "config.xcfg";
    std::string c = LCopie.Lire(LConfig);
    for (auto [a, n] : {std::pair{LOriginal.PortTcp, LCopie.PortTcp},
                        std::pair{LOriginal.PortUdp, LCopie.PortUdp}}) {
      const std::string LAncien = ">" + std::to_string(a) + "<";
      const size_t p = c.find(LAncien);
      ASSERT_NE(p, std::string::npos) << c;
      c.replace(p, LAncien.size(), ">" + std::to_string(n) + "<");
    }
    std::ofstream(LConfig, std::ios::trunc) << c;
  }
  for (const char* d : {"Journaux", "JournauxAdmin", "JournalEvenements"})
    fs::remove_all(LCopie.Instance / d);
  ASSERT_TRUE(LCopie.Demarrer()) << LCopie.Sortie();
  ASSERT_EQ(LCopie.Arreter(), 0) << LCopie.Sortie();
  const std::string LJournal = Journal(LCopie);
  const fs::path LBaseCopie = LCopie.Instance / "Bases/Tessaron.kiv";
  EXPECT_NE(LJournal.find("Ouverture de la base " + LBaseCopie.string()), std::string::npos)
      << LJournal;
  EXPECT_EQ(LJournal.find(LOriginal.Racine.string()), std::string::npos) << LJournal;
  EXPECT_EQ(LCopie.Sortie().find("hors du dossier de données"), std::string::npos)
      << LCopie.Sortie();

  // Settings of an older version name the original's base by its absolute
  // path: said on standard error and in the journal before it is opened.
  {
    const fs::path LConfig = LCopie.Instance / "config.xcfg";
    std::string c = LCopie.Lire(LConfig);
    const std::string LRelatif = LBaseCopie.lexically_relative(LCopie.Racine).string();
    const size_t p = c.find("<NomBase>" + LRelatif + "</NomBase>");
    ASSERT_NE(p, std::string::npos) << c;
    c.replace(p + 9, LRelatif.size(), LBaseOriginale.string());
    std::ofstream(LConfig, std::ios::trunc) << c;
  }
  ASSERT_TRUE(LCopie.Demarrer()) << LCopie.Sortie();
  ASSERT_EQ(LCopie.Arreter(), 0) << LCopie.Sortie();
  const std::string LAnnonce = "La base de démarrage enregistrée " + LBaseOriginale.string() +
                               " est hors du dossier de données " + LCopie.Racine.string();
  EXPECT_NE(LCopie.Sortie().find(LAnnonce), std::string::npos) << LCopie.Sortie();
  EXPECT_NE(Journal(LCopie).find(LAnnonce), std::string::npos) << Journal(LCopie);
}

// The folder of the build's sources, from the build's cache beside the
// program (<build>/server/Tessaron).
fs::path DossierSources() {
  const fs::path LCache =
      fs::path(essai::ProgrammeServeur()).parent_path().parent_path() / "CMakeCache.txt";
  std::ifstream f(LCache);
  const std::string LCle = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  for (std::string l; std::getline(f, l);)
    if (l.rfind(LCle, 0) == 0) return l.substr(LCle.size());
  return {};
}

TEST(RacineDonneesScript, UnDossierDeDonneesNonModifiableEstNommeSansTrace) {
  if (::geteuid() != 0) GTEST_SKIP() << "le script est lancé sous un autre utilisateur par root";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "setpriv absent";
  const fs::path LSources = DossierSources();
  ASSERT_TRUE(fs::exists(LSources / "scripts/run.sh")) << LSources;
  char LModele[] = "/tmp/tessaron-run-XXXXXX";
  ASSERT_NE(::mkdtemp(LModele), nullptr);
  const fs::path LDossier = LModele;
  ASSERT_EQ(::chmod(LDossier.c_str(), 0755), 0);  // owned by root: "nobody" cannot write
  struct TCas {
    const char* Nom;
    fs::path Donnees;
    std::string Attendu;
  };
  const TCas LCas[] = {
      {"existant", LDossier / "donnees",
       "run.sh: permission refusée : lecture et écriture nécessaires sur " +
           (LDossier / "donnees").string()},
      {"à créer", LDossier / "fermé/donnees",
       "run.sh: impossible de créer le dossier de données " +
           (LDossier / "fermé/donnees").string() +
           " (permission refusée : écriture nécessaire sur son parent)"},
  };
  fs::create_directories(LDossier / "donnees");
  fs::create_directories(LDossier / "fermé");
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const fs::path LSortie = LDossier / "sortie.txt";
    const int LStatut =
        Executer({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                  "/bin/bash", (LSources / "scripts/run.sh").string()},
                 {"TESSARON_SANS_CONSTRUCTION=1", "TESSARON_PROGRAMME=/bin/true",
                  "TESSARON_HOME=" + c.Donnees.string()},
                 LSortie);
    const std::string LTexte = essai::TServeurLanceEssai::Lire(LSortie);
    EXPECT_NE(LStatut, 0) << LTexte;
    EXPECT_EQ(LTexte, c.Attendu + "\n");
  }
  fs::remove_all(LDossier);
}

}  // namespace racine_donnees_test
}  // namespace tessaron
