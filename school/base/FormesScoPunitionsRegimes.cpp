/*
 * Adds no declarations and does not read its argument.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsPunitionsRegimes(TListeDeclarationsTables&) {}

}  // namespace tessaron
