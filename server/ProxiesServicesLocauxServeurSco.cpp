#include "server/ProxiesServicesLocauxServeurSco.h"

#include "invocation/ImplServiceGestionProxies.h"
#include "database/NetBase.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/courses/ImplServiceSco_PlacementCours_Direct.h"
#include "server/ServicesFichiersBase.h"

namespace tessaron {

TProxiesServicesLocauxServeurSco::TProxiesServicesLocauxServeurSco(
    TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi, TNetBase* ANetBase)
    : TProxiesServicesLocauxSco(AListe) {
  Nouveau<TServiceGestionProxies>(AListe, ABaseXi ? ABaseXi->GestionnaireInvocateurs() : nullptr);
  CreerServicesFichiersBaseServeur(AListe, ABaseXi, ANetBase);
  // The external-files services of the base.
  if (ABaseXi) CreerServicesFichierExterne(AListe, ABaseXi, ABaseXi->XiFichierExterne(), ANetBase);
  // The placement of courses in the weekly grid.
  if (ABaseXi) CreerServicePlacementCours(AListe, ABaseXi, ANetBase);
}

}  // namespace tessaron
