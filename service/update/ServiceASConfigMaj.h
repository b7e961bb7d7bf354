// TServiceASConfigMaj: the remote face (IServiceASConfigMaj,
// service/update/IntfServiceASConfigMaj.itf) of the server's low-level client of the
// update service. Each call goes to the operation of the same name of the
// client; with no client every call raises EAbort (the silent abort of a
// server without the update service). Main thread only.
#pragma once

#include <span>

#include "foundation/objets/ObjetInterfacable.h"
#include "service/update/IntfServiceASConfigMaj.h"
#include "service/update/NotificationsAdministration.h"

namespace tessaron {

class TListeProxiesServicesInvocables;

// Creates the service on AListe (not owned), its proxy offered to the
// consoles (client type 128); it lives as long as its proxy.
IPtr<IServiceASConfigMaj> CreerServiceASConfigMaj(TListeProxiesServicesInvocables* AListe,
                                                  IPtr<IClientBasNiveauSvcMaj> AClient);

}  // namespace tessaron
