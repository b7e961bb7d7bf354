// The seam's whole-transfer helpers and descriptor owner, and the test file
// system: counts, injected failures, the durable model behind a power cut, and
// the walk over every call of a scenario.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {
namespace systeme_fichiers_test {

using essai::ParcourirPannes;
using essai::TPanne;
using essai::TSystemeFichiersEssai;
using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::HasSubstr;

// O_TRUNC empties an existing file at the open itself, before any write.
constexpr int CreationEcriture = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;

// fcntl fails on a closed number. The kernel hands out the lowest free number, so the answer
// speaks of the old descriptor as long as nothing has been opened since its close.
bool DescripteurOuvert(int ADescripteur) {
  return ::fcntl(ADescripteur, F_GETFD) != -1;
}

// Opens, writes, optionally synchronises, closes; false at the first failure.
bool EcrireFichier(const std::string& AChemin, const std::string& AContenu, bool ASynchroniser,
                   int ADrapeaux = CreationEcriture) {
  // The owner closes the descriptor on the early returns. On the full path Fermer is called by
  // hand, because its result is part of the answer.
  TDescripteurFichier d(SystemeFichiers().Ouvrir(AChemin, ADrapeaux, 0644));
  if (!d.Valide() || !EcrireTout(d.Get(), AContenu.data(), AContenu.size())) return false;
  if (ASynchroniser && SystemeFichiers().Synchroniser(d.Get()) != 0) return false;
  return d.Fermer() == 0;
}

// Replaces ADossier/ANom through a temporary file renamed over it; the two
// flags leave out a synchronisation, as faulty code would.
struct TRemplacement {
  // Without it the new name can become durable before the bytes, and a cut then leaves an empty
  // file under it.
  bool SynchroniserFichier = true;
  // Without it a cut can lose the rename itself, and the old file comes back.
  bool SynchroniserDossier = true;
};
bool Remplacer(const std::string& ADossier, const std::string& ANom, const std::string& AContenu,
               TRemplacement AEtapes = {}) {
  const std::string LTemporaire = ADossier + "/" + ANom + ".tmp";
  // The order matters: content made durable under the temporary name, then the rename, then the
  // folder that records the rename.
  if (!EcrireFichier(LTemporaire, AContenu, AEtapes.SynchroniserFichier)) return false;
  // Both names are in the same folder, and rename swaps the name in one step: a reader finds the
  // old file or the new one, not a mix.
  if (SystemeFichiers().Renommer(LTemporaire, ADossier + "/" + ANom) != 0) return false;
  return !AEtapes.SynchroniserDossier || SystemeFichiers().SynchroniserDossier(ADossier) == 0;
}

// Reads through the standard stream and not through the seam, so looking at a result adds no call
// to the counts and meets no injected failure. A file that cannot be opened gives "".
std::string Contenu(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Everything under ARacine: "folder/" -> "", "link" -> "-> target", file -> content.
std::map<std::string, std::string> Arbre(const std::string& ARacine) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> r;
  for (const auto& x : fs::recursive_directory_iterator(ARacine)) {
    const std::string n = x.path().lexically_relative(ARacine).string();
    // Tested before is_directory, which follows links: a link to a folder would otherwise be
    // listed as a folder.
    if (x.is_symlink())
      r[n] = "-> " + fs::read_symlink(x.path()).string();
    else if (x.is_directory())
      r[n + "/"] = "";
    else
      r[n] = Contenu(x.path().string());
  }
  return r;
}

// A file system that hands out its transfers in pieces of two bytes after an
// interruption, or ends them as told.
class TSystemeMorceaux : public TSystemeFichiersPosix {
 public:
  // What becomes of a call that is not interrupted: Morceaux passes it on for two bytes at most,
  // Zero reports that nothing moved, Erreur fails with ENOSPC.
  enum class TMode { Morceaux, Zero, Erreur };
  explicit TSystemeMorceaux(TMode AMode) : FMode(AMode) {}
  // Moving 16 bytes this way takes 8 transfers, each preceded by an interruption, so 16 calls.
  ssize_t Ecrire(int ADescripteur, const void* ATampon, size_t ATaille) override {
    if (ssize_t r; Intervenir(r)) return r;
    return TSystemeFichiersPosix::Ecrire(ADescripteur, ATampon, std::min<size_t>(ATaille, 2));
  }
  ssize_t Lire(int ADescripteur, void* ATampon, size_t ATaille) override {
    if (ssize_t r; Intervenir(r)) return r;
    return TSystemeFichiersPosix::Lire(ADescripteur, ATampon, std::min<size_t>(ATaille, 2));
  }

