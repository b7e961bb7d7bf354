// Saturated arithmetic, rounding, CRCs, exact division and real conversions.
#include "foundation/serialisation/Mathematique.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Builds the table that Crc uses to take a whole byte per step. Entry i is what eight single-bit
// steps, lowest bit first, make of i. With 0xA001, entry 128 shifts down to 1 in seven steps, and
// the eighth leaves 0xA001 itself.
template <class T>
constexpr std::array<T, 256> TableCrc(T APolynome) {
  std::array<T, 256> t{};
  for (unsigned i = 0; i < 256; ++i) {
    T c = static_cast<T>(i);
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? static_cast<T>((c >> 1) ^ APolynome) : static_cast<T>(c >> 1);
    t[i] = c;
  }
  return t;
}
constexpr auto KTableCrc16 = TableCrc<uint16_t>(0xA001);
constexpr auto KTableCrc32 = TableCrc<uint32_t>(0xEDB88320u);

// Continues from ACrc, so a result can be passed back in to extend the sum over further bytes, as
// the text overload of Crc32 does. With n at 0 it returns ACrc unchanged.
template <class T, size_t N>
T Crc(const std::array<T, N>& ATable, T ACrc, const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) ACrc = static_cast<T>(ATable[(ACrc ^ p[i]) & 0xFF] ^ (ACrc >> 8));
  return ACrc;
}

// AIncrementInfiniDAbord decides which side wins when both are infinite: M plus -M stays M when it
// is false and becomes -M when it is true.
template <class T>
bool Incrementer(T& AResultat, T AIncrement, bool AIncrementInfiniDAbord) {
  constexpr int64_t M = std::numeric_limits<T>::max();
  auto EstInfini = [](int64_t v) { return v == M || v == -M; };
  if (AIncrementInfiniDAbord && EstInfini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == -M;
  }
  if (AResultat == M) return false;
  if (AResultat == -M) return true;
  if (EstInfini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == -M;
  }
  // Summed in 64 bits so that the addition itself cannot overflow before the limits are tested.
  // Operands of opposite signs need no test, as their sum lies between them.
  int64_t LSomme = int64_t(AResultat) + int64_t(AIncrement);
  // Two finite negatives must not produce the minus infinity marker, so they stop one above it: in
  // 16 bits, -32000 + -1000 gives -32766 and true. Upward, 32000 + 1000 does become the marker
  // 32767, and the answer is false.
  if (AResultat < 0 && AIncrement < 0 && LSomme <= -M) {
    AResultat = static_cast<T>(-M + 1);
    return true;
  }
  if (AResultat >= 0 && AIncrement >= 0 && LSomme > M) {
    AResultat = static_cast<T>(M);
    return false;
  }
  AResultat = static_cast<T>(LSomme);
  return false;
}

[[noreturn]] void ErreurOperationInvalide() {
  throw EInvalidOp(Charger(RS_OperationReelleInvalide));
}

// The real conversion with the checks that the processor's exceptions made.
template <class R>
R Convertir(Extended AValeur) {
  // Zero has to leave here, or the underflow test below would reject it.
  if (std::isnan(AValeur) || std::isinf(AValeur) || AValeur == 0) return static_cast<R>(AValeur);
  const Extended LAbs = std::fabs(AValeur);
  if (LAbs > static_cast<Extended>(std::numeric_limits<R>::max()))
    throw EOverflow(Charger(RS_DebordementReel));
  if (LAbs < static_cast<Extended>(std::numeric_limits<R>::min()))
    throw EUnderflow(Charger(RS_SousDebordementReel));
  R r = static_cast<R>(AValeur);
  // Converting back exposes any rounding: 16777217 as a float becomes 16777216, so it raises.
  if (static_cast<Extended>(r) != AValeur) ErreurOperationInvalide();
  return r;
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return Incrementer<int32_t>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t>(AResultat, AIncrement, true);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  if (AVal1 == 0 || AVal2 == 0) return 0;
  // Widened first because the magnitude of -2147483648 does not fit in 32 bits.
  int64_t LAbs1 = std::abs(int64_t(AVal1)), LAbs2 = std::abs(int64_t(AVal2));
  // Dividing the limit avoids forming a product that overflows: for 65536 x 65536 the quotient is
  // 32767, so an infinity is returned.
  if (LAbs2 < PlusInfini / LAbs1) return AVal1 * AVal2;
  return ((AVal1 > 0) == (AVal2 > 0)) ? PlusInfini : MoinsInfini;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur,
                                                 int32_t AValeur100) {
  double LProduit = double(AValeur) * double(AMultiplicateur);
  if (AValeur100 == 0) {
    if (LProduit == 0) ErreurOperationInvalide();
    throw EZeroDivide(Charger(RS_DivisionReelleParZero));
  }
  double r = std::trunc(LProduit / AValeur100);
  // Tested before the cast, which is undefined for a real outside the 32-bit range.
  if (r < -2147483648.0 || r > 2147483647.0) ErreurOperationInvalide();
  return static_cast<int32_t>(r);
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  // The 64-bit divisor keeps d * d from wrapping near the top of the range: 65537 squared exceeds
  // 2^32 and would come back as 131073.
  for (uint64_t d = 3; d * d <= ANombre; d += 2)
    if (ANombre % d == 0) return false;
  return true;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
  // A NaN fails both range comparisons below and would otherwise reach the integer cast.
  if (std::isnan(AReel)) ErreurOperationInvalide();
  if (AReel > 2147483647.0) return PlusInfini;
  if (AReel < -2147483647.0) return MoinsInfini;
  double n = std::floor(AReel);
  double LSuivant = n + 1;
  // Absorbs the noise of earlier calculations: 2.9999999999999 is within about 3E-12 of 3 and
  // gives 3, while 2.9999 gives 2.
  double LTolerance = std::max(std::min(std::fabs(AReel), std::fabs(LSuivant)) * 1E-12, 1E-12);
  if (std::fabs(LSuivant - AReel) <= LTolerance && LSuivant <= 2147483647.0)
    return static_cast<int32_t>(LSuivant);
  return static_cast<int32_t>(n);
}

