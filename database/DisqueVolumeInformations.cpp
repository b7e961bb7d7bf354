// Disk status and drive type over statvfs, statfs and a folder listing,
// through the file-system seam.
#include "database/DisqueVolumeInformations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <sstream>
#include <vector>

#include "database/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

bool EstLettre(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool EstSeparateur(char16_t c) {
  return c == u'\\' || c == u'/';
}

// A drive of Windows ("C:", "\\serveur\partage"): no disk of this system.
bool EstLecteurWindows(const UString& ALecteur) {
  // Expects a drive part from PartieLecteur or Lecteur, where a path of this system starts with
  // "/". An empty text gives false, so callers test for it separately.
  return !ALecteur.empty() && ALecteur[0] != u'/';
}

// Turns an errno value into a status. Codes not listed, such as EACCES, become DS_UnKnown, the one
// status for which TexteStatut has a text of its own.
EDiskStatus StatutDeErreur(int AErreur) {
  switch (AErreur) {
    case ENOENT:
    case ENOTDIR:
      return DS_PathNotFound;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
      return DS_NoDiskInDrive;
    case EMEDIUMTYPE:
      return DS_DiskIsUnFormatted;
    case ENOSPC:
    case EDQUOT:
      return DS_DiskIsFull;
    case EIO:
    case EUCLEAN:
      return DS_DiskIsCorrupted;
    case EROFS:
      return DS_DiskIsWriteProtected;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case ETIMEDOUT:
    case ESTALE:
      return DS_NetworkUnReachable;
    default:
      return DS_UnKnown;
  }
}

std::string Parent(const std::string& ADossier) {
  size_t p = ADossier.find_last_of('/');
  // "/a" and a text without any slash both give "/", so the climb in DossierExistant always
  // reaches its end.
  if (p == std::string::npos || p == 0) return "/";
  return ADossier.substr(0, p);
}

// The nearest existing folder of a native absolute path; -1 with the
// system's error when a component cannot be looked at (a lost network
// share, a denied folder), rather than going above it.
int DossierExistant(std::string AChemin, std::string& ADossier) {
  for (;;) {
    struct stat e;
    if (SystemeFichiers().EtatChemin(AChemin, &e) == 0) {
      // A path that exists but is no folder, such as a file, falls through to its parent.
      if (S_ISDIR(e.st_mode)) {
        ADossier = AChemin;
        return 0;
      }
    } else if (errno != ENOENT && errno != ENOTDIR) {
      // errno is left as EtatChemin set it; Examiner reads it right after the return.
      return -1;
    }
    if (AChemin == "/") return -1;  // "/" always exists: only a failure ends here
    AChemin = Parent(AChemin);
  }
}

// Climbs to the nearest folder, asks for the volume's figures, then opens and lists the folder;
// the first step that fails decides the status. AErreur stays 0 only for DS_DiskHasFiles and
// DS_DiskIsEmpty.
EDiskStatus Examiner(const UString& ALecteur, int& AErreur) {
  AErreur = 0;
  if (ALecteur.empty()) {
    AErreur = EINVAL;
    return DS_UnKnown;
  }
  if (EstLecteurWindows(ALecteur)) {
    // There was no system call to fail here, so an error code is supplied for the message that
    // GetStatutDisque builds.
    AErreur = ENOENT;
    return DS_PathNotFound;
  }
  std::string LDossier;
  if (DossierExistant(TPath::VersNatif(ALecteur), LDossier) != 0) {
    // Copied at once, since any later system call may overwrite errno.
    AErreur = errno;
    return StatutDeErreur(AErreur);
  }
  ISystemeFichiers& s = SystemeFichiers();
  struct statvfs v;
  if (s.EtatVolume(LDossier, &v) != 0) {
    AErreur = errno;
    return StatutDeErreur(AErreur);
  }
  // The folder is really opened, because a volume can answer EtatVolume while its folder refuses
  // to be read.
  TDescripteurFichier d(s.Ouvrir(LDossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!d.Valide()) {
    AErreur = errno;
    return StatutDeErreur(AErreur);
  }
  std::vector<TEntreeDossier> LEntrees;
  const bool LListe = s.ListerDossier(d.Get(), LEntrees) == 0;
  const int LErreurListe = LListe ? 0 : errno;
  // Entries read before a failure still show files.
  const bool LFichiers = !LEntrees.empty();
  if (!LFichiers && !LListe) {
    AErreur = LErreurListe;
    return StatutDeErreur(AErreur);
  }
  // A read-only file system shows no free blocks without being full.
  if (!(v.f_flag & ST_RDONLY) && v.f_bavail == 0) {
    // Full wins over the presence of files. The code is set by hand so that the message gets the
    // system's text for ENOSPC.
    AErreur = ENOSPC;
    return DS_DiskIsFull;
  }
  return LFichiers ? DS_DiskHasFiles : DS_DiskIsEmpty;
}

// "C:" becomes "C:\" and "/srv" becomes "/srv/". An empty drive becomes "/", as it does not count
// as a Windows one.
UString AvecSeparateur(const UString& ALecteur) {
  if (!ALecteur.empty() && EstSeparateur(ALecteur.back())) return ALecteur;
  return ALecteur + (EstLecteurWindows(ALecteur) ? u"\\" : u"/");
}

// A drive given alone as its letter ("E") is that drive ("E:").
UString Lecteur(const UString& AStrLecteur, bool AEstUnLecteur) {
  // Only in drive mode: as a path, "E" is a relative name and its drive part is empty.
  if (AEstUnLecteur && AStrLecteur.size() == 1 && EstLettre(AStrLecteur[0]))
    return AStrLecteur + u":";
  return TDisqueInfos::PartieLecteur(AStrLecteur);
}

// File system types (statfs f_type) and their drive types.
uint32_t TypeDeSystemeDeFichiers(uint64_t AType) {
  // Expects the type cut to 32 bits. An unlisted type counts as a fixed disk; FUSE is one of
  // these, which is why EstDisqueDistant also asks mountinfo.
  switch (AType) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x73757245:  // Coda
    case 0x564C:      // NCP
      return DRIVE_REMOTE;
    case 0x9660:      // ISO 9660
    case 0x15013346:  // UDF
      return DRIVE_CDROM;
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
      return DRIVE_RAMDISK;
    default:
      return DRIVE_FIXED;
  }
}

// The names of file systems (statfs f_type); FAT, exFAT and NTFS compare
// names without case.
struct TypeNomSystemeFichiers {
  // Compared with the low 32 bits of f_type.
  uint32_t Magique;
  const char16_t* Nom;
  bool SansCasse;
};
// ext2, ext3 and ext4 share one magic number, so all three are reported as "ext4". A type missing
// here gets its number in hexadecimal as a name.
constexpr TypeNomSystemeFichiers KNomsSystemesFichiers[] = {
    {0xEF53, u"ext4", false},      {0x58465342, u"xfs", false},     {0x9123683E, u"btrfs", false},
    {0x2FC12FC1, u"zfs", false},   {0xF2F52010, u"f2fs", false},    {0x01021994, u"tmpfs", false},
    {0x858458F6, u"ramfs", false}, {0x794C7630, u"overlay", false}, {0x6969, u"nfs", false},
    {0xFF534D42, u"cifs", false},  {0xFE534D42, u"smb2", false},    {0x517B, u"smb", false},
    {0x01021997, u"9p", false},    {0x00C36400, u"ceph", false},    {0x65735546, u"fuse", false},
    {0x9660, u"iso9660", false},   {0x15013346, u"udf", false},     {0x4D44, u"vfat", true},
    {0x2011BAB0, u"exfat", true},  {0x5346544E, u"ntfs", true},     {0x7366746E, u"ntfs3", true},
};

}  // namespace

