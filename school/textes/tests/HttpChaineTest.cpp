// The texts of values exchanged with the web pages: pinned forms, readers
// of bad texts, round trips, and independence from the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "school/textes/HttpChaine.h"

namespace tessaron {
namespace {

using H = THttpChaine;

// Checks the writers and readers of THttpChaine with tables of literal texts, adding round trips
// where a value can be written and read back. T gives UTF-8 so that failures and traces are
// readable, and the Elements overloads turn sets into plain lists to compare. Output parameters
// often start from a marker such as 99, which shows whether a call replaced or kept them. The last
// test runs one chain of conversions under two locales and restores the first before it checks the
// result.
std::string T(UStringView s) {
  return VersUtf8(s);
}

TypeEnsembleCardinal Cardinaux(std::initializer_list<uint32_t> v) {
  TypeEnsembleCardinal r;
  r.Add(v);
  return r;
}

// Keeps the order in which the set indexes its elements, so the tables also check that it is
// ascending: "[5,1,3..4,1]" must list 1, 3, 4, 5.
std::vector<uint32_t> Elements(const TypeEnsembleCardinal& e) {
  std::vector<uint32_t> r;
  for (int32_t i = 0; i < e.Count(); ++i) r.push_back(e[i]);
  return r;
}

std::vector<uint32_t> Elements(const TypeEnsembleHttp& e) {
  std::vector<uint32_t> r;
  // Goes up to 87, not 80, so an element from 81 to 87 wrongly kept by a reader would show. The
  // counter is wider than the element type and is narrowed only for the lookup.
  for (uint32_t v = 0; v <= TypeEnsembleHttp::Max; ++v)
    if (e.Contient(uint8_t(v))) r.push_back(v);
  return r;
}

TEST(HttpChaine, NombresEtBooleens) {
  EXPECT_EQ(H::BooleanToString(true), u"true");
  EXPECT_EQ(H::BooleanToString(false), u"false");
  const struct {
    int64_t Valeur;
    uint32_t Taille;
    const char16_t* Attendu;
  } LEcrits[] = {
      {7, 3, u"007"},
      {1234, 2, u"1234"},
      {4294967295, 0, u"4294967295"},
      {-5, 3, u"-05"},
      {-2147483648LL, 0, u"-2147483648"},
      {0, 0, u"0"},
  };
  for (const auto& c : LEcrits) {
    SCOPED_TRACE(c.Valeur);
    // The table holds int64_t so that both 32-bit ranges fit. Only values above 2147483647 go to
    // CardinalToString; the others, negatives included, go to IntegerToString.
    const UString r = c.Valeur >= 0 && c.Valeur > std::numeric_limits<int32_t>::max()
                          ? H::CardinalToString(uint32_t(c.Valeur), c.Taille)
                          : H::IntegerToString(int32_t(c.Valeur), c.Taille);
    EXPECT_EQ(T(r), T(c.Attendu));
  }
  // Readers: beyond 32 bits reads as 0, never wrapped.
  const struct {
    // Each text goes through all three readers, whose ranges differ: "2147483648" is a valid
    // cardinal but reads 0 as an integer, and "-7" does the reverse.
    const char16_t* Texte;
    uint32_t Cardinal;
    // The lowest value is written -2147483647 - 1 because the literal 2147483648 does not fit a
    // 32-bit int.
    int32_t Integer;
    bool Booleen;
  } LLus[] = {
      {u"42", 42, 42, false},
      {u"-7", 0, -7, false},
      {u"4294967295", 4294967295u, 0, false},
      {u"4294967296", 0, 0, false},
      {u"2147483648", 2147483648u, 0, false},
      {u"-2147483648", 0, -2147483647 - 1, false},
      {u"99999999999999999999", 0, 0, false},
      {u"12x", 0, 0, false},
      {u"", 0, 0, false},
      {u"1", 1, 1, true},
      {u"TrUe", 0, 0, true},
      {u"true ", 0, 0, false},
  };
  for (const auto& c : LLus) {
    SCOPED_TRACE(T(c.Texte));
    EXPECT_EQ(H::StringToCardinal(c.Texte), c.Cardinal);
    EXPECT_EQ(H::StringToInteger(c.Texte), c.Integer);
    EXPECT_EQ(H::StringToBoolean(c.Texte), c.Booleen);
  }
  EXPECT_EQ(H::TypeArrondiToString(TParametresBrevet::PointLePlusProche), u"5");
  EXPECT_EQ(H::StringToTypeArrondi(u"6"), TParametresBrevet::DixiemePointLePlusProche);
  // 7 is outside the rounding kinds and "x" is no number; both fall back to PasDArrondi.
  EXPECT_EQ(H::StringToTypeArrondi(u"7"), TParametresBrevet::PasDArrondi);
  EXPECT_EQ(H::StringToTypeArrondi(u"x"), TParametresBrevet::PasDArrondi);
  EXPECT_EQ(H::FormaterNombre(u"1.5;2,5"), u"1,5;2,5");
}

TEST(HttpChaine, DoubleEnTexteFige) {
  const double KInf = std::numeric_limits<double>::infinity();
  // Rows sit on both sides of each change of form. 0,00001 stays fixed and 0,000001 becomes
  // "1E-6"; a number of 15 digits stays fixed, while 1234567890123456 has 16 and is rounded to
  // "1,23456789012346E15".
  const struct {
    double Valeur;
    // Trailing zeros are dropped: the smallest normal double rounds to 2,22507385850720 and is
    // written with 14 digits. The sign of -0.0 is dropped too.
    const char16_t* Attendu;
  } LCas[] = {
      {0.0, u"0"},
      {-0.0, u"0"},
      {-0.5, u"-0,5"},
      {1.0 / 3, u"0,333333333333333"},
      {2.0 / 3, u"0,666666666666667"},
      {0.000015, u"0,000015"},
      {0.00001, u"0,00001"},
      {0.000001, u"1E-6"},
      {0.0000015, u"1,5E-6"},
      {123456789012345.0, u"123456789012345"},
      {1234567890123456.0, u"1,23456789012346E15"},
      {1e15, u"1E15"},
      {100.0, u"100"},
      {12.5, u"12,5"},
      {std::numeric_limits<double>::max(), u"1,79769313486232E308"},
      {-std::numeric_limits<double>::max(), u"-1,79769313486232E308"},
      {std::numeric_limits<double>::min(), u"2,2250738585072E-308"},
      {std::numeric_limits<double>::denorm_min(), u"4,94065645841247E-324"},
      {std::nan(""), u"NAN"},
      {KInf, u"INF"},
      {-KInf, u"-INF"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Attendu));
    EXPECT_EQ(T(H::DoubleToString(c.Valeur)), T(c.Attendu));
  }
}

TEST(HttpChaine, LectureDesDoubles) {
  const struct {
    // A fault anywhere makes the whole text 0: "1,2,3" does not read as 1,2. "1E400" is beyond a
    // double and gives 0, not infinity, and the "NAN" that DoubleToString writes is not read back.
    const char16_t* Texte;
    double Attendu;
  } LCas[] = {
      {u"12,5", 12.5}, {u"-0,25", -0.25}, {u",5", 0.5},  {u"1,5E-6", 1.5e-6}, {u" 3 ", 3},
      {u"1.5", 0},     {u"abc", 0},       {u"", 0},      {u"1E", 0},          {u"1E400", 0},
      {u"inf", 0},     {u"NAN", 0},       {u"1,2,3", 0}, {u"+2", 2},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Texte));
    EXPECT_EQ(H::StringToDouble(c.Texte), c.Attendu);
  }
  // Any double comes back the same to 15 digits.
  std::mt19937_64 g(192);
  for (int i = 0; i < 2000; ++i) {
    uint64_t b = g();
    double x;
    // Random bits reach every sign and exponent, very small numbers included, which evenly spread
    // reals would hardly do. The fixed seed gives the same values in each run.
    std::memcpy(&x, &b, sizeof x);
    // Infinities and NaN are left out, since their texts read as 0.
    if (!std::isfinite(x)) continue;
    const UString s = H::DoubleToString(x);
    SCOPED_TRACE(T(s));
    // Compares texts, not doubles: 15 digits do not always identify one double, so the value read
    // may be a close neighbour with the same text.
    EXPECT_EQ(T(H::DoubleToString(H::StringToDouble(s))), T(s));
  }
}

