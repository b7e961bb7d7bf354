/*
 * Adds nothing, so the next group appends at the same position.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsNiveauxAlternances(TListeDeclarationsTables&) {}

}  // namespace tessaron
