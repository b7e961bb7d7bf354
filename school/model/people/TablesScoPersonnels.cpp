// The responsible persons: references to logins and address.
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

void TXiResponsable::DeclarerReferencements() {
  TXiSco<TypeResponsable>::DeclarerReferencements();
  DeclarerReferencesAuthentifiants(*this, FAuthentifiants, true);
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

}  // namespace tessaron
