// The check of a folder or a file of the server machine, as the console and
// the server pilot ask it: whether it exists, is local, may be written in.
// The files information service publishes it; the pilot calls it directly.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "service/application/Type_InfosFichiersServeur.h"

namespace tessaron {

// Checks AChemin for AVerifier and answers the faults found in ACptr; never
// raises (an error while checking is eTEC_ErreurLorsDuTraitement). With
// eTAV_NomFichierComplet the folder checked is AChemin's folder part. A path
// beginning with "//" or "\\" is a UNC path, never local; a folder on a
// network file system (the nearest existing ancestor's) is not local either.
// eTAV_UNCOuLocalSiEnServiceWindows asks eTAV_Local only when the process
// runs under the service manager and the path is not UNC.
void ExisteRepertoireOuFichier(TypesExisteAVerifier AVerifier, const UString& AChemin,
                               TypesExisteCptr& ACptr);

// The folder AChemin lies on is on a network file system (NFS, SMB, ...);
// judged on its nearest existing ancestor.
bool EstDisqueDistant(const UString& AChemin);

}  // namespace tessaron
