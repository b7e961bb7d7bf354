/*
 * Gives the year and grid notification interfaces one proxy each, built from the interface's own
 * service information with the same flag and the same base notification identifier, so the two
 * declarations differ only in the interface they name.
 */
#include "school/settings/ImplNotifSco_AnneeGrille.h"

#include "database/NetInvocateurNotifications.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/interfaces/settings/NotifSco_Annee.h"
#include "school/interfaces/settings/NotifSco_Grille.h"

namespace tessaron {

void TImplNotifieurCSAnnee::DefinirProxies() {
  DeclarerProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<INotifieurCSAnnee>(),
                                                         true, KIdentifiantNotificationsBaseSco));
}

void TImplNotifieurCSGrille::DefinirProxies() {
  DeclarerProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<INotifieurCSGrille>(),
                                                         true, KIdentifiantNotificationsBaseSco));
}

}  // namespace tessaron
