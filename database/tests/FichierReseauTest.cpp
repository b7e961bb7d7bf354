// Network file: the sharing of the open modes between processes and within
// one, creation, replacement, copy, retry, moves and deletions refused while
// the file is held, the replacement through a temporary file, the modes and
// owners that files keep or take, and names that are symbolic links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "database/CustomNetTable.h"
#include "database/FichierReseau.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/CvRegistry.h"

namespace tessaron {
namespace {

using essai::DossierEssai;
using essai::TDetenteur;
using ::testing::HasSubstr;

// Each value here indexes the sharing table below directly, as KMatrice[LPremier][LSecond]. The
// rows and columns of the table must therefore follow the numeric values of the enumeration, while
// the order of this list only sets the order in which the pairs are tried.
constexpr TypeModeOuvertureFichier KModes[] = {GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture,
                                               GOF_LectureEcritureExclusive,
                                               GOF_LectureSeuleExclusive};

// Whether a second open succeeds (column) while a first one holds the file
// (row), as the Windows sharing rules decide: the second's access must be
// shared by the first, and the first's access by the second.
constexpr bool KMatrice[5][5] = {
    // Aucun  LS     LE     LEX    LSX
    {true, true, false, false, true},     // GOF_Aucun
    {true, true, true, false, true},      // GOF_LectureSeule
    {false, true, false, false, false},   // GOF_LectureEcriture
    {false, false, false, false, false},  // GOF_LectureEcritureExclusive
    {true, true, false, false, true},     // GOF_LectureSeuleExclusive
};

// The two false arguments ask neither to create nor to replace. A missing file therefore ends in
// EFCreateError, and a sharing conflict in EFOpenError.
IPtr<TFichierReseau> Ouvrir(const UString& ANom, TypeModeOuvertureFichier AMode,
                            bool ARetenter = false) {
  return TFichierReseau::CreerFichier(ANom, AMode, {}, false, false, ARetenter);
}

// Fixture that gives each test its own folder and short retry settings. Its helpers probe whether
// a file can be opened, read modes without following or after following links, and replay the full
// write of a base.
class FichierReseau : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The retry settings are static and so shared by the whole process. They are kept here and put
    // back in TearDown, because several tests set their own and would otherwise change the tests
    // that run after them.
    FAnciens = TFichierReseau::GetParametresRetentative();
    // Number of attempts, then the pause between two of them in milliseconds.
    TFichierReseau::SetParametresRetentative({3, 10});
  }
  void TearDown() override {
    TFichierReseau::SetParametresRetentative(FAnciens);
    DossierEssai::TearDown();
  }

  // Whether an open in AMode succeeds now; a refusal must give the sharing message.
  bool PeutOuvrir(const UString& ANom, TypeModeOuvertureFichier AMode) {
    try {
      // The returned pointer is a temporary that dies at the end of this statement, so the probe
      // releases the file at once and does not disturb the next probe. An EFCreateError is not
      // caught below: a missing file fails the test instead of passing for a sharing refusal.
      Ouvrir(ANom, AMode);
      return true;
    } catch (const EFOpenError& e) {
      EXPECT_THAT(VersUtf8(e.Message()),
                  HasSubstr("Le fichier est utilisé par un autre processus"));
      return false;
    }
  }

  struct stat Etat(const std::string& ANom) const {
    struct stat e {};
    EXPECT_EQ(::stat(Chemin(ANom).c_str(), &e), 0) << ANom;
    return e;
  }
  // The mask drops the file type bits and keeps the permissions with the setuid, setgid and sticky
  // bits: a regular file whose st_mode is 0100640 gives 0640.
  mode_t Mode(const std::string& ANom) const { return Etat(ANom).st_mode & 07777; }
  bool EstUnLien(const std::string& ANom) const {
    struct stat e {};
    // lstat looks at the name itself, where the stat of Etat follows a link to its target. A link
    // whose target is missing still counts as a link.
    return ::lstat(Chemin(ANom).c_str(), &e) == 0 && S_ISLNK(e.st_mode);
  }

  // The full write of a base, as its container makes it: the new content
  // written beside the open file's name, then put in its place.
  void RemplacerComme(TFichierReseau& AOuvert, const std::string& AContenu) {
    // GetNomFichier gives the resolved name when the base was opened through a link, so the
    // temporary file lands beside the real file and not beside the link.
    auto LTemp =
        TFichierReseau::CreerTemporaire(AOuvert.GetNomFichier() + u".tmp", AOuvert.GetMode(), {});
    LTemp->GetFlux()->WriteBuffer(AContenu.data(), static_cast<int64_t>(AContenu.size()));
    // Passing the open file tells the replacement that this holder is the caller's own; without
    // it, the caller's open would count as another one and the replacement would be refused. LTemp
    // is released on return, while AOuvert stays with the caller.
    LTemp->RemplacerFichier(AOuvert.GetNomFichier(), &AOuvert);
  }