bool TDisqueInfos::GetInformationsVolume(const UString& AChemin,
                                         TypeInformationsVolume& AInformations) {
  const UString LLecteur = PartieLecteur(AChemin);
  if (LLecteur.empty() || EstLecteurWindows(LLecteur)) return false;
  std::string LDossier;
  struct statfs s;
  struct statvfs v;
  if (DossierExistant(TPath::VersNatif(LLecteur), LDossier) != 0 ||
      SystemeFichiers().EtatSystemeFichiers(LDossier, &s) != 0 ||
      SystemeFichiers().EtatVolume(LDossier, &v) != 0)
    return false;
  // f_type is signed on some platforms, where a value such as 0xFF534D42 would be sign-extended
  // and match no table entry; the mask removes the extra bits.
  const uint32_t LMagique = static_cast<uint32_t>(static_cast<uint64_t>(s.f_type) & 0xFFFFFFFFu);
  // Filled apart and moved out at the end, so a failure leaves the caller's structure as it was.
  TypeInformationsVolume r;
  r.TypeDisque = TypeDeSystemeDeFichiers(LMagique);
  bool LSansCasse = false;
  for (const auto& n : KNomsSystemesFichiers)
    if (n.Magique == LMagique) {
      r.NomSystemeFichiers = n.Nom;
      LSansCasse = n.SansCasse;
    }
  if (r.NomSystemeFichiers.empty()) {
    static const char16_t KHex[] = u"0123456789abcdef";
    r.NomSystemeFichiers = u"0x";
    // Goes from the highest hexadecimal digit to the lowest and keeps leading zeros: 0x1234 gives
    // "0x00001234".
    for (int i = 7; i >= 0; --i) r.NomSystemeFichiers += KHex[(LMagique >> (4 * i)) & 0xF];
  }
  // The two flags set here give 6. A case-sensitive file system such as ext4 gets 7, and 0x80007
  // when mounted read-only.
  r.Drapeaux = FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK;
  if (!LSansCasse) r.Drapeaux |= FILE_CASE_SENSITIVE_SEARCH;
  if (v.f_flag & ST_RDONLY) r.Drapeaux |= FILE_READ_ONLY_VOLUME;
  AInformations = std::move(r);
  return true;
}

