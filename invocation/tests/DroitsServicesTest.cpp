#include <gtest/gtest.h>

#include "invocation/DroitsServices.h"

namespace tessaron {
namespace {

// Names compare exactly: a right that differs by a letter or its case is
// unknown, and an unknown right is granted to nobody.
TEST(DroitsServices, GenreDuDroitSelonLaListe) {
  const std::pair<const char16_t*, TypeGenreDroit> LCas[] = {
      {u"Connexion", TypeGenreDroit::Tous},
      {u"Lecture", TypeGenreDroit::Logue},
      {u"ParametresUtilisateur.Supprimer", TypeGenreDroit::Logue},
      {u"Base.Modifier", TypeGenreDroit::Modification},
      {u"AdministrateurOuSuperviseur", TypeGenreDroit::Administrateur},
      {u"Administrateur", TypeGenreDroit::Administrateur},
      {u"SuperUtilisateur", TypeGenreDroit::SuperUtilisateur},
      {u"", TypeGenreDroit::Inconnu},
      {u"lecture", TypeGenreDroit::Inconnu},
      {u"Base.Modifier ", TypeGenreDroit::Inconnu},
      {u"Classes.Lire", TypeGenreDroit::Inconnu},
      {u"logue", TypeGenreDroit::Inconnu},
  };
  for (const auto& [LDroit, LGenre] : LCas) {
    SCOPED_TRACE(VersUtf8(LDroit));
    EXPECT_EQ(GenreDuDroit(LDroit), LGenre);
  }
}

}  // namespace
}  // namespace tessaron
