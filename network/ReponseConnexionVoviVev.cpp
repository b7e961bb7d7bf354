// The delivery of a Live@edu sign-on answer to the connection that asked.
#include "network/ReponseConnexionVoviVev.h"

#include "network/CvServeur.h"
#include "network/InterlocuteurReseau.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/InfosVoviVev.h"

namespace tessaron {

bool EnvoyerReponseConnexionVoviVev(TCvServeur* AServeur,
                                    const TDataDemandeUrlConnexionClientLourd& ADemande,
                                    const UString& AUrl, const UString& AErreur) {
  auto* LCommuniquant = dynamic_cast<ICommuniquantReseau*>(AServeur);
  TypeClientIP c;
  int32_t LRang = 0;
  if (!LCommuniquant || !AServeur->ServeurTcp() ||
      !AServeur->ServeurTcp()->TrouverClientConnecteDIdent(ADemande.FIdentConnexion, LRang, c) ||
      !EstLogue(c.Statut) || c.GenreUtilisateur != ADemande.FGenreUtilisateur ||
      c.IdentUtilisateur != ADemande.FNumeroUtilisateur)
    return false;
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurClientUnique(KIdentInterlocuteurCommandesModification,
                                 IPtr<ICommuniquantReseau>(LCommuniquant), TCP, i,
                                 ADemande.FIdentConnexion);
  if (!i) return false;
  auto o = Nouveau<TCommandeEnvoiUrlConnexionVoviVev>(i, AUrl, AErreur);
  IPtr<IResultat> r;
  o->Traiter(TComportementAsynchrone::Instance(), 0, r);
  return !r;
}

}  // namespace tessaron
