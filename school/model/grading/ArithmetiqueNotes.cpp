/*
 * Does arithmetic, rounding and text output on grades packed as units times 256 plus hundredths,
 * so 12.50 is 12 * 256 + 50 = 3122. Sixteen-bit grades also use the top bit as a sign, and some
 * words are codes rather than numbers; quantities and long values have no sign bit. Sums,
 * differences and products work on the packed parts and carry between them by hand. Rounding and
 * text output first convert to signed hundredths, and rounding then packs the result again.
 * Divisions by zero and reals out of range give KNoteSansValeur.
 */
#include "school/model/grading/ArithmetiqueNotes.h"

#include <cmath>
#include <utility>

namespace tessaron::note {

namespace {

constexpr uint32_t EntierArith(uint32_t ANote) {
  return ANote >> 8;
}
constexpr uint32_t CentiemesArith(uint32_t ANote) {
  return ANote & 0xFF;
}

// The value of a grade word in signed hundredths (a code is 0).
int32_t CentiemesSignesArith(uint16_t ANote) {
  if (!EstUneNote(ANote)) return 0;
  // The sign bit must go before the split, otherwise it would count as 128 units.
  const uint32_t s = ANote & 0x7FFF;
  const int32_t h = int32_t(EntierArith(s) * 100 + CentiemesArith(s));
  return (ANote & 0x8000) ? -h : h;
}

// Division rounding down (towards minus infinity).
constexpr int32_t DivBasArith(int32_t A, int32_t B) {
  // C++ division truncates towards zero, so one is taken off when the signs differ and a remainder
  // is left: -7 / 2 gives -3, corrected to -4.
  return A / B - ((A % B != 0) && ((A < 0) != (B < 0)));
}

// trunc(S + AMarge - 0.1) for hundredths S and a margin of 10, 50 or 100
// points: the real-number formulas' "+ 9.9", "+ 49.9", "+ 99.9".
constexpr int32_t TronquerPlusMargeArith(int32_t S, int32_t AMarge) {
  // Taking 0.1 from a positive integer and truncating loses one, whereas zero or a negative
  // integer comes back unchanged.
  return S + AMarge > 0 ? S + AMarge - 1 : S + AMarge;
}

// The word of ANombre / ADiviseur (ADiviseur 1, 2 or 10), as ReelEnNote
// gives it.
uint16_t NoteDeFractionArith(int32_t ANombre, int32_t ADiviseur) {
  // The magnitude is packed first and the sign bit added after, so a zero result never carries a
  // sign. 100 / d must be exact, hence the limited divisors: 25 / 2 gives 12 units and 1 * 50
  // hundredths.
  const uint32_t a = uint32_t(ANombre < 0 ? -ANombre : ANombre);
  const uint32_t d = uint32_t(ADiviseur);
  uint16_t r = ComposerNote(a / d, (a % d) * (100 / d));
  if (ANombre < 0) r |= 0x8000;
  return r;
}

// Digits are produced from the right and then appended in reverse. The do-while gives "0" for
// zero. AMinimum pads with zeros but never cuts, and must not exceed the 12 places of the buffer.
void AjouterChiffresArith(UString& ATexte, uint32_t AValeur, int32_t AMinimum) {
  char16_t t[12];
  int32_t n = 0;
  do {
    t[n++] = char16_t(u'0' + AValeur % 10);
    AValeur /= 10;
  } while (AValeur != 0);
  while (n < AMinimum) t[n++] = u'0';
  while (n > 0) ATexte += t[--n];
}

// The absolute difference of two words or long values, borrowing one unit
// when the hundredths would go below 0.
template <class T>
T EcartArith(T A, T B) {
  // With hundredths below 100, packed words sort like their values, so this puts the larger first.
  // 12.10 and 9.60 then give 3 and -50, which the borrow turns into 2.50.
  if (A < B) std::swap(A, B);
  int64_t e = int64_t(EntierArith(A)) - int64_t(EntierArith(B));
  int64_t c = int64_t(CentiemesArith(A)) - int64_t(CentiemesArith(B));
  if (CentiemesArith(B) > CentiemesArith(A)) {
    c += 100;
    e -= 1;
  }
  return T(e * 256 + c);
}

}  // namespace

uint32_t AjouterNotes(uint32_t A, uint32_t B) {
  uint32_t r = A + B;
  // 100 hundredths make one unit, which is 256 in packed form, so the carry adds 256 - 100 = 156.
  // 12.60 + 3.50 is 3132 + 818 = 3950, then 4106, or 16.10.
  if (CentiemesArith(A) + CentiemesArith(B) >= 100) r += 156;
  return r;
}

uint16_t EcartNotes(uint16_t A, uint16_t B) {
  return EcartArith<uint16_t>(A, B);
}

uint32_t EcartNotes(uint32_t A, uint32_t B) {
  return EcartArith<uint32_t>(A, B);
}

// Splits the product into ANote times the hundredths of AQuantite, then ANote times its units. For
// 12.50 x 1.50, t = 600 + 25 = 625 gives 6.25, the second part gives 12.50, and the sum is 18.75.
uint32_t MultiplierNotes(uint32_t ANote, uint32_t AQuantite) {
  const uint64_t A = EntierArith(ANote), a = CentiemesArith(ANote);
  const uint64_t C = EntierArith(AQuantite), c = CentiemesArith(AQuantite);
  // a x c / 100, the hundredths of hundredths dropped.
  uint64_t t = A * c;
  const uint64_t u = a * c;
  if (u >= 100) t += u / 100;
  const uint32_t LPremier = uint32_t((t / 100) * 256 + t % 100);
  // a x C.
  uint64_t v = A * C, w = a * C;
  if (w >= 100) {
    v += w / 100;
    w %= 100;
  }
  return AjouterNotes(LPremier, uint32_t(v * 256 + w));
}

uint32_t DiviserNoteParEntier(uint32_t ANote, uint16_t ANombre) {
  if (ANombre == 0) return KNoteSansValeur;
  if (ANombre == 1) return ANote;
  const uint64_t A = EntierArith(ANote), a = CentiemesArith(ANote), n = ANombre;
  // The units left over become hundredths before the second division, and n / 2 rounds to nearest:
  // 10.00 / 3 gives 3 and (100 + 1) / 3 = 33.
  return uint32_t((A / n) * 256 + (a + (A % n) * 100 + n / 2) / n);
}

uint32_t DiviserNotes(uint32_t A, uint32_t B) {
  if (B == 0) return KNoteSansValeur;
  // Both operands are in hundredths, so the scale cancels out. A non-zero B always makes g
  // non-zero.
  const uint64_t e = uint64_t(EntierArith(A)) * 100 + CentiemesArith(A);
  const uint64_t g = uint64_t(EntierArith(B)) * 100 + CentiemesArith(B);
  return uint32_t((e / g) * 256 + ((e % g) * 100 + g / 2) / g);
}

double NoteEnReel(uint16_t ANote) {
  if (!EstUneNote(ANote)) return 0;
  const uint16_t s = ANote & 0x7FFF;
  const double r = double(EntierArith(s)) + double(CentiemesArith(s)) / 100;
  return (ANote & 0x8000) ? -r : r;
}

double QuantiteEnReel(uint16_t AQuantite) {
  return double(EntierArith(AQuantite)) + double(CentiemesArith(AQuantite)) / 100;
}

uint16_t ReelEnNote(double AReel) {
  const double a = std::fabs(AReel);
  // Written as a negated comparison so that NaN is refused too, before the conversion to int64_t.
  if (!(a < 9.0e18)) return KNoteSansValeur;
  const double e = std::trunc(a);
  // The 0.01 makes up for binary fractions: 0.29 * 100 falls just under 29 and would truncate to
  // 28.
  const int64_t c = int64_t(std::trunc((a - e) * 100 + 0.01));
  uint16_t r = uint16_t(int64_t(e) * 256 + c);
  if (AReel < 0) r |= 0x8000;
  return r;
}

uint32_t ReelEnQuantiteLongue(double AReel) {
  if (!(std::fabs(AReel) < 9.0e18)) return KNoteSansValeur;
  const double e = std::trunc(AReel);
  const int64_t c = int64_t(std::trunc((AReel - e) * 100 + 0.01));
  return uint32_t(int64_t(e) * 256 + c);
}

uint16_t ReelEnQuantite(double AReel) {
  if (!(std::fabs(AReel) < 9.0e18)) return KNoteSansValeur;
  return uint16_t(ReelEnQuantiteLongue(AReel));
}

uint32_t MultiplierQuantites(uint16_t A, uint16_t B) {
  return ReelEnQuantiteLongue(QuantiteEnReel(A) * QuantiteEnReel(B));
}

void ArrondirNote(uint16_t& ANote, TypeArrondi AArrondi) {
  if (!EstUneNote(ANote)) return;
  const int32_t S = CentiemesSignesArith(ANote);
  switch (AArrondi) {
    case PasDArrondi:
      return;
    case DemiPointSuperieur:
      ANote = NoteDeFractionArith(TronquerPlusMargeArith(S, 50) / 50, 2);
      return;
    case PointSuperieur:
      ANote = NoteDeFractionArith(TronquerPlusMargeArith(S, 100) / 100, 1);
      return;
    case DixiemePointSuperieur:
      ANote = NoteDeFractionArith(TronquerPlusMargeArith(S, 10) / 10, 10);
      return;
    case DemiPointLePlusProche:
      ANote = NoteDeFractionArith(DivBasArith(S + 25, 50), 2);
      return;
    case PointLePlusProche:
      ANote = NoteDeFractionArith(DivBasArith(S + 50, 100), 1);
      return;
    case DixiemePointLePlusProche:
      ANote = NoteDeFractionArith(DivBasArith(S + 5, 10), 10);
      return;
  }
}

TypeArrondi ArrondiDOctet(uint8_t AOctet) {
  // Tested before the cast, so a byte outside the enumeration means no rounding.
  return AOctet < KNombreArrondis ? TypeArrondi(AOctet) : PasDArrondi;
}

UString ChiffresDeNote(uint16_t ANote, bool ADeuxChiffres) {
  UString r;
  if (!EstUneNote(ANote)) return r;
  const int32_t S = CentiemesSignesArith(ANote);
  const uint32_t H = uint32_t(S < 0 ? -S : S);
  // 25599 is 99 * 256 + 255, so this branch takes positive grades from 100 units up and shows one
  // decimal: 105.25 becomes "105,3".
  if (!(ANote & 0x8000) && ANote > 25599) {
    const uint32_t LDixiemes = (H + 5) / 10;  // the pattern rounds half up
    AjouterChiffresArith(r, LDixiemes / 10, 3);
    r += u',';
    AjouterChiffresArith(r, LDixiemes % 10, 1);
    return r;
  }
  // Tests the value, not the sign bit, so a zero with that bit set shows no minus.
  if (S < 0) r += u'-';
  AjouterChiffresArith(r, H / 100, ADeuxChiffres ? 2 : 1);
  r += u',';
  AjouterChiffresArith(r, H % 100, 2);
  return r;
}

}  // namespace tessaron::note
