// Resource strings of the HTTP layer.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// UtilitaireConnexionHttp
TS_RESOURCESTRING(RS_CodageDateIncorrect, u"Argument incorrect pour le codage de date");

// EchangeServeurHttp
TS_RESOURCESTRING(RS_EnteteReponseInvalide,
                  u"Valeur d'en-tête de réponse HTTP invalide (caractère de contrôle) : %s");
TS_RESOURCESTRING(RS_IdentifiantEnteteReponseHorsLimites,
                  u"Identifiant d'en-tête de réponse HTTP hors limites : %d");

// ServeurHttp
TS_RESOURCESTRING(RS_ArretServeurHttp, u"Arrêt du serveur HTTP (0x%0:.8x) : %1:s.");
TS_RESOURCESTRING(
    RS_RaisonsPrefixeHttp,
    u"Les raisons possibles sont :\r\n"
    u"- Le préfixe d'URL %s n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n"
    u"- Une autre application écoute actuellement sur la même adresse");
TS_RESOURCESTRING(RS_ErreurAccesRefuse, u"Accès refusé.");
TS_RESOURCESTRING(RS_ErreurPartage,
                  u"Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un "
                  u"autre processus.");
TS_RESOURCESTRING(RS_ErreurDejaExistant, u"Impossible de créer un fichier déjà existant.");
TS_RESOURCESTRING(RS_EchecEtapeHttp, u"Échec de %s (%d) - %s");

// CompresseursHttp
TS_RESOURCESTRING(RS_ErreurCompression, u"Erreur de compression.");

// ServeurConnexionHttp
TS_RESOURCESTRING(RS_AiguilleurNonAssigne, u"Aiguilleur non assigné");
TS_RESOURCESTRING(RS_ContentLengthTropGrand, u"content-length header trop grand : %d");
TS_RESOURCESTRING(RS_EchecVerifierPost, u"Echec VerifierPost");

// DeclarationFichiersInternet
TS_RESOURCESTRING(RS_FichiersManquants, u"Fichiers manquants :");
TS_RESOURCESTRING(RS_FichiersAlteres, u"Fichiers altérés :");
TS_RESOURCESTRING(RS_FichiersCorrompus, u"Fichiers corrompus");
TS_RESOURCESTRING(RS_FichierManquant, u"Fichier manquant : %s");

// Pages of the web spaces
TS_RESOURCESTRING(RS_VeuillezPatienter, u"Veuillez patienter...");
TS_RESOURCESTRING(RS_ChargementSources, u"chargement...");
TS_RESOURCESTRING(RS_RecuperationParametres, u"récupération des paramètres d'affichage");
TS_RESOURCESTRING(
    RS_ErreurChargementPage,
    u"Erreur sur le chargement de la page. Veuillez vider le cache de votre navigateur.");
TS_RESOURCESTRING(RS_JavascriptNonActive, u"Java script non activé.\r\nVeuillez le réactiver.");

}  // namespace tessaron