TDisqueInfos::TDisqueInfos(const UString& AStrLecteurOrPath)
    : FStrLecteur(PartieLecteur(AStrLecteurOrPath)) {}

// Tests the forms in a fixed order: letter and colon, two separators, one separator. The share
// test must precede the rooted one, which would otherwise take "\\serveur\partage" for a path of
// this system.
UString TDisqueInfos::PartieLecteur(const UString& AChemin) {
  if (AChemin.size() >= 2 && AChemin[1] == u':' && EstLettre(AChemin[0]))
    return AChemin.substr(0, 2);
  if (AChemin.size() >= 2 && EstSeparateur(AChemin[0]) && EstSeparateur(AChemin[1])) {
    // "\\serveur\partage": the server and the share.
    size_t LServeur = AChemin.find_first_of(u"\\/", 2);
    // For "\\srv\part\dir" the server ends at index 5 and the share at 10, so the first 10
    // characters are kept. Without a second or third separator the whole text is kept.
    size_t LFin =
        LServeur == UString::npos ? UString::npos : AChemin.find_first_of(u"\\/", LServeur + 1);
    UString r = AChemin.substr(0, LFin);
    // "//srv/part" is read as a share too. Turning its slashes round makes the result start with
    // "\", which is what EstLecteurWindows looks for.
    for (char16_t& c : r)
      if (c == u'/') c = u'\\';
    return r;
  }
  // Reached with a single leading separator, "\" as well as "/".
  if (!AChemin.empty() && EstSeparateur(AChemin[0])) return TPath::Expand(AChemin);
  return {};
}

UString TDisqueInfos::TexteStatut(EDiskStatus AStatut) {
  return AStatut == DS_UnKnown ? Charger(RS_DisqueInaccessible) : UString();
}

EDiskStatus TDisqueInfos::GetStatutDisque(UString* APtrMessage) const {
  // FStrLecteur is already a drive part, and taking the drive part of "C:" or of a share again
  // gives the same text.
  return GetStatutDisque(FStrLecteur, APtrMessage, true);
}

EDiskStatus TDisqueInfos::GetStatutDisque(const UString& AStrLecteur, UString* APtrMessage,
                                          bool AEstUnLecteur) {
  const UString LLecteur = Lecteur(AStrLecteur, AEstUnLecteur);
  int LErreur = 0;
  const EDiskStatus LStatut = Examiner(LLecteur, LErreur);
  // For a disk with files the caller's message is left unchanged, not cleared.
  if (APtrMessage && LStatut != DS_DiskHasFiles) {
    UString LTexte = TexteStatut(LStatut);
    // An empty disk has neither text nor error code, so its message is just the drive in brackets,
    // such as "(/srv/)".
    if (LTexte.empty() && LErreur != 0) LTexte = TexteErreurSysteme(LErreur);
    if (!LTexte.empty()) LTexte += u' ';
    *APtrMessage = LTexte + u"(" + AvecSeparateur(LLecteur) + u")";
  }
  return LStatut;
}

