// The calling-code check that shows its message.
#include "school/textes/TelephonePortable.h"

#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {

// Passes a local buffer to the overload that does the correction, then shows the text only if the
// caller asked and something was written; the corrected copy is returned either way.
TypeTelephonePortable VerifierIndicatifTelephonePortable(const TypeTelephonePortable& ATelephone,
                                                         UStringView AIndicatifDefaut,
                                                         bool AAfficherMessage) {
  UString LMessage;
  TypeTelephonePortable r =
      VerifierIndicatifTelephonePortable(ATelephone, AIndicatifDefaut, &LMessage);
  if (AAfficherMessage && !LMessage.empty()) MessageSimpleSansTitre(LMessage);
  return r;
}

}  // namespace tessaron
