// TPath: the system's operations on path names: joining, long-path prefixes,
// existence, search along a list of folders, wildcard matching of names,
// environment variables, the temporary folder and the program's folder.
//
// Paths of the system may come from Windows peers and files: "\" and "/" both
// separate components here, a name with a drive ("C:") or beginning with "\\"
// or "/" is rooted. Operations that reach the file system convert a path with
// VersNatif: "/" separators, and on a case-sensitive file system the real
// entry whose name equals each missing component without regard to case.
// All operations are stateless and may be called from any thread.
#pragma once

#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// A name from outside that would leave its root folder (CheminVerifie).
TS_DECLARER_EXCEPTION(ECheminRefuse, Exception);

class TPath : public TClasseNonInstanciable {
 public:
  // ADirectory and AFileName joined: AFileName alone when ADirectory is empty
  // or AFileName is rooted; otherwise ADirectory, its trailing separator
  // ensured ("\" when ADirectory is written with "\", else "/"), and
  // AFileName. With AExpand the result is made absolute against the current
  // folder, "." and ".." resolved (a name with a drive cannot be and is kept).
  // A rooted or ".." name escapes ADirectory: names from outside go through
  // CheminVerifie.
  static UString Make(UStringView ADirectory, UStringView AFileName, bool AExpand = false);

  // The checked join used for every name that comes from outside (a client,
  // a stored record, an archive entry, an HTTP request): ANom relative to
  // ARacine, native form. Raises ECheminRefuse for an empty root or name, an
  // absolute name, a drive or "\\" prefix, a ".." component, a NUL
  // character, or a name that reaches outside ARacine, or ARacine itself,
  // through a symbolic link: every link on the way is resolved as the system
  // would, from its text, whether its target exists or not.
  static UString CheminVerifie(UStringView ARacine, UStringView ANom);

  // A path longer than 259 characters gets the long-path prefix "\\?\" (or
  // "\\?\UNC\" in place of the leading "\\" of a network path); shorter,
  // already prefixed and native ("/...") paths are returned unchanged.
  static UString AjouterExtendedPrefix(UStringView AFileName);

  // A file or a folder exists there.
  static bool Exists(UStringView APath);

  // APath: folders separated by ";". The first Make(folder, AFileName, true)
  // that exists as a file; empty when none.
  static UString Search(UStringView AFileName, UStringView APath);

  // APath2: masks separated by ";" ("*" and "?"); true when APath1 matches one.
  static bool Correspondent(UStringView APath1, UStringView APath2);

  // References %NAME% replaced by the environment variable's value; unknown
  // names are kept. TEMP, TMP, APPDATA, LOCALAPPDATA, PROGRAMDATA,
  // ALLUSERSPROFILE and USERPROFILE, when not set, name the private temporary
  // folder, the data root and the home folder.
  static UString SubstituerVariablesDEnvironnement(UStringView APath);

  // The program's private temporary folder, with its trailing "/".
  static UString RepertoireTemporaire();

  // The folder of the main program (or of the module holding this code), with
  // its trailing separator, less a build folder (CouperRepertoireCompilation).
  static UString RepertoireExecutable(bool AModulePrincipal = true);

  // A folder ending with "\Win32\" or "\Win64\" (any case, "/" also read as
  // "\") loses that ending and the last component before it:
  // "C:\dev\projet\Win32\" gives "C:\dev\"; other folders are unchanged.
  static UString CouperRepertoireCompilation(UStringView ARepertoire);

  // Absolute form against the current folder, "/" separators, "." and ".."
  // resolved. A name with a drive is returned unchanged.
  static UString Expand(UStringView APath);

  // The native path (UTF-8, "/" separators, long-path prefix removed, real
  // case of the existing components): what every system call is given.
  static std::string VersNatif(UStringView APath);

  // The last component (after the last "\", "/" or drive ":").
  static UString ExtractFileName(UStringView APath);
  // Everything before the last component, separator included.
  static UString ExtractFilePath(UStringView APath);
  // The extension of the last component with its dot, or empty.
  static UString ExtractFileExt(UStringView APath);
  // APath with the extension of its last component replaced by AExtension.
  static UString ChangeFileExt(UStringView APath, UStringView AExtension);

  // Two file names compared as the Windows file systems do (without case).
  static bool MemeNomFichier(UStringView a, UStringView b);
};

}  // namespace tessaron
