/*
 * No table is declared here; the list received is not touched.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsElevesEntetes(TListeDeclarationsTables&) {}

}  // namespace tessaron
