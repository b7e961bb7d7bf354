// Per-week vectors: 52 counters, one per week 1..52, with operations on one
// week, on the weeks of a filter or on every week, and lists of such vectors.
//
// TVecteurSemaineCardinal counts in unsigned 32-bit numbers,
// TVecteurSemaineInteger in signed ones. Addition, subtraction and
// multiplication wrap around as 32-bit integers for both (computed unsigned);
// minimum, maximum and the comparisons follow the counter's own type. The
// counters are a flat array: no operation allocates but those that build a
// week set array. A week number given alone is not checked (callers pass
// 1..52; debug and sanitizer builds assert it).
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Listes.h"
#include "valeurs/Domaine.h"

namespace tessaron {

template <class V>
class _TEMPLATE_VECTEUR {
  static_assert(sizeof(V) == 4, "32-bit counters");

 public:
  enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

  _TEMPLATE_VECTEUR() { Vider(); }

  void Vider() { FTab.fill(V(0)); }

  V GetValeur(int32_t AIndice) const { return FTab[Case(AIndice)]; }
  void SetValeur(int32_t AIndice, V AValeur) { FTab[Case(AIndice)] = AValeur; }
  void SetValeurs(const TypeDomaineHebdomadaire& AIndices, V AValeur) {
    PourChaque(AIndices, [&](int32_t i) { FTab[i] = AValeur; });
  }
  void Incrementer(int32_t AIndice, V AValeur) {
    V& c = FTab[Case(AIndice)];
    c = Operer(opAjouter, c, AValeur);
  }
  void Decrementer(int32_t AIndice, V AValeur) {
    V& c = FTab[Case(AIndice)];
    c = Operer(opSoustraire, c, AValeur);
  }
  void Incrementer(const TypeDomaineHebdomadaire& AIndices, V AValeur) {
    PourChaque(AIndices, [&](int32_t i) { FTab[i] = Operer(opAjouter, FTab[i], AValeur); });
  }
  void Decrementer(const TypeDomaineHebdomadaire& AIndices, V AValeur) {
    PourChaque(AIndices, [&](int32_t i) { FTab[i] = Operer(opSoustraire, FTab[i], AValeur); });
  }

  void Ajouter(const _TEMPLATE_VECTEUR& ASource) { Combiner(opAjouter, ASource); }
  void Ajouter(const _TEMPLATE_VECTEUR& ASource, const TypeDomaineHebdomadaire& AIndices) {
    Combiner(opAjouter, ASource, AIndices);
  }
  void Soustraire(const _TEMPLATE_VECTEUR& ASource) { Combiner(opSoustraire, ASource); }
  void Soustraire(const _TEMPLATE_VECTEUR& ASource, const TypeDomaineHebdomadaire& AIndices) {
    Combiner(opSoustraire, ASource, AIndices);
  }
  void Multiplier(V AVal) {
    for (V& c : FTab) c = Operer(opMultiplier, c, AVal);
  }
  void GarderMin(const _TEMPLATE_VECTEUR& ASource) { Combiner(opMin, ASource); }
  void GarderMin(const _TEMPLATE_VECTEUR& ASource, const TypeDomaineHebdomadaire& AIndices) {
    Combiner(opMin, ASource, AIndices);
  }
  void GarderMin(V AVal) {
    for (V& c : FTab) c = Operer(opMin, c, AVal);
  }
  void GarderMin(V AVal, const TypeDomaineHebdomadaire& AIndices) {
    OpererScalaire(opMin, AVal, AIndices);
  }
  void GarderMax(const _TEMPLATE_VECTEUR& ASource) { Combiner(opMax, ASource); }
  void GarderMax(const _TEMPLATE_VECTEUR& ASource, const TypeDomaineHebdomadaire& AIndices) {
    Combiner(opMax, ASource, AIndices);
  }
  void GarderMax(V AVal) {
    for (V& c : FTab) c = Operer(opMax, c, AVal);
  }
  void GarderMax(V AVal, const TypeDomaineHebdomadaire& AIndices) {
    OpererScalaire(opMax, AVal, AIndices);
  }

