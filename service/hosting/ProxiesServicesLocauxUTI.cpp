#include "service/hosting/ProxiesServicesLocauxUTI.h"

#include "database/BaseXiUTI.h"
#include "database/GestionDonneesAnnexesBaseXi.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/ServiceVoviVev.h"

namespace tessaron {

TProxiesServicesLocauxUTI::TProxiesServicesLocauxUTI(TBaseXiUTI* ABase) {
  FGestionDonneesAnnexes =
      IPtr<IGestionDonneesAnnexes>(Nouveau<TGestionDonneesAnnexesBaseXi>(ABase).get());
  Nouveau<TServiceGestionProxies>(this, ABase->GestionnaireInvocateurs());
  CreerServicesBaseUtilisateurs(this, ABase);
  Nouveau<TServiceVoviVev>(this, ABase->VoviVev(), ABase);
}

TProxiesServicesLocauxUTI::~TProxiesServicesLocauxUTI() {
  if (!FPublication) return;
  FPublication->RetirerListeProxies(this);
  if (FPublication->GetContexteSerialisation() == FContexte)
    FPublication->SetContexteSerialisation(nullptr);
}

void TProxiesServicesLocauxUTI::Publier(const IPtr<IInterlocuteur>& AInterlocuteur,
                                        const IPtr<IContexteSerialisation>& AContexte) {
  if (FPublication || !AInterlocuteur) return;
  AInterlocuteur->RecenserListeProxies(this);
  AInterlocuteur->SetContexteSerialisation(AContexte);
  FPublication = AInterlocuteur;
  FContexte = AContexte;
}

}  // namespace tessaron
