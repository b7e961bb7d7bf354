// Random values that protect something (salts of encrypted values): taken
// from the system's secure generator (getrandom), never from a clock-seeded
// generator. Thread-safe.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaron {

// A random 32-bit value. Raises EOSError when the system's generator fails.
uint32_t NombreAleatoire();
// The numbers 0 to ANombre - 1 in random order, each drawn uniformly from
// those not drawn yet; empty when ANombre is not positive.
std::vector<int32_t> PermutationAleatoire(int32_t ANombre);

}  // namespace tessaron