  TParametresRetentative FAnciens;
};

TEST_F(FichierReseau, DeuxProcessusRespectentLaMatriceDePartage) {
  Ecrire("base.kiv", "contenu");
  const UString LNom = CheminU("base.kiv");
  for (auto LPremier : KModes) {
    TDetenteur LDetenteur(LNom, LPremier);
    ASSERT_TRUE(LDetenteur.Ouvert()) << int(LPremier);
    // The row is the mode held by the other process and the column the mode tried here. For
    // example, with GOF_LectureSeule held, GOF_LectureEcriture must open, since that cell is true.
    for (auto LSecond : KModes)
      EXPECT_EQ(PeutOuvrir(LNom, LSecond), KMatrice[LPremier][LSecond])
          << "held in " << int(LPremier) << ", opened in " << int(LSecond);
    LDetenteur.Liberer();
    // The locks go with the process.
    EXPECT_TRUE(PeutOuvrir(LNom, GOF_LectureEcritureExclusive));
  }
}

// The same table is checked with both opens in one process. This needs its own test because
// classic POSIX record locks do not conflict between two opens of the same process.
TEST_F(FichierReseau, DeuxOuverturesDuMemeProcessusRespectentLaMatrice) {
  Ecrire("base.kiv", "contenu");
  const UString LNom = CheminU("base.kiv");
  for (auto LPremier : KModes) {
    // The first open lives for one turn of the loop, so it is released before the next mode is
    // tried.
    IPtr<TFichierReseau> LPremiere = Ouvrir(LNom, LPremier);
    for (auto LSecond : KModes)
      EXPECT_EQ(PeutOuvrir(LNom, LSecond), KMatrice[LPremier][LSecond])
          << "held in " << int(LPremier) << ", opened in " << int(LSecond);
  }
  // Several readers that share reading and writing, and one writer among them.
  auto a = Ouvrir(LNom, GOF_LectureSeule), b = Ouvrir(LNom, GOF_LectureSeule);
  // Both readers share writing, so a writer may join them. A second writer is then refused because
  // of the first writer, not the readers, as its success after the reset shows while a and b are
  // still open.
  auto c = Ouvrir(LNom, GOF_LectureEcriture);
  EXPECT_FALSE(PeutOuvrir(LNom, GOF_LectureEcriture));
  c.reset();
  EXPECT_TRUE(PeutOuvrir(LNom, GOF_LectureEcriture));
}

TEST_F(FichierReseau, LOuvertureExclusiveExclutSousConcurrence) {
  // Processes that increment a counter in the file while holding it
  // exclusively lose no increment: two never hold it at once.
  Ecrire("compteur", std::string(4, '\0'));
  const UString LNom = CheminU("compteur");
  // Six processes make 150 tries each, 900 in all. The opens are made without retry, so a try that
  // meets another holder is skipped and the final count is usually not known in advance.
  constexpr int KProcessus = 6, KTours = 150;
  std::vector<std::pair<pid_t, int>> LEnfants;
  for (int i = 0; i < KProcessus; ++i) {
    int t[2];
    ASSERT_EQ(::pipe(t), 0);
    pid_t p = ::fork();
    if (p == 0) {
      int32_t LReussis = 0;
      for (int k = 0; k < KTours; ++k) {
        try {
          // The two modes take turns and each refuses both itself and the other in the table, so
          // whichever a process gets, it is alone with the file. The file is released at the end
          // of the try block, before the next turn.
          auto f = Ouvrir(LNom, k % 2 ? GOF_LectureEcritureExclusive : GOF_LectureEcriture);
          int32_t v = 0;
          f->GetFormatter()->LireLongInt(v);
          // The read moved the position past the four bytes. Without going back to the start, the
          // new value would be appended and the counter itself would never change.
          f->GetFlux()->SetPosition(0);
          f->GetFormatter()->EcrireLongInt(v + 1);
          ++LReussis;
        } catch (const EFOpenError&) {
        }
      }
      (void)!::write(t[1], &LReussis, sizeof LReussis);
      ::_exit(0);
    }
    ::close(t[1]);
    // The parent keeps only the read end. It closes the write end before the next fork, so no
    // later child inherits it, and a child that dies without writing gives an end of file below
    // instead of an endless wait.
    LEnfants.emplace_back(p, t[0]);
  }
  int32_t LTotal = 0;
  for (auto [p, t] : LEnfants) {
    int32_t n = 0;
    EXPECT_EQ(::read(t, &n, sizeof n), ssize_t(sizeof n));
    ::close(t);
    ::waitpid(p, nullptr, 0);
    LTotal += n;
  }
  std::string LContenu = Lire("compteur");
  // Four bytes, as at the start, show that the increments were written over one another and not
  // appended.
  ASSERT_EQ(LContenu.size(), 4u);
  int32_t LCompteur;
  std::memcpy(&LCompteur, LContenu.data(), 4);
  // Guards against an empty success: if no process ever got the file, both sides of the next
  // comparison would be zero.
  EXPECT_GT(LTotal, 0);
  EXPECT_EQ(LCompteur, LTotal);
}

