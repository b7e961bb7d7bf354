/*
 * Contributes no table declaration; a caller's list comes back as it was.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsCompetences(TListeDeclarationsTables&) {}

}  // namespace tessaron
