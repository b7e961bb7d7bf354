/*
 * The declaration hook here is empty, so the list stays unchanged.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsClassesCours(TListeDeclarationsTables&) {}

}  // namespace tessaron
