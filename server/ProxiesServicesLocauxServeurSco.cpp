#include "server/ProxiesServicesLocauxServeurSco.h"

#include "database/GestionDonneesAnnexesBaseXi.h"
#include "database/NetBase.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServiceFichierExterne.h"
#include "server/ServicesFichiersBase.h"

namespace tessaron {

TProxiesServicesLocauxServeurSco::TProxiesServicesLocauxServeurSco(TBaseXiSco* ABaseXi,
                                                                   TNetBase* ANetBase)
    : TProxiesServicesLocauxSco(ABaseXi, ANetBase) {
  if (ABaseXi)
    FGestionDonneesAnnexes =
        IPtr<IGestionDonneesAnnexes>(Nouveau<TGestionDonneesAnnexesBaseXi>(ABaseXi).get());
  Nouveau<TServiceGestionProxies>(this, ABaseXi ? ABaseXi->GestionnaireInvocateurs() : nullptr);
  CreerServicesFichiersBaseServeur(this, ABaseXi, ANetBase);
  if (ABaseXi && ABaseXi->XiFichierExterne())
    Nouveau<TServiceFichierExterneServeur>(this, ABaseXi, ABaseXi->XiFichierExterne());
}

}  // namespace tessaron
