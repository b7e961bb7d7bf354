// The real file system over POSIX, and the seam's current implementation.
#include "foundation/noyau/SystemeFichiers.h"

#include <dirent.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "foundation/noyau/Guid.h"

namespace tessaron {

namespace {

// Carries file operations to Linux system calls and builds whole-file reading, writing and
// replacement on top of them. An atomic pointer, at first the POSIX implementation, holds the file
// system in use; SystemeFichiers() reads it, and a TSubstitutionSystemeFichiers swaps it for its
// lifetime. Most methods pass their arguments straight to one call and leave errno as the call set
// it. The free functions at the end go through that pointer, so a substitute sees their operations
// too. RemplacerFichier joins them: it writes a neighbouring file, syncs it, closes it, renames it
// and then syncs the folder.
TSystemeFichiersPosix& SystemeReel() {
  static TSystemeFichiersPosix s;
  return s;
}

// A function-local static is built at first use, so the pointer is ready even for code that runs
// during static initialisation.
std::atomic<ISystemeFichiers*>& SystemeCourant() {
  static std::atomic<ISystemeFichiers*> s{&SystemeReel()};
  return s;
}

}  // namespace

// The reference is not tied to the substitution: one kept past the end of a
// TSubstitutionSystemeFichiers still leads to the substitute. The acquire load pairs with the
// release in the swaps.
ISystemeFichiers& SystemeFichiers() {
  return *SystemeCourant().load(std::memory_order_acquire);
}

// The exchange installs ASysteme and yields the previous implementation in one step. ASysteme is
// not owned and must outlive this object.
TSubstitutionSystemeFichiers::TSubstitutionSystemeFichiers(ISystemeFichiers& ASysteme)
    : FPrecedent(SystemeCourant().exchange(&ASysteme, std::memory_order_acq_rel)) {}

// Puts back what was in place at construction, not necessarily the real system, so nested
// substitutions must end in reverse order.
TSubstitutionSystemeFichiers::~TSubstitutionSystemeFichiers() {
  SystemeCourant().store(FPrecedent, std::memory_order_release);
}

// Repeats the open while a signal interrupts it, so callers don't see EINTR from here. AMode
// counts only when the flags can create a file, and the umask is taken off it.
int TSystemeFichiersPosix::Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode) {
  int d;
  do d = ::open(AChemin.c_str(), ADrapeaux, AMode);
  while (d < 0 && errno == EINTR);
  return d;
}

// A relative ANom is resolved from the open folder ADossier, which stays right even if that folder
// is renamed meanwhile; an absolute ANom ignores it.
int TSystemeFichiersPosix::OuvrirDans(int ADossier, const std::string& ANom, int ADrapeaux,
                                      mode_t AMode) {
  int d;
  do d = ::openat(ADossier, ANom.c_str(), ADrapeaux, AMode);
  while (d < 0 && errno == EINTR);
  return d;
}

int TSystemeFichiersPosix::Fermer(int ADescripteur) {
  // Linux frees the descriptor even when close reports EINTR: never retry.
  return ::close(ADescripteur);
}

// One bare read: it may return fewer bytes than asked, 0 at the end of the file, or fail with
// EINTR. LireTout and LireFichierEntier do the repeating.
ssize_t TSystemeFichiersPosix::Lire(int ADescripteur, void* ATampon, size_t ATaille) {
  return ::read(ADescripteur, ATampon, ATaille);
}

// Reads at APosition without moving the descriptor's offset, unlike Lire.
ssize_t TSystemeFichiersPosix::LireA(int ADescripteur, void* ATampon, size_t ATaille,
                                     off_t APosition) {
  return ::pread(ADescripteur, ATampon, ATaille, APosition);
}

// May write only part of ATampon; EcrireTout repeats it for the rest.
ssize_t TSystemeFichiersPosix::Ecrire(int ADescripteur, const void* ATampon, size_t ATaille) {
  return ::write(ADescripteur, ATampon, ATaille);
}

ssize_t TSystemeFichiersPosix::EcrireA(int ADescripteur, const void* ATampon, size_t ATaille,
                                       off_t APosition) {
  return ::pwrite(ADescripteur, ATampon, ATaille, APosition);
}

off_t TSystemeFichiersPosix::Positionner(int ADescripteur, off_t ADecalage, int AOrigine) {
  return ::lseek(ADescripteur, ADecalage, AOrigine);
}

int TSystemeFichiersPosix::Tronquer(int ADescripteur, off_t ATaille) {
  return ::ftruncate(ADescripteur, ATaille);
}

