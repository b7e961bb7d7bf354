/*
 * Gives the quiz exceptions of the header their serialisable-class declarations.
 */
#include "school/interfaces/grading/ExceptionsQCM.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(EErreurPayantImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurEcritureReponse);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurQuestionDejaRepondu);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurQCMDejaRepondu);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurQCMVerrouille);
// Needs its line too, though the header writes this class out by hand.
TS_DECLARER_CLASSE_SERIALISABLE(EErreurTempsDepasse);

}  // namespace tessaron
