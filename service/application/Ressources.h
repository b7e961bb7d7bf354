// Resource strings of the application and service frame.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ApplicationCorva
TS_RESOURCESTRING(RS_ApplicationNonInitialisee, u"Corvalis : Application non initialisée");
TS_RESOURCESTRING(RS_ExceptionInconnue, u"Exception inconnue");
TS_RESOURCESTRING(RS_DossierNonPrive, u"dossier non privé");

// ContexteExecution
TS_RESOURCESTRING(RS_NomDossierInvalide, u"Nom de dossier invalide : \"%s\"");

// Verifiables
TS_RESOURCESTRING(RS_TitreServiceVerifiables, u"TServiceVerifiables.Verifier");

// UrlHttp, ClientHttp, AttenteRetourAsynchrone
TS_RESOURCESTRING(RS_EchecRequeteHttpCode, u"Échec de la requête http (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_EchecRequeteHttp, u"Échec de la requête http");
TS_RESOURCESTRING(RS_WinhttpMemoire, u"Mémoire insuffisante pour traiter cette commande.");
TS_RESOURCESTRING(RS_WinhttpParametre, u"Le paramètre est incorrect.");
TS_RESOURCESTRING(RS_WinhttpDelai, u"Le délai d'attente de l'opération a expiré.");
TS_RESOURCESTRING(RS_WinhttpErreurInterne, u"Une erreur interne s'est produite.");
TS_RESOURCESTRING(RS_WinhttpUrlInvalide, u"L'URL n'est pas valide.");
TS_RESOURCESTRING(RS_WinhttpSchemaInconnu,
                  u"Le schéma de l'URL n'est pas reconnu ou n'est pas pris en charge.");
TS_RESOURCESTRING(RS_WinhttpNomNonResolu,
                  u"Le nom ou l'adresse du serveur n'a pas pu être résolu.");
TS_RESOURCESTRING(RS_WinhttpAnnulee, u"L'opération a été annulée.");
TS_RESOURCESTRING(RS_WinhttpConnexionImpossible,
                  u"Impossible d'établir une connexion avec le serveur.");
TS_RESOURCESTRING(RS_WinhttpConnexionInterrompue,
                  u"La connexion avec le serveur a été interrompue de manière anormale.");
TS_RESOURCESTRING(RS_WinhttpRenvoyer, u"La requête doit être envoyée à nouveau.");
TS_RESOURCESTRING(RS_WinhttpReponseInvalide, u"La réponse du serveur n'est pas valide.");
TS_RESOURCESTRING(RS_WinhttpEnteteInvalide, u"Entête HTTP invalide.");
TS_RESOURCESTRING(RS_WinhttpRedirection, u"La redirection a échoué.");
TS_RESOURCESTRING(RS_WinhttpSecurite, u"Une erreur de sécurité s'est produite.");
TS_RESOURCESTRING(RS_WinhttpAucunProxy, u"Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
TS_RESOURCESTRING(
    RS_WinhttpCertificatSansCle,
    u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
TS_RESOURCESTRING(
    RS_WinhttpCertificatCleInaccessible,
    u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au "
    u"certificat client.");
TS_RESOURCESTRING(RS_WinhttpErreurNonPrecisee, u"Erreur non précisée.");
TS_RESOURCESTRING(
    RS_ProxySquidHttp10,
    u"L'authentification Windows a échoué car vous utilisez la version %0:s de Squid qui ne "
    u"gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%1:s");
TS_RESOURCESTRING(
    RS_ProxyHttp10,
    u"L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP "
    u"version 1.1\r\nEntêtes HTTP :\r\n%s");
TS_RESOURCESTRING(
    RS_IdentifiantsHorsHttps,
    u"Les identifiants ne sont envoyés qu'en https ou à la machine locale (serveur %s).");
TS_RESOURCESTRING(RS_ReponseHttpTropGrande,
                  u"La réponse http dépasse la taille maximale autorisée (%d octets).");
TS_RESOURCESTRING(RS_TraitementInterrompu, u"Le traitement a été interrompu.");
TS_RESOURCESTRING(RS_FermetureApplication, u"Fermeture de l'application en cours");

// CvIPAddress
TS_RESOURCESTRING(RS_AdresseIPInvalide, u"la chaîne %s n'est pas une adresse valide");
TS_RESOURCESTRING(RS_ParametresReseauInaccessibles,
                  u"Impossible d'accéder aux paramètres réseau (0x%.8x) : %s");

// ResultatBase, ResultatBaseSco, ResultatDebug
TS_RESOURCESTRING(RS_AnnulationTraitementAvecErreur,
                  u"Erreur sur traitement comptabilisée dans les Echecs");
TS_RESOURCESTRING(RS_AnnulationTraitementSansErreur,
                  u"Erreur sur traitement comptabilisée dans les Succes");
TS_RESOURCESTRING(RS_DroitsInsuffisants, u"Droits insuffisants");
TS_RESOURCESTRING(RS_SuppressionElementImpossible,
                  u"Erreur(s) lors de la suppression d'un article");
TS_RESOURCESTRING(RS_ModificationElementImpossible, u"Modification impossible");
TS_RESOURCESTRING(RS_ModificationElementParDefautImpossible, u"C'est un article par défaut !!");
TS_RESOURCESTRING(RS_LettreOriginaleInexistante,
                  u"Le modèle original de la lettre type est introuvable sur le disque.");
TS_RESOURCESTRING(RS_RepertoireLettresOriginalesInexistant,
                  u"Le répertoire contenant les lettres types originales n'existe pas.");
TS_RESOURCESTRING(RS_LoginDejaUtilise, u"Cet identifiant est déjà utilisé !");
TS_RESOURCESTRING(RS_ErreurFichierPhoto, u"Erreur lors de la manipulation d'un fichier photo");
TS_RESOURCESTRING(RS_SuppressionTableauPartielle,
                  u"Erreur(s) lors de la suppression d'un tableau d'articles");
TS_RESOURCESTRING(RS_ModificationTableauPartielle,
                  u"Erreur(s) lors de la modification d'un tableau d'articles");
TS_RESOURCESTRING(RS_CreationTableauPartielle,
                  u"Erreur(s) lors de la création d'un tableau d'articles");
TS_RESOURCESTRING(RS_CourrierModeleOriginalInexistant,
                  u"Le modèle original de la lettre type n'existe pas sur le disque.");
TS_RESOURCESTRING(RS_ErreurFichierCourrier,
                  u"Erreur lors de la manipulation d'un fichier courrier");
TS_RESOURCESTRING(RS_ErreurLogiqueMetier, u"Erreur logique metier");
TS_RESOURCESTRING(RS_ContexteIncorrect, u"Contexte d'appel incorrect");
TS_RESOURCESTRING(RS_MauvaisGenreDeRessource,
                  u"Le genre de la ressource est incompatible avec la modification");

// ContexteSerialisationNetBase
TS_RESOURCESTRING(RS_TableStockeeInconnue, u"Table stockée inconnue : %s");

// SerialisateurNumeroArticle, SerialisateurArticle
TS_RESOURCESTRING(RS_SerialisateurSansTable, u"Sérialiseur %s sans table");
TS_RESOURCESTRING(RS_ParametreInconnuDeclaration, u"Paramètre %s inconnu dans la méthode %s");
TS_RESOURCESTRING(RS_MethodeInconnueDeclaration, u"Méthode %s inconnue");
TS_RESOURCESTRING(RS_TableSansFormeStockee, u"La table %s n'a pas de forme stockée");
// The main-loop registry of scheduled tasks.
TS_RESOURCESTRING(RS_ErreurServiceTachesPlanifiees, u"Erreur de TServiceTachesPlanifiees");
TS_RESOURCESTRING(RS_TacheSansITachePlanifiee, u"Tâche n'implémentant pas ITachePlanifiee");

}  // namespace tessaron
