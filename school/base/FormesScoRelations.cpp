/*
 * Adds nothing to the list during DeclarationsTablesSco's single build.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsRelations(TListeDeclarationsTables&) {}

}  // namespace tessaron
