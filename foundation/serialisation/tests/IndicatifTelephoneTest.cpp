// The dialling prefix of a mobile number against its national prefix and
// the default prefix.
#include <gtest/gtest.h>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/IndicatifTelephone.h"

namespace tessaron {
namespace {

TEST(IndicatifTelephone, SelonNumeroEtIndicatif) {
  const UString KModifie =
      u"L'indicatif a été modifié.\r\nIl n'était pas compatible avec le n° de téléphone.";
  const UString KDefaut =
      u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (+33) sera "
      u"utilisé.";
  struct TCas {
    const char16_t* Indicatif;
    const char16_t* Numero;
    const char16_t* Attendu;
    UString Message;
  };
  const TCas LCas[] = {
      {u"+33", u"0692 12 34 56", u"+262", KModifie},
      {u"", u"0694123456", u"+594", KModifie},      // the prefix's code, not the default
      {u"+590", u"0690123456", u"+590", u""},       // already right
      {u"+33", u"06 93 12 34", u"+262", KModifie},  // blanks skipped
      {u"+33", u"0612345678", u"+33", u""},
      {u"", u"0612345678", u"+33", KDefaut},
      {u"", u"", u"", u""},
      {u"", u"069", u"+33", KDefaut},  // too short for a prefix
      {u"+1", u"069", u"+1", u""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(UString(c.Indicatif) + u"|" + c.Numero));
    UString LMessage = u"avant";
    const TypeTelephonePortable t =
        VerifierIndicatifTelephonePortable({c.Indicatif, c.Numero}, u"+33", &LMessage);
    EXPECT_EQ(VersUtf8(t.Indicatif), VersUtf8(c.Attendu));
    EXPECT_EQ(VersUtf8(t.Numero), VersUtf8(c.Numero));
    EXPECT_EQ(VersUtf8(LMessage), VersUtf8(c.Message));
  }
}

}  // namespace
}  // namespace tessaron
