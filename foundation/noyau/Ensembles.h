// Sorted sets: the value records that nearly every subsystem passes around
// (the records of a table that match a query, the courses of a resource, the
// members of a group). Elements are kept in ascending order without repeats,
// found by bisection and combined by linear merges.
//
// A set has the storage of a list (Listes.h): copies share the array and every
// writer first takes an array of its own; one element inserted into a full
// array grows it to 8, then by half. The results of merges are new sets whose
// array is allocated once with the largest size the result can have.
//
// When one operand is much smaller than the other, merges and searches step
// through the larger one by doubling jumps and bisection from the last place
// found instead of element by element; the results are the same.
#pragma once

#include "foundation/noyau/Listes.h"

namespace tessaron {

namespace detail {

// Merge and search kernels over sorted runs without repeats.
template <class T, class O>
struct TFusionsEnsemble {
  // Elements compared without branches (numbers, addresses).
  static constexpr bool Scalaire = std::is_arithmetic_v<T> || std::is_pointer_v<T>;
  // One side at least this many times larger is searched by jumps.
  static constexpr int64_t RapportSaut = 8;

  static bool Inf(const T& a, const T& b) { return O::Inferieur(a, b); }

  // First position of p[0..n) whose element is not below x.
  static int32_t BorneInf(const T* p, int32_t n, const T& x) {
    if (n <= 0) return 0;
    const T* b = p;
    while (n > 1) {
      int32_t h = n / 2;
      if constexpr (Scalaire) {
        // Both places the next step may read, fetched ahead.
        __builtin_prefetch(b + h / 2);
        __builtin_prefetch(b + h + h / 2);
      }
      b = Inf(b[h], x) ? b + h : b;
      n -= h;
    }
    return int32_t(b - p) + Inf(*b, x);
  }
  // First position of p[lo..n) whose element is not below x, found by jumps of
  // doubling length from lo then bisection.
  static int32_t Sauter(const T* p, int32_t lo, int32_t n, const T& x) {
    int32_t bas = lo, haut = lo;
    int64_t pas = 1;
    while (haut < n && Inf(p[haut], x)) {
      bas = haut + 1;
      haut = int32_t(std::min<int64_t>(int64_t(haut) + pas, n));
      pas <<= 1;
    }
    return bas + BorneInf(p + bas, haut - bas, x);
  }
  static T* Copier(const T* s, int32_t n, T* d) { return n > 0 ? std::copy(s, s + n, d) : d; }
  static bool Petit(int32_t na, int32_t nb) { return int64_t(na) * RapportSaut <= nb; }

  // Linear merge of a and b into d keeping the elements of a alone (GA), of b
  // alone (GB) and those of both (GC), in ascending order; returns the count.
  // Numbers are merged without branches, eight steps at a time, and a block
  // of eight elements of one side that all come before the other side's
  // current element is taken (or skipped) at once.
  template <bool GA, bool GB, bool GC>
  static int32_t Fusionner(const T* a, int32_t na, const T* b, int32_t nb, T* d) {
    T* d0 = d;
    int32_t i = 0, j = 0;
    if constexpr (Scalaire) {
      // Every store stays below the result's largest size: the stores made so
      // far never exceed the elements consumed.
      auto Pas = [&] {
        T x = a[i], y = b[j];
        bool xy = !Inf(y, x), yx = !Inf(x, y);
        *d = xy ? x : y;
        d += (xy & yx) ? GC : (xy ? GA : GB);
        i += xy;
        j += yx;
      };
      while (i < na && j < nb) {
        if (i + 8 <= na && j + 8 <= nb) {
          if (Inf(a[i + 7], b[j])) {
            if constexpr (GA) d = std::copy(a + i, a + i + 8, d);
            i += 8;
            continue;
          }
          if (Inf(b[j + 7], a[i])) {
            if constexpr (GB) d = std::copy(b + j, b + j + 8, d);
            j += 8;
            continue;
          }
          if constexpr (std::is_integral_v<T>) {
            // The same eight consecutive numbers on both sides.
            if (a[i] == b[j] && a[i + 7] == b[j + 7] && a[i + 7] - a[i] == 7) {
              if constexpr (GC) d = std::copy(a + i, a + i + 8, d);
              i += 8;
              j += 8;
              continue;
            }
          }
          for (int k = 0; k < 8; ++k) Pas();
          continue;
        }
        Pas();
      }
    } else {
      while (i < na && j < nb) {
        if (Inf(a[i], b[j])) {
          if constexpr (GA) *d++ = a[i];
          ++i;
        } else if (Inf(b[j], a[i])) {
          if constexpr (GB) *d++ = b[j];
          ++j;
        } else {
          if constexpr (GC) *d++ = a[i];
          ++i;
          ++j;
        }
      }
    }
    if constexpr (GA) d = Copier(a + i, na - i, d);
    if constexpr (GB) d = Copier(b + j, nb - j, d);
    return int32_t(d - d0);
  }

