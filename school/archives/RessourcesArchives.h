// The texts of the archives: the folder of the sent letters of the first
// layout, the messages and the journal entries of the builders and extractors.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ARCCourriersEnvoyes, u"Courriers envoyés");

TS_RESOURCESTRING(RS_ARCArchiveInvalide, u"Ce fichier n'est pas un fichier archive valide.");
TS_RESOURCESTRING(RS_ARCPreparationInvalide,
                  u"Ce fichier n'est pas un fichier de préparation de rentrée");
TS_RESOURCESTRING(RS_ARCRepertoireExtraction, u"Le répertoire d'extraction n'a pu être créé");
TS_RESOURCESTRING(RS_ARCFichierNonInscriptible, u"Le fichier %s ne peut être écrit : %s");

// The journal of the extraction ("Base").
TS_RESOURCESTRING(RS_ARCAnomalie, u"Anomalie");
TS_RESOURCESTRING(RS_ARCInformations, u"Informations");
TS_RESOURCESTRING(RS_ARCTitreExtraction, u"Extraction d'archive");
TS_RESOURCESTRING(RS_ARCEchecExtraction, u"Echec de l'extraction de %s dans %s");
TS_RESOURCESTRING(RS_ARCEntreeRefusee, u"L'entrée %s de l'archive n'est pas restaurée : %s");
TS_RESOURCESTRING(RS_ARCEntreeLien, u"lien symbolique");
TS_RESOURCESTRING(
    RS_ARCBaseHebergementIgnoree,
    u"La base %s de l'archive reçue n'est pas restaurée : aucun répertoire de destination");
TS_RESOURCESTRING(RS_ARCTitreArchivage, u"Archivage de base");
TS_RESOURCESTRING(RS_ARCDocumentEleveRefuse,
                  u"Le document joint %s n'est pas archivé : nom refusé");

// The factory of the complete-base extractor.
TS_RESOURCESTRING(
    RS_ARCDecompactageImpossible,
    u"Au moins un fichier de l'archive ne peut être décompacté dans le répertoire %s");
TS_RESOURCESTRING(RS_ARCTitreDecompactage, u"Impossible de décompacter !");

// The errors of a received hosting archive.
TS_RESOURCESTRING(RS_ARCErreurArchiveInconnu, u"Le contenu du fichier est corrompu");
TS_RESOURCESTRING(RS_ARCErreurArchiveIdent,
                  u"Le contenu de l'archive ne correspond pas à la base courante");
TS_RESOURCESTRING(
    RS_ARCErreurNumeroHebergement,
    u"Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° "
    u"d'hébergement.");
TS_RESOURCESTRING(
    RS_ARCErreurVersionNonSupportee,
    u"Le fichier a été généré avec une version supérieure (%s) à celle qui est hébergée "
    u"(%s).\r\nDemandez à ce que l'on vous installe la dernière version dans « Mon compte > "
    u"Changement de version »");

}  // namespace tessaron
