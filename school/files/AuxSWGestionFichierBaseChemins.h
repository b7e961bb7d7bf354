// The resolution of the paths and names that the remote administration of
// the base files sends: a relative path "|CODE|\rest" names a folder declared
// in the directory manager and a path below it; a bare file name is joined to
// a folder chosen by the server. Every name from outside goes through here,
// so that nothing reaches a file outside the declared folders: no "..", no
// absolute path, drive or root, no symbolic link leaving the folder. Paths
// answered are absolute, native ("/" separators). Main thread only (the
// directory manager's).
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IGestionnaireRepertoire;

class TCheminsFichiersBase {
 public:
  // AGestionnaire: the directory manager (nil: every code is unknown).
  explicit TCheminsFichiersBase(IPtr<IGestionnaireRepertoire> AGestionnaire);

  // The code of "|CODE|\rest" (any separator after the second "|"); empty
  // when the text does not begin with a code.
  static UString Code(const UString& ACheminRelatif);

  // The folder declared under ACode, absolute, native, without trailing
  // separator. Raises ECheminRefuse when the code is not declared.
  UString Repertoire(const UString& ACode) const;

  // The absolute path of "|CODE|\rest". Raises ECheminRefuse for a text
  // without code, an undeclared code, an empty rest, or a rest that would
  // leave the folder (TPath::CheminVerifie).
  UString Absolu(const UString& ACheminRelatif) const;

  // ANom joined to ARepertoire. Raises ECheminRefuse unless ANom is a bare
  // file name: not empty, no "\" or "/", no drive, not "." or "..", no link
  // leaving the folder, and short enough for a folder to hold it
  // (VerifierLongueurNom).
  static UString JoindreNom(const UString& ARepertoire, const UString& ANom);
  // Raises ECheminRefuse, naming both lengths, when ANom takes more than 200
  // bytes of UTF-8: a file name holds 255, and the names the server derives
  // from it (backups, archives, temporary files) are longer.
  static void VerifierLongueurNom(const UString& ANom);

  // The relative form of an absolute path ("|CODE|\rest", "\" separators)
  // when it lies below a declared folder; the path unchanged otherwise.
  UString Relatif(const UString& AAbsolu) const;

  IGestionnaireRepertoire* Gestionnaire() const { return FGestionnaire.get(); }

 private:
  IPtr<IGestionnaireRepertoire> FGestionnaire;
};

}  // namespace tessaron