  // Union of a and b into d (room na + nb); returns the count.
  static int32_t Union(const T* a, int32_t na, const T* b, int32_t nb, T* d) {
    if (Petit(nb, na)) return UnionSauts(a, na, b, nb, d);
    if (Petit(na, nb)) return UnionSauts(b, nb, a, na, d);
    return Fusionner<true, true, true>(a, na, b, nb, d);
  }
  // Union of a large run g with a small one p.
  static int32_t UnionSauts(const T* g, int32_t ng, const T* p, int32_t np, T* d) {
    T* d0 = d;
    int32_t lo = 0;
    for (int32_t k = 0; k < np; ++k) {
      int32_t pos = Sauter(g, lo, ng, p[k]);
      d = Copier(g + lo, pos - lo, d);
      *d++ = p[k];
      lo = (pos < ng && !Inf(p[k], g[pos])) ? pos + 1 : pos;
    }
    d = Copier(g + lo, ng - lo, d);
    return int32_t(d - d0);
  }

  // Intersection into d (room max(na, nb)).
  static int32_t Intersection(const T* a, int32_t na, const T* b, int32_t nb, T* d) {
    if (Petit(na, nb)) return IntersectionSauts(b, nb, a, na, d);
    if (Petit(nb, na)) return IntersectionSauts(a, na, b, nb, d);
    return Fusionner<false, false, true>(a, na, b, nb, d);
  }
  static int32_t IntersectionSauts(const T* g, int32_t ng, const T* p, int32_t np, T* d) {
    T* d0 = d;
    int32_t lo = 0;
    for (int32_t k = 0; k < np && lo < ng; ++k) {
      lo = Sauter(g, lo, ng, p[k]);
      if (lo < ng && !Inf(p[k], g[lo])) *d++ = g[lo++];
    }
    return int32_t(d - d0);
  }

  // Elements of a absent from b, into d (room na).
  static int32_t Difference(const T* a, int32_t na, const T* b, int32_t nb, T* d) {
    T* d0 = d;
    int32_t i = 0, j = 0;
    if (Petit(na, nb)) {
      for (; i < na; ++i) {
        j = Sauter(b, j, nb, a[i]);
        if (j == nb || Inf(a[i], b[j])) *d++ = a[i];
      }
      return int32_t(d - d0);
    }
    if (Petit(nb, na)) {
      for (; j < nb; ++j) {
        int32_t pos = Sauter(a, i, na, b[j]);
        d = Copier(a + i, pos - i, d);
        i = (pos < na && !Inf(b[j], a[pos])) ? pos + 1 : pos;
      }
      d = Copier(a + i, na - i, d);
      return int32_t(d - d0);
    }
    return Fusionner<true, false, false>(a, na, b, nb, d);
  }

