// The service that tells a remote client which proxy list holds the services
// of the published base (IServiceBasePubliee, server/ServiceBasePubliee.itf).
// The base's list is registered on the publication interlocutor under a
// random identifier drawn with the list; a client asks this service, on that
// interlocutor's own list, for the identifier, then calls the base's
// services on it. Main thread only.
#pragma once

#include <functional>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
class TNetBase;
struct IGestionNetBaseUtilisateurs;

TS_RESOURCESTRING(RS_BasePublieeIntrouvable, u"Base publiée introuvable");

// Creates the service on AListe (not owned), its proxy offered to every
// client type; the service lives as long as its proxy stays on the list.
// ABase gives the published base (nil: none). The identifier answered is
// that of the base's proxy list; RS_BasePublieeIntrouvable is raised when
// there is no base, it is not loaded or it has no list.
void CreerServiceBasePubliee(TListeProxiesServicesInvocables* AListe,
                             std::function<TNetBase*()> ABase);
// The school base's: the current base of the list of open bases.
void CreerServiceBasePublieeDonnees(TListeProxiesServicesInvocables* AListe);
// The users base's: the base of its network side, read at each call (nil
// manager: none).
void CreerServiceBasePublieeBaseUtilisateurs(TListeProxiesServicesInvocables* AListe,
                                             IPtr<IGestionNetBaseUtilisateurs> AGestion);

}  // namespace tessaron
