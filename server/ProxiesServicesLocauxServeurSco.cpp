#include "server/ProxiesServicesLocauxServeurSco.h"

#include "database/GestionDonneesAnnexesBaseXi.h"
#include "database/NetBase.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/ServicesInscrits.h"
#include "server/ServicesFichiersBase.h"
#include "server/SynchroVoviVevSco.h"

namespace tessaron {

TProxiesServicesLocauxServeurSco::TProxiesServicesLocauxServeurSco(
    TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABaseXi, TNetBase* ANetBase)
    : TProxiesServicesLocauxSco(AListe) {
  // Each remote call on the base runs in one transaction of it.
  if (ABaseXi)
    AListe->FGestionDonneesAnnexes =
        IPtr<IGestionDonneesAnnexes>(Nouveau<TGestionDonneesAnnexesBaseXi>(ABaseXi).get());
  // The school services of the base, before the server's own.
  if (ABaseXi) CreerServicesInscrits(AListe, ANetBase, ABaseXi);
  Nouveau<TServiceGestionProxies>(AListe, ABaseXi ? ABaseXi->GestionnaireInvocateurs() : nullptr);
  CreerServicesFichiersBaseServeur(AListe, ABaseXi, ANetBase);
  // The external-files services of the base.
  if (ABaseXi) CreerServicesFichierExterne(AListe, ABaseXi, ABaseXi->XiFichierExterne(), ANetBase);
  // The Live@edu accounts of the base's people.
  CreerServicesVoviVevBase(AListe, ABaseXi);
}

}  // namespace tessaron
