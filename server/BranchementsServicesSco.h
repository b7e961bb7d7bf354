// The start-up hooks of the school services whose implementations stand in
// libraries above them: the subjects' reference file reader (dBASE), the
// course-weight cache to invalidate, and the root every export folder must
// lie in. Set once, main thread, before any base is served.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// "Exports" under the instance's data folder, created when missing.
UString RacineExportsInstance(const UString& ADossierDonnees);

// ADossierDonnees empty: no export root (every export folder refused).
void BrancherServicesSco(const UString& ADossierDonnees);
void DebrancherServicesSco();

}  // namespace tessaron
