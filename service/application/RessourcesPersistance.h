// Resource strings of the settings file and of the list of administrable
// servers.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// PersistanceParametresApplicatif
TS_RESOURCESTRING(RS_ErreurLectureFichierXml, u"Erreur Lecture Fichier XML");
TS_RESOURCESTRING(RS_RootInvalide, u"root invalide");
TS_RESOURCESTRING(RS_ParametresMisDeCote,
                  u"Le fichier de paramètres %0:s est illisible (%1:s) : il est remplacé par un "
                  u"document vide, l'ancien fichier est conservé sous %2:s.");
TS_RESOURCESTRING(RS_ParametresNonMisDeCote,
                  u"Le fichier de paramètres %0:s est illisible (%1:s) : il est remplacé par un "
                  u"document vide ; il n'a pas pu être mis de côté (%2:s).");

}  // namespace tessaron
