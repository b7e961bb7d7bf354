// A free list of byte buffers: the buffers of remote requests and replies go
// back to it once used and are taken again with their capacity, so that calls
// in the steady state allocate nothing. Safe to share between threads; it
// keeps a bounded number of buffers of bounded capacity.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TReserveOctets {
 public:
  static constexpr size_t KNombreMaximal = 8;
  static constexpr size_t KCapaciteMaximale = size_t{1} << 16;

  TReserveOctets() = default;
  TReserveOctets(const TReserveOctets&) = delete;
  TReserveOctets& operator=(const TReserveOctets&) = delete;

  // An empty buffer, with the capacity of one given back when there is one.
  TypeOctets Prendre();
  // Keeps the buffer for a later Prendre (emptied); one without capacity,
  // one too large, or one beyond the bound is freed. AOctets is left empty.
  void Rendre(TypeOctets&& AOctets);

 private:
  std::mutex FVerrou;
  std::vector<TypeOctets> FLibres;
};

}  // namespace tessaron