  // From week AIndiceDebut on, in step with ASource[0], ASource[1]...: the
  // weeks of the filter take counter op ASource[i]; stops at week 52 or at
  // the end of ASource.
  void OpererVecteur(TypeOperation AOperation, std::span<const V> ASource,
                     const TypeDomaineHebdomadaire& AFiltreIndices, int32_t AIndiceDebut = 1) {
    uint64_t m = Masque(AFiltreIndices);
    int32_t w = AIndiceDebut < 1 ? 1 : AIndiceDebut;
    for (size_t i = size_t(w - AIndiceDebut); w <= 52 && i < ASource.size(); ++i, ++w)
      if ((m >> w) & 1) FTab[size_t(w - 1)] = Operer(AOperation, FTab[size_t(w - 1)], ASource[i]);
  }
  // The weeks of the filter take counter op ASource's counter of the same week.
  void OpererVecteur(TypeOperation AOperation, const _TEMPLATE_VECTEUR& ASource,
                     const TypeDomaineHebdomadaire& AFiltreIndices) {
    Combiner(AOperation, ASource, AFiltreIndices);
  }
  // The weeks of the filter from AIndiceDebut to 52 take counter op AValeur.
  void OpererScalaire(TypeOperation AOperation, V AValeur,
                      const TypeDomaineHebdomadaire& AFiltreIndices, int32_t AIndiceDebut = 1) {
    uint64_t m = Masque(AFiltreIndices);
    if (AIndiceDebut > 1) m &= ~((uint64_t(1) << (AIndiceDebut > 53 ? 53 : AIndiceDebut)) - 1);
    for (; m; m &= m - 1) {
      size_t i = size_t(std::countr_zero(m) - 1);
      FTab[i] = Operer(AOperation, FTab[i], AValeur);
    }
  }

  // The greatest counter of the filter's weeks; the smallest V when empty.
  V GetValeurMax(const TypeDomaineHebdomadaire& AIndices) const {
    V r = std::numeric_limits<V>::min();
    PourChaque(AIndices, [&](int32_t i) { r = FTab[i] > r ? FTab[i] : r; });
    return r;
  }
  // The smallest counter of the filter's weeks; the greatest V when empty.
  V GetValeurMin(const TypeDomaineHebdomadaire& AIndices) const {
    V r = std::numeric_limits<V>::max();
    PourChaque(AIndices, [&](int32_t i) { r = FTab[i] < r ? FTab[i] : r; });
    return r;
  }
  // Every week of the filter holds the same counter (AVal); 0 for an empty
  // filter.
  bool ValeurHomogene(const TypeDomaineHebdomadaire& AIndices, V& AVal) const {
    AVal = 0;
    uint64_t m = Masque(AIndices);
    if (!m) return true;
    AVal = FTab[size_t(std::countr_zero(m) - 1)];
    for (; m; m &= m - 1)
      if (FTab[size_t(std::countr_zero(m) - 1)] != AVal) return false;
    return true;
  }

  TypeDomaineHebdomadaire OuEstPlusGrand(V ASeuil) const {
    return Ou([&](int32_t i) { return FTab[i] > ASeuil; });
  }
  TypeDomaineHebdomadaire OuEstPlusPetit(V ASeuil) const {
    return Ou([&](int32_t i) { return FTab[i] < ASeuil; });
  }
  TypeDomaineHebdomadaire OuEstEgal(V AVal) const {
    return Ou([&](int32_t i) { return FTab[i] == AVal; });
  }
  TypeDomaineHebdomadaire OuEstPlusGrand(const _TEMPLATE_VECTEUR& ASeuils) const {
    return Ou([&](int32_t i) { return FTab[i] > ASeuils.FTab[i]; });
  }
  TypeDomaineHebdomadaire OuEstPlusPetit(const _TEMPLATE_VECTEUR& ASeuils) const {
    return Ou([&](int32_t i) { return FTab[i] < ASeuils.FTab[i]; });
  }

  friend bool operator==(const _TEMPLATE_VECTEUR&, const _TEMPLATE_VECTEUR&) = default;

