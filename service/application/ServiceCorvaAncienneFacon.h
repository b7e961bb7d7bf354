// Main-loop services that run over a data store (foundation/objets/
// StockageDonnees): each pass drops the entries of ended threads, works out a
// result (Traiter) and hands a non-nil one to every subscriber of the
// service. Two forms keep a list in the store: TServiceObjets (objects, not
// counted) and TServiceInterfaces (interfaces). Their process-wide access
// points derive from TSingletonServiceObjets and TSingletonServiceInterfaces.
// Main thread only, as every main-loop service.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/objets/StockageDonnees.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

// A subscriber of the results of a service's passes.
using TypeProcResultatService = TPtrMethode<IInterface*>;

class TServiceCorvaAncienneFacon : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceCorvaAncienneFacon, TServiceCorvaNonReentrant)
  // A store that outlives the service (nil for subclasses that make their own).
  explicit TServiceCorvaAncienneFacon(TStockageDonnees* AStockage);
  // A store of the service's own, freed with it.
  explicit TServiceCorvaAncienneFacon(std::unique_ptr<TStockageDonnees> AStockage);

  // Drops the data of ended threads, runs Traiter and hands a non-nil
  // result to Diffuser; true.
  bool Invoquer() override;
  // The pass itself: its result, possibly nil.
  virtual void Traiter(IPtr<IInterface>& AResultat) = 0;
  IPtr<IInvocateurMultiple<TypeProcResultatService>> SurResultat() const { return FSurResultat; }
  TStockageDonnees* Stockage() const { return FStockage; }

 protected:
  ~TServiceCorvaAncienneFacon() override;
  // Calls every subscriber of SurResultat with the result.
  virtual void Diffuser(const IPtr<IInterface>& AResultat);
  // For subclasses whose store can only be made once the base exists.
  void SetStockage(std::unique_ptr<TStockageDonnees> AStockage) {
    FStockagePossede = std::move(AStockage);
    FStockage = FStockagePossede.get();
  }

 private:
  std::unique_ptr<TStockageDonnees> FStockagePossede;
  TStockageDonnees* FStockage;
  IPtr<IInvocateurMultiple<TypeProcResultatService>> FSurResultat;
};

struct IServiceObjets : public virtual IInterface {
  TS_INTERFACE(IServiceObjets, "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  // Appends the object when absent; true when appended.
  virtual bool Ajouter(TObjetInterfacable* AObjet) = 0;
  // Takes the object out of the list without freeing it; true when found.
  virtual bool Enlever(TObjetInterfacable* AObjet) = 0;
  // Its position, -1 when absent.
  virtual int32_t Chercher(TObjetInterfacable* AObjet) = 0;
};

// The store's data is a TListeObjets (a TStockageObjetsParThread, for
// example); EInvalidCast when it is another kind, EInvalidOperation when
// there is no store.
class TServiceObjets : public TServiceCorvaAncienneFacon, public virtual IServiceObjets {
 public:
  TS_CLASSE(TServiceObjets, TServiceCorvaAncienneFacon)
  TS_INTERFACES(IServiceCorva, IServiceObjets)
  using TServiceCorvaAncienneFacon::TServiceCorvaAncienneFacon;
  bool Ajouter(TObjetInterfacable* AObjet) override;
  bool Enlever(TObjetInterfacable* AObjet) override;
  int32_t Chercher(TObjetInterfacable* AObjet) override;

 protected:
  ~TServiceObjets() override = default;
  TListeObjets& Liste() const;
};

struct IServiceInterfaces : public virtual IInterface {
  TS_INTERFACE(IServiceInterfaces, "{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  // Appends the interface when absent; true when appended.
  virtual bool Ajouter(const IPtr<IInterface>& AInterface) = 0;
  // Removes it; true when found.
  virtual bool Enlever(const IPtr<IInterface>& AInterface) = 0;
};

// The store's data is a TListeInterfaces; without a store given, one list
// shared by every thread (TStockageInterfaces) of the service's own.
class TServiceInterfaces : public TServiceCorvaAncienneFacon, public virtual IServiceInterfaces {
 public:
  TS_CLASSE(TServiceInterfaces, TServiceCorvaAncienneFacon)
  TS_INTERFACES(IServiceCorva, IServiceInterfaces)
  explicit TServiceInterfaces(TStockageDonnees* AStockage = nullptr);
  explicit TServiceInterfaces(std::unique_ptr<TStockageDonnees> AStockage)
      : TServiceCorvaAncienneFacon(std::move(AStockage)) {}
  bool Ajouter(const IPtr<IInterface>& AInterface) override;
  bool Enlever(const IPtr<IInterface>& AInterface) override;

 protected:
  ~TServiceInterfaces() override = default;
  // The list of the store (the calling thread's for a per-thread store).
  TListeInterfaces& Liste() const;
};

// Access points of process-wide services of those forms. TSingleton
// provides GetService as TSingletonService asks; its service implements
// IServiceObjets (IServiceInterfaces).
template <class TSingleton>
class TSingletonServiceObjets : public TSingletonService<TSingleton> {
 public:
  // Creates the service if needed.
  static bool Ajouter(TObjetInterfacable* AObjet) { return Service(true)->Ajouter(AObjet); }
  // False when the service does not exist.
  static bool Enlever(TObjetInterfacable* AObjet) {
    auto s = Service(false);
    return s && s->Enlever(AObjet);
  }
  // -1 when the service does not exist.
  static int32_t Chercher(TObjetInterfacable* AObjet) {
    auto s = Service(false);
    return s ? s->Chercher(AObjet) : -1;
  }

 private:
  static IPtr<IServiceObjets> Service(bool ACreer) {
    IPtr<IServiceCorva> LService;
    TSingleton::GetService(ACreer, LService);
    return LService ? As<IServiceObjets>(LService) : nullptr;
  }
};

template <class TSingleton>
class TSingletonServiceInterfaces : public TSingletonService<TSingleton> {
 public:
  // Creates the service if needed.
  static bool Ajouter(const IPtr<IInterface>& AInterface) {
    return Service(true)->Ajouter(AInterface);
  }
  // False when the service does not exist.
  static bool Enlever(const IPtr<IInterface>& AInterface) {
    auto s = Service(false);
    return s && s->Enlever(AInterface);
  }

 private:
  static IPtr<IServiceInterfaces> Service(bool ACreer) {
    IPtr<IServiceCorva> LService;
    TSingleton::GetService(ACreer, LService);
    return LService ? As<IServiceInterfaces>(LService) : nullptr;
  }
};

}  // namespace tessaron
