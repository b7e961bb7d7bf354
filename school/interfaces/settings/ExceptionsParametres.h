// The refusals of the parameter services that reach the remote caller as
// their class and message.
#pragma once

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DateEffetMinHorsAnneeScolaire, u"Date d'effet minimum hors année scolaire");
// A minimum date of effect outside the year's weeks.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurDateEffetMinHorsAnneeScolaire, EExceptionSerialisable);

// An identifier-based export record refused, with what its check says is
// wrong (TypeInfoExportCasIdProduit::Verifier).
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurInfoExportCasIdProduit, EExceptionSerialisable);

}  // namespace tessaron
