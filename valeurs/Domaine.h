// Week sets: TypeDomaine, the weeks 1 to 52 of the school year on which
// something happens (a course, an availability, a calendar period), with its
// set operators, its bracket text ("[1..3,5,7..8]") and its ordering as one
// 64-bit number in which week n weighs 2^n. Also the month and day sets of
// the calendar code, the per-week arrays and the functions that walk a week
// set by runs. The calendar-aware operations are in MethodesDomaine.h.
//
// A week set is 8 bytes: the 7 bytes of the weeks (bit n mod 8 of byte n div
// 8 for week n) and a last byte that is always 0. Every operation on two sets
// masks its result to weeks 1..52; comparisons mask both sides. Operations
// work on the 64-bit value and allocate nothing, except the texts and arrays
// they return.
//
// The comparison, serialisation and text of record fields of this type are
// declared above the object database (database/DeclarationsDomaine.h).
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// A week number, 1..52.
using TypeIntervalleDomaineHebdomadaire = uint8_t;
// The plain set of weeks 1..52 in 7 bytes.
using TypeDomaineHebdomadaire = TEnsemble<TypeIntervalleDomaineHebdomadaire, 1, 52>;
// Months 1..13 of a school year (13: the first month one year later).
using TypeDomaineMensuel = TEnsemble<uint8_t, 1, 13>;
// Days 1..31 of a month.
using TypeDomaineJours = TEnsemble<uint8_t, 1, 31>;
static_assert(sizeof(TypeDomaineMensuel) == 2 && sizeof(TypeDomaineJours) == 4);

inline constexpr int32_t KPremiereSemaineDomaine = 1;
inline constexpr int32_t KDerniereSemaineDomaine = 52;

static_assert(std::endian::native == std::endian::little,
              "a week set is read as one little-endian 64-bit number");

struct TypeDomaine {
  TypeDomaineHebdomadaire FSemaines;
  uint8_t FEmpty = 0;

  // Bits 1 to 52.
  static constexpr uint64_t Masque = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

  constexpr TypeDomaine() = default;
  // All 8 bytes cleared, then the 7 bytes of the weeks copied.
  TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}
  operator TypeDomaineHebdomadaire() const { return FSemaines; }

  // The 8 bytes as one little-endian number, unmasked.
  uint64_t ValeurBrute() const { return std::bit_cast<uint64_t>(*this); }
  // The number of weeks 1..52 only.
  uint64_t Valeur() const { return ValeurBrute() & Masque; }
  // The set whose 8 bytes are AValeur masked to weeks 1..52.
  static TypeDomaine DepuisValeur(uint64_t AValeur) {
    return std::bit_cast<TypeDomaine>(AValeur & Masque);
  }

  void Vider() { *this = TypeDomaine(); }
  // True when all 8 bytes are 0.
  bool EstVide() const { return ValeurBrute() == 0; }
  // A week outside 1..52 is ignored.
  void AjouterSemaine(int32_t ASemaine);
  void EnleverSemaine(int32_t ASemaine);
  // Every week from ASemaineDebut to ASemaineFin, both clamped to 1..52;
  // nothing when the end comes before the start.
  void AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin);
  void AjouterDomaine(const TypeDomaine& ADomaine) { *this = *this + ADomaine; }
  void EnleverDomaine(const TypeDomaine& ADomaine) { *this = *this - ADomaine; }
  void Intersecter(const TypeDomaine& ADomaine) { *this = *this * ADomaine; }
  // False for a week outside 1..52.
  bool Contient(int32_t ASemaine) const {
    if (ASemaine < KPremiereSemaineDomaine || ASemaine > KDerniereSemaineDomaine) return false;
    return (Valeur() >> ASemaine) & 1;
  }
  bool EstDisjoint(const TypeDomaine& ADomaine) const {
    return (Valeur() & ADomaine.Valeur()) == 0;
  }
  int32_t NombreSemaines() const { return std::popcount(Valeur()); }
  // The smallest week, 0 when empty.
  uint32_t PremiereSemaine() const {
    const uint64_t v = Valeur();
    return v ? uint32_t(std::countr_zero(v)) : 0;
  }
  // The largest week, 0 when empty.
  uint32_t DerniereSemaine() const {
    const uint64_t v = Valeur();
    return v ? uint32_t(63 - std::countl_zero(v)) : 0;
  }
  // The weeks in ascending order.
  std::vector<int32_t> ToDynArray() const;
  // "[1..3,5,7..8]": single weeks alone, runs of two or more as first..last;
  // "[]" for the empty set.
  UString ToString() const;
  // Reads the bracket form into the set (emptied first). False on a text
  // without its brackets, or at the first item that is empty, not a number,
  // outside 1..52 or holds a second "..": the weeks read before it stay.
  bool FromString(UStringView AChaine);
  // Masked value of A minus masked value of B.
  static int64_t Comparer(const TypeDomaine& A, const TypeDomaine& B) {
    return int64_t(A.Valeur()) - int64_t(B.Valeur());
  }

  friend bool operator==(const TypeDomaine& A, const TypeDomaine& B) {
    return A.Valeur() == B.Valeur();
  }
  // Every week of A is in B.
  friend bool operator<=(const TypeDomaine& A, const TypeDomaine& B) {
    return (A.Valeur() & ~B.Valeur()) == 0;
  }
  // Every week of B is in A.
  friend bool operator>=(const TypeDomaine& A, const TypeDomaine& B) { return B <= A; }
  friend TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B) {
    return DepuisValeur(A.ValeurBrute() | B.ValeurBrute());
  }
  friend TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B) {
    return DepuisValeur(A.ValeurBrute() & ~B.ValeurBrute());
  }
  friend TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B) {
    return DepuisValeur(A.ValeurBrute() & B.ValeurBrute());
  }
};
TS_DECRIRE_RECORD(TypeDomaine, (FSemaines, FEmpty))
static_assert(sizeof(TypeDomaine) == 8);

