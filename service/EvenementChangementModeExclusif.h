// The application-wide event of a change of the exclusive mode: (in
// exclusive mode, the kind of process that changed it, the number of the
// user who asked), broadcast through the application's event manager.
#pragma once

#include <cstdint>

#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

struct TEvenementChangementModeExclusif : TPtrMethode<bool, int32_t, uint32_t> {
  using TPtrMethode<bool, int32_t, uint32_t>::TPtrMethode;
};

using IInvocateurMultipleChangementModeExclusif = IInvocateurMultiple<TPtrMethode<bool, int32_t, uint32_t>>;
// The multi-invoker of the event in the manager (created on first request).
IPtr<IInvocateurMultipleChangementModeExclusif> GetInvocateurChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire);

}  // namespace tessaron
