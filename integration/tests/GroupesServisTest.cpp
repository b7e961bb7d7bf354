// The groups of the served base, called over loopback by the built server
// program's clients: a group the modifying user creates under its timetable
// name and renames on the school-life side keeps both names after a
// restart; one it deletes is gone; the deletion of every group is an
// administrator's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/model/structure/TableSco_Groupe.h"

namespace tessaron {

using essai::Refus;
namespace essai_groupes_servis {
namespace {

using S = essai::TServeurLanceEssai;

TEST(GroupesServis, LesDeuxNomsDUnGroupeSontRelusApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LLatin = 0, LGrec = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto s = c.Service<IServiceGroupe>();
    ASSERT_EQ(Refus([&] { s->Creer(u"Latin", true, false, LLatin); }), "(rien)");
    ASSERT_EQ(Refus([&] { s->Creer(u"Grec", true, false, LGrec); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->ModifierNomMALVERO(LLatin, u"Latinistes"); }), "(rien)");
    // The timetable name another group has is refused, nothing changed.
    EXPECT_NE(Refus([&] { s->ModifierNomsKIVetMALVERO(LGrec, u"Latin", u"Grecs"); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->Supprimer(LGrec, {}, {}); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->Supprimer(LGrec, {}, {}); }), "Article inexistant");
    const std::string LDroit = Refus([&] { s->SupprimerTous({}, {}, OOT_ContinuerSiErreur); });
    EXPECT_NE(LDroit.find("refusé"), std::string::npos) << LDroit;
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiGroupe()->GetNumeroParIdent(LGrec), 0u);
  const uint32_t g = b->XiGroupe()->GetNumeroParIdent(LLatin);
  ASSERT_NE(g, 0u);
  EXPECT_EQ(b->XiGroupe()->Article(g).NomKIV, u"Latin");
  EXPECT_EQ(b->XiGroupe()->Article(g).NomMALVERO, u"Latinistes");
  EXPECT_TRUE(b->XiGroupe()->Article(g).CreeDansKIV);
}

}  // namespace
}  // namespace essai_groupes_servis
}  // namespace tessaron
