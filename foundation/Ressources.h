// Resource strings of the object foundation.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FormatInvalide, u"Format '%s' invalid or incompatible with argument");
TS_RESOURCESTRING(RS_DoublonsNonAutorises, u"Doublons non autorisés");
TS_RESOURCESTRING(RS_ErreurLectureFlux, u"Erreur de lecture du flux");
TS_RESOURCESTRING(RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");
TS_RESOURCESTRING(RS_TypePasUneClasse, u"Le type %s n'est pas une classe");
TS_RESOURCESTRING(RS_EcritureTypeInconnu, u"%s.Write () ne sait pas écrire une donnée de type %s");
TS_RESOURCESTRING(RS_LectureTypeInconnu, u"%s.Read () ne sait pas lire une donnée de type %s");
TS_RESOURCESTRING(RS_MetaInfoManquante,
                  u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
TS_RESOURCESTRING(RS_PasIAvecMetaInfoClasse, u"L'interface ne supporte pas IAvecMetaInfoClasse");
TS_RESOURCESTRING(RS_ClassePasIInterface, u"La classe %s n'implémente pas IInterface");
TS_RESOURCESTRING(RS_PasDInstanciateur, u"Pas d'instanciateur pour les méta-informations de nom %s");
TS_RESOURCESTRING(RS_DeserialiserInterfacables,
                  u"On ne sait desérialiser que des objets interfaçables");
TS_RESOURCESTRING(RS_ElementIntrouvable, u"Elément introuvable : %s");
TS_RESOURCESTRING(RS_InterfaceNonSupportee, u"Interface non supportée");
TS_RESOURCESTRING(RS_FluxPositionInvalide, u"Position de flux invalide");
TS_RESOURCESTRING(RS_OuvertureFichierImpossible, u"Impossible d'ouvrir le fichier %s");

}  // namespace tessaron

namespace tessaron {

// RepertoireTemporaire
TS_RESOURCESTRING(RS_RepertoireTemporaireImpossible,
                  u"Impossible de créer le répertoire temporaire %s : %s");

}  // namespace tessaron

namespace tessaron {

// CvPath, CvFile, CvDirectory, MagasinCles, CvRegistry, Registre, Trace,
// TraceSimple, XMLUtils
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
TS_RESOURCESTRING(RS_TraceActivee, u"Trace activée (%d).");
TS_RESOURCESTRING(RS_TraceDesactivee, u"Trace désactivée.");
TS_RESOURCESTRING(RS_BooleenInvalide, u"'%s' is not a valid boolean value");
TS_RESOURCESTRING(RS_XMLInvalide, u"Document XML invalide : %s (octet %d)");
TS_RESOURCESTRING(RS_XPathInvalide, u"Expression XPath invalide \"%s\" : %s");
TS_RESOURCESTRING(RS_XMLPlusieursRacines, u"Document XML invalide : plusieurs éléments racine");
TS_RESOURCESTRING(RS_EncodageXMLInconnu, u"Encodage non pris en charge : %s");
TS_RESOURCESTRING(RS_OperationXMLImpossible, u"Opération impossible sur le document XML : %s");

}  // namespace tessaron
