// Modular arithmetic on fixed-width numbers (schoolbook product, Knuth's long
// division for the remainder, right-to-left exponentiation) and the PKCS #1
// v1.5 encryption over it.
#include "foundation/systeme/ChiffrementRsa.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <bit>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/Chiffrement.h"

namespace tessaron {
namespace {

// Counts the words up to the highest non-zero one, so {5, 0, 7, 0} gives 3 and a zero number gives
// 0.
size_t LongueurSignificative(const uint32_t* x, size_t n) {
  while (n > 0 && x[n - 1] == 0) --n;
  return n;
}

// r (2n words) = x * y (n words each).
void Produit(const uint32_t* x, const uint32_t* y, size_t n, uint32_t* r) {
  // r is cleared before x and y are read, so it must not overlap either of them.
  std::fill(r, r + 2 * n, 0u);
  for (size_t i = 0; i < n; ++i) {
    uint64_t LRetenue = 0;
    for (size_t j = 0; j < n; ++j) {
      // Cannot overflow: (2^32 - 1)^2 plus two further words of 2^32 - 1 is exactly 2^64 - 1.
      const uint64_t t = uint64_t(x[j]) * y[i] + r[i + j] + LRetenue;
      r[i + j] = uint32_t(t);
      LRetenue = t >> 32;
    }
    r[i + n] = uint32_t(LRetenue);
  }
}

// The remainder of u (m words) by v (d significant words, v[d-1] != 0) into
// r (d words); un (m + 1 words) and vn (d words) are scratch.
void Reste(const uint32_t* u, size_t m, const uint32_t* v, size_t d, uint32_t* r, uint32_t* un,
           uint32_t* vn) {
  m = LongueurSignificative(u, m);
  // Fewer words than the divisor means u is already the remainder; it is only padded with zeros to
  // d words.
  if (m < d) {
    std::copy(u, u + m, r);
    std::fill(r + m, r + d, 0u);
    return;
  }
  // A one-word divisor is handled apart because the quotient estimate below reads vn[d - 2].
  if (d == 1) {
    uint64_t LReste = 0;
    for (size_t i = m; i-- > 0;) LReste = ((LReste << 32) | u[i]) % v[0];
    r[0] = uint32_t(LReste);
    return;
  }
  // Normalise so that the divisor's top bit is set.
  const int s = std::countl_zero(v[d - 1]);
  // The tests on s avoid a shift by 32, which is undefined in C++.
  for (size_t i = d - 1; i > 0; --i) vn[i] = s ? (v[i] << s) | (v[i - 1] >> (32 - s)) : v[i];
  vn[0] = v[0] << s;
  un[m] = s ? u[m - 1] >> (32 - s) : 0;
  for (size_t i = m - 1; i > 0; --i) un[i] = s ? (u[i] << s) | (u[i - 1] >> (32 - s)) : u[i];
  un[0] = u[0] << s;
  constexpr uint64_t b = uint64_t(1) << 32;
  // Each turn finds one quotient digit and subtracts its multiple from un; the digit itself is not
  // kept.
  for (size_t j = m - d + 1; j-- > 0;) {
    const uint64_t LHaut = (uint64_t(un[j + d]) << 32) | un[j + d - 1];
    uint64_t q = LHaut / vn[d - 1];
    uint64_t rh = LHaut % vn[d - 1];
    // The two top words can overestimate the digit; the next word corrects it until it is at most
    // one too large. Once rh reaches b the test can no longer hold, and rh << 32 would lose bits.
    while (q >= b || q * vn[d - 2] > ((rh << 32) | un[j + d - 2])) {
      --q;
      rh += vn[d - 1];
      if (rh >= b) break;
    }
    // un[j .. j+d] -= q * vn.
    int64_t k = 0;
    int64_t t = 0;
    for (size_t i = 0; i < d; ++i) {
      const uint64_t p = q * vn[i];
      t = int64_t(un[i + j]) - k - int64_t(p & 0xFFFFFFFFu);
      un[i + j] = uint32_t(t);
      // t >> 32 is negative after a borrow, so subtracting it adds the borrow to the product's
      // high half.
      k = int64_t(p >> 32) - (t >> 32);
    }
    t = int64_t(un[j + d]) - k;
    un[j + d] = uint32_t(t);
    if (t < 0) {  // q was one too many: add the divisor back
      uint64_t c = 0;
      for (size_t i = 0; i < d; ++i) {
        const uint64_t w = uint64_t(un[i + j]) + vn[i] + c;
        un[i + j] = uint32_t(w);
        c = w >> 32;
      }
      // The carry out of this top word is dropped: it cancels the borrow that made t negative.
      un[j + d] = uint32_t(un[j + d] + c);
    }
  }
  // un holds the remainder times 2^s; shifting right undoes the normalisation.
  for (size_t i = 0; i < d; ++i) r[i] = s ? (un[i] >> s) | (un[i + 1] << (32 - s)) : un[i];
}

class TArithmetique {
 public:
  // The modulus is not copied and must outlive the object. It must also be non-zero, as Reste
  // reads v[d - 1]: VerifierModulo comes first.
  TArithmetique(const uint32_t* AModulo, size_t ANbMots)
      : FModulo(AModulo),
        FNbMots(ANbMots),
        FD(LongueurSignificative(AModulo, ANbMots)),
        FTravail(8 * ANbMots + 4) {}
  // a = a * b mod M, a and b of c words (b may be a: the product goes to
  // scratch first).
  void MultiplierModulo(uint32_t* a, const uint32_t* b) {
    // The scratch holds the product (2n words), un (2n + 1) and vn (n): 5n + 1 words in all,
    // within the 8n + 4 allocated.
    uint32_t* LProduit = FTravail.data();
    uint32_t* LUn = LProduit + 2 * FNbMots;
    uint32_t* LVn = LUn + 2 * FNbMots + 1;
    Produit(a, b, FNbMots, LProduit);
    Reste(LProduit, 2 * FNbMots, FModulo, FD, a, LUn, LVn);
    // Reste writes only FD words; stale upper words would corrupt the next product.
    std::fill(a + FD, a + FNbMots, 0u);
  }

