// The proxies the course services of a base declare: the server-internal
// facades (IServiceCours, IServiceSubstitut, IServiceRencontre,
// IServiceAnnulationCours, IServiceCoursHistorique, IServiceHabillageCours)
// are found inside the process only and refuse every remote call; the
// other course services get the generic proxy over their interface's
// description, not asynchronous, for the client types 10. Each service
// builds its proxy here when it declares its proxies.
#pragma once

#include "foundation/noyau/Guid.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

// The client types the generic proxies of the course services serve.
inline constexpr uint32_t KTypesDeClientServicesCours = 10;

// AGuid is one of the six facades.
bool ServiceCoursLocal(const TGUID& AGuid);
// A new proxy for the course-service interface AGuid (the method
// VerrouillerCompactage of IServiceCoursDirect with the special
// authorisations 4); raises EInvalidOperation for an interface without
// generated code.
IPtr<TProxyServiceInvocable> CreerProxyServiceCours(const TGUID& AGuid);

}  // namespace tessaron
