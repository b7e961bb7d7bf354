// The waiting object of asynchronous operations over a message loop.
#include "service/application/AttenteRetourAsynchrone.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/Ressources.h"

namespace tessaron {

TAttenteRetourAsynchrone::TAttenteRetourAsynchrone()
    : TAttenteRetourAsynchrone(TBoucleMessages::Principale()) {}

TAttenteRetourAsynchrone::TAttenteRetourAsynchrone(TBoucleMessages& ABoucle)
    : TObjetInterfacable(true), FBoucle(ABoucle) {}

void TAttenteRetourAsynchrone::AttendreRetour(const std::atomic<bool>* ATermine) {
  if (FAnnule.load()) throw EAbort(Charger(RS_TraitementInterrompu));
  if (FBoucle.EstTermine()) throw EAbort(Charger(RS_FermetureApplication));
  if (ATermine && ATermine->load()) return;
  FBoucle.TraiterUnMessage();
}

// An empty message: handling it ends the wait step in progress.
void TAttenteRetourAsynchrone::Signaler() {
  FBoucle.Poster([] {});
}

void TAttenteRetourAsynchrone::Annuler() {
  FAnnule = true;
  Signaler();
}

}  // namespace tessaron
