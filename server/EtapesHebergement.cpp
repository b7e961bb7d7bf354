// The server's steps for the hosting information and the daily export of
// the statistics logs, both kept in the settings file; their changes and
// the logs' transfers are sent to the connected clients as orders.
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "server/EtapesServeur.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/hosting/GestionStatistiquesHebergement.h"
#include "service/hosting/ImplServiceGestionHebergement.h"
#include "service/hosting/InfosHebergement.h"
#include "service/hosting/OrdresHebergement.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerInfosHebergement(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TInfosHebergementServeur>(A.FParametres, EnvoyerChangementsInfosHebergement);
}

IPtr<IInterface> TEtapesServeur::CreerStatistiquesHebergement(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TGestionStatistiquesHebergement>(
      A.FParametres, GetExtensionTypee<IListeFournisseurLogStatistiques>(),
      EnvoyerTransfererLogHier);
}

// The hosting service on the clients' interlocutor (1).
IPtr<IInterface> TEtapesServeur::PublierServiceHebergement(TRiruzuzeridErizediRaz&) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInfosHebergement> LInfos = GetExtensionTypee<IInfosHebergement>();
  IPtr<IInterlocuteur> i;
  if (g && LInfos && g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i) && i)
    CreerServiceGestionHebergement(i->GetListeProxies(), LInfos);
  return nullptr;
}

}  // namespace tessaron
