// Date intervals and date sets of the calendar: periods (holidays, absences,
// periods of a calendar) as intervals of date-times whose two bounds belong
// to them, the operations that merge, intersect and subtract lists of periods
// at the grain of the day, the sorted set of date-times, and the free
// half-days of each day concerned.
//
// Day-grain operations take whole days (midnight): an interval stands for
// every day from its start to its end. Intervals sort by their start with NaN
// starts first, so that a list holding values that are not numbers still
// sorts; every other value sorts as its number does.
#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Total order of date-times: NaN first (NaNs among themselves equal), then
// the numbers by value.
struct TOrdreDateTime {
  static bool Inferieur(double A, double B) {
    if (std::isnan(A)) return !std::isnan(B);
    return A < B;
  }
  static int32_t Comparer(double A, double B) {
    return Inferieur(A, B) ? -1 : (Inferieur(B, A) ? 1 : 0);
  }
};

struct TypeIntervalDateTime {
  TDateTime DateDebut;
  TDateTime DateFin;

  void Vider() { DateDebut = DateFin = 0; }
  // Both dates equal, exactly.
  friend bool operator==(const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y) {
    return X.DateDebut.Valeur == Y.DateDebut.Valeur && X.DateFin.Valeur == Y.DateFin.Valeur;
  }
  // X starts strictly earlier (TOrdreDateTime on the starts only).
  friend bool operator<(const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y) {
    return TOrdreDateTime::Inferieur(X.DateDebut, Y.DateDebut);
  }
};
TS_DECRIRE_RECORD(TypeIntervalDateTime, (DateDebut, DateFin))

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;
using TypeListeIntervalDatetime = TypeListe<TypeIntervalDateTime>;
// Sorted set of date-times, compared exactly (NaN first).
using TypeEnsembleDateTime = TypeEnsemble<TDateTime, TOrdreDateTime>;

inline TypeIntervalDateTime CreerIntervalDateTime(TDateTime ADebut, TDateTime AFin) {
  return {ADebut, AFin};
}
// ADebut <= ADate <= AFin.
inline bool EstDateDansBornes(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  return ADebut <= ADate && ADate <= AFin;
}
// ADebut < ADate < AFin.
inline bool EstDateStrictementDansBornes(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  return ADebut < ADate && ADate < AFin;
}
// The two intervals share a moment, bounds included.
inline bool IntervallesSeChevauchent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2,
                                     TDateTime AFin2) {
  return ADebut1 <= AFin2 && AFin1 >= ADebut2;
}
// [latest start, earliest end], not checked for emptiness.
TypeIntervalDateTime IntersectionDeuxIntervalles(TDateTime ADebut1, TDateTime AFin1,
                                                 TDateTime ADebut2, TDateTime AFin2);
// Some interval of the array overlaps AIntervalle, bounds included.
bool ChevaucheIntervalles(const TIntervalDatetimeDynArray& ATableau,
                          const TypeIntervalDateTime& AIntervalle);
// Same length and equal intervals position by position.
bool IntervallesEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);
// For each interval of A and, inside, each of B, the overlap of every
// overlapping pair, in that order, without merging.
TIntervalDatetimeDynArray IntersectionParPaires(const TIntervalDatetimeDynArray& A,
                                                const TIntervalDatetimeDynArray& B);
// Sorted by start; intervals that overlap or touch at the grain of the day
// (one ends on day D, the next starts on D + 1) merged.
TIntervalDatetimeDynArray NormaliserIntervalles(const TIntervalDatetimeDynArray& A);
// The days in both, normalised; empty when either is empty.
TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B);
// The days of A that are not in B, normalised; A as given when either is
// empty.
TIntervalDatetimeDynArray DifferenceIntervalles(const TIntervalDatetimeDynArray& A,
                                                const TIntervalDatetimeDynArray& B);
// The union of the weeks that each interval covers, weeks counted from
// APremierJourSemaine1 (TMethodesDomaine::CreerDepuisDates).
TypeDomaine DomaineDesIntervalles(const TIntervalDatetimeDynArray& A,
                                  TDateTime APremierJourSemaine1);
// The sum of the whole numbers of days between start and end (fraction
// dropped). An interval whose length is not a number counts 0; each length
// and the sum saturate at the bounds of a 32-bit integer.
int32_t NombreJoursIntervalles(const TIntervalDatetimeDynArray& A);

// Half-days of a day.
enum class TypeDemiJournee : uint8_t { Matin, ApresMidi };
TS_DECRIRE_ENUM(TypeDemiJournee, Matin, ApresMidi)
using TypeSetDemiJournee = TEnsemble<TypeDemiJournee, 0, 1>;

// A date and one of its half-days (16 bytes on the wire).
struct TypeDateEtDemiJournee {
  TDateTime Date;
  TypeDemiJournee DemiJournee = TypeDemiJournee::Matin;

  void Init(TDateTime ADate, TypeDemiJournee ADemiJournee) {
    Date = ADate;
    DemiJournee = ADemiJournee;
  }
  friend bool operator==(const TypeDateEtDemiJournee& A, const TypeDateEtDemiJournee& B) {
    return A.Date.Valeur == B.Date.Valeur && A.DemiJournee == B.DemiJournee;
  }
  friend bool operator<(const TypeDateEtDemiJournee& A, const TypeDateEtDemiJournee& B) {
    if (A.Date.Valeur != B.Date.Valeur) return A.Date.Valeur < B.Date.Valeur;
    return A.DemiJournee < B.DemiJournee;
  }
};
TS_DECRIRE_RECORD(TypeDateEtDemiJournee, (Date, DemiJournee))

struct THachageDateTime {
  size_t operator()(TDateTime ADate) const { return std::hash<double>()(ADate.Valeur); }
};

// The free half-days of each day concerned.
class TDetailsJournee : public std::unordered_map<TDateTime, TypeSetDemiJournee, THachageDateTime> {
 public:
  using TPaire = std::pair<const TDateTime, TypeSetDemiJournee>;
  static TPaire CreerPaire(TDateTime ADate, const TypeSetDemiJournee& ADemiJournees) {
    return {ADate, ADemiJournees};
  }
  // The days present, ascending.
  TypeEnsembleDateTime KeysOrdonnees() const;
  // The first and the last day present; 0 when there is none.
  TDateTime BorneDateInf() const;
  TDateTime BorneDateSup() const;
};

}  // namespace tessaron
