// Data stores per owner and per thread.
#include "foundation/objets/StockageDonnees.h"

#include <atomic>

namespace tessaron {

namespace detail {
// The identity of a thread: shared by its entries, marked ended when the
// thread's own copy is destroyed at the thread's exit.
struct TJetonThread {
  // Atomic, since the exiting thread sets it without FVerrou while another thread may be reading
  // it.
  std::atomic<bool> Termine{false};
};
}  // namespace detail

namespace {
struct TPorteurJeton {
  std::shared_ptr<detail::TJetonThread> Jeton = std::make_shared<detail::TJetonThread>();
  ~TPorteurJeton() { Jeton->Termine = true; }
};
const std::shared_ptr<detail::TJetonThread>& JetonCourant() {
  // Built at the thread's first call here. An entry's shared_ptr keeps the token alive after the
  // thread ends, so no later thread can get the same address and pass for the ended one in
  // EstThreadCourant.
  thread_local TPorteurJeton LPorteur;
  return LPorteur.Jeton;
}
}  // namespace

TListeObjets::~TListeObjets() {
  if (OwnsObjects)
    for (TObjetInterfacable* o : Elements) o->Detruire();
}

bool TObjetDeThread::EstThreadCourant() const {
  return FHandleThread == JetonCourant();
}
bool TObjetDeThread::EstThreadTermine() const {
  return FHandleThread->Termine;
}

TStockageParThread::~TStockageParThread() {
  LibererEntrees();
}

void TStockageParThread::LibererEntrees() {
  std::vector<TObjetDeThread> LEntrees;
  {
    std::lock_guard<std::mutex> LVerrou(FVerrou);
    // Taken out under the lock and freed after it, so that a destructor that calls this store back
    // does not lock FVerrou twice.
    LEntrees.swap(FObjetsParThread);
  }
  for (const TObjetDeThread& e : LEntrees)
    LibererDonnees(e.Objet(), e.EstThreadCourant(), e.EstThreadTermine());
}

TDonneesStockage* TStockageParThread::GetDonnees() {
  const auto& LJeton = JetonCourant();
  std::lock_guard<std::mutex> LVerrou(FVerrou);
  for (const TObjetDeThread& e : FObjetsParThread)
    if (e.EstThreadCourant()) return e.Objet();
  // Runs with FVerrou held, so CreerDonnees must not call back into this store. The unique_ptr
  // deletes the object if emplace_back throws.
  std::unique_ptr<TDonneesStockage> LDonnees(CreerDonnees());
  FObjetsParThread.emplace_back(LJeton, LDonnees.get());
  return LDonnees.release();
}

void TStockageParThread::Nettoyer() {
  std::vector<TDonneesStockage*> LTermines;
  {
    std::lock_guard<std::mutex> LVerrou(FVerrou);
    std::erase_if(FObjetsParThread, [&](const TObjetDeThread& e) {
      if (!e.EstThreadTermine()) return false;
      LTermines.push_back(e.Objet());
      return true;
    });
  }
  // Outside the lock, because the owning override calls GetDonnees, which takes FVerrou.
  if (!LTermines.empty()) LibererDonneesThreadsTermines(LTermines);
}

// Ended threads count until Nettoyer takes them out.
int TStockageParThread::NombreThreads() const {
  std::lock_guard<std::mutex> LVerrou(FVerrou);
  return static_cast<int>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TDonneesStockage* AObjet, bool, bool) {
  delete AObjet;
}

void TStockageParThread::LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AObjets) {
  for (TDonneesStockage* o : AObjets) LibererDonnees(o, false, true);
}

TStockageObjetsParThread::~TStockageObjetsParThread() {
  // Left to the base destructor, the call would reach the base LibererDonnees, which deletes a
  // running thread's list together with the objects it owns.
  LibererEntrees();
}

void TStockageObjetsParThread::LibererDonnees(TDonneesStockage* AObjet, bool AThreadCourant,
                                              bool AThreadTermine) {
  auto* LListe = static_cast<TListeObjets*>(AObjet);
  if (!AThreadCourant && !AThreadTermine) LListe->OwnsObjects = false;
  delete LListe;
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(
    std::vector<TDonneesStockage*>& AObjets) {
  if (!FOwnsObjects) {
    TStockageParThread::LibererDonneesThreadsTermines(AObjets);
    return;
  }
  // Creates the calling thread's list if it has none yet.
  TListeObjets* LCourante = GetDonnees();
  for (TDonneesStockage* o : AObjets) {
    auto* LListe = static_cast<TListeObjets*>(o);
    LCourante->Elements.insert(LCourante->Elements.end(), LListe->Elements.begin(),
                               LListe->Elements.end());
    // Emptied first, as the list still owns its objects and its destructor would destroy those
    // just moved.
    LListe->Elements.clear();
    delete LListe;
  }
}

}  // namespace tessaron
