// Large blocks of memory that the kernel may back with huge pages.
//
// A table read whole from its file fills tens of megabytes of fresh memory:
// article blocks, index arrays, the scratch of a sort. Touched 4 KB page by
// 4 KB page, each page costs a fault, and on a virtual machine the faults can
// cost more than the reading itself. A block of at least
// KTailleMemoireGrande bytes is therefore mapped on its own, aligned on a
// huge page and marked for huge pages (where the system does not give them,
// it stays ordinary memory). Smaller blocks come from the heap.
//
// The memory is zeroed. Any thread may allocate and free; a block is freed
// with the size it was allocated with.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace tessaron {

// From this size on a block is mapped on its own (one huge page).
inline constexpr size_t KTailleMemoireGrande = size_t(2) << 20;

// ATaille zeroed bytes aligned on 64 bytes; raises std::bad_alloc.
void* AllouerMemoireGrande(size_t ATaille);
// Frees a block of AllouerMemoireGrande given its size (nothing for null).
void LibererMemoireGrande(void* AMemoire, size_t ATaille) noexcept;
// Faults in, on several threads, the pages of a block of AllouerMemoireGrande
// that is about to be filled whole (before anything is written in it): the
// kernel then clears them there, not on the thread that fills the block,
// which on a virtual machine costs more than the filling itself. The block
// stays zeroed. Nothing below two huge pages, where one thread is as fast.
void PeuplerMemoireGrande(void* AMemoire, size_t ATaille);
// Zeroes ATaille bytes, on several threads from two huge pages on.
void EffacerMemoireGrande(void* AMemoire, size_t ATaille);
// Marks for huge pages the huge pages lying wholly inside a large buffer
// allocated elsewhere (a byte vector's reserved room), before its pages are
// first touched. Only a hint; nothing below KTailleMemoireGrande.
void ConseillerPagesGrandes(void* AMemoire, size_t ATaille) noexcept;

// A standard allocator over those blocks, for the arrays that a bulk load
// fills (their elements start zeroed, then are constructed as usual).
template <class T>
struct TAllocateurMemoireGrande {
  using value_type = T;
  static_assert(alignof(T) <= 64, "alignment above that of the blocks");

  TAllocateurMemoireGrande() noexcept = default;
  template <class U>
  TAllocateurMemoireGrande(const TAllocateurMemoireGrande<U>&) noexcept {}

  T* allocate(size_t ANombre) {
    if (ANombre > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllouerMemoireGrande(ANombre * sizeof(T)));
  }
  void deallocate(T* AMemoire, size_t ANombre) noexcept {
    LibererMemoireGrande(AMemoire, ANombre * sizeof(T));
  }

  template <class U>
  bool operator==(const TAllocateurMemoireGrande<U>&) const noexcept {
    return true;
  }
};

// The same blocks for arrays whose every element is written before it is
// read: an element made without a value is default-initialised (a trivial
// one is not written), so that sizing an array does not touch its pages on
// the thread that sizes it, and the threads that fill it fault them in.
template <class T>
struct TAllocateurMemoireGrandeBrute : TAllocateurMemoireGrande<T> {
  TAllocateurMemoireGrandeBrute() noexcept = default;
  template <class U>
  TAllocateurMemoireGrandeBrute(const TAllocateurMemoireGrandeBrute<U>&) noexcept {}

  template <class U>
  void construct(U* AElement) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(AElement)) U;
  }
  template <class U, class... A>
  void construct(U* AElement, A&&... AArguments) {
    ::new (static_cast<void*>(AElement)) U(std::forward<A>(AArguments)...);
  }

  template <class U>
  bool operator==(const TAllocateurMemoireGrandeBrute<U>&) const noexcept {
    return true;
  }
};

// The same blocks for an array of aggregates whose value is all zero bytes
// (null pointers, zero numbers, false): an element made without a value is
// not written at all, and holds the bytes of its room. The room a block
// brings is zeroed; room left by elements removed is not, and the array's
// owner zeroes it (EffacerMemoireGrande) before it sizes the array over it.
template <class T>
struct TAllocateurMemoireGrandeSansValeur : TAllocateurMemoireGrande<T> {
  TAllocateurMemoireGrandeSansValeur() noexcept = default;
  template <class U>
  TAllocateurMemoireGrandeSansValeur(const TAllocateurMemoireGrandeSansValeur<U>&) noexcept {}

  template <class U>
  void construct(U*) noexcept {
    static_assert(std::is_aggregate_v<U>, "an element made of its bytes");
  }
  template <class U, class... A>
  void construct(U* AElement, A&&... AArguments) {
    ::new (static_cast<void*>(AElement)) U(std::forward<A>(AArguments)...);
  }

  template <class U>
  bool operator==(const TAllocateurMemoireGrandeSansValeur<U>&) const noexcept {
    return true;
  }
};

}  // namespace tessaron
