// Date intervals: the day-grain merge, intersection and difference of lists
// of intervals, and the days of the half-day details.
#include "valeurs/IntervalDateTime.h"

#include <algorithm>
#include <limits>

#include "valeurs/MethodesDomaine.h"

namespace tessaron {

namespace {

// The whole day of a date-time (its integer part), kept as a real so that no
// value that is not a number or lies beyond the integers is ever cast.
double JourEntierIntervalle(double ADate) {
  // Truncation goes toward zero: 100.75 gives 100, and -1.5 gives -1. Infinities and NaN pass
  // through unchanged.
  return std::trunc(ADate);
}

TypeIntervalDateTime IntervalleJours(double ADebut, double AFin) {
  return {TDateTime(ADebut), TDateTime(AFin)};
}

}  // namespace

TypeIntervalDateTime IntersectionDeuxIntervalles(TDateTime ADebut1, TDateTime AFin1,
                                                 TDateTime ADebut2, TDateTime AFin2) {
  // Nothing here tests that the two meet: [1, 3] and [5, 8] give [5, 3], whose start is after its
  // end. Test for overlap first, as IntersectionParPaires does.
  return IntervalleJours(std::max<double>(ADebut1, ADebut2), std::min<double>(AFin1, AFin2));
}

bool ChevaucheIntervalles(const TIntervalDatetimeDynArray& ATableau,
                          const TypeIntervalDateTime& AIntervalle) {
  for (const TypeIntervalDateTime& i : ATableau)
    if (IntervallesSeChevauchent(i.DateDebut, i.DateFin, AIntervalle.DateDebut,
                                 AIntervalle.DateFin))
      return true;
  return false;
}

bool IntervallesEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) {
  // Compares element by element, in order: {[1, 2], [3, 4]} differs from {[1, 4]} although both
  // cover the same days. Normalise both sides to compare coverage.
  return A == B;
}

TIntervalDatetimeDynArray IntersectionParPaires(const TIntervalDatetimeDynArray& A,
                                                const TIntervalDatetimeDynArray& B) {
  // One interval is produced per overlapping pair, in the order of A then B, without merging. {[1,
  // 5], [3, 8]} with {[4, 6]} gives [4, 5] and [4, 6], where IntersectionIntervalles gives just
  // [4, 6].
  TIntervalDatetimeDynArray r;
  for (const TypeIntervalDateTime& a : A)
    for (const TypeIntervalDateTime& b : B)
      if (IntervallesSeChevauchent(a.DateDebut, a.DateFin, b.DateDebut, b.DateFin))
        r.push_back(IntersectionDeuxIntervalles(a.DateDebut, a.DateFin, b.DateDebut, b.DateFin));
  return r;
}

TIntervalDatetimeDynArray NormaliserIntervalles(const TIntervalDatetimeDynArray& A) {
  if (A.size() <= 1) return A;
  TypeListeIntervalDatetime LListe;
  LListe.Assign(std::span<const TypeIntervalDateTime>(A));
  // The merge looks only at the next interval, so it depends on the starts being in ascending
  // order.
  LListe.SortInPlace();
  TIntervalDatetimeDynArray r;
  int32_t n = LListe.Count();
  for (int32_t i = 0; i < n;) {
    TypeIntervalDateTime LCourant = LListe.GetVal(i++);
    // Both ends belong to the interval, so the one-day allowance joins neighbours: [1, 3] and [4,
    // 6] become [1, 6], while [5, 6] would stay apart.
    while (i < n && LListe.GetVal(i).DateDebut - 1 <= LCourant.DateFin) {
      // The next interval may lie inside the current one: after [1, 10], [2, 4] must not pull the
      // end back to 4.
      LCourant.DateFin = std::max<double>(LCourant.DateFin, LListe.GetVal(i).DateFin);
      ++i;
    }
    r.push_back(LCourant);
  }
  return r;
}

TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B) {
  if (A.empty() || B.empty()) return {};
  // The walk moves forward only, which needs both lists sorted and free of overlaps.
  const TIntervalDatetimeDynArray NA = NormaliserIntervalles(A), NB = NormaliserIntervalles(B);
  TIntervalDatetimeDynArray r;
  size_t i = 0, j = 0;
  while (i < NA.size() && j < NB.size()) {
    const TypeIntervalDateTime& a = NA[i];
    while (j < NB.size()) {
      const TypeIntervalDateTime& b = NB[j];
      if (a.DateFin >= b.DateDebut && a.DateDebut <= b.DateFin)
        r.push_back(IntervalleJours(std::max<double>(a.DateDebut, b.DateDebut),
                                    std::min<double>(a.DateFin, b.DateFin)));
      // The interval that ends first can meet nothing further in the other list, so it is the one
      // left behind; equal ends move both. With a = [1, 10] and b = [2, 3] then [5, 12], the
      // results are [2, 3] and [5, 10].
      bool LSuivantA = a.DateFin <= b.DateFin, LSuivantB = b.DateFin <= a.DateFin;
      // Ends that do not compare (not numbers): both move, so the walk ends.
      if (!LSuivantA && !LSuivantB) LSuivantA = LSuivantB = true;
      if (LSuivantB) ++j;
      if (LSuivantA) {
        ++i;
        // The reference a still names the old interval, so the outer loop must fetch the next one.
        break;
      }
    }
  }
  return NormaliserIntervalles(r);
}

