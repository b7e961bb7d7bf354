// Reference-counted dynamic arrays, the storage of the value containers
// (lists, sorted sets, mapping records).
//
// A TTableauDyn<T> is one pointer to a heap block holding a reference count, a
// length and the slots. Copying it shares the block; writers call
// RendreUnique or Redimensionner first, which give the array a block of its own
// when the block is shared (copy on write). Counts are atomic so that copies of
// one value may be taken and dropped by several threads at once.
//
// Slots of trivially copyable types are not initialised when allocated: the
// containers only read the slots they wrote. Slots of other types are
// default-constructed.
#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace tessaron {

template <class T>
inline constexpr bool EstTrivial =
    std::is_trivially_copyable_v<T>&& std::is_trivially_destructible_v<T>;

template <class T>
class TTableauDyn {
  struct alignas(16) TEntete {
    std::atomic<int32_t> Compteur;
    int32_t Longueur;
  };
  static_assert(alignof(T) <= 16, "element alignment above 16 bytes");

 public:
  TTableauDyn() noexcept = default;
  TTableauDyn(const TTableauDyn& AAutre) noexcept : FDonnees(AAutre.FDonnees) {
    Acquerir(FDonnees);
  }
  TTableauDyn(TTableauDyn&& AAutre) noexcept : FDonnees(std::exchange(AAutre.FDonnees, nullptr)) {}
  TTableauDyn& operator=(const TTableauDyn& AAutre) noexcept {
    T* p = AAutre.FDonnees;
    if (p != FDonnees) {
      Acquerir(p);
      Relacher(FDonnees);
      FDonnees = p;
    }
    return *this;
  }
  TTableauDyn& operator=(TTableauDyn&& AAutre) noexcept {
    if (this != &AAutre) {
      Relacher(FDonnees);
      FDonnees = std::exchange(AAutre.FDonnees, nullptr);
    }
    return *this;
  }
  ~TTableauDyn() { Relacher(FDonnees); }

  // A new array of its own with ALongueur slots (none for 0).
  static TTableauDyn Allouer(int32_t ALongueur) {
    TTableauDyn r;
    r.FDonnees = Nouveau(ALongueur);
    return r;
  }

  int32_t Longueur() const noexcept { return FDonnees ? Entete(FDonnees)->Longueur : 0; }
  int32_t size() const noexcept { return Longueur(); }
  bool empty() const noexcept { return FDonnees == nullptr; }
  // True when no other value shares the block (or there is none).
  bool EstUnique() const noexcept {
    return !FDonnees || Entete(FDonnees)->Compteur.load(std::memory_order_acquire) == 1;
  }
  // True when both share the same block.
  bool MemeBloc(const TTableauDyn& AAutre) const noexcept { return FDonnees == AAutre.FDonnees; }

  const T* Donnees() const noexcept { return FDonnees; }
  // Writable slots: only once the array is its own (RendreUnique).
  T* Ecriture() noexcept {
    assert(EstUnique());
    return FDonnees;
  }
  const T& operator[](int32_t i) const noexcept { return FDonnees[i]; }
  const T* begin() const noexcept { return FDonnees; }
  const T* end() const noexcept { return FDonnees + Longueur(); }

  void Liberer() noexcept {
    Relacher(FDonnees);
    FDonnees = nullptr;
  }

  // Makes the array its own: a shared block is replaced by a copy of the same
  // length holding the first AGarder slots.
  void RendreUnique(int32_t AGarder) {
    if (FDonnees && !EstUnique()) Recopier(Longueur(), AGarder);
  }

  // Sets the length to ALongueur (0 releases the array) keeping the first
  // AGarder slots (AGarder <= both lengths); the array is its own afterwards.
  void Redimensionner(int32_t ALongueur, int32_t AGarder) {
    if (ALongueur <= 0) {
      Liberer();
      return;
    }
    if (FDonnees && ALongueur == Longueur()) {
      RendreUnique(AGarder);
      return;
    }
    if constexpr (EstTrivial<T>) {
      if (FDonnees && EstUnique()) {
        void* p = std::realloc(Entete(FDonnees), Octets(ALongueur));
        if (!p) throw std::bad_alloc();
        auto* e = static_cast<TEntete*>(p);
        e->Longueur = ALongueur;
        FDonnees = reinterpret_cast<T*>(e + 1);
        return;
      }
    }
    Recopier(ALongueur, AGarder);
  }

 private:
  static TEntete* Entete(T* p) noexcept { return reinterpret_cast<TEntete*>(p) - 1; }
  static size_t Octets(int32_t n) { return sizeof(TEntete) + size_t(n) * sizeof(T); }

  static T* Nouveau(int32_t n) {
    if (n <= 0) return nullptr;
    void* p = std::malloc(Octets(n));
    if (!p) throw std::bad_alloc();
    auto* e = static_cast<TEntete*>(p);
    new (&e->Compteur) std::atomic<int32_t>(1);
    e->Longueur = n;
    T* d = reinterpret_cast<T*>(e + 1);
    if constexpr (!EstTrivial<T>) {
      int32_t i = 0;
      try {
        for (; i < n; ++i) new (d + i) T();
      } catch (...) {
        std::destroy(d, d + i);
        std::free(p);
        throw;
      }
    }
    return d;
  }
  static void Acquerir(T* p) noexcept {
    if (p) Entete(p)->Compteur.fetch_add(1, std::memory_order_relaxed);
  }
  static void Relacher(T* p) noexcept {
    if (!p) return;
    TEntete* e = Entete(p);
    if (e->Compteur.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if constexpr (!EstTrivial<T>) std::destroy(p, p + e->Longueur);
    std::free(e);
  }

  // New block of ALongueur slots with the first AGarder copied (or moved when
  // the old block was this array's own).
  void Recopier(int32_t ALongueur, int32_t AGarder) {
    T* LNouveau = Nouveau(ALongueur);
    if (AGarder > 0) {
      if constexpr (EstTrivial<T>) {
        std::memcpy(static_cast<void*>(LNouveau), FDonnees, size_t(AGarder) * sizeof(T));
      } else if (EstUnique()) {
        std::move(FDonnees, FDonnees + AGarder, LNouveau);
      } else {
        try {
          std::copy(FDonnees, FDonnees + AGarder, LNouveau);
        } catch (...) {
          Relacher(LNouveau);
          throw;
        }
      }
    }
    Relacher(FDonnees);
    FDonnees = LNouveau;
  }

  T* FDonnees = nullptr;
};

}  // namespace tessaron
