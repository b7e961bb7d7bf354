// The dialling prefix of a mobile number made to agree with the number:
// the national prefixes of the French overseas departments give their own
// dialling prefix, and a number without prefix takes the default one.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/UtilitaireFormatage.h"

namespace tessaron {

// A corrected copy of ATelephone (Numero itself is never changed). AMessage,
// when given, receives the text that tells what was corrected (empty when
// nothing was).
TypeTelephonePortable VerifierIndicatifTelephonePortable(const TypeTelephonePortable& ATelephone,
                                                         UStringView AIndicatifDefaut,
                                                         UString* AMessage = nullptr);

}  // namespace tessaron
