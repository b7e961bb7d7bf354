// The serialisable errors of the console's remote administration services:
// they travel back over the administration channel, which names the case by
// the class.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// The operation needs a loaded base; raised with no message.
TS_DECLARER_EXCEPTION_SERIALISABLE(ExceptionNecessiteBaseChargee, EExceptionSerialisable);

}  // namespace tessaron
