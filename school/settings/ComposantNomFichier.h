// The check of a name from outside that is to name one file or folder
// inside a root (a report's label, a base's name in a drop folder): before
// the checked join, which would accept "a/b", the name must be a single
// component.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Not empty, neither "." nor "..", without "/", "\", ":" or a control
// character.
bool EstComposantNomFichier(UStringView ANom);

}  // namespace tessaron
