// The calling-code check that shows its message through the handler stack.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "school/textes/TelephonePortable.h"

namespace tessaron {
namespace {

// The registered stack stands in for a user: it records each message shown and answers IDYES, so
// the test can check both the returned pair and what was displayed.
TEST(TelephonePortable, MessageMontreSurDemandeSeulement) {
  std::vector<std::pair<UString, UString>> LMontres;
  IPtr<IPileGestionMessageSimple> LPile =
      Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& AMessage, const UString& ATitre, int32_t) {
            LMontres.emplace_back(AMessage, ATitre);
            return IDYES;
          },
          false));
  // Registered before the loop, under the interface id of the stack, so that the messages of the
  // check reach the callback above.
  TInscriptionExtensions LInscription(IPileGestionMessageSimple::IID, LPile);
  // With +33, the number 0692 12 34 56 gives +262, and the same digits without spaces give the
  // same code. An empty code with 0612 takes the default +33. When both are empty, the code stays
  // empty and nothing is shown.
  const struct {
    const char16_t* Indicatif;
    const char16_t* Numero;
    // When false, the code is still corrected, only the message is withheld.
    bool Afficher;
    const char16_t* Attendu;
    // Null when no message is expected.
    const char16_t* Message;
  } LCas[] = {
      {u"+33", u"0692 12 34 56", true, u"+262",
       u"L'indicatif a été modifié.\r\nIl n'était pas compatible avec le n° de téléphone."},
      {u"", u"0612", true, u"+33",
       u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (+33) sera "
       u"utilisé."},
      {u"+33", u"0692123456", false, u"+262", nullptr},
      {u"", u"", true, u"", nullptr},
      {u"+596", u"0696", true, u"+596", nullptr},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Numero));
    // The callback captures this one vector by reference, so messages left from an earlier case
    // would be counted in the next.
    LMontres.clear();
    const TypeNetTelephonePortable t =
        VerifierIndicatifTelephonePortable({c.Indicatif, c.Numero}, u"+33", c.Afficher);
    EXPECT_EQ(t.Indicatif, c.Attendu);
    EXPECT_EQ(t.Numero, c.Numero);
    if (!c.Message) {
      EXPECT_TRUE(LMontres.empty());
      continue;
    }
    ASSERT_EQ(LMontres.size(), 1u);
    EXPECT_EQ(VersUtf8(LMontres[0].first), VersUtf8(c.Message));
    EXPECT_EQ(LMontres[0].second, u"");
  }
}

}  // namespace
}  // namespace tessaron
