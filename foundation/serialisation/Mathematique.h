// Arithmetic shared by every subsystem: saturated arithmetic in which the
// largest value stands for plus infinity and its opposite for minus infinity,
// rounding of reals, CRC-16 and CRC-32, bit counts, exact division, and real
// conversions that refuse what does not fit exactly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Floating-point and integer-division errors of the platform.
TS_DECLARER_EXCEPTION(EOverflow, Exception);   // "Floating point overflow"
TS_DECLARER_EXCEPTION(EUnderflow, Exception);  // "Floating point underflow"
TS_DECLARER_EXCEPTION(EDivByZero, Exception);  // "Division by zero"

enum TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };
enum TypeMinOuMax : uint8_t { MM_ValMin, MM_ValMax };

class TMethodesMathematique : public TClasseNonInstanciable {
 public:
  static constexpr int32_t PlusInfini = 2147483647;
  static constexpr int32_t MoinsInfini = -2147483647;
  static constexpr int16_t PlusInfini16 = 32767;
  static constexpr int16_t MoinsInfini16 = -32767;

  // Adds AIncrement to AResultat with the infinities; true when the result
  // is minus infinity or was stopped at the lowest finite value.
  static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
  static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
  // As IncrementerSansDebordement (16-bit), but an infinite increment is
  // taken whatever AResultat holds.
  static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);
  // The product, or an infinity of its sign when it would not fit.
  static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
  // AValeur x AMultiplicateur / AValeur100 in reals, truncated toward 0.
  // Raises EZeroDivide (or EInvalidOp for 0 / 0) when AValeur100 is 0 and
  // EInvalidOp when the result is outside 32 bits.
  static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
  static bool EstNombrePremier(uint32_t ANombre);
  // x rounded down, or n + 1 when x equals it within the relative tolerance
  // max(min(|x|, |n + 1|) x 1E-12, 1E-12); the infinities beyond 32 bits.
  // Raises EInvalidOp for a NaN.
  static int32_t PartieEntiere(double AReel);
  static int32_t ReelEnEntier(TypeArrondi AArrondi, double AReel);
  // The infinities become real infinities.
  static double EntierEnReel(int32_t AEntier);
  // Reflected polynomial 0xA001 (CRC-16) and 0xEDB88320 (CRC-32), initial
  // value 0, no final inversion.
  static uint16_t Crc16(const void* ABuffer, size_t ATaille);
  static uint32_t Crc32(const void* ABuffer, size_t ATaille);
  // Over the text's UTF-16 bytes, little-endian.
  static uint32_t Crc32(UStringView AChaine);
  // Bits set in the ATaille bytes of a set.
  static int CompterElements(const void* AEnsemble, int ATaille);
  static void Permuter(int32_t& A, int32_t& B);
  static void Permuter(uint32_t& A, uint32_t& B);
  // The quotient rounded toward minus infinity, and the remainder that goes
  // with it (from 0 to ADenom - 1 for a positive denominator). Raises
  // EDivByZero for a zero denominator and EIntOverflow for the one quotient
  // that does not fit.
  static int32_t DivExact(int32_t ANum, int32_t ADenom);
  static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& AMod, int32_t& ADiv);
};

// The extended real as a single or double real. A value that does not fit
// exactly raises: EOverflow beyond the range, EUnderflow below the smallest
// normal magnitude, EInvalidOp when digits would be lost. NaN and the
// infinities pass.
float ConvertirEnSimple(Extended AValeur);
double ConvertirEnDouble(Extended AValeur);

// True when ALimite is 0 (no limit) or AMaintenant - ADebut, modulo 2^32 so
// that the tick counter may wrap, does not exceed ALimite.
bool DansLaLimite(uint32_t AMaintenant, uint32_t ADebut, uint32_t ALimite);

}  // namespace tessaron
