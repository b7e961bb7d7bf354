// Resource strings of the update-service vocabulary: the journal texts of its
// events and the messages of its errors.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// EvenementsSvcMaj
TS_RESOURCESTRING(RS_EvtNouvelleVersion, u"%1:s – La nouvelle version %0:s est disponible.");
// Takes one text, the subject placed before the colon.
TS_RESOURCESTRING(
    RS_EvtServeurOccupe,
    u"%s : Serveur surchargé - Le téléchargement a été différé car il n'est pas prioritaire.");
TS_RESOURCESTRING(RS_EvtFichierNonSigne, u"%s : Le fichier reçu n'est pas correctement signe.");
// The indexes fix which argument goes where: 0 is what was updated, 1 the place it was updated in.
TS_RESOURCESTRING(RS_EvtFinInstallation, u"%0:s – Mise à jour réussie dans : %1:s.");
// Argument 0 is the subject of the request, argument 1 the product it came through.
TS_RESOURCESTRING(RS_EvtDemInst, u"%0:s – Demande d'installation via le produit %1:s.");
TS_RESOURCESTRING(RS_EvtRelServNT, u"Relancement du service Windows : %s.");
TS_RESOURCESTRING(RS_EvtStopNT, u"Arrêt du service Windows : %s.");
// The name comes first as text, then the service's current state as an integer, since %d does not
// take a text.
TS_RESOURCESTRING(RS_EvtEchecServiceNT,
                  u"%s – Echec de l'arrêt du service Windows. Etat actuel : %d.");
TS_RESOURCESTRING(RS_EvtRelanProc, u"Relancement du processus %s.");
TS_RESOURCESTRING(RS_EvtEffacTele, u"Le fichier d'installation suivant a été supprimé : %s.");
TS_RESOURCESTRING(RS_EvtPathProcessus, u"%s – Impossible de faire un open process.");
// Adjacent literals join into one text with a single %s; the blank that ends the first piece
// separates "produit" from "n'était".
TS_RESOURCESTRING(RS_EvtInstChang,
                  u"%s – Installation annulée : lors de la demande d'installation le produit "
                  u"n'était pas dans la version actuelle.");
TS_RESOURCESTRING(RS_EvtKillProc, u"%s – Arrêt du processus suite à un échec de fermeture.");
// Two texts in order: the process, then the reason of the failure. RS_EvtKillProc, its counterpart
// for the stop itself, takes the process alone.
TS_RESOURCESTRING(RS_EvtEchecKillProc, u"%s – L'arrêt du processus a échoué : %s.");
// Same two facts as RS_EvtFinInstallation, in the same order but without indexes, so the arguments
// are taken in sequence: the subject, then the folder.
TS_RESOURCESTRING(RS_EvtDebutInst, u"%s – Installation de la mise à jour dans : %s.");
TS_RESOURCESTRING(RS_EvtArretApp, u"%s – Demande d'arrêt de l'application.");
// The error is a number here, while RS_EvtErrPre takes a text; the two cannot exchange their
// arguments.
TS_RESOURCESTRING(RS_EvtErrImp, u"Erreur lors de l'installation : Erreur %d.");
TS_RESOURCESTRING(RS_EvtErrPre, u"Erreur du programme d'installation : %s.");
TS_RESOURCESTRING(RS_EvtErrInstCreatProc, u"Erreur lors du create Process de l'installation : %d.");
// What was being downloaded comes first, the error message second.
TS_RESOURCESTRING(RS_EvtErreurTeleIna,
                  u"Erreur inattendue lors du téléchargement de %s. Message d'erreur : %s");
TS_RESOURCESTRING(RS_EvtTimeOut, u"L'installation a échoué : délai dépassé.");
// This text and the two after it tell apart a first registration, a new one and an updated one;
// each takes only the product.
TS_RESOURCESTRING(RS_EvtEnreProd, u"%s – Mise à jour automatique : premier référencement.");
TS_RESOURCESTRING(RS_EvtEnreNouvInstProd, u"%s – Mise à jour automatique : nouveau référencement.");
TS_RESOURCESTRING(RS_EvtEnreMajProd,
                  u"%s – Mise à jour automatique : mise à jour du référencement.");
TS_RESOURCESTRING(RS_EvtErrConnex,
                  u"%s – Impossible de communiquer avec la mise à jour automatique.");
