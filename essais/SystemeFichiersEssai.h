// A file system for tests of write paths: it counts the calls of the code
// under test, fails the one chosen, and models what a power cut would keep of
// one folder tree. ParcourirPannes runs a scenario once per call with that
// call failing, then once per call with the power cut right after it; each
// run starts from a watched folder emptied and filled again:
//
//   essai::TSystemeFichiersEssai fs(Chemin());          // the watched folder
//   ParcourirPannes(fs,
//       [&] { Ecrire("base", "ancien"); },                 // starting files
//       [&] { return essai::Reussit([&] { EcrireBase("nouveau"); }); },
//       [&](const essai::TPanne& p, bool ok) {              // after each run
//         if (ok || p.Aucune()) {
//           EXPECT_EQ(Lire("base"), "nouveau");
//         } else {
//           EXPECT_THAT(Lire("base"), AnyOf("ancien", "nouveau"));
//         }
//       });
//
// (Braces around the checks: gcc warns of a dangling else in the macros.)
//
// The durable model. When watching starts, every regular file under the root
// is durable with its content and every folder with its entries. Synchroniser
// of a regular file makes its inode's current content durable; Synchroniser
// of a folder (SynchroniserDossier) makes its current entries (name -> inode)
// durable. Writing, truncating, creating, renaming and unlinking change
// nothing durable by themselves. Folders are simplified: mkdir and rmdir
// through the seam change their parent's durable entries at once. A file the
// model never saw synchronised (among them files written outside the seam) is
// empty after a cut; a file rewritten in place keeps its last synchronised
// content whole (a real disk may tear it: this model is the kinder one there).
// Inodes are known by (st_dev, st_ino); an inode unlinked or renamed over
// through the seam is forgotten, so that its number can come back as a new
// file. Deletions made outside the seam are not seen.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron::essai {

inline const char* NomOperation(TOperationFichier AGenre) {
  switch (AGenre) {
    case TOperationFichier::Ouverture:
      return "Ouverture";
    case TOperationFichier::Lecture:
      return "Lecture";
    case TOperationFichier::Ecriture:
      return "Ecriture";
    case TOperationFichier::Troncature:
      return "Troncature";
    case TOperationFichier::Synchronisation:
      return "Synchronisation";
    case TOperationFichier::Fermeture:
      return "Fermeture";
    case TOperationFichier::Renommage:
      return "Renommage";
    case TOperationFichier::Suppression:
      return "Suppression";
    case TOperationFichier::CreationDossier:
      return "CreationDossier";
    case TOperationFichier::Verrou:
      return "Verrou";
    case TOperationFichier::Etat:
      return "Etat";
    case TOperationFichier::Droits:
      return "Droits";
    case TOperationFichier::Lien:
      return "Lien";
    case TOperationFichier::ListeDossier:
      return "ListeDossier";
    case TOperationFichier::Drapeaux:
      return "Drapeaux";
  }
  return "?";
}

// Counts, fails and models the calls; every operation of the seam is
// overridden. SynchroniserDossier counts as the calls it is made of (open,
// fsync, close). A failed close (injected, or after the cut) still frees the
// descriptor, as on Linux. Thread-safe: one mutex guards counts and model;
// the real calls run outside it (a blocking lock must not stall the others).
class TSystemeFichiersEssai : public TSystemeFichiersPosix {
 public:
  TSystemeFichiersEssai() = default;
  // Watches ARacine at once (see Surveiller).
  explicit TSystemeFichiersEssai(const std::string& ARacine) { Surveiller(ARacine); }
  TSystemeFichiersEssai(const TSystemeFichiersEssai&) = delete;
  TSystemeFichiersEssai& operator=(const TSystemeFichiersEssai&) = delete;

  // --- Counting ---------------------------------------------------------

  // Calls since construction or RemettreAZero, failed ones included.
  uint64_t Appels() const {
    std::lock_guard v(FVerrou);
    return FAppels;
  }
  uint64_t Appels(TOperationFichier AGenre) const {
    std::lock_guard v(FVerrou);
    return FAppelsGenre[Indice(AGenre)];
  }
  // "fsync(5 /tmp/x/base.tmp)" for call ANumero (1-based), for test messages.
  std::string DescriptionAppel(uint64_t ANumero) const {
    std::lock_guard v(FVerrou);
    return ANumero >= 1 && ANumero <= FJournal.size() ? FJournal[ANumero - 1]
                                                      : std::string("(no such call)");
  }
  std::vector<std::string> Journal() const {
    std::lock_guard v(FVerrou);
    return FJournal;
  }
  // Zeroes the counts and the journal, forgets the planned failures, the
  // failure seen and the planned cut. The durable model stays.
  void RemettreAZero() {
    std::lock_guard v(FVerrou);
    FAppels = 0;
    for (auto& n : FAppelsGenre) n = 0;
    FJournal.clear();
    FEchecs.clear();
    FEchec.reset();
    FCoupureApres.reset();
  }

  // --- Failures -----------------------------------------------------------

