// The service of verifiable objects: a main-loop service that asks every
// verifiable object (IVerifiable) registered by the current thread to verify
// itself in the background, and passes the faults found to the error
// handlers subscribed to it. A base's verifier registers here while the base
// is open; each object decides itself when a background pass is due (at most
// every 2000 ms) and stops once one found faults.
//
// The service runs on every main-loop turn that finds the queue empty (last
// of the services of that trigger). While active it keeps a timer on the main
// loop so that an idle loop wakes up for the next background pass. Each
// thread has its own list of verifiable objects; everything else happens on
// the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "database/VerificateurBase.h"
#include "foundation/objets/StockageDonnees.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ServiceCorvaAncienneFacon.h"

namespace tessaron {

// A handler of the faults found by a background pass.
using TypeProcSurErreurService = TPtrMethode<IErreur*>;

// The period of the wake-up timer of an active service: half the least
// interval between two background passes of one object, so that a pass
// comes due at most that much after its time.
inline constexpr uint32_t CIntervalleReveilVerifiables = 1000;

// One list of interfaces per thread; each thread remembers its own list
// after its first look-up, until the store's destruction has begun.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
 public:
  explicit TStockageVerifiablesParThread(const void* AProprietaire);
  ~TStockageVerifiablesParThread() override;
  TListeInterfaces* GetDonnees() override;

 private:
  uint64_t FNumero;
};

// The lists are kept per thread (TStockageVerifiablesParThread, owned by
// the service).
class TServiceVerifiables : public TServiceInterfaces {
 public:
  TS_CLASSE(TServiceVerifiables, TServiceInterfaces)
  TServiceVerifiables();

  // Adds the object to the calling thread's list; false when it offers no
  // IVerifiable or is already there.
  bool Ajouter(const IPtr<IInterface>& AInterface) override;
  // Removes it from the calling thread's list; false when absent or not IVerifiable.
  bool Enlever(const IPtr<IInterface>& AInterface) override;
  // Asks each object of the calling thread's list, in order, for a
  // background pass; AReponse collects their answers under the title
  // "TServiceVerifiables.Verifier", nil when none answered.
  void Traiter(IPtr<IErreur>& AReponse);
  void Traiter(IPtr<IInterface>& AResultat) override;
  // Activation arms the wake-up timer on the main loop (main thread);
  // deactivation frees it.
  void SetServiceActif(bool AServiceActif) override;
  // The handlers of the faults a pass found (each main-loop turn drops the
  // lists of ended threads, runs Traiter and hands them a non-empty answer).
  IPtr<IInvocateurMultiple<TypeProcSurErreurService>> SurErreur() const { return FSurErreur; }
  // The period of the wake-up timer (CIntervalleReveilVerifiables); applies
  // at the next activation.
  void SetIntervalleReveil(uint32_t AMillisecondes) { FIntervalleReveil = AMillisecondes; }
  bool TimerArme() const { return FTimer != 0; }

 protected:
  ~TServiceVerifiables() override;
  void Diffuser(const IPtr<IInterface>& AResultat) override;

 private:
  void LibererTimer();

  IPtr<IInvocateurMultiple<TypeProcSurErreurService>> FSurErreur;
  TBoucleMessages* FBoucle = nullptr;
  TBoucleMessages::TIdTimer FTimer = 0;
  uint32_t FIntervalleReveil = CIntervalleReveilVerifiables;
};

// The process-wide service of verifiable objects.
class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
 public:
  // Once: creates the service and registers it with TServicesApplication
  // (queue empty, last), not activated.
  static void Initialiser();
  // Removes the service from TServicesApplication and frees it.
  static void Finaliser();
  static void GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService);
  // The handlers of the faults found (the service is created if needed).
  static IPtr<IInvocateurMultiple<TypeProcSurErreurService>> GetSurErreurService();
  // The service itself, nil before Initialiser.
  static IPtr<TServiceVerifiables> Service();
};

}  // namespace tessaron