TIntervalDatetimeDynArray DifferenceIntervalles(const TIntervalDatetimeDynArray& A,
                                                const TIntervalDatetimeDynArray& B) {
  // With B empty, A comes back as given, neither sorted nor merged, unlike the normalised result
  // below.
  if (A.empty() || B.empty()) return A;
  const TIntervalDatetimeDynArray NA = NormaliserIntervalles(A), NB = NormaliserIntervalles(B);
  TIntervalDatetimeDynArray r;
  // Shared by all the intervals of A and never moved back, since both lists ascend.
  size_t j = 0;
  for (const TypeIntervalDateTime& a : NA) {
    // Start of the part of a that no b has removed so far. For a = [1, 10] and b = [3, 4] then [8,
    // 12], it goes from 1 to 5, and the pieces kept are [1, 2] and [5, 7].
    double LDebutMorceau = a.DateDebut;
    bool LFini = false;
    while (j < NB.size() && !LFini) {
      const TypeIntervalDateTime& b = NB[j];
      if (b.DateDebut > a.DateFin) {
        r.push_back(IntervalleJours(LDebutMorceau, a.DateFin));
        // Means that a is settled, either because its last piece is stored or because a b covers
        // the rest. Here j stays put, as this b may meet the next a.
        LFini = true;
      } else {
        // A b that starts at or before a leaves no piece in front of it.
        if (b.DateDebut > a.DateDebut)
          r.push_back(IntervalleJours(LDebutMorceau, JourEntierIntervalle(b.DateDebut - 1)));
        if (b.DateFin >= a.DateFin)
          LFini = true;
        else if (b.DateFin >= a.DateDebut)
          LDebutMorceau = JourEntierIntervalle(b.DateFin + 1);
      }
      // A b that reaches past a may cover the next a too; one whose end does
      // not compare (not a number) is passed so that the walk ends.
      if (b.DateFin < a.DateFin || !LFini) ++j;
    }
    // B ran out before a was settled, so what remains of a is kept whole.
    if (!LFini) r.push_back(IntervalleJours(LDebutMorceau, a.DateFin));
  }
  return NormaliserIntervalles(r);
}

TypeDomaine DomaineDesIntervalles(const TIntervalDatetimeDynArray& A,
                                  TDateTime APremierJourSemaine1) {
  // The week sets are united, so overlapping intervals and their order make no difference.
  TypeDomaine r;
  for (const TypeIntervalDateTime& i : A)
    r.AjouterDomaine(
        TMethodesDomaine::CreerDepuisDates(i.DateDebut, i.DateFin, APremierJourSemaine1));
  return r;
}

int32_t NombreJoursIntervalles(const TIntervalDatetimeDynArray& A) {
  constexpr double LMin = std::numeric_limits<int32_t>::min();
  constexpr double LMax = std::numeric_limits<int32_t>::max();
  double LSomme = 0;
  for (const TypeIntervalDateTime& i : A) {
    double LJours = std::trunc(i.DateFin - i.DateDebut);
    // Clamping lets NaN through, and casting it to an integer is undefined, so such an interval
    // adds nothing.
    if (std::isnan(LJours)) continue;
    // Each term is clamped before the addition, so opposite infinities cannot produce NaN, then
    // the sum is clamped so that the final cast fits. Overlapping intervals are each counted in
    // full.
    LSomme = std::clamp(LSomme + std::clamp(LJours, LMin, LMax), LMin, LMax);
  }
  return int32_t(LSomme);
}

TypeEnsembleDateTime TDetailsJournee::KeysOrdonnees() const {
  std::vector<TDateTime> LJours;
  LJours.reserve(size());
  for (const auto& [LJour, LDemiJournees] : *this) LJours.push_back(LJour);
  TypeEnsembleDateTime r;
  r.Assign(std::span<const TDateTime>(LJours));
  return r;
}

TDateTime TDetailsJournee::BorneDateInf() const {
  TypeEnsembleDateTime LJours = KeysOrdonnees();
  // An empty map gives date 0, which is also an ordinary date value, so callers that must tell
  // them apart should test for emptiness.
  return LJours.Count() ? LJours.GetVal(0) : TDateTime(0);
}

TDateTime TDetailsJournee::BorneDateSup() const {
  TypeEnsembleDateTime LJours = KeysOrdonnees();
  // The count is tested first because an empty set would make the index -1. The ordered set is
  // rebuilt on each call.
  return LJours.Count() ? LJours.GetVal(LJours.Count() - 1) : TDateTime(0);
}

}  // namespace tessaron