  // The ANumero-th call from now (1-based, any kind) fails with AErreur and
  // does nothing. With AEcritureCourte, when that call is a write of two
  // bytes or more it writes half of them and the next write fails instead.
  void EchouerAppel(uint64_t ANumero, int AErreur, bool AEcritureCourte = false) {
    std::lock_guard v(FVerrou);
    FEchecs.push_back({std::nullopt, FAppels + ANumero, AErreur, false, AEcritureCourte});
  }
  // The same, counting the calls of AGenre only.
  void EchouerAppel(TOperationFichier AGenre, uint64_t ANumero, int AErreur,
                    bool AEcritureCourte = false) {
    std::lock_guard v(FVerrou);
    FEchecs.push_back(
        {AGenre, FAppelsGenre[Indice(AGenre)] + ANumero, AErreur, false, AEcritureCourte});
  }
  // Every call from the ANumero-th from now fails.
  void EchouerDesAppel(uint64_t ANumero, int AErreur) {
    std::lock_guard v(FVerrou);
    FEchecs.push_back({std::nullopt, FAppels + ANumero, AErreur, true, false});
  }
  void EchouerDesAppel(TOperationFichier AGenre, uint64_t ANumero, int AErreur) {
    std::lock_guard v(FVerrou);
    FEchecs.push_back({AGenre, FAppelsGenre[Indice(AGenre)] + ANumero, AErreur, true, false});
  }
  // Whether an injected failure happened since RemettreAZero; the first one's
  // kind, number (among all calls) and description.
  bool AppelEchoue() const {
    std::lock_guard v(FVerrou);
    return FEchec.has_value();
  }
  TOperationFichier GenreEchoue() const {
    std::lock_guard v(FVerrou);
    return FEchec ? FEchec->Genre : TOperationFichier::Ouverture;
  }
  uint64_t NumeroEchoue() const {
    std::lock_guard v(FVerrou);
    return FEchec ? FEchec->Numero : 0;
  }
  std::string DescriptionEchec() const {
    std::lock_guard v(FVerrou);
    return FEchec ? FEchec->Description : std::string("(no failure)");
  }

  // --- Power cut ----------------------------------------------------------

  // Watches the tree under ARacine (an existing folder): its current state is
  // durable; the power is on.
  void Surveiller(const std::string& ARacine) {
    std::lock_guard v(FVerrou);
    std::error_code e;
    const auto LRacine = std::filesystem::canonical(ARacine, e);
    if (e || !std::filesystem::is_directory(LRacine)) {
      ADD_FAILURE() << "cannot watch " << ARacine << ": not a folder";
      return;
    }
    FRacine = LRacine.string();
    RedemarrerModele();
  }
  const std::string& Racine() const { return FRacine; }

  // After the ANumero-th call from now has completed (at once with 0), every
  // call fails with EIO and does nothing.
  void CouperCourantApres(uint64_t ANumero) {
    std::lock_guard v(FVerrou);
    FCoupureApres = FAppels + ANumero;
  }
  bool CourantCoupe() const {
    std::lock_guard v(FVerrou);
    return FCoupureApres && FAppels >= *FCoupureApres;
  }
  // Rewrites the watched tree on disk as the model says a cut leaves it now
  // (whether or not the power was cut): each folder gets exactly its durable
  // entries, each file its durable content and mode. The model restarts from
  // there and the power comes back. Descriptors opened before may still be
  // closed.
  void AppliquerCoupure() {
    std::lock_guard v(FVerrou);
    FCoupureApres.reset();
    if (FRacine.empty()) return;
    const auto LRacine = FDossiers.find(FIdRacine);
    if (LRacine == FDossiers.end()) return;
    const TDossierModele LDurable = LRacine->second;
    ViderDossierEssai(FRacine);
    std::set<uint64_t> LEnCours{FIdRacine};
    EcrireDurable(FRacine, LDurable, LEnCours);
    RedemarrerModele();
  }

  // --- The operations -----------------------------------------------------

