// TNetBaseFichiers: the operations on a base's files that need no base
// object: the list of a base's files (the base file and the users' files of
// its companion folder), their copy and move to another base name, their
// archiving in a zip, and the replacement of a small file (a user's
// parameters) through a temporary file. The stored base (TNetBase) inherits
// them and adds the operations on its own open file.
//
// Companion files follow the base by their companion folder: a file's new name
// is its path with the source's companion folder replaced by the
// destination's. Files are replaced through a temporary file beside them,
// synced and renamed over the old one, never rewritten in place; a file that
// an open of the system holds is never replaced.
#pragma once

#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TArrayOfString;
class TCompresseurZip;
struct IFichierNetBase;
struct IErreur;

// A list of files owned by its holder (the array is freed by Detruire).
struct TDetruireListeFichiers {
  void operator()(TArrayOfString* AListe) const;
};
using PListeFichiers = std::unique_ptr<TArrayOfString, TDetruireListeFichiers>;

class TNetBaseFichiers {
 public:
  // ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg", ".sauv",
  // ".~kiv": the extensions of a base's working files.
  static std::vector<UString> GetExtensionsFichiersBase();

  // The files of the base AChemin, full paths, unsorted: the base file itself
  // when there is no container (a container handles its own file), then with
  // AAvecFichiersUtilisateurs the files (not folders) of the companion
  // folder's "UTILISATEURS", less the leftovers of an interrupted replacement
  // (".~tmp"). Raises EDossierAnnexeRefuse for users' files of a base whose
  // companion name is empty.
  static PListeFichiers ListerFichiersBase(const UString& AChemin, IFichierNetBase* AFichierNetBase,
                                           bool AAvecFichiersUtilisateurs);

  // Copies a base's files to the base name ADestination: the container's own
  // file (from disk when ACopieParFichierAutorisee, else from its open file),
  // then each listed file that exists to its name in the destination's
  // companion folder, replacing any file there. Stops at the first failure,
  // reported in AErreur (cleared first); files already copied stay.
  static void CopierFichiersBase(const UString& ASource, const UString& ADestination,
                                 IPtr<IErreur>& AErreur, bool ACopieParFichierAutorisee,
                                 TArrayOfString* AListe, IFichierNetBase* AFichierNetBase);

  // With ADeplacer, moves the base file ASource to ADestination and (with
  // AAvecFichiersUtilisateurs) its users' files to the destination's
  // companion folder, replacing files there; without, copies them all (the
  // base file then lands in the destination's companion folder path with the
  // source's extension). Stops at the first failure, reported in AErreur.
  static void DeplacerFichiersBase(const UString& ASource, const UString& ADestination,
                                   IPtr<IErreur>& AErreur, bool AAvecFichiersUtilisateurs,
                                   bool ADeplacer);

  // Adds the container's file (from its open file) and every listed file to
  // the compressor, entries named from its base directory. Every file is
  // tried; false when any could not be added. Raises EExceptionNet on any
  // exception.
  static bool AjouterFichiersAuZip(const UString& AChemin, TCompresseurZip* ACompresseur,
                                   TArrayOfString* AListe, IFichierNetBase* AFichierNetBase);
  // The base file and, with AAvecFichiersUtilisateurs, its users' files.
  static bool AjouterBaseAuZip(const UString& AChemin, TCompresseurZip* ACompresseur,
                               bool AAvecFichiersUtilisateurs);

  // Puts AContenu in place of the file ANomFichier (its folder created with
  // the missing parents): written to "<name>.~tmp", synced, renamed over the
  // file, the folder synced. On failure the old file is untouched, the
  // temporary file removed, and the exception goes on to the caller.
  static void RemplacerContenuFichier(const UString& ANomFichier, const void* AContenu,
                                      int64_t ATaille);

  // Copies ASource over ACible through a temporary file beside ACible;
  // false when ASource cannot be read, or ACible cannot be written or is
  // held by an open of the system.
  static bool CopierFichier(const UString& ASource, const UString& ACible);
  // Moves ASource to ACible, replacing a file there, copying across file
  // systems; false when either file is held by an open of the system or a
  // step fails.
  static bool DeplacerFichierEnRemplacant(const UString& ASource, const UString& ACible);
};

}  // namespace tessaron