using TDomaineDynArray = std::vector<TypeDomaine>;

// One value per week 1..52, laid out as 52 consecutive values; indexed by
// the week number.
template <class T>
struct TTableauParSemaine {
  std::array<T, 52> Elements{};

  T& operator[](int32_t ASemaine) {
    assert(ASemaine >= KPremiereSemaineDomaine && ASemaine <= KDerniereSemaineDomaine);
    return Elements[size_t(ASemaine - KPremiereSemaineDomaine)];
  }
  const T& operator[](int32_t ASemaine) const {
    assert(ASemaine >= KPremiereSemaineDomaine && ASemaine <= KDerniereSemaineDomaine);
    return Elements[size_t(ASemaine - KPremiereSemaineDomaine)];
  }
  T* begin() { return Elements.data(); }
  T* end() { return Elements.data() + Elements.size(); }
  const T* begin() const { return Elements.data(); }
  const T* end() const { return Elements.data() + Elements.size(); }
  friend bool operator==(const TTableauParSemaine&, const TTableauParSemaine&) = default;
};
using TypeDatesParSemaine = TTableauParSemaine<TDateTime>;
using TypeIntegerParSemaine = TTableauParSemaine<int32_t>;
using TypeCardinalParSemaine = TTableauParSemaine<uint32_t>;

// The queries of TypeDomaine as functions.
inline int32_t NombreSemainesDomaine(const TypeDomaine& ADomaine) {
  return ADomaine.NombreSemaines();
}
inline uint32_t PremiereSemaineDomaine(const TypeDomaine& ADomaine) {
  return ADomaine.PremiereSemaine();
}
inline uint32_t DerniereSemaineDomaine(const TypeDomaine& ADomaine) {
  return ADomaine.DerniereSemaine();
}
// The N-th week in ascending order (N from 1); 0 when the set has fewer
// than N weeks or N is below 1.
uint32_t NiemeSemaineDomaine(const TypeDomaine& ADomaine, int32_t N);
// First and last week of the first run of consecutive weeks, and whether that
// run is the whole set; 0, 0 and false for the empty set.
void PremierIntervalleDomaine(const TypeDomaine& ADomaine, uint32_t& APremiere, uint32_t& ADerniere,
                              bool& AEntier);
void PremierIntervalleDomaine(const TypeDomaine& ADomaine, uint32_t& APremiere,
                              uint32_t& ADerniere);
// The maximal runs of consecutive weeks, each as a week set, in ascending
// order (at most 26).
TDomaineDynArray DecomposerDomaineEnIntervalles(const TypeDomaine& ADomaine);

// The same three under the names the school model uses.
inline uint32_t SemaineDeRang(const TypeDomaine& ADomaine, int32_t ARang) {
  return NiemeSemaineDomaine(ADomaine, ARang);
}
inline void PremierIntervalle(const TypeDomaine& ADomaine, uint32_t& APremiere, uint32_t& ADerniere,
                              bool& AContinu) {
  PremierIntervalleDomaine(ADomaine, APremiere, ADerniere, AContinu);
}
inline void PremierIntervalle(const TypeDomaine& ADomaine, uint32_t& APremiere,
                              uint32_t& ADerniere) {
  PremierIntervalleDomaine(ADomaine, APremiere, ADerniere);
}
inline TDomaineDynArray DecouperEnIntervalles(const TypeDomaine& ADomaine) {
  return DecomposerDomaineEnIntervalles(ADomaine);
}

// Union and difference as the two-operand operations that the per-key week
// set maps take for their add and remove.
using TOperationDomaines = void (*)(const TypeDomaine& A, const TypeDomaine& B,
                                    TypeDomaine& AResultat);
inline void UnionDomaines(const TypeDomaine& A, const TypeDomaine& B, TypeDomaine& AResultat) {
  AResultat = A + B;
}
inline void DifferenceDomaines(const TypeDomaine& A, const TypeDomaine& B, TypeDomaine& AResultat) {
  AResultat = A - B;
}

// -1, 0 or 1 by the masked values: the set holding the latest week at which
// the two differ is the greater.
int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B);
// 0 when equal; otherwise by the earliest week at which they differ: -1 when
// A holds it, 1 when B does.
int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B);

}  // namespace tessaron
