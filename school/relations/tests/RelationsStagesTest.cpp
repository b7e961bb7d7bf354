// The internship links beyond the frame: the hierarchical order of a new
// supervisor or referent teacher (the internship's rows plus 1, never
// renumbered).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationStageMaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {
namespace essai_relations_stages {

// Two internships, four supervisors, four teachers.
class RelationsStages : public ::testing::Test {
 public:
  RelationsStages() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    for (uint32_t* s : {&Stage, &AutreStage}) {
      TypeStage r;
      Base->XiStage()->ValeursParDefaut(r);
      *s = Refs.Creer(Base->XiStage(), r);
    }
    for (int i = 0; i < 4; ++i) {
      TypeMaitreDeStage m;
      Base->XiMaitreDeStage()->ValeursParDefaut(m);
      m.Nom = u"M" + U(std::to_string(i));
      Maitres.push_back(Refs.Creer(Base->XiMaitreDeStage(), m));
      TypeProfesseur p;
      Base->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = u"P" + U(std::to_string(i));
      Professeurs.push_back(Refs.Creer(Base->XiProfesseur(), p));
    }
  }
  ~RelationsStages() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  uint32_t Stage = 0, AutreStage = 0;
  std::vector<uint32_t> Maitres, Professeurs;
};

// Both ordered tables: link three in turn, delete the second, link a fourth.
template <class IService, class TTable>
void OrdresDesTroisPuisDuQuatrieme(IService* S, TTable* T, uint32_t AStage, uint32_t AAutreStage,
                                   const std::vector<uint32_t>& ALies) {
  std::vector<uint32_t> n(4);
  for (int i = 0; i < 3; ++i) S->Creer(AStage, ALies[i], n[i]);
  const auto Ordre = [&](uint32_t r) { return T->Article(r).OrdreHierarchique; };
  EXPECT_EQ((std::vector<int32_t>{Ordre(n[0]), Ordre(n[1]), Ordre(n[2])}),
            (std::vector<int32_t>{1, 2, 3}));
  // Another internship's rows do not count.
  uint32_t LAutre = 0;
  S->Creer(AAutreStage, ALies[0], LAutre);
  EXPECT_EQ(Ordre(LAutre), 1);
  S->Supprimer(n[1]);
  EXPECT_EQ((std::vector<int32_t>{Ordre(n[0]), Ordre(n[2])}), (std::vector<int32_t>{1, 3}));
  // Two rows left: the fourth repeats order 3.
  S->Creer(AStage, ALies[3], n[3]);
  EXPECT_EQ(Ordre(n[3]), 3);
}

TEST_F(RelationsStages, OrdreHierarchiqueDUnNouveauLien) {
  {
    SCOPED_TRACE("maîtres de stage");
    OrdresDesTroisPuisDuQuatrieme(Proxies.GetService<IServiceRelationStageMaitreDeStage>().get(),
                                  Base->XiRelationStageMaitreDeStage(), Stage, AutreStage, Maitres);
  }
  {
    SCOPED_TRACE("professeurs référents");
    OrdresDesTroisPuisDuQuatrieme(Proxies.GetService<IServiceRelationStageProfesseur>().get(),
                                  Base->XiRelationStageProfesseur(), Stage, AutreStage,
                                  Professeurs);
  }
}

}  // namespace essai_relations_stages
}  // namespace tessaron
