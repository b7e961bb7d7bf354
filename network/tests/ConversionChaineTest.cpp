// Value and text conversions: cutting settings texts field by field, the
// typed fields, padded numbers, dates whatever the locale, week sets,
// colours, alignments and font styles, and the errors of bad texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "network/ConversionChaine.h"

namespace tessaron {
namespace {

using TMcc = TMethodesConversionChaine;

// One row of the cutting test: Texte is cut at Separateur, Champ is the field that must come back
// and Reste what must be left in the text afterwards.
struct TCasDecoupe {
  const char16_t* Texte;
  const char16_t* Separateur;
  const char16_t* Champ;
  const char16_t* Reste;
};

TEST(ConversionChaine, DecodeTexteCoupeAuPremierSeparateurEntier) {
  const TCasDecoupe LCas[] = {
      {u"NiveauSecurite:3", u":", u"NiveauSecurite", u"3"},
      {u"3", u":", u"3", u""},
      {u"ab", u"abc", u"ab", u""},       // separator longer than the text
      {u"a:b:;c", u":;", u"a:b", u"c"},  // a partial match is text
      {u"a;;b;;", u";;", u"a", u"b;;"},
      {u"a;b", u"", u"a;b", u"a;b"},  // empty separator: nothing consumed
      {u"", u";", u"", u""},
  };
  for (const auto& c : LCas) {
    // DecodeTexte shortens the text it is given, so each row works on a copy of its own.
    UString t = c.Texte;
    EXPECT_EQ(TMcc::DecodeTexte(t, c.Separateur), c.Champ) << essai::S(c.Texte);
    EXPECT_EQ(t, c.Reste) << essai::S(c.Texte);
  }
}

TEST(ConversionChaine, DecodeTexteParcourtLesChamps) {
  UString t = u"a;b;;c";
  std::vector<UString> LChamps;
  // Five calls for four fields: the empty field between the two separators comes back as an empty
  // text, and so does the call made once the text is used up. An empty result alone therefore does
  // not tell the end.
  for (int k = 0; k < 5; ++k) LChamps.push_back(TMcc::DecodeTexte(t, u";"));
  EXPECT_EQ(LChamps, (std::vector<UString>{u"a", u"b", u"", u"c", u""}));
  EXPECT_TRUE(t.empty());
}

TEST(ConversionChaine, ChampsTypesRefusentSansToucherLaValeur) {
  // Each call below takes the next field off t, refused or not, so the calls must keep the order
  // of the fields.
  UString t = u"12;x;99999999999;-1;-7;TRUE;0;oui;reste";
  int32_t i = 5;
  EXPECT_TRUE(TMcc::DecodeInteger(t, u";", i));
  EXPECT_EQ(i, 12);
  EXPECT_FALSE(TMcc::DecodeInteger(t, u";", i));  // "x"
  EXPECT_FALSE(TMcc::DecodeInteger(t, u";", i));  // overflows 32 bits
  EXPECT_EQ(i, 12);
  uint32_t c = 9;
  // The refused "-1" is consumed as well: the next call gets "-7".
  EXPECT_FALSE(TMcc::DecodeCardinal(t, u";", c));  // negative
  EXPECT_EQ(c, 9u);
  EXPECT_TRUE(TMcc::DecodeInteger(t, u";", i));
  EXPECT_EQ(i, -7);
  bool b = false;
  EXPECT_TRUE(TMcc::DecodeBoolean(t, u";", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(TMcc::DecodeBoolean(t, u";", b));
  EXPECT_FALSE(b);
  // Set to true first, so that a refusal that wrote false would show.
  b = true;
  EXPECT_FALSE(TMcc::DecodeBoolean(t, u";", b));  // "oui": consumed, value kept
  EXPECT_TRUE(b);
  UString s;
  EXPECT_TRUE(TMcc::DecodeString(t, u";", s));
  EXPECT_EQ(s, u"reste");
  EXPECT_TRUE(t.empty());
  // The assignment yields t itself, which the call can then cut. 4294967295 is the largest 32-bit
  // value; one more is refused.
  EXPECT_TRUE(TMcc::DecodeCardinal(t = u"4294967295", u";", c));
  EXPECT_EQ(c, 4294967295u);
  EXPECT_FALSE(TMcc::DecodeCardinal(t = u"4294967296", u";", c));
}

TEST(ConversionChaine, NombresEtBooleens) {
  // The second argument is a minimum width: 7 is padded to three digits, while 12345 keeps its
  // five.
  EXPECT_EQ(TMcc::CardinalToString(7, 3), u"007");
  EXPECT_EQ(TMcc::CardinalToString(12345, 3), u"12345");
  EXPECT_EQ(TMcc::StrCardinal(0, 0), u"0");
  EXPECT_EQ(TMcc::StringToCardinal(u"42"), 42u);
  // Unlike DecodeCardinal, this conversion reports nothing: a bad text gives 0, just as a real "0"
  // would.
  for (const char16_t* t : {u"x", u"", u"-1", u"4294967296", u"1 2"})
    EXPECT_EQ(TMcc::StringToCardinal(t), 0u) << essai::S(t);
  EXPECT_EQ(TMcc::StrBoolean(true), u"vrai");
  EXPECT_EQ(TMcc::BooleanToString(false), u"faux");
  for (const char16_t* t : {u"1", u"true", u"TrUe", u"VRAI", u"vrai"})
    EXPECT_TRUE(TMcc::StringToBoolean(t)) << essai::S(t);
  // Whatever is not a known true text reads as false, without an error.
  for (const char16_t* t : {u"0", u"", u"faux", u"oui", u"2"})
    EXPECT_FALSE(TMcc::StringToBoolean(t)) << essai::S(t);
}

// A locale whose date separator is not "/".
class ConversionChaineDates : public ::testing::Test {
 protected:
  void SetUp() override {
    // ParametresDate gives access to shared settings, so they are copied whole before the
    // separator changes.
    FAncien = ParametresDate();
    ParametresDate().SeparateurDate = u'-';
  }
  // Runs even when a test fails, so later tests in the process do not inherit the dash.
  void TearDown() override { ParametresDate() = FAncien; }
  TParametresDate FAncien;
};

TEST_F(ConversionChaineDates, EcritureAvecSlashEtHeureSiPasMinuit) {
  const double LJour = EncoderDate(2020, 5, 12);
  EXPECT_EQ(TMcc::TDateTimeToString(LJour, true), u"12/05/2020");
  EXPECT_EQ(TMcc::TDateTimeToString(LJour, false), u"12/05/2020");
  // A day counts as 1 and its time as a fraction: 10:30:05 is 37805 s, and 37805 / 86400 is about
  // 0.4376.
  const double LHeure = LJour + (10 * 3600 + 30 * 60 + 5) / 86400.0;
  EXPECT_EQ(TMcc::TDateTimeToString(LHeure, true), u"12/05/2020 10:30:05");
  EXPECT_EQ(TMcc::TDateTimeToString(LHeure, false), u"12/05/2020");
}

TEST_F(ConversionChaineDates, LectureAvecPointOuSlash) {
  const double LJour = EncoderDate(2020, 5, 12);
  EXPECT_EQ(TMcc::StringToTDateTime(u"12.05.2020", false), LJour);
  EXPECT_EQ(TMcc::StringToTDateTime(u"12/05/2020", true), LJour);
  EXPECT_EQ(TMcc::StringToTDateTime(u"12-05-2020", false), LJour);
  // Missing seconds count 0; without AAvecHeure the time is ignored.
  EXPECT_DOUBLE_EQ(TMcc::StringToTDateTime(u"12/05/2020 10:30", true), LJour + 10.5 / 24);
  EXPECT_EQ(TMcc::StringToTDateTime(u"12/05/2020 10:30", false), LJour);
  // Round trip of a written date and time.
  const double LHeure = LJour + (23 * 3600 + 59 * 60 + 58) / 86400.0;
  // The tolerance is in days: 1e-9 is under 0.1 ms, so losing even one second, about 1.2e-5,
  // fails.
  EXPECT_NEAR(TMcc::StringToTDateTime(TMcc::TDateTimeToString(LHeure, true), true), LHeure, 1e-9);
}

TEST_F(ConversionChaineDates, UnTexteQuiNEstPasUneDateLeve) {
  // The texts fail for different reasons: a missing or extra part, a day the month lacks, letters,
  // a number too large, a bad time. The time is checked because the call passes true.
  for (const char16_t* t : {u"12/05", u"31/02/2020", u"aa/05/2020", u"", u"12/05/2020/1",
                            u"99999999999/1/2020", u"12/05/2020 25:00:00", u"12/05/2020 10:x"}) {
    // A try block rather than EXPECT_THROW, since the message must also quote the refused text.
    // For the empty text that search always succeeds, so only the throw counts.
    try {
      TMcc::StringToTDateTime(t, true);
      ADD_FAILURE() << essai::S(t);
    } catch (const EConvertError& e) {
      EXPECT_NE(essai::S(e.Message()).find(essai::S(t)), std::string::npos);
    }
  }
}

TEST(ConversionChaine, SemainesEtChampsDeBits) {
  TypeDomaine d;
  d.AjouterSemaine(1);
  d.AjouterSemaine(3);
  d.AjouterSemaine(52);
  const UString t = TMcc::TypeDomaineToString(d);
  ASSERT_EQ(t.size(), 52u);
  // Character k, from 0, stands for week k + 1: weeks 1 and 3 give "101", then 48 zeros cover
  // weeks 4 to 51 and the last "1" is week 52.
  EXPECT_EQ(t, u"101" + UString(48, u'0') + u"1");
  EXPECT_EQ(TMcc::StringToTypeDomaine(t), d);
  TypeDomaine LCourt;
  LCourt.AjouterSemaine(1);
  LCourt.AjouterSemaine(3);
  // A text shorter than 52 characters is accepted: the weeks past its end stay out, as does one
  // whose character is "x".
  EXPECT_EQ(TMcc::StringToTypeDomaine(u"1x1"), LCourt);
  EXPECT_TRUE(TMcc::StringToTypeDomaine(u"").EstVide());
  EXPECT_EQ(TMcc::TypeChampsDeBitsToString({true, false, true}), u"101");
  EXPECT_EQ(TMcc::TypeChampsDeBitsToString({}), u"");
}

TEST(ConversionChaine, CouleursDansLesDeuxSens) {
  // Red 0xFF, green 0x80, blue 0x01: 0x000180FF.
  EXPECT_EQ(TMcc::TColorToString(0x000180FF), u"#FF8001");
  // The number holds red in its lowest byte while the text starts with red, so the bytes swap
  // order. The "#" may be absent and the digits may be in lower case.
  EXPECT_EQ(TMcc::StringToTColor(u"#FF8001"), 0x000180FF);
  EXPECT_EQ(TMcc::StringToTColor(u"ff8001"), 0x000180FF);
  EXPECT_EQ(TMcc::StringToTColor(TMcc::TColorToString(0x00123456)), 0x00123456);
  for (const char16_t* t : {u"#GG0000", u"#FFF", u"#FF80011", u"", u"##FF8001"})
    EXPECT_THROW(TMcc::StringToTColor(t), EConvertError) << essai::S(t);
}

TEST(ConversionChaine, AlignementsEtStyles) {
  for (TAlignment a : {taLeftJustify, taRightJustify, taCenter})
    EXPECT_EQ(TMcc::StringToTAlignment(TMcc::TAlignmentToString(a)), a);
  // An unknown name falls back to left alignment instead of throwing, unlike a bad colour.
  EXPECT_EQ(TMcc::StringToTAlignment(u"taCentre"), taLeftJustify);
  EXPECT_EQ(TMcc::TAlignmentToString(taCenter), u"taCenter");
  const TFontStyles s = {fsBold, fsUnderline};
  // Names are written end to end with no separator, yet reading accepts them separated and in
  // another order.
  EXPECT_EQ(TMcc::TFontStylesToString(s), u"fsBoldfsUnderline");
  EXPECT_EQ(TMcc::StringToTFontStyles(u"fsUnderline, fsBold"), s);
  EXPECT_TRUE(TMcc::StringToTFontStyles(u"gras").EstVide());
}

}  // namespace
}  // namespace tessaron
