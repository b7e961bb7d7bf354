/*
 * Decides when a scheduled task is due and drives it either from the main-loop registry or from a
 * timer of its own. Both routes end in ExecuterSiNecessaireA, which compares the clock with the
 * next planned time, runs the work, then plans the following slot or deactivates the task. In
 * timer mode each tick tries a run and then re-arms; in main-loop mode the task registers itself
 * at construction and no timer is armed. Times are local dates counted in days, read through one
 * replaceable source shared by the process without a lock.
 */
#include "service/application/TachePlanifiee.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "service/application/ServiceTachesPlanifiees.h"

namespace tessaron {

namespace {

constexpr double KUneSecondeTache = 1.0 / 86400.0;
constexpr double KMillisecondesParJourTache = 86400000.0;
// A run is due once its reference has passed by more than this (about 86 ms).
constexpr double KMargeEcheanceTache = 0.000001;
// The longest interval a timer is armed for; a longer wait re-arms at the tick.
constexpr int64_t KIntervalleMaxTache = std::numeric_limits<int32_t>::max();

std::function<TDateTime()>& SourceMaintenantTaches() {
  static std::function<TDateTime()> LSource;
  return LSource;
}

TDateTime MaintenantReelTaches() {
  const timespec LInstant = InstantMural();
  std::tm LTm{};
  ::localtime_r(&LInstant.tv_sec, &LTm);
  const double LJour = EncoderDate(LTm.tm_year + 1900, LTm.tm_mon + 1, LTm.tm_mday);
  const double LSecondes =
      LTm.tm_hour * 3600.0 + LTm.tm_min * 60.0 + LTm.tm_sec + LInstant.tv_nsec / 1e9;
  return TDateTime(LJour + LSecondes / 86400.0);
}

}  // namespace

TDateTime MaintenantTachesPlanifiees() {
  if (const auto& s = SourceMaintenantTaches()) return s();
  return MaintenantReelTaches();
}

// Sources nest: each object restores the one it replaced, so they must be destroyed in reverse
// order of creation.
TSourceMaintenantTaches::TSourceMaintenantTaches(std::function<TDateTime()> ASource)
    : FAncienne(std::exchange(SourceMaintenantTaches(), std::move(ASource))) {}

TSourceMaintenantTaches::~TSourceMaintenantTaches() {
  SourceMaintenantTaches() = std::move(FAncienne);
}

// ---------------------------------------------------------------------------

TTimerTache::TTimerTache() : FBoucle(&TBoucleMessages::Principale()) {}

void TTimerTache::Activer(uint32_t AIntervalle, TBoucleMessages::TTravail ASurTop) {
  // Releasing the previous timer first keeps at most one per task, even when a tick re-arms from
  // its own callback.
  Desactiver();
  FIntervalle = std::max<uint32_t>(AIntervalle, 1);
  FTimer = FBoucle->CreerTimer(FIntervalle, std::move(ASurTop));
}

void TTimerTache::Desactiver() {
  if (FTimer == 0) return;
  FBoucle->LibererTimer(std::exchange(FTimer, 0));
}

// ---------------------------------------------------------------------------

TCustomTachePlanifiee::TCustomTachePlanifiee(bool AParBoucleServices)
    : TObjetInterfacable(true), FProchaineExecution(0), FParBoucleServices(AParBoucleServices) {
  if (FParBoucleServices) TSingletonTachesPlanifiees::Ajouter(this);
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  if (FParBoucleServices) TSingletonTachesPlanifiees::Enlever(this);
}

void TCustomTachePlanifiee::SetDebut(TDateTime ADebut) {
  FDebut = ADebut;
  FProchaineExecution = ADebut;
}

void TCustomTachePlanifiee::SetActive(bool AActive) {
  FActive = AActive;
  if (AActive)
    Rearmer();
  else if (!FParBoucleServices)
    FTimer.Desactiver();
}

void TCustomTachePlanifiee::SetImmediate(bool AImmediate) {
  FImmediate = AImmediate;
  if (!AImmediate) return;
  SetActive(true);
  SetUneSeuleFois(true);
  SetDebut(MaintenantTachesPlanifiees());
}

void TCustomTachePlanifiee::SetUneSeuleFois(bool AUneSeuleFois) {
  FUneSeuleFois = AUneSeuleFois;
  if (!AUneSeuleFois) return;
  // The zero period is what makes ExecuterSiNecessaireA deactivate the task after its run;
  // clearing the flag later does not bring the old period back.
  SetPeriode(TypeDuree());
  SetActive(true);
}

void TCustomTachePlanifiee::TraiterErreur(const Exception&) {}

uint32_t TCustomTachePlanifiee::IntervalleAvecMarge(int64_t AAttenteMs) {
  const int64_t LAttente = std::clamp<int64_t>(AAttenteMs, 0, KIntervalleMaxTache);
  // About 5% is added, counted in whole hundreds of milliseconds and capped at one minute: 1000
  // gives 1050, 3600000 gives 3660000, and below 100 nothing is added.
  const int64_t LMarge = std::min<int64_t>(60000, (LAttente / 100) * 5);
  return static_cast<uint32_t>(std::min(LAttente + LMarge, KIntervalleMaxTache));
}

double TCustomTachePlanifiee::PremierCreneauApres(double ADebut, TypeDuree APeriode,
                                                  double AMaintenant) {
  const double p = static_cast<double>(APeriode);
  // Gives the first slot strictly after now, skipping missed ones: start 10, period 0.25 and now
  // 10.6 give k = 3, so 10.75; now 10.5 gives 10.75 too. The period must not be zero, which both
  // callers check.
  const double k = std::trunc((AMaintenant - ADebut) / p + 1.0);
  return ADebut + k * p;
}

void TCustomTachePlanifiee::Rearmer() {
  if (FParBoucleServices || !FActive || FDebut.Valeur <= 0) return;
  const double LMaintenant = MaintenantTachesPlanifiees();
  // A task without a period is polled about once a second until it is due.
  double LAttente = KUneSecondeTache;
  if (!EstDureeNulle(FPeriode) && FProchaineExecution.Valeur != 0) {
    const double LProchaine = FDebut.Valeur >= LMaintenant
                                  ? FDebut.Valeur
                                  : PremierCreneauApres(FDebut, FPeriode, LMaintenant);
    LAttente = LProchaine - LMaintenant;
    if (LAttente <= 0) LAttente = KUneSecondeTache;
  }
  const int64_t LAttenteMs = std::llround(LAttente * KMillisecondesParJourTache);
  // The callback holds a bare pointer to the task, so the timer must not outlive it.
  FTimer.Activer(IntervalleAvecMarge(LAttenteMs), [this] { SurTimer(); });
}

void TCustomTachePlanifiee::ExecuterSiNecessaire() {
  if (FActive) ExecuterSiNecessaireA(MaintenantTachesPlanifiees());
}

bool TCustomTachePlanifiee::ExecuterSiNecessaireA(TDateTime AMaintenant) {
  if (!FActive) return false;
  const double LMaintenant = AMaintenant;
  FProchaineExecution = std::max(FDebut.Valeur, FProchaineExecution.Valeur);
  if (LMaintenant - FProchaineExecution <= KMargeEcheanceTache) return false;
  try {
    Executer();
  } catch (const Exception& e) {
    // A failed run still counts: the next slot is planned as after a success, so the work is not
    // retried at once.
    TraiterErreur(e);
  }
  if (EstDureeNulle(FPeriode))
    SetActive(false);
  else
    FProchaineExecution = PremierCreneauApres(FProchaineExecution, FPeriode, LMaintenant);
  return true;
}

void TCustomTachePlanifiee::SurTimer() {
  ExecuterSiNecessaire();
  Rearmer();
}

}  // namespace tessaron