TEST(HttpChaine, NotesADeuxDecimales) {
  const struct {
    // 0.125 is exact in binary and shows a half rounding away from zero. 9.995 is stored slightly
    // below that decimal yet must give "10,00". -0.004 rounds to zero and loses its sign, while
    // -0.5 keeps it.
    double Valeur;
    const char16_t* Attendu;
  } LCas[] = {
      {12.5, u"12,50"}, {0.5, u",50"},           {0, u",00"},       {-0.5, u"-,50"},
      {20, u"20,00"},   {0.125, u",13"},         {9.995, u"10,00"}, {0.004, u",00"},
      {-0.004, u",00"}, {1234.5678, u"1234,57"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Attendu));
    EXPECT_EQ(T(H::TypeDoubleNoteToString(c.Valeur)), T(c.Attendu));
  }
}

TEST(HttpChaine, Dates) {
  const double LJour = EncoderDate(2014, 4, 3);
  const double LMinuit = LJour + 0.4 / 86400;  // 400 ms after midnight
  // A TDateTime counts days, so a time is a fraction of one: 14:05:09 is 50709 seconds out of
  // 86400, about 0.587.
  const double LAprem = LJour + (14 * 3600 + 5 * 60 + 9) / 86400.0;
  EXPECT_EQ(H::TDateTimeToString(LJour, true), u"03/04/2014");
  // The time is asked for, but 400 ms leaves hour, minute and second at 0, so none is written.
  EXPECT_EQ(H::TDateTimeToString(LMinuit, true), u"03/04/2014");
  EXPECT_EQ(H::TDateTimeToString(LAprem, true), u"03/04/2014 14:05:09");
  EXPECT_EQ(H::TDateTimeToString(LAprem, false), u"03/04/2014");
  EXPECT_EQ(H::TDateTimeToString(EncoderDate(5, 1, 2), false), u"02/01/0005");

  const struct {
    const char16_t* Texte;
    bool AvecHeure;
    double Attendu;
  } LLus[] = {
      {u"3.4.2014", false, LJour},
      {u"03/04/2014", false, LJour},
      {u"03/04/2014 14:05:09", true, LAprem},
      {u"03/04/2014 14:05:09", false, LJour},
      {u"03/04/2014 14:05", true, LJour + (14 * 3600 + 5 * 60) / 86400.0},
      {u"03/04/2014 25:00:00", true, LJour},  // a bad time is ignored
      {u"03/04/2014 x:y", true, LJour},
      {u"03/04/2014 14:05:09 reste", true, LAprem},
      {u"31/02/2014", false, 0},
      {u"", true, 0},
      {u"abc", false, 0},
  };
  for (const auto& c : LLus) {
    SCOPED_TRACE(T(c.Texte));
    // 1e-9 of a day is about 0.09 ms: it absorbs rounding in the fraction, while an error of one
    // second, about 1.2e-5, would fail.
    EXPECT_NEAR(H::StringToTDateTime(c.Texte, c.AvecHeure), c.Attendu, 1e-9);
  }
  // The last two dates are at the ends of the supported years, the final one at noon so that its
  // time makes the trip as well.
  for (double d : {LJour, LAprem, EncoderDate(1, 1, 1), EncoderDate(9999, 12, 31) + 0.5})
    EXPECT_NEAR(H::StringToTDateTime(H::TDateTimeToString(d, true), true), d, 1e-8);
}

