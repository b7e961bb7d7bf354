// The built server program on large start-up bases written beforehand by the
// project's own writer (ecrire_ecole_sco): it opens the base, journals its
// opening, names it in its presence answer and lets a user log in. A base
// written in the tests' own layout of base files (the benchmarks' former
// file) is not a school base file: the server refuses it and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/tests/NetBaseScoEssai.h"
#include "school/model/TableSco_Civilite.h"

namespace tessaron {
namespace grande_base {

namespace fs = std::filesystem;

// Runs the writer with AArguments, its output in ASortie; its exit status
// (-1 when it could not run).
int Ecrire(const std::vector<std::string>& AArguments, const fs::path& ASortie) {
  const std::string LProgramme = TESSARON_PROGRAMME_ECOLE;
  std::vector<char*> LArguments{const_cast<char*>(LProgramme.c_str())};
  for (const std::string& a : AArguments) LArguments.push_back(const_cast<char*>(a.c_str()));
  LArguments.push_back(nullptr);
  const std::string LSortie = ASortie.string();
  const pid_t p = ::fork();
  if (p < 0) return -1;
  if (p == 0) {
    const int f = ::open(LSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (f >= 0) {
      ::dup2(f, 1);
      ::dup2(f, 2);
    }
    ::execv(LProgramme.c_str(), LArguments.data());
    ::_exit(127);
  }
  int LStatut = 0;
  if (::waitpid(p, &LStatut, 0) != p) return -1;
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
}

class GrandeBase : public ::testing::Test {
 protected:
  // The start-up base of the instance (the one a first start would create).
  fs::path Base() const { return Serveur.Instance / "Bases/Tessaron.kiv"; }
  std::string Journal(const char* ANom) const { return Serveur.Lire(Serveur.Instance / "Journaux" / ANom); }

  // A client logs in and runs the connection test.
  void SeConnecter() {
    TClientProtocole LClient(TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false));
    LClient.EnvoyerHost(GP_Client, u"poste");
    ASSERT_NO_THROW(LClient.Ouvrir(essai::TServeurLanceEssai::KLogin, essai::TServeurLanceEssai::KMotDePasse,
                                   Serveur.ServeurDonnees));
  }

  // Starts the program without waiting for it to serve; the fixture stops
  // it.
  bool Lancer() { return Serveur.Lancer(); }
  // The journal's text once it holds ATexte (a minute at most, or until the
  // program ends).
  std::string Attendre(const char* AJournal, const std::string& ATexte) {
    std::string r;
    for (int i = 0; i < 1200; ++i) {
      r = Journal(AJournal);
      if (r.find(ATexte) != std::string::npos) break;
      if (::waitpid(Serveur.Pid, nullptr, WNOHANG) == Serveur.Pid) {
        Serveur.Pid = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return r;
  }

  essai::TServeurLanceEssai Serveur{TESSARON_PROGRAMME_SERVEUR};
};

TEST_F(GrandeBase, ServitUneBaseDeDeuxCentMilleArticlesEcriteParLeGenerateur) {
  fs::create_directories(Base().parent_path());
  const fs::path LSortie = Serveur.Racine / "ecriture.txt";
  ASSERT_EQ(Ecrire({Base().string(), "--civilites", "200000"}, LSortie), 0) << Serveur.Lire(LSortie);
  const uintmax_t LTaille = fs::file_size(Base());
  EXPECT_GT(LTaille, 5u << 20);
  // A second write to the same file is refused, the file kept.
  EXPECT_EQ(Ecrire({Base().string(), "--civilites", "3"}, LSortie), 2);
  EXPECT_NE(Serveur.Lire(LSortie).find("existe déjà"), std::string::npos) << Serveur.Lire(LSortie);
  EXPECT_EQ(fs::file_size(Base()), LTaille);

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie() << Journal("Administration.log") << Journal("Evenements.log");
  const std::string LJournal = Journal("Administration.log");
  EXPECT_NE(LJournal.find("\tHIST\t0\tOuverture de la base " + Base().string()), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("Création de la base"), std::string::npos) << LJournal;
  TEnvoiHostServeur h;
  ASSERT_TRUE(essai::TServeurLanceEssai::HostDePresence(Serveur.DemanderPresence(), h));
  EXPECT_EQ(h.FNomFichier, u"Tessaron.kiv");
  SeConnecter();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

TEST_F(GrandeBase, LeGenerateurRefuseLesArgumentsInvalidesSansRienEcrire) {
  const std::string f = (Serveur.Racine / "ecole.kiv").string();
  struct TCas {
    std::vector<std::string> Arguments;
    const char* Message;
  };
  const TCas LCas[] = {
      {{}, "usage : ecrire_ecole_sco FICHIER"},
      {{f, "--taille", "enorme"}, "taille inconnue « enorme »"},
      {{f, "--taille"}, "taille manquante après --taille"},
      {{f, "12a"}, "graine invalide « 12a »"},
      {{f, "--civilites", "-3"}, "nombre de civilités invalide « -3 »"},
      {{f, "--civilites", "3", "7"}, "--civilites ne prend ni graine ni taille"},
      {{f, "1", "2"}, "argument inattendu « 2 »"},
  };
  const fs::path LSortie = Serveur.Racine / "ecriture.txt";
  for (const TCas& c : LCas) {
    EXPECT_EQ(Ecrire(c.Arguments, LSortie), 2) << c.Message;
    const std::string LTexte = Serveur.Lire(LSortie);
    EXPECT_EQ(LTexte.rfind(std::string("ecrire_ecole_sco : ") + c.Message, 0), 0u) << LTexte;
    EXPECT_EQ(std::count(LTexte.begin(), LTexte.end(), '\n'), 1) << LTexte;
    EXPECT_FALSE(fs::exists(f)) << c.Message;
  }
}

TEST_F(GrandeBase, RefuseUneBaseAuFormatDesEssaisEtDitPourquoi) {
  // The benchmarks' former file: the school base through the tests' layout.
  fs::create_directories(Base().parent_path());
  {
    TBaseScoEssai LBase;
    TGestionnaireInvocateursMultiples LNotifications;
    auto LNet = Nouveau<essai::TNetBaseScoVersionEssai>(
        0u, &*LBase, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TInstanciateurScoEssai>()), &LNotifications);
    IPtr<IErreur> e;
    LNet->TerminerLecture(nullptr, true, e);
    TypeCivilite c;
    LBase->XiCivilite()->ValeursParDefaut(c);
    LBase->XiCivilite()->CreerArticle(c);
    LNet->CreerBase(DepuisUtf8(Base().string()), {}, e, {}, nullptr);
    ASSERT_FALSE(e && e->EstErreur());
    LNet = nullptr;
  }
  ASSERT_TRUE(Lancer());
  const std::string LEchec = "Échec lors de l'ouverture de la base " + Base().string();
  const std::string LJournal = Attendre("Administration.log", LEchec);
  EXPECT_NE(LJournal.find(LEchec), std::string::npos) << LJournal << Serveur.Sortie();
  // The cause: the header's signature is not one of a school base file.
  const std::string LCause = Base().string() + " : en-tête, octet 0 : signature 0x5ec7 inconnue";
  const std::string LEvenements = Attendre("Evenements.log", LCause);
  EXPECT_NE(LEvenements.find("GererChargementBaseAuDemarrage"), std::string::npos) << LEvenements;
  EXPECT_NE(LEvenements.find(LCause), std::string::npos) << LEvenements << Serveur.Sortie();
}

}  // namespace grande_base
}  // namespace tessaron