 private:
  // Decides the fate of one call, write or read alike. On true, AResultat is what the caller must
  // return, with errno set when it is -1; on false it is left unset and the real call goes ahead.
  bool Intervenir(ssize_t& AResultat) {
    // The counter starts at 0 and is shared by writes and reads: calls 1, 3, 5 are interrupted,
    // calls 2, 4, 6 follow the mode.
    if (FAppels++ % 2 == 0) {  // every other call is interrupted
      errno = EINTR;
      AResultat = -1;
      return true;
    }
    if (FMode == TMode::Zero) {
      AResultat = 0;
      return true;
    }
    if (FMode == TMode::Erreur) {
      errno = ENOSPC;
      AResultat = -1;
      return true;
    }
    return false;
  }
  TMode FMode;
  int FAppels = 0;
};

// Gives each test its own folder and a test file system watching it. FSysteme is not put in the
// seam here: a test that wants its calls counted or refused installs it with
// TSubstitutionSystemeFichiers.
class SystemeFichiersTest : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // Comes after the base SetUp, which prepares the folder to watch.
    FSysteme.Surveiller(Chemin());
  }
  std::map<std::string, std::string> ArbreEssai() const { return Arbre(Chemin()); }

  TSystemeFichiersEssai FSysteme;
};

// --- Whole transfers and the descriptor owner --------------------------------

TEST_F(SystemeFichiersTest, TransfertsEntiersMalgreMorceauxEtInterruptions) {
  const std::string LTexte = "0123456789abcdef";
  {
    // The block keeps the substitution to the write alone.
    TSystemeMorceaux LMorceaux(TSystemeMorceaux::TMode::Morceaux);
    TSubstitutionSystemeFichiers s(LMorceaux);
    ASSERT_TRUE(EcrireFichier(Chemin("f"), LTexte, false));
  }
  EXPECT_EQ(Lire("f"), LTexte);

  // Declared before the descriptor owner below, so it is destroyed after it: the owner's close
  // still finds this file system in place.
  TSystemeMorceaux LMorceaux(TSystemeMorceaux::TMode::Morceaux);
  TSubstitutionSystemeFichiers s(LMorceaux);
  TDescripteurFichier d(SystemeFichiers().Ouvrir(Chemin("f"), O_RDONLY | O_CLOEXEC));
  std::string LLu(LTexte.size(), '\0');
  ASSERT_TRUE(LireTout(d.Get(), LLu.data(), LLu.size()));
  EXPECT_EQ(LLu, LTexte);
  // The interrupted call leaves EINTR and the end of the file sets no errno, so the EIO expected
  // below is put there by LireTout itself.
  errno = 0;
  char c;
  EXPECT_FALSE(LireTout(d.Get(), &c, 1)) << "the file ends first";
  EXPECT_EQ(errno, EIO);
}

TEST_F(SystemeFichiersTest, TransfertsEntiersEnEchec) {
  struct TCas {
    const char* Nom;
    TSystemeMorceaux::TMode Mode;
    int Erreur;
  };
  // Each helper meets two calls here: the first is interrupted and tried again, the second ends
  // the transfer. A count of 0 carries no errno, so the helper supplies EIO; a real error such as
  // ENOSPC comes back unchanged.
  for (const TCas& c : {TCas{"a call moving nothing", TSystemeMorceaux::TMode::Zero, EIO},
                        TCas{"a call failing", TSystemeMorceaux::TMode::Erreur, ENOSPC}}) {
    SCOPED_TRACE(c.Nom);
    // Seven bytes for a read of four: the failed read cannot be blamed on a file that is too
    // short.
    Ecrire("f", "contenu");
    TSystemeMorceaux LMorceaux(c.Mode);
    TSubstitutionSystemeFichiers s(LMorceaux);
    TDescripteurFichier d(SystemeFichiers().Ouvrir(Chemin("f"), O_RDWR | O_CLOEXEC));
    char t[4] = {};
    errno = 0;
    EXPECT_FALSE(EcrireTout(d.Get(), "abcd", 4));
    EXPECT_EQ(errno, c.Erreur);
    errno = 0;
    EXPECT_FALSE(LireTout(d.Get(), t, 4));
    EXPECT_EQ(errno, c.Erreur);
  }
}

TEST_F(SystemeFichiersTest, FichierEntierLuJusquASaFin) {
  // Beyond one buffer, in pieces and through interruptions.
  std::string LGrand(200000, '\0');
  // 23 shares no factor with a power of two, so consecutive blocks of such a size start on
  // different letters, and a repeated or swapped block would show.
  for (size_t i = 0; i < LGrand.size(); ++i) LGrand[i] = static_cast<char>('a' + i % 23);
  Ecrire("grand", LGrand);
  // Not empty at first, to show that the content read replaces the old text and is not added to
  // it.
  std::string LLu = "restes";
  ASSERT_TRUE(LireFichierEntier(Chemin("grand"), LLu));
  EXPECT_EQ(LLu, LGrand);
  {
    Ecrire("petit", "0123456789");
    TSystemeMorceaux LMorceaux(TSystemeMorceaux::TMode::Morceaux);
    TSubstitutionSystemeFichiers s(LMorceaux);
    ASSERT_TRUE(LireFichierEntier(Chemin("petit"), LLu));
    EXPECT_EQ(LLu, "0123456789");
  }
  // A file of the kernel tells no size: read to its end all the same.
  ASSERT_TRUE(LireFichierEntier("/proc/self/status", LLu));
  // The size reported under /proc is 0, so a read bounded by it would find nothing here.
  EXPECT_NE(LLu.find("TracerPid:"), std::string::npos);
}

