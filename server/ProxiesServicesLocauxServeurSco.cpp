#include "server/ProxiesServicesLocauxServeurSco.h"

#include "invocation/ImplServiceGestionProxies.h"
#include "school/base/BaseXiSco.h"
#include "server/ServicesFichiersBase.h"

namespace tessaron {

TProxiesServicesLocauxServeurSco::TProxiesServicesLocauxServeurSco(
    TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi, TNetBase* ANetBase)
    : TProxiesServicesLocauxSco(AListe) {
  Nouveau<TServiceGestionProxies>(AListe, ABaseXi ? ABaseXi->GestionnaireInvocateurs() : nullptr);
  CreerServicesFichiersBaseServeur(AListe, ABaseXi, ANetBase);
}

}  // namespace tessaron
