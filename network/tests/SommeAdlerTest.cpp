// The frames' Adler-32 against zlib's, on lengths around its blocks of 16
// bytes and its reductions, with bytes of every value and bytes all 0xFF
// (the largest sums, where a lane or a sum would overflow first).
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

#include "network/SommeAdler.h"

namespace tessaron {
namespace {

TEST(SommeAdler, LaMemeQueCelleDeZlib) {
  const size_t LTailles[] = {0,
                             1,
                             15,
                             16,
                             17,
                             31,
                             32,
                             33,
                             100,
                             5551,
                             5552,
                             5553,
                             5567,
                             5568,
                             5569,
                             16 * 347 - 1,
                             16 * 347,
                             16 * 347 + 1,
                             16 * 347 * 2 + 7,
                             20000,
                             65535,
                             200000};
  std::mt19937 LAlea(1950);
  for (const bool LPleins : {false, true})
    for (const size_t n : LTailles) {
      std::vector<uint8_t> o(n + 1);
      for (auto& c : o) c = LPleins ? 0xFF : static_cast<uint8_t>(LAlea());
      // At an odd address too: the loads are unaligned.
      for (const size_t LDecalage : {size_t{0}, size_t{1}}) {
        const uint8_t* p = o.data() + LDecalage;
        EXPECT_EQ(SommeAdler32(p, n), adler32(adler32(0, nullptr, 0), p, static_cast<uInt>(n)))
            << n << (LPleins ? " 0xFF" : " alea") << " +" << LDecalage;
      }
    }
}

}  // namespace
}  // namespace tessaron