TEST(HttpChaine, SemainesEnTexte) {
  TypeDomaine d;
  d.AjouterSemaine(1);
  d.AjouterIntervalle(3, 5);
  d.AjouterSemaine(52);
  // Week n is at index n - 1, so weeks 1, 3 to 5 and 52 give "10111", then 46 zeros, then "1".
  const UString LLong = H::TypeDomaineToString(d);
  EXPECT_EQ(LLong, u"1011100000000000000000000000000000000000000000000001");
  EXPECT_EQ(H::StringToTypeDomaine(LLong), d);
  EXPECT_EQ(H::TypeDomaineToStringCourte(d), u"[1,3..5,52]");
  EXPECT_EQ(H::StringCourteToTypeDomaine(u"[1,3..5,52]"), d);

  TypeDomaine LDebut;
  LDebut.AjouterSemaine(2);
  EXPECT_EQ(H::StringToTypeDomaine(u"01"), LDebut);  // the rest counts as "0"
  EXPECT_TRUE(H::StringToTypeDomaine(u"").EstVide());
  EXPECT_EQ(H::TypeDomaineToStringCourte(TypeDomaine()), u"[]");
  // A text that does not read keeps no week read before the fault.
  EXPECT_TRUE(H::StringCourteToTypeDomaine(u"[1,x]").EstVide());
  // The short form needs its brackets, even around valid weeks.
  EXPECT_TRUE(H::StringCourteToTypeDomaine(u"1,2").EstVide());
}