TEST_F(FichierReseau, LecturesEtEcrituresPassentParLeFormateur) {
  const UString LNom = CheminU("dossier/sous dossier/base.kiv");
  {
    // Neither of the two parent folders exists yet, and creation must make both along with the
    // file.
    auto f = TFichierReseau::CreerFichier(LNom, GOF_LectureEcriture, {}, true, false, false);
    EXPECT_EQ(f->GetNomFichier(), LNom);
    EXPECT_EQ(f->GetFormatter()->GetEncodage(), ENC_UTF8);
    // The network file answers this query with its own formatter, not with a copy: the next lines
    // check that both pointers are the same object, so what is written through one goes to the
    // same stream as the other.
    auto LFormateur = Supports<IBinaryFormatter>(f);
    ASSERT_TRUE(LFormateur);
    EXPECT_EQ(LFormateur.get(), static_cast<IBinaryFormatter*>(f->GetFormatter()));
    EXPECT_TRUE(Supports<IFormatter>(f));
    LFormateur->EcrireString(u"élève");
    LFormateur->EcrireLongInt(42);
    // The formatter's queries are answered by the network file.
    EXPECT_TRUE(Supports<IBinaryFormatter>(LFormateur));
  }
  EXPECT_TRUE(Existe("dossier/sous dossier"));
  auto f = Ouvrir(LNom, GOF_LectureSeule);
  UString s;
  int32_t n = 0;
  f->GetFormatter()->LireString(s);
  f->GetFormatter()->LireLongInt(n);
  EXPECT_EQ(s, u"élève");
  EXPECT_EQ(n, 42);
  // A read-only mode cannot write.
  EXPECT_THROW(f->GetFormatter()->EcrireLongInt(1), EWriteError);
}

TEST_F(FichierReseau, FichierAbsentSansCreationEstRefuse) {
  const UString LNom = CheminU("absent.kiv");
  try {
    Ouvrir(LNom, GOF_LectureSeule);
    // Reached only if the open did not throw.
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + LNom);
  }
  // The refused open must not leave an empty file under the name.
  EXPECT_FALSE(Existe("absent.kiv"));
  // A folder that cannot be created: a file has its name.
  Ecrire("fichier", "x");
  EXPECT_THROW(TFichierReseau::CreerFichier(CheminU("fichier/base.kiv"), GOF_LectureEcriture, {},
                                            true, false, false),
               EFCreateError);
}