int TSystemeFichiersPosix::Synchroniser(int ADescripteur) {
  return ::fsync(ADescripteur);
}

// An ATaille of 0 means from ADebut to the end of the file.
int TSystemeFichiersPosix::LancerEcriture(int ADescripteur, off_t ADebut, off_t ATaille) {
  return ::sync_file_range(ADescripteur, ADebut, ATaille, SYNC_FILE_RANGE_WRITE);
}

// A rename or creation survives a power cut only once the folder holding the name is synced. An
// empty name stands for the current folder.
int TSystemeFichiersPosix::SynchroniserDossier(const std::string& ADossier) {
  TDescripteurFichier d(
      Ouvrir(ADossier.empty() ? std::string(".") : ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!d.Valide()) return -1;
  if (Synchroniser(d.Get()) != 0) {
    // Closing may change errno, so the sync's error is saved across it.
    const int e = errno;
    d.Fermer();
    errno = e;
    return -1;
  }
  return 0;
}

int TSystemeFichiersPosix::Renommer(const std::string& ASource, const std::string& ACible) {
  return ::rename(ASource.c_str(), ACible.c_str());
}

int TSystemeFichiersPosix::RenommerSansRemplacer(const std::string& ASource,
                                                 const std::string& ACible) {
  return ::renameat2(AT_FDCWD, ASource.c_str(), AT_FDCWD, ACible.c_str(), RENAME_NOREPLACE);
}

int TSystemeFichiersPosix::Supprimer(const std::string& AChemin) {
  return ::unlink(AChemin.c_str());
}

int TSystemeFichiersPosix::SupprimerDossier(const std::string& AChemin) {
  return ::rmdir(AChemin.c_str());
}

int TSystemeFichiersPosix::SupprimerDans(int ADossier, const std::string& ANom, int ADrapeaux) {
  return ::unlinkat(ADossier, ANom.c_str(), ADrapeaux);
}

int TSystemeFichiersPosix::CreerDossier(const std::string& AChemin, mode_t AMode) {
  return ::mkdir(AChemin.c_str(), AMode);
}

int TSystemeFichiersPosix::CreerLien(const std::string& ACible, const std::string& ALien) {
  return ::symlink(ACible.c_str(), ALien.c_str());
}

// Follows symbolic links; EtatLien describes the link itself.
int TSystemeFichiersPosix::EtatChemin(const std::string& AChemin, struct stat* AEtat) {
  return ::stat(AChemin.c_str(), AEtat);
}

int TSystemeFichiersPosix::EtatLien(const std::string& AChemin, struct stat* AEtat) {
  return ::lstat(AChemin.c_str(), AEtat);
}

int TSystemeFichiersPosix::EtatOuvert(int ADescripteur, struct stat* AEtat) {
  return ::fstat(ADescripteur, AEtat);
}

int TSystemeFichiersPosix::EtatVolume(const std::string& AChemin, struct statvfs* AEtat) {
  return ::statvfs(AChemin.c_str(), AEtat);
}

int TSystemeFichiersPosix::EtatSystemeFichiers(const std::string& AChemin, struct statfs* AEtat) {
  return ::statfs(AChemin.c_str(), AEtat);
}

int TSystemeFichiersPosix::EtatEtendu(const std::string& AChemin, unsigned AMasque,
                                      struct statx* AEtat) {
  return ::statx(AT_FDCWD, AChemin.c_str(), 0, AMasque, AEtat);
}

int TSystemeFichiersPosix::Acceder(const std::string& AChemin, int AMode) {
  return ::access(AChemin.c_str(), AMode);
}

int TSystemeFichiersPosix::ChangerMode(const std::string& AChemin, mode_t AMode) {
  return ::chmod(AChemin.c_str(), AMode);
}

int TSystemeFichiersPosix::ChangerModeOuvert(int ADescripteur, mode_t AMode) {
  return ::fchmod(ADescripteur, AMode);
}

int TSystemeFichiersPosix::ChangerProprietaireOuvert(int ADescripteur, uid_t AUtilisateur,
                                                     gid_t AGroupe) {
  return ::fchown(ADescripteur, AUtilisateur, AGroupe);
}

int TSystemeFichiersPosix::ChangerProprietaire(const std::string& AChemin, uid_t AUtilisateur,
                                               gid_t AGroupe) {
  return ::chown(AChemin.c_str(), AUtilisateur, AGroupe);
}

int TSystemeFichiersPosix::ChangerProprietaireLien(const std::string& AChemin, uid_t AUtilisateur,
                                                   gid_t AGroupe) {
  return ::lchown(AChemin.c_str(), AUtilisateur, AGroupe);
}

int TSystemeFichiersPosix::ChangerDatesOuvert(int ADescripteur, const struct timespec ADates[2]) {
  return ::futimens(ADescripteur, ADates);
}

// With an ATaille of 0 nothing is copied and the result is the value's size, which lets a caller
// size its buffer first.
ssize_t TSystemeFichiersPosix::LireAttribut(const std::string& AChemin, const char* ANom,
                                            void* AValeur, size_t ATaille) {
  return ::getxattr(AChemin.c_str(), ANom, AValeur, ATaille);
}

int TSystemeFichiersPosix::EcrireAttributOuvert(int ADescripteur, const char* ANom,
                                                const void* AValeur, size_t ATaille,
                                                int ADrapeaux) {
  return ::fsetxattr(ADescripteur, ANom, AValeur, ATaille, ADrapeaux);
}

// Leaves ACible untouched on failure.
bool TSystemeFichiersPosix::LireLien(const std::string& AChemin, std::string& ACible) {
  std::string t(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(AChemin.c_str(), t.data(), t.size());
    if (n < 0) return false;
    // readlink cuts a long target silently and adds no terminator, so a full buffer may mean a cut
    // one. A target of exactly 256 bytes fills the first buffer, is read again into 512, and is
    // then accepted because 256 < 512.
    if (static_cast<size_t>(n) < t.size()) {
      t.resize(static_cast<size_t>(n));
      ACible = std::move(t);
      return true;
    }
    t.resize(t.size() * 2);
  }
}

bool TSystemeFichiersPosix::CheminReel(const std::string& AChemin, std::string& AReel) {
  // With a null buffer realpath allocates the result itself, hence the free below.
  char* r = ::realpath(AChemin.c_str(), nullptr);
  if (r == nullptr) return false;
  AReel = r;
  std::free(r);
  return true;
}

int TSystemeFichiersPosix::ListerDossier(int ADossier, std::vector<TEntreeDossier>& AEntrees) {
  // fdopendir takes the descriptor over: read through a duplicate.
  const int d = ::fcntl(ADossier, F_DUPFD_CLOEXEC, 0);
  if (d < 0) return -1;
  DIR* r = ::fdopendir(d);
  if (r == nullptr) {
    // When fdopendir fails the duplicate still belongs to this method and must be closed here; on
    // success closedir does it.
    const int e = errno;
    ::close(d);
    errno = e;
    return -1;
  }
  ::rewinddir(r);
  // The duplicate shares its offset with ADossier, so the rewind above is what lets a folder
  // already listed be listed again from the start.
  AEntrees.clear();
  // readdir returns null both at the end and on error; only errno tells them apart, so it must be
  // 0 before the loop.
  errno = 0;
  while (const dirent* e = ::readdir(r)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") AEntrees.push_back({n, e->d_type});
  }
  // Saved before closedir can change it. On an error AEntrees keeps the entries read so far.
  const int LErreur = errno;
  ::closedir(r);
  errno = LErreur;
  return LErreur == 0 ? 0 : -1;
}

int TSystemeFichiersPosix::VerrouEnregistrement(int ADescripteur, int ACommande,
                                                struct flock* AVerrou) {
  return ::fcntl(ADescripteur, ACommande, AVerrou);
}

int TSystemeFichiersPosix::VerrouFichier(int ADescripteur, int AOperation) {
  return ::flock(ADescripteur, AOperation);
}

int TSystemeFichiersPosix::LireDrapeaux(int ADescripteur) {
  return ::fcntl(ADescripteur, F_GETFL);
}

int TSystemeFichiersPosix::EcrireDrapeaux(int ADescripteur, int ADrapeaux) {
  return ::fcntl(ADescripteur, F_SETFL, ADrapeaux);
}

namespace {

// Repeats AAppel(offset, remaining) until ATaille bytes have moved: retried
// on EINTR, EIO when nothing moves.
template <class F>
bool TransfererTout(size_t ATaille, F AAppel) {
  // Bytes moved so far, also the offset of the next call: for 10 bytes, a first call that moves 4
  // is followed by AAppel(4, 6). An ATaille of 0 succeeds without any call.
  size_t n = 0;
  while (n < ATaille) {
    const ssize_t r = AAppel(n, ATaille - n);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Without this a read at the end of the file would loop for ever.
    if (r == 0) {
      errno = EIO;
      return false;
    }
    n += static_cast<size_t>(r);
  }
  return true;
}

}  // namespace

// Writes from the descriptor's current offset; on failure part of the data may already be written.
bool EcrireTout(int ADescripteur, const void* ATampon, size_t ATaille) {
  const auto* p = static_cast<const char*>(ATampon);
  return TransfererTout(ATaille, [&](size_t ADebut, size_t AReste) {
    return SystemeFichiers().Ecrire(ADescripteur, p + ADebut, AReste);
  });
}

// Asks for exactly ATaille bytes: a file that ends sooner gives false with EIO, and ATampon may be
// partly filled.
bool LireTout(int ADescripteur, void* ATampon, size_t ATaille) {
  auto* p = static_cast<char*>(ATampon);
  return TransfererTout(ATaille, [&](size_t ADebut, size_t AReste) {
    return SystemeFichiers().Lire(ADescripteur, p + ADebut, AReste);
  });
}

bool LireFichierEntier(const std::string& AChemin, std::string& AContenu) {
  // Cleared before the open, so a failed open also leaves it empty.
  AContenu.clear();
  TDescripteurFichier f(SystemeFichiers().Ouvrir(AChemin, O_RDONLY | O_CLOEXEC));
  if (!f.Valide()) return false;
  char LTampon[65536];
  for (;;) {
    const ssize_t n = SystemeFichiers().Lire(f.Get(), LTampon, sizeof LTampon);
    // Only a read of 0 ends the file, not a short one. 70000 bytes arrive, if no read is short, as
    // 65536, then 4464, then 0.
    if (n == 0) return true;
    if (n > 0) {
      AContenu.append(LTampon, static_cast<size_t>(n));
    } else if (errno != EINTR) {
      const int e = errno;
      f.Fermer();
      AContenu.clear();
      errno = e;
      return false;
    }
  }
}

namespace {

// AChemin's folder, "." for a bare name.
std::string DossierDe(const std::string& AChemin) {
  const size_t p = AChemin.find_last_of('/');
  // A slash at position 0 is kept, since the folder of "/a" is "/" and not an empty name; "/a/b"
  // gives "/a".
  return p == std::string::npos ? std::string(".") : AChemin.substr(0, p == 0 ? 1 : p);
}

// A new file beside AChemin; -1 with errno when none can be made.
int CreerFichierVoisin(const std::string& AChemin, mode_t AMode, std::string& AVoisin) {
  for (int i = 0; i < 16; ++i) {
    std::string LHexa;
    // Keeps only the hexadecimal digits of the GUID's text, so its punctuation does not reach the
    // file name.
    for (char16_t c : NouveauGUID().VersTexte())
      if (std::isxdigit(static_cast<unsigned char>(c))) LHexa += static_cast<char>(c);
    // In the same folder as AChemin, hence normally on the same file system, which rename
    // requires.
    AVoisin = AChemin + "." + LHexa.substr(0, 12);
    const int d = SystemeFichiers().Ouvrir(
        AVoisin, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, AMode);
    // Only a name already taken is worth another try, up to 16 in all; any other error would come
    // back and is returned at once.
    if (d >= 0 || errno != EEXIST) return d;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int RemplacerFichier(const std::string& AChemin, mode_t AMode,
                     const std::function<bool(int)>& AEcrire) {
  ISystemeFichiers& s = SystemeFichiers();
  std::string LVoisin;
  TDescripteurFichier f(CreerFichierVoisin(AChemin, AMode, LVoisin));
  if (!f.Valide()) return errno;
  const auto Abandonner = [&] {
    // errno is read before the close and the deletion can change it. EIO stands in when AEcrire
    // fails without setting errno, so a failure is never returned as 0.
    const int e = errno != 0 ? errno : EIO;
    f.Fermer();
    s.Supprimer(LVoisin);
    return e;
  };
  // Keeps an older errno from being reported as the cause if AEcrire returns false without setting
  // one.
  errno = 0;
  // The order matters: the data is synced before the rename, or a power cut could leave AChemin
  // naming a file whose content was never stored. A failed close has already released the
  // descriptor, so the second Fermer in Abandonner does nothing.
  if (!AEcrire(f.Get()) || s.Synchroniser(f.Get()) != 0 || f.Fermer() != 0) return Abandonner();
  if (s.Renommer(LVoisin, AChemin) != 0) return Abandonner();
  // The rename has happened by now, so a failure here no longer goes through Abandonner.
  return s.SynchroniserDossier(DossierDe(AChemin)) == 0 ? 0 : errno;
}

// Empty AOctets replace the file by an empty one.
int RemplacerFichier(const std::string& AChemin, mode_t AMode, std::string_view AOctets) {
  return RemplacerFichier(AChemin, AMode,
                          [&](int d) { return EcrireTout(d, AOctets.data(), AOctets.size()); });
}

}  // namespace tessaron
