// A class linked to a competence pillar over loopback by the built server
// program's client: an administrator makes the level and the pillar, a
// modifying user makes the class with two pupils and links the class to the
// pillar at that level; each pupil gets his pupil-pillar row, and after
// SIGTERM and a restart the rows are there.
#include <gtest/gtest.h>

#include <cstdint>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/grading/ServiceSco_Palier.h"
#include "school/interfaces/grading/ServiceSco_PilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

using essai::Refus;
namespace essai_pilier_de_classe_servi {
namespace {

using S = essai::TServeurLanceEssai;

TEST(PilierDeClasseServi, LesLignesDesElevesTiennentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LPalier = 0, LPilier = 0;
  {
    essai::TClientBaseServie c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    ASSERT_EQ(Refus([&] {
                c.Service<IServicePalier>()->Creer(u"Palier essai", u"PE", 9, u"", false, LPalier);
              }),
              "(rien)");
    ASSERT_EQ(Refus([&] {
                c.Service<IServicePilierDeCompetence>()->Creer(
                    u"Pilier essai", u"PIL", u"PILESSAI", 9, OCPIL_Utilisateur, false, LPilier);
              }),
              "(rien)");
  }
  uint32_t LClasse = 0, e1 = 0, e2 = 0, LLien = 0;
  {
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] { c.Service<IServiceClasse>()->Creer(u"3C", false, LClasse); }), "(rien)");
    auto e = c.Service<IServiceEleve>();
    ASSERT_EQ(Refus([&] { e->CreerDansClasse(u"Aubert", u"Lina", 39500, LClasse, e1); }), "(rien)");
    ASSERT_EQ(Refus([&] { e->CreerDansClasse(u"Blanc", u"Noe", 39600, LClasse, e2); }), "(rien)");
    EXPECT_EQ(Refus([&] {
                c.Service<IServiceRelationClassePilierDeCompetence>()->Creer(LClasse, LPilier,
                                                                             LPalier, LLien);
              }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  const uint32_t np = LBase->XiPilierDeCompetence()->GetNumeroParIdent(LPilier);
  const uint32_t nv = LBase->XiPalier()->GetNumeroParIdent(LPalier);
  ASSERT_NE(np * nv, 0u);
  EXPECT_NE(LBase->XiRelationClassePilierDeCompetence()->GetNumeroParIdent(LLien), 0u);
  for (uint32_t LEleve : {e1, e2}) {
    const uint32_t ne = LBase->XiEleve()->GetNumeroParIdent(LEleve);
    ASSERT_NE(ne, 0u);
    EXPECT_EQ(LBase->XiRelationElevePilierDeCompetence()
                  ->ListerRelationsDeLEleveSurPilierEtPalier(ne, np, nv)
                  .size(),
              1u);
  }
}

}  // namespace
}  // namespace essai_pilier_de_classe_servi
}  // namespace tessaron
