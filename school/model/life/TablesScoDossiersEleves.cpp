#include "school/model/life/TablesScoDossiersEleves.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeLienExterne, u"AdressePhysique");

// Out of line so that the masks above are linked with the tables.
TXiDocJointEleve::TXiDocJointEleve() = default;

}  // namespace tessaron
