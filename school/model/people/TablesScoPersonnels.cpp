// The staff: references to logins and address.
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

void TXiPersonnel::DeclarerReferencements() {
  TXiSco<TypePersonnel>::DeclarerReferencements();
  DeclarerReferencesAuthentifiants(*this, FAuthentifiants, true);
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

}  // namespace tessaron
