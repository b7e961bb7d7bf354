// Resource strings of the object foundation.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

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
TS_RESOURCESTRING(RS_MetaInfoNomPris,
                  u"Le nom \"%s\" est déjà celui d'autres méta-informations.");
TS_RESOURCESTRING(RS_PasIAvecMetaInfoClasse, u"L'interface ne supporte pas IAvecMetaInfoClasse");
TS_RESOURCESTRING(RS_ClassePasIInterface, u"La classe %s n'implémente pas IInterface");
TS_RESOURCESTRING(RS_PasDInstanciateur, u"Pas d'instanciateur pour les méta-informations de nom %s");
TS_RESOURCESTRING(RS_DeserialiserInterfacables,
                  u"On ne sait desérialiser que des objets interfaçables");
TS_RESOURCESTRING(RS_ElementIntrouvable, u"Elément introuvable : %s");
TS_RESOURCESTRING(RS_InterfaceNonSupportee, u"Interface non supportée");
TS_RESOURCESTRING(RS_FluxPositionInvalide, u"Position de flux invalide");
TS_RESOURCESTRING(RS_OuvertureFichierImpossible, u"Impossible d'ouvrir le fichier %s");

// RepertoireTemporaire
TS_RESOURCESTRING(RS_RepertoireTemporaireImpossible,
                  u"Impossible de créer le répertoire temporaire %s : %s");

