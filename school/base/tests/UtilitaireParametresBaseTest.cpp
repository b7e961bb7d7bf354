// The check of the base of origin named by an identity card: any name when
// the card names none, the same name in other letter cases, never a longer
// one.
#include <gtest/gtest.h>

#include "essais/Textes.h"
#include "school/base/UtilitaireParametresBase.h"

namespace tessaron {
namespace utilitaire_parametres_base_test {

TEST(UtilitaireParametresBase, VerifierNomBaseOriginal) {
  const UString LAvecNom =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>NEBRIX20</VERSION><NBMATIERES>3</NBMATIERES>"
      u"<NOMBASEORIGINAL>Lycée Hugo</NOMBASEORIGINAL></CARTEIDENTITE>";
  const UString LSansNom =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>NEBRIX20</VERSION><NBMATIERES>3</NBMATIERES>"
      u"</CARTEIDENTITE>";
  const struct {
    const char* Cas;
    UString Carte, Nom;
    bool Attendu;
  } LCas[] = {
      {"no name of origin: any name", LSansNom, u"Autre", true},
      {"same name", LAvecNom, u"Lycée Hugo", true},
      {"other letter cases", LAvecNom, u"LYCÉE hugo", true},
      {"longer name beginning with it", LAvecNom, u"Lycée Hugo 2", false},
      {"another name", LAvecNom, u"Collège", false},
      {"no card", u"", u"Collège", true},
      {"no name asked", LAvecNom, u"", true},
      {"a card that does not read names none", u"<pas une carte", u"Collège", true},
  };
  for (const auto& c : LCas) EXPECT_EQ(VerifierNomBaseOriginal(c.Carte, c.Nom), c.Attendu) << c.Cas;
}

}  // namespace utilitaire_parametres_base_test
}  // namespace tessaron
