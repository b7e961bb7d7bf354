// dynamic_cast remembered by the object's virtual table, for casts made on
// every request of a hot path.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace tessaron {

// dynamic_cast<T*>(AObjet), with the answers of the last few virtual tables
// seen on this thread remembered. One table pointer stands for one complete
// type seen through one of its sub-objects (and for one stage of a
// construction or destruction, which have tables of their own), so the
// distance from that sub-object to T's, or its absence, never changes for
// it. A cross or down cast through virtual bases otherwise walks the
// hierarchy and compares type names at each step. Not for objects whose
// code may be unloaded: another library's table could take the address.
template <class T, class S>
T* ConversionMemorisee(S* AObjet) {
  static_assert(std::is_polymorphic_v<S>, "the source type must be polymorphic");
  if (!AObjet) return nullptr;
  struct TEntree {
    const void* Table = nullptr;
    std::ptrdiff_t Decalage = 0;
    bool Trouve = false;
  };
  constexpr size_t KEntrees = 8;
  thread_local std::array<TEntree, KEntrees> LEntrees{};
  thread_local size_t LProchaine = 0;
  const void* LTable = nullptr;
  std::memcpy(&LTable, static_cast<const void*>(AObjet), sizeof LTable);
  char* LOctets = reinterpret_cast<char*>(const_cast<std::remove_cv_t<S>*>(AObjet));
  for (const TEntree& e : LEntrees)
    if (e.Table == LTable && LTable)
      return e.Trouve ? reinterpret_cast<T*>(LOctets + e.Decalage) : nullptr;
  T* r = dynamic_cast<T*>(AObjet);
  LEntrees[LProchaine] = {LTable, r ? reinterpret_cast<const char*>(r) - LOctets : 0, r != nullptr};
  LProchaine = (LProchaine + 1) % KEntrees;
  return r;
}

}  // namespace tessaron
