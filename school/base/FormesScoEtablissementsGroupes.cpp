/*
 * Leaves the list it is given unchanged, adding no declarations.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsEtablissementsGroupes(TListeDeclarationsTables&) {}

}  // namespace tessaron
