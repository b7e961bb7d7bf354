// The file system seen through one seam: every file operation of the system
// goes through ISystemeFichiers, so that tests can replace it by one that
// fails a chosen call or loses unsynchronised data as a power cut would.
// Each operation behaves as the system call it names: -1 (or nullptr, false)
// with errno set on failure.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// The kinds of operation, for counting and failing them in tests.
enum class TOperationFichier : uint8_t {
  Ouverture,        // open, openat
  Lecture,          // read, pread
  Ecriture,         // write, pwrite
  Troncature,       // ftruncate
  Synchronisation,  // fsync of a file or a folder
  Fermeture,        // close
  Renommage,        // rename
  Suppression,      // unlink, rmdir
  CreationDossier,  // mkdir
  Verrou,           // fcntl locks, flock
  Etat,             // stat, lstat, fstat, statx, statvfs, access
  Droits,           // chmod, fchmod, chown, lchown, fchown; times and extended attributes
  Lien,             // readlink, realpath, symlink
  ListeDossier,     // reading a folder's entries
  Drapeaux,         // fcntl F_GETFL / F_SETFL, lseek
};
inline constexpr int NombreOperationsFichier = static_cast<int>(TOperationFichier::Drapeaux) + 1;

struct TEntreeDossier {
  std::string Nom;
  unsigned char Type =
      0;  // d_type (DT_REG, DT_DIR, DT_LNK...), DT_UNKNOWN when the system does not say
};

class ISystemeFichiers {
 public:
  virtual ~ISystemeFichiers() = default;

  virtual int Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode = 0) = 0;
  virtual int OuvrirDans(int ADossier, const std::string& ANom, int ADrapeaux,
                         mode_t AMode = 0) = 0;
  virtual int Fermer(int ADescripteur) = 0;
  virtual ssize_t Lire(int ADescripteur, void* ATampon, size_t ATaille) = 0;
  virtual ssize_t LireA(int ADescripteur, void* ATampon, size_t ATaille, off_t APosition) = 0;
  virtual ssize_t Ecrire(int ADescripteur, const void* ATampon, size_t ATaille) = 0;
  virtual ssize_t EcrireA(int ADescripteur, const void* ATampon, size_t ATaille,
                          off_t APosition) = 0;
  virtual off_t Positionner(int ADescripteur, off_t ADecalage, int AOrigine) = 0;
  virtual int Tronquer(int ADescripteur, off_t ATaille) = 0;
  // fsync of a file, or of a folder opened with O_DIRECTORY.
  virtual int Synchroniser(int ADescripteur) = 0;
  // Starts writing the range's changed pages to disk without waiting
  // (sync_file_range, SYNC_FILE_RANGE_WRITE): a hint that makes nothing
  // durable.
  virtual int LancerEcriture(int ADescripteur, off_t ADebut, off_t ATaille) = 0;
  // Opens the folder and synchronises its entries.
  virtual int SynchroniserDossier(const std::string& ADossier) = 0;

  virtual int Renommer(const std::string& ASource, const std::string& ACible) = 0;
  // renameat2 with RENAME_NOREPLACE: EEXIST when ACible exists; EINVAL or
  // ENOSYS where the file system cannot refuse atomically.
  virtual int RenommerSansRemplacer(const std::string& ASource, const std::string& ACible) = 0;
  virtual int Supprimer(const std::string& AChemin) = 0;
  virtual int SupprimerDossier(const std::string& AChemin) = 0;
  // unlinkat: ANom inside the open folder ADossier (AT_REMOVEDIR for a folder).
  virtual int SupprimerDans(int ADossier, const std::string& ANom, int ADrapeaux) = 0;
  virtual int CreerDossier(const std::string& AChemin, mode_t AMode) = 0;
  virtual int CreerLien(const std::string& ACible, const std::string& ALien) = 0;

  virtual int EtatChemin(const std::string& AChemin, struct stat* AEtat) = 0;             // stat
  virtual int EtatLien(const std::string& AChemin, struct stat* AEtat) = 0;               // lstat
  virtual int EtatOuvert(int ADescripteur, struct stat* AEtat) = 0;                       // fstat
  virtual int EtatVolume(const std::string& AChemin, struct statvfs* AEtat) = 0;          // statvfs
  virtual int EtatSystemeFichiers(const std::string& AChemin, struct statfs* AEtat) = 0;  // statfs
  // statx of a path (links followed), with the fields of AMasque asked.
  virtual int EtatEtendu(const std::string& AChemin, unsigned AMasque, struct statx* AEtat) = 0;
  // access: 0 when the real user may reach AChemin in the mode asked (F_OK, R_OK, W_OK, X_OK).
  virtual int Acceder(const std::string& AChemin, int AMode) = 0;

  virtual int ChangerMode(const std::string& AChemin, mode_t AMode) = 0;
  virtual int ChangerModeOuvert(int ADescripteur, mode_t AMode) = 0;
  virtual int ChangerProprietaireOuvert(int ADescripteur, uid_t AUtilisateur, gid_t AGroupe) = 0;
  // chown, and lchown of the link itself.
  virtual int ChangerProprietaire(const std::string& AChemin, uid_t AUtilisateur,
                                  gid_t AGroupe) = 0;
  virtual int ChangerProprietaireLien(const std::string& AChemin, uid_t AUtilisateur,
                                      gid_t AGroupe) = 0;
  // futimens: the last access and modification times of an open file.
  virtual int ChangerDatesOuvert(int ADescripteur, const struct timespec ADates[2]) = 0;
  // getxattr: the size of the value read, -1 with errno set.
  virtual ssize_t LireAttribut(const std::string& AChemin, const char* ANom, void* AValeur,
                               size_t ATaille) = 0;
  // fsetxattr (ADrapeaux: XATTR_CREATE, XATTR_REPLACE or 0).
  virtual int EcrireAttributOuvert(int ADescripteur, const char* ANom, const void* AValeur,
                                   size_t ATaille, int ADrapeaux) = 0;

  // The target of a symbolic link; false when AChemin is not one.
  virtual bool LireLien(const std::string& AChemin, std::string& ACible) = 0;
  // The absolute path without links, "." or ".."; false when a component is missing.
  virtual bool CheminReel(const std::string& AChemin, std::string& AReel) = 0;
  // The entries of an open folder other than "." and ".."; the descriptor stays open.
  virtual int ListerDossier(int ADossier, std::vector<TEntreeDossier>& AEntrees) = 0;

  // fcntl record locks (F_SETLK, F_GETLK, F_OFD_SETLK...) and flock.
  virtual int VerrouEnregistrement(int ADescripteur, int ACommande, struct flock* AVerrou) = 0;
  virtual int VerrouFichier(int ADescripteur, int AOperation) = 0;
  virtual int LireDrapeaux(int ADescripteur) = 0;
  virtual int EcrireDrapeaux(int ADescripteur, int ADrapeaux) = 0;
};

