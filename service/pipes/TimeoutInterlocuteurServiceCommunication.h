// The watchdog of the service channel: interrupts, through the remote
// interlocutor of its channel, every synchronous call that has waited longer
// than a maximum duration (service/pipes/GestionAttenteMaxInterlocuteurServiceCommunication.h).
#pragma once

#include "service/pipes/GestionAttenteMaxInterlocuteurServiceCommunication.h"

namespace tessaron {

class TTimeoutInterlocuteurServiceCommunication
    : public TGestionAttenteMaxInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TTimeoutInterlocuteurServiceCommunication,
            TGestionAttenteMaxInterlocuteurServiceCommunication)
  // ADureeMax in milliseconds; 0: no limit.
  explicit TTimeoutInterlocuteurServiceCommunication(uint32_t ADureeMax) : FDureeMax(ADureeMax) {}

  // Each call waiting for more than the maximum is interrupted once with
  // "La durée d'exécution maximale est dépassée.".
  void Verifier() override;
  uint32_t GetDureeMax() const { return FDureeMax; }

 private:
  uint32_t FDureeMax;
};

}  // namespace tessaron