// BinaryFormatter, Resultat
TS_RESOURCESTRING(RS_TableauSansInfoType,
                  u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");
TS_RESOURCESTRING(RS_LectureBaseImpossible, u"Lecture de la base impossible");
TS_RESOURCESTRING(RS_LectureFichierDonneesImpossible, u"Lecture de ce fichier de données impossible !");
TS_RESOURCESTRING(RS_MettezAJourConsultation, u"Mettez à jour votre version de consultation de %s !");
TS_RESOURCESTRING(RS_MettezAJour, u"Mettez à jour %s !");
TS_RESOURCESTRING(RS_InstallerDerniereVersion,
                  u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
TS_RESOURCESTRING(RS_CheminCommandeMAJ, u" (%s > %s)");
TS_RESOURCESTRING(RS_URLSiteWeb, u" (%s)");
TS_RESOURCESTRING(RS_MenuAide, u"Aide(?)");
TS_RESOURCESTRING(RS_MenuMiseAJour, u"Mise à jour...");
// Encodage, EntiteSgml, FluxTexte, OutilsChaine, TypeVersion, Mathematique,
// CryptographieMS, Chiffrement
TS_RESOURCESTRING(RS_EntiteNonTerminee,
                  u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d");
TS_RESOURCESTRING(RS_EntiteInvalide,
                  u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d");
TS_RESOURCESTRING(RS_EntiteInconnue, u"L'entité '%s' est inconnue");
TS_RESOURCESTRING(RS_ChaineTronquee, u"Chaîne de caractères tronquée");
TS_RESOURCESTRING(RS_EcritureFluxRessource, u"Can't write to a read-only resource stream");
TS_RESOURCESTRING(RS_EntierInvalide, u"'%s' is not a valid integer value");
TS_RESOURCESTRING(RS_NumeroVersionInvalide, u"Numéro de version invalide : %s");
TS_RESOURCESTRING(RS_ErreurIntervalle, u"Range check error");
TS_RESOURCESTRING(RS_DebordementReel, u"Floating point overflow");
TS_RESOURCESTRING(RS_SousDebordementReel, u"Floating point underflow");
TS_RESOURCESTRING(RS_OperationReelleInvalide, u"Invalid floating point operation");
TS_RESOURCESTRING(RS_DivisionReelleParZero, u"Floating point division by zero");
TS_RESOURCESTRING(RS_DivisionParZero, u"Division by zero");
TS_RESOURCESTRING(RS_DebordementEntier, u"Integer overflow");
TS_RESOURCESTRING(RS_FournisseurCryptoNonCharge,
                  u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.");
TS_RESOURCESTRING(RS_TailleHachageInattendue, u"La valeur de hachage n'a pas la taille attendue");
TS_RESOURCESTRING(RS_EchecHachage, u"Échec de l'opération de hachage (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_ValeurHexaIncorrecte, u"Valeur héxadécimale incorrecte");
TS_RESOURCESTRING(RS_EchecChiffrementCode,
                  u"Échec de l'opération de chiffrement (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_EchecChiffrement, u"Échec de l'opération de chiffrement");
// BoucleMessages
TS_RESOURCESTRING(RS_BoucleMessagesAutreThread,
                  u"La boucle de messages appartient à un autre thread");
TS_RESOURCESTRING(RS_BoucleMessagesErreurSysteme, u"Boucle de messages : échec de %s (%s)");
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
TS_RESOURCESTRING(RS_CleRegistreTropProfonde,
                  u"La clé de registre \"%s\" a %d niveaux ; le registre en admet %d au plus.");
TS_RESOURCESTRING(RS_DossierRegistreProtege,
                  u"Le dossier %s du registre était modifiable par d'autres utilisateurs (droits %s) : "
                  u"ses droits sont ramenés à 0700.");
TS_RESOURCESTRING(RS_DossierRegistreNonProtegeable,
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
// Listes, Ensembles
TS_RESOURCESTRING(RS_ErreurVerificationEtendue, u"Erreur de vérification d'étendue");

// FormateurTexte, SerialisationXml, SerialisateurParametre, InfoServiceInvocable,
// ConcentrateurDInterface, InvocateurMultiple
TS_RESOURCESTRING(RS_PasValeurBooleenne, u"'%s' n'est pas une valeur booléenne");
TS_RESOURCESTRING(RS_NombreCaracteresInattendu,
                  u"L'expression \"%s\" n'a pas le nombre de caractères attendu.");
TS_RESOURCESTRING(RS_PasValeurEntiere, u"'%s' n'est pas une valeur entière correcte");
TS_RESOURCESTRING(RS_PasValeurReelle, u"'%s' n'est pas une valeur en virgule flottante correcte");
TS_RESOURCESTRING(RS_MauvaisFormat, u"Mauvais format");
TS_RESOURCESTRING(RS_PasValeurGuid, u"'%s' n'est pas une valeur GUID correcte");
TS_RESOURCESTRING(RS_PasDateHeure, u"'%s' n'est pas une date et heure correcte");
TS_RESOURCESTRING(RS_InterfaceAbsenteConservee,
                  u"Paramètre %s : l'objet reçu n'implémente pas l'interface %s, la valeur précédente est conservée");
TS_RESOURCESTRING(RS_ObjetAbsentConserve,
                  u"Paramètre %s : l'objet reçu n'est pas de la classe %s, la valeur précédente est conservée");
TS_RESOURCESTRING(RS_SerialisateurSansType,
                  u"Le sérialiseur %s n'est lié à aucun type de ce programme");
TS_RESOURCESTRING(RS_TypeIncompatibleSerialisateur,
                  u"Le type %s ne convient pas au sérialiseur %s");
TS_RESOURCESTRING(RS_IndiceMethodeHorsLimites, u"Indice de méthode hors limites (%d)");
TS_RESOURCESTRING(RS_CadreAppelIncompatible,
                  u"Le cadre d'appel ne correspond pas à la description de %s");
TS_RESOURCESTRING(RS_InterfaceNonDecrite, u"L'interface %s n'est pas décrite pour l'invocation");
TS_RESOURCESTRING(RS_ParametreSansSerialisateur, u"Le paramètre %s n'a pas de sérialiseur");

// FormateurTexte
TS_RESOURCESTRING(RS_ConversionDebordementEntier, u"Débordement d'entier");
// CustomArray, ArrayOfString
TS_RESOURCESTRING(RS_TranstypageClasseInvalide, u"Invalid class typecast");
TS_RESOURCESTRING(RS_DeplacementTableauToujoursTrie,
                  u"Déplacement impossible : le tableau se garde trié, l'élément serait perdu.");
TS_RESOURCESTRING(RS_DeplacementHorsLimites,
                  u"Déplacement impossible : la position %d est hors des éléments (%d éléments).");

// CompresseurLibZip
TS_RESOURCESTRING(RS_CreationZipImpossible, u"Impossible de créer l'archive %s : %s");
TS_RESOURCESTRING(RS_AjoutZipImpossible, u"Impossible d'ajouter %s à l'archive %s : %s");
TS_RESOURCESTRING(RS_EcritureZipImpossible, u"Impossible d'écrire l'archive %s : %s");
TS_RESOURCESTRING(RS_ZipNonOuvert, u"Aucune archive n'est ouverte");
TS_RESOURCESTRING(RS_LectureZipImpossible, u"Impossible de lire l'archive %s : %s");
TS_RESOURCESTRING(RS_ExtractionZipImpossible, u"Impossible d'extraire %s de l'archive %s : %s");
TS_RESOURCESTRING(RS_LienZipRefuse, u"L'entrée %s de l'archive %s est un lien symbolique : elle n'est pas extraite");
TS_RESOURCESTRING(RS_ZipTropGrand, u"L'archive %s dépasse %d octets une fois extraite : elle n'est pas extraite");

}  // namespace tessaron
