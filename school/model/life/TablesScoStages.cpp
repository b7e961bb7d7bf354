// The internship tables' references to addresses and logins.
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

void TXiMaitreDeStage::DeclarerReferencements() {
  TXiSco<TypeMaitreDeStage>::DeclarerReferencements();
  DeclarerReferencesAuthentifiants(*this, FAuthentifiants, false);
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

void TXiSiegeSocial::DeclarerReferencements() {
  TXiSco<TypeSiegeSocial>::DeclarerReferencements();
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

void TXiEntreprise::DeclarerReferencements() {
  TXiSco<TypeEntreprise>::DeclarerReferencements();
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

void TXiStructureAccueil::DeclarerReferencements() {
  TXiSco<TypeStructureAccueil>::DeclarerReferencements();
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

}  // namespace tessaron
