/*
 * Registers nothing: the list of table declarations is left as received.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsAbsencesAuthentification(TListeDeclarationsTables&) {}

}  // namespace tessaron
