// Network file: opens with sharing kept by open-file-description locks,
// creation and replacement, copy, retries, checked moves and deletions, and
// the replacement of a file through a temporary file.
#include "database/FichierReseau.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "database/Ressources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// The sentinel bytes lie far beyond any real content of a file.
constexpr off_t KBaseVerrous = off_t(1) << 62;
constexpr off_t KGarde = 0;
constexpr off_t KAccesLecture = 1;
constexpr off_t KAccesEcriture = 2;
constexpr off_t KRefusLecture = 3;
constexpr off_t KRefusEcriture = 4;
// Bytes KAccesLecture to KRefusEcriture: any of them held means the file is open.
constexpr off_t KNombreSentinelles = 4;

// How long an open waits for the guard byte, which others hold only for the
// few calls of their own open.
constexpr auto KAttenteGarde = std::chrono::seconds(2);
// An open whose file was replaced between its open and its locks starts again.
constexpr int KEssaisIdentite = 8;

// Every mode has read access.
struct TPartage {
  bool AccesEcriture;
  bool RefusLecture;
  bool RefusEcriture;
};

TPartage PartageDe(TypeModeOuvertureFichier AMode) {
  switch (AMode) {
    case GOF_LectureSeule:
      return {false, false, false};
    case GOF_LectureEcriture:
      return {true, false, true};
    case GOF_LectureEcritureExclusive:
      return {true, true, true};
    case GOF_LectureSeuleExclusive:
    case GOF_Aucun:
      break;
  }
  return {false, false, true};
}

// A descriptor closed at the end of its scope (errno kept).
class TDescripteur {
 public:
  explicit TDescripteur(int fd = -1) : F(fd) {}
  TDescripteur(TDescripteur&& AAutre) noexcept : F(AAutre.Lacher()) {}
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  ~TDescripteur() { Fermer(); }
  int Get() const { return F; }
  int Lacher() { return std::exchange(F, -1); }
  void Prendre(int fd) {
    Fermer();
    F = fd;
  }
  void Fermer() {
    if (F < 0) return;
    int e = errno;
    ::close(F);
    errno = e;
    F = -1;
  }

 private:
  int F;
};

int Fcntl(int fd, int ACommande, struct flock* AVerrou) {
  int r;
  do {
    r = ::fcntl(fd, ACommande, AVerrou);
  } while (r != 0 && errno == EINTR);
  return r;
}

struct flock Octet(short AType, off_t AOctet, off_t ANombre = 1) {
  struct flock v {};
  v.l_type = AType;
  v.l_whence = SEEK_SET;
  v.l_start = KBaseVerrous + AOctet;
  v.l_len = ANombre;
  v.l_pid = 0;
  return v;
}

bool Poser(int fd, short AType, off_t AOctet) {
  struct flock v = Octet(AType, AOctet);
  return Fcntl(fd, F_OFD_SETLK, &v) == 0;
}

// 1 when another open file description holds a lock on one of the bytes,
// 0 when none does, -1 on failure (errno).
int TenuAilleurs(int fd, off_t AOctet, off_t ANombre = 1) {
  struct flock v = Octet(F_WRLCK, AOctet, ANombre);
  if (Fcntl(fd, F_OFD_GETLK, &v) != 0) return -1;
  return v.l_type == F_UNLCK ? 0 : 1;
}

