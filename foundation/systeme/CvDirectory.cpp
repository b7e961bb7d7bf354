#include "foundation/systeme/CvDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"

namespace tessaron {

namespace {

struct TEntree {
  std::string Nom;
  bool Lien = false;     // a symbolic link (never entered)
  bool Dossier = false;  // a folder, a linked one included
  bool DossierReel() const { return Dossier && !Lien; }
};

// The entries of a folder opened by its descriptor ("." and ".." left out).
bool ListerFd(int ADossier, std::vector<TEntree>& AEntrees) {
  int fd = ::dup(ADossier);
  if (fd < 0) return false;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return false;
  }
  ::rewinddir(d);
  while (struct dirent* e = ::readdir(d)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    TEntree t;
    t.Nom = n;
    struct stat s;
    if (::fstatat(ADossier, e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    if (S_ISLNK(s.st_mode)) {
      t.Lien = true;
      t.Dossier = ::fstatat(ADossier, e->d_name, &s, 0) == 0 && S_ISDIR(s.st_mode);
    } else {
      t.Dossier = S_ISDIR(s.st_mode);
    }
    AEntrees.push_back(std::move(t));
  }
  ::closedir(d);
  return true;
}

class TDossierOuvert {
 public:
  // The folder itself may be a link (the caller named it); below it nothing is followed.
  explicit TDossierOuvert(const std::string& AChemin)
      : FFd(::open(AChemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  TDossierOuvert(int ADossier, const std::string& ANom)
      : FFd(::openat(ADossier, ANom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
  ~TDossierOuvert() {
    if (FFd >= 0) ::close(FFd);
  }
  TDossierOuvert(const TDossierOuvert&) = delete;
  TDossierOuvert& operator=(const TDossierOuvert&) = delete;
  int get() const { return FFd; }

 private:
  int FFd;
};

bool Lister(const std::string& AChemin, std::vector<TEntree>& AEntrees) {
  TDossierOuvert d(AChemin);
  return d.get() >= 0 && ListerFd(d.get(), AEntrees);
}

std::vector<TEntree> Lister(const std::string& AChemin) {
  std::vector<TEntree> r;
  Lister(AChemin, r);
  return r;
}

bool Correspond(const std::string& ANom, UStringView AFiltre) {
  return TPath::Correspondent(DepuisUtf8(ANom), AFiltre);
}

// Deletes the entries of the folder that match AFiltre (all with an empty
// filter); links are removed, never followed.
bool SupprimerContenuFd(int ADossier, UStringView AFiltre) {
  std::vector<TEntree> LEntrees;
  if (!ListerFd(ADossier, LEntrees)) return false;
  for (const TEntree& e : LEntrees) {
    if (!AFiltre.empty() && !Correspond(e.Nom, AFiltre)) continue;
    if (e.DossierReel()) {
      TDossierOuvert LSous(ADossier, e.Nom);
      if (LSous.get() < 0 || !SupprimerContenuFd(LSous.get(), {})) return false;
      if (::unlinkat(ADossier, e.Nom.c_str(), AT_REMOVEDIR) != 0) return false;
    } else if (::unlinkat(ADossier, e.Nom.c_str(), 0) != 0) {
      return false;
    }
  }
  return true;
}

void TracerEchecCopie(const std::string& ASource, const std::string& ADestination, int AErreur) {
  IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement();
  if (!LJournal) return;
  LJournal->AjouterEvenement(u"TRACE", 2,
                             Format(RS_EchecCopieFichier, {DepuisUtf8(ASource), DepuisUtf8(ADestination),
                                                           DepuisUtf8(std::strerror(AErreur))}));
}

// Copies a file to a destination that must not exist yet. EEXIST means the
// destination is kept; any other error leaves no partial file behind.
int CopierFichier(const std::string& ASource, const std::string& ADestination) {
  int LSource = ::open(ASource.c_str(), O_RDONLY | O_CLOEXEC);
  if (LSource < 0) return errno;
  struct stat s;
  if (::fstat(LSource, &s) != 0) {
    int e = errno;
    ::close(LSource);
    return e;
  }
  int LDest = ::open(ADestination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, s.st_mode & 0777);
  if (LDest < 0) {
    int e = errno;
    ::close(LSource);
    return e;
  }
  int LErreur = 0;
  char LTampon[65536];
  for (;;) {
    ssize_t r = ::read(LSource, LTampon, sizeof LTampon);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      LErreur = errno;
      break;
    }
    if (r == 0) break;
    ssize_t w = 0;
    while (w < r) {
      ssize_t n = ::write(LDest, LTampon + w, static_cast<size_t>(r - w));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        LErreur = n < 0 ? errno : EIO;
        break;
      }
      w += n;
    }
    if (LErreur) break;
  }
  if (!LErreur) {
    struct timespec t[2] = {s.st_atim, s.st_mtim};
    ::futimens(LDest, t);
  }
  if (::close(LDest) != 0 && !LErreur) LErreur = errno;
  ::close(LSource);
  if (LErreur) ::unlink(ADestination.c_str());
  return LErreur;
}

std::string Joindre(const std::string& ADossier, const std::string& ANom) {
  if (!ADossier.empty() && ADossier.back() == '/') return ADossier + ANom;
  return ADossier + "/" + ANom;
}

int32_t Copier(const std::string& ASource, const std::string& ADest,
               const IPtr<IProgression>& AProgression, bool AVides) {
  int32_t LEchecs = 0;
  // The destination folder, created for the entry ASourceEntree; a failure
  // counts against that entry.
  auto CreerDestination = [&](const std::string& ASourceEntree) {
    errno = 0;
    if (chemins::CreerDossiers(ADest, 0770)) return true;
    TracerEchecCopie(ASourceEntree, ADest, errno ? errno : EIO);
    ++LEchecs;
    return false;
  };
  std::vector<TEntree> LEntrees;
  if (!Lister(ASource, LEntrees)) {
    TracerEchecCopie(ASource, ADest, errno ? errno : EIO);
    return 1;
  }
  for (const TEntree& e : LEntrees) {
    std::string LSource = Joindre(ASource, e.Nom);
    if (!e.Dossier) {
      if (CreerDestination(LSource)) {
        std::string LCible = Joindre(ADest, e.Nom);
        int r = CopierFichier(LSource, LCible);
        if (r != 0 && r != EEXIST) {
          TracerEchecCopie(LSource, LCible, r);
          ++LEchecs;
        }
      }
      if (AProgression) AProgression->Progresser(1);
    } else if (!e.Lien && e.Nom[0] != '.') {
      if (AVides && !CreerDestination(LSource)) continue;
      LEchecs += Copier(LSource, Joindre(ADest, e.Nom), AProgression, AVides);
    }
  }
  return LEchecs;
}

void Chercher(const std::string& ANatif, const UString& AAffiche, const std::string& ANom,
              std::vector<UString>& AResultat) {
  for (const TEntree& e : Lister(ANatif)) {
    if (e.Dossier) {
      if (!e.Lien)
        Chercher(Joindre(ANatif, e.Nom), AAffiche + DepuisUtf8(e.Nom) + AAffiche.back(), ANom,
                 AResultat);
    } else if (e.Nom == ANom) {
      AResultat.push_back(AAffiche + DepuisUtf8(e.Nom));
      return;
    }
  }
}

int32_t Compter(const std::string& ADossier, UStringView AFiltre, bool ARecursif) {
  int32_t n = 0;
  for (const TEntree& e : Lister(ADossier)) {
    if (!Correspond(e.Nom, AFiltre)) continue;
    if (!e.Dossier)
      ++n;
    else if (ARecursif && !e.Lien && e.Nom[0] != '.')
      n += Compter(Joindre(ADossier, e.Nom), AFiltre, true);
  }
  return n;
}

bool LectureSeule(const std::string& ADossier, bool AReadOnly, UStringView AFiltre) {
  std::vector<TEntree> LEntrees;
  {
    TDossierOuvert d(ADossier);
    if (d.get() < 0 || !ListerFd(d.get(), LEntrees)) return false;
  }
  for (const TEntree& e : LEntrees) {
    if (e.Lien || !Correspond(e.Nom, AFiltre)) continue;
    std::string LChemin = Joindre(ADossier, e.Nom);
    if (e.Dossier) {
      if (!LectureSeule(LChemin, AReadOnly, u"*.*")) return false;
      continue;
    }
    struct stat s;
    if (::lstat(LChemin.c_str(), &s) != 0) return false;
    mode_t m = AReadOnly ? (s.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (s.st_mode | S_IWUSR);
    if (::chmod(LChemin.c_str(), m & 07777) != 0) return false;
  }
  return true;
}

}  // namespace

bool TDirectory::CreateDirectory(UStringView APath) {
  if (APath.empty()) return false;
  return chemins::CreerDossiers(TPath::VersNatif(APath), 0770);
}

int32_t TDirectory::CopyDirectory(UStringView ADirectory, UStringView APath,
                                  const IPtr<IProgression>& AProgression,
                                  bool AAvecRecopieDesRepertoireVide) {
  return Copier(TPath::VersNatif(ADirectory), TPath::VersNatif(APath), AProgression,
                AAvecRecopieDesRepertoireVide);
}

bool TDirectory::DeleteContent(UStringView APath, UStringView AFiltre) {
  if (APath.empty()) return false;
  TDossierOuvert d(TPath::VersNatif(APath));
  if (d.get() < 0) return false;
  // An empty filter matches nothing here; "*.*" or "*" select every entry.
  if (AFiltre.empty()) return true;
  return SupprimerContenuFd(d.get(), AFiltre);
}

bool TDirectory::Delete(UStringView APath, bool ARecursive) {
  if (APath.empty()) return false;
  std::string n = TPath::VersNatif(APath);
  struct stat s;
  if (::lstat(n.c_str(), &s) != 0) return false;
  if (S_ISLNK(s.st_mode)) return ::unlink(n.c_str()) == 0;
  if (ARecursive && !DeleteContent(APath, u"*.*")) return false;
  return ::rmdir(n.c_str()) == 0;
}

bool TDirectory::Exists(UStringView APath) {
  struct stat s;
  return chemins::EtatSysteme(APath, s) && S_ISDIR(s.st_mode);
}

std::vector<UString> TDirectory::GetDirectories(UStringView APath) {
  std::vector<UString> r;
  for (const TEntree& e : Lister(TPath::VersNatif(APath)))
    if (e.Dossier && e.Nom[0] != '.') r.push_back(DepuisUtf8(e.Nom));
  return r;
}

std::vector<UString> TDirectory::GetFiles(UStringView APath, UStringView AMasque,
                                          bool UniquementLesFichiers) {
  std::vector<UString> r;
  for (const TEntree& e : Lister(TPath::VersNatif(APath))) {
    if (!Correspond(e.Nom, AMasque)) continue;
    if (!e.Dossier || (!UniquementLesFichiers && e.Nom[0] != '.')) r.push_back(DepuisUtf8(e.Nom));
  }
  return r;
}

std::vector<UString> TDirectory::SearchFile(UStringView APath, UStringView ANameFile) {
  std::vector<UString> r;
  UString LAffiche(APath);
  if (LAffiche.empty() || (LAffiche.back() != u'\\' && LAffiche.back() != u'/')) LAffiche += u'/';
  Chercher(TPath::VersNatif(APath), LAffiche, VersUtf8(ANameFile), r);
  return r;
}

int32_t TDirectory::FilesCount(UStringView APath) {
  int32_t n = 0;
  for (const TEntree& e : Lister(TPath::VersNatif(APath)))
    if (!e.Dossier) ++n;
  return n;
}

int32_t TDirectory::AllFilesCount(UStringView ADirectory, UStringView AFiltre,
                                  bool AvecSousRepertoire) {
  return Compter(TPath::VersNatif(ADirectory), AFiltre, AvecSousRepertoire);
}

UString TDirectory::SpecialFolder(int32_t ACSIDL_Folder, uintptr_t) {
  switch (ACSIDL_Folder & 0xFF) {
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA:
      return RepertoireRacineDonnees();
    case CSIDL_PERSONAL:
    case CSIDL_PROFILE:
      return RepertoireUtilisateur();
    default:
      return UString();
  }
}

UString TDirectory::DeleteDirectoryUnauthorizedChar(UStringView ADirectoryName) {
  return TFile::ReplaceIllegalChars(ADirectoryName, u'_');
}

bool TDirectory::SetReadOnly(UStringView APath, bool AReadOnly, UStringView AFiltre) {
  return LectureSeule(TPath::VersNatif(APath), AReadOnly, AFiltre);
}

}  // namespace tessaron