TEST_F(SystemeFichiersTest, FichierEntierEnEchec) {
  std::string LLu = "restes";
  errno = 0;
  EXPECT_FALSE(LireFichierEntier(Chemin("absent"), LLu));
  EXPECT_EQ(errno, ENOENT);
  // The output is emptied even when the open fails, so the caller cannot take the old text for the
  // file's content.
  EXPECT_EQ(LLu, "");

  Ecrire("f", std::string(100000, 'x'));
  TSubstitutionSystemeFichiers s(FSysteme);
  FSysteme.RemettreAZero();
  // Whatever the first read brings, a second is needed, if only to see the end of the file: the
  // failure falls after real data has been read.
  FSysteme.EchouerAppel(TOperationFichier::Lecture, 2, EIO);
  LLu = "restes";
  errno = 0;
  EXPECT_FALSE(LireFichierEntier(Chemin("f"), LLu));
  EXPECT_EQ(errno, EIO) << "kept across the close";
  EXPECT_EQ(LLu, "") << "nothing half read";
  // The failing path closes the descriptor too, and once.
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Fermeture), 1u);
}

TEST_F(SystemeFichiersTest, DescripteurFermeUneFoisParSonDernierProprietaire) {
  TSubstitutionSystemeFichiers s(FSysteme);
  auto Ouvrir = [&] {
    return SystemeFichiers().Ouvrir(Chemin(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  };
  // Kept outside the block to ask the kernel about the number once its owners are gone.
  int LBrut;
  {
    TDescripteurFichier a(Ouvrir());
    LBrut = a.Get();
    // The move empties a, whose destructor then has nothing to close.
    TDescripteurFichier b(std::move(a));
    EXPECT_FALSE(a.Valide());
    TDescripteurFichier c(Ouvrir());
    const int LAutre = c.Get();
    c = std::move(b);  // closes what c held
    EXPECT_FALSE(DescripteurOuvert(LAutre));
    EXPECT_EQ(c.Get(), LBrut);
    EXPECT_EQ(FSysteme.Appels(TOperationFichier::Fermeture), 1u);
  }
  EXPECT_FALSE(DescripteurOuvert(LBrut));
  // Two opens, two closes, though three owners were destroyed: a and b, moved from, made no call.
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Fermeture), 2u);

  FSysteme.RemettreAZero();
  int LLache;
  {
    TDescripteurFichier d(Ouvrir());
    // Lacher gives up the number, so the destructor of d makes no close and the caller must see to
    // it.
    LLache = d.Lacher();
  }
  EXPECT_TRUE(DescripteurOuvert(LLache)) << "a released descriptor stays open";
  TDescripteurFichier e;
  e.Prendre(LLache);
  // Ouvrir runs before Prendre, while LLache is still open, so the new descriptor cannot get the
  // same number; if it did, the check below would find that number open.
  e.Prendre(Ouvrir());
  EXPECT_FALSE(DescripteurOuvert(LLache)) << "taking another closes the one held";
  // Counted while e still holds its second descriptor: the one close is that of LLache.
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Fermeture), 1u);
}

