// The subjects and meta-subjects services of the served base, called by a
// logged client of the built server program over loopback: a subject made
// by the client takes the meta-subject of its label, the two "Non
// désignée" rows are found or made once, and both stay across a restart.
#include <gtest/gtest.h>

#include <cstdint>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_matieres_servies {
namespace {

using S = essai::TServeurLanceEssai;

TEST(MatieresServies, UneMatiereDuClientPrendLaMetaMatiereDeSonLibelle) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LAnglais = 0, LNonDesignee = 0, LMetaNonDesignee = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto m = c.Service<IServiceMatiere>();
    ASSERT_EQ(
        Refus([&] { m->Creer(u"Anglais LV2", u"ANG2", 0, 0x123456, false, false, LAnglais); }),
        "(rien)");
    ASSERT_NE(LAnglais, 0u);
    uint32_t LEncore = 0;
    ASSERT_EQ(Refus([&] { m->ChercherOuCreerNonDesignee(LNonDesignee); }), "(rien)");
    ASSERT_EQ(Refus([&] { m->ChercherOuCreerNonDesignee(LEncore); }), "(rien)");
    EXPECT_EQ(LEncore, LNonDesignee);
    EXPECT_EQ(Refus([&] { m->ModifierCouleur(LAnglais + 999, 0); }), "Article inexistant");
    auto mm = c.Service<IServiceMetaMatiere>();
    ASSERT_EQ(Refus([&] { mm->ChercherOuCreerNonDesignee(LMetaNonDesignee); }), "(rien)");
    EXPECT_NE(LMetaNonDesignee, 0u);
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiMatiere* t = b->XiMatiere();
  TXiMetaMatiere* tm = b->XiMetaMatiere();
  const uint32_t a = t->GetNumeroParIdent(LAnglais);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(t->Article(a).Libelle, u"Anglais LV2");
  EXPECT_TRUE(t->Article(a).EstLVE);
  const uint32_t LMeta = t->Article(a).NumeroMetaMatiere;
  ASSERT_TRUE(tm->ArticleExiste(LMeta));
  EXPECT_EQ(tm->Article(LMeta).Libelle, u"LV2");
  EXPECT_EQ(tm->Article(LMeta).CouleurMeta, 0x123456);
  const uint32_t n = t->GetNumeroParIdent(LNonDesignee);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCMa_Util_NonDesignee);
  EXPECT_EQ(t->Article(n).NumeroMetaMatiere, tm->GetNumeroParIdent(LMetaNonDesignee));
  EXPECT_EQ(tm->GetNumeroNonDesignee(), tm->GetNumeroParIdent(LMetaNonDesignee));
}

}  // namespace
}  // namespace essai_matieres_servies
}  // namespace tessaron
