// Resource strings of the HTTP layer.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// UtilitaireConnexionHttp
TS_RESOURCESTRING(RS_CodageDateIncorrect, u"Argument incorrect pour le codage de date");

// EchangeServeurHttp
TS_RESOURCESTRING(RS_EnteteReponseInvalide,
                  u"Valeur d'en-tête de réponse HTTP invalide (caractère de contrôle) : %s");
TS_RESOURCESTRING(RS_IdentifiantEnteteReponseHorsLimites,
                  u"Identifiant d'en-tête de réponse HTTP hors limites : %d");

}  // namespace tessaron
