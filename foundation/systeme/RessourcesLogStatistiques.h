// Resource strings of the providers of statistics logs.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// I_FournisseurLogStatistiques
TS_RESOURCESTRING(RS_AjoutJournalStats, u"Ajout du journal %s");
TS_RESOURCESTRING(RS_SuppressionJournalStats, u"Suppression du journal %s");
TS_RESOURCESTRING(RS_TransfertLogHierDe, u"Transfert log d'hier de %s");
TS_RESOURCESTRING(RS_LogHierInexistant, u"Log d'hier inexistant");
TS_RESOURCESTRING(RS_TransfertDuLog, u"Transfert du log %s");
TS_RESOURCESTRING(RS_ImpossibleCreerRepertoireStats, u"Impossible de créer le répertoire %s");
TS_RESOURCESTRING(RS_ErreurCopieFichierStats, u"Erreur de la copie du fichier %s vers %s");
TS_RESOURCESTRING(RS_AnomalieStats, u"Anomalie");

}  // namespace tessaron
