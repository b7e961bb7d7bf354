// The data root and the instance folders: a folder others can write is
// repaired and journalled, one of another user or beyond repair is refused
// with its path; the named lock says a refused permission as such.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/application/ContexteExecution.h"
#include "service/application/DossiersDonnees.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/VerrouNomme.h"

namespace tessaron {
namespace dossiers_donnees_test {

using essai::S;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Folders whose path holds AEtranger seem to belong to another user (the
// tests may run as root); chmod fails with ErreurMode when it is set.
class TSystemeDossiersEssai : public TSystemeFichiersPosix {
 public:
  // Compared with the whole path given to Ouvrir: naming "donnees" does not make
  // "donnees/Serveurs" foreign.
  std::string Etranger;
  int ErreurMode = 0;
  // The file is really opened; the descriptor is merely noted, since EtatOuvert receives a number
  // and no path. If descriptor 7 was the foreign folder and later comes back for another path, the
  // note is reset to -1.
  int Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode) override {
    const int d = TSystemeFichiersPosix::Ouvrir(AChemin, ADrapeaux, AMode);
    // A descriptor number is reused once closed: only the last open counts.
    if (d >= 0 && AChemin == Etranger)
      FDescripteurEtranger = d;
    else if (d == FDescripteurEtranger)
      FDescripteurEtranger = -1;
    return d;
  }
  int EtatOuvert(int ADescripteur, struct stat* AEtat) override {
    const int r = TSystemeFichiersPosix::EtatOuvert(ADescripteur, AEtat);
    // One more than the effective user differs from it whoever runs the tests: root, 0, sees an
    // owner of 1. The other fields stay real, so the rights are those on disk.
    if (r == 0 && ADescripteur == FDescripteurEtranger) AEtat->st_uid = ::geteuid() + 1;
    return r;
  }
  int ChangerModeOuvert(int ADescripteur, mode_t AMode) override {
    // Fails as the system call does, with errno set and -1 returned, and leaves the folder's real
    // rights alone, which the tests then check.
    if (ErreurMode != 0) {
      errno = ErreurMode;
      return -1;
    }
    return TSystemeFichiersPosix::ChangerModeOuvert(ADescripteur, AMode);
  }

 private:
  int FDescripteurEtranger = -1;
};

class DossiersDonnees : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FJournal = Nouveau<essai::TJournalEssai>();
    std::filesystem::create_directories(Chemin(KInstance));
    // Set explicitly because the rights of a newly created folder depend on the umask. Tests thus
    // start from folders that need no repair and spoil those they choose.
    for (const std::string d : {"donnees", "donnees/Serveurs", KInstance}) Droits(d, 0700);
  }
  void TearDown() override {
    // Nothing waits for a journal after the test.
    Journaliser();
    DossierEssai::TearDown();
  }
  // What the settings of AFichier journal when they open.
  void Journaliser(const std::string& AFichier = std::string(KInstance) + "/config.xcfg") {
    // The journal is registered for the length of this call. Tests that need it to be absent rely
    // on that.
    TInscriptionExtensions LInscription(
        IAdminJournalEvenement::IID,
        IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(FJournal.get())));
    JournaliserReparationsDossiersDonnees(CheminU(AFichier));
  }
  mode_t Mode(const std::string& ANom) const {
    struct stat e;
    // The mask keeps the rights and drops the file type. A folder that cannot be examined gives 0,
    // which matches none of the rights expected here.
    return ::stat(Chemin(ANom).c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
  }
  void Droits(const std::string& ANom, mode_t AMode) const {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(::chmod(Chemin(ANom).c_str(), AMode), 0);
  }
  // Empty when the check accepts the folder, else the text of the refusal. An exception of another
  // type goes through and fails the test.
  std::string Message(const std::string& ADossier) const {
    try {
      VerifierDossiersDonnees(DepuisUtf8(Chemin(ADossier)));
    } catch (const EDossierDonnees& e) {
      return S(e.Message());
    }
    return {};
  }
  std::string Evenements() const {
    std::string r;
    for (const UString& e : FJournal->Evenements) r += S(e) + "\n";
    return r;
  }

  static constexpr const char* KInstance = "donnees/Serveurs/Local";
  IPtr<essai::TJournalEssai> FJournal;
};

