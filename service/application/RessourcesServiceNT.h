// Resource strings of the service wrapper and the service manager.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EtatServiceArrete, u"Arrêté");
TS_RESOURCESTRING(RS_EtatServiceDemarrageEnCours, u"Démarrage en cours");
TS_RESOURCESTRING(RS_EtatServiceArretEnCours, u"Arrêt en cours");
TS_RESOURCESTRING(RS_EtatServiceDemarre, u"Démarré");
TS_RESOURCESTRING(RS_EtatServiceRedemarrageEnCours, u"Redémarrage en cours");
TS_RESOURCESTRING(RS_EtatServiceVaEtreSuspendu, u"Va être suspendu");
TS_RESOURCESTRING(RS_EtatServiceSuspendu, u"Suspendu");
TS_RESOURCESTRING(RS_ModeDemarrageAutomatique, u"Automatique");
TS_RESOURCESTRING(RS_ModeDemarrageManuel, u"Manuel");
TS_RESOURCESTRING(RS_ModeDemarrageDesactive, u"Désactivé");

TS_RESOURCESTRING(RS_ServiceSupprime,
                  u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows.");
TS_RESOURCESTRING(
    RS_ServiceSupprimeArrete,
    u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et "
    u"recommencer l'opération ou redémarrer Windows.");
TS_RESOURCESTRING(RS_ServiceSupprimeDemarrage, u"Le service %s est en cours de démarrage ...");
TS_RESOURCESTRING(RS_ServiceSupprimeArret, u"Le service %s est en cours d'arrêt ...");
TS_RESOURCESTRING(RS_ServiceSupprimeLance, u"Le service %s est lancé ...");
TS_RESOURCESTRING(RS_ServiceSupprimeRedemarrage, u"Le service %s est en cours de redémarrage ...");
TS_RESOURCESTRING(RS_ServiceSupprimeVaEtreSuspendu, u"Le service %s va être suspendu ...");
TS_RESOURCESTRING(RS_ServiceSupprimeSuspendu, u"Le service %s est suspendu ...");

TS_RESOURCESTRING(
    RS_ServiceInstalleSousCompte,
    u"Service « %s » installé : il s'exécutera sous le compte « %s », propriétaire du dossier de "
    u"données %s");
TS_RESOURCESTRING(RS_DemarrageInstanceEchoue,
                  u"Le service « %s » n'a pas démarré : %s (code de sortie %d)");
TS_RESOURCESTRING(RS_SansMessageDuServeur, u"le serveur s'est arrêté sans message");
TS_RESOURCESTRING(RS_CommandeSystemctlEchouee,
                  u"Échec de « systemctl %s » pour l'instance de service « %s » (code %d)");
TS_RESOURCESTRING(RS_EnregistrementInstanceIllisible,
                  u"Enregistrement d'instance de service « %s » ignoré : %s");

}  // namespace tessaron
