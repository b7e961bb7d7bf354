// A byte buffer of the calling thread kept from one use to the next, for the
// frame layer's per-frame work (frames built and decoded, orders read and
// answers written on the main thread): the buffer's storage is made once
// rather than once per frame. Each use names its own thread-local reserve.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessaron {

// The reserve's buffer, empty, for the length of the scope, then given back.
// A use nested in another of the same reserve (a frame sent while one is
// being sent) gets a buffer of its own; a large buffer is not kept.
class TTamponDuFil {
 public:
  explicit TTamponDuFil(std::vector<uint8_t>& AReserve)
      : FReserve(AReserve), F(std::move(AReserve)) {
    F.clear();
  }
  ~TTamponDuFil() {
    if (F.capacity() <= KCapaciteGardee) FReserve = std::move(F);
  }
  TTamponDuFil(const TTamponDuFil&) = delete;
  TTamponDuFil& operator=(const TTamponDuFil&) = delete;
  std::vector<uint8_t>& operator*() { return F; }

 private:
  static constexpr size_t KCapaciteGardee = 16384;
  std::vector<uint8_t>& FReserve;
  std::vector<uint8_t> F;
};

}  // namespace tessaron
