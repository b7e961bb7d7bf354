// The server files information services (server/ServiceInfosFichiersServeur.itf):
// TServiceInfosFichiersServeurCP checks paths, deletes a file and reads a
// file's date; TServiceInfosFichiersServeur adds the identity cards of the
// base files under folder masks, the program's path, the base in service and
// the three actions forwarded to the server pilot (IPilotageServeur).
//
// Paths come from remote callers: a deletion and a card scan are done only
// inside the server's folders (DossiersServeurAutorises below), judged after resolving
// "..", "\" and symbolic links; elsewhere "Action refusée par le serveur".
// The path check itself stays open to administrators anywhere. Main thread
// only.
#pragma once

#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "server/ServiceInfosFichiersServeur.h"

namespace tessaron {

struct IInstanciateurBase;
class TListeProxiesServicesInvocables;

TS_RESOURCESTRING(RS_ActionRefuseeParLeServeur, u"Action refusée par le serveur");

// The special authorisation of the published methods and the client types
// of both proxies (every type).
inline constexpr uint32_t KAutorisationsInfosFichiersServeur = 12;
inline constexpr uint32_t KTypesDeClientInfosFichiersServeur = 0xFFFFFFFFu;

// The folders a remote caller may delete in or scan: the folders manager's
// bases, backups, archives, special archives, previous years and
// preparation; the served base's folder; the last opened bases' folders.
// Each real (links resolved), absolute, without trailing "/"; missing ones
// left out.
std::vector<std::string> DossiersServeurAutorises();

// APath (a file or a folder, "\" read as "/") lies, once resolved, inside
// one of ADossiers (as DossiersServeurAutorises gives them). The last
// component is resolved too unless ASansDernierLien (a deleted link is the
// link itself, wherever it points).
bool EstDansDossiersServeur(const UString& AChemin, const std::vector<std::string>& ADossiers,
                            bool ASansDernierLien = false);

// Both services on AListe (not owned); each lives as long as its proxy
// stays on the list. Answered for a local caller (no right checked then).
IPtr<IServiceInfosFichiersServeurCP> CreerServiceInfosFichiersServeurCP(
    TListeProxiesServicesInvocables* AListe);
// AInstanciateur opens the base files whose card is read (the server gives
// its auxiliary bases' instanciator).
IPtr<IServiceInfosFichiersServeur> CreerServiceInfosFichiersServeur(
    TListeProxiesServicesInvocables* AListe, IPtr<IInstanciateurBase> AInstanciateur);

}  // namespace tessaron
