// The emitter of change commands to the clients.
#include "service/base/EmetteurCommandesReseau.h"

#include "protocol/OrdreReseau.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

void TEmetteurCommandesReseau::EmettreCommandes(
    const std::vector<TypeCommandeSerialisee>& ACommandes, int32_t AAutorisationsSpeciales) {
  // An empty list produces no order at all.
  if (ACommandes.empty()) return;
  auto LGestionnaire = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> LInterlocuteur;
  if (!LGestionnaire ||
      !LGestionnaire->ChercherInterlocuteur(KInterlocuteurDiffusionCommandes, LInterlocuteur))
    return;
  // The order is bound to its interlocutor when created and must receive its commands before
  // Traiter sends it. LResultat only satisfies the signature: it is not read, so the caller learns
  // nothing of the outcome.
  auto LOrdre = Nouveau<TNotificationsReseau>(LInterlocuteur);
  LOrdre->SetCommandes(ACommandes);
  IPtr<IResultat> LResultat;
  LOrdre->Traiter(TComportementAsynchrone::Instance(), AAutorisationsSpeciales, LResultat);
}

}  // namespace tessaron
