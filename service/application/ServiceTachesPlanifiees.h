// The main-loop registry of scheduled tasks: the tasks created in main-loop
// mode (TCustomTachePlanifiee with AParBoucleServices) register here, and the
// application's main loop runs the registry on each pass with an empty queue
// (dsiBouclePrincApp), before it waits and once more when it ends; each pass
// calls ExecuterSiNecessaire on every registered task, in registration order.
// The registry owns no task: a task leaves it in its destructor. Main thread
// only; nothing is locked.
#pragma once

#include "service/application/ServiceCorvaAncienneFacon.h"

namespace tessaron {

// The per-thread lists of tasks, not owning them. The calling thread's list
// is cached in a thread-local variable after its first use.
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
 public:
  explicit TStockageTachesPlanifieesParThread(const void* AProprietaire);
  ~TStockageTachesPlanifieesParThread() override;
  TListeObjets* GetDonnees() override;
};

class TServiceTachesPlanifiees : public TServiceObjets {
 public:
  TS_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
  TServiceTachesPlanifiees();
  // Only objects that implement ITachePlanifiee; false for any other.
  bool Ajouter(TObjetInterfacable* AObjet) override;
  bool Enlever(TObjetInterfacable* AObjet) override;
  // One pass: each task of a snapshot of the list that is still registered
  // when its turn comes, held for its run. An entry without ITachePlanifiee
  // gives the error "Erreur de TServiceTachesPlanifiees" (the pass's result,
  // handed to the subscribers of SurResultat).
  void Traiter(IPtr<IInterface>& AResultat) override;

 protected:
  ~TServiceTachesPlanifiees() override;
};

// The process-wide registry, created on first use and registered with
// TServicesApplication (queue empty, list 1, active); freed at program end.
class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
 public:
  static void GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService);
  // Removes the service from TServicesApplication and frees it.
  static void Finaliser();
};

}  // namespace tessaron
