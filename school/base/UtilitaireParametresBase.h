// What a closed base file says about itself, read without loading the base:
// for now the check of the base name of origin that an identity card
// records. Used by the base-file administration to check that a file is the
// base it claims to be.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// True when either text is empty, when the card AStrCarteIdentite names no
// base of origin, or when the name it records equals ANomBase without regard
// to case (French rules); a card that does not read names none.
bool VerifierNomBaseOriginal(const UString& AStrCarteIdentite, const UString& ANomBase);

}  // namespace tessaron