// Both arguments are texts, given by index; the process is argument 1.
TS_RESOURCESTRING(RS_EvtErrNamedPipe, u"%0:s - processus : %1:s.");
TS_RESOURCESTRING(RS_EvtErrNamedPipeMess, u"Erreur de communication : %s.");
// The subject comes first, then the version already turned into text.
TS_RESOURCESTRING(RS_EvtMeillVers, u"%s – Vérification de la version disponible : version %s.");
// The product, then the download server's answer as text.
TS_RESOURCESTRING(RS_EvtTraceInfo,
                  u"Le produit %s a interrogé le serveur de téléchargement. La réponse est : %s.");
// Three texts in order: the subject, the product's reason, the path. The text ends with a blank,
// which stays in the result.
TS_RESOURCESTRING(RS_EvtRefusArret,
                  u"%s - Refus d'installation pour raisons produits : %s dans le chemin %s ");
TS_RESOURCESTRING(RS_EvtVersionExacte, u"%s – La version %s a été trouvée.");
TS_RESOURCESTRING(RS_EvtFinTele, u"%s – Téléchargement de la mise à jour réussi.");
// Argument 0 is the subject and argument 1 the detail shown between brackets.
TS_RESOURCESTRING(RS_EvtDebTel, u"%0:s – Démarrage du téléchargement de la mise à jour (%1:s).");
TS_RESOURCESTRING(RS_EvtClean, u"Suppression de l'installation : %s.");
TS_RESOURCESTRING(RS_EvtPertInter, u"Pas de connexion internet.");
TS_RESOURCESTRING(RS_EvtFermeture, u"Fermeture du service de mise à jour.");
TS_RESOURCESTRING(RS_EvtDemarrage, u"Démarrage de Mise à jour automatique.");
TS_RESOURCESTRING(RS_EvtChangProx, u"Modification des paramètres de proxy http.");
TS_RESOURCESTRING(RS_EvtInterOK, u"Connexion internet établie.");
TS_RESOURCESTRING(RS_EvtErrTele, u"%s – Echec du téléchargement de la mise à jour : %s.");
// Three texts in order: the subject, the type received, the content of the answer.
TS_RESOURCESTRING(RS_EvtTypeMimeInvalid,
                  u"%s – Type MIME Invalide : %s  - Contenu de la réponse : %s");
// The HTTP error goes in as text, whereas RS_EvtErrConnecWinHttp just below takes its error as an
// integer.
TS_RESOURCESTRING(RS_EvtErrHttp, u"Erreur Téléchargement. Erreur http %s.");
TS_RESOURCESTRING(RS_EvtErrConnecWinHttp, u"Connexion internet impossible. Erreur http %d.");
TS_RESOURCESTRING(RS_EvtErrSoapServeur, u"%s – Erreur SOAP : %s.");
TS_RESOURCESTRING(RS_EvtChangOptDesactivation,
                  u"%s – Désactivation de la mise à jour automatique.");
// Subject, hour as an integer, minutes as text, so that the caller can pass the minutes with their
// leading zero. A time of 425 minutes after midnight is hour 7 and minutes "05", shown as 7:05; an
// integer 5 would read 7:5.
TS_RESOURCESTRING(RS_EvtChangOptHeureFixe,
                  u"%s – Activation de la mise à jour silencieuse à %d:%s.");
TS_RESOURCESTRING(RS_EvtChangOptActivation, u"%s – Activation de la mise à jour automatique.");

// ErreursSvcMaj
TS_RESOURCESTRING(RS_SvcMajVersionInexistante, u"La version %s n'est pas disponible.");
// Differs from RS_SvcMajVersionInexistante in that the version is known but its download has
// already begun; both take the version as text.
TS_RESOURCESTRING(RS_SvcMajVersionEnCours, u"La version %s est déjà en cours de téléchargement.");
TS_RESOURCESTRING(RS_SvcMajTypeMimeNonValide, u"Le Type Mime n'est pas valide : %s ");
// Carries the error code as text, where the journal's RS_EvtFichierNonSigne carries only the
// subject.
TS_RESOURCESTRING(RS_SvcMajFichierNonSigne,
                  u"Le fichier reçu n'est pas correctement signe. Code Erreur : %s");
// The argument follows the full stop as a free addition, and a blank ends the text even when the
// argument is empty.
TS_RESOURCESTRING(RS_SvcMajInstallation,
                  u"Un processus en exécution empêche le lancement de l'installation. %s ");

// ClientSvcMaj
TS_RESOURCESTRING(RS_SvcMajConnexionNonEtablie,
                  u"La connexion avec le service de mise à jour n'est pas établie.");
// Has no argument and is used as it stands.
TS_RESOURCESTRING(RS_SvcMajServeurModeExclusif, u"Le serveur est en mode exclusif.");

}  // namespace tessaron
