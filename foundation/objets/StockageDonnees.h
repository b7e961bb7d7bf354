// Data stores kept for an owner: one data object for all (TStockageInterfaces)
// or one per thread that asks (TStockageParThread and its forms), the objects
// of ended threads being handed back by Nettoyer.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// A data object held by a store.
class TDonneesStockage {
 public:
  virtual ~TDonneesStockage() = default;
};

class TListeInterfaces : public TDonneesStockage {
 public:
  std::vector<IPtr<IInterface>> Elements;
};

// A list of objects, which frees them (Detruire) with itself when it owns them.
class TListeObjets : public TDonneesStockage {
 public:
  explicit TListeObjets(bool AOwnsObjects) : OwnsObjects(AOwnsObjects) {}
  ~TListeObjets() override;
  TListeObjets(const TListeObjets&) = delete;
  TListeObjets& operator=(const TListeObjets&) = delete;
  std::vector<TObjetInterfacable*> Elements;
  bool OwnsObjects;
};

class TStockageDonnees {
 public:
  // AProprietaire: the owning object, not owned.
  explicit TStockageDonnees(const void* AProprietaire) : FProprietaire(AProprietaire) {}
  virtual ~TStockageDonnees() = default;
  TStockageDonnees(const TStockageDonnees&) = delete;
  TStockageDonnees& operator=(const TStockageDonnees&) = delete;

  virtual TDonneesStockage* GetDonnees() = 0;
  virtual void Nettoyer() {}

  const void* Proprietaire() const { return FProprietaire; }
  TDonneesStockage* Donnees() { return GetDonnees(); }

 private:
  const void* FProprietaire;
};

// One list of interfaces, shared by every thread.
class TStockageInterfaces : public TStockageDonnees {
 public:
  using TStockageDonnees::TStockageDonnees;
  TListeInterfaces* GetDonnees() override { return &FInterfaces; }

 private:
  TListeInterfaces FInterfaces;
};

namespace detail {
struct TJetonThread;
}

// A thread that asked a per-thread store for its data, and that data. The
// thread's identity stays valid after the thread has ended.
class TObjetDeThread {
 public:
  TObjetDeThread(std::shared_ptr<const detail::TJetonThread> AThread, TDonneesStockage* AObjet)
      : FHandleThread(std::move(AThread)), FObjet(AObjet) {}
  bool EstThreadCourant() const;
  bool EstThreadTermine() const;
  TDonneesStockage* Objet() const { return FObjet; }

 private:
  std::shared_ptr<const detail::TJetonThread> FHandleThread;
  TDonneesStockage* FObjet;
};

// One data object per thread, created on the thread's first GetDonnees.
// Subclasses that override LibererDonnees call LibererEntrees in their own
// destructor, so that their override frees their entries.
class TStockageParThread : public TStockageDonnees {
 public:
  using TStockageDonnees::TStockageDonnees;
  ~TStockageParThread() override;

  // The calling thread's data object.
  TDonneesStockage* GetDonnees() override;
  // Takes out the entries of ended threads and hands their data objects to
  // LibererDonneesThreadsTermines.
  void Nettoyer() override;
  int NombreThreads() const;

 protected:
  virtual TDonneesStockage* CreerDonnees() = 0;
  // Frees the data object (here: deletes it).
  virtual void LibererDonnees(TDonneesStockage* AObjet, bool AThreadCourant, bool AThreadTermine);
  // LibererDonnees(object, false, true) for each.
  virtual void LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AObjets);
  // LibererDonnees of every entry (whether its thread is the calling one,
  // whether it has ended), then empties the list.
  void LibererEntrees();

 private:
  mutable std::mutex FVerrou;
  std::vector<TObjetDeThread> FObjetsParThread;
};

// Each thread's data is a list of objects, owning them when AOwnsObjects.
class TStockageObjetsParThread : public TStockageParThread {
 public:
  TStockageObjetsParThread(const void* AProprietaire, bool AOwnsObjects)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
  ~TStockageObjetsParThread() override;
  TListeObjets* GetDonnees() override {
    return static_cast<TListeObjets*>(TStockageParThread::GetDonnees());
  }
  bool OwnsObjects() const { return FOwnsObjects; }

 protected:
  TDonneesStockage* CreerDonnees() override { return new TListeObjets(FOwnsObjects); }
  // The list of a thread that is neither the calling one nor ended is freed
  // without its objects, which that thread may still use.
  void LibererDonnees(TDonneesStockage* AObjet, bool AThreadCourant, bool AThreadTermine) override;
  // Owning lists: the objects of ended threads move to the calling thread's
  // list, which then owns them.
  void LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AObjets) override;

 private:
  bool FOwnsObjects;
};

// Each thread's data is a list of interfaces.
class TStockageInterfacesParThread : public TStockageParThread {
 public:
  using TStockageParThread::TStockageParThread;
  TListeInterfaces* GetDonnees() override {
    return static_cast<TListeInterfaces*>(TStockageParThread::GetDonnees());
  }

 protected:
  TDonneesStockage* CreerDonnees() override { return new TListeInterfaces; }
};

}  // namespace tessaron
