// The errors of the remote administration services.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// Raised with no message by an operation that needs a loaded base; it travels
// back to the console, which names the case by the class.
TS_DECLARER_EXCEPTION_SERIALISABLE(ExceptionNecessiteBaseChargee, EExceptionSerialisable);

}  // namespace tessaron
