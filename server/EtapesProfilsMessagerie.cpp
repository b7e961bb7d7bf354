// The server's steps for the messaging profiles: the manager created on the
// settings file, and its remote service published on the interlocutor of
// the users base, where the console reaches it.
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "server/EtapesServeur.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ImplServiceProfilsMessagerie.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerGestionProfilsMessagerie(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TGestionProfilsMessagerie>(A.FParametres);
}

IPtr<IInterface> TEtapesServeur::PublierProfilsMessagerie(TRiruzuzeridErizediRaz&) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IGestionProfilsMessagerie> LProfils = GetGestionProfilsMessagerie();
  IPtr<IInterlocuteur> i;
  if (g && LProfils && g->ChercherInterlocuteur(KIdentInterlocuteurBaseUtilisateurs, i) && i)
    CreerServiceProfilsMessagerie(i->GetListeProxies(), LProfils);
  return nullptr;
}

}  // namespace tessaron