  // Elements in exactly one of a and b, into d (room na + nb).
  static int32_t DifferenceSymetrique(const T* a, int32_t na, const T* b, int32_t nb, T* d) {
    if (Petit(nb, na)) return DifferenceSymetriqueSauts(a, na, b, nb, d);
    if (Petit(na, nb)) return DifferenceSymetriqueSauts(b, nb, a, na, d);
    return Fusionner<true, true, false>(a, na, b, nb, d);
  }
  static int32_t DifferenceSymetriqueSauts(const T* g, int32_t ng, const T* p, int32_t np, T* d) {
    T* d0 = d;
    int32_t lo = 0;
    for (int32_t k = 0; k < np; ++k) {
      int32_t pos = Sauter(g, lo, ng, p[k]);
      d = Copier(g + lo, pos - lo, d);
      if (pos < ng && !Inf(p[k], g[pos])) {
        lo = pos + 1;
      } else {
        *d++ = p[k];
        lo = pos;
      }
    }
    d = Copier(g + lo, ng - lo, d);
    return int32_t(d - d0);
  }

  // Every element of a is in b.
  static bool Inclus(const T* a, int32_t na, const T* b, int32_t nb) {
    if (nb < na) return false;
    int32_t j = 0;
    for (int32_t i = 0; i < na; ++i) {
      j = Sauter(b, j, nb, a[i]);
      if (j == nb || Inf(a[i], b[j])) return false;
      ++j;
    }
    return true;
  }
  // Some element is in both.
  static bool SeCoupent(const T* a, int32_t na, const T* b, int32_t nb) {
    if (nb < na) {
      std::swap(a, b);
      std::swap(na, nb);
    }
    int32_t j = 0;
    for (int32_t i = 0; i < na && j < nb; ++i) {
      j = Sauter(b, j, nb, a[i]);
      if (j < nb && !Inf(a[i], b[j])) return true;
    }
    return false;
  }
};

}  // namespace detail

template <class T, class O = TOrdreDefaut<T>>
class TypeEnsemble : public detail::TBaseListe<T> {
  using Base = detail::TBaseListe<T>;
  using F = detail::TFusionsEnsemble<T, O>;
  using Base::FCount;
  using Base::FItems;

 public:
  using typename Base::TParam;
  // Filter callback: true for the elements to keep. Used when set.
  using TypeMethodeFiltre = std::function<bool(const T& X)>;

  // Inserts X at its place; false when it was already there (set unchanged).
  bool Add(TParam X) {
    if (FCount == 0 || F::Inf(FItems[FCount - 1], X)) {
      this->AjouterFin(X);
      return true;
    }
    int32_t p;
    if (Dichotomy(X, p, 0)) return false;
    this->InsererA(p, X);
    return true;
  }
  // The set becomes the union; returns the number of elements added.
  int32_t Add(const TypeEnsemble& AListe) {
    int32_t LAvant = FCount;
    *this = *this + AListe;
    return FCount - LAvant;
  }
  // Union with the set of the values.
  void Add(std::span<const T> AListe) { Add(DepuisValeurs(AListe)); }
  void Add(std::initializer_list<T> AListe) { Add(std::span<const T>(AListe)); }
  // Add (X) of each value in turn.
  void AddNotSorted(std::span<const T> AListe) {
    if (AListe.size() <= 16) {
      for (const T& v : AListe) Add(v);
      return;
    }
    // As many single insertions would: same elements, and the capacity they
    // would have grown the array to.
    TypeEnsemble LValeurs = DepuisValeurs(AListe);
    auto LUnion = TTableauDyn<T>::Allouer(FCount + LValeurs.FCount);
    int32_t n = F::Union(FItems.Donnees(), FCount, LValeurs.FItems.Donnees(), LValeurs.FCount,
                         LUnion.Ecriture());
    if (n == FCount) return;
    LUnion.Redimensionner(detail::CapacitePour(this->Capacity(), n), n);
    this->Remplacer(std::move(LUnion), n);
  }
  void AddNotSorted(std::initializer_list<T> AListe) { AddNotSorted(std::span<const T>(AListe)); }

  // Count := 0, capacity := exactly the number of values, then Add of each.
  void Assign(std::span<const T> AElements) {
    int32_t n = int32_t(AElements.size());
    auto LNouveau = TTableauDyn<T>::Allouer(n);
    this->Remplacer(std::move(LNouveau), Trier(AElements, LNouveau.Ecriture()));
  }
  void Assign(std::initializer_list<T> AElements) { Assign(std::span<const T>(AElements)); }

