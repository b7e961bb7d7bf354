// The elements an array operation reports as failed, written to the
// exception journal by their Ident alone: what the callers that drop such
// a result keep of it. Main thread only.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TXiClientServeur_;

// Each element AResultat reports as failed (TResultatOperationTableau;
// nothing for another result or nil): one entry of code ACode, the message
// AMessage followed by the element's Ident in ATable (0 for a record gone
// since), under AContexte ("IService….Method"). Nothing without an
// exception journal.
void JournaliserEchecsTableau(TXiClientServeur_* ATable, const IPtr<IResultat>& AResultat,
                              const UString& ACode, const UString& AMessage,
                              const UString& AContexte);

}  // namespace tessaron
