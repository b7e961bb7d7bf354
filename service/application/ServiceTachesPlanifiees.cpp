#include "service/application/ServiceTachesPlanifiees.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "service/application/Ressources.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

namespace {

// Set once a store of tasks has been destroyed: the thread-local caches may
// then point to freed lists, so every call asks the store itself.
std::atomic<bool> GStockageTachesDetruit{false};

struct TCacheTachesThread {
  const TStockageTachesPlanifieesParThread* Stockage = nullptr;
  TListeObjets* Liste = nullptr;
};
thread_local TCacheTachesThread GCacheTachesThread;

TServiceTachesPlanifiees* GServiceTaches = nullptr;

bool EstTacheSTP(TObjetInterfacable* AObjet) {
  if (!AObjet) return false;
  void* p = nullptr;
  if (AObjet->QueryInterface(ITachePlanifiee::IID, &p) != S_OK || !p) return false;
  // The reference taken by QueryInterface is given back without ever freeing
  // the object: a task registers itself from its constructor.
  AObjet->RelacherSansDetruire();
  return true;
}

}  // namespace

TStockageTachesPlanifieesParThread::TStockageTachesPlanifieesParThread(const void* AProprietaire)
    : TStockageObjetsParThread(AProprietaire, false) {}

TStockageTachesPlanifieesParThread::~TStockageTachesPlanifieesParThread() {
  GStockageTachesDetruit = true;
  if (GCacheTachesThread.Stockage == this) GCacheTachesThread = {};
}

TListeObjets* TStockageTachesPlanifieesParThread::GetDonnees() {
  if (GStockageTachesDetruit) return TStockageObjetsParThread::GetDonnees();
  if (GCacheTachesThread.Stockage != this) {
    GCacheTachesThread.Liste = TStockageObjetsParThread::GetDonnees();
    GCacheTachesThread.Stockage = this;
  }
  return GCacheTachesThread.Liste;
}

TServiceTachesPlanifiees::TServiceTachesPlanifiees()
    : TServiceObjets(
          std::unique_ptr<TStockageDonnees>(new TStockageTachesPlanifieesParThread(this))) {}

TServiceTachesPlanifiees::~TServiceTachesPlanifiees() = default;

bool TServiceTachesPlanifiees::Ajouter(TObjetInterfacable* AObjet) {
  return EstTacheSTP(AObjet) && TServiceObjets::Ajouter(AObjet);
}

bool TServiceTachesPlanifiees::Enlever(TObjetInterfacable* AObjet) {
  return AObjet && TServiceObjets::Enlever(AObjet);
}

void TServiceTachesPlanifiees::Traiter(IPtr<IInterface>& AResultat) {
  const std::vector<TObjetInterfacable*> LInstantane = Liste().Elements;
  IPtr<IErreur> LErreur;
  // The clock is read once for the tasks not due, and again after a run (the
  // work takes time): each task decides as on a reading of its own.
  std::optional<TDateTime> LMaintenant;
  for (TObjetInterfacable* o : LInstantane) {
    // A task removed (freed) by an earlier one of this pass is not called.
    if (Chercher(o) < 0) continue;
    IPtr<ITachePlanifiee> LTache = Supports<ITachePlanifiee>(o);
    if (!LTache) {
      if (!LErreur) LErreur = Nouveau<TErreur>(Charger(RS_ErreurServiceTachesPlanifiees));
      LErreur->AjouterResultat(Nouveau<TErreur>(Charger(RS_TacheSansITachePlanifiee)));
      continue;
    }
    if (!LMaintenant) LMaintenant = MaintenantTachesPlanifiees();
    if (LTache->ExecuterSiNecessaireA(*LMaintenant)) LMaintenant.reset();
  }
  AResultat = LErreur;
}

void TSingletonTachesPlanifiees::GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService) {
  if (!GServiceTaches && ACreerSiAbsent) {
    GServiceTaches = Nouveau<TServiceTachesPlanifiees>().Detacher();
    TServicesApplication::Ajouter(IPtr<IServiceCorva>(GServiceTaches), dsiBouclePrincApp,
                                  psiIndifferent, true);
    TClasseFinalisable::InscrirePourFinalisation(&TSingletonTachesPlanifiees::Finaliser);
  }
  AService = GServiceTaches ? IPtr<IServiceCorva>(GServiceTaches) : nullptr;
}

void TSingletonTachesPlanifiees::Finaliser() {
  if (!GServiceTaches) return;
  auto LService = IPtr<TServiceTachesPlanifiees>::Adopter(std::exchange(GServiceTaches, nullptr));
  TServicesApplication::Enlever(LService);
}

}  // namespace tessaron
