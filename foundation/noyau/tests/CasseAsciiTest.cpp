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

// The in-place comparison answers as the comparison of both upper cases.
TEST(CasseAscii, EgalMajusculesLocaleCommeLesDeuxMajuscules) {
  struct TCas {
    UString A, B;
    bool Egal;
  };
  const TCas LCas[] = {
      {u"", u"", true},
      {u"Creer", u"CREER", true},
      {u"ModifierNom", u"modifiernom", true},
      {u"Creer", u"Creer2", false},
      {u"a-b_c[1]", u"A-B_C[1]", true},
      {u"[", u"{", false},  // 0x5B and 0x7B: only letters fold
      {u"@", u"`", false},
      {u"élève", u"ÉLÈVE", true},
      {u"straße", u"STRASSE", true},  // the length changes in upper case
      {u"strasse", u"straße", true},
      {u"e", u"é", false},
      {u"ab", u"abé", false},
      {u"Creer", u"CreerNom", false},
      {u"CREERSS", u"creerß", true},  // the difference only past the shorter text
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(EgalMajusculesLocale(c.A, c.B), c.Egal) << VersUtf8(c.A) << " / " << VersUtf8(c.B);
    EXPECT_EQ(EgalMajusculesLocale(c.A, c.B), MajusculesLocale(c.A) == MajusculesLocale(c.B))
        << VersUtf8(c.A) << " / " << VersUtf8(c.B);
  }
}

}  // namespace
}  // namespace tessaron
