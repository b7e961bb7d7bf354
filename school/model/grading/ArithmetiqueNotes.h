// The grade word and its arithmetic. A grade is a 16-bit word: bit 15 the
// sign, bits 8 to 14 the integer part, bits 0 to 7 the hundredths (0 to 99;
// a division may leave 100, which every conversion reads as one unit). The
// words 0xFFF9 to 0xFFFF are codes, not values. A quantity (a scale, a
// coefficient) has no sign: integer part 0 to 255 in the high byte. A long
// value (sums) is integer part x 256 + hundredths in 32 bits.
//
// Everything is computed on hundredths in integers; the results are those
// of the real-number formulas, word for word.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron::note {

// Codes standing in a grade slot in place of a value.
inline constexpr uint16_t KNoteVide = 0xFFFF;        // no grade in the slot
inline constexpr uint16_t KNoteSansValeur = 0xFFFE;  // no result, not computed
inline constexpr uint16_t KNoteAbsent = 0xFFFD;
inline constexpr uint16_t KNoteDispense = 0xFFFC;
inline constexpr uint16_t KNoteNonNote = 0xFFFB;
inline constexpr uint16_t KNoteInapte = 0xFFFA;
inline constexpr uint16_t KNoteNonRendu = 0xFFF9;

// The grade rounding; its ordinal is the stored Arrondi byte of the class and
// service relations with a grading period.
enum TypeArrondi : uint8_t {
  PasDArrondi,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointSuperieur,
  DemiPointLePlusProche,
  PointLePlusProche,
  DixiemePointLePlusProche
};
inline constexpr int32_t KNombreArrondis = 7;

// A value, not one of the seven codes.
constexpr bool EstUneNote(uint16_t ANote) {
  return ANote < KNoteNonRendu;
}
// Anything but "no grade" and "no value": the five other codes are present.
constexpr bool EstNoteSaisie(uint16_t ANote) {
  return ANote < KNoteSansValeur;
}
// Absent or not graded: the grades the date scans leave out.
constexpr bool EstNoteDAbsence(uint16_t ANote) {
  return ANote == KNoteAbsent || ANote == KNoteNonNote;
}

// Integer part x 256 + hundredths, cut to 16 bits.
constexpr uint16_t ComposerNote(uint32_t AEntier, uint32_t ACentiemes) {
  return uint16_t(AEntier * 256 + ACentiemes);
}
constexpr uint32_t ComposerNoteLongue(uint32_t AEntier, uint32_t ACentiemes) {
  return AEntier * 256 + ACentiemes;
}

// The sum, carrying a hundredths sum of 100 or more into the integer part.
uint32_t AjouterNotes(uint32_t A, uint32_t B);
// The absolute difference, as words or as long values.
uint16_t EcartNotes(uint16_t A, uint16_t B);
uint32_t EcartNotes(uint32_t A, uint32_t B);
// The exact product truncated to the hundredth; the quantity may be a long
// value (a coefficient given an extra weight).
uint32_t MultiplierNotes(uint32_t ANote, uint32_t AQuantite);
// Rounded half up to the hundredth; KNoteSansValeur for a count or a
// divisor of 0.
uint32_t DiviserNoteParEntier(uint32_t ANote, uint16_t ANombre);
uint32_t DiviserNotes(uint32_t A, uint32_t B);

// With its sign; 0 for a code.
double NoteEnReel(uint16_t ANote);
double QuantiteEnReel(uint16_t AQuantite);
// Truncated to the hundredth (with 0.01 of slack for reals stored just
// below); KNoteSansValeur for a real that is not a finite number.
uint16_t ReelEnNote(double AReel);
uint16_t ReelEnQuantite(double AReel);
uint32_t ReelEnQuantiteLongue(double AReel);
uint32_t MultiplierQuantites(uint16_t A, uint16_t B);

// Rounds a value in place; a code is left as it is.
void ArrondirNote(uint16_t& ANote, TypeArrondi AArrondi);
// The mode of a stored Arrondi byte; PasDArrondi for an unknown byte.
TypeArrondi ArrondiDOctet(uint8_t AOctet);

// The digits of a value with "," as separator: "000.0" for 100 points or
// more, else "00.00" with ADeuxChiffres, else "0.00"; the empty text for
// a code.
UString ChiffresDeNote(uint16_t ANote, bool ADeuxChiffres);

}  // namespace tessaron::note
