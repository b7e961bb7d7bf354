/*
 * Adds no declarations; the list passed in stays as received.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsLettresModeles(TListeDeclarationsTables&) {}

}  // namespace tessaron