TEST_F(DossiersDonnees, LesDossiersQueDAutresPeuventModifierSontReparesEtJournalises) {
  // Journalled at once when a journal is registered, else by the first call
  // that finds one (the start-up checks its folders before any journal).
  for (bool LJournalPresent : {true, false}) {
    SCOPED_TRACE(LJournalPresent);
    FJournal->Evenements.clear();
    // 0777 and 0757 both let other users write, the second without the group. The instance folder
    // itself keeps 0700.
    Droits("donnees", 0777);
    Droits("donnees/Serveurs", 0757);
    // Changes nothing on the second pass, where the folder exists already; its rights are spoilt
    // again just below.
    std::filesystem::create_directories(Chemin(KInstance) + "/Bases");
    Droits(std::string(KInstance) + "/Bases", 0777);
    if (LJournalPresent) {
      // Registered until the end of this block, so the events must have been written during the
      // check itself.
      TInscriptionExtensions LInscription(
          IAdminJournalEvenement::IID,
          IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(FJournal.get())));
      EXPECT_EQ(Message(KInstance), "");
    } else {
      EXPECT_EQ(Message(KInstance), "");
      EXPECT_TRUE(FJournal->Evenements.empty());
      // Settings elsewhere (another instance's) do not take them.
      Journaliser("donnees/Serveurs/Autre/config.xcfg");
      EXPECT_TRUE(FJournal->Evenements.empty());
      Journaliser();
    }
    EXPECT_EQ(Mode("donnees"), 0700u);
    EXPECT_EQ(Mode("donnees/Serveurs"), 0700u);
    EXPECT_EQ(Mode(std::string(KInstance) + "/Bases"), 0700u);
    // Three folders had wrong rights: the root, "Serveurs" and "Bases". The instance folder had
    // none to repair and gives no event.
    ASSERT_EQ(FJournal->Evenements.size(), 3u) << Evenements();
    // The blank after the path matters: it tells the root from "donnees/Serveurs", whose path
    // begins the same way.
    EXPECT_THAT(S(FJournal->Evenements[0]),
                AllOf(HasSubstr("Le dossier de données " + Chemin("donnees") + " "),
                      HasSubstr("(droits 0777)"), HasSubstr("ramenés à 0700")));
    EXPECT_THAT(Evenements(), HasSubstr(Chemin("donnees/Serveurs") + " était modifiable"));
    // Journalled once only.
    Journaliser();
    EXPECT_EQ(FJournal->Evenements.size(), 3u);
  }
}

