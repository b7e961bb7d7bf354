/*
 * Adds no declarations; the size of the list does not change.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsRencontresSanctions(TListeDeclarationsTables&) {}

}  // namespace tessaron
