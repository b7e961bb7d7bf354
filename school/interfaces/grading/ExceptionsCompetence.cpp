/*
 * Gives the serialisable exception of the header its class declaration.
 */
#include "school/interfaces/grading/ExceptionsCompetence.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(EOrdrePlusPetitQueUn);

}  // namespace tessaron