TEST(HttpChaine, EnsemblesDeNombres) {
  EXPECT_EQ(H::EnsembleCardinalToString(Cardinaux({1, 2, 3, 5})), u"[1..3,5]");
  // Two neighbours are enough to make a run.
  EXPECT_EQ(H::EnsembleCardinalToString(Cardinaux({4, 5})), u"[4..5]");
  EXPECT_EQ(H::EnsembleCardinalToString(Cardinaux({})), u"[]");
  // Adding 1 to 4294967295 wraps to 0 in 32 bits; the two elements must still not be taken for
  // neighbours.
  EXPECT_EQ(H::EnsembleCardinalToString(Cardinaux({0, 4294967295u})), u"[0,4294967295]");
  TypeEnsembleInteger LEntiers;
  LEntiers.Add({-3, -2, 7});
  EXPECT_EQ(H::EnsembleIntegerToString(LEntiers), u"[-3..-2,7]");

  const struct {
    const char16_t* Texte;
    bool Resultat;
    std::vector<uint32_t> Attendu;
  } LCas[] = {
      {u"[1..3,5]", true, {1, 2, 3, 5}},
      {u"[5,1,3..4,1]", true, {1, 3, 4, 5}},
      {u"[]", true, {}},
      {u"[3..1]", true, {}},
      {u"0110", true, {1, 2}},
      {u"", true, {}},
      {u"[1,x]", false, {}},
      {u"[1,-2]", false, {}},
      {u"[1,,2]", false, {}},
      {u"[1..2..3]", false, {}},
      {u"[4294967296]", false, {}},
      {u"[0..4294967295]", false, {}},  // beyond the bound of a read set
      {u"[0..999999]", true, {}},       // at the bound: checked by size below
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Texte));
    // The set starts with 99 so that each row also shows the old content going away, on failure as
    // on success.
    TypeEnsembleCardinal e = Cardinaux({99});
    EXPECT_EQ(H::StringToEnsembleCardinal(c.Texte, e), c.Resultat);
    // 0 to 999999 is 1000000 elements, exactly KNombreMaxElementsEnsembleLu, so the count is
    // compared instead of a long list. The UString makes this a comparison of characters, not of
    // pointers.
    if (UString(c.Texte) == u"[0..999999]") {
      EXPECT_EQ(e.Count(), 1000000);
    } else {
      EXPECT_EQ(Elements(e), c.Attendu);
    }
  }
  TypeEnsembleInteger i;
  // 2147483648 is one above the largest int32_t. The next text uses that largest value and is out
  // of order; it must come back ascending.
  EXPECT_FALSE(H::StringToEnsembleInteger(u"[2147483648]", i));
  EXPECT_TRUE(H::StringToEnsembleInteger(u"[2147483647,0]", i));
  EXPECT_EQ(H::EnsembleIntegerToString(i), u"[0,2147483647]");
  // Round trip.
  const TypeEnsembleCardinal LSource = Cardinaux({0, 1, 2, 7, 9, 10, 1000});
  TypeEnsembleCardinal LLu;
  ASSERT_TRUE(H::StringToEnsembleCardinal(H::EnsembleCardinalToString(LSource), LLu));
  EXPECT_EQ(Elements(LLu), Elements(LSource));
}

