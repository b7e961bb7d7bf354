// Paths that accompany a base file: its companion folder (same folder, same
// name without extension) and the files kept in it, the move and deletion of
// a base together with that folder, and the archive extensions.
//
// Base paths may come from stored names written on Windows: "\" is read as
// "/". A base whose name without extension is empty once trimmed (".profils",
// " .base") has no companion folder: the name would be its own folder, and
// deleting the base would delete everything beside it. Every operation that
// needs the companion folder refuses such a base with EDossierAnnexeRefuse.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

// A base whose companion folder name is empty.
TS_DECLARER_EXCEPTION(EDossierAnnexeRefuse, Exception);

// The base's name without folder nor extension, trimmed of spaces and
// control characters at both ends (may be empty).
UString NomDossierAnnexe(const UString& ACheminBase);

// A stored name written on Windows, read with "/".
UString AvecObliques(UString AChemin);
// The companion folder: the base's folder followed by NomDossierAnnexe.
// Raises EDossierAnnexeRefuse when that name is empty.
UString DossierAnnexe(const UString& ACheminBase);
// "<companion folder>/UTILISATEURS/*.*".
UString MasqueFichiersUtilisateurs(const UString& ACheminBase);
// The per-user settings file "<companion folder>/UTILISATEURS/KK_NNNNNNNN_VV.util"
// (kind, number and version in upper-case hexadecimal). A file of the older
// naming without version ("KK_NNNNNNNN.util") is first moved to the new name
// (a failed move is ignored).
UString CheminFichierUtil(const UString& ACheminBase, uint8_t AGenreUtilisateur,
                          uint32_t ANumeroUtilisateur, uint8_t AVersion);
// The same for the print settings ("imp").
UString CheminFichierImp(const UString& ACheminBase, uint8_t AGenreUtilisateur,
                         uint32_t ANumeroUtilisateur, uint8_t AVersion);
// "<base path without extension>/ICAL/ExportAutoIcal.xml"; with ACreer its
// folder and the missing parents are created.
UString CheminExportICal(const UString& ACheminBase, bool ACreer);
// Deletes the base file (refused while an open of the system holds it), then
// the companion folder with all its content. Stops at the first failure:
// false. Raises EDossierAnnexeRefuse, deleting nothing, for a base without
// companion folder.
bool SupprimerBaseEtDossierAnnexe(const UString& ACheminBase);
// Moves the base file to ANouveauChemin as the platform's file move does,
// then renames the old companion folder, when there is one, in its own
// parent folder, to the companion name of the new path. Raises Exception
// "Echec lors du renommage du fichier de la base %s en %s" when the base file
// cannot be moved (the folder is then left as it is), "Echec lors du
// renommage du répertoire associé à la base" when the folder cannot be
// renamed, and EDossierAnnexeRefuse, moving nothing, when either path has no
// companion folder name.
void RenommerBaseEtDossierAnnexe(const UString& AAncienChemin, const UString& ANouveauChemin);
// The extension (with its dot) is one of ".zip", ".HQRV", ".HPhotos",
// ".HCourriers", ".HDocJoints", ".HDocJointEtablissement", ".HQTS", without
// regard to case.
bool EstExtensionArchive(const UString& AExtension);

}  // namespace tessaron
