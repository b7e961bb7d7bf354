// Lists: ordered collections of plain values passed around as small value
// records (a count and a shared array) rather than as heap objects: lists of
// record numbers, of object references, of texts.
//
// Copying a list shares its array; every operation that writes first gives the
// list an array of its own, so a change made through one copy is never seen
// through another, and iterators see the items as they were when created.
// Capacity grows to 8, then by half (8, 12, 18, 27 ...). A negative position
// counts from the end; an exclusive end of 0 means the end of the list. Only
// the indexed read and SetItem check their position; every other operation
// expects a valid one from its caller.
//
// The sorted sets (Ensembles.h) share the storage and the iterators.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TableauDyn.h"

namespace tessaron {

class TObjetInterfacable;

using TCardinalDynArray = std::vector<uint32_t>;
using TIntegerDynArray = std::vector<int32_t>;
using TByteDynArray = std::vector<uint8_t>;
using TStringDynArray = std::vector<UString>;
using TObjectDynArray = std::vector<TObjetInterfacable*>;

// Default order of the elements of lists and sets: numbers by value, texts by
// ordinal comparison of their UTF-16 code units ("B" < "a"), object references
// by address as a signed number.
template <class T>
struct TOrdreDefaut {
  static bool Inferieur(const T& a, const T& b) { return a < b; }
  static int32_t Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};
template <class T>
struct TOrdreDefaut<T*> {
  static bool Inferieur(T* a, T* b) {
    return reinterpret_cast<intptr_t>(a) < reinterpret_cast<intptr_t>(b);
  }
  static int32_t Comparer(T* a, T* b) { return Inferieur(a, b) ? -1 : (Inferieur(b, a) ? 1 : 0); }
};
template <>
struct TOrdreDefaut<UString> {
  static bool Inferieur(const UString& a, const UString& b) { return a < b; }
  static int32_t Comparer(const UString& a, const UString& b) {
    int c = a.compare(b);
    return (c > 0) - (c < 0);
  }
};

// Raises ERangeError "Erreur de vérification d'étendue" (indexed reads).
[[noreturn]] void ErreurVerificationEtendue();

namespace detail {

struct TFinIteration {};

// Capacity after growing a full array of ACapacite slots by one item.
inline int32_t CapaciteSuivante(int32_t ACapacite) {
  if (ACapacite < 8) return 8;
  int64_t c = int64_t(ACapacite) + ACapacite / 2;
  return c > INT32_MAX ? INT32_MAX : int32_t(c);
}
// Capacity reached from ACapacite by appending items one by one until ABesoin
// items are held.
inline int32_t CapacitePour(int32_t ACapacite, int32_t ABesoin) {
  int32_t c = ACapacite;
  while (c < ABesoin) c = CapaciteSuivante(c);
  return c;
}

// Quicksort of d[lo..hi] in place: middle pivot followed by its position,
// Hoare partition. Equal items end in the order this exact procedure gives,
// which callers may observe. The smaller side is sorted first by recursion and
// the larger one by the loop (the two sides are disjoint, so the result is the
// same in either order and the stack stays logarithmic). ABorne keeps the
// scans inside the range for a comparison callback that is not consistent.
template <class T, class FCmp>
void TriRapideElements(T* d, int32_t lo, int32_t hi, const FCmp& ACmp, bool ABorne) {
  while (lo < hi) {
    int32_t i = lo, j = hi, p = (lo + hi) / 2;
    do {
      if constexpr (EstTrivial<T>) {
        const T LPivot = d[p];  // the pivot's value stays at p throughout
        if (ABorne) {
          while (i < hi && ACmp(d[i], LPivot) < 0) ++i;
          while (j > lo && ACmp(d[j], LPivot) > 0) --j;
        } else {
          while (ACmp(d[i], LPivot) < 0) ++i;
          while (ACmp(d[j], LPivot) > 0) --j;
        }
      } else {
        if (ABorne) {
          while (i < hi && ACmp(d[i], d[p]) < 0) ++i;
          while (j > lo && ACmp(d[j], d[p]) > 0) --j;
        } else {
          while (ACmp(d[i], d[p]) < 0) ++i;
          while (ACmp(d[j], d[p]) > 0) --j;
        }
      }
      if (i <= j) {
        if (i != j) std::swap(d[i], d[j]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j) TriRapideElements(d, lo, j, ACmp, ABorne);
      lo = i;
    } else {
      if (i < hi) TriRapideElements(d, i, hi, ACmp, ABorne);
      hi = j;
    }
  }
}

// The same procedure over positions d[lo..hi] into AItems (which do not move).
template <class T, class FCmp>
void TriRapidePositions(int32_t* d, const T* AItems, int32_t lo, int32_t hi, const FCmp& ACmp,
                        bool ABorne) {
  while (lo < hi) {
    int32_t i = lo, j = hi;
    const T& LPivot = AItems[d[(lo + hi) / 2]];
    do {
      if (ABorne) {
        while (i < hi && ACmp(AItems[d[i]], LPivot) < 0) ++i;
        while (j > lo && ACmp(AItems[d[j]], LPivot) > 0) --j;
      } else {
        while (ACmp(AItems[d[i]], LPivot) < 0) ++i;
        while (ACmp(AItems[d[j]], LPivot) > 0) --j;
      }
      if (i <= j) {
        std::swap(d[i], d[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j) TriRapidePositions(d, AItems, lo, j, ACmp, ABorne);
      lo = i;
    } else {
      if (i < hi) TriRapidePositions(d, AItems, i, hi, ACmp, ABorne);
      hi = j;
    }
  }
}

// Count and shared array, iterators, reads and removals common to lists and
// sorted sets.
template <class T>
class TBaseListe {
 public:
  using TypeElement = T;
  // How elements are taken by searches: by value when trivially copyable.
  using TParam = std::conditional_t<EstTrivial<T>, T, const T&>;

  // Forward iterator over the items present when it was created. MoveNext does
  // not move; Current reads the item and advances.
  class TIterateurFwd {
   public:
    TIterateurFwd(const TTableauDyn<T>& AItems, int32_t ACount)
        : FItems(AItems), FLimIndex(ACount), FIndexCourant(0) {}
    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    const T& Current() { return FItems[FIndexCourant++]; }
    // C++ iteration (range for).
    TIterateurFwd begin() const { return *this; }
    TFinIteration end() const { return {}; }
    bool operator!=(TFinIteration) const { return FIndexCourant != FLimIndex; }
    const T& operator*() const { return FItems[FIndexCourant]; }
    TIterateurFwd& operator++() {
      ++FIndexCourant;
      return *this;
    }

   private:
    TTableauDyn<T> FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant;
  };

  // Reverse iterator: MoveNext steps back and answers false at the start;
  // Current reads the item under the cursor.
  class TIterateurRev {
   public:
    TIterateurRev(const TTableauDyn<T>& AItems, int32_t ACount)
        : FItems(AItems), FIndexCourant(ACount) {}
    TIterateurRev GetEnumerator() const { return *this; }
    bool MoveNext() {
      if (FIndexCourant == 0) return false;
      --FIndexCourant;
      return true;
    }
    const T& Current() const { return FItems[FIndexCourant]; }

    struct TCurseur {
      const TTableauDyn<T>* FItems;
      int32_t FIndex;
      bool operator!=(TFinIteration) const { return FIndex != 0; }
      const T& operator*() const { return (*FItems)[FIndex - 1]; }
      TCurseur& operator++() {
        --FIndex;
        return *this;
      }
    };
    TCurseur begin() const { return {&FItems, FIndexCourant}; }
    TFinIteration end() const { return {}; }

   private:
    TTableauDyn<T> FItems;
    int32_t FIndexCourant;
  };

  // Count := 0 and the array released.
  void Init() {
    FCount = 0;
    FItems.Liberer();
  }
  // Count := 0; capacity and array kept.
  void Clear() { FCount = 0; }
  int32_t Count() const { return FCount; }
  // Length of the array (slots in use and spare).
  int32_t Capacity() const { return FItems.Longueur(); }

  // Removes the item at APos (negative: from the end) and returns it; an
  // object reference is returned, never freed.
  T Delete(int32_t APos) {
    int32_t p = Debut(APos);
    assert(p >= 0 && p < FCount);
    T* d = Ecrire();
    T r = std::move(d[p]);
    std::move(d + p + 1, d + FCount, d + p);
    --FCount;
    if constexpr (!EstTrivial<T>) d[FCount] = T();
    return r;
  }
  // Removes the items of [ADebut, AApresFin); nothing when that range is empty.
  void Delete(int32_t ADebut, int32_t AApresFin) {
    int32_t a = std::max(Debut(ADebut), 0);
    int32_t b = std::min(Fin(AApresFin), FCount);
    if (b <= a) return;
    T* d = Ecrire();
    std::move(d + b, d + FCount, d + a);
    int32_t n = b - a;
    if constexpr (!EstTrivial<T>) std::fill(d + FCount - n, d + FCount, T());
    FCount -= n;
  }

  // A copy of the items in use.
  std::vector<T> Items() const {
    const T* p = FItems.Donnees();
    return p ? std::vector<T>(p, p + FCount) : std::vector<T>();
  }
  // Trims the capacity to the count and returns the array itself, shared, for
  // reading only.
  TTableauDyn<T> _ItemsByRef() {
    if (Capacity() != FCount) FItems.Redimensionner(FCount, FCount);
    return FItems;
  }
  // Unchecked read.
  const T& GetVal(int32_t N) const {
    assert(N >= 0 && N < FCount);
    return FItems[N];
  }
  // Checked read; a negative N counts from the end. Raises ERangeError.
  const T& operator[](int32_t N) const {
    int32_t n = N < 0 ? N + FCount : N;
    if (uint32_t(n) >= uint32_t(FCount)) ErreurVerificationEtendue();
    return FItems[n];
  }
  // Capacity := exactly ALength; items above it are dropped.
  void Grow(int32_t ALength) {
    ALength = std::max(ALength, 0);
    int32_t LGarder = std::min(FCount, ALength);
    FItems.Redimensionner(ALength, LGarder);
    FCount = LGarder;
  }

  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }
  TIterateurFwd begin() const { return GetEnumerator(); }
  TFinIteration end() const { return {}; }

 protected:
  // Start rule: a negative position counts from the end.
  int32_t Debut(int32_t APos) const { return APos < 0 ? APos + FCount : APos; }
  // End rule: negative counts from the end, 0 is the end of the list.
  int32_t Fin(int32_t AApresFin) const { return AApresFin <= 0 ? AApresFin + FCount : AApresFin; }

  // The array made its own, ready for writing.
  T* Ecrire() {
    FItems.RendreUnique(FCount);
    return FItems.Ecriture();
  }
  // Room for one more item at FCount (growth rule), the array its own.
  T* PreparerAjout() {
    if (FCount == Capacity())
      FItems.Redimensionner(CapaciteSuivante(FCount), FCount);
    else
      FItems.RendreUnique(FCount);
    return FItems.Ecriture();
  }
  void AjouterFin(T X) {
    T* d = PreparerAjout();
    d[FCount] = std::move(X);
    ++FCount;
  }
  void InsererA(int32_t APos, T X) {
    T* d = PreparerAjout();
    std::move_backward(d + APos, d + FCount, d + FCount + 1);
    d[APos] = std::move(X);
    ++FCount;
  }
  // Room for AAjout more items at FCount, growing by the growth rule as
  // appending them one by one would.
  T* PreparerAjouts(int32_t AAjout) {
    int32_t LBesoin = FCount + AAjout;
    if (LBesoin > Capacity())
      FItems.Redimensionner(CapacitePour(Capacity(), LBesoin), FCount);
    else
      FItems.RendreUnique(FCount);
    return FItems.Ecriture();
  }
  // True when the values lie inside this list's own array.
  bool Chevauche(std::span<const T> AValeurs) const {
    const T* p = FItems.Donnees();
    if (!p || AValeurs.empty()) return false;
    std::less<const T*> inf;
    return !inf(AValeurs.data(), p) && inf(AValeurs.data(), p + FItems.Longueur());
  }
  // Replaces count and array.
  void Remplacer(TTableauDyn<T>&& AItems, int32_t ACount) {
    FItems = std::move(AItems);
    FCount = ACount;
  }

  int32_t FCount = 0;
  TTableauDyn<T> FItems;
};

}  // namespace detail

template <class T, class O = TOrdreDefaut<T>>
class TypeListe : public detail::TBaseListe<T> {
  using Base = detail::TBaseListe<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using typename Base::TParam;
  // Comparison callback: negative when X sorts before Y, 0 when equal,
  // positive after. Used when set.
  using TypeMethodeComparaisonListe = std::function<int32_t(const T& X, const T& Y)>;

  // Adds X at the end.
  void Append(T X) { this->AjouterFin(std::move(X)); }
  // Appends the values (or the other list's items) in order.
  void Append(std::span<const T> AListe) {
    if (AListe.empty()) return;
    if (this->Chevauche(AListe)) {
      std::vector<T> LCopie(AListe.begin(), AListe.end());
      Append(std::span<const T>(LCopie));
      return;
    }
    T* d = this->PreparerAjouts(int32_t(AListe.size()));
    std::copy(AListe.begin(), AListe.end(), d + FCount);
    FCount += int32_t(AListe.size());
  }
  void Append(std::initializer_list<T> AListe) { Append(std::span<const T>(AListe)); }
  void Append(const TypeListe& AListe) {
    TTableauDyn<T> LSource = AListe.FItems;  // keeps the items while this list grows
    Append(std::span<const T>(LSource.Donnees(), size_t(AListe.FCount)));
  }

  // Appends, in ascending order, every value that the list does not already
  // hold. The list's own items, their order and repeats are untouched; a new
  // value given twice is appended twice.
  void AddNoDup(std::span<const T> AListe) {
    std::vector<T> LTriee = this->Items();
    std::vector<T> LValeurs(AListe.begin(), AListe.end());
    auto inf = [](const T& a, const T& b) { return O::Inferieur(a, b); };
    std::sort(LTriee.begin(), LTriee.end(), inf);
    std::sort(LValeurs.begin(), LValeurs.end(), inf);
    size_t c = 0;
    for (const T& v : LValeurs) {
      while (c < LTriee.size() && O::Inferieur(LTriee[c], v)) ++c;
      if (c == LTriee.size() || !(LTriee[c] == v)) Append(v);
    }
  }
  void AddNoDup(std::initializer_list<T> AListe) { AddNoDup(std::span<const T>(AListe)); }

  // Inserts X at APos (negative: from the end); APos = Count appends.
  void Insert(int32_t APos, T X) { this->InsererA(this->Debut(APos), std::move(X)); }
  // Inserts the values at APos keeping their order; a short capacity becomes
  // exactly what they need.
  void Insert(int32_t APos, std::span<const T> AListe) {
    if (AListe.empty()) return;
    if (this->Chevauche(AListe)) {
      std::vector<T> LCopie(AListe.begin(), AListe.end());
      Insert(APos, std::span<const T>(LCopie));
      return;
    }
    int32_t p = this->Debut(APos);
    int32_t n = int32_t(AListe.size());
    if (FCount + n > this->Capacity())
      FItems.Redimensionner(FCount + n, FCount);
    else
      FItems.RendreUnique(FCount);
    T* d = FItems.Ecriture();
    std::move_backward(d + p, d + FCount, d + FCount + n);
    std::copy(AListe.begin(), AListe.end(), d + p);
    FCount += n;
  }
  void Insert(int32_t APos, std::initializer_list<T> AListe) {
    Insert(APos, std::span<const T>(AListe));
  }
  void Insert(int32_t APos, const TypeListe& AListe) {
    TTableauDyn<T> LSource = AListe.FItems;
    Insert(APos, std::span<const T>(LSource.Donnees(), size_t(AListe.FCount)));
  }

  // Moves the item at APos1 to APos2 (positions taken as given); the items
  // between shift by one toward APos1.
  void MovePos(int32_t APos1, int32_t APos2) {
    if (APos1 == APos2) return;
    T* d = this->Ecrire();
    T LItem = std::move(d[APos1]);
    if (APos1 < APos2)
      std::move(d + APos1 + 1, d + APos2 + 1, d + APos1);
    else
      std::move_backward(d + APos2, d + APos1, d + APos1 + 1);
    d[APos2] = std::move(LItem);
  }

  using Base::Delete;
  // Removes the items at the given ascending positions; the list is rebuilt
  // from the items kept.
  void Delete(std::span<const int32_t> AIndex) {
    size_t c = 0;
    int32_t LGardes = 0;
    for (int32_t i = 0; i < FCount; ++i) {
      if (c < AIndex.size() && AIndex[c] == i)
        ++c;
      else
        ++LGardes;
    }
    auto LNouveau = TTableauDyn<T>::Allouer(detail::CapacitePour(0, LGardes));
    T* d = LNouveau.Ecriture();
    const T* s = FItems.Donnees();
    c = 0;
    int32_t k = 0;
    for (int32_t i = 0; i < FCount; ++i) {
      if (c < AIndex.size() && AIndex[c] == i)
        ++c;
      else
        d[k++] = s[i];
    }
    this->Remplacer(std::move(LNouveau), LGardes);
  }
  void Delete(std::initializer_list<int32_t> AIndex) { Delete(std::span<const int32_t>(AIndex)); }

  // Removes the first occurrence of X (the last with AFromEnd) and returns its
  // former position, or a negative number when X is absent.
  int32_t RemoveOnce(TParam X, bool AFromEnd = false) {
    int32_t p = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
    if (p >= 0) Delete(p);
    return p;
  }
  // RemoveOnce of each value in turn.
  void RemoveEvery(std::span<const T> AListe, bool AFromEnd = false) {
    std::vector<T> LValeurs;
    if (this->Chevauche(AListe)) {
      LValeurs.assign(AListe.begin(), AListe.end());
      AListe = LValeurs;
    }
    for (const T& v : AListe) RemoveOnce(v, AFromEnd);
  }
  void RemoveEvery(std::initializer_list<T> AListe, bool AFromEnd = false) {
    RemoveEvery(std::span<const T>(AListe), AFromEnd);
  }
  // Removes every occurrence of X and returns how many went; the list is
  // rebuilt (capacity from the growth rule).
  int32_t RemoveAll(TParam X) {
    const T* s = FItems.Donnees();
    int32_t LGardes = 0;
    for (int32_t i = 0; i < FCount; ++i)
      if (!(s[i] == X)) ++LGardes;
    int32_t LRetires = FCount - LGardes;
    auto LNouveau = TTableauDyn<T>::Allouer(detail::CapacitePour(0, LGardes));
    T* d = LNouveau.Ecriture();
    int32_t k = 0;
    for (int32_t i = 0; i < FCount; ++i)
      if (!(s[i] == X)) d[k++] = s[i];
    this->Remplacer(std::move(LNouveau), LGardes);
    return LRetires;
  }

  // The array released, then the values appended.
  void Assign(std::span<const T> AListe) {
    int32_t n = int32_t(AListe.size());
    auto LNouveau = TTableauDyn<T>::Allouer(detail::CapacitePour(0, n));
    std::copy(AListe.begin(), AListe.end(), LNouveau.Ecriture());
    this->Remplacer(std::move(LNouveau), n);
  }
  void Assign(std::initializer_list<T> AListe) { Assign(std::span<const T>(AListe)); }
  // Count and a full copy of the other list's array (capacity included).
  void Assign(const TypeListe& AListe) {
    auto LNouveau = TTableauDyn<T>::Allouer(AListe.Capacity());
    if (AListe.FCount > 0)
      std::copy(AListe.FItems.Donnees(), AListe.FItems.Donnees() + AListe.FCount,
                LNouveau.Ecriture());
    this->Remplacer(std::move(LNouveau), AListe.FCount);
  }

  // Checked write (a negative N counts from the end); raises ERangeError as
  // the indexed read does.
  void SetItem(int32_t N, T X) {
    int32_t n = N < 0 ? N + FCount : N;
    if (uint32_t(n) >= uint32_t(FCount)) ErreurVerificationEtendue();
    this->Ecrire()[n] = std::move(X);
  }
  // Capacity and count become ACount (a negative one 0); new items are the
  // default value T().
  void SetCount(int32_t ACount) {
    ACount = std::max(ACount, 0);
    int32_t LGarder = std::min(FCount, ACount);
    FItems.Redimensionner(ACount, LGarder);
    if (ACount > LGarder) std::fill(FItems.Ecriture() + LGarder, FItems.Ecriture() + ACount, T());
    FCount = ACount;
  }

  bool Contains(TParam X) const { return IndexOf(X, 0) >= 0; }
  bool Find(TParam X, int32_t& AIndex) const {
    AIndex = IndexOf(X, 0);
    return AIndex >= 0;
  }
  // First position from ADebut holding X; -(Count + 1) when absent.
  int32_t IndexOf(TParam X, int32_t ADebut = 0) const {
    int32_t d = std::max(this->Debut(ADebut), 0);
    const T* s = FItems.Donnees();
    if (d < FCount) {
      const T* p = std::find(s + d, s + FCount, X);
      if (p != s + FCount) return int32_t(p - s);
    }
    return ~FCount;
  }
  // Last position below AApresFin (0: the whole list) holding X;
  // -(Count + 1) when absent.
  int32_t LastIndexOf(TParam X, int32_t AApresFin = 0) const {
    int32_t e = std::min(this->Fin(AApresFin), FCount);
    const T* s = FItems.Donnees();
    for (int32_t i = e - 1; i >= 0; --i)
      if (s[i] == X) return i;
    return ~FCount;
  }

  // Same count and equal items in the same order.
  bool IsEqual(std::span<const T> AListe) const {
    return int32_t(AListe.size()) == FCount &&
           (FCount == 0 || std::equal(AListe.begin(), AListe.end(), FItems.Donnees()));
  }
  bool IsEqual(std::initializer_list<T> AListe) const {
    return IsEqual(std::span<const T>(AListe));
  }
  friend bool operator==(const TypeListe& A, const TypeListe& B) {
    return A.IsEqual(std::span<const T>(B.FItems.Donnees(), size_t(B.FCount)));
  }
  // The items of A then those of B; capacity exactly the sum of the counts.
  friend TypeListe operator+(const TypeListe& A, const TypeListe& B) {
    TypeListe r;
    int32_t n = A.FCount + B.FCount;
    auto LNouveau = TTableauDyn<T>::Allouer(n);
    if (n > 0) {
      T* d = LNouveau.Ecriture();
      if (A.FCount) d = std::copy(A.FItems.Donnees(), A.FItems.Donnees() + A.FCount, d);
      if (B.FCount) std::copy(B.FItems.Donnees(), B.FItems.Donnees() + B.FCount, d);
    }
    r.Remplacer(std::move(LNouveau), n);
    return r;
  }

  // Sorts in place with AComp when set, else by the default order. Not stable.
  void SortInPlace(const TypeMethodeComparaisonListe& AComp = {}) {
    if (FCount <= 1) return;
    T* d = this->Ecrire();
    if (AComp)
      detail::TriRapideElements(d, 0, FCount - 1, AComp, true);
    else
      detail::TriRapideElements(d, 0, FCount - 1, ComparerDefaut, false);
  }
  // The permutation that sorts the list (positions in sorted order); the list
  // is unchanged.
  std::vector<int32_t> GetSort(const TypeMethodeComparaisonListe& AComp = {}) const {
    std::vector<int32_t> r(size_t(std::max(FCount, 0)));
    for (int32_t i = 0; i < FCount; ++i) r[size_t(i)] = i;
    if (FCount > 1) {
      if (AComp)
        detail::TriRapidePositions(r.data(), FItems.Donnees(), 0, FCount - 1, AComp, true);
      else
        detail::TriRapidePositions(r.data(), FItems.Donnees(), 0, FCount - 1, ComparerDefaut,
                                   false);
    }
    return r;
  }
  // Rebuilds the list as the items at the given positions, in that order.
  void ApplyIndex(std::span<const int32_t> AIndex) {
    int32_t n = int32_t(AIndex.size());
    auto LNouveau = TTableauDyn<T>::Allouer(detail::CapacitePour(0, n));
    T* d = LNouveau.Ecriture();
    const T* s = FItems.Donnees();
    for (int32_t k = 0; k < n; ++k) {
      assert(AIndex[size_t(k)] >= 0 && AIndex[size_t(k)] < FCount);
      d[k] = s[AIndex[size_t(k)]];
    }
    this->Remplacer(std::move(LNouveau), n);
  }

  // Items := a copy of ASource; capacity its length.
  void SetItems(std::span<const T> ASource) {
    int32_t n = int32_t(ASource.size());
    auto LNouveau = TTableauDyn<T>::Allouer(n);
    std::copy(ASource.begin(), ASource.end(), LNouveau.Ecriture());
    this->Remplacer(std::move(LNouveau), n);
  }

 private:
  static constexpr auto ComparerDefaut = [](const T& a, const T& b) { return O::Comparer(a, b); };
};

// Record numbers and other unsigned 32-bit values.
using TypeListeCardinal = TypeListe<uint32_t>;
// Signed 32-bit values, in signed order.
using TypeListeInteger = TypeListe<int32_t>;
// Object references, not owned; ordered by address.
using TypeListeObjet = TypeListe<TObjetInterfacable*>;
// Texts, ordered by code units.
using TypeListeString = TypeListe<UString>;

// New dynamic arrays holding copies of the given values.
inline TCardinalDynArray CreerTableauCardinal(std::span<const uint32_t> AValeurs) {
  return TCardinalDynArray(AValeurs.begin(), AValeurs.end());
}
inline TCardinalDynArray CreerTableauCardinal(std::initializer_list<uint32_t> AValeurs) {
  return TCardinalDynArray(AValeurs);
}
inline TIntegerDynArray CreerTableauInteger(std::span<const int32_t> AValeurs) {
  return TIntegerDynArray(AValeurs.begin(), AValeurs.end());
}
inline TIntegerDynArray CreerTableauInteger(std::initializer_list<int32_t> AValeurs) {
  return TIntegerDynArray(AValeurs);
}
inline TByteDynArray CreerTableauByte(std::span<const uint8_t> AValeurs) {
  return TByteDynArray(AValeurs.begin(), AValeurs.end());
}
inline TByteDynArray CreerTableauByte(std::initializer_list<uint8_t> AValeurs) {
  return TByteDynArray(AValeurs);
}

}  // namespace tessaron