TEST_F(DossiersDonnees, UnDossierRefuseEstNommeEtRienNEstChange) {
  struct TCas {
    const char* Nom;
    std::string Etranger;  // folder of another user
    int ErreurMode;
    std::string Attendu;
  };
  const TCas LCas[] = {
      {"racine d'un autre", Chemin("donnees"), 0,
       "Le dossier de données " + Chemin("donnees") + " appartient à l'utilisateur"},
      {"instance d'un autre", Chemin(KInstance), 0,
       "Le dossier de données " + Chemin(KInstance) + " appartient à l'utilisateur"},
      {"droits figés", "", EPERM,
       "Le dossier de données " + Chemin("donnees") +
           " est modifiable par d'autres utilisateurs (droits 0777) et ses droits ne peuvent "
           "être ramenés à 0700 : permission refusée"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Set again for each case, because a previous one may have repaired the root before being
    // refused further down.
    Droits("donnees", 0777);
    TSystemeDossiersEssai LSysteme;
    LSysteme.Etranger = c.Etranger;
    LSysteme.ErreurMode = c.ErreurMode;
    std::string LMessage;
    {
      // The replacement must end before LSysteme does, hence the inner block; the message is kept
      // outside it.
      TSubstitutionSystemeFichiers LSubstitution(LSysteme);
      LMessage = Message(KInstance);
    }
    EXPECT_THAT(LMessage, HasSubstr(c.Attendu));
    EXPECT_EQ(LMessage.find('\n'), std::string::npos);
    // These are the cases where the root itself is refused, so its rights must be intact. When the
    // instance is the foreign one, nothing is said about the root's.
    if (c.Etranger == Chemin("donnees") || c.ErreurMode != 0) {
      EXPECT_EQ(Mode("donnees"), 0777u);
    }
  }
  // A missing folder is named too.
  EXPECT_THAT(Message("donnees/absent"),
              HasSubstr("Le dossier de données " + Chemin("donnees/absent") + " est inaccessible"));
}

// The parent and the data root are both open to others and must stay so: outside the root, the
// check is limited to the folder it is given.
TEST_F(DossiersDonnees, UnDossierHorsDeLaRacineEstSeulVerifie) {
  Droits("donnees", 0777);
  std::filesystem::create_directories(Chemin("ailleurs/instance"));
  Droits("ailleurs", 0777);
  Droits("ailleurs/instance", 0777);
  EXPECT_EQ(Message("ailleurs/instance"), "");
  EXPECT_EQ(Mode("ailleurs/instance"), 0700u);
  EXPECT_EQ(Mode("ailleurs"), 0777u);
  EXPECT_EQ(Mode("donnees"), 0777u);
}

TEST_F(DossiersDonnees, LeDossierDeDonneesDeLApplicationEstVerifieQuandIlLuiEstDonne) {
  auto i = Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
  IPtr<IContexteExecution> LContexte;
  Droits("donnees", 0777);
  CreerContexteExecutionServeur(*i, u"Lycee", LContexte);
  i->SetRepertoireDonnees(LContexte->GetRepertoire());
  EXPECT_EQ(Mode("donnees"), 0700u);

  TSystemeDossiersEssai LSysteme;
  // The root is back to 0700 by now, so its owner is the sole cause of this refusal.
  LSysteme.Etranger = Chemin("donnees");
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  EXPECT_THROW(i->SetRepertoireDonnees(LContexte->GetRepertoire()), EDossierDonnees);
}

TEST_F(DossiersDonnees, UnDossierDeDonneesQuOnNePeutCreerDitQuelleEcritureManque) {
  auto i = Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
  essai::TSystemeFichiersEssai LSysteme;
  // Folder creation fails from the first attempt on, while other operations work; the message can
  // thus look for the nearest folder that exists.
  LSysteme.EchouerDesAppel(TOperationFichier::CreationDossier, 1, EACCES);
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  std::string LMessage;
  try {
    i->SetRepertoireDonnees(CheminU("donnees/Serveurs/Neuf/"));
  } catch (const EOSError& e) {
    LMessage = S(e.Message());
  }
  // The folder asked for is named as given, with its final slash, and the one needing the write
  // access is its existing parent.
  EXPECT_EQ(LMessage, "Impossible de créer le dossier " + Chemin("donnees/Serveurs/Neuf/") +
                          " : permission refusée (écriture nécessaire sur " +
                          Chemin("donnees/Serveurs") + ")");
  // Several folders missing: the write is needed where the first one goes.
  try {
    // "Neuf" does not exist either, so the folder to open for writing is still "donnees/Serveurs".
    // Should nothing be thrown, LMessage would keep the first text and the comparison would fail.
    i->SetRepertoireDonnees(CheminU("donnees/Serveurs/Neuf/Lycee/"));
  } catch (const EOSError& e) {
    LMessage = S(e.Message());
  }
  EXPECT_EQ(LMessage, "Impossible de créer le dossier " + Chemin("donnees/Serveurs/Neuf/Lycee/") +
                          " : permission refusée (écriture nécessaire sur " +
                          Chemin("donnees/Serveurs") + ")");
}

TEST(TexteErreurFichier, UnePermissionRefuseeDitLAccesNecessaire) {
  struct TCas {
    int Erreur;
    std::string Attendu;
  };
  // The first three get wording that names the access and the path. Other errors keep the system's
  // text, and 0, which names no cause, is given that of EIO.
  const TCas LCas[] = {
      {EACCES, "permission refusée (écriture nécessaire sur /srv/d)"},
      {EPERM, "permission refusée (écriture nécessaire sur /srv/d)"},
      {EROFS, "système de fichiers en lecture seule (écriture impossible sur /srv/d)"},
      {ENOSPC, std::strerror(ENOSPC)},
      {0, std::strerror(EIO)},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Erreur);
    EXPECT_EQ(S(TexteErreurFichier(c.Erreur, u"/srv/d", u"écriture")), c.Attendu);
  }
}

using VerrouNommeAcces = essai::DossierEssai;