TEST_F(SystemeFichiersTest, DescripteurRendLeResultatDeLaFermeture) {
  TSubstitutionSystemeFichiers s(FSysteme);
  TDescripteurFichier d;
  EXPECT_EQ(d.Fermer(), 0) << "nothing to close";
  d.Prendre(SystemeFichiers().Ouvrir(Chemin(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const int LBrut = d.Get();
  // The Fermer on the empty owner made no call to the system, so the coming close is the first, as
  // the count at the end confirms.
  FSysteme.EchouerAppel(TOperationFichier::Fermeture, 1, EIO);
  errno = 0;
  EXPECT_EQ(d.Fermer(), -1);
  EXPECT_EQ(errno, EIO);
  // The owner must forget the number even when the close fails: closing it again could hit a file
  // opened meanwhile under the same number.
  EXPECT_FALSE(d.Valide());
  EXPECT_FALSE(DescripteurOuvert(LBrut)) << "a failed close frees the descriptor, as on Linux";
  EXPECT_EQ(d.Fermer(), 0) << "never closed twice";
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Fermeture), 1u);
}

// --- Counts and failures -----------------------------------------------------

TEST_F(SystemeFichiersTest, CompteLesAppelsParGenre) {
  TSubstitutionSystemeFichiers s(FSysteme);
  {
    // The owner closes at the end of the block, which gives one of the two closes counted below.
    TDescripteurFichier d(SystemeFichiers().Ouvrir(Chemin("f"), CreationEcriture, 0644));
    ASSERT_TRUE(EcrireTout(d.Get(), "abc", 3));
    struct stat e;
    ASSERT_EQ(SystemeFichiers().EtatOuvert(d.Get(), &e), 0);
    ASSERT_EQ(SystemeFichiers().Synchroniser(d.Get()), 0);
  }
  ASSERT_EQ(SystemeFichiers().SynchroniserDossier(Chemin()), 0);  // open, fsync, close
  ASSERT_EQ(SystemeFichiers().Renommer(Chemin("f"), Chemin("g")), 0);
  struct stat e;
  EXPECT_EQ(SystemeFichiers().EtatChemin(Chemin("f"), &e), -1)
      << "failures of the system count too";

  // The ten calls in order: open, write, fstat, fsync, close, then open, fsync, close for the
  // folder, then rename and stat. Both ways of asking for a state count as Etat, and the rename is
  // call 9.
  const std::map<TOperationFichier, uint64_t> LAttendus = {
      {TOperationFichier::Ouverture, 2}, {TOperationFichier::Ecriture, 1},
      {TOperationFichier::Etat, 2},      {TOperationFichier::Synchronisation, 2},
      {TOperationFichier::Fermeture, 2}, {TOperationFichier::Renommage, 1}};
  // Goes through every kind and not just the table, so a kind absent from it must have been
  // counted zero times.
  for (int i = 0; i < NombreOperationsFichier; ++i) {
    const auto g = static_cast<TOperationFichier>(i);
    const auto it = LAttendus.find(g);
    EXPECT_EQ(FSysteme.Appels(g), it == LAttendus.end() ? 0u : it->second)
        << essai::NomOperation(g);
  }
  EXPECT_EQ(FSysteme.Appels(), 10u);
  ASSERT_EQ(FSysteme.Journal().size(), 10u);
  // Calls are numbered from 1: this is the first open.
  EXPECT_THAT(FSysteme.DescriptionAppel(1), HasSubstr(Chemin("f")));
  EXPECT_THAT(FSysteme.DescriptionAppel(9), HasSubstr("rename"));

  FSysteme.RemettreAZero();
  EXPECT_EQ(FSysteme.Appels(), 0u);
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Ouverture), 0u);
  EXPECT_TRUE(FSysteme.Journal().empty());
}

TEST_F(SystemeFichiersTest, EchoueLAppelChoisi) {
  // Calls: 1 open, 2-4 writes "ab" "cd" "ef", 5 fsync, 6 close.
  struct TCas {
    const char* Nom;
    std::function<void(TSystemeFichiersEssai&)> Armer;
    // One word for each call. Call 1 is left out, since it must succeed for the others to have a
    // descriptor.
    const char* Resultats;  // of calls 2 to 6
    const char* Contenu;
    TOperationFichier Genre;
    // Its place among all calls, not among those of its kind: the third write is call 4, after the
    // open and two writes.
    uint64_t Numero;  // of the first failed call
  };
  const TCas LCas[] = {
      {"third call", [](auto& f) { f.EchouerAppel(3, ENOSPC); }, "ok ENOSPC ok ok ok", "abef",
       TOperationFichier::Ecriture, 3},
      {"third write", [](auto& f) { f.EchouerAppel(TOperationFichier::Ecriture, 3, EIO); },
       "ok ok EIO ok ok", "abcd", TOperationFichier::Ecriture, 4},
      {"first fsync", [](auto& f) { f.EchouerAppel(TOperationFichier::Synchronisation, 1, EIO); },
       "ok ok ok EIO ok", "abcdef", TOperationFichier::Synchronisation, 5},
      {"every write from the second",
       [](auto& f) { f.EchouerDesAppel(TOperationFichier::Ecriture, 2, EROFS); },
       "ok EROFS EROFS ok ok", "ab", TOperationFichier::Ecriture, 3},
      {"every call from the fourth", [](auto& f) { f.EchouerDesAppel(4, EIO); },
       "ok ok EIO EIO EIO", "abcd", TOperationFichier::Ecriture, 4},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Starts the numbering again at 1, so Numero means the same in each case.
    FSysteme.RemettreAZero();
    TSubstitutionSystemeFichiers s(FSysteme);
    c.Armer(FSysteme);
    // A bare number without an owner, so that the close is an ordinary call 6 whose result is
    // noted like the others.
    const int d = SystemeFichiers().Ouvrir(Chemin("f"), CreationEcriture, 0644);
    ASSERT_GE(d, 0);
    std::string LResultats;
    auto Noter = [&](bool AReussi) {
      // strerrorname_np is glibc's: it gives the name of the constant, such as "ENOSPC", which
      // keeps the expected results readable.
      LResultats +=
          (LResultats.empty() ? "" : " ") + std::string(AReussi ? "ok" : strerrorname_np(errno));
    };
    // Goes on after a failure, which tells a single failure from a lasting one. A refused write
    // adds nothing and the next one lands in its place: with call 3 refused, "ab" then "ef" give
    // "abef".
    for (const char* LMorceau : {"ab", "cd", "ef"})
      Noter(SystemeFichiers().Ecrire(d, LMorceau, 2) == 2);
    Noter(SystemeFichiers().Synchroniser(d) == 0);
    Noter(SystemeFichiers().Fermer(d) == 0);
    // Holds in the last case too, where the close itself reports EIO.
    EXPECT_FALSE(DescripteurOuvert(d));
    EXPECT_EQ(LResultats, c.Resultats);
    EXPECT_EQ(Lire("f"), c.Contenu);
    ASSERT_TRUE(FSysteme.AppelEchoue());
    EXPECT_EQ(FSysteme.GenreEchoue(), c.Genre);
    // When several calls fail, the first is the one kept: with every write refused from the
    // second, calls 3 and 4 fail and 3 is reported.
    EXPECT_EQ(FSysteme.NumeroEchoue(), c.Numero);
    EXPECT_EQ(FSysteme.DescriptionEchec(), FSysteme.DescriptionAppel(c.Numero));
    // Writes and fsync receive a descriptor, yet their description names the path it was opened
    // with.
    EXPECT_THAT(FSysteme.DescriptionEchec(), HasSubstr(Chemin("f")));
  }
}

