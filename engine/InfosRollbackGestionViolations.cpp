// The violation manager's transaction record.
#include "engine/InfosRollbackGestionViolations.h"

namespace tessaron {

TInfosRollbackGestionViolations::TInfosRollbackGestionViolations(TBaseXiSco* ABase)
    : TInfosTransactionSupplementaire(u"TInfosRollbackGestionViolations"), FBase(ABase) {}

void TInfosRollbackGestionViolations::Rollback(bool /*AEtaitSimulation*/) {
  // The manager rebuilds what it needs from the tables the rollback restored.
}

}  // namespace tessaron
