/*
 * Failed position checks of the lists end here, throwing ERangeError with a resource text.
 */
#include "foundation/noyau/Listes.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

void ErreurVerificationEtendue() {
  throw ERangeError(Charger(RS_ErreurVerificationEtendue));
}

}  // namespace tessaron