bool TDisqueInfos::LeDisqueEstPret(UString* APtrMessage) const {
  return LeDisqueEstPret(FStrLecteur, APtrMessage, true);
}

bool TDisqueInfos::LeDisqueEstPret(const UString& AStrLecteur, UString* APtrMessage,
                                   bool AEstUnLecteur) {
  // The message can be filled even when the answer is true, as for an empty or a full disk.
  switch (GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull:
      return true;
    default:
      return false;
  }
}

uint32_t TDisqueInfos::GetTypeDisque() const {
  return GetTypeDisque(FStrLecteur, true);
}

uint32_t TDisqueInfos::GetTypeDisque(const UString& AStrLecteur, bool AEstUnLecteur) {
  const UString LLecteur = Lecteur(AStrLecteur, AEstUnLecteur);
  // Tested before any system call: an empty drive or a Windows one names no disk here, unlike a
  // lookup that fails, which gives DRIVE_UNKNOWN.
  if (LLecteur.empty() || EstLecteurWindows(LLecteur)) return DRIVE_NO_ROOT_DIR;
  std::string LDossier;
  struct statfs s;
  if (DossierExistant(TPath::VersNatif(LLecteur), LDossier) != 0 ||
      SystemeFichiers().EtatSystemeFichiers(LDossier, &s) != 0)
    return DRIVE_UNKNOWN;
  const uint32_t LType = TypeDeSystemeDeFichiers(static_cast<uint64_t>(s.f_type) & 0xFFFFFFFFu);
  struct stat e;
  // Only a disk taken as fixed is checked in sysfs, by the device number of the folder. When that
  // number has no entry there, the type stays DRIVE_FIXED.
  if (LType == DRIVE_FIXED && SystemeFichiers().EtatChemin(LDossier, &e) == 0 &&
      EstPeripheriqueAmovible("/sys", major(e.st_dev), minor(e.st_dev)))
    return DRIVE_REMOVABLE;
  return LType;
}

bool TDisqueInfos::GetTypeDisqueAvecGestionDroits(const UString& ARepertoire,
                                                  uint32_t& ATypeDisque) {
  UString LDossier = ARepertoire;
  for (;;) {
    ATypeDisque = GetTypeDisque(LDossier, false);
    // DRIVE_UNKNOWN also ends the climb with true. When the result is false, ATypeDisque holds
    // DRIVE_NO_ROOT_DIR.
    if (ATypeDisque != DRIVE_NO_ROOT_DIR) return true;
    UString LSansSeparateur = LDossier;
    // Trailing separators go first so that ExtractFilePath sees the name of the last folder.
    while (!LSansSeparateur.empty() && EstSeparateur(LSansSeparateur.back()))
      LSansSeparateur.pop_back();
    UString LParent = TPath::ExtractFilePath(LSansSeparateur);
    // A parent equal to the folder itself would repeat the loop for ever.
    if (LParent.empty() || LParent == LDossier) return false;
    LDossier = LParent;
  }
}

