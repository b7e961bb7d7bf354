/*
 * Declares the conversion's two refusals serialisable, one macro line per class.
 */
#include "school/interfaces/settings/TypesConversionBase.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(EErreurGrilleConversion);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionCoursNonAnuelSurChgtPremJour);

}  // namespace tessaron