TEST(HttpChaine, EnsembleDOnzeOctets) {
  TypeEnsembleHttp e;
  EXPECT_EQ(H::TypeEnsembleToString(e), u"[]");
  for (uint8_t v : {0, 1, 2, 3, 4}) e.Inclure(v);
  EXPECT_EQ(H::TypeEnsembleToString(e), u"[0..4]");
  const struct {
    // "[3..1]" reads well as an empty run, so the positional fallback is not used; it would have
    // found the "1" at position 5. "[0..4294967295]" does fall back, but has no "1" in it. 81 and
    // 87 fit in the 11 bytes and are still dropped.
    const char16_t* Texte;
    std::vector<uint32_t> Attendu;
  } LCas[] = {
      {u"0110", {1, 2}},
      {u"[1,x]", {2}},  // positional from 1 once the bracketed read fails
      {u"[1..3,80,81,87]", {1, 2, 3, 80}},
      {u"[0..4294967295]", {}},
      {u"[3..1]", {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Texte));
    EXPECT_EQ(Elements(H::StringToTypeEnsemble(c.Texte)), c.Attendu);
  }
  // At most the first 80 characters of the positional fallback.
  const UString LLong = u"[x" + UString(78, u'0') + u"1111";
  EXPECT_EQ(Elements(H::StringToTypeEnsemble(LLong)), std::vector<uint32_t>{80});
  // A positional text from 0 keeps the elements up to 80.
  EXPECT_EQ(Elements(H::StringToTypeEnsemble(UString(80, u'0') + u"11")),
            std::vector<uint32_t>{80});
  TypeEnsembleHttp LSource;
  for (uint8_t v : {1, 2, 3, 10, 40, 41, 80}) LSource.Inclure(v);
  EXPECT_EQ(H::StringToTypeEnsemble(H::TypeEnsembleToString(LSource)), LSource);
}

// The ordinals are bit numbers in the set: ceRouge is bit 0 and ceBleu bit 2, so the two together
// give 1 + 4 = 5.
enum TypeCouleurEssai : uint8_t { ceRouge, ceVert, ceBleu };

TEST(HttpChaine, SetOfSelonLesOctetsDeLEnsemble) {
  TEnsemble<TypeCouleurEssai, 0, 2> c{ceRouge, ceBleu};
  EXPECT_EQ(H::SetOfToString(c), u"5");
  // From the byte of the lowest element (8) to that of the highest (23).
  TEnsemble<uint8_t, 8, 23> b{8, 16};
  // Byte 0 of the result starts at element 8, so 8 is bit 0 and 16 is bit 8: 1 + 256 = 257.
  EXPECT_EQ(H::SetOfToString(b), u"257");
  // Four bytes at most.
  TEnsemble<uint8_t, 0, 63> g{31, 32};
  // 31 is the top bit of the fourth byte, 2147483648; 32 opens a fifth byte and is left out.
  EXPECT_EQ(H::SetOfToString(g), u"2147483648");
  EXPECT_EQ(H::SetOfToString(42), u"");
}

TEST(HttpChaine, Couleurs) {
  // Red is the low byte of the number but comes first in the text, so 0x123456 is written 56, 34,
  // 12.
  const struct {
    TColor Couleur;
    const char16_t* Texte;
  } LCas[] = {
      {0x0000FF, u"#FF0000"}, {0x123456, u"#563412"}, {0, u"#000000"}, {0xFFFFFF, u"#FFFFFF"}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Texte));
    EXPECT_EQ(H::TColorToString(c.Couleur), c.Texte);
    EXPECT_EQ(H::StringToTColor(c.Texte), c.Couleur);
  }
  EXPECT_EQ(H::TColorToString(-16777201), u"#F0F0F0");
  // The "#" is optional and lower case is read: ab is red, 12 green and cd blue.
  EXPECT_EQ(H::StringToTColor(u"ab12cd"), 0xCD12AB);
  // "##123456" loses only its first "#" and keeps seven characters. "# 12345" keeps six, but a
  // blank is not a hexadecimal digit.
  for (const char16_t* s :
       {u"", u"#", u"#12345", u"#1234567", u"#12345G", u"##123456", u"# 12345"}) {
    SCOPED_TRACE(T(s));
    EXPECT_THROW(H::StringToTColor(s), EConvertError);
  }
}

