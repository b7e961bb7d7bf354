// Resource strings of the object database.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

// Parametres, ParametreObject
TS_RESOURCESTRING(RS_NomParametreInconnu, u"Nom de paramètres inconnu");

}  // namespace tessaron
