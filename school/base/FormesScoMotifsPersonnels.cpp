/*
 * Adds no declarations; a caller's list keeps its contents.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsMotifsPersonnels(TListeDeclarationsTables&) {}

}  // namespace tessaron
