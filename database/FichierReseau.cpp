// Network file: opens with sharing kept by open-file-description locks,
// creation and replacement, copy, retries, checked moves and deletions, and
// the replacement of a file through a temporary file that takes the mode and
// owner of the file it replaces. Every file operation goes through the
// file-system seam.
#include "database/FichierReseau.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "database/ReglagesBase.h"
#include "database/Ressources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvRegistry.h"
#include "foundation/systeme/Horloge.h"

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
    SystemeFichiers().Fermer(F);
    errno = e;
    F = -1;
  }

 private:
  int F;
};

int Fcntl(int fd, int ACommande, struct flock* AVerrou) {
  int r;
  do {
    r = SystemeFichiers().VerrouEnregistrement(fd, ACommande, AVerrou);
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

// Takes the exclusive guard byte, waiting a little for those who hold it
// (real time: the wait sleeps, which no test clock sees).
bool PrendreGarde(int fd) {
  const TInstant LLimite = HorlogeReelle().Maintenant() + KAttenteGarde;
  for (;;) {
    if (Poser(fd, F_WRLCK, KGarde)) return true;
    if (errno != EAGAIN && errno != EACCES) return false;
    if (HorlogeReelle().Maintenant() >= LLimite) {
      errno = EBUSY;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// False when the guard could not be released (errno): closing the
// descriptor then releases it.
bool LacherGarde(int fd) {
  return Poser(fd, F_UNLCK, KGarde);
}

// Opens a regular file for its locks: read-write when allowed (the guard
// byte needs a writable descriptor), else read-only (AEcriture false, and
// AErreurEcriture tells why writing was refused). -1 on failure (errno).
int OuvrirPourVerrous(const std::string& ANom, bool& AEcriture, int& AErreurEcriture) {
  AEcriture = true;
  AErreurEcriture = 0;
  // O_NONBLOCK: a FIFO given as a name never blocks the open.
  ISystemeFichiers& s = SystemeFichiers();
  int fd = s.Ouvrir(ANom, O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY ||
                 errno == EISDIR)) {
    AErreurEcriture = errno;
    AEcriture = false;
    fd = s.Ouvrir(ANom, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  }
  if (fd < 0) return -1;
  TDescripteur d(fd);
  struct stat e;
  if (s.EtatOuvert(fd, &e) != 0) return -1;
  if (!S_ISREG(e.st_mode)) {
    errno = S_ISDIR(e.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  return d.Lacher();
}

bool MemeFichier(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name still designates the file open on fd.
bool NomDesigne(int fd, const std::string& ANom) {
  struct stat a, b;
  return SystemeFichiers().EtatOuvert(fd, &a) == 0 && SystemeFichiers().EtatChemin(ANom, &b) == 0 &&
         MemeFichier(a, b);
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
    if (SystemeFichiers().EtatOuvert(fd, &a) != 0 ||
        SystemeFichiers().EtatOuvert(r.Flux->Descripteur(), &b) != 0)
      throw ErreurOuverture(ANomComplet, errno);
    if (!MemeFichier(a, b)) continue;
    if (LEcriture && !LacherGarde(fd)) throw ErreurOuverture(ANomComplet, errno);
    return r;
  }
  throw ErreurOuverture(ANomComplet, EBUSY);
}

// Gives the file open on fd the owner (where permitted: EPERM is no
// failure) and the mode of AModele. False on failure (errno).
bool ReprendreDroits(int fd, const struct stat& AModele) {
  ISystemeFichiers& s = SystemeFichiers();
  if (s.ChangerProprietaireOuvert(fd, AModele.st_uid, AModele.st_gid) != 0 && errno != EPERM)
    return false;
  return s.ChangerModeOuvert(fd, AModele.st_mode & 07777) == 0;
}

// Same owner, group and mode.
bool MemesDroits(const struct stat& A, const struct stat& B) {
  return A.st_uid == B.st_uid && A.st_gid == B.st_gid && (A.st_mode & 07777) == (B.st_mode & 07777);
}

// Creates an empty file of mode AMode (whatever the umask) when none is
// there, or with the owner and mode of AModele when given; an existing file
// is kept as it is.
// A file created but whose rights could not be given is removed.
bool CreerVide(const std::string& ANom, mode_t AMode, const struct stat* AModele = nullptr) {
  TDescripteur d(
      SystemeFichiers().Ouvrir(ANom, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, AMode));
  if (d.Get() < 0) return errno == EEXIST;
  if (AModele ? ReprendreDroits(d.Get(), *AModele)
              : SystemeFichiers().ChangerModeOuvert(d.Get(), AMode) == 0)
    return true;
  d.Fermer();
  SystemeFichiers().Supprimer(ANom);
  return false;
}

// The path without links when the file exists, else the path as given.
UString SansLiens(const UString& ANom) {
  std::string LReel;
  return SystemeFichiers().CheminReel(TPath::VersNatif(ANom), LReel) ? DepuisUtf8(LReel) : ANom;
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
  return SystemeFichiers().EtatChemin(ANom, &e) == 0 && !S_ISDIR(e.st_mode);
}

void SynchroniserDossierDe(const std::string& ANomFichier) {
  size_t p = ANomFichier.find_last_of('/');
  std::string LDossier = p == std::string::npos ? "." : p == 0 ? "/" : ANomFichier.substr(0, p);
  if (SystemeFichiers().SynchroniserDossier(LDossier) != 0)
    throw EOSError(TexteErreurSysteme(errno));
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
    if (ADescripteurPropre >= 0 && SystemeFichiers().EtatOuvert(ADescripteurPropre, &a) == 0 &&
        SystemeFichiers().EtatOuvert(d.Get(), &b) == 0 && MemeFichier(a, b))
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
  ISystemeFichiers& s = SystemeFichiers();
  struct stat e;
  if (s.EtatOuvert(ASource, &e) != 0) return false;
  TDescripteur c(
      s.Ouvrir(ACible, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, e.st_mode & 0777));
  if (c.Get() < 0) return false;
  auto LCopier = [&]() -> bool {
    char LTampon[65536];
    off_t LPosition = 0;
    for (;;) {
      ssize_t n = s.LireA(ASource, LTampon, sizeof LTampon, LPosition);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;
      if (!EcrireTout(c.Get(), LTampon, static_cast<size_t>(n))) return false;
      LPosition += n;
    }
    if (s.Synchroniser(c.Get()) != 0) return false;
    c.Fermer();
    try {
      SynchroniserDossierDe(ACible);
    } catch (const EOSError&) {
      return false;
    }
    return s.Supprimer(ANomSource) == 0;
  };
  if (LCopier()) return true;
  int LErreur = errno;
  c.Fermer();
  s.Supprimer(ACible);
  errno = LErreur;
  return false;
}

// The mode of the base files that this system creates: the key store's
// setting "ModeNouvellesBases" under CKeyReglagesBase, when it gives
// the owner reading and writing and nothing beyond 0777; else 0600.
mode_t ModeReglage() {
  constexpr mode_t KDefaut = 0600;
  try {
    TRegistry LRegistre(HKEY_LOCAL_MACHINE);
    if (!LRegistre.OpenKeyReadOnly(CKeyReglagesBase) ||
        !LRegistre.ValueExists(u"ModeNouvellesBases"))
      return KDefaut;
    const int32_t v = LRegistre.ReadInteger(u"ModeNouvellesBases");
    if (v < 0 || (v & ~0777) != 0 || (v & 0600) != 0600) return KDefaut;
    return static_cast<mode_t>(v);
  } catch (const Exception&) {
    return KDefaut;
  }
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
  if (FDescripteurVerrous >= 0) SystemeFichiers().Fermer(FDescripteurVerrous);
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
  // A link stays a link: the file that it designates is the one opened,
  // replaced and written beside.
  const UString LNom = SansLiens(TPath::Expand(ANomFichier));
  const std::string LNatif = TPath::VersNatif(LNom);
  UString LDeplace;  // the former file, moved aside
  bool LCree = false;
  try {
    struct stat LAncien;
    if (!FichierExiste(LNatif)) {
      if (!ACreerSiAbsent) throw ErreurCreation(LNom);
      TDirectory::CreateDirectory(TPath::ExtractFilePath(LNom));
      if (!CreerVide(LNatif, ModeNouveauxFichiers())) throw ErreurCreation(LNom);
      LCree = true;
    } else if (ARemplacer) {
      if (SystemeFichiers().EtatChemin(LNatif, &LAncien) != 0) throw ErreurCreation(LNom);
      UString LCote = TPath::ExtractFilePath(LNom) + NouveauGUID().VersTexte() + Extension(LNom);
      if (!DeplacerFichier(LNom, LCote)) throw ErreurCreation(LNom);
      LDeplace = LCote;
      // The new file takes the owner and mode of the one it replaces.
      if (!CreerVide(LNatif, LAncien.st_mode & 0777, &LAncien)) throw ErreurCreation(LNom);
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
            SystemeFichiers().Supprimer(LNatif);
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
    // The former file goes back under its name (over the new empty one); a
    // file created here and never opened goes.
    if (!LDeplace.empty()) SystemeFichiers().Renommer(TPath::VersNatif(LDeplace), LNatif);
    if (LCree) SystemeFichiers().Supprimer(LNatif);
    throw;
  }
}

IPtr<TFichierReseau> TFichierReseau::CreerCopie(TFichierReseau* ASource,
                                                TBinaryFormatterClass AClasse,
                                                const UString& ANomFichier,
                                                TypeModeOuvertureFichier AMode, bool ACreerSiAbsent,
                                                bool ARemplacer, bool ARetenter) {
  if (!AClasse) AClasse = ASource->GetClasseFormatter();
  TStream* LSource = ASource->GetFlux();
  const UString LNom = SansLiens(TPath::Expand(ANomFichier));
  const bool LExiste = FichierExiste(TPath::VersNatif(LNom));
  if (LExiste && !ARemplacer) {
    // Written over in place, as asked.
    IPtr<TFichierReseau> r = CreerFichier(LNom, AMode, AClasse, false, false, ARetenter);
    if (LSource->GetSize() > 0) r->GetFlux()->CopyFrom(*LSource, 0);
    return r;
  }
  if (!LExiste && !ACreerSiAbsent) throw ErreurCreation(LNom);
  // The copy is written whole beside its name, then put in place: a former
  // file stays whole until then. It takes its source's mode.
  int LMode = -1;
  struct stat e;
  if (auto* LFichier = dynamic_cast<TFileStream*>(LSource);
      LFichier && SystemeFichiers().EtatOuvert(LFichier->Descripteur(), &e) == 0)
    LMode = static_cast<int>(e.st_mode & 0777);
  TDirectory::CreateDirectory(TPath::ExtractFilePath(LNom));
  const UString LTemporaire = LNom + u".~tmp";
  IPtr<TFichierReseau> r = CreerTemporaire(LTemporaire, AMode, AClasse);
  try {
    if (LSource->GetSize() > 0) r->GetFlux()->CopyFrom(*LSource, 0);
    r->RemplacerFichier(LNom, nullptr, LMode);
  } catch (...) {
    if (r->GetNomFichier() != LNom) {
      r.reset();
      SystemeFichiers().Supprimer(TPath::VersNatif(LTemporaire));
    }
    throw;
  }
  return r;
}

IPtr<TFichierReseau> TFichierReseau::CreerTemporaire(const UString& ANomFichier,
                                                     TypeModeOuvertureFichier AMode,
                                                     TBinaryFormatterClass AClasse) {
  const UString LNom = TPath::Expand(ANomFichier);
  const std::string LNatif = TPath::VersNatif(LNom);
  // Private until RemplacerFichier gives it the mode of the file it replaces.
  constexpr int KDrapeaux = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY;
  TDescripteur d(SystemeFichiers().Ouvrir(LNatif, KDrapeaux, 0600));
  if (d.Get() < 0 && errno == EEXIST) {
    // A leftover of an interrupted write, unless someone holds it.
    if (!SupprimerFichier(LNom)) throw ErreurCreation(LNom);
    d.Prendre(SystemeFichiers().Ouvrir(LNatif, KDrapeaux, 0600));
  }
  if (d.Get() < 0) throw ErreurCreation(LNom);
  d.Fermer();
  try {
    TOuverture o = OuvrirAvecPartage(LNom, AMode);
    auto r = Nouveau<TFichierReseau>(std::move(o.Flux), o.Verrous.Get(), LNom, AMode, AClasse);
    o.Verrous.Lacher();
    return r;
  } catch (...) {
    SystemeFichiers().Supprimer(LNatif);
    throw;
  }
}

void TFichierReseau::RemplacerFichier(const UString& ACible, TFichierReseau* AOuvertCible,
                                      int AMode) {
  if (FDescripteurVerrous < 0)
    throw EInvalidOperation(Format(RS_CreationFichierImpossible, {ACible}));
  // Over a link, the file that it designates is replaced.
  const UString LCible = SansLiens(TPath::Expand(ACible));
  const std::string LNatifCible = TPath::VersNatif(LCible);
  auto LEchec = [&](const UString& ACause) {
    return EFCreateError(Format(RS_RemplacementFichierImpossible, {LCible, ACause}));
  };
  // The rights the file takes (those asked, or the owner and mode of the
  // file in place, or those of new files) are given before the data is
  // synced, which may take long, so that one sync makes both durable before
  // the guard is taken; they are checked again under the guard.
  const int fd = FDescripteurVerrous;
  struct stat LAvant {};
  const bool LAvantConnu = AMode < 0 && SystemeFichiers().EtatChemin(LNatifCible, &LAvant) == 0;
  bool LDroits;
  if (AMode >= 0)
    LDroits = SystemeFichiers().ChangerModeOuvert(fd, static_cast<mode_t>(AMode) & 07777) == 0;
  else if (LAvantConnu)
    LDroits = ReprendreDroits(fd, LAvant);
  else
    LDroits = SystemeFichiers().ChangerModeOuvert(fd, ModeNouveauxFichiers()) == 0;
  if (!LDroits) throw ErreurRemplacement(LCible, errno);
  try {
    Synchroniser();
  } catch (const EOSError& e) {
    throw LEchec(e.Message());
  }
  if (!dynamic_cast<TFileStream*>(FFlux) && SystemeFichiers().Synchroniser(fd) != 0)
    throw ErreurRemplacement(LCible, errno);
  // The guard of the file in place is held until the rename: an open of the
  // old file that comes after finds its name given to this one and reopens.
  TDescripteur LGarde;
  struct stat LModele {};
  bool LAvecModele = false;
  if (FichierExiste(LNatifCible)) {
    int LPropre = AOuvertCible ? AOuvertCible->FDescripteurVerrous : -1;
    LGarde.Prendre(SaisirLibre(LNatifCible, LPropre));
    if (LGarde.Get() < 0) throw ErreurRemplacement(LCible, errno);
    LAvecModele = SystemeFichiers().EtatOuvert(LGarde.Get(), &LModele) == 0;
    if (!LAvecModele) throw ErreurRemplacement(LCible, errno);
  }
  // The file in place appeared or changed its owner or mode meanwhile: its
  // rights are taken again, made durable before the name is given.
  if (AMode < 0 && LAvecModele && !(LAvantConnu && MemesDroits(LAvant, LModele))) {
    if (!ReprendreDroits(fd, LModele) || SystemeFichiers().Synchroniser(fd) != 0)
      throw ErreurRemplacement(LCible, errno);
  }
  if (SystemeFichiers().Renommer(TPath::VersNatif(FNomFichier), LNatifCible) != 0)
    throw ErreurRemplacement(LCible, errno);
  FNomFichier = LCible;
  try {
    SynchroniserDossierDe(LNatifCible);
  } catch (const EOSError& e) {
    throw LEchec(e.Message());
  }
}

void TFichierReseau::Synchroniser() {
  auto* LFichier = dynamic_cast<TFileStream*>(FFlux);
  if (!LFichier) return;
  if (SystemeFichiers().Synchroniser(LFichier->Descripteur()) != 0)
    throw EOSError(Format(RS_SynchronisationImpossible, {FNomFichier, TexteErreurSysteme(errno)}));
}

bool TFichierReseau::EstAccessible() {
  auto* LFichier = dynamic_cast<TFileStream*>(FFlux);
  if (!LFichier) return false;
  struct stat e;
  return SystemeFichiers().EtatOuvert(LFichier->Descripteur(), &e) == 0 && e.st_nlink > 0;
}

bool TFichierReseau::DeplacerFichier(const UString& ASource, const UString& ACible) {
  const std::string LSource = TPath::VersNatif(TPath::Expand(ASource));
  const std::string LCible = TPath::VersNatif(TPath::Expand(ACible));
  TDescripteur d(SaisirLibre(LSource));
  if (d.Get() < 0) return false;
  ISystemeFichiers& s = SystemeFichiers();
  if (s.RenommerSansRemplacer(LSource, LCible) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS) {
    // A file system without RENAME_NOREPLACE.
    struct stat e;
    if (s.EtatLien(LCible, &e) == 0) {
      errno = EEXIST;
      return false;
    }
    if (s.Renommer(LSource, LCible) == 0) return true;
  }
  if (errno == EXDEV) return CopierPuisSupprimer(d.Get(), LSource, LCible);
  return false;
}

bool TFichierReseau::SupprimerFichier(const UString& ANomFichier) {
  const std::string LNom = TPath::VersNatif(TPath::Expand(ANomFichier));
  TDescripteur d(SaisirLibre(LNom));
  if (d.Get() < 0) return false;
  return SystemeFichiers().Supprimer(LNom) == 0;
}

bool TFichierReseau::EstOuvertAilleurs(const UString& ANomFichier) {
  bool LEcriture;
  int LErreurEcriture;
  TDescripteur d(
      OuvrirPourVerrous(TPath::VersNatif(TPath::Expand(ANomFichier)), LEcriture, LErreurEcriture));
  return d.Get() >= 0 && TenuAilleurs(d.Get(), KAccesLecture, KNombreSentinelles) > 0;
}

mode_t TFichierReseau::ModeNouveauxFichiers() {
  return ModeReglage();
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