// The real file system.
class TSystemeFichiersPosix : public ISystemeFichiers {
 public:
  int Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode = 0) override;
  int OuvrirDans(int ADossier, const std::string& ANom, int ADrapeaux, mode_t AMode = 0) override;
  int Fermer(int ADescripteur) override;
  ssize_t Lire(int ADescripteur, void* ATampon, size_t ATaille) override;
  ssize_t LireA(int ADescripteur, void* ATampon, size_t ATaille, off_t APosition) override;
  ssize_t Ecrire(int ADescripteur, const void* ATampon, size_t ATaille) override;
  ssize_t EcrireA(int ADescripteur, const void* ATampon, size_t ATaille, off_t APosition) override;
  off_t Positionner(int ADescripteur, off_t ADecalage, int AOrigine) override;
  int Tronquer(int ADescripteur, off_t ATaille) override;
  int Synchroniser(int ADescripteur) override;
  int LancerEcriture(int ADescripteur, off_t ADebut, off_t ATaille) override;
  int SynchroniserDossier(const std::string& ADossier) override;
  int Renommer(const std::string& ASource, const std::string& ACible) override;
  int RenommerSansRemplacer(const std::string& ASource, const std::string& ACible) override;
  int Supprimer(const std::string& AChemin) override;
  int SupprimerDossier(const std::string& AChemin) override;
  int SupprimerDans(int ADossier, const std::string& ANom, int ADrapeaux) override;
  int CreerDossier(const std::string& AChemin, mode_t AMode) override;
  int CreerLien(const std::string& ACible, const std::string& ALien) override;
  int EtatChemin(const std::string& AChemin, struct stat* AEtat) override;
  int EtatLien(const std::string& AChemin, struct stat* AEtat) override;
  int EtatOuvert(int ADescripteur, struct stat* AEtat) override;
  int EtatVolume(const std::string& AChemin, struct statvfs* AEtat) override;
  int EtatSystemeFichiers(const std::string& AChemin, struct statfs* AEtat) override;
  int EtatEtendu(const std::string& AChemin, unsigned AMasque, struct statx* AEtat) override;
  int Acceder(const std::string& AChemin, int AMode) override;
  int ChangerMode(const std::string& AChemin, mode_t AMode) override;
  int ChangerModeOuvert(int ADescripteur, mode_t AMode) override;
  int ChangerProprietaireOuvert(int ADescripteur, uid_t AUtilisateur, gid_t AGroupe) override;
  int ChangerProprietaire(const std::string& AChemin, uid_t AUtilisateur, gid_t AGroupe) override;
  int ChangerProprietaireLien(const std::string& AChemin, uid_t AUtilisateur,
                              gid_t AGroupe) override;
  int ChangerDatesOuvert(int ADescripteur, const struct timespec ADates[2]) override;
  ssize_t LireAttribut(const std::string& AChemin, const char* ANom, void* AValeur,
                       size_t ATaille) override;
  int EcrireAttributOuvert(int ADescripteur, const char* ANom, const void* AValeur, size_t ATaille,
                           int ADrapeaux) override;
  bool LireLien(const std::string& AChemin, std::string& ACible) override;
  bool CheminReel(const std::string& AChemin, std::string& AReel) override;
  int ListerDossier(int ADossier, std::vector<TEntreeDossier>& AEntrees) override;
  int VerrouEnregistrement(int ADescripteur, int ACommande, struct flock* AVerrou) override;
  int VerrouFichier(int ADescripteur, int AOperation) override;
  int LireDrapeaux(int ADescripteur) override;
  int EcrireDrapeaux(int ADescripteur, int ADrapeaux) override;
};