TEST(HttpChaine, DecodeursCoupentMemeEnEchec) {
  const struct {
    const char16_t* Texte;
    const char16_t* Separateur;
    bool Integer;
    bool Cardinal;
    int32_t ValeurInteger;
    const char16_t* Reste;
  } LCas[] = {
      {u"12;34", u";", true, true, 12, u"34"}, {u"-3;x", u";", true, false, -3, u"x"},
      {u"x;4", u";", false, false, 99, u"4"},  {u"7", u";", true, true, 7, u""},
      {u"5::6", u"::", true, true, 5, u"6"},   {u";", u";", false, false, 99, u""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(T(c.Texte));
    UString t = c.Texte;
    // A failed decode must leave this 99 in place even though the text has been cut.
    int32_t i = 99;
    EXPECT_EQ(H::DecoderInteger(t, c.Separateur, i), c.Integer);
    EXPECT_EQ(i, c.ValeurInteger);
    EXPECT_EQ(T(t), T(c.Reste));
    // The first decoder consumed the text, so it is set again for the second.
    t = c.Texte;
    uint32_t n = 99;
    EXPECT_EQ(H::DecoderCardinal(t, c.Separateur, n), c.Cardinal);
    if (!c.Cardinal) {
      EXPECT_EQ(n, 99u);
    }
    EXPECT_EQ(T(t), T(c.Reste));
  }
  // The empty item between the two commas is returned, but the loop ends as soon as the rest is
  // empty, so a final separator would add no item.
  UString t = u"a,b,,c";
  UString v;
  std::vector<UString> LValeurs;
  while (!t.empty() && H::DecoderString(t, u",", v)) LValeurs.push_back(v);
  EXPECT_EQ(LValeurs, (std::vector<UString>{u"a", u"b", u"", u"c"}));
}

TEST(HttpChaine, CaracteresInterditsXml) {
  // The character 0 is appended on its own because building a UString from a literal stops at the
  // first one.
  const UString s = UString(u"a\x01\tb\n\r\x1F\x7F") + char16_t(0) + u"é";
  EXPECT_EQ(H::SupprimerCaracteresInterditsXml(s), u"a\tb\n\ré");
}

// A numeric facet with "." and "," swapped, as a French process would have.
struct TPonctuationFrancaise : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
};

TEST(HttpChaine, IndependantDeLaLocale) {
  auto Textes = [] {
    TypeEnsembleCardinal e;
    H::StringToEnsembleCardinal(u"[1..3]", e);
    return T(H::DoubleToString(1234.5) + H::DoubleToString(1e-7) + H::TypeDoubleNoteToString(0.5) +
             H::TDateTimeToString(H::StringToTDateTime(u"3.4.2014 10:11:12", true), true) +
             H::DoubleToString(H::StringToDouble(u"2,25")) + H::EnsembleCardinalToString(e) +
             H::TColorToString(H::StringToTColor(u"#A0B0C0")));
  };
  // In pieces: "1234,5", "1E-7", ",50", "03/04/2014 10:11:12", "2,25", "[1..3]", "#A0B0C0".
  const std::string LAttendu = "1234,51E-7,5003/04/2014 10:11:122,25[1..3]#A0B0C0";
  ASSERT_EQ(Textes(), LAttendu);
  // The new locale owns the facet and deletes it, so there is no delete here.
  const std::locale LAncienne =
      std::locale::global(std::locale(std::locale::classic(), new TPonctuationFrancaise));
  // Copied into a string because a later setlocale call may overwrite the returned buffer.
  const std::string LAncienC = std::setlocale(LC_ALL, nullptr);
  // The C locale is set separately, as a C++ locale without a name need not change it. Where fr_FR
  // is not installed, the run goes on with the facet alone.
  const bool LFrancaise = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
  const std::string LSousLocale = Textes();
  // Both locales are put back before the check, so a failure here does not affect the tests that
  // follow.
  std::setlocale(LC_ALL, LAncienC.c_str());
  std::locale::global(LAncienne);
  EXPECT_EQ(LSousLocale, LAttendu) << (LFrancaise ? "fr_FR" : "numeric facet only");
}

}  // namespace
}  // namespace tessaron