TEST_F(SystemeFichiersTest, EcritureCourteAvantLEchec) {
  TSubstitutionSystemeFichiers s(FSysteme);
  TDescripteurFichier d(SystemeFichiers().Ouvrir(Chemin("f"), CreationEcriture, 0644));
  // The 1 counts from here, not from the open, which is already call 1: the call chosen is the
  // write, call 2. With true it moves half of its 6 bytes, and the error waits for the next write,
  // call 3, which EcrireTout makes to finish the transfer.
  FSysteme.EchouerAppel(1, ENOSPC, true);
  errno = 0;
  EXPECT_FALSE(EcrireTout(d.Get(), "abcdef", 6));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(Lire("f"), "abc") << "half written, then the next write fails";
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Ecriture), 2u);
  EXPECT_EQ(FSysteme.NumeroEchoue(), 3u);
}

TEST_F(SystemeFichiersTest, CompteDepuisPlusieursFils) {
  TSubstitutionSystemeFichiers s(FSysteme);
  // Run by two threads at once, 200 calls each: an update lost between them would leave fewer than
  // 400 in the count or in the journal.
  auto Boucle = [&] {
    struct stat e;
    for (int i = 0; i < 200; ++i) SystemeFichiers().EtatChemin(Chemin(), &e);
  };
  std::thread t(Boucle);
  Boucle();
  t.join();
  EXPECT_EQ(FSysteme.Appels(TOperationFichier::Etat), 400u);
  EXPECT_EQ(FSysteme.Journal().size(), 400u);
}

// --- The durable model -------------------------------------------------------

