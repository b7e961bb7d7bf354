/*
 * Refuses a server session while its control diffuses modifications; without a control, allows it.
 */
#include "server/SessionDeTravailCP.h"

#include "database/InterfacesNetBase.h"

namespace tessaron {

bool TSessionDeTravailCPServeur::PeutDebuter() {
  return !FControle || !FControle->GetDiffusionModifications();
}

}  // namespace tessaron
