/*
 * Gives the serialisable exception of remote administration its definition outside the header.
 */
#include "service/administration/ExceptionsAdministrationADistance.h"

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(ExceptionNecessiteBaseChargee);

}  // namespace tessaron
