// The refusals of the quiz and quiz-run services that the clients tell
// apart by their class alone: their message is empty.
#pragma once

#include "foundation/serialisation/Resultat.h"
#include "invocation/ErreurApresValidation.h"

namespace tessaron {

// A quiz made paying whose author is not an existing publisher.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurPayantImpossible, EExceptionSerialisable);
// The answered question is not in the respondent's drawn set.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurEcritureReponse, EExceptionSerialisable);
// A second answer to a question where answers cannot be changed, or an
// answer to a closed attempt of a run that is not free.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurQuestionDejaRepondu, EExceptionSerialisable);
// A second draw of a set on a run that is not free.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurQCMDejaRepondu, EExceptionSerialisable);
// A presentation setting of a run that respondents started.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurQCMVerrouille, EExceptionSerialisable);

// The time of the attempt is over: the attempt was closed and its mark
// written before the error, and that work stands, over the wire too.
class EErreurTempsDepasse : public EExceptionSerialisable, public IErreurApresValidation {
 public:
  TS_CLASSE_EXCEPTION(EErreurTempsDepasse, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

}  // namespace tessaron