TEST_F(SystemeFichiersTest, CoupureGardeCeQuiEstSynchronise) {
  // Starting tree: a = "A", d/b = "B"; AActions run after watching starts.
  using TArbre = std::map<std::string, std::string>;
  struct TCas {
    const char* Nom;
    // A plain function pointer is enough: the lambdas of the table capture nothing and are given
    // the folder.
    void (*Actions)(const std::string& ARacine);
    TArbre Attendu;
  };
  const TArbre LDepart = {{"a", "A"}, {"d/", ""}, {"d/b", "B"}};
  // Builds an expected tree from the starting one, since whatever was not made durable goes back
  // to it; entries are set first, then removed.
  auto Avec = [&](TArbre AChangements, std::vector<std::string> AEnleves = {}) {
    TArbre r = LDepart;
    for (auto& [n, c] : AChangements) r[n] = c;
    for (const auto& n : AEnleves) r.erase(n);
    return r;
  };
  const TCas LCas[] = {
      {"unsynchronised rewrite", [](const std::string& r) { EcrireFichier(r + "/a", "A2", false); },
       LDepart},
      {"content as of the last fsync",
       [](const std::string& r) {
         EcrireFichier(r + "/a", "A2", true);
         // The file now holds "A2X", but the last fsync saw "A2", and that is what comes back.
         EcrireFichier(r + "/a", "X", false, O_WRONLY | O_APPEND | O_CLOEXEC);
       },
       Avec({{"a", "A2"}})},
      {"new file synchronised, its folder not",
       [](const std::string& r) { EcrireFichier(r + "/c", "C", true); }, LDepart},
      {"new file in a synchronised folder, its content not",
       [](const std::string& r) {
         // Synchronising the folder makes the name durable, not the bytes: the file comes back
         // empty.
         EcrireFichier(r + "/c", "C", false);
         SystemeFichiers().SynchroniserDossier(r);
       },
       Avec({{"c", ""}})},
      {"new file and folder synchronised",
       [](const std::string& r) {
         EcrireFichier(r + "/c", "C", true);
         SystemeFichiers().SynchroniserDossier(r);
       },
       Avec({{"c", "C"}})},
      {"unlink, folder not synchronised",
       [](const std::string& r) { SystemeFichiers().Supprimer(r + "/a"); }, LDepart},
      {"unlink, folder synchronised",
       [](const std::string& r) {
         SystemeFichiers().Supprimer(r + "/a");
         SystemeFichiers().SynchroniserDossier(r);
       },
       Avec({}, {"a"})},
      {"unlinked inode number given to a new file",
       [](const std::string& r) {
         // The file system may give the freed inode number to one of the new files. A model going
         // by that number alone would take their synchronised "C" for the content of a, which must
         // come back as "A". The new names vanish, their folder not being synchronised.
         SystemeFichiers().Supprimer(r + "/a");
         for (const char* n : {"/c", "/e"}) EcrireFichier(r + n, "C", true);
       },
       LDepart},
      {"move synchronised in its new folder only",
       [](const std::string& r) {
         // The removal from d is not synchronised, so the old name is still durable there and the
         // file comes back under both, d/b and b.
         SystemeFichiers().Renommer(r + "/d/b", r + "/b");
         SystemeFichiers().SynchroniserDossier(r);
       },
       Avec({{"b", "B"}})},
      {"new folder durable at once",
       [](const std::string& r) {
         // The root is not synchronised in this case, yet n survives: the model takes the creation
         // of a folder as durable at once. The file inside still needs its own fsync and that of
         // n.
         SystemeFichiers().CreerDossier(r + "/n", 0755);
         EcrireFichier(r + "/n/f", "F", true);
         SystemeFichiers().SynchroniserDossier(r + "/n");
       },
       Avec({{"n/", ""}, {"n/f", "F"}})},
      {"symbolic link",
       [](const std::string& r) {
         // The target comes first, then the name. Nothing is synchronised on the link itself: its
         // folder is enough.
         SystemeFichiers().CreerLien("a", r + "/l");
         SystemeFichiers().SynchroniserDossier(r);
       },
       Avec({{"l", "-> a"}})},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case starts from the same tree. Surveiller comes after the two files are written, so
    // they belong to the durable start although nothing synchronised them.
    TSystemeFichiersEssai::ViderDossierEssai(Chemin());
    Ecrire("a", "A");
    Ecrire("d/b", "B");
    FSysteme.Surveiller(Chemin());
    {
      TSubstitutionSystemeFichiers s(FSysteme);
      c.Actions(Chemin());
    }
    // Puts the real folder back to what the model holds as durable; the comparison then reads it
    // from the disk.
    FSysteme.AppliquerCoupure();
    EXPECT_EQ(ArbreEssai(), c.Attendu);
  }
}

