// The bookkeeping of waiting calls (GestionAttenteMaxInterlocuteurServiceCommunication.h).
#include "service/pipes/GestionAttenteMaxInterlocuteurServiceCommunication.h"

#include <chrono>

#include "foundation/systeme/BoucleMessages.h"

namespace tessaron {

// The idle main-loop service that runs Verifier; it holds its owner
// uncounted (the owner unregisters it before it goes).
class TGestionAttenteMaxInterlocuteurServiceCommunication::TServiceAttenteMax
    : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceAttenteMax, TServiceCorvaNonReentrant)
  explicit TServiceAttenteMax(TGestionAttenteMaxInterlocuteurServiceCommunication* AGestion)
      : TServiceCorvaNonReentrant(true), FGestion(AGestion) {}
  bool Invoquer() override {
    // FGestion is null once the owner has called Oublier; a run that still comes after that does
    // nothing and returns true as usual.
    if (FGestion) FGestion->Verifier();
    return true;
  }
  void Oublier() { FGestion = nullptr; }

 private:
  TGestionAttenteMaxInterlocuteurServiceCommunication* FGestion;
};

uint32_t TickCountBoucle() {
  const auto t = TBoucleMessages::Principale().GetHorloge().Maintenant();
  // The narrowing keeps the low 32 bits, so the count wraps after about 49.7 days. A duration
  // taken by unsigned subtraction stays right across the wrap: from 4294967290 to 10 gives 16 ms.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

TGestionAttenteMaxInterlocuteurServiceCommunication::
    TGestionAttenteMaxInterlocuteurServiceCommunication()
    : TObjetInterfacable(true), FService(Nouveau<TServiceAttenteMax>(this)) {
  TServicesApplication::Ajouter(IPtr<IServiceCorva>(FService), dsiIdle, psiEnPremier, false);
}

TGestionAttenteMaxInterlocuteurServiceCommunication::
    ~TGestionAttenteMaxInterlocuteurServiceCommunication() {
  // Stopping comes first because Activer still needs FService and must release the loop's timer;
  // the service forgets its owner before it is unregistered.
  Activer(false);
  FService->Oublier();
  TServicesApplication::Enlever(IPtr<IServiceCorva>(FService));
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::Activer(bool AActif) {
  FService->SetServiceActif(AActif);
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  // Each waiting call activates again, so the test on FTimer keeps a single timer however many
  // calls wait. Its callback is empty because waking the loop is enough.
  if (AActif && FTimer == 0) FTimer = LBoucle.CreerTimer(1000, [] {});
  if (!AActif && FTimer != 0) {
    LBoucle.LibererTimer(FTimer);
    FTimer = 0;
  }
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::DebutAttenteAppelSynchrone(
    const IPtr<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) {
  FAppelsEnCours.push_back({AInterlocuteur, ANumeroAppel, TickCountBoucle(), false});
  Activer(true);
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::FinAttenteAppelSynchrone(
    const IPtr<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) {
  for (auto it = FAppelsEnCours.begin(); it != FAppelsEnCours.end(); ++it) {
    // Both the interlocutor, compared by address, and the number must match. The erase makes the
    // iterator invalid, hence the break right after it.
    if (it->Interlocuteur.get() != AInterlocuteur.get() || it->NumeroAppel != ANumeroAppel)
      continue;
    FAppelsEnCours.erase(it);
    break;
  }
  if (FAppelsEnCours.empty()) Activer(false);
}

}  // namespace tessaron
