// Process-wide settings changed for the time of a scope: an option of the
// libraries given a value, the anomaly handler replaced, any other state put
// back by a call of its own. The former state comes back at the end of the
// scope whatever ends it (a failed assertion, an exception), so that no test
// leaves its setting to the next one.
#pragma once

#include <functional>
#include <utility>

#include "foundation/noyau/Anomalies.h"

namespace tessaron::essai {

// AReglage holds AValeur until the end of the scope.
template <class T>
class TReglageTemporaire {
 public:
  TReglageTemporaire(T& AReglage, T AValeur)
      : FReglage(AReglage), FAncien(std::exchange(AReglage, std::move(AValeur))) {}
  ~TReglageTemporaire() { FReglage = std::move(FAncien); }
  TReglageTemporaire(const TReglageTemporaire&) = delete;
  TReglageTemporaire& operator=(const TReglageTemporaire&) = delete;

 private:
  T& FReglage;
  T FAncien;
};

// AGestionnaire receives the anomalies until the end of the scope.
class TSubstitutionGestionnaireAnomalie {
 public:
  explicit TSubstitutionGestionnaireAnomalie(TGestionnaireAnomalie AGestionnaire)
      : FAncien(InstallerGestionnaireAnomalie(AGestionnaire)) {}
  ~TSubstitutionGestionnaireAnomalie() { InstallerGestionnaireAnomalie(FAncien); }
  TSubstitutionGestionnaireAnomalie(const TSubstitutionGestionnaireAnomalie&) = delete;
  TSubstitutionGestionnaireAnomalie& operator=(const TSubstitutionGestionnaireAnomalie&) = delete;

 private:
  TGestionnaireAnomalie FAncien;
};

// Runs ARetour at the end of the scope: the restore of a state that a call
// of its own puts back (a singleton started, a factory replaced).
class TRetourEnFin {
 public:
  explicit TRetourEnFin(std::function<void()> ARetour) : FRetour(std::move(ARetour)) {}
  ~TRetourEnFin() { FRetour(); }
  TRetourEnFin(const TRetourEnFin&) = delete;
  TRetourEnFin& operator=(const TRetourEnFin&) = delete;

 private:
  std::function<void()> FRetour;
};

}  // namespace tessaron::essai
