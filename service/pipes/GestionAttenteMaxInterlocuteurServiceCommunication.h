// The bookkeeping of the synchronous calls waiting on the service channel
// (service/pipes/InterlocuteurServiceCommunication.h): its users forward the
// SurDebutAttenteAppelSynchrone and SurFinAttenteAppelSynchrone events of the
// channel's subscribers here. While a call waits, an idle main-loop service
// runs Verifier, and a one-second timer wakes the loop so that it does.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "invocation/Interlocuteur.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

struct TypeAppelEnCours {
  IPtr<IInterlocuteur> Interlocuteur;
  int32_t NumeroAppel = 0;
  uint32_t TickCountDebut = 0;  // ms of the main loop's clock, modulo 2^32
  bool InterruptionDemandee = false;
};

struct IGestionAttenteMaxInterlocuteurServiceCommunication : public virtual IInterface {
  TS_INTERFACE(IGestionAttenteMaxInterlocuteurServiceCommunication,
               "{10E098C7-0DD6-4D16-A84D-F2928D0E8446}");
  virtual void DebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>& AInterlocuteur,
                                          int32_t ANumeroAppel) = 0;
  virtual void FinAttenteAppelSynchrone(const IPtr<IInterlocuteur>& AInterlocuteur,
                                        int32_t ANumeroAppel) = 0;
};

// The milliseconds of the main loop's clock, modulo 2^32.
uint32_t TickCountBoucle();

class TGestionAttenteMaxInterlocuteurServiceCommunication
    : public TObjetInterfacable,
      public virtual IGestionAttenteMaxInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TGestionAttenteMaxInterlocuteurServiceCommunication, TObjetInterfacable)
  TS_INTERFACES(IGestionAttenteMaxInterlocuteurServiceCommunication)
  // Registers its main-loop service, inactive.
  TGestionAttenteMaxInterlocuteurServiceCommunication();

  // Appends the call and activates the checks.
  void DebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>& AInterlocuteur,
                                  int32_t ANumeroAppel) override;
  // Removes the first entry of that call; the last one gone stops the checks.
  void FinAttenteAppelSynchrone(const IPtr<IInterlocuteur>& AInterlocuteur,
                                int32_t ANumeroAppel) override;
  // One check of the calls in progress (the main-loop service's work).
  virtual void Verifier() = 0;

  const std::vector<TypeAppelEnCours>& AppelsEnCours() const { return FAppelsEnCours; }

 protected:
  ~TGestionAttenteMaxInterlocuteurServiceCommunication() override;
  std::vector<TypeAppelEnCours> FAppelsEnCours;

 private:
  class TServiceAttenteMax;
  void Activer(bool AActif);

  IPtr<TServiceAttenteMax> FService;
  uint32_t FTimer = 0;  // of the main loop, 0 when disabled
};

}  // namespace tessaron
