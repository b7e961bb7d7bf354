// The column layouts of the orientation statistics: a new one takes the
// table's default columns; a predefined one is changed but never deleted.
#include <gtest/gtest.h>

#include "essais/RefusEssai.h"
#include "school/interfaces/life/ServiceSco_ModeleOrientation.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {
namespace essai_modele_orientation {

// Follows two layouts through their life in the orientation layout service, one made by a user and
// one made from a predefined model. The user's layout must start from the table's default columns
// and can be deleted. The predefined one accepts a new column width but refuses its deletion. The
// table is read directly after each step, so the checks do not depend on what the service returns.
TEST(ModeleOrientation, DefautsEtModelesPredefinis) {
  essai_dossiers::TEcoleDossiers E;
  TXiModeleOrientation* t = E.B()->XiModeleOrientation();
  IPtr<IServiceModeleOrientation> s = E.Service<IServiceModeleOrientation>();
  uint32_t n = 0;
  s->Creer(u"Mon modèle", n);
  // The expected columns come from the table's own defaults rather than from figures copied here,
  // so a change of the defaults does not break the test.
  TypeModeleOrientation LDefaut;
  t->ValeursParDefaut(LDefaut);
  const TypeModeleOrientation& m = t->Article(n);
  EXPECT_EQ(m.Libelle, u"Mon modèle");
  EXPECT_EQ(m.OrigineCreation, OCMO_Utilisateur);
  EXPECT_EQ(m.TabRangCol, LDefaut.TabRangCol);
  EXPECT_EQ(m.TabVisibleCol, LDefaut.TabVisibleCol);
  EXPECT_EQ(m.TabLargeurCol, LDefaut.TabLargeurCol);

  // This record serves twice: it creates the predefined layout, then, with one width altered, it
  // is sent back as the change.
  TypeModeleOrientation p = LDefaut;
  p.OrigineCreation = OCMO_Pre_Standard;
  p.Libelle = u"Standard";
  uint32_t LPredefini = 0;
  s->CreerSurModele(p, LPredefini);
  // One cell is altered to 321 and the same cell is read back, which shows that the change is
  // stored although the layout is predefined.
  p.TabLargeurCol[17][9] = 321;
  s->Modifier(LPredefini, p);
  EXPECT_EQ(t->Article(LPredefini).TabLargeurCol[17][9], 321);
  // The refusal's text is compared, not just its existence, so that another error cannot pass for
  // the protection of predefined layouts.
  EXPECT_EQ(essai::Refus([&] { s->Supprimer(LPredefini); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(t->ArticleExiste(LPredefini));
  // The user's layout goes through the same deletion, which ties the refusal above to the origin
  // and not to the operation.
  s->Supprimer(n);
  EXPECT_FALSE(t->ArticleExiste(n));
}

}  // namespace essai_modele_orientation
}  // namespace tessaron
