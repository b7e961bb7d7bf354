// Resource strings of the languages and translations.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ChangementDeLangue
TS_RESOURCESTRING(RS_FichierLngIncorrect, u"Fichier .lng incorrect");
TS_RESOURCESTRING(RS_EcritureModuleLangueImpossible,
                  u"Impossible d'écrire le module de langue %s : %s");
// The locale of the language module in use: each module translates it.
TS_RESOURCESTRING(RS_LocaleModuleDeRessources, u"fr-FR");
// Traduction
TS_RESOURCESTRING(RS_InstallationIncorrecte,
                  u"Installation incorrecte : impossible de charger le module de ressources.");

}  // namespace tessaron
