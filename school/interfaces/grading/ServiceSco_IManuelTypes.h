// The refusals of the digital textbook service: the class alone tells the
// client the case, the message is empty (it never carries a code).
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// A teacher's code is never removed nor given to another owner.
TS_DECLARER_EXCEPTION_SERIALISABLE(ExceptionNathanSuppressionCleProfesseur, EExceptionSerialisable);
// A code the publisher validated (state 5, or 8 for a move) stays where it is.
TS_DECLARER_EXCEPTION_SERIALISABLE(ExceptionNathanModificationCleValidee, EExceptionSerialisable);

}  // namespace tessaron
