// Resource strings of the object database.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

// FichierReseau, NetFormatter, ListeNetFormatterClass, DisqueVolumeInformations,
// CheminsAnnexesBase
TS_RESOURCESTRING(RS_CreationFichierImpossible, u"Impossible de créer le fichier %s");
TS_RESOURCESTRING(RS_OuvertureFichierImpossibleCause, u"Impossible d'ouvrir le fichier %s. %s");
TS_RESOURCESTRING(RS_FichierUtiliseAutreProcessus,
                  u"Le fichier est utilisé par un autre processus");
TS_RESOURCESTRING(RS_RemplacementFichierImpossible, u"Impossible de remplacer le fichier %s : %s");
TS_RESOURCESTRING(RS_FichierNonOuvert, u"Le fichier %s n'est pas ouvert");
TS_RESOURCESTRING(RS_SynchronisationImpossible,
                  u"Impossible d'écrire sur le disque le fichier %s : %s");
TS_RESOURCESTRING(RS_DisqueInaccessible, u"Le disque est inaccessible.");
TS_RESOURCESTRING(RS_EchecRenommageDossierAnnexe,
                  u"Echec lors du renommage du répertoire associé à la base");
TS_RESOURCESTRING(RS_EchecRenommageBase, u"Echec lors du renommage du fichier de la base %s en %s");
TS_RESOURCESTRING(RS_DossierAnnexeVide,
                  u"La base %s n'a pas de dossier annexe : son nom sans extension est vide.");

}  // namespace tessaron
