// Resource strings of the invocable services, proxies and interlocutors.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ProxyServiceInvocable, ProxyGeneriqueServiceInvocable, ProxyServiceLocal
TS_RESOURCESTRING(RS_ServiceNonRecense, u"Service non recensé %s");
TS_RESOURCESTRING(RS_InvocationADistanceNonAutorisee,
                  u"L'invocation à distance n'est pas autorisée pour ce type de service");
// Here %s is the interface name, such as IServiceCalculEssai, whereas RS_AppelRefuse shows the
// GUID of the service.
TS_RESOURCESTRING(RS_IndiceMethodeRefuse, u"Indice de méthode %d refusé pour le service %s");
TS_RESOURCESTRING(RS_ProxySansService, u"Aucun service derrière le proxy %s");
TS_RESOURCESTRING(RS_ProxySansInvocateur, u"Aucun invocateur pour le proxy %s");
TS_RESOURCESTRING(RS_ServiceNonCompile, u"Le service %s n'est pas connu de ce programme");
// Raised when a proxy is read back and its description does not match the one compiled here; %s is
// the GUID.
TS_RESOURCESTRING(RS_DescriptionServiceDifferente,
                  u"La description reçue du service %s diffère de celle de ce programme");

// Interlocuteur, InterlocuteurDistant, InvocateurMultipleCS
TS_RESOURCESTRING(RS_ListeProxiesNonRecensee, u"Liste proxies non recensée %s");
TS_RESOURCESTRING(RS_ListeProxiesDejaRecensee, u"Liste proxies déjà recensée %s");
// Raised to the caller of TraiterRequete, with no reply encoded, when the header or the lengths do
// not fit the bytes received.
TS_RESOURCESTRING(RS_RequeteFormatIncorrect,
                  u"La requête provenant du processus distant a un format incorrect");
TS_RESOURCESTRING(RS_ReponseFormatIncorrect,
                  u"La réponse du processus distant a un format incorrect");
// Used when the authorisation hook says no, and also when the method declares no right or an
// unknown one.
TS_RESOURCESTRING(RS_AppelRefuse, u"Appel de la méthode %d du service %s refusé");
TS_RESOURCESTRING(RS_NotificationRefusee,
                  u"Notification %s refusée : elle ne peut venir de ce processus");

}  // namespace tessaron
