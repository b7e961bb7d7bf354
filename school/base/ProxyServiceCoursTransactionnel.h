// The generic proxy of a remote-invocable course service whose remote calls
// each run in a transaction of the base of their own: committed when the
// call returns, rolled back when anything raises. The description of the
// interface is made once, then handed to ADeclarer to bind the article
// parameters; IServiceCoursDirect's VerrouillerCompactage carries the
// special authorisations 4. Calls made inside the server do not pass
// through it.
#pragma once

#include <functional>

#include "foundation/noyau/Guid.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TBaseXi;

// ABase is not owned; it outlives the proxy. Raises EInvalidOperation for an
// interface without generated code.
IPtr<TProxyServiceInvocable> CreerProxyServiceCoursTransactionnel(
    const TGUID& AGuid, TBaseXi* ABase,
    const std::function<void(IInfoServiceInvocable*)>& ADeclarer);

}  // namespace tessaron
