/*
 * Declares the two parameter refusals serialisable, one macro line per class.
 */
#include "school/interfaces/settings/ExceptionsParametres.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(EErreurDateEffetMinHorsAnneeScolaire);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurInfoExportCasIdProduit);

}  // namespace tessaron
