// TProfilCalcul: times named parts of a calculation in milliseconds of a
// 32-bit tick counter (the steady clock of the loops, HorlogeCourante, so a
// test can move it) and writes its figures to the calculator traces. Row 0
// holds the profile's own figures (cumulated time, passages, longest
// passage); a child profile merges its rows into its father's, from row
// FNiveau on, when it is destroyed. Out-of-order starts and stops only mark
// the profile corrupted ("! corrompu !"). The passages count starts at 1, so
// it counts one more than the closed passages: the traces always showed it
// so. Caller's thread only; not shared between threads.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TProfilCalcul {
 public:
  struct TypeLigne {
    uint32_t FCumulTicks = 0;
    uint32_t FNbPassages = 0;
    uint32_t FMaxTick = 0;
    friend bool operator==(const TypeLigne&, const TypeLigne&) = default;
  };

  // A running profile (started now) when AActif, else stopped.
  TProfilCalcul(bool AActif, const UString& ANom);
  // A child "fils niveau N de <father's name>" whose rows go to the father's
  // from row ANiveau on; the father must outlive it.
  TProfilCalcul(bool AActif, TProfilCalcul* APere, int32_t ANiveau);
  // A child merges into its father (stopped first when running).
  ~TProfilCalcul();
  TProfilCalcul(const TProfilCalcul&) = delete;
  TProfilCalcul& operator=(const TProfilCalcul&) = delete;

  void AssignerPere(TProfilCalcul* APere) { FProfilPere = APere; }
  // One row (0, 1, 0), valid and stopped; the name changes only for a
  // non-empty ANom.
  void Initialiser(const UString& ANom);
  void Lancer();
  // Adds the time since the start (across a wrap of the counter).
  void Stopper();
  void ClorePassage();
  uint32_t Cumul() const { return FDonnees[0].FCumulTicks; }

  bool EstStoppe() const { return FEstStoppe; }
  bool EstInvalide() const { return FEstInvalide; }
  const UString& Nom() const { return FNom; }
  const std::vector<TypeLigne>& Lignes() const { return FDonnees; }

  // "1mn01s005" from one minute on, else "0s999".
  static UString StrTicks(uint32_t AMillisecondes);
  // Milliseconds of the steady clock, wrapping at 2^32.
  static uint32_t Ticks();

  // A running profile is stopped and marked corrupted first.
  void TracerProfil(const UString& APrefixe);
  void TracerProfilParDifferences();

 private:
  UString TexteLigne(const TypeLigne& ALigne) const;

  bool FEstStoppe = true;
  uint32_t FTickDepart = 0;
  uint32_t FCumulPassage = 0;
  TProfilCalcul* FProfilPere = nullptr;
  int32_t FNiveau = 0;
  std::vector<TypeLigne> FDonnees;
  UString FNom;
  bool FEstInvalide = false;
};

}  // namespace tessaron