 private:
  static size_t Case(int32_t AIndice) {
    assert(AIndice >= 1 && AIndice <= 52 && "week 1..52");
    return size_t(AIndice - 1);
  }
  // Weeks 1..52 of the filter as bits 1..52.
  static uint64_t Masque(const TypeDomaineHebdomadaire& AIndices) {
    uint64_t m = 0;
    std::memcpy(&m, AIndices.Octets(), TypeDomaineHebdomadaire::NombreOctets);
    return m & TypeDomaine::Masque;
  }
  template <class F>
  static void PourChaque(const TypeDomaineHebdomadaire& AIndices, const F& AFaire) {
    for (uint64_t m = Masque(AIndices); m; m &= m - 1) AFaire(int32_t(std::countr_zero(m) - 1));
  }
  template <class F>
  static TypeDomaineHebdomadaire Ou(const F& ATest) {
    uint64_t m = 0;
    for (int32_t i = 0; i < 52; ++i)
      if (ATest(i)) m |= uint64_t(1) << (i + 1);
    TypeDomaineHebdomadaire r;
    std::memcpy(r.Octets(), &m, TypeDomaineHebdomadaire::NombreOctets);
    return r;
  }
  static V Operer(TypeOperation AOperation, V a, V b) {
    switch (AOperation) {
      case opAjouter:
        return V(uint32_t(a) + uint32_t(b));
      case opSoustraire:
        return V(uint32_t(a) - uint32_t(b));
      case opMultiplier:
        return V(uint32_t(a) * uint32_t(b));
      case opMin:
        return b < a ? b : a;
      case opMax:
        return b > a ? b : a;
    }
    return a;
  }
  void Combiner(TypeOperation AOperation, const _TEMPLATE_VECTEUR& ASource) {
    for (size_t i = 0; i < 52; ++i) FTab[i] = Operer(AOperation, FTab[i], ASource.FTab[i]);
  }
  void Combiner(TypeOperation AOperation, const _TEMPLATE_VECTEUR& ASource,
                const TypeDomaineHebdomadaire& AIndices) {
    PourChaque(AIndices,
               [&](int32_t i) { FTab[i] = Operer(AOperation, FTab[i], ASource.FTab[i]); });
  }

  std::array<V, 52> FTab;  // weeks 1..52 at 0..51
};

using TVecteurSemaineCardinal = _TEMPLATE_VECTEUR<uint32_t>;
using TVecteurSemaineInteger = _TEMPLATE_VECTEUR<int32_t>;

// A fixed number of owned per-week vectors, with operations applied to each.
template <class V>
class _TEMPLATE_LISTE_VECTEURS {
 public:
  using TVecteur = _TEMPLATE_VECTEUR<V>;

  explicit _TEMPLATE_LISTE_VECTEURS(int32_t ANbVecteurs)
      : FVecteurs(size_t(ANbVecteurs < 0 ? 0 : ANbVecteurs)) {}

  int32_t NbVecteurs() const { return int32_t(FVecteurs.size()); }
  // Unchecked: 0 <= N < NbVecteurs.
  TVecteur& GetVecteur(int32_t N) {
    assert(N >= 0 && N < NbVecteurs());
    return FVecteurs[size_t(N)];
  }
  const TVecteur& GetVecteur(int32_t N) const {
    assert(N >= 0 && N < NbVecteurs());
    return FVecteurs[size_t(N)];
  }

  // Each vector with the one at the same position of ASource, which must
  // hold at least as many (ERangeError otherwise, nothing changed).
  void Ajouter(const _TEMPLATE_LISTE_VECTEURS& ASource) {
    Verifier(ASource);
    for (size_t i = 0; i < FVecteurs.size(); ++i) FVecteurs[i].Ajouter(ASource.FVecteurs[i]);
  }
  void Soustraire(const _TEMPLATE_LISTE_VECTEURS& ASource) {
    Verifier(ASource);
    for (size_t i = 0; i < FVecteurs.size(); ++i) FVecteurs[i].Soustraire(ASource.FVecteurs[i]);
  }
  void Ajouter(const TVecteur& ASource) {
    for (TVecteur& v : FVecteurs) v.Ajouter(ASource);
  }
  void Soustraire(const TVecteur& ASource) {
    for (TVecteur& v : FVecteurs) v.Soustraire(ASource);
  }
  void Vider() {
    for (TVecteur& v : FVecteurs) v.Vider();
  }
  void Incrementer(const TypeDomaineHebdomadaire& AIndices, V AValeur) {
    for (TVecteur& v : FVecteurs) v.Incrementer(AIndices, AValeur);
  }
  void Decrementer(const TypeDomaineHebdomadaire& AIndices, V AValeur) {
    for (TVecteur& v : FVecteurs) v.Decrementer(AIndices, AValeur);
  }
  void Multiplier(V AVal) {
    for (TVecteur& v : FVecteurs) v.Multiplier(AVal);
  }

 private:
  void Verifier(const _TEMPLATE_LISTE_VECTEURS& ASource) const {
    if (ASource.FVecteurs.size() < FVecteurs.size()) ErreurVerificationEtendue();
  }

  std::vector<TVecteur> FVecteurs;
};

using TVecteursSemaineCardinal = _TEMPLATE_LISTE_VECTEURS<uint32_t>;
using TListeVecteursSemaineInteger = _TEMPLATE_LISTE_VECTEURS<int32_t>;

}  // namespace tessaron
