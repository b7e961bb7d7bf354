/*
 * Adds nothing to the list when DeclarationsTablesSco calls it.
 */
#include "school/base/FormesStockeesSco.h"

namespace tessaron {

void AjouterDeclarationsMatieresProfesseurs(TListeDeclarationsTables&) {}

}  // namespace tessaron
