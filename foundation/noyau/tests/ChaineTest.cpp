#include <gtest/gtest.h>

#include <string>

#include "foundation/noyau/Chaine.h"

namespace tessaron {
namespace {

TEST(Chaine, VersUtf8EncodeChaqueLongueurEtRemplaceLesSubstitutsIsoles) {
  struct TCas {
    UString Texte;
    std::string Octets;
  };
  const TCas LCas[] = {
      {u"", ""},
      {u"abc", "abc"},
      {u"é", "\xC3\xA9"},
      {u"€", "\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {u"a\U0001F600\U0001F600é", "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xC3\xA9"},
      // A lone high surrogate (in the middle, at the end) and a lone low one.
      {UString{u'a', char16_t(0xD83D), u'b'},
       "a\xEF\xBF\xBD"
       "b"},
      {UString{u'a', char16_t(0xD83D)}, "a\xEF\xBF\xBD"},
      {UString{char16_t(0xDE00), u'z'}, "\xEF\xBF\xBDz"},
      // The longest output: three bytes for each unit.
      {UString(1000, u'€'),
       [] {
         std::string r;
         for (int i = 0; i < 1000; ++i) r += "\xE2\x82\xAC";
         return r;
       }()},
  };
  for (const TCas& c : LCas) EXPECT_EQ(VersUtf8(c.Texte), c.Octets) << c.Octets;
}

TEST(Chaine, DepuisUtf8DecodeEtRemplaceLesSequencesInvalides) {
  struct TCas {
    std::string Octets;
    UString Texte;
  };
  const TCas LCas[] = {
      {"", u""},
      {"abc", u"abc"},
      {"Civilit\xC3\xA9 12", u"Civilité 12"},
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
      // A stray continuation byte, an invalid lead byte.
      {"a\x80"
       "b",
       u"a\uFFFDb"},
      {"\xFF", u"\uFFFD"},
      // A sequence cut short, in the middle and at the end.
      {"\xE2\x82z", u"\uFFFDz"},
      {"a\xE2\x82", u"a\uFFFD"},
      // Overlong, an encoded surrogate, beyond U+10FFFF.
      {"\xC0\xAF", u"\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD"},
      {"\xF4\x90\x80\x80", u"\uFFFD"},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(DepuisUtf8(c.Octets), c.Texte) << c.Octets;
    // Into a text that held something longer: nothing of it stays.
    UString LSortie(50, u'x');
    DepuisUtf8(c.Octets, LSortie);
    EXPECT_EQ(LSortie, c.Texte) << c.Octets;
  }
}

}  // namespace
}  // namespace tessaron
