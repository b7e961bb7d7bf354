// The start-up hooks of the school services whose implementations stand in
// libraries above them: the subjects' reference file reader (dBASE), the
// course-weight cache to invalidate, and the root every export folder must
// lie in. Set once, main thread, before any base is served.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct IGestionnaireRepertoire;

// "Exports" under the instance's data folder, created when missing.
UString RacineExportsInstance(const UString& ADossierDonnees);

// The export root the server's settings give: the folder of the directory
// manager's code "EXPORTATION" (a relative one under ADossierDonnees), else
// RacineExportsInstance; created when missing. Empty when neither a folder
// nor a data folder is known. Main thread.
UString RacineExportsServeur(IGestionnaireRepertoire* AGestionnaire,
                             const UString& ADossierDonnees);

// ADossierDonnees empty: no export root (every export folder refused).
void BrancherServicesSco(const UString& ADossierDonnees);
void DebrancherServicesSco();

}  // namespace tessaron
