// The watchdog of the service channel (TimeoutInterlocuteurServiceCommunication.h).
#include "service/pipes/TimeoutInterlocuteurServiceCommunication.h"

#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/RessourcesInterlocuteurServiceCommunication.h"

namespace tessaron {

void TTimeoutInterlocuteurServiceCommunication::Verifier() {
  if (FDureeMax == 0) return;
  const uint32_t LMaintenant = TickCountBoucle();
  // By index: an interruption may end a wait, and so remove an entry, at once.
  for (size_t i = 0; i < FAppelsEnCours.size(); ++i) {
    TypeAppelEnCours& a = FAppelsEnCours[i];
    if (a.InterruptionDemandee || LMaintenant - a.TickCountDebut <= FDureeMax) continue;
    a.InterruptionDemandee = true;
    const IPtr<IInterlocuteur> LInterlocuteur = a.Interlocuteur;
    const int32_t LNumero = a.NumeroAppel;
    if (auto d = Supports<IInterlocuteurDistantServiceCommunication>(LInterlocuteur))
      d->InterrompreAppelSynchrone(LNumero, Charger(RS_DureeExecutionMaxDepassee));
  }
}

}  // namespace tessaron
