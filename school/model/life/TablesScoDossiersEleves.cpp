#include "school/model/life/TablesScoDossiersEleves.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeLienExterne, u"AdressePhysique");
TS_CHAMPS_MASQUES(TypeEleveGEP, u"NumeroNational", u"InfoNaissance");

// Out of line so that the masks above are linked with the tables.
TXiDocJointEleve::TXiDocJointEleve() = default;
TXiEleveGEP::TXiEleveGEP() = default;

}  // namespace tessaron
