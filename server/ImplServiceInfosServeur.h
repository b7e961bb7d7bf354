// TServiceInfosServeur: IServiceInfosServeur (server/ServiceInfosServeur.itf)
// over the network server, published to the clients on interlocutor 1. Its
// rows come from TActionUtilisateursConnectesServeur. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "server/ServiceInfosServeur.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
struct IServeur;

// Creates the service on AListe (not owned), its proxy offered to every
// client type; it lives as long as its proxy stays on the list. Answers the
// service itself, for a local caller (no right is checked then).
IPtr<IServiceInfosServeur> CreerServiceInfosServeur(TListeProxiesServicesInvocables* AListe,
                                                    IPtr<IServeur> AServeur);

}  // namespace tessaron
