// Resource strings of foundation/systeme/.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FournisseurCryptoNonCharge,
                  u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.");
TS_RESOURCESTRING(RS_TailleHachageInattendue, u"La valeur de hachage n'a pas la taille attendue");
TS_RESOURCESTRING(RS_EchecHachage, u"Échec de l'opération de hachage (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_ValeurHexaIncorrecte, u"Valeur héxadécimale incorrecte");
TS_RESOURCESTRING(RS_EchecChiffrementCode,
                  u"Échec de l'opération de chiffrement (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_EchecChiffrement, u"Échec de l'opération de chiffrement");
TS_RESOURCESTRING(RS_BoucleMessagesAutreThread,
                  u"La boucle de messages appartient à un autre thread");
TS_RESOURCESTRING(RS_BoucleMessagesErreurSysteme, u"Boucle de messages : échec de %s (%s)");
TS_RESOURCESTRING(RS_CheminRefuse, u"Le nom \"%s\" est refusé : il sort du dossier \"%s\".");
TS_RESOURCESTRING(RS_DossierReseauInaccessible,
                  u"Le dossier réseau sur lequel la base est enregistrée n'est pas accessible par "
                  u"le compte système sur lequel le service Windows est installé.\r\nPour "
                  u"l'ouvrir, copiez la base dans un dossier accessible par le compte "
                  u"administrateur.");
TS_RESOURCESTRING(RS_FichierInexistant, u"Le fichier %s est inexistant ou inaccessible");
TS_RESOURCESTRING(RS_EchecCopieFichier, u"Échec de la copie de %s vers %s : %s");
TS_RESOURCESTRING(RS_RegistreIllisible,
                  u"Le fichier de registre %s est illisible (%s) ; il n'a pas été modifié.");
TS_RESOURCESTRING(RS_RacineRegistreInconnue, u"Racine de registre non prise en charge : %x");
TS_RESOURCESTRING(RS_RegistreTypeInvalide, u"Invalid data type for '%s'");
TS_RESOURCESTRING(RS_RegistreEcritureImpossible, u"Failed to set data for '%s'");
TS_RESOURCESTRING(RS_OuvertureCleRegistre,
                  u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d");
TS_RESOURCESTRING(RS_CleRegistreIntrouvable, u"Key \"%s\" not found in path \"%s\"");
TS_RESOURCESTRING(RS_CleRegistreTropProfonde,
                  u"La clé de registre \"%s\" a %d niveaux ; le registre en admet %d au plus.");
TS_RESOURCESTRING(
    RS_DossierRegistreProtege,
    u"Le dossier %s du registre était modifiable par d'autres utilisateurs (droits %s) : "
    u"ses droits sont ramenés à 0700.");
TS_RESOURCESTRING(
    RS_DossierRegistreNonProtegeable,
    u"Le dossier %s du registre est modifiable par d'autres utilisateurs et ses droits "
    u"ne peuvent être corrigés (%s) : rien n'y est écrit.");
TS_RESOURCESTRING(RS_TraceActivee, u"Trace activée (%d).");
TS_RESOURCESTRING(RS_TraceDesactivee, u"Trace désactivée.");
TS_RESOURCESTRING(RS_BooleenInvalide, u"'%s' is not a valid boolean value");
TS_RESOURCESTRING(RS_XMLInvalide, u"Document XML invalide : %s (octet %d)");
TS_RESOURCESTRING(RS_XPathInvalide, u"Expression XPath invalide \"%s\" : %s");
TS_RESOURCESTRING(RS_XMLPlusieursRacines, u"Document XML invalide : plusieurs éléments racine");
TS_RESOURCESTRING(RS_EncodageXMLInconnu, u"Encodage non pris en charge : %s");
TS_RESOURCESTRING(RS_OperationXMLImpossible, u"Opération impossible sur le document XML : %s");
TS_RESOURCESTRING(RS_CreationZipImpossible, u"Impossible de créer l'archive %s : %s");
TS_RESOURCESTRING(RS_AjoutZipImpossible, u"Impossible d'ajouter %s à l'archive %s : %s");
TS_RESOURCESTRING(RS_EcritureZipImpossible, u"Impossible d'écrire l'archive %s : %s");
TS_RESOURCESTRING(RS_ZipNonOuvert, u"Aucune archive n'est ouverte");
TS_RESOURCESTRING(RS_LectureZipImpossible, u"Impossible de lire l'archive %s : %s");
TS_RESOURCESTRING(RS_ExtractionZipImpossible, u"Impossible d'extraire %s de l'archive %s : %s");
TS_RESOURCESTRING(RS_LienZipRefuse,
                  u"L'entrée %s de l'archive %s est un lien symbolique : elle n'est pas extraite");
TS_RESOURCESTRING(RS_ZipTropGrand,
                  u"L'archive %s dépasse %d octets une fois extraite : elle n'est pas extraite");

}  // namespace tessaron