TEST_F(SystemeFichiersTest, RienNePasseApresLaCoupure) {
  Ecrire("a", "A");
  // Watching starts again here so that a counts as durable: SetUp began it when the file was not
  // there yet.
  FSysteme.Surveiller(Chemin());
  TSubstitutionSystemeFichiers s(FSysteme);
  // One more call goes through, the open below, and the power is out as soon as it is done.
  FSysteme.CouperCourantApres(1);
  EXPECT_FALSE(FSysteme.CourantCoupe());
  const int d = SystemeFichiers().Ouvrir(Chemin("a"), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(d, 0);
  EXPECT_TRUE(FSysteme.CourantCoupe());

  errno = 0;
  EXPECT_EQ(SystemeFichiers().Ecrire(d, "x", 1), -1);
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(SystemeFichiers().Renommer(Chemin("a"), Chemin("b")), -1);
  EXPECT_EQ(SystemeFichiers().Ouvrir(Chemin("c"), CreationEcriture, 0644), -1);
  EXPECT_EQ(ArbreEssai(), (std::map<std::string, std::string>{{"a", "A"}}))
      << "refused calls do nothing";
  EXPECT_FALSE(FSysteme.AppelEchoue()) << "the cut is no injected failure";

  // Brings the folder back to its durable state and ends the outage as well, so later calls pass
  // again.
  FSysteme.AppliquerCoupure();
  EXPECT_FALSE(FSysteme.CourantCoupe());
  EXPECT_EQ(SystemeFichiers().Fermer(d), 0) << "a descriptor from before the cut closes";
  EXPECT_FALSE(DescripteurOuvert(d));
  EXPECT_TRUE(EcrireFichier(Chemin("c"), "C", true)) << "the power is back";
}

TEST_F(SystemeFichiersTest, FermerApresLaCoupureLibereLeDescripteur) {
  TSubstitutionSystemeFichiers s(FSysteme);
  const int d = SystemeFichiers().Ouvrir(Chemin(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(d, 0);
  // With 0 the very next call is refused. The close reports EIO like the others but must still
  // free the number, or a walk over many cuts would pile up open descriptors.
  FSysteme.CouperCourantApres(0);
  errno = 0;
  EXPECT_EQ(SystemeFichiers().Fermer(d), -1);
  EXPECT_EQ(errno, EIO);
  EXPECT_FALSE(DescripteurOuvert(d));
}

// --- The walk over every call ------------------------------------------------

TEST_F(SystemeFichiersTest, RemplacementParRenommageSurvitAChaquePanne) {
  for (const essai::TOptionsPannes LOptions :
       {essai::TOptionsPannes{}, essai::TOptionsPannes{ENOSPC, true, true, true}}) {
    SCOPED_TRACE(strerrorname_np(LOptions.Erreur));
    // Takes a preparation, a scenario that tells whether it succeeded, and a check that receives
    // the fault and that answer. The check runs after each fault, so the preparation has to put
    // the old content back in "base".
    ParcourirPannes(
        FSysteme, [&] { Ecrire("base", "ancien"); },
        [&] { return Remplacer(Chemin(), "base", "nouveau"); },
        [&](const TPanne& p, bool AReussi) {
          // A reported success must hold even after a power cut. The run without a fault is held
          // to the same, so a scenario that wrongly reports failure there cannot slip into the
          // looser branch, where either version is accepted but neither an empty nor a mixed file.
          if (AReussi || p.Aucune()) {
            EXPECT_EQ(Lire("base"), "nouveau");
          } else {
            EXPECT_THAT(Lire("base"), AnyOf(Eq("ancien"), Eq("nouveau")));
          }
        },
        LOptions);
  }
}

// The shared replacement: at every fault the file is whole, old or new,
// and a reported failure leaves nothing beside it (a power cut may).
TEST_F(SystemeFichiersTest, RemplacerFichierSurvitAChaquePanneSansRienLaisser) {
  for (const essai::TOptionsPannes LOptions :
       {essai::TOptionsPannes{}, essai::TOptionsPannes{ENOSPC, true, true, true}}) {
    SCOPED_TRACE(strerrorname_np(LOptions.Erreur));
    ParcourirPannes(
        FSysteme, [&] { Ecrire("base", "ancien"); },
        [&] {
          // RemplacerFichier returns 0 or an errno value; the walk wants a success flag.
          return RemplacerFichier(Chemin() + "/base", 0600, std::string_view("nouveau")) == 0;
        },
        [&](const TPanne& p, bool AReussi) {
          if (AReussi || p.Aucune()) {
            EXPECT_EQ(Lire("base"), "nouveau");
          } else {
            EXPECT_THAT(Lire("base"), AnyOf(Eq("ancien"), Eq("nouveau")));
          }
          // After a failed call the program still runs and can remove its temporary file, so
          // "base" must be alone in the folder. A cut gives it no such chance.
          if (!p.Coupure()) {
            EXPECT_EQ(ArbreEssai().size(), 1u) << p.Texte();
          }
        },
        LOptions);
  }
}

TEST_F(SystemeFichiersTest, RemplacerFichierRendLErreurEtGardeLAncien) {
  Ecrire("base", "ancien");
  const std::string LBase = Chemin() + "/base";
  // The writer's failure comes back as its errno.
  EXPECT_EQ(RemplacerFichier(LBase, 0600,
                             [](int d) {
                               // Bytes go out before the writer gives up, so the failure strikes a
                               // new file already begun. errno is set last, just before the false,
                               // so that no other call can change it.
                               EcrireTout(d, "moitié", 6);
                               errno = EPIPE;
                               return false;
                             }),
            EPIPE);
  // The old content is intact and no other name is left: the file begun was removed.
  EXPECT_EQ(ArbreEssai(), (std::map<std::string, std::string>{{"base", "ancien"}}));
  // A folder that does not exist.
  EXPECT_EQ(RemplacerFichier(Chemin() + "/absent/base", 0600, std::string_view("x")), ENOENT);
  // The new file's mode, less the umask; a link at the name is replaced,
  // not followed.
  EXPECT_EQ(RemplacerFichier(LBase, 0640, std::string_view("nouveau")), 0);
  struct stat e;
  ASSERT_EQ(::stat(LBase.c_str(), &e), 0);
  // umask can be read only by setting it, so it is set to 0 and put back at once.
  const mode_t LMasque = ::umask(0);
  ::umask(LMasque);
  // A mask of 022 leaves 0640 as it is, a mask of 077 brings it down to 0600.
  EXPECT_EQ(e.st_mode & 0777, 0640 & ~LMasque);
  Ecrire("cible", "intacte");
  ASSERT_EQ(::symlink("cible", (Chemin() + "/lien").c_str()), 0);
  EXPECT_EQ(RemplacerFichier(Chemin() + "/lien", 0600, std::string_view("remplacé")), 0);
  // Arbre would show a link as "-> cible": "lien" is now a file of its own, and "cible" shows that
  // nothing was written through the link.
  EXPECT_EQ(ArbreEssai(), (std::map<std::string, std::string>{
                              {"base", "nouveau"}, {"cible", "intacte"}, {"lien", "remplacé"}}));
}

TEST_F(SystemeFichiersTest, RemplacementFautifEstTrouve) {
  struct TCas {
    const char* Nom;
    TRemplacement Etapes;
    const char* Reste;  // what a cut after the last call leaves
  };
  // Without the fsync of the file, the durable new name leads to empty content; without that of
  // the folder, the rename is lost and the old file returns.
  for (const TCas& c : {TCas{"no fsync of the file", {false, true}, ""},
                        TCas{"no fsync of the folder", {true, false}, "ancien"}}) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::pair<TPanne, std::string>> LPerdus;  // runs that reported success and lost it
    ParcourirPannes(
        FSysteme, [&] { Ecrire("base", "ancien"); },
        [&] { return Remplacer(Chemin(), "base", "nouveau", c.Etapes); },
        [&](const TPanne& p, bool AReussi) {
          // A run that reported failure may keep the old file; what counts here is a success that
          // the disk contradicts.
          if (AReussi && Lire("base") != "nouveau") LPerdus.emplace_back(p, Lire("base"));
        });
    ASSERT_FALSE(LPerdus.empty());
    // Without a cut the loss cannot be seen, since the kernel serves data not yet synchronised to
    // any reader: each fault recorded must be a power cut.
    for (const auto& [p, LReste] : LPerdus) EXPECT_TRUE(p.Coupure()) << p.Texte();
    // The last loss recorded is at the cut after the final call, where Appel equals Appels: each
    // step had succeeded, and Reste is what was really durable.
    EXPECT_EQ(LPerdus.back().first.Appel, LPerdus.back().first.Appels);
    EXPECT_EQ(LPerdus.back().second, c.Reste);
  }
}

// The walk below runs inside an expected-failure block, which sees no local
// variable.
TSystemeFichiersEssai* GSystemeParcours = nullptr;
// Texts of the faults in the order they were met. It outlives the test, which therefore clears it
// first.
std::vector<std::string> GParcours;

// The scenario returns nothing here, and the check receives the fault alone, with no success flag.
void ParcourirEnEchouantALaDeuxiemeCoupure() {
  ParcourirPannes(
      *GSystemeParcours, [] {},
      [] {
        EcrireFichier(GSystemeParcours->Racine() + "/f", "F", true);
      },  // open, write, fsync, close
      [](const TPanne& p) {
        GParcours.push_back(p.Texte());
        // Fails in a single run, the cut after call 2. Without the Coupure test the run where call
        // 2 is refused would fail as well, and the caller accepts exactly one failure.
        EXPECT_FALSE(p.Coupure() && p.Appel == 2) << "checked";
      });
}

TEST_F(SystemeFichiersTest, ParcoursVoitChaqueAppelEtNommeLaPanne) {
  GSystemeParcours = &FSysteme;
  GParcours.clear();
  // Passes if the walk gives exactly one non-fatal failure whose text names the fault. The walk
  // must also go on after it, as the cuts after calls 3 and 4 in the list below show.
  EXPECT_NONFATAL_FAILURE(ParcourirEnEchouantALaDeuxiemeCoupure(),
                          "power cut after call 2 of 4 (write(");
  // Nine runs for four calls: one without a fault, four with a refused call, four with a cut after
  // a call.
  EXPECT_THAT(
      GParcours,
      ::testing::ElementsAre(
          "no fault", HasSubstr("call 1 of 4 (open("), HasSubstr("call 2 of 4 (write("),
          HasSubstr("call 3 of 4 (fsync("), HasSubstr("call 4 of 4 (close("),
          HasSubstr("power cut after call 1 of 4"), HasSubstr("power cut after call 2 of 4"),
          HasSubstr("power cut after call 3 of 4"), HasSubstr("power cut after call 4 of 4")));
  // FSysteme goes with the fixture, so the global must not keep pointing at it.
  GSystemeParcours = nullptr;
}

}  // namespace systeme_fichiers_test
}  // namespace tessaron
