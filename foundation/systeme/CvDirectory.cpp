#include "foundation/systeme/CvDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

struct TEntree {
  std::string Nom;
  bool Lien = false;     // a symbolic link (never entered)
  bool Dossier = false;  // a folder, a linked one included
  bool DossierReel() const { return Dossier && !Lien; }
};

std::string Joindre(const std::string& ADossier, const std::string& ANom) {
  if (!ADossier.empty() && ADossier.back() == '/') return ADossier + ANom;
  return ADossier + "/" + ANom;
}

// The entries of a folder opened by its descriptor, at AChemin ("." and ".."
// left out).
bool ListerFd(int ADossier, const std::string& AChemin, std::vector<TEntree>& AEntrees) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  std::vector<TEntreeDossier> LNoms;
  if (LSysteme.ListerDossier(ADossier, LNoms) != 0) return false;
  for (TEntreeDossier& n : LNoms) {
    TEntree t;
    t.Nom = std::move(n.Nom);
    const std::string LChemin = Joindre(AChemin, t.Nom);
    struct stat s;
    if (LSysteme.EtatLien(LChemin, &s) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      return false;
    }
    if (S_ISLNK(s.st_mode)) {
      t.Lien = true;
      t.Dossier = LSysteme.EtatChemin(LChemin, &s) == 0 && S_ISDIR(s.st_mode);
    } else {
      t.Dossier = S_ISDIR(s.st_mode);
    }
    AEntrees.push_back(std::move(t));
  }
  return true;
}

class TDossierOuvert {
 public:
  // The folder itself may be a link (the caller named it); below it nothing is followed.
  explicit TDossierOuvert(const std::string& AChemin)
      : FFd(SystemeFichiers().Ouvrir(AChemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  TDossierOuvert(int ADossier, const std::string& ANom)
      : FFd(SystemeFichiers().OuvrirDans(ADossier, ANom,
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
  int get() const { return FFd.Get(); }

 private:
  TDescripteurFichier FFd;
};

bool Lister(const std::string& AChemin, std::vector<TEntree>& AEntrees) {
  TDossierOuvert d(AChemin);
  return d.get() >= 0 && ListerFd(d.get(), AChemin, AEntrees);
}

std::vector<TEntree> Lister(const std::string& AChemin) {
  std::vector<TEntree> r;
  Lister(AChemin, r);
  return r;
}

bool Correspond(const std::string& ANom, UStringView AFiltre) {
  return TPath::Correspondent(DepuisUtf8(ANom), AFiltre);
}

// Deletes the entries of the folder ADossier (opened, at AChemin) that match
// AFiltre (all with an empty filter); links are removed, never followed.
bool SupprimerContenuFd(int ADossier, const std::string& AChemin, UStringView AFiltre) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  std::vector<TEntree> LEntrees;
  if (!ListerFd(ADossier, AChemin, LEntrees)) return false;
  for (const TEntree& e : LEntrees) {
    if (!AFiltre.empty() && !Correspond(e.Nom, AFiltre)) continue;
    const std::string LChemin = Joindre(AChemin, e.Nom);
    if (e.DossierReel()) {
      TDossierOuvert LSous(ADossier, e.Nom);
      if (LSous.get() < 0 || !SupprimerContenuFd(LSous.get(), LChemin, {})) return false;
      if (LSysteme.SupprimerDans(ADossier, e.Nom, AT_REMOVEDIR) != 0) return false;
    } else if (LSysteme.SupprimerDans(ADossier, e.Nom, 0) != 0) {
      return false;
    }
  }
  return true;
}

void TracerEchecCopie(const std::string& ASource, const std::string& ADestination, int AErreur) {
  IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement();
  if (!LJournal) return;
  LJournal->AjouterEvenement(
      u"TRACE", 2,
      Format(RS_EchecCopieFichier,
             {DepuisUtf8(ASource), DepuisUtf8(ADestination), DepuisUtf8(std::strerror(AErreur))}));
}

// Copies a file to a destination that must not exist yet. EEXIST means the
// destination is kept; any other error leaves no partial file behind.
int CopierFichier(const std::string& ASource, const std::string& ADestination) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier LSource(LSysteme.Ouvrir(ASource, O_RDONLY | O_CLOEXEC));
  if (!LSource.Valide()) return errno;
  struct stat s;
  if (LSysteme.EtatOuvert(LSource.Get(), &s) != 0) return errno;
  TDescripteurFichier LDest(
      LSysteme.Ouvrir(ADestination, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, s.st_mode & 0777));
  if (!LDest.Valide()) return errno;
  int LErreur = 0;
  char LTampon[65536];
  for (;;) {
    ssize_t r = LSysteme.Lire(LSource.Get(), LTampon, sizeof LTampon);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      LErreur = errno;
      break;
    }
    if (r == 0) break;
    if (!EcrireTout(LDest.Get(), LTampon, static_cast<size_t>(r))) {
      LErreur = errno ? errno : EIO;
      break;
    }
  }
  if (!LErreur) {
    const struct timespec t[2] = {s.st_atim, s.st_mtim};
    LSysteme.ChangerDatesOuvert(LDest.Get(), t);
  }
  if (LDest.Fermer() != 0 && !LErreur) LErreur = errno;
  if (LErreur) LSysteme.Supprimer(ADestination);
  return LErreur;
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
  if (!Lister(ADossier, LEntrees)) return false;
  for (const TEntree& e : LEntrees) {
    if (e.Lien || !Correspond(e.Nom, AFiltre)) continue;
    std::string LChemin = Joindre(ADossier, e.Nom);
    if (e.Dossier) {
      if (!LectureSeule(LChemin, AReadOnly, u"*.*")) return false;
      continue;
    }
    struct stat s;
    if (SystemeFichiers().EtatLien(LChemin, &s) != 0) return false;
    mode_t m =
        AReadOnly ? (s.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (s.st_mode | S_IWUSR);
    if (SystemeFichiers().ChangerMode(LChemin, m & 07777) != 0) return false;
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
  const std::string n = TPath::VersNatif(APath);
  TDossierOuvert d(n);
  if (d.get() < 0) return false;
  // An empty filter matches nothing here; "*.*" or "*" select every entry.
  if (AFiltre.empty()) return true;
  return SupprimerContenuFd(d.get(), n, AFiltre);
}

bool TDirectory::Delete(UStringView APath, bool ARecursive) {
  if (APath.empty()) return false;
  std::string n = TPath::VersNatif(APath);
  ISystemeFichiers& LSysteme = SystemeFichiers();
  struct stat s;
  if (LSysteme.EtatLien(n, &s) != 0) return false;
  if (S_ISLNK(s.st_mode)) return LSysteme.Supprimer(n) == 0;
  if (ARecursive && !DeleteContent(APath, u"*.*")) return false;
  return LSysteme.SupprimerDossier(n) == 0;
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

bool TDirectory::ListerFichiers(UStringView APath, UStringView AMasque,
                                std::vector<UString>& AFichiers) {
  AFichiers.clear();
  std::vector<TEntree> LEntrees;
  if (!Lister(TPath::VersNatif(APath), LEntrees)) return errno == ENOENT;
  for (const TEntree& e : LEntrees)
    if (!e.Dossier && Correspond(e.Nom, AMasque)) AFichiers.push_back(DepuisUtf8(e.Nom));
  return true;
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
