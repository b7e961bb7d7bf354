// The natures and the detentions' occurrences of the served base, called by
// a logged client of the built server program over loopback: the new base
// the server made has its predefined natures, programmable by their kind; a
// nature the client creates is programmable by its kind; what deletes
// occurrences or natures is refused to the modifying user and changes
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/model/life/TablesScoPunitions.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_retenues_servies {
namespace {

using S = essai::TServeurLanceEssai;

TEST(RetenuesServies, NaturesDeLaBaseServie) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LNature = 0;
  {
    essai::TClientConnecte c(LServeur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    auto n = c.Service<IServiceNaturePunition>(1, LListe);
    ASSERT_EQ(Refus([&] { n->Creer(u"Colle du mercredi", GP_Devoir, LNature); }), "(rien)");
    ASSERT_NE(LNature, 0u);
    // Off would delete occurrences, a deletion every punishment of it: the
    // administrators'.
    EXPECT_NE(Refus([&] { n->ModifierProgrammable(LNature, false); }), "(rien)");
    EXPECT_NE(Refus([&] { n->Supprimer(LNature); }), "(rien)");
    auto p = c.Service<IServiceProgrammationPunition>(1, LListe);
    EXPECT_EQ(Refus([&] { p->ReporterLaProgrammationPunition(999); }), "Article inexistant");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> e = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(e) << banc::TexteErreur(e);
  TXiNaturePunition* t = b->XiNaturePunition();
  for (auto [o, v] : {std::pair{OCNP_Pre_ExclusionCours, false}, std::pair{OCNP_Pre_Retenue, true},
                      std::pair{OCNP_Pre_TIG, true}, std::pair{OCNP_Pre_DevoirsSupp, true}}) {
    const uint32_t x = t->GetNumeroStd(o);
    ASSERT_NE(x, 0u) << int(o);
    EXPECT_EQ(t->Article(x).Programmable, v) << int(o);
  }
  EXPECT_EQ(b->XiNatureSanction()->NbArticles(), 8);
  const uint32_t x = t->GetNumeroParIdent(LNature);
  ASSERT_NE(x, 0u);
  EXPECT_TRUE(t->Article(x).Programmable);
}

}  // namespace
}  // namespace essai_retenues_servies
}  // namespace tessaron
