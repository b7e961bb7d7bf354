// The refusals of the competence framework's services that the clients tell
// apart by their class alone: their message is empty.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// A pillar created with an order below 1 other than -99.
TS_DECLARER_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable);

}  // namespace tessaron
