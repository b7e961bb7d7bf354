// The message formatter and GUID texts.
#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"

namespace tessaron {
namespace {

// Checks conversions to and from text: the message formatter, reals in general form, GUIDs and
// UTF-8. The formatter's cases are a table of patterns, arguments and expected texts, followed by
// the patterns and arguments it must refuse with EConvertError. Both sides are turned into UTF-8
// before comparison, which keeps failure messages readable.
TEST(Format, Directives) {
  struct Cas {
    const char16_t* Format;
    std::vector<TArgFormat> Args;
    const char16_t* Attendu;
  };
  // After an indexed argument, a plain directive takes the one that follows it: "%1:s %0:s %s"
  // gives b, a, then b again. The double nearest to 1.005 lies just below it, hence 1,00.
  const Cas LCas[] = {
      {u"%s - %d", {UString(u"élève"), 12}, u"élève - 12"},
      {u"0x%.8x", {0x1F}, u"0x0000001F"},
      {u"%x", {-1}, u"FFFFFFFF"},
      {u"%1:s %0:s %s", {UString(u"a"), UString(u"b")}, u"b a b"},
      {u"[%5d|%-5d]", {42, 42}, u"[   42|42   ]"},
      {u"%*d", {4, 7}, u"   7"},
      {u"%.3d", {7}, u"007"},
      {u"%u", {-1}, u"4294967295"},
      {u"%.2f", {1.005}, u"1,00"},
      {u"%f", {-0.001}, u"0,00"},
      {u"%n", {1234567.891}, u"1\u00A0234\u00A0567,89"},
      {u"%g", {0.1}, u"0,1"},
      {u"%e", {1234.5}, u"1,23450000000000E+003"},
      {u"%.3s", {UString(u"abcdef")}, u"abc"},
      {u"100%%", {}, u"100%"},
  };
  for (const auto& c : LCas) {
    std::initializer_list<TArgFormat> LArgs = {};
    UString r;
    // An initializer list cannot be made from a vector at run time, so each argument count has its
    // own call. A case with three arguments needs a new branch, otherwise r stays empty.
    switch (c.Args.size()) {
      case 0:
        r = Format(c.Format, {});
        break;
      case 1:
        r = Format(c.Format, {c.Args[0]});
        break;
      case 2:
        r = Format(c.Format, {c.Args[0], c.Args[1]});
        break;
    }
    (void)LArgs;
    EXPECT_EQ(VersUtf8(r), VersUtf8(c.Attendu)) << VersUtf8(c.Format);
  }
}

TEST(Format, ArgumentManquantOuIncompatibleLeve) {
  EXPECT_THROW(Format(u"%s %s", {UString(u"a")}), EConvertError);
  EXPECT_THROW(Format(u"%d", {UString(u"a")}), EConvertError);
  // Nothing is converted to suit the directive: the integer 3 is refused for text and for a real
  // alike.
  EXPECT_THROW(Format(u"%s", {3}), EConvertError);
  EXPECT_THROW(Format(u"%f", {3}), EConvertError);
  EXPECT_THROW(Format(u"%", {}), EConvertError);
  EXPECT_THROW(Format(u"%q", {1}), EConvertError);
  try {
    Format(u"%d", {});
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Format '%d' invalid or incompatible with argument");
  }
}

TEST(Format, ReelGeneral) {
  EXPECT_EQ(FloatToStrGeneral(0.1), u"0.1");
  // Fifteen digits are still written in full; 1e15 would need sixteen and takes an exponent. The
  // decimal mark is a point here, not the comma of Format.
  EXPECT_EQ(FloatToStrGeneral(1e15), u"1E15");
  EXPECT_EQ(FloatToStrGeneral(123456789012345.0), u"123456789012345");
  EXPECT_EQ(FloatToStrGeneral(1e-5), u"1E-5");
  EXPECT_EQ(FloatToStrGeneral(0.0001), u"0.0001");
  EXPECT_EQ(FloatToStrGeneral(-2.5), u"-2.5");
}

TEST(Guid, TexteEtOctets) {
  constexpr TGUID g = TGUID::Depuis("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(g.VersTexte(), u"{9F05F894-1D75-4419-9290-49726A62FAA8}");
  // The first three fields are stored low byte first, so 9F05F894 begins with 0x94 and ends with
  // 0x9F; the last eight bytes keep the order of the text.
  auto b = g.Octets();
  EXPECT_EQ(b[0], 0x94);
  EXPECT_EQ(b[3], 0x9F);
  EXPECT_EQ(b[4], 0x75);
  EXPECT_EQ(b[8], 0x92);
  EXPECT_EQ(TGUID::DepuisOctets(b.data()), g);
  TGUID h;
  EXPECT_TRUE(TGUID::EssayerDepuisTexte(u"{9f05f894-1d75-4419-9290-49726a62faa8}", h));
  EXPECT_EQ(h, g);
  EXPECT_FALSE(TGUID::EssayerDepuisTexte(u"{9F05F894-1D75-4419-9290-49726A62FAA}", h));
  // The length is right, but Z is not a hexadecimal digit; the text before it is one digit short.
  EXPECT_FALSE(TGUID::EssayerDepuisTexte(u"{9F05F894-1D75-4419-9290-49726A62FAZ8}", h));
  EXPECT_NE(NouveauGUID(), NouveauGUID());
}

TEST(Chaine, Utf8AllerRetour) {
  UString s = u"Élève \U0001F600 \u00A0x";
  EXPECT_EQ(DepuisUtf8(VersUtf8(s)), s);
  EXPECT_EQ(DepuisUtf8("\xC3"), u"\uFFFD");
  // These three bytes encode a lone surrogate, which UTF-8 forbids; the sequence gives one
  // replacement character, not three.
  EXPECT_EQ(DepuisUtf8("\xED\xA0\x80"), u"\uFFFD");
  EXPECT_EQ(MajusculesLocale(u"tÉlève"), u"TÉLÈVE");
}

}  // namespace
}  // namespace tessaron
