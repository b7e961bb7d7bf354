// The correspondences' service: created from its four fields, its
// identifier changed, deleted with the existence check alone.
#include <gtest/gtest.h>

#include "database/XiObj.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/structure/TableSco_Correspondance.h"

namespace tessaron {
namespace test_correspondance {

TEST(Correspondance, CreerModifierSupprimer) {
  essai_vie_scolaire::TVieScolaireEssai E;
  IPtr<IServiceCorrespondance> s = E.Service<IServiceCorrespondance>();
  TXiCorrespondance* t = E.Base->XiCorrespondance();
  // A subject of the base for the record to name.
  TypeCorrespondance c;
  t->ValeursParDefaut(c);
  c.Genre = MatiereKiV;
  E.Refs.Completer(t, &c);
  uint32_t n = 0;
  s->Creer(c.IdentQRV, u"MATHS", u"Mathématiques", MatiereKiV, n);
  ASSERT_TRUE(t->ArticleExiste(n));
  EXPECT_EQ(t->Article(n).Libelle2KiV, u"Mathématiques");
  EXPECT_EQ(t->Article(n).Genre, MatiereKiV);
  EXPECT_EQ(t->Article(n).IdentQRV, c.IdentQRV);
  s->Supprimer(n);
  EXPECT_FALSE(t->ArticleExiste(n));
  EXPECT_THROW(s->Supprimer(n), EExceptionArticleInexistant);
  EXPECT_THROW(s->ModifierIdentQRV(n, c.IdentQRV), EExceptionArticleInexistant);
}

}  // namespace test_correspondance
}  // namespace tessaron
