// Wiping secrets (a password, a key's text) before their memory is freed.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Overwrites the text's characters in place, so that they are not left in
// freed memory, then empties it.
void EffacerSecret(UString& ATexte);

}  // namespace tessaron
