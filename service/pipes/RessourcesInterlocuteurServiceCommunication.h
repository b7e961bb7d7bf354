// Resource strings of the service channel (InterlocuteurServiceCommunication.h)
// and of its watchdog (TimeoutInterlocuteurServiceCommunication.h).
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// None of the strings in this group has a placeholder: each is a whole message, used without
// arguments.
TS_RESOURCESTRING(RS_DonneesRecuesFormatIncorrect, u"Les données reçues ont un format incorrect");
TS_RESOURCESTRING(RS_CleChiffrementNonDefinie, u"Clé de chiffrement non définie.");
TS_RESOURCESTRING(RS_EchecRecuperationProxies, u"Échec de la récupération des proxies.");
TS_RESOURCESTRING(RS_CanalFerme, u"Le canal de communication a été fermé.");
TS_RESOURCESTRING(RS_AttenteInterrompue,
                  u"L'attente a été interrompue avant que le processus distant réponde.");
// Three texts tell the closings of a channel apart: RS_CanalFerme states only the fact, this one a
// negotiated closing, the next one a channel that nothing references any more.
TS_RESOURCESTRING(RS_FermetureNegociee, u"Fermeture négociée du canal de communication.");
TS_RESOURCESTRING(RS_CanalPlusReference,
                  u"Fermeture du canal de communication car il n'est plus référencé.");
TS_RESOURCESTRING(RS_DureeExecutionMaxDepassee, u"La durée d'exécution maximale est dépassée.");

}  // namespace tessaron
