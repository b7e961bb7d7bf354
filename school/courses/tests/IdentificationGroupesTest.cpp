// The merge of two groups (IServiceGroupe.Identifier) over the course
// layer's own resource service: group 2's normal course goes to group 1
// with its component (the fixture's one period over the year: the weeks
// asked stand for the whole period), then group 2 is deleted; a
// replacement the resource service refuses changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/courses/tests/BaseRessourcesCoursEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceGroupe();

namespace identification_groupes_test {
namespace {

using G = TypeGenreRessource;

class IdentificationGroupes : public ::testing::Test,
                              public ressources_cours_essai::TBaseRessourcesCoursEssai {
 protected:
  IdentificationGroupes() {
    Nouveau<TServiceDeclare>(&Proxies, nullptr, &*Base, DeclarationServiceGroupe());
    S = Proxies.GetService<IServiceGroupe>();
    Cours = Creer(Modele());
    Relation(Cours, G::Professeur, Prof());
  }
  ~IdentificationGroupes() override { S = nullptr; }
  // The weeks of the course's relations with the group, by relation.
  std::vector<TypeDomaine> Semaines(uint32_t AGroupe) {
    std::vector<TypeDomaine> r;
    TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCoursEtRessource(Cours, G::Groupe, AGroupe))
      r.push_back(t->Article(n).DomaineRelation);
    return r;
  }

  IPtr<IServiceGroupe> S;
  uint32_t Cours = 0;
};

TEST_F(IdentificationGroupes, LeGroupe2PasseAuGroupe1SurLesSemaines) {
  const uint32_t k = Classe();
  const uint32_t g1 = Groupe({{G::Classe, k}});
  const uint32_t g2 = Groupe({});
  Relation(Cours, G::Groupe, g2, SemainesDe(1, 40));
  S->Identifier(g1, g2, SemainesDe(5, 8), false);
  EXPECT_FALSE(Base->XiGroupe()->ArticleExiste(g2));
  EXPECT_EQ(Semaines(g1), std::vector<TypeDomaine>{SemainesDe(1, 52)});
  EXPECT_TRUE(Semaines(g2).empty());
  EXPECT_EQ(Base->XiRelationCoursRessource()
                ->ListerRelationsDuCoursEtRessource(Cours, G::Classe, k)
                .size(),
            1u);
  // A course of group 2 outside the weeks is not merged: group 2 stays in
  // it until its deletion takes it out.
  const uint32_t g3 = Groupe({});
  const uint32_t LAutre = Creer(Modele());
  Relation(LAutre, G::Professeur, Prof());
  Relation(LAutre, G::Groupe, g3, SemainesDe(20, 30));
  S->Identifier(g1, g3, SemainesDe(1, 10), false);
  EXPECT_FALSE(Base->XiGroupe()->ArticleExiste(g3));
  EXPECT_TRUE(Base->XiRelationCoursRessource()
                  ->ListerRelationsDuCoursEtRessource(LAutre, G::Groupe, g1)
                  .empty());
  EXPECT_TRUE(Base->XiRelationCoursRessource()
                  ->ListerRelationsDuCoursEtRessource(LAutre, G::Groupe, g3)
                  .empty());
}

TEST_F(IdentificationGroupes, UnRemplacementRefuseNeChangeRien) {
  // A group without components is no resource for a course.
  const uint32_t g1 = Groupe({});
  const uint32_t g2 = Groupe({});
  Relation(Cours, G::Groupe, g2, SemainesDe(1, 40));
  const std::vector<std::string> LAvant = Relations(Cours);
  EXPECT_THROW(S->Identifier(g1, g2, SemainesDe(5, 8), false), EResultat);
  EXPECT_TRUE(Base->XiGroupe()->ArticleExiste(g2));
  EXPECT_EQ(Relations(Cours), LAvant);
}

}  // namespace
}  // namespace identification_groupes_test
}  // namespace tessaron
