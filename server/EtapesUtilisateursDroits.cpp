// The server's start-up steps of the users' rights and the connected users:
// the rights objects of the users base and of the teachers' profiles
// (Initialiser 16), and the server-information service among the
// application's services published to the clients, with the server files
// information service and the iCalendar settings service (Demarrer 20).
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/model/people/ConvertisseurDroitProfDeKIV.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"
#include "server/EtapesServeur.h"
#include "server/ImplServiceInfosFichiersServeur.h"
#include "server/ImplServiceInfosServeur.h"
#include "server/ServicesAdministrationServeur.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerInitialisationDroitBUDeSCO(TRiruzuzeridErizediRaz&) {
  return Nouveau<TInitialisationDroitBUDeSCO>();
}

IPtr<IInterface> TEtapesServeur::CreerConvertisseurDroitProfDeKIV(TRiruzuzeridErizediRaz&) {
  return Nouveau<TConvertisseurDroitProfDeKIV>();
}

// On the own list of interlocutor 1, which RecenserInterlocuteurs gave it.
IPtr<IInterface> TEtapesServeur::PublierServiceInfosServeur(TRiruzuzeridErizediRaz& A) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> i;
  if (!g || !A.FServeurReseau ||
      !g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i) || !i)
    return nullptr;
  if (TListeProxiesServicesInvocables* l = i->GetListeProxies()) {
    CreerServiceInfosServeur(l, IPtr<IServeur>(static_cast<IServeur*>(A.FServeurReseau)));
    // The files information service reads base cards through its own
    // auxiliary bases' instanciator.
    IPtr<IInstanciateurBase> LAuxiliaire;
    Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>()->CreerInstanciateurBaseAuxiliaire(
        LAuxiliaire);
    CreerServiceInfosFichiersServeur(l, LAuxiliaire);
    CreerServiceParametresExportICAL(l);
  }
  return nullptr;
}

}  // namespace tessaron
