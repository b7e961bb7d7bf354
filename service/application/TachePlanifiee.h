// Scheduled tasks: a piece of work run at a start date-time and then again
// every period, on the main thread. In own-timer mode the task holds a timer
// of the main loop (TBoucleMessages) that it re-arms after every tick; in
// main-loop mode it arms nothing and whoever drives it calls
// ExecuterSiNecessaire on the loop's idle pass.
//
// Times are local date-times counted in days. The current one is read from
// MaintenantTachesPlanifiees, which a test replaces (TSourceMaintenantTaches)
// together with the loop's clock, so that schedule and ticks move only when
// the test says. Main thread only; nothing is locked.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/BoucleMessages.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct ITachePlanifiee : public virtual IInterface {
  TS_INTERFACE(ITachePlanifiee, "{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
  // Runs the work when it is due.
  virtual void ExecuterSiNecessaire() = 0;
  // The same at AMaintenant, a reading of MaintenantTachesPlanifiees the
  // caller shares between tasks. True when the work ran.
  virtual bool ExecuterSiNecessaireA(TDateTime AMaintenant) = 0;
  virtual TDateTime GetDebut() = 0;
  // Also sets the reference of the next run to the same value.
  virtual void SetDebut(TDateTime ADebut) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AActive) = 0;
  virtual bool GetImmediate() = 0;
  // True: runs once, about a second from now, then the task is inactive.
  virtual void SetImmediate(bool AImmediate) = 0;
  virtual bool GetUneSeuleFois() = 0;
  // True: zero period and active; the task deactivates itself after its run.
  virtual void SetUneSeuleFois(bool AUneSeuleFois) = 0;
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(TypeDuree APeriode) = 0;
  // The work, now, unconditionally.
  virtual void Executer() = 0;
};

// The local date-time of the tasks: the real clock unless a test set a source.
TDateTime MaintenantTachesPlanifiees();
class TSourceMaintenantTaches {
 public:
  explicit TSourceMaintenantTaches(std::function<TDateTime()> ASource);
  ~TSourceMaintenantTaches();
  TSourceMaintenantTaches(const TSourceMaintenantTaches&) = delete;
  TSourceMaintenantTaches& operator=(const TSourceMaintenantTaches&) = delete;

 private:
  std::function<TDateTime()> FAncienne;
};

// A timer of the main loop that a task switches on and off; off, it holds no
// timer of the loop. Freed with its owner.
class TTimerTache {
 public:
  TTimerTache();
  ~TTimerTache() { Desactiver(); }
  TTimerTache(const TTimerTache&) = delete;
  TTimerTache& operator=(const TTimerTache&) = delete;

  // (Re)starts the timer: ASurTop every AIntervalle ms from now.
  void Activer(uint32_t AIntervalle, TBoucleMessages::TTravail ASurTop);
  void Desactiver();
  bool Actif() const { return FTimer != 0; }
  // The interval of the last activation.
  uint32_t Intervalle() const { return FIntervalle; }

 private:
  TBoucleMessages* FBoucle;
  TBoucleMessages::TIdTimer FTimer = 0;
  uint32_t FIntervalle = 0;
};

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
 public:
  TS_CLASSE(TCustomTachePlanifiee, TObjetInterfacable)
  TS_INTERFACES(ITachePlanifiee)
  // Inactive, start 0. AParBoucleServices is fixed for the task's life.
  // In main-loop mode the task registers in TSingletonTachesPlanifiees, and
  // leaves it when freed.
  explicit TCustomTachePlanifiee(bool AParBoucleServices);

  void ExecuterSiNecessaire() override;
  bool ExecuterSiNecessaireA(TDateTime AMaintenant) override;
  TDateTime GetDebut() override { return FDebut; }
  void SetDebut(TDateTime ADebut) override;
  bool GetActive() override { return FActive; }
  // Stores the flag; true re-arms the timer, false (own-timer mode) stops it.
  void SetActive(bool AActive) override;
  bool GetImmediate() override { return FImmediate; }
  void SetImmediate(bool AImmediate) override;
  bool GetUneSeuleFois() override { return FUneSeuleFois; }
  void SetUneSeuleFois(bool AUneSeuleFois) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  void SetPeriode(TypeDuree APeriode) override { FPeriode = APeriode; }

  // Told an exception of the work (the platform's class); nothing here.
  virtual void TraiterErreur(const Exception& AException);

  bool ParBoucleServices() const { return FParBoucleServices; }
  TDateTime GetProchaineExecution() const { return FProchaineExecution; }
  const TTimerTache& Timer() const { return FTimer; }

  // The timer interval for a wait of AAttenteMs: the wait plus 5 % of it
  // (counted in whole hundreds of ms), at most one minute more.
  static uint32_t IntervalleAvecMarge(int64_t AAttenteMs);
  // The first slot ADebut + k x APeriode strictly after AMaintenant (k >= 1).
  static double PremierCreneauApres(double ADebut, TypeDuree APeriode, double AMaintenant);

 protected:
  ~TCustomTachePlanifiee() override;
  // Arms the own timer for the next slot (own-timer mode, active, start set).
  void Rearmer();
  static bool EstDureeNulle(TypeDuree ADuree) { return ADuree.ComparerAvec(0.0) == 0; }

  TDateTime FDebut;
  TDateTime FProchaineExecution;
  bool FActive = false;
  bool FImmediate = false;
  bool FUneSeuleFois = false;
  TypeDuree FPeriode;
  TTimerTache FTimer;
  bool FParBoucleServices;

 private:
  void SurTimer();
};

}  // namespace tessaron