TEST_F(VerrouNommeAcces, UnDossierDeVerrousQuOnNePeutCreerDitPourquoi) {
  struct TCas {
    int Erreur;
    std::string Attendu;
  };
  const TCas LCas[] = {
      {EACCES, "permission refusée (écriture nécessaire sur " + Chemin("donnees") + ")"},
      {EROFS,
       "système de fichiers en lecture seule (écriture impossible sur " + Chemin("donnees") + ")"},
  };
  // Must exist so that it is the folder where writing is needed, the lock folder "verrous" going
  // directly inside it.
  std::filesystem::create_directories(Chemin("donnees"));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Erreur);
    essai::TSystemeFichiersEssai LSysteme;
    LSysteme.EchouerDesAppel(TOperationFichier::CreationDossier, 1, c.Erreur);
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    TVerrouNomme LVerrou(u"Global\\Essai");
    std::string LMessage;
    try {
      LVerrou.TenterPrendre();
    } catch (const EVerrouNomme& e) {
      LMessage = S(e.Message());
    }
    // The last condition excludes the system's text for EIO: the real cause must come through. If
    // nothing was thrown the message is empty and the first conditions fail.
    EXPECT_THAT(LMessage, AllOf(HasSubstr("Verrou " + Chemin("donnees/verrous") + " : "),
                                HasSubstr(c.Attendu), Not(HasSubstr("Input/output"))));
  }
}

// A console run as root may take a lock before the server of the data root's
// owner ever ran: the folder and the file it makes, or found from such a run,
// go to that owner, so that his server can lock them too.
TEST_F(VerrouNommeAcces, LesVerrousQueRootFaitDansLaRacineDAutruiLuiReviennent) {
  if (::geteuid() != 0) GTEST_SKIP() << "making files for another owner needs root";
  constexpr uid_t KPersonne = 65534;
  constexpr gid_t KGroupe = 65534;
  const struct {
    const char* Nom;
    bool Laisses;  // folder and file left root's by an earlier run
  } KCas[] = {{"fresh data root", false}, {"root's folder and file left over", true}};
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    // Starts each case without the files of the one before, whose owner and rights would distort
    // the result.
    std::filesystem::remove_all(Chemin("donnees"));
    std::filesystem::create_directories(Chemin("donnees"));
    ASSERT_EQ(::chown(Chemin("donnees").c_str(), KPersonne, KGroupe), 0);
    const std::string LFichier = Chemin("donnees/verrous/Essai");
    if (c.Laisses) {
      // Made by root, so they belong to root at first. The umask may reduce 0770 here, yet the
      // full rights are expected after the lock has been taken.
      ASSERT_EQ(::mkdir(Chemin("donnees/verrous").c_str(), 0770), 0);
      Ecrire("donnees/verrous/Essai", "");
      ::chmod(LFichier.c_str(), 0660);
    }
    {
      // The lock object is gone before the files are examined, so what is checked is what stays on
      // disk.
      TVerrouNomme LVerrou(u"Global\\Essai");
      ASSERT_TRUE(LVerrou.TenterPrendre());
    }
    // The folder and the file are held to the same owner and group but to different rights, the
    // folder needing the execute bits to be entered: 0770 against 0660.
    for (const std::string& f : {Chemin("donnees/verrous"), LFichier}) {
      struct stat e {};
      ASSERT_EQ(::stat(f.c_str(), &e), 0) << f;
      EXPECT_EQ(e.st_uid, KPersonne) << f;
      EXPECT_EQ(e.st_gid, KGroupe) << f;
      EXPECT_EQ(e.st_mode & 07777, S_ISDIR(e.st_mode) ? 0770u : 0660u) << f;
    }
  }
  // Root's own data root keeps root's locks.
  std::filesystem::remove_all(Chemin("donnees"));
  // Created by root and left to it, unlike in the cases above. The owner expected is 0, which
  // shows that the lock files follow the data root's owner and not a fixed user.
  std::filesystem::create_directories(Chemin("donnees"));
  {
    TVerrouNomme LVerrou(u"Global\\Essai");
    ASSERT_TRUE(LVerrou.TenterPrendre());
  }
  struct stat e {};
  ASSERT_EQ(::stat(Chemin("donnees/verrous/Essai").c_str(), &e), 0);
  EXPECT_EQ(e.st_uid, 0u);
}

}  // namespace dossiers_donnees_test
}  // namespace tessaron
