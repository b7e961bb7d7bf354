// The application-wide events of the exclusive mode, broadcast through the
// application's event manager by the exclusive-mode state:
// - a change of mode: (in exclusive mode, the kind of process that changed
//   (2: the server as a whole, 3: one client connection), that connection,
//   the holder's modifications validated, the holder's action, the holder's
//   connection, the holder's user number);
// - a change of lock: (locked, the kind, the connection; 0 with kind 3:
//   every client).
#pragma once

#include <cstdint>

#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

using TPtrMethodeChangementModeExclusif =
    TPtrMethode<bool, int32_t, int32_t, bool, uint8_t, int32_t, uint32_t>;
struct TEvenementChangementModeExclusif : TPtrMethodeChangementModeExclusif {
  using TPtrMethodeChangementModeExclusif::TPtrMethodeChangementModeExclusif;
};

using TPtrMethodeChangementVerrouModeExclusif = TPtrMethode<bool, int32_t, int32_t>;
struct TEvenementChangementVerrouModeExclusif : TPtrMethodeChangementVerrouModeExclusif {
  using TPtrMethodeChangementVerrouModeExclusif::TPtrMethodeChangementVerrouModeExclusif;
};

using IInvocateurMultipleChangementModeExclusif =
    IInvocateurMultiple<TPtrMethodeChangementModeExclusif>;
using IInvocateurMultipleChangementVerrouModeExclusif =
    IInvocateurMultiple<TPtrMethodeChangementVerrouModeExclusif>;
// The multi-invokers of the events in the manager (created on first request).
IPtr<IInvocateurMultipleChangementModeExclusif> GetInvocateurChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire);
IPtr<IInvocateurMultipleChangementVerrouModeExclusif> GetInvocateurChangementVerrouModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire);

}  // namespace tessaron
