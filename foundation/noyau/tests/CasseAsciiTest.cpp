#include <gtest/gtest.h>

#include "foundation/noyau/CasseAscii.h"

namespace tessaron {
namespace {

// Only A-Z and a-z change: accented letters, the German sharp s (whose
// locale upper case is two letters) and signs keep their place.
TEST(CasseAscii, SeulesLesLettresAsciiChangent) {
  EXPECT_EQ(MinusculesAscii(u"Base.SCO"), u"base.sco");
  EXPECT_EQ(MajusculesAscii(u"ab12ef"), u"AB12EF");
  EXPECT_EQ(MajusculesAscii(u"éßz@["), u"éßZ@[");
  EXPECT_EQ(MinusculesAscii(u"ÉZ`{"), u"Éz`{");
  EXPECT_EQ(MinusculesAscii(u""), u"");
}

TEST(CasseAscii, Egalite) {
  struct TCas {
    const char16_t* A;
    const char16_t* B;
    bool Egaux;
  };
  const TCas LCas[] = {
      {u"BaseCourante", u"BASECOURANTE", true},
      {u"abc", u"abcd", false},
      {u"é", u"É", false},
      {u"@", u"`", false},
      {u"", u"", true},
  };
  for (const TCas& c : LCas) EXPECT_EQ(EgalAsciiSansCasse(c.A, c.B), c.Egaux) << VersUtf8(c.A);
}

}  // namespace
}  // namespace tessaron
