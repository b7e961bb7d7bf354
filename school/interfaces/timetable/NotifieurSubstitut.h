// The notification a substitute service sends before it deletes a placed
// substitute: (the substitute, the course that deposes it; 0 for none or
// for a local course), broadcast through the base's event manager
// (TBaseXi::GestionnaireInvocateurs) to every subscriber.
#pragma once

#include <cstdint>

#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

struct TEvenementAvantSuppressionSubstitutPar : TPtrMethode<uint32_t, uint32_t> {
  using TPtrMethode<uint32_t, uint32_t>::TPtrMethode;
};

using IInvocateurMultipleSuppressionSubstitut =
    IInvocateurMultiple<TPtrMethode<uint32_t, uint32_t>>;
// The multi-invoker of the event in the manager (created on first request).
IPtr<IInvocateurMultipleSuppressionSubstitut> GetInvocateurAvantSuppressionSubstitutPar(
    TGestionnaireInvocateursMultiples& AGestionnaire);

}  // namespace tessaron
