// Week sets as SIMD lanes: each byte of a 64-bit week word as eight 32-bit
// lanes of all ones or all zeros, to pick the weeks of a place's 56 slots
// eight at a time (a nibble's four: the first four of its value's entry);
// and whether the processor has AVX2 (x86-64 only).
#pragma once

#include <cstdint>

namespace tessaron {

struct TVoiesOctets {
  int32_t Voies[256][8];
};

constexpr TVoiesOctets VoiesOctets() {
  TVoiesOctets t{};
  for (int o = 0; o < 256; ++o)
    for (int b = 0; b < 8; ++b) t.Voies[o][b] = (o >> b) & 1 ? -1 : 0;
  return t;
}

inline constexpr TVoiesOctets KVoiesOctets = VoiesOctets();

#if defined(__x86_64__)
inline const bool KAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace tessaron