 private:
  const uint32_t* FModulo;
  size_t FNbMots;
  size_t FD;
  std::vector<uint32_t> FTravail;
};

// With AOctetHautPlein the top byte must be non-zero, which takes at least 32n - 7 bits: 2041 for
// 64 words.
void VerifierModulo(const uint32_t* AModulo, size_t ANbMots, bool AOctetHautPlein) {
  const bool LZero = LongueurSignificative(AModulo, ANbMots) == 0;
  if (LZero || (AOctetHautPlein && (AModulo[ANbMots - 1] >> 24) == 0))
    throw Exception(Format(RS_ModuloRsaInvalide, {int64_t(32 * ANbMots - 7)}));
}

}  // namespace

void ExponentiationModulaire(const uint32_t* ABase, const uint32_t* AExposant,
                             const uint32_t* AModulo, size_t ANbMots, uint32_t* AResultat) {
  VerifierModulo(AModulo, ANbMots, false);
  TArithmetique LCalcul(AModulo, ANbMots);
  std::vector<uint32_t> B(ABase, ABase + ANbMots);
  std::fill(AResultat, AResultat + ANbMots, 0u);
  AResultat[0] = 1;
  const size_t LMots = LongueurSignificative(AExposant, ANbMots);
  // B holds the base raised to 2^(bits already read). For an exponent of 5 (binary 101), the
  // result takes in base^1, then base^4. A zero word below the top one still needs its 32
  // squarings.
  for (size_t i = 0; i < LMots; ++i) {
    const uint32_t e = AExposant[i];
    for (int bit = 0; bit < 32; ++bit) {
      const uint32_t LMasque = uint32_t(1) << bit;
      if (i + 1 == LMots && LMasque > e) break;
      if (e & LMasque) LCalcul.MultiplierModulo(AResultat, B.data());
      // When the top word uses bit 31, no mask exceeds e, so this test skips the last, useless
      // squaring.
      if (i + 1 == LMots && bit == 31) break;
      LCalcul.MultiplierModulo(B.data(), B.data());
    }
  }
  OPENSSL_cleanse(B.data(), B.size() * sizeof(uint32_t));
}

// Word 0 comes from the last four bytes: with two words, bytes 4 to 7 give word 0 and bytes 0 to 3
// give word 1.
void OctetsVersEntier(const uint8_t* AOctets, size_t ANbMots, uint32_t* AEntier) {
  const size_t k = 4 * ANbMots;
  for (size_t i = 0; i < ANbMots; ++i) {
    const uint8_t* p = AOctets + k - 4 * (i + 1);
    AEntier[i] = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }
}

// Leading zero bytes are kept, so exactly 4 x ANbMots bytes are written.
void EntierVersOctets(const uint32_t* AEntier, size_t ANbMots, uint8_t* AOctets) {
  const size_t k = 4 * ANbMots;
  for (size_t i = 0; i < ANbMots; ++i) {
    uint8_t* p = AOctets + k - 4 * (i + 1);
    p[0] = uint8_t(AEntier[i] >> 24);
    p[1] = uint8_t(AEntier[i] >> 16);
    p[2] = uint8_t(AEntier[i] >> 8);
    p[3] = uint8_t(AEntier[i]);
  }
}

void ChiffrerRsaPkcs1(std::span<const uint8_t> AMessage, const uint32_t* AExposant,
                      const uint32_t* AModulo, size_t ANbMots, uint8_t* AResultat) {
  const size_t k = 4 * ANbMots;
  // k < 11 is tested first because k - 11 is unsigned and would wrap. With 64 words, k is 256 and
  // the longest message 245 bytes.
  if (k < 11 || k - 11 < AMessage.size()) throw Exception(Charger(RS_DonneeAChiffrerTropGrande));
  VerifierModulo(AModulo, ANbMots, true);
  // Index of the message's first byte, at least 11: two header bytes, eight or more of padding and
  // a zero separator.
  const size_t p = k - AMessage.size();
  std::vector<uint8_t> LBloc(k, 0);
  if (RAND_bytes(LBloc.data(), int(p)) != 1) throw EExceptionChiffrement();
  LBloc[0] = 0x00;
  LBloc[1] = 0x02;
  // The first zero after the header marks the end of the padding, so none may occur within it.
  for (size_t i = 2; i + 1 < p; ++i)
    if (LBloc[i] == 0) LBloc[i] = 0xFF;
  LBloc[p - 1] = 0x00;
  std::copy(AMessage.begin(), AMessage.end(), LBloc.begin() + std::ptrdiff_t(p));
  std::vector<uint32_t> m(ANbMots), c(ANbMots);
  OctetsVersEntier(LBloc.data(), ANbMots, m.data());
  ExponentiationModulaire(m.data(), AExposant, AModulo, ANbMots, c.data());
  EntierVersOctets(c.data(), ANbMots, AResultat);
  OPENSSL_cleanse(LBloc.data(), LBloc.size());
  OPENSSL_cleanse(m.data(), m.size() * sizeof(uint32_t));
}

}  // namespace tessaron
