// What the services of the association tables share: their proxy (the
// generic one over their interface's description, with the serialisers of
// their article parameters). The loop of their operations on arrays of
// articles is ExecuterSurTableau (service/base/ResultatOperationTableau.h).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "foundation/noyau/Guid.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

class TXiClientServeur_;

// The client types the generic proxies of the association services serve.
inline constexpr uint32_t KTypesDeClientServicesAssociation = 10;

// The generic proxy, not asynchronous, over the description of the
// interface AGuid, once ADeclarer has declared the serialisers of its
// parameters on that description; raises EInvalidOperation for an
// interface without generated code.
IPtr<TProxyServiceInvocable> CreerProxyServiceAssociation(
    const TGUID& AGuid, const std::function<void(IInfoServiceInvocable*)>& ADeclarer);

}  // namespace tessaron
