// A subject attached to a MEF with a duration over loopback by the built
// server program's client: a modifying user makes the level, the MEF of 25
// pupils at that level, two forecast classes holding it and the subject,
// then the subject-MEF relation with two whole-class hours and its
// forecast. The forecast follows: one level-wide structure of those hours,
// and an active forecast service of those hours and 25 pupils in each
// class, linked to the relation. After SIGTERM and a restart the rows are
// there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_RelationClassePrevMEF.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

using essai::Refus;
namespace essai_prevision_matiere_mef_servie {
namespace {

using S = essai::TServeurLanceEssai;

TEST(PrevisionMatiereMEFServie, StructureEtServicesTiennentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  const TypeDuree LDeuxHeures = TypeDuree::DepuisUnites(24, 2);
  uint32_t LNiveau = 0, LMEF = 0, LMatiere = 0, LRelation = 0;
  std::vector<uint32_t> LClasses;
  {
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] { c.Service<IServiceNiveau>()->Creer(u"Niveau essai", LNiveau); }),
              "(rien)");
    auto m = c.Service<IServiceMEF>();
    ASSERT_EQ(Refus([&] { m->Creer(u"10010012110", u"6G", u"6EME", u"SIXIEME", true, LMEF); }),
              "(rien)");
    ASSERT_EQ(Refus([&] { m->ModifierNiveau(LMEF, LNiveau); }), "(rien)");
    ASSERT_EQ(Refus([&] { m->ModifierEffectifMEF(LMEF, 25); }), "(rien)");
    for (const char16_t* LNom : {u"6A prev", u"6B prev"}) {
      uint32_t k = 0, l = 0;
      ASSERT_EQ(Refus([&] {
                  c.Service<IServiceClassePrev>()->Creer(LNom, false, k);
                  c.Service<IServiceClassePrev>()->ModifierNiveau(k, LNiveau);
                  c.Service<IServiceRelationClassePrevMEF>()->Creer(k, LMEF, 25, l);
                }),
                "(rien)");
      LClasses.push_back(k);
    }
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceMatiere>()->Creer(u"Français", u"FRANC", 0, 0, false, false,
                                                    LMatiere);
              }),
              "(rien)");
    auto r = c.Service<IServiceRelationMatiereMEF>();
    EXPECT_EQ(Refus([&] {
                r->Creer(0, LMatiere, LMEF, false, 0, LRelation);
                r->ModifierDureeClasseEtablissement(LRelation, LDeuxHeures);
                r->CreerStructurePRVEtServicesPrevisionnels(LRelation);
              }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  const uint32_t R = LBase->XiRelationMatiereMEF()->GetNumeroParIdent(LRelation);
  const uint32_t M = LBase->XiMatiere()->GetNumeroParIdent(LMatiere);
  const uint32_t N = LBase->XiNiveau()->GetNumeroParIdent(LNiveau);
  ASSERT_NE(R * M * N, 0u);
  EXPECT_EQ(LBase->XiRelationMatiereMEF()->Article(R).DureeClasseEtablissement, LDeuxHeures);

  // One whole-class structure of the level, of those hours.
  TXiRelationStructureMatiereMEF* ls = LBase->XiRelationStructureMatiereMEF();
  const std::vector<uint32_t> LLiens = ls->ListerStructures(R);
  ASSERT_EQ(LLiens.size(), 1u);
  const TypeStructurePRV s =
      LBase->XiStructurePRV()->Article(ls->Article(LLiens[0]).NumeroStructure);
  EXPECT_EQ(s.GenreDuree, gdpClasse);
  EXPECT_EQ(s.NumeroNiveau, N);
  EXPECT_EQ(s.NumeroMatiere, M);
  EXPECT_EQ(s.DureeMEF, LDeuxHeures);
  EXPECT_EQ(LBase->XiStructurePRV()->NbArticles(), 1);

  // A service of those hours in each forecast class, linked to the relation.
  std::vector<uint32_t> LAttendues, LServies;
  for (uint32_t k : LClasses) LAttendues.push_back(LBase->XiClassePrev()->GetNumeroParIdent(k));
  for (uint32_t P : LBase->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(R)) {
    const TypeServicePrevisionnel p = LBase->XiServicePrevisionnel()->Article(P);
    SCOPED_TRACE(P);
    EXPECT_EQ(p.NumeroMatiere, M);
    EXPECT_EQ(p.DureeClasse, LDeuxHeures);
    EXPECT_FALSE(p.Desactive);
    EXPECT_EQ(p.Effectif, 25u);
    LServies.push_back(p.NumeroClassePrev);
  }
  std::sort(LServies.begin(), LServies.end());
  std::sort(LAttendues.begin(), LAttendues.end());
  EXPECT_EQ(LServies, LAttendues);
}

}  // namespace
}  // namespace essai_prevision_matiere_mef_servie
}  // namespace tessaron
