// The remote faces of the messages to read (IServiceMessagesALire,
// service/administration/ServiceMessagesALire.itf) and of the Live@edu settings and
// sign-on (IServiceGestionVoviVev, service/hosting/ServiceGestionVoviVev.itf). Each
// forwards to the object it was created with; both act for the calling
// connection's own user only. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
struct IControleurEtatApplication;
struct IGestionSSOVoviVev;
struct IInfosVoviVev;

TS_RESOURCESTRING(RS_MessagesALireAutreUtilisateur,
                  u"Les messages ne peuvent être lus que par leur destinataire");

// The calling connection's user: connection, kind, number, and the
// resource number (teachers and staff); false when the request has none.
struct TypeAppelantServiceApplicatif {
  int32_t IdentConnexion = 0;
  uint8_t GenreUtilisateur = 0;
  uint32_t NumeroUtilisateur = 0;
  uint32_t NumeroRessource = 0;
};
using TFonctionAppelantServiceApplicatif = std::function<bool(TypeAppelantServiceApplicatif&)>;

// The user's Live@edu address, by kind and number (kind 0: users base;
// 1, 2: teacher, staff of the school base); empty when none.
using TFonctionAdresseVoviVev = std::function<UString(uint8_t AGenreUtilisateur, uint32_t ANumero)>;

// Creates the services on AListe (not owned), their proxies offered to
// every client type. AAppelant nil: the request's user
// (IGestionUtilisateurConnecte of the service locator).
void CreerServiceMessagesALire(TListeProxiesServicesInvocables* AListe,
                               IPtr<IControleurEtatApplication> AControleur,
                               TFonctionAppelantServiceApplicatif AAppelant = nullptr);
void CreerServiceGestionVoviVev(TListeProxiesServicesInvocables* AListe, IPtr<IInfosVoviVev> AInfos,
                                IPtr<IGestionSSOVoviVev> AGestion, TFonctionAdresseVoviVev AAdresse,
                                TFonctionAppelantServiceApplicatif AAppelant = nullptr);

}  // namespace tessaron