  int Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode = 0) override {
    if (Refuser(TOperationFichier::Ouverture, [&] { return "open(" + AChemin + ")"; })) return -1;
    const int d = TSystemeFichiersPosix::Ouvrir(AChemin, ADrapeaux, AMode);
    if (d >= 0) NoterOuverture(d, AChemin);
    return d;
  }
  int OuvrirDans(int ADossier, const std::string& ANom, int ADrapeaux, mode_t AMode = 0) override {
    if (Refuser(TOperationFichier::Ouverture,
                [&] { return "openat(" + NomDescripteur(ADossier) + ", " + ANom + ")"; }))
      return -1;
    const int d = TSystemeFichiersPosix::OuvrirDans(ADossier, ANom, ADrapeaux, AMode);
    if (d >= 0) {
      std::string LChemin = ANom;
      if (ANom.empty() || ANom[0] != '/') {
        std::lock_guard v(FVerrou);
        const auto it = FDescripteurs.find(ADossier);
        LChemin =
            (it != FDescripteurs.end() ? it->second.Chemin : std::to_string(ADossier)) + "/" + ANom;
      }
      NoterOuverture(d, LChemin);
    }
    return d;
  }
  int Fermer(int ADescripteur) override {
    const bool LRefuse = Refuser(TOperationFichier::Fermeture,
                                 [&] { return "close(" + NomDescripteur(ADescripteur) + ")"; });
    const int e = errno;
    {
      std::lock_guard v(FVerrou);
      FDescripteurs.erase(ADescripteur);
    }
    const int r = TSystemeFichiersPosix::Fermer(ADescripteur);
    if (!LRefuse) return r;
    errno = e;
    return -1;
  }
  ssize_t Lire(int ADescripteur, void* ATampon, size_t ATaille) override {
    if (Refuser(TOperationFichier::Lecture, [&] { return Sur("read", ADescripteur, ATaille); }))
      return -1;
    return TSystemeFichiersPosix::Lire(ADescripteur, ATampon, ATaille);
  }
  ssize_t LireA(int ADescripteur, void* ATampon, size_t ATaille, off_t APosition) override {
    if (Refuser(TOperationFichier::Lecture, [&] { return Sur("pread", ADescripteur, ATaille); }))
      return -1;
    return TSystemeFichiersPosix::LireA(ADescripteur, ATampon, ATaille, APosition);
  }
  ssize_t Ecrire(int ADescripteur, const void* ATampon, size_t ATaille) override {
    if (Refuser(
            TOperationFichier::Ecriture, [&] { return Sur("write", ADescripteur, ATaille); },
            &ATaille))
      return -1;
    return TSystemeFichiersPosix::Ecrire(ADescripteur, ATampon, ATaille);
  }
  ssize_t EcrireA(int ADescripteur, const void* ATampon, size_t ATaille, off_t APosition) override {
    if (Refuser(
            TOperationFichier::Ecriture, [&] { return Sur("pwrite", ADescripteur, ATaille); },
            &ATaille))
      return -1;
    return TSystemeFichiersPosix::EcrireA(ADescripteur, ATampon, ATaille, APosition);
  }
  off_t Positionner(int ADescripteur, off_t ADecalage, int AOrigine) override {
    if (Refuser(TOperationFichier::Drapeaux,
                [&] { return "lseek(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::Positionner(ADescripteur, ADecalage, AOrigine);
  }
  int Tronquer(int ADescripteur, off_t ATaille) override {
    if (Refuser(TOperationFichier::Troncature,
                [&] { return Sur("ftruncate", ADescripteur, static_cast<size_t>(ATaille)); }))
      return -1;
    return TSystemeFichiersPosix::Tronquer(ADescripteur, ATaille);
  }
  int Synchroniser(int ADescripteur) override {
    if (Refuser(TOperationFichier::Synchronisation,
                [&] { return "fsync(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    const int r = TSystemeFichiersPosix::Synchroniser(ADescripteur);
    if (r == 0) NoterSynchronisation(ADescripteur);
    return r;
  }
  int SynchroniserDossier(const std::string& ADossier) override {
    const int d =
        Ouvrir(ADossier.empty() ? std::string(".") : ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return -1;
    const int r = Synchroniser(d);
    const int e = errno;
    Fermer(d);
    errno = e;
    return r;
  }
  int Renommer(const std::string& ASource, const std::string& ACible) override {
    if (Refuser(TOperationFichier::Renommage,
                [&] { return "rename(" + ASource + ", " + ACible + ")"; }))
      return -1;
    struct stat s {
    }, c{};
    const bool LSource = TSystemeFichiersPosix::EtatLien(ASource, &s) == 0;
    const bool LCible = TSystemeFichiersPosix::EtatLien(ACible, &c) == 0;
    const int r = TSystemeFichiersPosix::Renommer(ASource, ACible);
    if (r == 0 && LCible && !(LSource && s.st_dev == c.st_dev && s.st_ino == c.st_ino) &&
        (S_ISDIR(c.st_mode) || c.st_nlink <= 1))
      Oublier(c);
    return r;
  }
  int RenommerSansRemplacer(const std::string& ASource, const std::string& ACible) override {
    if (Refuser(TOperationFichier::Renommage,
                [&] { return "renameat2 noreplace(" + ASource + ", " + ACible + ")"; }))
      return -1;
    return TSystemeFichiersPosix::RenommerSansRemplacer(ASource, ACible);
  }
  int Supprimer(const std::string& AChemin) override {
    if (Refuser(TOperationFichier::Suppression, [&] { return "unlink(" + AChemin + ")"; }))
      return -1;
    struct stat s {};
    const bool LConnu = TSystemeFichiersPosix::EtatLien(AChemin, &s) == 0;
    const int r = TSystemeFichiersPosix::Supprimer(AChemin);
    if (r == 0 && LConnu && s.st_nlink <= 1) Oublier(s);
    return r;
  }
  int SupprimerDossier(const std::string& AChemin) override {
    if (Refuser(TOperationFichier::Suppression, [&] { return "rmdir(" + AChemin + ")"; }))
      return -1;
    struct stat s {
    }, p{};
    const auto [LParent, LNom] = Separer(AChemin);
    const bool LConnu = TSystemeFichiersPosix::EtatLien(AChemin, &s) == 0 &&
                        TSystemeFichiersPosix::EtatLien(LParent, &p) == 0;
    const int r = TSystemeFichiersPosix::SupprimerDossier(AChemin);
    if (r == 0 && LConnu) {
      const int e = errno;
      std::lock_guard v(FVerrou);
      const uint64_t LId = IdDe(s);
      if (const auto it = FDossiers.find(IdDe(p)); LId != 0 && it != FDossiers.end()) {
        const auto LEntree = it->second.Entrees.find(LNom);
        if (LEntree != it->second.Entrees.end() && LEntree->second.Id == LId)
          it->second.Entrees.erase(LEntree);
      }
      FIds.erase(Cle(s));
      errno = e;
    }
    return r;
  }
  // Through the folder's path when the seam opened it, so that the model sees
  // the deletion.
  int SupprimerDans(int ADossier, const std::string& ANom, int ADrapeaux) override {
    std::string LDossier;
    {
      std::lock_guard v(FVerrou);
      const auto it = FDescripteurs.find(ADossier);
      if (it != FDescripteurs.end()) LDossier = it->second.Chemin;
    }
    if (LDossier.empty() || ANom.empty() || ANom[0] == '/') {
      if (Refuser(TOperationFichier::Suppression, [&] { return "unlinkat(" + ANom + ")"; }))
        return -1;
      return TSystemeFichiersPosix::SupprimerDans(ADossier, ANom, ADrapeaux);
    }
    const std::string LChemin = LDossier + "/" + ANom;
    return (ADrapeaux & AT_REMOVEDIR) != 0 ? SupprimerDossier(LChemin) : Supprimer(LChemin);
  }
  int CreerDossier(const std::string& AChemin, mode_t AMode) override {
    if (Refuser(TOperationFichier::CreationDossier, [&] { return "mkdir(" + AChemin + ")"; }))
      return -1;
    const int r = TSystemeFichiersPosix::CreerDossier(AChemin, AMode);
    if (r == 0) {
      const int e = errno;
      struct stat s {
      }, p{};
      const auto [LParent, LNom] = Separer(AChemin);
      if (TSystemeFichiersPosix::EtatLien(AChemin, &s) == 0 &&
          TSystemeFichiersPosix::EtatLien(LParent, &p) == 0) {
        std::lock_guard v(FVerrou);
        if (const auto it = FDossiers.find(IdDe(p)); it != FDossiers.end()) {
          const uint64_t LId = ++FDernierId;
          FIds[Cle(s)] = LId;
          FDossiers[LId].Mode = s.st_mode & 07777;
          it->second.Entrees[LNom] = {TGenreEntree::Dossier, LId, {}};
        }
      }
      errno = e;
    }
    return r;
  }
  int CreerLien(const std::string& ACible, const std::string& ALien) override {
    if (Refuser(TOperationFichier::Lien, [&] { return "symlink(" + ACible + ", " + ALien + ")"; }))
      return -1;
    return TSystemeFichiersPosix::CreerLien(ACible, ALien);
  }
  int EtatChemin(const std::string& AChemin, struct stat* AEtat) override {
    if (Refuser(TOperationFichier::Etat, [&] { return "stat(" + AChemin + ")"; })) return -1;
    return TSystemeFichiersPosix::EtatChemin(AChemin, AEtat);
  }
  int EtatLien(const std::string& AChemin, struct stat* AEtat) override {
    if (Refuser(TOperationFichier::Etat, [&] { return "lstat(" + AChemin + ")"; })) return -1;
    return TSystemeFichiersPosix::EtatLien(AChemin, AEtat);
  }
  int EtatOuvert(int ADescripteur, struct stat* AEtat) override {
    if (Refuser(TOperationFichier::Etat,
                [&] { return "fstat(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::EtatOuvert(ADescripteur, AEtat);
  }
  int EtatVolume(const std::string& AChemin, struct statvfs* AEtat) override {
    if (Refuser(TOperationFichier::Etat, [&] { return "statvfs(" + AChemin + ")"; })) return -1;
    return TSystemeFichiersPosix::EtatVolume(AChemin, AEtat);
  }
  int EtatSystemeFichiers(const std::string& AChemin, struct statfs* AEtat) override {
    if (Refuser(TOperationFichier::Etat, [&] { return "statfs(" + AChemin + ")"; })) return -1;
    return TSystemeFichiersPosix::EtatSystemeFichiers(AChemin, AEtat);
  }
  int ChangerMode(const std::string& AChemin, mode_t AMode) override {
    if (Refuser(TOperationFichier::Droits, [&] { return "chmod(" + AChemin + ")"; })) return -1;
    return TSystemeFichiersPosix::ChangerMode(AChemin, AMode);
  }
  int ChangerModeOuvert(int ADescripteur, mode_t AMode) override {
    if (Refuser(TOperationFichier::Droits,
                [&] { return "fchmod(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::ChangerModeOuvert(ADescripteur, AMode);
  }
  int ChangerProprietaireOuvert(int ADescripteur, uid_t AUtilisateur, gid_t AGroupe) override {
    if (Refuser(TOperationFichier::Droits,
                [&] { return "fchown(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::ChangerProprietaireOuvert(ADescripteur, AUtilisateur, AGroupe);
  }
  bool LireLien(const std::string& AChemin, std::string& ACible) override {
    if (Refuser(TOperationFichier::Lien, [&] { return "readlink(" + AChemin + ")"; })) return false;
    return TSystemeFichiersPosix::LireLien(AChemin, ACible);
  }
  bool CheminReel(const std::string& AChemin, std::string& AReel) override {
    if (Refuser(TOperationFichier::Lien, [&] { return "realpath(" + AChemin + ")"; })) return false;
    return TSystemeFichiersPosix::CheminReel(AChemin, AReel);
  }
  int ListerDossier(int ADossier, std::vector<TEntreeDossier>& AEntrees) override {
    if (Refuser(TOperationFichier::ListeDossier,
                [&] { return "readdir(" + NomDescripteur(ADossier) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::ListerDossier(ADossier, AEntrees);
  }
  int VerrouEnregistrement(int ADescripteur, int ACommande, struct flock* AVerrou) override {
    if (Refuser(TOperationFichier::Verrou,
                [&] { return "fcntl lock(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::VerrouEnregistrement(ADescripteur, ACommande, AVerrou);
  }
  int VerrouFichier(int ADescripteur, int AOperation) override {
    if (Refuser(TOperationFichier::Verrou,
                [&] { return "flock(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::VerrouFichier(ADescripteur, AOperation);
  }
  int LireDrapeaux(int ADescripteur) override {
    if (Refuser(TOperationFichier::Drapeaux,
                [&] { return "fcntl F_GETFL(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::LireDrapeaux(ADescripteur);
  }
  int EcrireDrapeaux(int ADescripteur, int ADrapeaux) override {
    if (Refuser(TOperationFichier::Drapeaux,
                [&] { return "fcntl F_SETFL(" + NomDescripteur(ADescripteur) + ")"; }))
      return -1;
    return TSystemeFichiersPosix::EcrireDrapeaux(ADescripteur, ADrapeaux);
  }

  // Removes everything inside AChemin (read-only leftovers included), keeping
  // the folder itself.
  static void ViderDossierEssai(const std::string& AChemin) {
    namespace fs = std::filesystem;
    // Only an absolute folder below the root: a relative or empty name would
    // empty the current folder.
    if (AChemin.size() < 2 || AChemin[0] != '/') {
      ADD_FAILURE() << "refusing to empty \"" << AChemin << "\"";
      return;
    }
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(AChemin, e);
         !e && it != fs::recursive_directory_iterator(); it.increment(e))
      if (!it->is_symlink())
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e);
    std::vector<fs::path> LEnfants;
    for (const auto& x : fs::directory_iterator(AChemin, e)) LEnfants.push_back(x.path());
    for (const auto& x : LEnfants) fs::remove_all(x, e);
  }

 private:
  enum class TGenreEntree : uint8_t { Fichier, Dossier, Lien };
  struct TEntreeModele {
    TGenreEntree Genre = TGenreEntree::Fichier;
    uint64_t Id = 0;    // file or folder
    std::string Cible;  // of a link
  };
  struct TFichierModele {
    std::string Contenu;  // durable content
    mode_t Mode = 0644;
  };
  struct TDossierModele {
    std::map<std::string, TEntreeModele> Entrees;  // durable entries
    mode_t Mode = 0755;
  };
  struct TDescripteurModele {
    std::string Chemin;
    uint64_t Id = 0;  // the model's file or folder, 0 outside the tree
  };
  struct TEchecPrevu {
    std::optional<TOperationFichier> Genre;
    uint64_t Numero = 0;
    int Erreur = 0;
    bool Suivants = false;
    bool Courte = false;
  };
  struct TEchecVu {
    TOperationFichier Genre;
    uint64_t Numero;
    std::string Description;
  };
  using TCle = std::pair<dev_t, ino_t>;

  static size_t Indice(TOperationFichier AGenre) { return static_cast<size_t>(AGenre); }
  static TCle Cle(const struct stat& AEtat) { return {AEtat.st_dev, AEtat.st_ino}; }

  // Parent folder and last name of a path ("." when it has no folder).
  static std::pair<std::string, std::string> Separer(std::string AChemin) {
    while (AChemin.size() > 1 && AChemin.back() == '/') AChemin.pop_back();
    const size_t p = AChemin.rfind('/');
    if (p == std::string::npos) return {".", AChemin};
    return {p == 0 ? std::string("/") : AChemin.substr(0, p), AChemin.substr(p + 1)};
  }

  // Counts a call and says whether it must fail (errno set). A short write
  // lowers *ATailleEcriture and lets the call through.
  template <class FDescription>
  bool Refuser(TOperationFichier AGenre, FDescription ADescription,
               size_t* ATailleEcriture = nullptr) {
    std::lock_guard v(FVerrou);
    const uint64_t LNumero = ++FAppels;
    const uint64_t LNumeroGenre = ++FAppelsGenre[Indice(AGenre)];
    std::string LDescription = ADescription();
    if (FCoupureApres && LNumero > *FCoupureApres) {
      FJournal.push_back(LDescription + " [power cut]");
      errno = EIO;
      return true;
    }
    FJournal.push_back(LDescription);
    for (size_t i = 0; i < FEchecs.size(); ++i) {
      const TEchecPrevu LEchec = FEchecs[i];
      if (LEchec.Genre && *LEchec.Genre != AGenre) continue;
      const uint64_t n = LEchec.Genre ? LNumeroGenre : LNumero;
      if (n != LEchec.Numero && !(LEchec.Suivants && n > LEchec.Numero)) continue;
      if (LEchec.Courte && ATailleEcriture && *ATailleEcriture >= 2) {
        *ATailleEcriture /= 2;
        FEchecs[i] = {TOperationFichier::Ecriture,
                      FAppelsGenre[Indice(TOperationFichier::Ecriture)] + 1, LEchec.Erreur, false,
                      false};
        FJournal.back() += " [short]";
        return false;
      }
      FJournal.back() += " [failed: " + std::string(std::strerror(LEchec.Erreur)) + "]";
      if (!FEchec) FEchec = TEchecVu{AGenre, LNumero, FJournal.back()};
      errno = LEchec.Erreur;
      return true;
    }
    return false;
  }

  // For the descriptions, which Refuser builds under FVerrou.
  std::string NomDescripteur(int ADescripteur) const {
    const auto it = FDescripteurs.find(ADescripteur);
    return std::to_string(ADescripteur) +
           (it != FDescripteurs.end() ? " " + it->second.Chemin : std::string());
  }
  std::string Sur(const char* AAppel, int ADescripteur, size_t ATaille) const {
    return std::string(AAppel) + "(" + NomDescripteur(ADescripteur) + ", " +
           std::to_string(ATaille) + ")";
  }

  uint64_t IdDe(const struct stat& AEtat) const {
    const auto it = FIds.find(Cle(AEtat));
    return it == FIds.end() ? 0 : it->second;
  }

  void Oublier(const struct stat& AEtat) {
    std::lock_guard v(FVerrou);
    FIds.erase(Cle(AEtat));
  }

  // The full path of an open descriptor, from /proc.
  std::string CheminDescripteur(int ADescripteur) {
    std::string r;
    if (!TSystemeFichiersPosix::LireLien("/proc/self/fd/" + std::to_string(ADescripteur), r))
      r.clear();
    return r;
  }
  bool DansRacine(const std::string& AChemin) const {
    return !FRacine.empty() &&
           (AChemin == FRacine ||
            (AChemin.size() > FRacine.size() && AChemin.compare(0, FRacine.size(), FRacine) == 0 &&
             AChemin[FRacine.size()] == '/'));
  }

  // A regular file of the tree the model has not seen: never synchronised.
  uint64_t NouveauFichier(const struct stat& AEtat, std::string AContenu) {
    const uint64_t LId = ++FDernierId;
    FIds[Cle(AEtat)] = LId;
    FFichiers[LId] = {std::move(AContenu), static_cast<mode_t>(AEtat.st_mode & 07777)};
    return LId;
  }

  static std::string LireFichierEssai(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }

  // The current content of an open file, even one opened for writing only.
  std::string ContenuDescripteur(int ADescripteur) {
    std::string r;
    char t[65536];
    for (off_t p = 0;;) {
      const ssize_t n = TSystemeFichiersPosix::LireA(ADescripteur, t, sizeof t, p);
      if (n == 0) return r;
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      r.append(t, static_cast<size_t>(n));
      p += n;
    }
    r.clear();
    const int d = TSystemeFichiersPosix::Ouvrir("/proc/self/fd/" + std::to_string(ADescripteur),
                                                O_RDONLY | O_CLOEXEC);
    if (d < 0) {
      ADD_FAILURE() << "cannot read back the synchronised descriptor " << ADescripteur;
      return r;
    }
    for (off_t p = 0;;) {
      const ssize_t n = TSystemeFichiersPosix::LireA(d, t, sizeof t, p);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      r.append(t, static_cast<size_t>(n));
      p += n;
    }
    TSystemeFichiersPosix::Fermer(d);
    return r;
  }

  // The entries of a folder of the tree as they are on disk, registering the
  // inodes not seen yet (with their current content when ADurable, else as
  // never synchronised). Under FVerrou.
  std::map<std::string, TEntreeModele> EntreesActuelles(const std::string& ADossier,
                                                        bool ADurable) {
    std::map<std::string, TEntreeModele> r;
    std::error_code e;
    for (const auto& x : std::filesystem::directory_iterator(ADossier, e)) {
      const std::string LChemin = x.path().string();
      struct stat s {};
      if (TSystemeFichiersPosix::EtatLien(LChemin, &s) != 0) continue;
      TEntreeModele LEntree;
      if (S_ISREG(s.st_mode)) {
        LEntree.Id = IdDe(s);
        if (LEntree.Id == 0)
          LEntree.Id = NouveauFichier(s, ADurable ? LireFichierEssai(LChemin) : std::string());
      } else if (S_ISDIR(s.st_mode)) {
        LEntree.Genre = TGenreEntree::Dossier;
        LEntree.Id = IdDe(s);
        if (LEntree.Id == 0) LEntree.Id = EnregistrerDossier(LChemin, s, ADurable);
      } else if (S_ISLNK(s.st_mode)) {
        LEntree.Genre = TGenreEntree::Lien;
        if (!TSystemeFichiersPosix::LireLien(LChemin, LEntree.Cible)) continue;
      } else {
        continue;
      }
      r[x.path().filename().string()] = std::move(LEntree);
    }
    return r;
  }
  uint64_t EnregistrerDossier(const std::string& AChemin, const struct stat& AEtat, bool ADurable) {
    const uint64_t LId = ++FDernierId;
    FIds[Cle(AEtat)] = LId;
    FDossiers[LId].Mode = AEtat.st_mode & 07777;
    auto LEntrees = EntreesActuelles(AChemin, ADurable);
    FDossiers[LId].Entrees = std::move(LEntrees);
    return LId;
  }

  // Under FVerrou: forgets everything and takes the tree as it is on disk.
  void RedemarrerModele() {
    FIds.clear();
    FFichiers.clear();
    FDossiers.clear();
    FDescripteurs.clear();
    FCoupureApres.reset();
    struct stat s {};
    if (FRacine.empty() || TSystemeFichiersPosix::EtatLien(FRacine, &s) != 0) return;
    FIdRacine = EnregistrerDossier(FRacine, s, true);
  }

  void NoterOuverture(int ADescripteur, const std::string& AChemin) {
    const int e = errno;
    struct stat s {};
    const bool LEtat = TSystemeFichiersPosix::EtatOuvert(ADescripteur, &s) == 0;
    const std::string LReel = LEtat ? CheminDescripteur(ADescripteur) : std::string();
    std::lock_guard v(FVerrou);
    TDescripteurModele& d = FDescripteurs[ADescripteur];
    d = {AChemin, 0};
    if (LEtat) {
      d.Id = IdDe(s);
      if (d.Id == 0 && S_ISREG(s.st_mode) && DansRacine(LReel)) d.Id = NouveauFichier(s, {});
    }
    errno = e;
  }

  void NoterSynchronisation(int ADescripteur) {
    const int e = errno;
    struct stat s {};
    if (TSystemeFichiersPosix::EtatOuvert(ADescripteur, &s) == 0) {
      const std::string LReel = CheminDescripteur(ADescripteur);
      if (S_ISREG(s.st_mode)) {
        std::string LContenu = ContenuDescripteur(ADescripteur);
        std::lock_guard v(FVerrou);
        const auto it = FDescripteurs.find(ADescripteur);
        uint64_t LId = it != FDescripteurs.end() && it->second.Id != 0 ? it->second.Id : IdDe(s);
        if (LId == 0 && DansRacine(LReel)) LId = NouveauFichier(s, {});
        if (LId != 0)
          FFichiers[LId] = {std::move(LContenu), static_cast<mode_t>(s.st_mode & 07777)};
      } else if (S_ISDIR(s.st_mode)) {
        std::lock_guard v(FVerrou);
        uint64_t LId = IdDe(s);
        if (LId == 0 && DansRacine(LReel)) LId = EnregistrerDossier(LReel, s, false);
        if (LId != 0) {
          auto LEntrees = EntreesActuelles(LReel, false);
          FDossiers[LId].Entrees = std::move(LEntrees);
        }
      }
    }
    errno = e;
  }

  // Under FVerrou: writes a durable folder's entries into ADossier.
  void EcrireDurable(const std::string& ADossier, const TDossierModele& ADurable,
                     std::set<uint64_t>& AEnCours) {
    namespace fs = std::filesystem;
    std::error_code e;
    for (const auto& [LNom, LEntree] : ADurable.Entrees) {
      const std::string LChemin = ADossier + "/" + LNom;
      switch (LEntree.Genre) {
        case TGenreEntree::Fichier: {
          const auto it = FFichiers.find(LEntree.Id);
          {
            std::ofstream f(LChemin, std::ios::binary);
            if (it != FFichiers.end()) f << it->second.Contenu;
            if (!f) ADD_FAILURE() << "cannot rewrite " << LChemin;
          }
          if (it != FFichiers.end())
            fs::permissions(LChemin, static_cast<fs::perms>(it->second.Mode), e);
          break;
        }
        case TGenreEntree::Dossier: {
          const auto it = FDossiers.find(LEntree.Id);
          if (!fs::create_directory(LChemin, e) && e)
            ADD_FAILURE() << "cannot recreate " << LChemin;
          if (it == FDossiers.end() || !AEnCours.insert(LEntree.Id).second)
            break;  // a folder inside itself
          EcrireDurable(LChemin, it->second, AEnCours);
          AEnCours.erase(LEntree.Id);
          fs::permissions(LChemin, static_cast<fs::perms>(it->second.Mode), e);
          break;
        }
        case TGenreEntree::Lien:
          fs::create_symlink(LEntree.Cible, LChemin, e);
          break;
      }
    }
  }

  mutable std::mutex FVerrou;
  uint64_t FAppels = 0;
  uint64_t FAppelsGenre[NombreOperationsFichier] = {};
  std::vector<std::string> FJournal;
  std::vector<TEchecPrevu> FEchecs;
  std::optional<TEchecVu> FEchec;
  std::optional<uint64_t> FCoupureApres;

  std::string FRacine;
  uint64_t FIdRacine = 0;
  uint64_t FDernierId = 0;
  std::map<TCle, uint64_t> FIds;                 // live inodes of the tree
  std::map<uint64_t, TFichierModele> FFichiers;  // durable content of each file
  std::map<uint64_t, TDossierModele> FDossiers;  // durable entries of each folder
  std::map<int, TDescripteurModele> FDescripteurs;
};

// True when AAction returns without raising: for scenarios of code that
// reports its errors by exceptions.
template <class FAction>
bool Reussit(FAction&& AAction) {
  try {
    AAction();
    return true;
  } catch (...) {
    return false;
  }
}

// One run of ParcourirPannes.
struct TPanne {
  enum class TGenre : uint8_t { Aucune, Echec, Coupure };
  TGenre Genre = TGenre::Aucune;
  uint64_t Appel = 0;       // the failed call, or the last one before the cut (1-based)
  uint64_t Appels = 0;      // calls of the scenario without fault
  int Erreur = 0;           // errno of the failed call
  std::string Description;  // of call Appel, in the run without fault

  bool Aucune() const { return Genre == TGenre::Aucune; }
  bool Echec() const { return Genre == TGenre::Echec; }
  bool Coupure() const { return Genre == TGenre::Coupure; }
  std::string Texte() const {
    const std::string LAppel =
        std::to_string(Appel) + " of " + std::to_string(Appels) + " (" + Description + ")";
    switch (Genre) {
      case TGenre::Aucune:
        return "no fault";
      case TGenre::Echec:
        return std::string("call ") + LAppel + " failing with " + std::strerror(Erreur);
      case TGenre::Coupure:
        return "power cut after call " + LAppel;
    }
    return {};
  }
};

struct TOptionsPannes {
  int Erreur = EIO;               // errno of the failed calls
  bool EcrituresCourtes = false;  // a failing write first writes half its bytes
  bool Echecs = true;             // the runs with one call failing
  bool Coupures = true;           // the runs with a cut after one call
};

// Runs AScenario under ASysteme (put in place around it) first without
// fault, then for each of its N calls once with that call failing, then once
// with the power cut after that call. Before each run the watched folder is
// emptied, APreparer() writes the starting files (through the real file
// system) and watching restarts: they are the durable state. After each run
// AVerifier(panne, result) checks the disk (after a cut, the disk as the cut
// left it), or AVerifier(panne) when AScenario returns nothing. Exceptions
// escaping AScenario fail the test (wrap the code in Reussit). Stops at the
// first run whose checks fail, naming it.
template <class FPreparer, class FScenario, class FVerifier>
void ParcourirPannes(TSystemeFichiersEssai& ASysteme, FPreparer&& APreparer, FScenario&& AScenario,
                     FVerifier&& AVerifier, const TOptionsPannes& AOptions = {}) {
  using TResultat = std::invoke_result_t<FScenario&>;
  const std::string LRacine = ASysteme.Racine();
  if (LRacine.empty()) {
    ADD_FAILURE() << "ParcourirPannes needs a watched folder";
    return;
  }
  // One run; false when it must stop the walk.
  auto Executer = [&](TPanne& APanne, auto&& AArmer,
                      std::vector<std::string>* AJournal = nullptr) -> bool {
    SCOPED_TRACE(APanne.Texte());
    TSystemeFichiersEssai::ViderDossierEssai(LRacine);
    APreparer();
    ASysteme.Surveiller(LRacine);
    ASysteme.RemettreAZero();
    AArmer();
    auto LVerifier = [&](auto&&... AResultat) {
      if (APanne.Echec() && !ASysteme.AppelEchoue()) ADD_FAILURE() << "the call to fail never came";
      if (APanne.Coupure()) {
        if (!ASysteme.CourantCoupe()) ADD_FAILURE() << "the call before the cut never came";
        ASysteme.AppliquerCoupure();
      }
      if (APanne.Aucune()) APanne.Appels = ASysteme.Appels();
      if (AJournal) *AJournal = ASysteme.Journal();
      AVerifier(static_cast<const TPanne&>(APanne), AResultat...);
    };
    try {
      if constexpr (std::is_void_v<TResultat>) {
        {
          TSubstitutionSystemeFichiers s(ASysteme);
          AScenario();
        }
        LVerifier();
      } else {
        std::optional<TResultat> r;
        {
          TSubstitutionSystemeFichiers s(ASysteme);
          r.emplace(AScenario());
        }
        LVerifier(*r);
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << "exception out of the scenario: " << e.what();
    }
    ASysteme.RemettreAZero();
    return !::testing::Test::HasFailure();
  };

  TPanne LSans;
  std::vector<std::string> LJournal;  // names the calls in the messages
  if (!Executer(
          LSans, [] {}, &LJournal))
    return;
  const uint64_t N = LSans.Appels;
  for (int LGenre = 0; LGenre < 2; ++LGenre) {
    if ((LGenre == 0 && !AOptions.Echecs) || (LGenre == 1 && !AOptions.Coupures)) continue;
    for (uint64_t i = 1; i <= N; ++i) {
      TPanne p;
      p.Genre = LGenre == 0 ? TPanne::TGenre::Echec : TPanne::TGenre::Coupure;
      p.Appel = i;
      p.Appels = N;
      p.Erreur = LGenre == 0 ? AOptions.Erreur : EIO;
      p.Description = i <= LJournal.size() ? LJournal[i - 1] : std::string();
      if (!Executer(p, [&] {
            if (LGenre == 0)
              ASysteme.EchouerAppel(i, AOptions.Erreur, AOptions.EcrituresCourtes);
            else
              ASysteme.CouperCourantApres(i);
          }))
        return;
    }
  }
}

}  // namespace tessaron::essai
