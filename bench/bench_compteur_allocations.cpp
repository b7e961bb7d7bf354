// The global operators new and delete of the benchmark program: malloc and
// free, with a count of the allocations per thread (a plain thread-local
// increment, so that the benchmarks that do not read it are not slowed).
// Every form is replaced so that each allocation pairs with its own release.
#include <cstdlib>
#include <new>

#include "bench/CompteurAllocations.h"

namespace {

// Each thread starts at zero and touches just its own copy, so no lock or atomic is needed.
// Releases never lower it.
thread_local uint64_t GAllocationsDuFil = 0;

// The count rises before malloc is tried, so a request that ends in bad_alloc is counted too.
void* AllouerCompte(std::size_t ATaille) {
  ++GAllocationsDuFil;
  // malloc(0) may return null, which would be taken for a failure here; asking for one byte gives
  // operator new the non-null pointer it owes.
  if (void* p = std::malloc(ATaille == 0 ? 1 : ATaille)) return p;
  throw std::bad_alloc();
}

void* AllouerCompteAligne(std::size_t ATaille, std::align_val_t AAlignement) {
  ++GAllocationsDuFil;
  const auto LAlignement = static_cast<std::size_t>(AAlignement);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64
  // give 163 / 64 * 64 = 128. A size of 0 stays 0 and is replaced by one full alignment below.
  const std::size_t LTaille = (ATaille + LAlignement - 1) / LAlignement * LAlignement;
  if (void* p = std::aligned_alloc(LAlignement, LTaille == 0 ? LAlignement : LTaille)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace tessaron::banc {

// The total covers the calling thread since its start, so the cost of a passage is the difference
// between two reads on the same thread.
uint64_t AllocationsDuFil() {
  return GAllocationsDuFil;
}

}  // namespace tessaron::banc

void* operator new(std::size_t n) {
  return AllouerCompte(n);
}
void* operator new[](std::size_t n) {
  return AllouerCompte(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  // The exception must be caught here: leaving a noexcept function, it would end the program
  // instead of giving null.
  try {
    return AllouerCompte(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return AllouerCompte(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) {
  return AllouerCompteAligne(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return AllouerCompteAligne(n, a);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return AllouerCompteAligne(n, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return AllouerCompteAligne(n, a);
  } catch (...) {
    return nullptr;
  }
}

void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
// The language calls this form when a constructor throws inside a new (std::nothrow) expression.
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
// Memory from aligned_alloc is released by plain free, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
