// Resource strings of journal/.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// The priorities of the event journals.
TS_RESOURCESTRING(RS_JEInformations, u"Informations");
TS_RESOURCESTRING(RS_JEAvertissement, u"Avertissement");
TS_RESOURCESTRING(RS_JEAnomalie, u"Anomalie");
TS_RESOURCESTRING(RS_JESuccesSecurite, u"SuccesSecurite");
TS_RESOURCESTRING(RS_JEEchecSecurite, u"EchecSecurite");
TS_RESOURCESTRING(RS_JETailleMaximaleAtteinte, u"Taille maximale atteinte");
TS_RESOURCESTRING(RS_JESauvegardeDansFichier, u"Sauvegarde dans le fichier : ");
TS_RESOURCESTRING(RS_JEActiverJavascript,
                  u"Pour afficher le journal d'évènements vous devez activer le Javascript.");
// The administration journal's event at each start of the server.
TS_RESOURCESTRING(RS_JARedemarrageServeur, u"Redémarrage du serveur");

}  // namespace tessaron
