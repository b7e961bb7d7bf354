// Expected bytes of the golden-byte tests, written as sums of pieces.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tessaron::essai {

using Octets = std::vector<uint8_t>;

inline Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A 32-bit integer as the binary formatter writes it (little-endian).
inline Octets Entier(int32_t v) {
  Octets o(4);
  std::memcpy(o.data(), &v, 4);
  return o;
}

// A short string: its 32-bit length, then its bytes.
inline Octets Chaine(const std::string& s) {
  return Entier(static_cast<int32_t>(s.size())) + Octets(s.begin(), s.end());
}

}  // namespace tessaron::essai
