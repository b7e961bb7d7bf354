// Anomalies that the code survives but that must be seen: a value kept because
// the object received lacked the interface expected, and the like. They are
// handed to one handler, which the tracing unit installs to route them to its
// traces; until then they go to the standard error.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

using TGestionnaireAnomalie = void (*)(const UString& ATexte);

// Installs the handler of anomalies (nil restores the standard error); returns
// the previous one. Any thread.
TGestionnaireAnomalie InstallerGestionnaireAnomalie(TGestionnaireAnomalie AGestionnaire);

// Reports an anomaly to the installed handler. Any thread; never raises.
void SignalerAnomalie(const UString& ATexte);

}  // namespace tessaron
