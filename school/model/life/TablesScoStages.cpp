// The outside structures' reference to their address.
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

void TXiStructureAccueil::DeclarerReferencements() {
  TXiSco<TypeStructureAccueil>::DeclarerReferencements();
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

}  // namespace tessaron