TEST_F(FichierReseau, RemplacerVideLeFichierEtGardeLAncienSiUnAutreLeTient) {
  Ecrire("base.kiv", "ancien contenu");
  const UString LNom = CheminU("base.kiv");
  {
    // A reader shares writing, so a plain open for writing would succeed beside it. Replacing is
    // stricter: even this hold is enough to refuse it, and the old content must survive.
    TDetenteur LDetenteur(LNom, GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    // Windows refuses to move a file that another process holds: so do we.
    EXPECT_THROW(TFichierReseau::CreerFichier(LNom, GOF_LectureEcriture, {}, true, true, false),
                 EFCreateError);
    EXPECT_EQ(Lire("base.kiv"), "ancien contenu");
  }
  {
    auto f = TFichierReseau::CreerFichier(LNom, GOF_LectureEcriture, {}, true, true, false);
    EXPECT_EQ(f->GetFlux()->GetSize(), 0);
    f->GetFormatter()->EcrireLongInt(7);
  }
  // One integer of four bytes is left out of a file that held fourteen, so the old content was
  // dropped and not just partly overwritten.
  EXPECT_EQ(Lire("base.kiv").size(), 4u);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(FichierReseau, LesEssaisSontBornesEtEspaces) {
  Ecrire("base.kiv", "x");
  const UString LNom = CheminU("base.kiv");
  TDetenteur LDetenteur(LNom, GOF_LectureEcritureExclusive);
  ASSERT_TRUE(LDetenteur.Ouvert());
  // Four attempts 25 ms apart, hence the 75 ms expected below. Only a lower bound is checked,
  // since a loaded machine can take longer.
  TFichierReseau::SetParametresRetentative({4, 25});
  // The clock starts once the holder is in place, so the time it takes to start is not counted as
  // waiting.
  auto LDebut = std::chrono::steady_clock::now();
  EXPECT_THROW(Ouvrir(LNom, GOF_LectureSeule, true), EFOpenError);
  // Three pauses between four attempts.
  EXPECT_GE(std::chrono::steady_clock::now() - LDebut, std::chrono::milliseconds(75));
}

TEST_F(FichierReseau, UnEssaiRepeteReussitQuandLeFichierEstLibere) {
  Ecrire("base.kiv", "x");
  const UString LNom = CheminU("base.kiv");
  TDetenteur LDetenteur(LNom, GOF_LectureEcritureExclusive);
  ASSERT_TRUE(LDetenteur.Ouvert());
  EXPECT_THROW(Ouvrir(LNom, GOF_LectureSeule), EFOpenError) << "no retry without ARetenter";
  // A thousand attempts 5 ms apart leave about five seconds of waiting, far more than the 50 ms
  // after which the other thread releases the file.
  TFichierReseau::SetParametresRetentative({1000, 5});
  std::thread LLiberation([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    LDetenteur.Liberer();
  });
  EXPECT_NO_THROW(Ouvrir(LNom, GOF_LectureSeule, true));
  // Destroying a thread that was not joined ends the program. The expectation above does not leave
  // the test on failure, so this line is reached in either case.
  LLiberation.join();
}

TEST_F(FichierReseau, CopieReprendLeContenuEtLaClasse) {
  TMemoryStream* LMemoire = new TMemoryStream;
  auto LSource = Nouveau<TFichierReseau>(
      LMemoire, TBinaryFormatterClass::De<TBinaryFormatterWithSize>(), true);
  // Writing leaves the stream at position 10, yet the copy must hold all ten bytes: it is taken
  // from the start of the source, not from its current position.
  LMemoire->WriteBuffer("0123456789", 10);
  EXPECT_FALSE(LSource->EstAccessible()) << "a memory stream is no file";
  auto LCopie = TFichierReseau::CreerCopie(LSource.get(), {}, CheminU("copie.kiv"),
                                           GOF_LectureEcriture, true, true, false);
  // The call names no formatter class, so the copy takes that of its source; the next line checks
  // that the formatter in use was really built from it.
  EXPECT_EQ(LCopie->GetClasseFormatter(), TBinaryFormatterClass::De<TBinaryFormatterWithSize>());
  EXPECT_EQ(LCopie->GetFormatter()->Classe().Nom, std::u16string_view(u"TBinaryFormatterWithSize"));
  // The first copy is closed before its content is read and before the empty copy further down
  // replaces the same file.
  LCopie.reset();
  EXPECT_EQ(Lire("copie.kiv"), "0123456789");
  // An empty source gives an empty copy.
  auto LVide = Nouveau<TFichierReseau>(new TMemoryStream, TBinaryFormatterClass{}, true);
  TFichierReseau::CreerCopie(LVide.get(), {}, CheminU("copie.kiv"), GOF_LectureEcriture, true, true,
                             false);
  EXPECT_EQ(Lire("copie.kiv"), "");
}

TEST_F(FichierReseau, EstAccessibleTantQueLeFichierExiste) {
  Ecrire("base.kiv", "x");
  auto f = Ouvrir(CheminU("base.kiv"), GOF_LectureSeule);
  EXPECT_TRUE(f->EstAccessible());
  // Removed behind the network file's back.
  ASSERT_EQ(::unlink(Chemin("base.kiv").c_str()), 0);
  // The open descriptor outlives the unlink on POSIX systems, so a false answer here means that
  // the name on disk is checked and not just the open stream.
  EXPECT_FALSE(f->EstAccessible());
}

TEST_F(FichierReseau, DeplacerEtSupprimerSontRefusesTantQuUnAutreTientLeFichier) {
  Ecrire("base.kiv", "x");
  Ecrire("autre.kiv", "y");
  const UString LNom = CheminU("base.kiv");
  {
    TDetenteur LDetenteur(LNom, GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_TRUE(TFichierReseau::EstOuvertAilleurs(LNom));
    // Cleared first, so that the EBUSY found below can only come from the refused move.
    errno = 0;
    EXPECT_FALSE(TFichierReseau::DeplacerFichier(LNom, CheminU("deplace.kiv")));
    EXPECT_EQ(errno, EBUSY);
    EXPECT_FALSE(TFichierReseau::SupprimerFichier(LNom));
    EXPECT_EQ(Lire("base.kiv"), "x");
  }
  EXPECT_FALSE(TFichierReseau::EstOuvertAilleurs(LNom));
  // The move never replaces an existing file.
  EXPECT_FALSE(TFichierReseau::DeplacerFichier(LNom, CheminU("autre.kiv")));
  EXPECT_EQ(Lire("autre.kiv"), "y");
  // The source was left in place by both refusals, so the same file can still be moved once nobody
  // holds it and the target name is free.
  EXPECT_TRUE(TFichierReseau::DeplacerFichier(LNom, CheminU("deplace.kiv")));
  EXPECT_EQ(Lire("deplace.kiv"), "x");
  EXPECT_TRUE(TFichierReseau::SupprimerFichier(CheminU("deplace.kiv")));
  EXPECT_FALSE(Existe("deplace.kiv"));
  // Deleting a file that is not there returns false and does not throw.
  EXPECT_FALSE(TFichierReseau::SupprimerFichier(CheminU("deplace.kiv")));
}

TEST_F(FichierReseau, DeplacerVersUnAutreSystemeDeFichiersCopieEtSynchronise) {
  struct stat a, b;
  // A rename cannot cross file systems, so this path must copy the data and then remove the
  // source. It is only exercised when the device numbers of the two folders differ.
  if (::stat("/dev/shm", &b) != 0 || ::access("/dev/shm", W_OK) != 0 ||
      ::stat(Chemin().c_str(), &a) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system to move to";
  Ecrire("base.kiv", std::string(200000, 'b'));
  // The target lies outside the test folder, so it is removed by hand at the end. The process
  // number keeps runs made at the same time apart.
  const std::string LCible = "/dev/shm/tessaron-essai-" + std::to_string(::getpid()) + ".kiv";
  ASSERT_TRUE(TFichierReseau::DeplacerFichier(CheminU("base.kiv"), DepuisUtf8(LCible)));
  EXPECT_FALSE(Existe("base.kiv"));
  std::ifstream f(LCible, std::ios::binary);
  std::string LContenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(LContenu, std::string(200000, 'b'));
  ::unlink(LCible.c_str());
}

TEST_F(FichierReseau, RemplacementParUnFichierTemporaireSansFenetre) {
  Ecrire("base.kiv", "ancien");
  const UString LNom = CheminU("base.kiv");
  auto LBase = Ouvrir(LNom, GOF_LectureEcriture);

  auto LTemp = TFichierReseau::CreerTemporaire(CheminU("base.kiv.tmp"), GOF_LectureEcriture, {});
  LTemp->GetFlux()->WriteBuffer("nouveau", 7);
  {
    // Another process holding the base keeps it in place.
    TDetenteur LLecteur(LNom, GOF_LectureSeule);
    ASSERT_TRUE(LLecteur.Ouvert());
    // A refused replacement leaves the temporary file usable: the same LTemp is refused twice and
    // then succeeds with its content intact.
    EXPECT_THROW(LTemp->RemplacerFichier(LNom, LBase.get()), EFCreateError);
    EXPECT_EQ(Lire("base.kiv"), "ancien");
  }
  // Without the caller's own open named, that open counts as another one.
  EXPECT_THROW(LTemp->RemplacerFichier(LNom, nullptr), EFCreateError);
  LTemp->RemplacerFichier(LNom, LBase.get());
  // After the replacement this open refers to the old file, which no longer has the name.
  // Releasing it must not take away the hold that LTemp now has on the new one.
  LBase.reset();
  EXPECT_EQ(LTemp->GetNomFichier(), LNom);
  EXPECT_EQ(Lire("base.kiv"), "nouveau");
  EXPECT_FALSE(Existe("base.kiv.tmp"));
  // The new file is held in its mode under its name.
  EXPECT_TRUE(TFichierReseau::EstOuvertAilleurs(LNom));
  TDetenteur LEcrivain(LNom, GOF_LectureEcriture);
  EXPECT_FALSE(LEcrivain.Ouvert());
  TDetenteur LLecteur(LNom, GOF_LectureSeule);
  EXPECT_TRUE(LLecteur.Ouvert());
}

TEST_F(FichierReseau, UnTemporaireRestantEstRemplaceSaufSIlEstTenu) {
  Ecrire("base.kiv.tmp", "reste d'une écriture interrompue");
  const UString LNom = CheminU("base.kiv.tmp");
  {
    TDetenteur LDetenteur(LNom, GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_THROW(TFichierReseau::CreerTemporaire(LNom, GOF_LectureEcriture, {}), EFCreateError);
  }
  // What the interrupted write left is dropped: the new temporary file starts empty.
  auto f = TFichierReseau::CreerTemporaire(LNom, GOF_LectureEcriture, {});
  EXPECT_EQ(f->GetFlux()->GetSize(), 0);
}

// ---------------------------------------------------------------------------
// Modes and owners.

TEST_F(FichierReseau, LeRemplacementGardeLeModeEtLeProprietaireDuFichierRemplace) {
  const UString LNom = CheminU("base.kiv");
  for (mode_t LMode : {0600, 0640, 0644, 0660}) {
    Ecrire("base.kiv", "ancien");
    // chmod sets the exact mode, where a creation mode would be cut by the process mask.
    ASSERT_EQ(::chmod(Chemin("base.kiv").c_str(), LMode), 0);
    {
      auto LBase = Ouvrir(LNom, GOF_LectureEcriture);
      auto LTemp = TFichierReseau::CreerTemporaire(LNom + u".tmp", GOF_LectureEcriture, {});
      EXPECT_EQ(Mode("base.kiv.tmp"), 0600u) << "private while it is written";
      LTemp->GetFlux()->WriteBuffer("nouveau", 7);
      LTemp->RemplacerFichier(LNom, LBase.get());
    }
    EXPECT_EQ(Lire("base.kiv"), "nouveau");
    EXPECT_EQ(Mode("base.kiv"), LMode) << std::oct << LMode;
    // Emptied by a creation that replaces it: the mode stays too.
    TFichierReseau::CreerFichier(LNom, GOF_LectureEcriture, {}, true, true, false);
    EXPECT_EQ(Lire("base.kiv"), "");
    EXPECT_EQ(Mode("base.kiv"), LMode) << std::oct << LMode;
  }
  // The mode checks above have already run at this point; only the part on owners is left out.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  Ecrire("base.kiv", "ancien");
  ASSERT_EQ(::chown(Chemin("base.kiv").c_str(), 65534, 65534), 0);
  {
    auto LBase = Ouvrir(LNom, GOF_LectureEcriture);
    RemplacerComme(*LBase, "nouveau");
  }
  // The temporary file is created by root, so it carries this owner only if the replacement hands
  // it over.
  EXPECT_EQ(Etat("base.kiv").st_uid, 65534u);
  EXPECT_EQ(Etat("base.kiv").st_gid, 65534u);
}

// The rights of the file in place are given to the new file before its data
// is synced; another process changes them meanwhile: the new file takes
// those found under the guard.
TEST_F(FichierReseau, UnModeChangePendantLaSynchronisationEstCeluiQueGardeLeRemplacement) {
  Ecrire("base.kiv", "ancien");
  ASSERT_EQ(::chmod(Chemin("base.kiv").c_str(), 0600), 0);
  const UString LNom = CheminU("base.kiv");
  // Stands in for the file system during the replacement and changes the mode of the base just
  // before the first sync, as another process could. Change stays true afterwards, so the mode is
  // altered once.
  struct TSystemeChangeantLeMode : TSystemeFichiersPosix {
    std::string Cible;
    bool Change = false;
    int Synchroniser(int ADescripteur) override {
      if (!Change) Change = ::chmod(Cible.c_str(), 0640) == 0;
      return TSystemeFichiersPosix::Synchroniser(ADescripteur);
    }
  } LSysteme;
  LSysteme.Cible = Chemin("base.kiv");
  auto LBase = Ouvrir(LNom, GOF_LectureEcriture);
  auto LTemp = TFichierReseau::CreerTemporaire(LNom + u".tmp", GOF_LectureEcriture, {});
  LTemp->GetFlux()->WriteBuffer("nouveau", 7);
  {
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    LTemp->RemplacerFichier(LNom, LBase.get());
  }
  // Without this, a replacement that never synced, or a chmod that failed, would leave the
  // scenario untested.
  ASSERT_TRUE(LSysteme.Change);
  EXPECT_EQ(Lire("base.kiv"), "nouveau");
  // A replacement that read the mode only once, before the sync, would leave 0600 here.
  EXPECT_EQ(Mode("base.kiv"), 0640u);
}

TEST_F(FichierReseau, UnProprietaireQuOnNePeutDonnerNArretePasLeRemplacement) {
  Ecrire("base.kiv", "ancien");
  ASSERT_EQ(::chmod(Chemin("base.kiv").c_str(), 0640), 0);
  const UString LNom = CheminU("base.kiv");
  essai::TSystemeFichiersEssai LSysteme;
  struct TCas {
    int Erreur;
    bool Remplace;
  };
  // EPERM is the refusal of giving a file away: the mode is still given. Any
  // other failure stops the replacement.
  for (const TCas c : {TCas{EPERM, true}, TCas{EIO, false}}) {
    auto LBase = Ouvrir(LNom, GOF_LectureEcriture);
    auto LTemp = TFichierReseau::CreerTemporaire(LNom + u".tmp", GOF_LectureEcriture, {});
    LTemp->GetFlux()->WriteBuffer("nouveau", 7);
    // Installed after the opens, so that only the calls of the replacement meet the arranged
    // failure. The same LSysteme serves both cases, hence the reset before a new failure is set.
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    LSysteme.RemettreAZero();
    LSysteme.EchouerAppel(TOperationFichier::Droits, 1, c.Erreur);
    if (c.Remplace) {
      LTemp->RemplacerFichier(LNom, LBase.get());
      EXPECT_EQ(Lire("base.kiv"), "nouveau");
      EXPECT_EQ(Mode("base.kiv"), 0640u);
    } else {
      EXPECT_THROW(LTemp->RemplacerFichier(LNom, LBase.get()), EFCreateError);
      EXPECT_EQ(Lire("base.kiv"), "nouveau") << "the former replacement stays";
    }
    // Confirms that the arranged failure was really met, and that it struck the change of owner
    // and not another call.
    EXPECT_TRUE(LSysteme.AppelEchoue());
    EXPECT_THAT(LSysteme.DescriptionEchec(), HasSubstr("fchown"));
  }
}

TEST_F(FichierReseau, LesNouveauxFichiersSontPrivesSaufReglage) {
  struct TCas {
    std::optional<int32_t> Reglage;
    mode_t Mode;
  };
  // The case without a setting comes first: a value cannot be removed.
  const TCas LCas[] = {
      {std::nullopt, 0600}, {0640, 0640}, {0660, 0660},
      {0600, 0600},         {0400, 0600},  // the owner could not write the base
      {01777, 0600},        {-1, 0600},
  };
  ::umask(022);
  // The mask 022 set above would turn a creation mode of 0660 into 0640, so the 0660 case passes
  // only if the mode is set explicitly. Values that cannot be used, such as -1 or 01777, fall back
  // to 0600.
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Reglage ? std::to_string(*c.Reglage) : "no setting");
    {
      TRegistry r(HKEY_LOCAL_MACHINE);
      ASSERT_TRUE(r.OpenKey(CKeyReglagesBase, true));
      // The value stays in the registry from one turn to the next, so only the first case runs
      // without it.
      if (c.Reglage) r.WriteInteger(u"ModeNouvellesBases", *c.Reglage);
    }
    // Files left by the previous turn would keep their former mode when replaced, so each turn
    // starts without them.
    std::filesystem::remove_all(Chemin("b"));
    EXPECT_EQ(TFichierReseau::ModeNouveauxFichiers(), c.Mode);
    // Created empty, put in the place of no file, copied from memory.
    TFichierReseau::CreerFichier(CheminU("b/creee.kiv"), GOF_LectureEcriture, {}, true, false,
                                 false);
    EXPECT_EQ(Mode("b/creee.kiv"), c.Mode);
    auto LTemp =
        TFichierReseau::CreerTemporaire(CheminU("b/ecrite.kiv.tmp"), GOF_LectureEcriture, {});
    // No file has this name yet, so there is no mode to inherit and the setting decides.
    LTemp->RemplacerFichier(CheminU("b/ecrite.kiv"), nullptr);
    EXPECT_EQ(Mode("b/ecrite.kiv"), c.Mode);
    // A memory stream has no mode to pass on, unlike a source that is a file, so the copy also
    // takes the setting.
    auto LMemoire = Nouveau<TFichierReseau>(new TMemoryStream, TBinaryFormatterClass{}, true);
    TFichierReseau::CreerCopie(LMemoire.get(), {}, CheminU("b/copie.kiv"), GOF_LectureEcriture,
                               true, true, false);
    EXPECT_EQ(Mode("b/copie.kiv"), c.Mode);
  }
  // A value that is no number is no setting.
  TRegistry r(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(r.OpenKey(CKeyReglagesBase, true));
  r.WriteString(u"ModeNouvellesBases", u"0640");
  EXPECT_EQ(TFichierReseau::ModeNouveauxFichiers(), 0600u);
}

TEST_F(FichierReseau, UneCopieDeFichierPrendLeModeDeSaSourceEtNEstPlaceQueComplete) {
  Ecrire("source.kiv", "0123456789");
  // The source has 0644 and the former copy 0600, so the mode found at the end tells which one was
  // followed: the source wins over the file being replaced.
  ASSERT_EQ(::chmod(Chemin("source.kiv").c_str(), 0644), 0);
  Ecrire("copie.kiv", "ancienne copie");
  ASSERT_EQ(::chmod(Chemin("copie.kiv").c_str(), 0600), 0);
  auto LSource = Ouvrir(CheminU("source.kiv"), GOF_LectureSeule);
  {
    // Held elsewhere, the former copy stays whole and nothing is left beside it.
    TDetenteur LDetenteur(CheminU("copie.kiv"), GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_THROW(TFichierReseau::CreerCopie(LSource.get(), {}, CheminU("copie.kiv"),
                                            GOF_LectureEcriture, true, true, false),
                 EFCreateError);
    EXPECT_EQ(Lire("copie.kiv"), "ancienne copie");
    EXPECT_FALSE(Existe("copie.kiv.~tmp"));
  }
  auto LCopie = TFichierReseau::CreerCopie(LSource.get(), {}, CheminU("copie.kiv"),
                                           GOF_LectureEcriture, true, true, false);
  EXPECT_EQ(LCopie->GetNomFichier(), CheminU("copie.kiv"));
  // The copy is handed back positioned after its last byte, so a caller that wants to read it must
  // first go back to the start.
  EXPECT_EQ(LCopie->GetFlux()->GetPosition(), 10);
  EXPECT_EQ(Lire("copie.kiv"), "0123456789");
  EXPECT_EQ(Mode("copie.kiv"), 0644u);
  // Held in its mode under its name.
  TDetenteur LEcrivain(CheminU("copie.kiv"), GOF_LectureEcriture);
  EXPECT_FALSE(LEcrivain.Ouvert());
}

// ---------------------------------------------------------------------------
// Symbolic links.

TEST_F(FichierReseau, UnLienResteUnLienEtSaCibleRecoitLeContenu) {
  Ecrire("donnees/base.kiv", "ancien");
  ASSERT_EQ(::chmod(Chemin("donnees/base.kiv").c_str(), 0640), 0);
  // The target is relative and is resolved from the folder of the link, not from the current
  // directory of the process.
  ASSERT_EQ(::symlink("donnees/base.kiv", Chemin("lien.kiv").c_str()), 0);
  const UString LLien = CheminU("lien.kiv");
  {
    auto LBase = Ouvrir(LLien, GOF_LectureEcriture);
    EXPECT_EQ(LBase->GetNomFichier(), CheminU("donnees/base.kiv")) << "resolved at the open";
    // The temporary file is made beside the target and renamed onto it. A rename onto the link's
    // own name would have put a plain file in the place of the link and left the target with its
    // old content.
    RemplacerComme(*LBase, "nouveau");
  }
  EXPECT_TRUE(EstUnLien("lien.kiv"));
  EXPECT_EQ(Lire("donnees/base.kiv"), "nouveau");
  EXPECT_EQ(Mode("donnees/base.kiv"), 0640u);
  EXPECT_FALSE(Existe("lien.kiv.tmp"));
  EXPECT_FALSE(Existe("donnees/base.kiv.tmp"));

  // Each way of replacing the file through the link writes its target.
  TFichierReseau::CreerFichier(LLien, GOF_LectureEcriture, {}, true, true, false);
  EXPECT_TRUE(EstUnLien("lien.kiv"));
  EXPECT_EQ(Lire("donnees/base.kiv"), "");
  auto LMemoire = Nouveau<TFichierReseau>(new TMemoryStream, TBinaryFormatterClass{}, true);
  LMemoire->GetFlux()->WriteBuffer("copie", 5);
  TFichierReseau::CreerCopie(LMemoire.get(), {}, LLien, GOF_LectureEcriture, true, true, false);
  EXPECT_TRUE(EstUnLien("lien.kiv"));
  EXPECT_EQ(Lire("donnees/base.kiv"), "copie");
  auto LTemp =
      TFichierReseau::CreerTemporaire(CheminU("donnees/autre.tmp"), GOF_LectureEcriture, {});
  LTemp->GetFlux()->WriteBuffer("remplace", 8);
  // Passing nullptr works here because nothing holds the target any more: the files returned by
  // the calls above were released at once.
  LTemp->RemplacerFichier(LLien, nullptr);
  EXPECT_TRUE(EstUnLien("lien.kiv"));
  EXPECT_EQ(Lire("donnees/base.kiv"), "remplace");
  // The file takes the resolved name, not the name of the link it was given.
  EXPECT_EQ(LTemp->GetNomFichier(), CheminU("donnees/base.kiv"));
}

}  // namespace
}  // namespace tessaron