int32_t TMethodesMathematique::ReelEnEntier(TypeArrondi AArrondi, double AReel) {
  switch (AArrondi) {
    case ArrondiAuPlusProche:
      // Halves go upward for both signs: 2.5 gives 3 and -2.5 gives -2.
      return PartieEntiere(AReel + 0.5);
    case ArrondiParExces:
      // Rounding up is rounding down mirrored, with the same tolerance: 2.1 gives -(-3) = 3. The
      // negation cannot overflow, since PartieEntiere never returns less than MoinsInfini.
      return -PartieEntiere(-AReel);
    default:
      return PartieEntiere(AReel);
  }
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier) {
  if (AEntier == MoinsInfini) return -std::numeric_limits<double>::infinity();
  if (AEntier == PlusInfini) return std::numeric_limits<double>::infinity();
  return AEntier;
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, size_t ATaille) {
  return Crc<uint16_t>(KTableCrc16, 0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, size_t ATaille) {
  return Crc<uint32_t>(KTableCrc32, 0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

uint32_t TMethodesMathematique::Crc32(UStringView AChaine) {
  uint32_t c = 0;
  for (char16_t u : AChaine) {
    // Split by shifts, low byte first, so the sum doesn't depend on the machine's byte order.
    const uint8_t b[2] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)};
    c = Crc<uint32_t>(KTableCrc32, c, b, 2);
  }
  return c;
}

int TMethodesMathematique::CompterElements(const void* AEnsemble, int ATaille) {
  int n = 0;
  const auto* p = static_cast<const uint8_t*>(AEnsemble);
  for (int i = 0; i < ATaille; ++i) n += std::popcount(p[i]);
  return n;
}

void TMethodesMathematique::Permuter(int32_t& A, int32_t& B) {
  std::swap(A, B);
}
void TMethodesMathematique::Permuter(uint32_t& A, uint32_t& B) {
  std::swap(A, B);
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& AMod,
                                        int32_t& ADiv) {
  if (ADenom == 0) throw EDivByZero(Charger(RS_DivisionParZero));
  // Must precede the division, which is undefined for this pair.
  if (ADenom == -1 && ANum == std::numeric_limits<int32_t>::min())
    throw EIntOverflow(Charger(RS_DebordementEntier));
  int32_t q = ANum / ADenom, r = ANum % ADenom;
  // C++ truncates toward 0, so a remainder whose sign differs from the denominator's moves one
  // step down: -7 by 2 goes from -3 and -1 to -4 and 1.
  if (r != 0 && ((r < 0) != (ADenom < 0))) {
    --q;
    r += ADenom;
  }
  ADiv = q;
  AMod = r;
}

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
  int32_t LMod, LDiv;
  DivModExact(ANum, ADenom, LMod, LDiv);
  return LDiv;
}

float ConvertirEnSimple(Extended AValeur) {
  return Convertir<float>(AValeur);
}
double ConvertirEnDouble(Extended AValeur) {
  return Convertir<double>(AValeur);
}

// With ADebut at 4294967290 and AMaintenant at 5 after a wrap, the elapsed count is 11.
bool DansLaLimite(uint32_t AMaintenant, uint32_t ADebut, uint32_t ALimite) {
  return ALimite == 0 || static_cast<uint32_t>(AMaintenant - ADebut) <= ALimite;
}

}  // namespace tessaron
