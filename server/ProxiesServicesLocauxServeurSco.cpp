#include "server/ProxiesServicesLocauxServeurSco.h"

#include "invocation/ImplServiceGestionProxies.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

TProxiesServicesLocauxServeurSco::TProxiesServicesLocauxServeurSco(
    TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi, TNetBase* /*ANetBase*/)
    : TProxiesServicesLocauxSco(AListe) {
  Nouveau<TServiceGestionProxies>(AListe, ABaseXi ? ABaseXi->GestionnaireInvocateurs() : nullptr);
  // h4: the file services of the base (CreerServicesFichiersBaseServeur(AListe, ABaseXi,
  // ANetBase)).
}

}  // namespace tessaron
