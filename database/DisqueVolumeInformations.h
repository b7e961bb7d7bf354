// TDisqueInfos: whether the disk that holds a path is ready, why not, and
// what kind of disk it is, with its file system's name and flags. Backups, archives and the base
// reader ask it before touching a disk.
//
// There are no drive letters here: the "drive" of a path is the path itself
// (absolute, "\" read as "/"), and the disk is looked at through its nearest
// existing folder: statvfs and a listing give the status, and the errors of
// the system give the reason why the disk is not ready. A Windows drive
// ("C:") or network share ("\\serveur\partage") names no disk of this
// system; a relative path names none either (an empty drive part).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

enum EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable
};

// Drive types (the platform's numbers).
inline constexpr uint32_t DRIVE_UNKNOWN = 0;
inline constexpr uint32_t DRIVE_NO_ROOT_DIR = 1;
inline constexpr uint32_t DRIVE_REMOVABLE = 2;
inline constexpr uint32_t DRIVE_FIXED = 3;
inline constexpr uint32_t DRIVE_REMOTE = 4;
inline constexpr uint32_t DRIVE_CDROM = 5;
inline constexpr uint32_t DRIVE_RAMDISK = 6;

// File-system flags (the platform's numbers).
inline constexpr uint32_t FILE_CASE_SENSITIVE_SEARCH = 0x00000001;
inline constexpr uint32_t FILE_CASE_PRESERVED_NAMES = 0x00000002;
inline constexpr uint32_t FILE_UNICODE_ON_DISK = 0x00000004;
inline constexpr uint32_t FILE_READ_ONLY_VOLUME = 0x00080000;

class TDisqueInfos {
 public:
  // Keeps the drive part of AStrLecteurOrPath.
  explicit TDisqueInfos(const UString& AStrLecteurOrPath);

  const UString& StrLecteur() const { return FStrLecteur; }

  // The status of the disk; when APtrMessage is given and the disk has no
  // files to show, why (the status's text, else the system's message),
  // followed by " (drive/)". Never raises for a missing or unready disk.
  EDiskStatus GetStatutDisque(UString* APtrMessage = nullptr) const;
  // The same for AStrLecteur: a drive, or a path whose drive part is taken
  // when AEstUnLecteur is false.
  static EDiskStatus GetStatutDisque(const UString& AStrLecteur, UString* APtrMessage,
                                     bool AEstUnLecteur);

  // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty
  // and DS_DiskIsFull.
  bool LeDisqueEstPret(UString* APtrMessage = nullptr) const;
  static bool LeDisqueEstPret(const UString& AStrLecteur, UString* APtrMessage, bool AEstUnLecteur);

  // The drive type of the file system holding the drive (DRIVE_NO_ROOT_DIR
  // for a drive that names none here); a local disk that sysfs marks
  // removable (the whole disk's "removable") is DRIVE_REMOVABLE.
  uint32_t GetTypeDisque() const;
  static uint32_t GetTypeDisque(const UString& AStrLecteur, bool AEstUnLecteur);

  // The drive type of ARepertoire, going up one folder at a time while the
  // answer is DRIVE_NO_ROOT_DIR; true when another type was found.
  static bool GetTypeDisqueAvecGestionDroits(const UString& ARepertoire, uint32_t& ATypeDisque);

  // The volume that holds a path: its drive type, the name of its file
  // system ("ext4", "nfs"; "0x" and the hexadecimal magic number for one
  // this table does not know) and the platform's file-system flags
  // (FILE_CASE_SENSITIVE_SEARCH and FILE_CASE_PRESERVED_NAMES but on the
  // case-blind FAT, exFAT and NTFS, FILE_UNICODE_ON_DISK,
  // FILE_READ_ONLY_VOLUME for a read-only mount).
  struct TypeInformationsVolume {
    uint32_t TypeDisque = DRIVE_UNKNOWN;
    UString NomSystemeFichiers;
    uint32_t Drapeaux = 0;
  };
  // False, AInformations untouched, when the path names no disk here or
  // its volume cannot be looked at.
  static bool GetInformationsVolume(const UString& AChemin, TypeInformationsVolume& AInformations);

  // The drive part of a path: the absolute path of a rooted path, the drive
  // ("C:") or the share ("\\serveur\partage") of a Windows path, else empty.
  static UString PartieLecteur(const UString& AChemin);

  // The text of a status: "Le disque est inaccessible." for DS_UnKnown,
  // empty for the others.
  static UString TexteStatut(EDiskStatus AStatut);

  // Whether the block device AMajeur:AMineur is on a removable disk, as the
  // sysfs tree under ARacineSysfs ("/sys") says: the "removable" of the
  // device, or of its whole disk for a partition. False when unknown.
  static bool EstPeripheriqueAmovible(const std::string& ARacineSysfs, uint32_t AMajeur,
                                      uint32_t AMineur);
  // The mount point, in the text of a mountinfo file, of the file system
  // holding the absolute native path AChemin: the longest mount point that
  // contains it (the last mounted among equals); empty when none does.
  static UString PointMontageDansMountinfo(std::string_view AMountinfo, const UString& AChemin);
  // The mount point of the file system holding a path (its nearest existing
  // folder, links resolved), from /proc/self/mountinfo; empty when unknown.
  static UString GetPointMontage(const UString& AChemin);

 private:
  UString FStrLecteur;
};

// Partitions as the update service's clients see them.
class TCvPartition {
 public:
  // Whether a path lies on a network disk: false for an empty text; else the
  // file system of its nearest existing folder, remote by its kind (NFS,
  // SMB/CIFS, AFS, Ceph...) or by the name mountinfo gives it (sshfs and
  // the other remote FUSE file systems).
  static bool EstDisqueDistant(const UString& AChemin);
  // Whether a file system named as mountinfo names it ("ext4", "nfs4",
  // "fuse.sshfs") is reached over the network.
  static bool EstSystemeFichiersDistant(std::string_view ANom);
  // The file-system name of the mount holding the absolute native path
  // AChemin, in the text of a mountinfo file; empty when none holds it.
  static std::string SystemeFichiersDansMountinfo(std::string_view AMountinfo,
                                                  const UString& AChemin);
};

// What the system says of the disk that holds a path. The checks of a
// base's location ask it; tests give their own.
class ISondeDisque {
 public:
  virtual ~ISondeDisque() = default;
  // The drive type (TDisqueInfos::GetTypeDisque of the path).
  virtual uint32_t TypeDisque(const UString& AChemin) = 0;
  // The mount point of the file system holding the path; empty when unknown.
  virtual UString PointMontage(const UString& AChemin) = 0;
};

// The probe over this machine (statfs, sysfs, /proc/self/mountinfo).
ISondeDisque& SondeDisqueSysteme();

}  // namespace tessaron
