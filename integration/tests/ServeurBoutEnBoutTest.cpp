// The built server program end to end, on a data root of its own: run
// outside the service manager with leave to, on loopback and free ports, with
// a users base written beforehand. It creates and serves the default base,
// answers a presence request, lets a user log in, run an order and call the
// served base's services (on his own files only), tells him of the stop on
// SIGTERM, ends with status 0 and frees its locks; a second start reopens the
// same base.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/CheminsAnnexesBase.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "server/ServiceBasePubliee.h"
#include "server/ServiceCP_FichierParametreUtilisateur.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

class ServeurBoutEnBout : public ::testing::Test {
 protected:
  // Whether another process could take every lock file of the data root.
  bool VerrousLibres() {
    for (const auto& e : fs::recursive_directory_iterator(Serveur.Racine / "verrous")) {
      if (!e.is_regular_file()) continue;
      const int f = ::open(e.path().c_str(), O_RDWR);
      if (f < 0) continue;
      const bool LPris = ::flock(f, LOCK_EX | LOCK_NB) != 0;
      ::close(f);
      if (LPris) {
        ADD_FAILURE() << "verrou tenu : " << e.path();
        return false;
      }
    }
    return true;
  }

  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(ServeurBoutEnBout, ServitLaBaseParDefautPuisSArreteEtLaRouvre) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  // The default base was created, recorded as the start-up base, and is served.
  const fs::path LBase = Serveur.Instance / "Bases/Tessaron.kiv";
  ASSERT_TRUE(fs::exists(LBase));
  EXPECT_EQ(Serveur.Lire(LBase).substr(0, 4), std::string("\x53\x16\x01\x03", 4));
  EXPECT_NE(
      Serveur.Lire(Serveur.Instance / "config.xcfg")
          .find("<NomBase>" + LBase.lexically_relative(Serveur.Racine).string() + "</NomBase>"),
      std::string::npos);
  // The base in service is held exclusively.
  {
    const int f = ::open(LBase.c_str(), O_RDWR);
    ASSERT_GE(f, 0);
    struct flock v {};
    v.l_type = F_WRLCK;
    v.l_whence = SEEK_SET;
    EXPECT_NE(::fcntl(f, F_OFD_SETLK, &v), 0);
    ::close(f);
  }

  // The presence answer's host record names the base in service.
  {
    TEnvoiHostServeur h;
    ASSERT_TRUE(essai::TServeurLanceEssai::HostDePresence(Serveur.DemanderPresence(), h));
    EXPECT_EQ(h.FNomFichier, u"Tessaron.kiv");
    EXPECT_EQ(h.FPortTCP, Serveur.PortTcp);
  }

  essai::TClientConnecte LClient(Serveur);
  EXPECT_TRUE(LClient.Chiffre());
  // A logged round trip: the connection test command through interlocutor 1.
  {
    auto o = Nouveau<TCommandeTestConnexion>(true);
    o->NombreValeurs = 3;
    auto [LNom, LReponse] = LClient.EnvoyerOrdre(
        o->GetNomOrdre(), SerialiserOrdreRequete(*o, true, nullptr), 0, 1, true);
    EXPECT_EQ(LNom, o->GetNomOrdre());
    ASSERT_NO_THROW(LireReponseOrdre(*o, TypeChaineCourte128(LNom), LReponse.data(),
                                     static_cast<uint32_t>(LReponse.size()), nullptr));
    EXPECT_FALSE(o->Resultat() && o->Resultat()->EstErreur());
  }

  // The served base's services: the identifier of its proxy list from the
  // own list of interlocutor 1, which carries it, then a settings-file
  // service of the base on that list, for the caller's own number.
  TGUID LListeBase;
  ASSERT_NO_THROW(LListeBase =
                      LClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  auto LFichiers = LClient.Service<IServiceFichierParametreUtilisateur>(1, LListeBase);
  {
    bool LConnecte = false, LInexistant = false;
    IPtr<IResultat> r;
    ASSERT_NO_THROW(r = LFichiers->SupprimerFichierParametreUtilisateur(
                        Serveur.NumeroUtilisateur, PCV_KIV, LConnecte, LInexistant));
    EXPECT_FALSE(r);
    EXPECT_TRUE(LConnecte);
    EXPECT_TRUE(LInexistant);
  }
  // Another user's file: the refusal reaches the caller, the file stays.
  {
    const fs::path LFichier = VersUtf8(
        CheminFichierUtil(DepuisUtf8(LBase.string()), 0, Serveur.NumeroAutreUtilisateur, PCV_KIV));
    fs::create_directories(LFichier.parent_path());
    std::ofstream(LFichier) << "reglages";
    bool LConnecte = false, LInexistant = false;
    try {
      LFichiers->SupprimerFichierParametreUtilisateur(Serveur.NumeroAutreUtilisateur, PCV_KIV,
                                                      LConnecte, LInexistant);
      ADD_FAILURE() << "suppression acceptée";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(u"refusé"), UString::npos) << VersUtf8(e.Message());
    }
    EXPECT_TRUE(fs::exists(LFichier));
  }
  // A list the server does not hold reaches nothing.
  {
    bool LConnecte = false, LInexistant = false;
    EXPECT_THROW(LClient.Service<IServiceFichierParametreUtilisateur>(1, NouveauGUID())
                     ->SupprimerFichierParametreUtilisateur(Serveur.NumeroUtilisateur, PCV_KIV,
                                                            LConnecte, LInexistant),
                 Exception);
  }

  // The stop: the client is told, the program ends well and frees its locks.
  Serveur.Signaler(SIGTERM);
  std::vector<uint8_t> LAvis;
  ASSERT_TRUE(LClient.Attendre(CM_DECONNEXION, LAvis, 60000));
  ASSERT_FALSE(LAvis.empty());
  EXPECT_EQ(LAvis[0], MDA_ArretFonctionServeur);
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  EXPECT_TRUE(VerrousLibres());

  // A second start opens the same base: nothing new is created.
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  EXPECT_FALSE(Serveur.DemanderPresence().empty());
  const std::string LJournal = essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  // Each start of the server is recorded.
  size_t LRedemarrages = 0;
  for (size_t p = LJournal.find("\tHIST\t0\tRedémarrage du serveur\n"); p != std::string::npos;
       p = LJournal.find("\tHIST\t0\tRedémarrage du serveur\n", p + 1))
    ++LRedemarrages;
  EXPECT_EQ(LRedemarrages, 2u) << LJournal;
  const std::string LCreation = "\tHIST\t0\tCréation de la base " + LBase.string();
  const size_t c = LJournal.find(LCreation);
  EXPECT_NE(c, std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find(LCreation, c + 1), std::string::npos) << LJournal;
  EXPECT_NE(LJournal.find("\tHIST\t0\tOuverture de la base " + LBase.string()), std::string::npos)
      << LJournal;
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

}  // namespace
}  // namespace tessaron
