/*
 * Takes the list of table declarations and adds nothing to it.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsBulletinsDevoirs(TListeDeclarationsTables&) {}

}  // namespace tessaron