namespace {

// The first character of a sysfs attribute file is "1".
bool DVIAttributVrai(const std::string& AFichier) {
  TDescripteurFichier f(SystemeFichiers().Ouvrir(AFichier, O_RDONLY | O_CLOEXEC));
  char c = 0;
  // A missing, unreadable or empty attribute counts as false.
  return f.Valide() && SystemeFichiers().Lire(f.Get(), &c, 1) == 1 && c == '1';
}

// A mountinfo field with its octal escapes ("\040" for a space) decoded.
std::string DVIChampMountinfo(std::string_view AChamp) {
  std::string r;
  for (size_t i = 0; i < AChamp.size(); ++i) {
    const auto LOctal = [&](size_t j, char AMax) { return AChamp[j] >= '0' && AChamp[j] <= AMax; };
    // The length test comes before the digits are read. The first digit stops at 3, so the value
    // fits one byte: "\377" is 255.
    if (AChamp[i] == '\\' && i + 3 < AChamp.size() && LOctal(i + 1, '3') && LOctal(i + 2, '7') &&
        LOctal(i + 3, '7')) {
      // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space. A backslash that starts no full escape is
      // copied as it stands.
      r += static_cast<char>((AChamp[i + 1] - '0') * 64 + (AChamp[i + 2] - '0') * 8 +
                             (AChamp[i + 3] - '0'));
      i += 3;
    } else {
      r += AChamp[i];
    }
  }
  return r;
}

// AChemin is AMontage or lies below it.
bool DVIContient(const std::string& AMontage, const std::string& AChemin) {
  // The root is a case of its own: its slash is already the last character of the mount point, so
  // the test below would look for a second one.
  if (AMontage == "/") return !AChemin.empty() && AChemin[0] == '/';
  // The character after the prefix must be a slash: "/mnt/a" contains "/mnt/a/x" but not
  // "/mnt/ab".
  return AChemin.starts_with(AMontage) &&
         (AChemin.size() == AMontage.size() || AChemin[AMontage.size()] == '/');
}

// Holds no state, so a single instance can serve all callers; both answers come from TDisqueInfos,
// asked anew at each call.
class TSondeDisqueSysteme : public ISondeDisque {
 public:
  uint32_t TypeDisque(const UString& AChemin) override {
    return TDisqueInfos::GetTypeDisque(AChemin, false);
  }
  UString PointMontage(const UString& AChemin) override {
    return TDisqueInfos::GetPointMontage(AChemin);
  }
};

}  // namespace

bool TDisqueInfos::EstPeripheriqueAmovible(const std::string& ARacineSysfs, uint32_t AMajeur,
                                           uint32_t AMineur) {
  ISystemeFichiers& s = SystemeFichiers();
  std::string LPeripherique;
  // The entry under dev/block is a link. It must be resolved before going one folder up, or the
  // parent would be dev/block instead of the whole disk.
  if (!s.CheminReel(
          ARacineSysfs + "/dev/block/" + std::to_string(AMajeur) + ":" + std::to_string(AMineur),
          LPeripherique))
    return false;
  // A partition's "removable" is its whole disk's, one folder up.
  struct stat e {};
  // For a device folder ending in "sdb/sdb1" the file read is "sdb/removable".
  if (s.EtatChemin(LPeripherique + "/partition", &e) == 0)
    return DVIAttributVrai(LPeripherique.substr(0, LPeripherique.rfind('/')) + "/removable");
  return DVIAttributVrai(LPeripherique + "/removable");
}

namespace {

// The mount of mountinfo that holds AChemin: the longest mount point that
// contains it (the last mounted among equals), with its file-system name
// (the field after the " - " separator).
bool DVIMontageDe(std::string_view AMountinfo, const std::string& AChemin, std::string& AMontage,
                  std::string& ASysteme) {
  bool LTrouve = false;
  std::istringstream LLignes{std::string(AMountinfo)};
  std::string LLigne;
  while (std::getline(LLignes, LLigne)) {
    // id, parent, major:minor, root, mount point, options, optional fields,
    // "-", file-system type, source, super options
    std::istringstream LChamps(LLigne);
    std::string LChamp;
    int i = 0;
    while (i < 5 && LChamps >> LChamp) ++i;
    // A line with fewer than five fields has no mount point. Otherwise LChamp now holds the fifth
    // field.
    if (i < 5) continue;
    // Decoded before the comparison, as AChemin has plain spaces where mountinfo writes "\040".
    const std::string LMontage = DVIChampMountinfo(LChamp);
    if (LMontage.empty() || LMontage[0] != '/' || !DVIContient(LMontage, AChemin)) continue;
    // ">=" lets a later line replace an earlier one of the same length, since a mount made over
    // another hides it. For "/mnt/a/x", "/mnt" beats "/" and "/mnt/a" beats both.
    if (!LTrouve || LMontage.size() >= AMontage.size()) {
      AMontage = LMontage;
      // Cleared so that a line without a separator does not keep the name from the mount it
      // replaces.
      ASysteme.clear();
      // The number of optional fields varies, so the type is found by its "-" and not by position.
      while (LChamps >> LChamp)
        if (LChamp == "-") {
          if (LChamps >> LChamp) ASysteme = DVIChampMountinfo(LChamp);
          break;
        }
      LTrouve = true;
    }
  }
  return LTrouve;
}

}  // namespace

