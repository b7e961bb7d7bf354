// Durations: TypeDuree, a real number of days (1/24 is one hour, 1/1440 one
// minute), which may be negative, infinite or not a number. Two durations are
// the same when they differ by at most max(min(|a|, |b|) x 1E-12, 1E-12);
// every comparison goes through that tolerance. Whole units come from the
// units per day (1440 minutes, 2400 hundredths of an hour, 86400 seconds),
// rounded to the nearest, halves up. A duration on the quarter-minute grid
// maps onto the quarter-hundredth grid, block of 3 minutes by block of 3
// minutes, so that whole minutes show as whole hundredths of an hour.
//
// Also: the per-resource table of durations by subject.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeDuree {
  double FValeur = 0;

  constexpr TypeDuree() = default;
  // A number of days.
  constexpr explicit TypeDuree(double AJours) : FValeur(AJours) {}
  constexpr explicit operator double() const { return FValeur; }

  bool EstInfinie() const;
  bool EstNAN() const;
  // -1, 0 or 1 under the tolerance.
  int ComparerAvec(TypeDuree B) const { return ComparerAvec(B.FValeur); }
  int ComparerAvec(double B) const;
  void Inc(TypeDuree B) { FValeur += B.FValeur; }
  void Dec(TypeDuree B) { FValeur -= B.FValeur; }

  // The integer part (rounded down) of A / B, within -2147483647..2147483647;
  // 2147483647 when B is zero. EInvalidOp when the quotient is not a number.
  static int32_t Div(TypeDuree A, TypeDuree B);

  // FValeur x AUnitesParJour.
  static double EnUnites(TypeDuree ADuree, int32_t AUnitesParJour);
  // The nearest integer to FValeur x AUnitesParJour, halves up, within
  // -2147483647..2147483647. EInvalidOp for a duration that is not a number.
  static int32_t EnUnitesArrondies(TypeDuree ADuree, int32_t AUnitesParJour);
  static TypeDuree DepuisUnites(int32_t AUnitesParJour, double ANombre);
  static TypeDuree DepuisUnitesEntieres(int32_t AUnitesParJour, int32_t ANombre);
  // Quarter-minute grid to quarter-hundredth grid, and back. A duration that
  // is not a number or too large for the grid comes back unchanged.
  static TypeDuree MinutesEnCentiemes(TypeDuree ADuree);
  static TypeDuree CentiemesEnMinutes(TypeDuree ADuree);
  // The whole number of hundredths of an hour that the duration shows.
  static int32_t EnCentiemesDHeure(TypeDuree ADuree);
  // The duration put on the hours-and-hundredths grid, as the display of
  // hours and hundredths and the detention timetable take it
  // (MinutesEnCentiemes of the duration).
  TypeDuree VersHeuresEtCentiemes() const { return MinutesEnCentiemes(*this); }

  friend TypeDuree operator+(TypeDuree A, TypeDuree B) { return TypeDuree(A.FValeur + B.FValeur); }
  friend TypeDuree operator-(TypeDuree A, TypeDuree B) { return TypeDuree(A.FValeur - B.FValeur); }
  friend TypeDuree operator-(TypeDuree A) { return TypeDuree(-A.FValeur); }
  friend TypeDuree operator*(TypeDuree A, double r) { return TypeDuree(A.FValeur * r); }
  friend TypeDuree operator*(double r, TypeDuree A) { return TypeDuree(r * A.FValeur); }
  friend double operator/(TypeDuree A, TypeDuree B) { return A.FValeur / B.FValeur; }
  friend TypeDuree operator/(TypeDuree A, double r) { return TypeDuree(A.FValeur / r); }
  friend TypeDuree operator/(double r, TypeDuree A) { return TypeDuree(r / A.FValeur); }

  friend bool operator==(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) == 0; }
  friend bool operator!=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) != 0; }
  friend bool operator<(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) < 0; }
  friend bool operator<=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) <= 0; }
  friend bool operator>(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) > 0; }
  friend bool operator>=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) >= 0; }
  friend bool operator==(TypeDuree A, double r) { return A.ComparerAvec(r) == 0; }
  friend bool operator!=(TypeDuree A, double r) { return A.ComparerAvec(r) != 0; }
  friend bool operator<(TypeDuree A, double r) { return A.ComparerAvec(r) < 0; }
  friend bool operator<=(TypeDuree A, double r) { return A.ComparerAvec(r) <= 0; }
  friend bool operator>(TypeDuree A, double r) { return A.ComparerAvec(r) > 0; }
  friend bool operator>=(TypeDuree A, double r) { return A.ComparerAvec(r) >= 0; }
  friend bool operator==(double r, TypeDuree A) { return A.ComparerAvec(r) == 0; }
  friend bool operator!=(double r, TypeDuree A) { return A.ComparerAvec(r) != 0; }
  friend bool operator<(double r, TypeDuree A) { return A.ComparerAvec(r) > 0; }
  friend bool operator<=(double r, TypeDuree A) { return A.ComparerAvec(r) >= 0; }
  friend bool operator>(double r, TypeDuree A) { return A.ComparerAvec(r) < 0; }
  friend bool operator>=(double r, TypeDuree A) { return A.ComparerAvec(r) <= 0; }
};
TS_DECRIRE_RECORD(TypeDuree, (FValeur))

// The date-time ADuree later.
inline TDateTime operator+(TDateTime ADate, TypeDuree ADuree) {
  return TDateTime(ADate.Valeur + ADuree.FValeur);
}

// The zero duration.
inline constexpr TypeDuree DureeNulle{};

// Units per day.
inline constexpr int32_t KMinutesParJour = 1440;
inline constexpr int32_t KCentiemesParJour = 2400;
inline constexpr int32_t KQuartsDeMinuteParJour = 5760;
inline constexpr int32_t KQuartsDeCentiemeParJour = 9600;
inline constexpr int32_t KSecondesParJour = 86400;

// The comparer of durations used for sorting.
class TComparerDuree {
 public:
  // 0 when A and B hold the same bits, otherwise A.ComparerAvec (B).
  static int ComparerDurees(TypeDuree A, TypeDuree B);
};

// Durations by resource and subject (article numbers). Scans and the arrays
// returned follow the dictionaries' own order.
class TListeMatiereDureeParRessource {
 public:
  void Vider() { FListeRessources.clear(); }
  // Adds ADuree to the subject's duration for the resource (created when new).
  void AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                      TypeDuree ADuree);
  std::vector<uint32_t> NumerosRessource() const;
  // Empty when the resource is absent.
  std::vector<uint32_t> NumerosMatieresDeRessource(uint32_t ANumeroRessource) const;
  // Zero when absent.
  TypeDuree DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource,
                                            uint32_t ANumeroMatiere) const;
  // The sum of the resource's durations; zero when absent.
  TypeDuree DureePourLaRessource(uint32_t ANumeroRessource) const;
  // The subject with the greatest positive duration (the first met among
  // equals); 0 when the resource is absent or has none.
  uint32_t MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const;

 private:
  using TDicMatiereDuree = std::unordered_map<uint32_t, TypeDuree>;
  std::unordered_map<uint32_t, std::unique_ptr<TDicMatiereDuree>> FListeRessources;
};

}  // namespace tessaron
