// The remote face of the hosting information (IServiceGestionHebergement,
// service/hosting/ServiceGestionHebergement.itf). Marking messages read is refused,
// changing nothing, for another login than the calling connection's own.
// Main thread only.
#pragma once

#include <functional>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
struct IInfosHebergement;

TS_RESOURCESTRING(RS_HebergementLoginAutreUtilisateur,
                  u"Les messages ne peuvent être marqués lus que pour l'utilisateur connecté");

// The login of the calling connection; false when it has none.
using TFonctionLoginAppelant = std::function<bool(TypeLoginChiffre&)>;

// Creates the service on AListe (not owned), its proxy offered to every
// client type. ALoginAppelant nil: the login of the request's user
// (IGestionUtilisateurConnecte of the service locator).
void CreerServiceGestionHebergement(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IInfosHebergement> AInfos,
                                    TFonctionLoginAppelant ALoginAppelant = nullptr);

}  // namespace tessaron
