// Mobile numbers as the school base stores them, and the check that makes
// the calling code agree with the number before a number is kept.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/IndicatifTelephone.h"
#include "foundation/serialisation/UtilitaireFormatage.h"

namespace tessaron {

// The stored form: Indicatif, then Numero, the memory record's own layout.
using TypeNetTelephonePortable = TypeTelephonePortable;

// The corrected copy of VerifierIndicatifTelephonePortable; with
// AAfficherMessage, the text telling what was corrected is shown as a
// simple message without title (nothing is shown when nothing changed).
TypeTelephonePortable VerifierIndicatifTelephonePortable(const TypeTelephonePortable& ATelephone,
                                                         UStringView AIndicatifDefaut,
                                                         bool AAfficherMessage);

}  // namespace tessaron
