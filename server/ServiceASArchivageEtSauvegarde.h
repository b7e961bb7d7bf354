// The console's service of the backup and archive settings on the
// administration channel (IServiceASArchivageEtSauvegarde): each operation
// forwards to the backup and archive administration, whose errors travel
// back as they are; GetInfos first asks for a loaded base
// (ExceptionNecessiteBaseChargee). Main thread only.
#pragma once

#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "server/IntfServiceASArchivageEtSauvegarde.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
struct IListeNetBases;

// The service on AListe (not owned; it lives as long as its proxy stays
// there), over the administration AAdmin and the list of open bases ABases.
// An operation with no administration does nothing (GetInfos raises).
IPtr<IServiceASArchivageEtSauvegarde> CreerServiceASArchivageEtSauvegarde(
    TListeProxiesServicesInvocables* AListe, IPtr<IAdminGestionArchivageSauvegarde> AAdmin,
    IPtr<IListeNetBases> ABases);

}  // namespace tessaron
