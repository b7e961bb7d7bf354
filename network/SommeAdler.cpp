// Adler-32 by blocks of 16 bytes: over a block b0..b15, the first sum gains
// the bytes' total and the second 16 times the first sum before the block
// plus the bytes weighted 16 down to 1. The sums are reduced modulo 65521
// every KBlocsParReduction blocks, before any lane can overflow.
#include "network/SommeAdler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace tessaron {

namespace {

constexpr uint32_t KModuleAdler = 65521;

uint32_t AdlerOctetParOctet(uint32_t AUn, uint32_t ADeux, const uint8_t* p, size_t n) {
  // 5552 bytes at most between reductions keep the second sum within 32 bits.
  while (n > 0) {
    const size_t m = std::min<size_t>(n, 5552);
    for (size_t k = 0; k < m; ++k) {
      AUn += p[k];
      ADeux += AUn;
    }
    AUn %= KModuleAdler;
    ADeux %= KModuleAdler;
    p += m;
    n -= m;
  }
  return ADeux << 16 | AUn;
}

}  // namespace

uint32_t SommeAdler32(const uint8_t* AOctets, size_t ATaille) {
  uint32_t a = 1, b = 0;
#if defined(__SSE2__)
  // Blocks between reductions: the prefix sums, in 64-bit lanes, and the
  // weighted sums, in 32-bit lanes (at most 2 * 7905 a block), stay small.
  constexpr size_t KBlocsParReduction = 347;
  const __m128i LZero = _mm_setzero_si128();
  const __m128i LPoidsBas = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i LPoidsHaut = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  while (ATaille >= 16) {
    const size_t LBlocs = std::min(ATaille / 16, KBlocsParReduction);
    __m128i LTotal = LZero;     // the bytes' total, two 64-bit lanes
    __m128i LPrefixes = LZero;  // the totals before each block, summed
    __m128i LPeses = LZero;     // the weighted bytes, four 32-bit lanes
    for (size_t k = 0; k < LBlocs; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AOctets + 16 * k));
      LPrefixes = _mm_add_epi64(LPrefixes, LTotal);
      LTotal = _mm_add_epi64(LTotal, _mm_sad_epu8(v, LZero));
      LPeses = _mm_add_epi32(LPeses, _mm_madd_epi16(_mm_unpacklo_epi8(v, LZero), LPoidsBas));
      LPeses = _mm_add_epi32(LPeses, _mm_madd_epi16(_mm_unpackhi_epi8(v, LZero), LPoidsHaut));
    }
    alignas(16) uint64_t t[2], q[2];
    alignas(16) uint32_t w[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(t), LTotal);
    _mm_store_si128(reinterpret_cast<__m128i*>(q), LPrefixes);
    _mm_store_si128(reinterpret_cast<__m128i*>(w), LPeses);
    const uint64_t LOctets = t[0] + t[1];
    const uint64_t LDeux = uint64_t{b} + 16 * uint64_t{LBlocs} * a + 16 * (q[0] + q[1]) +
                           uint64_t{w[0]} + w[1] + w[2] + w[3];
    a = static_cast<uint32_t>((a + LOctets) % KModuleAdler);
    b = static_cast<uint32_t>(LDeux % KModuleAdler);
    AOctets += 16 * LBlocs;
    ATaille -= 16 * LBlocs;
  }
#endif
  return AdlerOctetParOctet(a, b, AOctets, ATaille);
}

}  // namespace tessaron
