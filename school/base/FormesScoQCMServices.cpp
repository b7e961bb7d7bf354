/*
 * Leaves the caller's list as it was, empty or filled.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsQCMServices(TListeDeclarationsTables&) {}

}  // namespace tessaron