  // Removes X; true when it was there.
  bool Remove(TParam X) {
    int32_t p;
    if (FCount == 0 || !Dichotomy(X, p, 0)) return false;
    this->Delete(p);
    return true;
  }
  // The set becomes the difference; returns the number of elements removed.
  int32_t Remove(const TypeEnsemble& AListe) {
    int32_t LAvant = FCount;
    *this = *this - AListe;
    return LAvant - FCount;
  }
  void Remove(std::span<const T> AListe) { Remove(DepuisValeurs(AListe)); }
  void Remove(std::initializer_list<T> AListe) { Remove(std::span<const T>(AListe)); }

  // The set becomes the intersection.
  void Intersect(const TypeEnsemble& AListe) { *this = *this * AListe; }
  void Intersect(std::span<const T> AListe) { Intersect(DepuisValeurs(AListe)); }
  void Intersect(std::initializer_list<T> AListe) { Intersect(std::span<const T>(AListe)); }

  // Some element of AListe is in the set.
  bool Intersects(const TypeEnsemble& AListe) const {
    return F::SeCoupent(FItems.Donnees(), FCount, AListe.FItems.Donnees(), AListe.FCount);
  }
  // Some value is in the set (tested in the given order).
  bool Intersects(std::span<const T> AListe) const {
    for (const T& v : AListe)
      if (Contains(v)) return true;
    return false;
  }
  bool Intersects(std::initializer_list<T> AListe) const {
    return Intersects(std::span<const T>(AListe));
  }

  bool Contains(TParam X) const {
    int32_t p;
    return FCount > 0 && Dichotomy(X, p, 0);
  }
  bool FindPos(TParam X, int32_t& APos) const { return Dichotomy(X, APos, 0); }
  // Bisection over positions ABorneInf .. Count-1: true with X's position, or
  // false with the position where X would be inserted.
  bool Dichotomy(TParam X, int32_t& AOuInserer, int32_t ABorneInf = 0) const {
    int32_t lo = std::max(ABorneInf, 0);
    const T* p = FItems.Donnees();
    int32_t pos = lo + F::BorneInf(p + (lo < FCount ? lo : 0), FCount - lo, X);
    AOuInserer = pos;
    return pos < FCount && !F::Inf(X, p[pos]);
  }

  // Same count and value i equal to element i (values ascending, no repeats).
  bool IsEqual(std::span<const T> AListe) const {
    return int32_t(AListe.size()) == FCount &&
           (FCount == 0 || std::equal(AListe.begin(), AListe.end(), FItems.Donnees()));
  }
  bool IsEqual(std::initializer_list<T> AListe) const {
    return IsEqual(std::span<const T>(AListe));
  }

  // The elements, ascending, that AFiltre accepts (all without a filter).
  std::vector<T> GetItems(const TypeMethodeFiltre& AFiltre = {}) const {
    return GetItems(0, 0, AFiltre);
  }
  // The same over positions [ADebut, AApresFin).
  std::vector<T> GetItems(int32_t ADebut, int32_t AApresFin,
                          const TypeMethodeFiltre& AFiltre = {}) const {
    int32_t a = std::max(this->Debut(ADebut), 0);
    int32_t b = std::min(this->Fin(AApresFin), FCount);
    std::vector<T> r;
    if (b <= a) return r;
    const T* s = FItems.Donnees();
    if (!AFiltre) return std::vector<T>(s + a, s + b);
    for (int32_t i = a; i < b; ++i)
      if (AFiltre(s[i])) r.push_back(s[i]);
    return r;
  }
  // GetItems as a new set.
  TypeEnsemble Extract(const TypeMethodeFiltre& AFiltre = {}) const {
    return Extract(0, 0, AFiltre);
  }
  TypeEnsemble Extract(int32_t ADebut, int32_t AApresFin,
                       const TypeMethodeFiltre& AFiltre = {}) const {
    std::vector<T> LItems = GetItems(ADebut, AApresFin, AFiltre);
    TypeEnsemble r;
    int32_t n = int32_t(LItems.size());
    auto LNouveau = TTableauDyn<T>::Allouer(n);
    if (n > 0) std::move(LItems.begin(), LItems.end(), LNouveau.Ecriture());
    r.Remplacer(std::move(LNouveau), n);
    return r;
  }

