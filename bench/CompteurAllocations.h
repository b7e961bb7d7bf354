// The benchmark program counts the allocations made through operator new on
// each thread (bench_compteur_allocations.cpp), so that a benchmark can report
// how many allocations one operation makes.
#pragma once

#include <cstdint>

namespace tessaron::banc {

// Allocations made by operator new (every form) on the calling thread since it started.
uint64_t AllocationsDuFil();

}  // namespace tessaron::banc