// Takes the exclusive guard byte, waiting a little for those who hold it.
bool PrendreGarde(int fd) {
  const auto LLimite = std::chrono::steady_clock::now() + KAttenteGarde;
  for (;;) {
    if (Poser(fd, F_WRLCK, KGarde)) return true;
    if (errno != EAGAIN && errno != EACCES) return false;
    if (std::chrono::steady_clock::now() >= LLimite) {
      errno = EBUSY;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void LacherGarde(int fd) {
  Poser(fd, F_UNLCK, KGarde);
}

// Opens a regular file for its locks: read-write when allowed (the guard
// byte needs a writable descriptor), else read-only (AEcriture false, and
// AErreurEcriture tells why writing was refused). -1 on failure (errno).
int OuvrirPourVerrous(const std::string& ANom, bool& AEcriture, int& AErreurEcriture) {
  AEcriture = true;
  AErreurEcriture = 0;
  // O_NONBLOCK: a FIFO given as a name never blocks the open.
  int fd = ::open(ANom.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY ||
                 errno == EISDIR)) {
    AErreurEcriture = errno;
    AEcriture = false;
    fd = ::open(ANom.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  }
  if (fd < 0) return -1;
  struct stat e;
  if (::fstat(fd, &e) != 0 || !S_ISREG(e.st_mode)) {
    int LErreur = S_ISDIR(e.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = LErreur;
    return -1;
  }
  return fd;
}

bool MemeFichier(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name still designates the file open on fd.
bool NomDesigne(int fd, const std::string& ANom) {
  struct stat a, b;
  return ::fstat(fd, &a) == 0 && ::stat(ANom.c_str(), &b) == 0 && MemeFichier(a, b);
}

// Takes the sharing locks of AMode on fd and checks them against those of
// the other opens: 0, EBUSY on a conflict, or the system's error. The guard,
// when taken (AGarde), is still held on return.
int VerrouillerPartage(int fd, bool AGarde, TypeModeOuvertureFichier AMode) {
  if (AGarde && !PrendreGarde(fd)) return errno;
  const TPartage p = PartageDe(AMode);
  // Locks are taken before the check, so that two opens that cannot take the
  // guard (read-only descriptors) never both succeed.
  bool LPris = Poser(fd, F_RDLCK, KAccesLecture) &&
               (!p.AccesEcriture || Poser(fd, F_RDLCK, KAccesEcriture)) &&
               (!p.RefusLecture || Poser(fd, F_RDLCK, KRefusLecture)) &&
               (!p.RefusEcriture || Poser(fd, F_RDLCK, KRefusEcriture));
  if (!LPris) return errno == EAGAIN || errno == EACCES ? EBUSY : errno;
  const std::pair<bool, off_t> LControles[] = {{true, KRefusLecture},
                                               {p.AccesEcriture, KRefusEcriture},
                                               {p.RefusLecture, KAccesLecture},
                                               {p.RefusEcriture, KAccesEcriture}};
  for (auto [LActif, LOctet] : LControles) {
    if (!LActif) continue;
    int t = TenuAilleurs(fd, LOctet);
    if (t < 0) return errno;
    if (t > 0) return EBUSY;
  }
  return 0;
}

EFOpenError ErreurOuverture(const UString& ANom, int AErreur) {
  UString LCause =
      AErreur == EBUSY ? Charger(RS_FichierUtiliseAutreProcessus) : TexteErreurSysteme(AErreur);
  return EFOpenError(Format(RS_OuvertureFichierImpossibleCause, {ANom, LCause}));
}

EFCreateError ErreurCreation(const UString& ANom) {
  return EFCreateError(Format(RS_CreationFichierImpossible, {ANom}));
}

EFCreateError ErreurRemplacement(const UString& ANom, int AErreur) {
  UString LCause =
      AErreur == EBUSY ? Charger(RS_FichierUtiliseAutreProcessus) : TexteErreurSysteme(AErreur);
  return EFCreateError(Format(RS_RemplacementFichierImpossible, {ANom, LCause}));
}

// A file opened and locked in its mode.
struct TOuverture {
  std::unique_ptr<TFileStream> Flux;
  TDescripteur Verrous;
};

// Opens ANomComplet (full path) in AMode with its sharing. Raises EFOpenError.
TOuverture OuvrirAvecPartage(const UString& ANomComplet, TypeModeOuvertureFichier AMode) {
  const std::string LNatif = TPath::VersNatif(ANomComplet);
  const bool LAccesEcriture = PartageDe(AMode).AccesEcriture;
  for (int LEssai = 0; LEssai < KEssaisIdentite; ++LEssai) {
    bool LEcriture;
    int LErreurEcriture;
    TOuverture r;
    int fd = OuvrirPourVerrous(LNatif, LEcriture, LErreurEcriture);
    if (fd < 0) throw ErreurOuverture(ANomComplet, errno);
    r.Verrous.Prendre(fd);
    if (LAccesEcriture && !LEcriture) throw ErreurOuverture(ANomComplet, LErreurEcriture);
    if (int e = VerrouillerPartage(fd, LEcriture, AMode)) throw ErreurOuverture(ANomComplet, e);
    try {
      r.Flux = std::make_unique<TFileStream>(LNatif, LAccesEcriture ? fmOpenReadWrite : fmOpenRead);
    } catch (const EStreamError& e) {
      throw EFOpenError(e.Message());
    }
    // The name may have been given to another file between the two opens:
    // the locks must be on the file that the stream reads.
    struct stat a, b;
    if (::fstat(fd, &a) != 0 || ::fstat(r.Flux->Descripteur(), &b) != 0)
      throw ErreurOuverture(ANomComplet, errno);
    if (!MemeFichier(a, b)) continue;
    if (LEcriture) LacherGarde(fd);
    return r;
  }
  throw ErreurOuverture(ANomComplet, EBUSY);
}

// Creates an empty file when none is there; an existing one is kept as it is.
bool CreerVide(const std::string& ANom) {
  int fd = ::open(ANom.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0640);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The extension of a name with its dot (after the last separator), or empty.
UString Extension(const UString& ANom) {
  size_t LPoint = ANom.find_last_of(u'.');
  size_t LSeparateur = ANom.find_last_of(u"\\/");
  if (LPoint == UString::npos || (LSeparateur != UString::npos && LPoint < LSeparateur)) return {};
  return ANom.substr(LPoint);
}

bool FichierExiste(const std::string& ANom) {
  struct stat e;
  return ::stat(ANom.c_str(), &e) == 0 && !S_ISDIR(e.st_mode);
}

void SynchroniserDossier(const std::string& ANomFichier) {
  size_t p = ANomFichier.find_last_of('/');
  std::string LDossier = p == std::string::npos ? "." : p == 0 ? "/" : ANomFichier.substr(0, p);
  TDescripteur d(::open(LDossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.Get() < 0 || ::fsync(d.Get()) != 0) throw EOSError(TexteErreurSysteme(errno));
}

// Opens the file for its locks, takes the guard and checks that no other
// open holds it; the descriptor is returned with the guard held. -1 on
// failure (errno; EBUSY when held).
int SaisirLibre(const std::string& ANom, int ADescripteurPropre = -1) {
  for (int LEssai = 0; LEssai < KEssaisIdentite; ++LEssai) {
    bool LEcriture;
    int LErreurEcriture;
    TDescripteur d(OuvrirPourVerrous(ANom, LEcriture, LErreurEcriture));
    if (d.Get() < 0) return -1;
    if (LEcriture && !PrendreGarde(d.Get())) return -1;
    // The caller's own open of the same file does not count.
    int LControle = d.Get();
    struct stat a, b;
    if (ADescripteurPropre >= 0 && ::fstat(ADescripteurPropre, &a) == 0 &&
        ::fstat(d.Get(), &b) == 0 && MemeFichier(a, b))
      LControle = ADescripteurPropre;
    int t = TenuAilleurs(LControle, KAccesLecture, KNombreSentinelles);
    if (t != 0) {
      if (t > 0) errno = EBUSY;
      return -1;
    }
    if (NomDesigne(d.Get(), ANom)) return d.Lacher();
  }
  errno = EBUSY;
  return -1;
}

// A move between file systems: the content copied to a new file, synced,
// then the source deleted. False on failure (errno), the copy removed.
bool CopierPuisSupprimer(int ASource, const std::string& ANomSource, const std::string& ACible) {
  struct stat e;
  if (::fstat(ASource, &e) != 0) return false;
  TDescripteur c(
      ::open(ACible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, e.st_mode & 0777));
  if (c.Get() < 0) return false;
  auto LCopier = [&]() -> bool {
    char LTampon[65536];
    off_t LPosition = 0;
    for (;;) {
      ssize_t n = ::pread(ASource, LTampon, sizeof LTampon, LPosition);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;
      for (ssize_t LEcrit = 0; LEcrit < n;) {
        ssize_t w = ::write(c.Get(), LTampon + LEcrit, static_cast<size_t>(n - LEcrit));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return false;
        LEcrit += w;
      }
      LPosition += n;
    }
    if (::fsync(c.Get()) != 0) return false;
    c.Fermer();
    try {
      SynchroniserDossier(ACible);
    } catch (const EOSError&) {
      return false;
    }
    return ::unlink(ANomSource.c_str()) == 0;
  };
  if (LCopier()) return true;
  int LErreur = errno;
  c.Fermer();
  ::unlink(ACible.c_str());
  errno = LErreur;
  return false;
}

std::mutex& VerrouParametres() {
  static std::mutex m;
  return m;
}
TParametresRetentative& ParametresRetentative() {
  static TParametresRetentative p;
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------

TFichierReseau::TFichierReseau(TStream* AFlux, TBinaryFormatterClass AClasse, bool APossedeFlux)
    : TObjetInterfacableExtensible(true), FClasse(AClasse) {
  if (!FClasse) FClasse = TBinaryFormatterClass::De<TBinaryFormatter>();
  Attacher(AFlux, APossedeFlux);
}

TFichierReseau::TFichierReseau(std::unique_ptr<TFileStream> AFlux, int ADescripteurVerrous,
                               UString ANomFichier, TypeModeOuvertureFichier AMode,
                               TBinaryFormatterClass AClasse)
    : TObjetInterfacableExtensible(true),
      FClasse(AClasse),
      FNomFichier(std::move(ANomFichier)),
      FMode(AMode),
      FDescripteurVerrous(ADescripteurVerrous) {
  if (!FClasse) FClasse = TBinaryFormatterClass::De<TBinaryFormatter>();
  Attacher(AFlux.release(), true);
}

TFichierReseau::~TFichierReseau() {
  // The formatter and its stream go with the extensions of this object.
  if (FDescripteurVerrous >= 0) ::close(FDescripteurVerrous);
}

void TFichierReseau::Attacher(TStream* AFlux, bool APossedeFlux) {
  FFlux = AFlux;
  FFormatter = FClasse.Creer(ENC_UTF8, APossedeFlux, AFlux);
  // Contained: its references count on the network file and its queries go
  // there; it is freed with the network file.
  IPtr<IAvecConteneur> LExtension(static_cast<IAvecConteneur*>(FFormatter));
  AjouterInterface(IBinaryFormatter::IID, LExtension);
  LExtension.reset();
  FFormatter->Liberer();
}

bool TFichierReseau::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (FFormatter && (AGuid == IFormatter::IID || AGuid == IFormatterTypesSimples::IID))
    return FFormatter->ChercherInterface(AGuid, ASortie);
  return Parent::ChercherInterface(AGuid, ASortie);
}

IPtr<TFichierReseau> TFichierReseau::CreerFichier(const UString& ANomFichier,
                                                  TypeModeOuvertureFichier AMode,
                                                  TBinaryFormatterClass AClasse,
                                                  bool ACreerSiAbsent, bool ARemplacer,
                                                  bool ARetenter) {
  const UString LNom = TPath::Expand(ANomFichier);
  const std::string LNatif = TPath::VersNatif(LNom);
  UString LDeplace;  // the former file, moved aside
  try {
    if (!FichierExiste(LNatif)) {
      if (!ACreerSiAbsent) throw ErreurCreation(LNom);
      TDirectory::CreateDirectory(TPath::ExtractFilePath(LNom));
      if (!CreerVide(TPath::VersNatif(LNom))) throw ErreurCreation(LNom);
    } else if (ARemplacer) {
      UString LCote = TPath::ExtractFilePath(LNom) + NouveauGUID().VersTexte() + Extension(LNom);
      if (!DeplacerFichier(LNom, LCote)) throw ErreurCreation(LNom);
      LDeplace = LCote;
      if (!CreerVide(LNatif)) throw ErreurCreation(LNom);
    }

    const TParametresRetentative LParametres = GetParametresRetentative();
    const int LEssais = ARetenter ? std::max(1, LParametres.NombreEssais) : 1;
    for (int i = 1;; ++i) {
      try {
        TOuverture o = OuvrirAvecPartage(LNom, AMode);
        auto r = Nouveau<TFichierReseau>(std::move(o.Flux), o.Verrous.Get(), LNom, AMode, AClasse);
        o.Verrous.Lacher();
        if (!LDeplace.empty()) {
          if (!SupprimerFichier(LDeplace)) {
            r.reset();  // closes the new file
            ::unlink(LNatif.c_str());
            throw ErreurCreation(LNom);
          }
          LDeplace.clear();
        }
        return r;
      } catch (const EFOpenError&) {
        if (i >= LEssais) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, LParametres.PauseMs)));
      }
    }
  } catch (...) {
    // The former file goes back under its name (over the new empty one).
    if (!LDeplace.empty()) ::rename(TPath::VersNatif(LDeplace).c_str(), LNatif.c_str());
    throw;
  }
}

IPtr<TFichierReseau> TFichierReseau::CreerCopie(TFichierReseau* ASource,
                                                TBinaryFormatterClass AClasse,
                                                const UString& ANomFichier,
                                                TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                                                bool ARemplacer, bool ARetenter) {
  if (!AClasse) AClasse = ASource->GetClasseFormatter();
  IPtr<TFichierReseau> r =
      CreerFichier(ANomFichier, AMode, AClasse, ACreerSiAbsent, ARemplacer, ARetenter);
  TStream* LSource = ASource->GetFlux();
  if (LSource->GetSize() > 0) r->GetFlux()->CopyFrom(*LSource, 0);
  return r;
}

IPtr<TFichierReseau> TFichierReseau::CreerTemporaire(const UString& ANomFichier,
                                                     TypeModeOuvertureFichier AMode,
                                                     TBinaryFormatterClass AClasse) {
  const UString LNom = TPath::Expand(ANomFichier);
  const std::string LNatif = TPath::VersNatif(LNom);
  TDescripteur d(::open(LNatif.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0640));
  if (d.Get() < 0 && errno == EEXIST) {
    // A leftover of an interrupted write, unless someone holds it.
    if (!SupprimerFichier(LNom)) throw ErreurCreation(LNom);
    d.Prendre(::open(LNatif.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0640));
  }
  if (d.Get() < 0) throw ErreurCreation(LNom);
  d.Fermer();
  try {
    TOuverture o = OuvrirAvecPartage(LNom, AMode);
    auto r = Nouveau<TFichierReseau>(std::move(o.Flux), o.Verrous.Get(), LNom, AMode, AClasse);
    o.Verrous.Lacher();
    return r;
  } catch (...) {
    ::unlink(LNatif.c_str());
    throw;
  }
}

void TFichierReseau::RemplacerFichier(const UString& ACible, TFichierReseau* AOuvertCible) {
  if (FDescripteurVerrous < 0)
    throw EInvalidOperation(Format(RS_CreationFichierImpossible, {ACible}));
  const UString LCible = TPath::Expand(ACible);
  const std::string LNatifCible = TPath::VersNatif(LCible);
  try {
    Synchroniser();
  } catch (const EOSError& e) {
    throw EFCreateError(Format(RS_RemplacementFichierImpossible, {LCible, e.Message()}));
  }
  // The guard of the file in place is held until the rename: an open of the
  // old file that comes after finds its name given to this one and reopens.
  TDescripteur LGarde;
  if (FichierExiste(LNatifCible)) {
    int LPropre = AOuvertCible ? AOuvertCible->FDescripteurVerrous : -1;
    LGarde.Prendre(SaisirLibre(LNatifCible, LPropre));
    if (LGarde.Get() < 0) throw ErreurRemplacement(LCible, errno);
  }
  if (::rename(TPath::VersNatif(FNomFichier).c_str(), LNatifCible.c_str()) != 0)
    throw ErreurRemplacement(LCible, errno);
  FNomFichier = LCible;
  try {
    SynchroniserDossier(LNatifCible);
  } catch (const EOSError& e) {
    throw EFCreateError(Format(RS_RemplacementFichierImpossible, {LCible, e.Message()}));
  }
}

void TFichierReseau::Synchroniser() {
  auto* LFichier = dynamic_cast<TFileStream*>(FFlux);
  if (!LFichier) return;
  if (::fsync(LFichier->Descripteur()) != 0)
    throw EOSError(Format(RS_SynchronisationImpossible, {FNomFichier, TexteErreurSysteme(errno)}));
}

bool TFichierReseau::EstAccessible() {
  auto* LFichier = dynamic_cast<TFileStream*>(FFlux);
  if (!LFichier) return false;
  struct stat e;
  return ::fstat(LFichier->Descripteur(), &e) == 0 && e.st_nlink > 0;
}

bool TFichierReseau::DeplacerFichier(const UString& ASource, const UString& ACible) {
  const std::string LSource = TPath::VersNatif(TPath::Expand(ASource));
  const std::string LCible = TPath::VersNatif(TPath::Expand(ACible));
  TDescripteur d(SaisirLibre(LSource));
  if (d.Get() < 0) return false;
  if (::renameat2(AT_FDCWD, LSource.c_str(), AT_FDCWD, LCible.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno == EINVAL || errno == ENOSYS) {
    // A file system without RENAME_NOREPLACE.
    struct stat e;
    if (::lstat(LCible.c_str(), &e) == 0) {
      errno = EEXIST;
      return false;
    }
    if (::rename(LSource.c_str(), LCible.c_str()) == 0) return true;
  }
  if (errno == EXDEV) return CopierPuisSupprimer(d.Get(), LSource, LCible);
  return false;
}

bool TFichierReseau::SupprimerFichier(const UString& ANomFichier) {
  const std::string LNom = TPath::VersNatif(TPath::Expand(ANomFichier));
  TDescripteur d(SaisirLibre(LNom));
  if (d.Get() < 0) return false;
  return ::unlink(LNom.c_str()) == 0;
}

bool TFichierReseau::EstOuvertAilleurs(const UString& ANomFichier) {
  bool LEcriture;
  int LErreurEcriture;
  TDescripteur d(
      OuvrirPourVerrous(TPath::VersNatif(TPath::Expand(ANomFichier)), LEcriture, LErreurEcriture));
  return d.Get() >= 0 && TenuAilleurs(d.Get(), KAccesLecture, KNombreSentinelles) > 0;
}

TParametresRetentative TFichierReseau::GetParametresRetentative() {
  std::lock_guard<std::mutex> l(VerrouParametres());
  return ParametresRetentative();
}

void TFichierReseau::SetParametresRetentative(const TParametresRetentative& AParametres) {
  std::lock_guard<std::mutex> l(VerrouParametres());
  ParametresRetentative() = AParametres;
}

}  // namespace tessaron
