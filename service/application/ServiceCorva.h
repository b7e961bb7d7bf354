// Main-loop services: work that runs on the main thread without a timer of its
// own (scheduled tasks, verifiers, deferred processing, refresh of remote
// state). Each service is registered in TServicesApplication under a trigger
// and a priority; the application's message loop invokes the services of a
// trigger when its queue is empty (dsiBouclePrincApp) or when it goes idle
// (dsiIdle). Everything here runs on the main thread and takes no lock.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IServiceCorva : public virtual IInterface {
  TS_INTERFACE(IServiceCorva, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool AServiceActif) = 0;
  // Runs the service once; false asks for another idle pass soon.
  virtual bool Invoquer() = 0;
  // Re-entry guard: true when the service may run now; each true is paired
  // with one SortirInvocation.
  virtual bool EntrerInvocation() = 0;
  virtual void SortirInvocation() = 0;
};

enum TypeDeclenchementServiceCorva : uint8_t {
  dsiBouclePrincApp,  // every loop turn on which no message is waiting
  dsiIdle,            // when the loop goes idle
};

enum TypePrioriteServiceCorva : uint8_t { psiEnPremier, psiIndifferent, psiEnDernier };

// The process-wide registry of main-loop services: one list per trigger and
// priority, created on first use and freed at program end.
class TServicesApplication : public TClasseFinalisable {
 public:
  // Removes the service from whichever list holds it, appends it to the list
  // of (ADeclenchement, APriorite) and, with AActiverService, activates it.
  // True when the service was not registered before, false when only moved.
  static bool Ajouter(const IPtr<IServiceCorva>& AServiceCorva,
                      TypeDeclenchementServiceCorva ADeclenchement,
                      TypePrioriteServiceCorva APriorite, bool AActiverService);
  // Removes the service from the first list holding it; its active flag is
  // left as it is. False when it was not registered.
  static bool Enlever(const IPtr<IServiceCorva>& AServiceCorva);
  // Runs once each active service of the trigger that its guard lets in,
  // priorities first to last, each list as it stood when its turn came.
  // Returns false when one of them asked for another pass. An exception of a
  // service ends the call once that service's guard is left.
  static bool Invoquer(TypeDeclenchementServiceCorva ADeclenchement);
  // Deactivates every registered service, in list order; nothing is removed.
  static void Arreter();
  // Program end: frees the lists (and the references they hold).
  static void Finaliser();
};

// A service that is never run inside its own invocation: a nested loop turn
// (the service waiting while pumping messages) skips it. Inactive at creation.
class TServiceCorvaNonReentrant : public TObjetInterfacable, public virtual IServiceCorva {
 public:
  TS_CLASSE(TServiceCorvaNonReentrant, TObjetInterfacable)
  TS_INTERFACES(IServiceCorva)
  using TObjetInterfacable::TObjetInterfacable;
  bool GetServiceActif() override { return FServiceActif; }
  void SetServiceActif(bool AServiceActif) override { FServiceActif = AServiceActif; }
  bool EntrerInvocation() override;
  void SortirInvocation() override { --FEntrees; }

 private:
  bool FServiceActif = false;
  int32_t FEntrees = 0;
};

// Access point of one process-wide service, created on demand. TSingleton
// provides `static void GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService)`:
// with ACreerSiAbsent it creates the service when missing and registers it in
// TServicesApplication; without, it gives nil when the service does not exist.
template <class TSingleton>
class TSingletonService : public TClasseFinalisable {
 public:
  static bool GetServiceActif() {
    IPtr<IServiceCorva> LService;
    TSingleton::GetService(false, LService);
    return LService && LService->GetServiceActif();
  }
  // Creates the service only to activate it.
  static void SetServiceActif(bool AServiceActif) {
    IPtr<IServiceCorva> LService;
    TSingleton::GetService(AServiceActif, LService);
    if (LService) LService->SetServiceActif(AServiceActif);
  }
  // Creates the service if needed and runs it once.
  static bool Invoquer() {
    IPtr<IServiceCorva> LService;
    TSingleton::GetService(true, LService);
    return LService->Invoquer();
  }
};

}  // namespace tessaron