  // Total order on sets: sets of different sizes compare by the difference of
  // their counts; sets of equal size by their first differing element (-1, 1);
  // equal sets give 0.
  static int32_t CompareTotal(const TypeEnsemble& AEns1, const TypeEnsemble& AEns2) {
    int32_t r = AEns1.FCount - AEns2.FCount;
    if (r != 0 || AEns1.FItems.MemeBloc(AEns2.FItems)) return r;
    const T* a = AEns1.FItems.Donnees();
    const T* b = AEns2.FItems.Donnees();
    for (int32_t i = 0; i < AEns1.FCount; ++i) {
      if (F::Inf(a[i], b[i])) return -1;
      if (F::Inf(b[i], a[i])) return 1;
    }
    return 0;
  }

  friend bool operator==(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return A1.FCount == A2.FCount &&
           (A1.FCount == 0 || A1.FItems.MemeBloc(A2.FItems) ||
            std::equal(A1.FItems.Donnees(), A1.FItems.Donnees() + A1.FCount, A2.FItems.Donnees()));
  }
  // A1 is a subset of A2.
  friend bool operator<=(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return F::Inclus(A1.FItems.Donnees(), A1.FCount, A2.FItems.Donnees(), A2.FCount);
  }
  // A1 has fewer elements than A2 and is a subset of it.
  friend bool operator<(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return A1.FCount < A2.FCount && A1 <= A2;
  }
  friend bool operator>=(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A2 <= A1; }
  friend bool operator>(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A2 < A1; }

  // Union.
  friend TypeEnsemble operator+(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(A1.FCount + A2.FCount, [&](T* d) {
      return F::Union(A1.FItems.Donnees(), A1.FCount, A2.FItems.Donnees(), A2.FCount, d);
    });
  }
  // Difference A1 - A2.
  friend TypeEnsemble operator-(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(A1.FCount, [&](T* d) {
      return F::Difference(A1.FItems.Donnees(), A1.FCount, A2.FItems.Donnees(), A2.FCount, d);
    });
  }
  // Intersection.
  friend TypeEnsemble operator*(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(std::max(A1.FCount, A2.FCount), [&](T* d) {
      return F::Intersection(A1.FItems.Donnees(), A1.FCount, A2.FItems.Donnees(), A2.FCount, d);
    });
  }
  // Symmetric difference (xor): the elements in exactly one of the two sets.
  friend TypeEnsemble operator^(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(A1.FCount + A2.FCount, [&](T* d) {
      return F::DifferenceSymetrique(A1.FItems.Donnees(), A1.FCount, A2.FItems.Donnees(), A2.FCount,
                                     d);
    });
  }

 private:
  // A new set whose array has ACapacite slots, filled by AFusion.
  template <class FFusion>
  static TypeEnsemble Fusion(int32_t ACapacite, const FFusion& AFusion) {
    TypeEnsemble r;
    auto LNouveau = TTableauDyn<T>::Allouer(ACapacite);
    int32_t n = ACapacite > 0 ? AFusion(LNouveau.Ecriture()) : 0;
    r.Remplacer(std::move(LNouveau), n);
    return r;
  }
  // Copies the values into d sorted without repeats; returns their count.
  static int32_t Trier(std::span<const T> AValeurs, T* d) {
    if (AValeurs.empty()) return 0;
    std::copy(AValeurs.begin(), AValeurs.end(), d);
    T* e = d + AValeurs.size();
    std::sort(d, e, [](const T& a, const T& b) { return O::Inferieur(a, b); });
    return int32_t(std::unique(d, e) - d);
  }
  // The set of the values.
  static TypeEnsemble DepuisValeurs(std::span<const T> AValeurs) {
    TypeEnsemble r;
    r.Assign(AValeurs);
    return r;
  }
};

// Sets of record numbers (unsigned: 4294967295 is the largest).
using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
// Sets of signed 32-bit numbers.
using TypeEnsembleInteger = TypeEnsemble<int32_t>;

}  // namespace tessaron
