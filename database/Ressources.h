// Resource strings of the object database.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

// FichierReseau, NetFormatter, ListeNetFormatterClass, DisqueVolumeInformations,
// CheminsAnnexesBase
TS_RESOURCESTRING(RS_CreationFichierImpossible, u"Impossible de créer le fichier %s");
TS_RESOURCESTRING(RS_OuvertureFichierImpossibleCause, u"Impossible d'ouvrir le fichier %s. %s");
TS_RESOURCESTRING(RS_FichierUtiliseAutreProcessus, u"Le fichier est utilisé par un autre processus");
TS_RESOURCESTRING(RS_RemplacementFichierImpossible, u"Impossible de remplacer le fichier %s : %s");
TS_RESOURCESTRING(RS_FichierNonOuvert, u"Le fichier %s n'est pas ouvert");
TS_RESOURCESTRING(RS_SynchronisationImpossible, u"Impossible d'écrire sur le disque le fichier %s : %s");

}  // namespace tessaron
