// Resource strings of the applications built on the application frame: the
// installation run, the message-only application and the server's identity.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ApplicationInstallationHebergee
TS_RESOURCESTRING(RS_ParametreIncorrect, u"Paramètre incorrect");
TS_RESOURCESTRING(
    RS_AdministrateurRequisInstallation,
    u"Vous devez être un administrateur pour lancer l'application en mode installation "
    u"hébergée");
TS_RESOURCESTRING(RS_InstallationServiceImpossible, u"Installation du service \"%s\" impossible");
TS_RESOURCESTRING(RS_DesinstallationServiceImpossible, u"Suppression du service \"%s\" impossible");

// ApplicationMinAffichageMessage
TS_RESOURCESTRING(RS_TitreLancementImpossible, u"Lancement impossible");
TS_RESOURCESTRING(
    RS_DoitFonctionnerEnService,
    u"Cette application doit fonctionner en tant que service Windows.\r\nPour la piloter, "
    u"utilisez l'application d'administration accessible depuis votre menu « Démarrer ».");

// InformationApplicationTessaron
TS_RESOURCESTRING(RS_CreationDossierImpossible, u"Impossible de créer le dossier %s : %s");
TS_RESOURCESTRING(RS_DescriptionServeurTessaron, u"Serveur de données Tessaron");

// ImplGestionAdministrationADistance, ImplServiceAdministrationApplicatifServeur
TS_RESOURCESTRING(RS_EchecLancementAdministrationADistance,
                  u"Echec lancement administration à distance");
TS_RESOURCESTRING(RS_ExceptionTestRapportErreur,
                  u"Exception de test du rapport d'erreur (MenuCorva)");
TS_RESOURCESTRING(RS_AuthentificationRefusee, u"Authentification refusée");
TS_RESOURCESTRING(RS_ConnexionSuperviseur,
                  u"Connexion du superviseur à l'administration à distance");
TS_RESOURCESTRING(
    RS_ConnexionSansMotDePasseDistante,
    u"Connexion sans mot de passe du superviseur refusée : la console n'est pas sur ce poste");
TS_RESOURCESTRING(RS_EchecConnexionSuperviseur,
                  u"Échec de connexion du superviseur à l'administration à distance");

// ConsoleAdministration
TS_RESOURCESTRING(RS_AucunServeurSurLeTube, u"Aucun serveur ne répond sur le tube %s");
TS_RESOURCESTRING(RS_ServeurRefuseSurTube,
                  u"Le serveur du tube %0:s tourne sous le compte « %1:s », que cette console "
                  u"n'admet pas : lancez la console en tant que root, que %1:s ou qu'un membre du "
                  u"groupe %2:s");

}  // namespace tessaron
