/*
 * Checks the arithmetic, the roundings and the text form of marks packed in a 16-bit word: whole
 * points in the high byte, hundredths in the low byte, bit 15 for the sign, and the seven words
 * from 0xFFF9 up kept as codes. Tables of fixed cases come first. The last test then runs through
 * all 65536 words and compares the packed operations with plain formulas on doubles, which serve
 * as a second way to reach the same answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/RequetesVisuCalculMoyenne.h"

namespace tessaron {
namespace {

using namespace note;

constexpr uint32_t N(uint32_t AEntier, uint32_t ACentiemes) {
  return ComposerNoteLongue(AEntier, ACentiemes);
}

TEST(ArithmetiqueNotes, GoldenTable) {
  struct TCas {
    const char* Nom;
    uint32_t Obtenu;
    uint32_t Attendu;
  };
  // The hundredths carry at 100, not at 256: 50 + 60 gives 110, so 12.50 + 10.60 is 23.10, or
  // 0x170A. A quotient may still hold 100 hundredths without a carry, as 1.99 / 2 does, and
  // dividing by one must give back even 250 hundredths untouched.
  const TCas LCas[] = {
      {"12.5 composed", ComposerNote(12, 50), 0x0C32},
      {"20 composed", ComposerNote(20, 0), 0x1400},
      {"12.29 from a real stored below", ReelEnNote(12.29), 0x0C1D},
      {"-3.5 from a real", ReelEnNote(-3.5), 0x8332},
      {"12.50 + 10.60", AjouterNotes(0x0C32, 0x0A3C), 0x170A},
      {"12.05 - 11.50", EcartNotes(uint16_t(0x0C05), uint16_t(0x0B32)), 0x0037},
      {"11.50 - 12.05", EcartNotes(uint16_t(0x0B32), uint16_t(0x0C05)), 0x0037},
      {"long 300.05 - 11.50", EcartNotes(N(300, 5), N(11, 50)), N(288, 55)},
      {"12.50 x 1.50", MultiplierNotes(N(12, 50), 0x0132), N(18, 75)},
      {"0.99 x 0.99 truncated", MultiplierNotes(N(0, 99), 0x0063), N(0, 98)},
      {"37.00 / 3", DiviserNoteParEntier(N(37, 0), 3), N(12, 33)},
      {"1.99 / 2 keeps 100 hundredths", DiviserNoteParEntier(N(1, 99), 2), N(0, 100)},
      {"x / 1 unchanged", DiviserNoteParEntier(N(7, 250), 1), N(7, 250)},
      {"x / 0", DiviserNoteParEntier(N(12, 50), 0), KNoteSansValeur},
      {"25.00 / 2.00", DiviserNotes(N(25, 0), N(2, 0)), N(12, 50)},
      {"10 / 3.00", DiviserNotes(N(10, 0), N(3, 0)), N(3, 33)},
      {"x / 0.00", DiviserNotes(N(10, 0), 0), KNoteSansValeur},
      {"1.50 x 1.50 as reals", MultiplierQuantites(0x0132, 0x0132), N(2, 25)},
      {"coefficient 2.5 to a quantity", ReelEnQuantite(2.5), 0x0232},
      {"long quantity 300.29", ReelEnQuantiteLongue(300.29), N(300, 29)},
      {"a real that is no number", ReelEnNote(std::nan("")), KNoteSansValeur},
  };
  for (const TCas& c : LCas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;

  EXPECT_DOUBLE_EQ(NoteEnReel(0x0C32), 12.5);
  EXPECT_DOUBLE_EQ(NoteEnReel(0x8332), -3.5);
  EXPECT_DOUBLE_EQ(NoteEnReel(N(0, 100)), 1.0);
  EXPECT_DOUBLE_EQ(NoteEnReel(KNoteAbsent), 0.0);
  // A quantity has no sign bit: 0xFF32 reads as 255 and 50 hundredths, where the same top bit
  // makes the mark 0x8332 negative.
  EXPECT_DOUBLE_EQ(QuantiteEnReel(0xFF32), 255.5);
}

TEST(ArithmetiqueNotes, CodesAndTheirTests) {
  struct TCas {
    uint16_t Note;
    bool EstNote, Saisie, Absence;
  };
  // The border lies between 0xFFF9, the lowest code, and 0xFFF8, which is still a mark: sign set,
  // 127 points and 248 hundredths. Only 0xFFFF and 0xFFFE count as nothing entered, while a plain
  // zero is an entered mark.
  const TCas LCas[] = {
      {0xFFFF, false, false, false}, {0xFFFE, false, false, false}, {0xFFFD, false, true, true},
      {0xFFFC, false, true, false},  {0xFFFB, false, true, true},   {0xFFFA, false, true, false},
      {0xFFF9, false, true, false},  {0xFFF8, true, true, false},   {0x0000, true, true, false},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(EstUneNote(c.Note), c.EstNote) << c.Note;
    EXPECT_EQ(EstNoteSaisie(c.Note), c.Saisie) << c.Note;
    EXPECT_EQ(EstNoteDAbsence(c.Note), c.Absence) << c.Note;
  }
}

TEST(ArithmetiqueNotes, RoundingsOfTheSameValue) {
  struct TCas {
    uint16_t Note;
    TypeArrondi Arrondi;
    uint16_t Attendu;
  };
  const uint16_t L1231 = ComposerNote(12, 31), L1230 = ComposerNote(12, 30);
  const TCas LCas[] = {
      {L1231, PasDArrondi, L1231},
      {L1231, DemiPointSuperieur, ComposerNote(12, 50)},
      {L1231, PointSuperieur, ComposerNote(13, 0)},
      {L1231, DixiemePointSuperieur, ComposerNote(12, 40)},
      {L1231, DemiPointLePlusProche, ComposerNote(12, 50)},
      {L1231, PointLePlusProche, ComposerNote(12, 0)},
      {L1231, DixiemePointLePlusProche, ComposerNote(12, 30)},
      {L1230, DixiemePointSuperieur, L1230},
      {L1230, PointSuperieur, ComposerNote(13, 0)},
      {ComposerNote(12, 25), DemiPointLePlusProche, ComposerNote(12, 50)},  // a half goes up
      {ComposerNote(12, 50), PointLePlusProche, ComposerNote(13, 0)},
      {ComposerNote(12, 0), PointSuperieur, ComposerNote(12, 0)},
      {KNoteAbsent, PointSuperieur, KNoteAbsent},  // a code is never rounded
      {KNoteVide, DemiPointLePlusProche, KNoteVide},
  };
  for (const TCas& c : LCas) {
    // ArrondirNote changes its argument in place, so each case works on a copy.
    uint16_t x = c.Note;
    ArrondirNote(x, c.Arrondi);
    EXPECT_EQ(x, c.Attendu) << c.Note << " mode " << int(c.Arrondi);
  }
  EXPECT_EQ(ArrondiDOctet(5), PointLePlusProche);
  EXPECT_EQ(ArrondiDOctet(7), PasDArrondi);
}

TEST(ArithmetiqueNotes, TextForm) {
  const TPossede<TRequetesVisuCalculMoyenne> LVisu(CreerNonCompte<TRequetesVisuCalculMoyenne>());
  struct TCas {
    uint16_t Note;
    bool DeuxChiffres, Court;
    const char16_t* Attendu;
  };
  const TCas LCas[] = {
      {KNoteInapte, false, false, u"Inap"},
      {KNoteInapte, false, true, u"DI"},
      {KNoteDispense, false, true, u"DI"},
      {KNoteAbsent, false, false, u"Abs"},
      {KNoteAbsent, false, true, u"AB"},
      {KNoteNonNote, false, false, u"N.Not"},
      {KNoteNonRendu, false, false, u"N.Rdu"},
      {KNoteNonRendu, false, true, u"NN"},
      {KNoteSansValeur, false, false, u""},
      {KNoteVide, true, true, u""},
      {0x6400, false, false, u"100,0"},
      {0x6437, false, false, u"100,6"},  // 100.55: the pattern rounds half up
      {ComposerNote(5, 50), true, false, u"05,50"},
      {ComposerNote(5, 50), false, false, u"5,50"},
      {0x8332, true, false, u"-03,50"},
      {0x8000, false, false, u"0,00"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(LVisu->NoteEnChaine(c.Note, c.DeuxChiffres, c.Court), UString(c.Attendu)) << c.Note;
}

// The real-number formulas, as written, for the exhaustive comparison.
double NoteEnReelFormule(uint16_t x) {
  if (x >= 0xFFF9) return 0;
  const uint16_t s = x & 0x7FFF;
  const double r = (s >> 8) + (s & 0xFF) / 100.0;
  return (x & 0x8000) ? r * -1 : r;
}

uint16_t ReelEnNoteFormule(double r) {
  const double a = std::fabs(r);
  const double e = std::trunc(a);
  // The 0.01 makes up for reals stored slightly low: 12.29 leaves about 28.9999 hundredths, which
  // truncation alone would turn into 28 instead of 29.
  const double c = std::trunc((a - e) * 100 + 0.01);
  uint16_t w = uint16_t(int64_t(e) * 256 + int64_t(c));
  if (r < 0) w |= 0x8000;
  return w;
}

uint16_t ArrondiFormule(uint16_t x, TypeArrondi m) {
  const double v = NoteEnReelFormule(x);
  switch (m) {
    case PasDArrondi:
      return x;
    case DemiPointSuperieur:
      // Rounds up by adding just under one step, then dividing as integers. 12.31 gives 1231 +
      // 49.9, cut to 1280, then 25 halves, so 12.50; an exact 12.50 gives 1299, also 25 halves,
      // and stays put. The .9 absorbs a product stored slightly low.
      return ReelEnNoteFormule(double(int64_t(std::trunc(v * 100 + 49.9)) / 50) / 2);
    case PointSuperieur:
      return ReelEnNoteFormule(double(int64_t(std::trunc(v * 100 + 99.9)) / 100));
    case DixiemePointSuperieur:
      return ReelEnNoteFormule(double(int64_t(std::trunc(v * 100 + 9.9)) / 10) / 10);
    case DemiPointLePlusProche:
      // By default nearbyint sends a tie to the even neighbour, so 12.25 doubled, 24.5, would drop
      // to 24. The 0.0001 tips it to 25, hence 12.50.
      return ReelEnNoteFormule(std::nearbyint(v * 2 + 0.0001) / 2);
    case PointLePlusProche:
      return ReelEnNoteFormule(std::nearbyint(v + 0.0001));
    case DixiemePointLePlusProche:
      return ReelEnNoteFormule(std::nearbyint(v * 10 + 0.0001) / 10);
  }
  return x;
}

// The patterns round the decimal digits half up; a zero has no sign.
std::string TexteFormule(uint16_t x, bool ADeuxChiffres) {
  if (x >= 0xFFF9) return "";
  const double v = NoteEnReelFormule(x);
  char t[32];
  // Unsigned marks from 100 points up (0x6400 is 25600) show one decimal. 100.55 is stored just
  // below its value and would print as 100.5, so 1e-9 is added to reach 100.6.
  if (!(x & 0x8000) && x > 25599)
    std::snprintf(t, sizeof t, "%05.1f", std::fabs(v) + 1e-9);
  else
    std::snprintf(t, sizeof t, ADeuxChiffres ? "%05.2f" : "%04.2f", std::fabs(v));
  std::string r = (v < 0 ? "-" : "") + std::string(t);
  for (char& c : r) {
    if (c == '.') c = ',';
  }
  return r;
}

TEST(ArithmetiqueNotes, EveryWordMatchesTheRealFormulas) {
  const TPossede<TRequetesVisuCalculMoyenne> LVisu(CreerNonCompte<TRequetesVisuCalculMoyenne>());
  int32_t LEcarts = 0;
  // The counter is wider than a word because a 16-bit one would wrap after 0xFFFF and never end
  // the loop.
  for (uint32_t w = 0; w <= 0xFFFF; ++w) {
    const uint16_t x = uint16_t(w);
    for (int32_t m = 0; m < KNombreArrondis; ++m) {
      uint16_t y = x;
      ArrondirNote(y, TypeArrondi(m));
      // The formula reads a code as zero, so a code is expected back unchanged instead.
      const uint16_t LAttendu = EstUneNote(x) ? ArrondiFormule(x, TypeArrondi(m)) : x;
      // Every mismatch is counted, but only the first nine are reported, over all the checks
      // together; the total is tested at the end.
      if (y != LAttendu && ++LEcarts < 10)
        ADD_FAILURE() << "word " << w << " mode " << m << ": " << y;
    }
    for (bool d : {false, true}) {
      const std::string LTexte = VersUtf8(LVisu->NoteEnChaine(x, d, false));
      // Entered codes print words such as Abs that TexteFormule does not build, so their text is
      // taken as it is. The two codes that are not entered must give an empty text.
      const std::string LAttendu = EstNoteSaisie(x) && !EstUneNote(x) ? LTexte : TexteFormule(x, d);
      if (LTexte != LAttendu && ++LEcarts < 10)
        ADD_FAILURE() << "word " << w << ": " << LTexte << " / " << LAttendu;
    }
    if (NoteEnReel(x) != NoteEnReelFormule(x) && ++LEcarts < 10)
      ADD_FAILURE() << "word " << w << " as a real";
    // A value whose hundredths are below 100 comes back from its real.
    const bool LCanonique = EstUneNote(x) && (x & 0xFF) < 100 && x != 0x8000;
    // 0x0064 reads as 1.0 and would come back as 0x0100, and 0x8000 reads as a minus zero, which
    // is not below zero and so loses its sign bit. Both are left out of the round trip.
    if (LCanonique && ReelEnNote(NoteEnReel(x)) != x && ++LEcarts < 10)
      ADD_FAILURE() << "word " << w << " back from its real";
  }
  EXPECT_EQ(LEcarts, 0);
}

}  // namespace
}  // namespace tessaron
