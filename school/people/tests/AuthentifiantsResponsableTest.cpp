// The logins' service deleting a login a responsible holds: the
// responsible gets a new login of that kind first, so the deletion is not
// refused by his record's reference and he is not left without one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace test_authentifiants_responsable {
namespace {

using essai_professeur::TProfesseursEssai;

class AuthentifiantsResponsable : public ::testing::Test {
 protected:
  AuthentifiantsResponsable() {
    TypeCivilite c;
    E.Base->XiCivilite()->ValeursParDefaut(c);
    c.Nom = u"Mme";
    const uint32_t LCivilite = E.Refs.Creer(E.Base->XiCivilite(), c);
    E.Service<IServiceResponsable>()->Creer(u"Garnier", u"Lucie", u"", LCivilite, R);
  }
  const TypeResponsable& Responsable() { return E.Base->XiResponsable()->Article(R); }

  TProfesseursEssai E;
  uint32_t R = 0;
};

TEST_F(AuthentifiantsResponsable, ChaqueGenreDeLoginEstRemplaceAvantLaSuppression) {
  struct TCas {
    uint32_t TypeResponsable::*Champ;
    TypeGenreAuthentifiant Genre;
  };
  for (const TCas& c : {TCas{&TypeResponsable::NumeroAuthentifiant, GAut_Nebrix},
                        TCas{&TypeResponsable::NumeroAuthentifiantENT, GAut_ENT}}) {
    SCOPED_TRACE(int(c.Genre));
    const uint32_t LAncien = Responsable().*c.Champ;
    ASSERT_NE(LAncien, 0u);
    E.Service<IServiceAuthentifiant>()->SupprimerTableau(std::vector<uint32_t>{LAncien},
                                                         OOT_AnnulerSiErreur);
    EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LAncien));
    const uint32_t LNouveau = Responsable().*c.Champ;
    ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(LNouveau));
    EXPECT_EQ(E.Base->XiAuthentifiant()->Article(LNouveau).GenreAuthentifiant, c.Genre);
    EXPECT_EQ(E.Base->XiAuthentifiant()->Article(LNouveau).GenreConnexion, GConnex_Resp);
  }
}

}  // namespace
}  // namespace test_authentifiants_responsable
}  // namespace tessaron
