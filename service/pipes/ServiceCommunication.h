// The communication service: the main-thread side of the I/O thread of
// service/pipes/ThreadCommunication.h. It starts and stops the thread on its end
// point (service/pipes/PointDAttacheTubesNommes.h, or any IPointDAttacheCanauxCommunication),
// forwards the main thread's requests (send, close, broadcast a parameter) and
// hands the thread's notifications to its subscribers
// (IAbonneServiceCommunication, service/pipes/AbonneServiceCommunication.itf), one
// by one and in order, from a main-loop service run when the loop goes idle.
// The thread posts the dispatch to the main loop after each notification,
// so it runs soon after even when no idle pass comes. The main loop of the
// activation (TBoucleMessages::Principale() then) must outlive the thread.
//
// Everything here belongs to the main thread. The service channel with its
// encryption stands on this service; it alone interprets the bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "foundation/services/InvocateurMultiple.h"
#include "service/application/ServiceCorva.h"
#include "service/pipes/AbonneServiceCommunication.h"
#include "service/pipes/I_PointDAttacheCanauxCommunication.h"
#include "service/pipes/ThreadCommunication.h"

namespace tessaron {

// Something that waits for an event of the channel while the main loop runs.
struct IParamAppelSynchroneServiceCommunication : public virtual IInterface {
  TS_INTERFACE(IParamAppelSynchroneServiceCommunication, "{DBBFE09B-6F68-4875-A72D-0D3F5DFB05C4}");
  // APtrAttenteTerminee: set to true by the object when the wait is over;
  // nil when nobody waits any more.
  virtual void DeclPtrAttenteTerminee(bool* APtrAttenteTerminee) = 0;
  // Called once the wait has ended; raises when the awaited thing failed.
  virtual void AttenteTerminee() = 0;
};

class TServiceCommunication : public TObjetInterfacable, public virtual IServiceCorva {
 public:
  TS_CLASSE(TServiceCommunication, TObjetInterfacable)
  TS_INTERFACES(IServiceCorva)
  // Registers the dispatch as an idle main-loop service (first priority).
  TServiceCommunication();

  // The end point of the next activation; given by the owner after creation.
  void SetPointDAttache(IPtr<IPointDAttacheCanauxCommunication> APointDAttache) {
    FPointDAttache = std::move(APointDAttache);
  }
  IPtr<IPointDAttacheCanauxCommunication> GetPointDAttache() const { return FPointDAttache; }

  // True while the I/O thread exists (from activation to the delivery of SurArret).
  bool GetServiceActif() override { return FThread != nullptr; }
  // True: starts the thread and pumps the main loop until SurDemarrage (or
  // the loop's end); raises, with the joined texts of the SurErreur events
  // received before, when the end point could not be opened. False: stops the
  // thread, letting pending writes finish for up to 3000 ms, then for good.
  // Nothing when already in that state.
  void SetServiceActif(bool AActif) override;
  // Starts the thread without waiting.
  void Demarrer();
  // Pumps the main loop until AParam's wait is over, the thread is gone,
  // ADelai milliseconds have passed (0: no limit) or, unless AIgnorerFin,
  // the loop is terminated; then AParam->AttenteTerminee() (which may raise).
  // True when the wait was over.
  bool Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelai,
                bool AIgnorerFin);

  // ADonnees is taken over; dropped when the service is inactive. ANumeroAppel
  // (non-zero) comes back in SurEnvoiDonnees once the bytes are written.
  void EnvoyerDonnees(TypeCanal ACanal, std::vector<uint8_t>& ADonnees, int32_t ANumeroAppel);
  // Through the thread, in order with the channel's events; inactive: at once.
  void DiffuserParametre(TypeCanal ACanal, IPtr<IInterface> AParametre);
  // ARaison comes back as SurErreur of the channel, then SurFermetureCanal.
  void FermerCanal(TypeCanal ACanal, UStringView ARaison);
  // 1, 2, ... 2147483647, then 1 again: never 0.
  int32_t NouveauNumeroAppel();
  // The number NouveauNumeroAppel continues from (0 at creation).
  void SetDernierNumeroAppel(int32_t ANumero) { FDernierNumeroAppel = ANumero; }
  IPtr<IInvocateurMultiple<IAbonneServiceCommunication>> GetAbonnes() { return FAbonnes; }
  // The open channel's peer is on this machine (a Unix-domain socket or a
  // loopback address); false for a closed or unknown channel.
  bool CanalPairLocal(TypeCanal ACanal) const { return FCanauxLocaux.count(ACanal) != 0; }

  // The dispatch of the notifications (main-loop service).
  bool Invoquer() override;
  bool EntrerInvocation() override {
    ++FCompteurExecutions;
    return true;
  }
  void SortirInvocation() override { --FCompteurExecutions; }

 protected:
  ~TServiceCommunication() override;

 private:
  class TServiceBoucle;
  void Notifier(TypeParamServiceCommunication& AParam);
  void CreerThread();
  // Invoquer between EntrerInvocation and SortirInvocation.
  void Distribuer();

  // The service as the I/O thread's posts reach it: cleared at destruction.
  std::shared_ptr<TServiceCommunication*> FJeton;
  std::unique_ptr<TThreadCommunication> FThread;
  TListeParamServiceCommunication FListe;
  IPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
  TGestionnaireInvocateursMultiples FGestionnaire;
  IPtr<IInvocateurMultiple<IAbonneServiceCommunication>> FAbonnes;
  IPtr<IServiceCorva> FServiceBoucle;  // registered in TServicesApplication
  TServiceBoucle* FBoucle = nullptr;   // the same object
  int32_t FDernierNumeroAppel = 0;
  int32_t FCompteurExecutions = 0;
  std::set<TypeCanal> FCanauxLocaux;
};

}  // namespace tessaron
