// TServiceBasesAnneesPrecedentes: IServiceBasesAnneesPrecedentes
// (server/ServiceBasesAnneesPrecedentes.itf) over the previous years' bases
// manager, published to the clients on interlocutor 1. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "server/ServiceBasesAnneesPrecedentes.h"

namespace tessaron {

class TListeProxiesServicesInvocables;

// Creates the service on AListe (not owned), its proxy offered to every
// client type; it lives as long as its proxy stays on the list. Answers the
// service itself, for a local caller (no right is checked then).
IPtr<IServiceBasesAnneesPrecedentes> CreerServiceBasesAnneesPrecedentes(
    TListeProxiesServicesInvocables* AListe, IPtr<IGestionBasesAnneesPrecedentes> AGestion);

}  // namespace tessaron