// The file system in use: the real one unless a test put its own in place.
ISystemeFichiers& SystemeFichiers();

// Puts ASysteme in place for its lifetime (tests; set up before any thread
// that touches files starts).
class TSubstitutionSystemeFichiers {
 public:
  explicit TSubstitutionSystemeFichiers(ISystemeFichiers& ASysteme);
  ~TSubstitutionSystemeFichiers();
  TSubstitutionSystemeFichiers(const TSubstitutionSystemeFichiers&) = delete;
  TSubstitutionSystemeFichiers& operator=(const TSubstitutionSystemeFichiers&) = delete;

 private:
  ISystemeFichiers* FPrecedent;
};

// Whole transfers over the seam, retried on EINTR and short counts: false
// with errno set when a call fails or (reading) the file ends first.
bool EcrireTout(int ADescripteur, const void* ATampon, size_t ATaille);
bool LireTout(int ADescripteur, void* ATampon, size_t ATaille);
// The whole content of the file at AChemin, read over the seam until its end
// (also the kernel's files under /proc, which tell no size): false with errno
// set, and AContenu empty, when it cannot be opened or read.
bool LireFichierEntier(const std::string& AChemin, std::string& AContenu);

// Replaces the file AChemin by what AEcrire writes to a descriptor: a new
// file beside it (created exclusively under an unpredictable name, AMode less
// the umask, no link followed), synced and closed, renamed over AChemin, the
// folder synced. 0, or the errno of the failed step (AEcrire answers false
// with errno set to fail): AChemin is then as it was and the file beside it
// gone, except when the folder's sync fails (the new content stands, not
// known to be durable).
int RemplacerFichier(const std::string& AChemin, mode_t AMode,
                     const std::function<bool(int ADescripteur)>& AEcrire);
int RemplacerFichier(const std::string& AChemin, mode_t AMode, std::string_view AOctets);

// Closes a descriptor of the seam on leaving its scope.
class TDescripteurFichier {
 public:
  TDescripteurFichier() = default;
  explicit TDescripteurFichier(int ADescripteur) : FDescripteur(ADescripteur) {}
  ~TDescripteurFichier() { Fermer(); }
  TDescripteurFichier(const TDescripteurFichier&) = delete;
  TDescripteurFichier& operator=(const TDescripteurFichier&) = delete;
  TDescripteurFichier(TDescripteurFichier&& AAutre) noexcept : FDescripteur(AAutre.Lacher()) {}
  TDescripteurFichier& operator=(TDescripteurFichier&& AAutre) noexcept {
    if (this != &AAutre) Prendre(AAutre.Lacher());
    return *this;
  }
  int Get() const { return FDescripteur; }
  bool Valide() const { return FDescripteur >= 0; }
  void Prendre(int ADescripteur) {
    Fermer();
    FDescripteur = ADescripteur;
  }
  int Lacher() {
    int d = FDescripteur;
    FDescripteur = -1;
    return d;
  }
  // Closes now; the result of close (-1 with errno on failure, 0 when none was open).
  int Fermer() {
    if (FDescripteur < 0) return 0;
    return SystemeFichiers().Fermer(Lacher());
  }

 private:
  int FDescripteur = -1;
};

}  // namespace tessaron
