#include "foundation/Listes.h"

#include "foundation/Exceptions.h"
#include "foundation/Ressources.h"

namespace tessaron {

void ErreurVerificationEtendue() { throw ERangeError(Charger(RS_ErreurVerificationEtendue)); }

}  // namespace tessaron
