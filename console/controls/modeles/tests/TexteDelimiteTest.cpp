// Delimited rows: which fields are quoted, how quotes double, the row of one
// empty field.
#include <gtest/gtest.h>

#include <vector>

#include "console/controls/modeles/TexteDelimite.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {
namespace {

struct TCasDelimite {
  std::vector<UString> Champs;
  char16_t Separateur;
  UString Attendu;
};

TEST(TexteDelimite, Guillemets) {
  const TCasDelimite Cas[] = {
      {{u"a", u"b"}, u'\t', u"a\tb"},
      {{u"a b", u"c"}, u'\t', u"\"a b\"\tc"},
      {{u"a\tb"}, u'\t', u"\"a\tb\""},
      {{u"dit \"non\""}, u'\t', u"\"dit \"\"non\"\"\""},
      {{u"\"", u""}, u'\t', u"\"\"\"\"\t"},
      {{u"x;y", u"z"}, u';', u"\"x;y\";z"},
      {{u"x;y"}, u'\t', u"x;y"},  // another list's separator is plain
      {{u"\x01"}, u',', u"\"\x01\""},
      {{u"l1\r\nl2"}, u',', u"\"l1\r\nl2\""},
      {{UString(1, u'\0')}, u',', UString(1, u'\0')},  // #0 is below the quoted range
      {{u"é!"}, u',', u"é!"},
      {{u""}, u'\t', u"\"\""},  // one empty field
      {{u"", u""}, u'\t', u"\t"},
      {{}, u'\t', u""},
  };
  for (const auto& c : Cas)
    EXPECT_EQ(TexteDelimite(c.Champs, c.Separateur), c.Attendu) << VersUtf8(c.Attendu);
}

}  // namespace
}  // namespace tessaron