UString TDisqueInfos::PointMontageDansMountinfo(std::string_view AMountinfo,
                                                const UString& AChemin) {
  std::string LMontage, LSysteme;
  // The file-system name is found along the way and dropped; SystemeFichiersDansMountinfo keeps it
  // and drops the mount point instead.
  return DVIMontageDe(AMountinfo, VersUtf8(AChemin), LMontage, LSysteme) ? DepuisUtf8(LMontage)
                                                                         : UString();
}

std::string TCvPartition::SystemeFichiersDansMountinfo(std::string_view AMountinfo,
                                                       const UString& AChemin) {
  std::string LMontage, LSysteme;
  return DVIMontageDe(AMountinfo, VersUtf8(AChemin), LMontage, LSysteme) ? LSysteme : std::string();
}

bool TCvPartition::EstSystemeFichiersDistant(std::string_view ANom) {
  static constexpr std::string_view KDistants[] = {
      "nfs", "nfs4", "cifs", "smb", "smb2", "smb3", "smbfs", "afs", "ceph", "9p", "coda", "ncpfs",
  };
  static constexpr std::string_view KFuseDistants[] = {
      "sshfs",  "s3fs",      "gcsfuse",   "rclone", "davfs",
      "davfs2", "curlftpfs", "glusterfs", "cephfs", "smbnetfs",
  };
  // Whole names are compared, so a new variant of a network file system needs its own entry.
  for (const auto n : KDistants)
    if (ANom == n) return true;
  // A FUSE file system is named "fuse.<program>" (or "fuseblk" for a local
  // block device).
  for (const std::string_view LPrefixe : {"fuse.", "fuse3."})
    if (ANom.starts_with(LPrefixe)) {
      // "fuse.sshfs" leaves "sshfs". "fuseblk" has no dot after "fuse", matches neither prefix and
      // counts as local.
      const std::string_view LProgramme = ANom.substr(LPrefixe.size());
      for (const auto n : KFuseDistants)
        if (LProgramme == n) return true;
    }
  return false;
}

bool TCvPartition::EstDisqueDistant(const UString& AChemin) {
  if (AChemin.empty()) return false;
  // The kind from statfs is enough for most network file systems and spares reading mountinfo.
  if (TDisqueInfos::GetTypeDisque(AChemin, false) == DRIVE_REMOTE) return true;
  const UString LLecteur = TDisqueInfos::PartieLecteur(AChemin);
  if (LLecteur.empty() || EstLecteurWindows(LLecteur)) return false;
  std::string LDossier, LReel;
  // False from here on also covers a folder or a mount table that cannot be read.
  if (DossierExistant(TPath::VersNatif(LLecteur), LDossier) != 0) return false;
  // Mountinfo lists real paths: a link "/data" to "/mnt/nas" would otherwise be matched with the
  // mount of "/". When resolving fails, the unresolved folder is used.
  if (!SystemeFichiers().CheminReel(LDossier, LReel)) LReel = LDossier;
  std::string LContenu;
  if (!LireFichierEntier("/proc/self/mountinfo", LContenu)) return false;
  return EstSystemeFichiersDistant(SystemeFichiersDansMountinfo(LContenu, DepuisUtf8(LReel)));
}

// Takes the same route as EstDisqueDistant: drive part, nearest existing folder, links resolved,
// then mountinfo. A failure on the way gives an empty text, except for the links, where the
// unresolved folder is used.
UString TDisqueInfos::GetPointMontage(const UString& AChemin) {
  const UString LLecteur = PartieLecteur(AChemin);
  if (LLecteur.empty() || EstLecteurWindows(LLecteur)) return {};
  std::string LDossier, LReel;
  if (DossierExistant(TPath::VersNatif(LLecteur), LDossier) != 0) return {};
  if (!SystemeFichiers().CheminReel(LDossier, LReel)) LReel = LDossier;
  std::string LContenu;
  if (!LireFichierEntier("/proc/self/mountinfo", LContenu)) return {};
  return PointMontageDansMountinfo(LContenu, DepuisUtf8(LReel));
}

ISondeDisque& SondeDisqueSysteme() {
  // Created at the first call and kept until the program ends, so callers may hold the reference
  // but must not delete it.
  static TSondeDisqueSysteme LSonde;
  return LSonde;
}

}  // namespace tessaron
