// The server's data folders: the data root and, below it, the instance
// folders that hold the bases, the settings and the pipes. Only the server's
// user may change them, since they name the start-up base, hold the key
// store's machine hive and the pipes of the administration: a folder of
// another user is refused, one that the group (other than the
// administrators group) or others can write is brought back to owner-only
// access, and the repair is journalled. The application information runs
// the check when it is given its data folder, the settings when they open
// their file. Also the wording of permission errors, shared by the units
// that report a failed file operation.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

// A data folder that the server may not use: its message names the folder
// and what is expected of it.
TS_DECLARER_EXCEPTION(EDossierDonnees, EOSError);

// Checks the data root, then each folder from it down to ADossier (when
// ADossier lies under the root; else ADossier alone), then the folders
// "Bases" of ADossier and "tubes" of the root when they exist. Missing
// folders are not created. Raises EDossierDonnees on the first folder
// refused. Repairs are journalled in the administration journal, at once
// when one is registered, else by the settings of that folder when they
// open (JournaliserReparationsDossiersDonnees).
// Main thread only.
void VerifierDossiersDonnees(const UString& ADossier);
// Journals the repairs of the data folders that hold AChemin (a settings
// file) still waiting for a journal, when one is registered.
void JournaliserReparationsDossiersDonnees(const UString& AChemin);

// The text of a failed file operation on AChemin: for a refused permission
// (EACCES, EPERM) or a read-only file system (EROFS), which it is and the
// access needed (AAcces: "écriture", "lecture"...); otherwise the system's
// text of AErreur (EIO when 0).
UString TexteErreurFichier(int AErreur, const UString& AChemin, UStringView AAcces);

}  // namespace tessaron
