// Resource strings of foundation/objets/.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// Declares the texts of three messages; the %s in RS_MetaInfoNomPris takes the name that is
// already in use.
TS_RESOURCESTRING(RS_DoublonsNonAutorises, u"Doublons non autorisés");
TS_RESOURCESTRING(RS_MetaInfoNomPris, u"Le nom \"%s\" est déjà celui d'autres méta-informations.");
TS_RESOURCESTRING(RS_InterfaceNonSupportee, u"Interface non supportée");

}  // namespace tessaron
