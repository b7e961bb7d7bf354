// TDirectory: the system's operations on folder trees: creating, copying,
// emptying, deleting, listing, counting and searching, special folders and
// read-only attributes. Paths are read as TPath reads them.
//
// Symbolic links are never followed below the folder given: deletion removes
// a link, never what it points to, and the walks (copy, search, counts,
// read-only) do not enter linked folders. Failures are reported by results.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {

// Special-folder numbers understood by TDirectory::SpecialFolder.
inline constexpr int32_t CSIDL_DESKTOP = 0x0000;
inline constexpr int32_t CSIDL_PERSONAL = 0x0005;
inline constexpr int32_t CSIDL_APPDATA = 0x001A;
inline constexpr int32_t CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int32_t CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int32_t CSIDL_PROFILE = 0x0028;
inline constexpr int32_t CSIDL_COMMON_DOCUMENTS = 0x002E;
inline constexpr int32_t CSIDL_FLAG_CREATE = 0x8000;

class TDirectory : public TClasseNonInstanciable {
 public:
  // Creates the folder and its missing parents (mode 0770 before the umask).
  // False for an empty path or on failure; true when the folder exists.
  static bool CreateDirectory(UStringView APath);

  // Copies the tree ADirectory into APath. A file already present at the
  // destination is kept (its copy skipped); AProgression, when given, advances
  // by 1 per file. Sub-folders whose name begins with "." and linked folders
  // are not copied; a destination folder is created when its source holds a
  // file or, with AAvecRecopieDesRepertoireVide, a sub-folder. Returns the
  // number of files or folders that could not be copied; each failure is
  // also written to the administration journal ("TRACE") when one is
  // registered.
  static int32_t CopyDirectory(UStringView ADirectory, UStringView APath,
                               const IPtr<IProgression>& AProgression = nullptr,
                               bool AAvecRecopieDesRepertoireVide = false);

  // Deletes every entry of APath matching AFiltre (files, links, and folders
  // with their content); stops and answers false at the first failure.
  static bool DeleteContent(UStringView APath, UStringView AFiltre);

  // With ARecursive, DeleteContent(APath, "*.*") first; then removes the
  // folder. A symbolic link given as APath is removed itself, its target
  // untouched. True only when everything succeeded.
  static bool Delete(UStringView APath, bool ARecursive = false);

  // A folder exists.
  static bool Exists(UStringView APath);

  // Names of the sub-folders, without those beginning with ".".
  static std::vector<UString> GetDirectories(UStringView APath);

  // Names of the files matching AMasque and, when UniquementLesFichiers is
  // false, of the matching sub-folders not beginning with ".".
  static std::vector<UString> GetFiles(UStringView APath, UStringView AMasque,
                                       bool UniquementLesFichiers = true);
  // The files of APath matching AMasque into AFichiers; false (errno) when
  // the folder or one of its entries could not be read; a missing folder has
  // no file.
  static bool ListerFichiers(UStringView APath, UStringView AMasque,
                             std::vector<UString>& AFichiers);

  // Full names of the files named exactly ANameFile in APath and below; in a
  // folder, the search stops at the first match.
  static std::vector<UString> SearchFile(UStringView APath, UStringView ANameFile);

  // Number of files (not folders) in the folder.
  static int32_t FilesCount(UStringView APath);

  // Files matching AFiltre; with AvecSousRepertoire, plus those of the
  // sub-folders matching AFiltre and not beginning with ".", recursively.
  static int32_t AllFilesCount(UStringView ADirectory, UStringView AFiltre,
                               bool AvecSousRepertoire);

  // The folder of a special-folder number: the data root for the application
  // data folders (user, local, common), the home folder for the personal and
  // profile folders; empty for the others.
  static UString SpecialFolder(int32_t ACSIDL_Folder, uintptr_t AHandle = 0);

  // \ / : * ? " < > | replaced by "_".
  static UString DeleteDirectoryUnauthorizedChar(UStringView ADirectoryName);

  // Sets or clears the read-only state (the write permission bits) of the
  // files matching AFiltre, and of every file below the sub-folders matching
  // AFiltre. Stops and answers false at the first failure.
  static bool SetReadOnly(UStringView APath, bool AReadOnly, UStringView AFiltre);
};

}  // namespace tessaron
