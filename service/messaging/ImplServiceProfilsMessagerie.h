// The remote face of the messaging profiles (IServiceProfilsMessagerie,
// service/messaging/ServiceProfilsMessagerie.itf): each call goes to the manager it was
// created with, whose name-check error travels back to the caller. Main
// thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
struct IGestionProfilsMessagerie;

// Creates the service on AListe (not owned), its proxy offered to every
// client type; it lives as long as its proxy stays on the list.
void CreerServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IGestionProfilsMessagerie> AGestion);

}  // namespace tessaron
