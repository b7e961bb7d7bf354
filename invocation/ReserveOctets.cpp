/*
 * Recycles buffers last in, first out under one mutex; a buffer that is turned down is freed
 * outside the lock.
 */
#include "invocation/ReserveOctets.h"

#include <utility>

namespace tessaron {

TypeOctets TReserveOctets::Prendre() {
  std::lock_guard LVerrou(FVerrou);
  if (FLibres.empty()) return {};
  TypeOctets r = std::move(FLibres.back());
  FLibres.pop_back();
  return r;
}

void TReserveOctets::Rendre(TypeOctets&& AOctets) {
  // Taken over first, so that the caller's buffer ends up empty even when it is turned down.
  TypeOctets LOctets = std::move(AOctets);
  if (LOctets.capacity() == 0 || LOctets.capacity() > KCapaciteMaximale) return;
  LOctets.clear();
  std::lock_guard LVerrou(FVerrou);
  if (FLibres.size() >= KNombreMaximal) return;  // freed once the lock is released
  // Done once, on the first buffer kept; with room for KNombreMaximal, push_back does not
  // reallocate afterwards.
  if (FLibres.capacity() == 0) FLibres.reserve(KNombreMaximal);
  FLibres.push_back(std::move(LOctets));
}

}  // namespace tessaron
