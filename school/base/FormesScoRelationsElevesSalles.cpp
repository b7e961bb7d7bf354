/*
 * Adds no declarations; entries from earlier groups stay in place.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsRelationsElevesSalles(TListeDeclarationsTables&) {}

}  // namespace tessaron
