// The links around the subject-MEF relations beyond the frame: the
// detachment of a structure (the structure goes with its only link), the
// mothers a sub-service link sets and gives back, a structure's discipline
// refused by the structure of the new key, and arrays that count no success.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationRelationsMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/services/tests/PrevisionnelEssai.h"

namespace tessaron {
namespace essai_relations_structures_prv {

using essai::Refus;
using essai_previsions::H;

class RelationsStructuresPRV : public essai_previsions::TPrevisions {
 protected:
  RelationsStructuresPRV() {
    TypePonderation p;
    p.Numerateur = p.Denominateur = 1;
    B()->XiPonderation()->SetNumeroPonderationParDefaut(B()->XiPonderation()->CreerArticle(p));
    MEF2 = NouveauMEF(u"6H");
  }
  IPtr<IServiceRelationMatiereMEF> SR() { return E.Service<IServiceRelationMatiereMEF>(); }
  IPtr<IServiceRelationStructureMatiereMEF> SL() {
    return E.Service<IServiceRelationStructureMatiereMEF>();
  }
  // A top-level relation with one whole-class hour and its structure.
  uint32_t Nouvelle(uint32_t AMEF, uint32_t ADiscipline = 0) {
    uint32_t r = 0;
    SR()->Creer(0, Matiere, AMEF, false, 0, r);
    if (ADiscipline) SR()->ModifierDiscipline(r, ADiscipline);
    SR()->ModifierDureeClasseEtablissement(r, H(1));
    return r;
  }
  std::vector<uint32_t> Liens(uint32_t R) {
    return B()->XiRelationStructureMatiereMEF()->ListerStructures(R);
  }
  uint32_t StructureDe(uint32_t R) {
    const std::vector<uint32_t> l = Liens(R);
    return l.size() == 1 ? B()->XiRelationStructureMatiereMEF()->Article(l[0]).NumeroStructure : 0;
  }
  uint32_t MEF2 = 0;
};

TEST_F(RelationsStructuresPRV, DetacherUneStructure) {
  struct TCas {
    const char* Nom;
    bool Partagee;
  };
  for (const TCas c : {TCas{"seul lien", false}, TCas{"un lien de deux", true}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t R = Nouvelle(MEF);
    const uint32_t R2 = c.Partagee ? Nouvelle(MEF2) : 0;
    const uint32_t S = StructureDe(R);
    ASSERT_NE(S, 0u);
    SL()->DetacherStructure(Liens(R).front());
    EXPECT_TRUE(Liens(R).empty());
    EXPECT_EQ(B()->XiStructurePRV()->ArticleExiste(S), c.Partagee);
    if (R2) {
      EXPECT_EQ(StructureDe(R2), S);
    }
    SR()->Supprimer(R);
    if (R2) SR()->Supprimer(R2);
  }
}

TEST_F(RelationsStructuresPRV, ModifierStructureInconnueRefusee) {
  const uint32_t R = Nouvelle(MEF);
  const uint32_t S = StructureDe(R);
  const uint32_t LAbsente = B()->XiStructurePRV()->DernierIdent() + 100;
  EXPECT_EQ(Refus([&] { SL()->ModifierStructure(Liens(R).front(), LAbsente); }),
            "Article inexistant");
  EXPECT_EQ(StructureDe(R), S);
}

TEST_F(RelationsStructuresPRV, UnLienDeSousServiceDonneEtRendLesMeres) {
  TXiRelationMatiereMEF* t = B()->XiRelationMatiereMEF();
  // Rows as the import leaves them: mothers not yet set.
  TypeRelationMatiereMEF r;
  t->ValeursParDefaut(r);
  r.NumeroMatiere = Matiere;
  r.NumeroMEF = MEF;
  const uint32_t M = t->CreerArticle(r);
  const uint32_t F = t->CreerArticle(r);
  uint32_t L = 0;
  E.Service<IServiceRelationRelationsMatiereMEF>()->Creer(M, F, L);
  EXPECT_EQ(t->Article(M).NumeroRelationMere, M);
  EXPECT_EQ(t->Article(F).NumeroRelationMere, M);
  E.Service<IServiceRelationRelationsMatiereMEF>()->Supprimer(L);
  EXPECT_EQ(t->Article(M).NumeroRelationMere, M);
  EXPECT_EQ(t->Article(F).NumeroRelationMere, F);
}

// R alone on T of discipline 0; R2 of the other MEF already on U, T's key
// with discipline D: T refuses D (the key is U's), R's link moves to U and
// T goes.
TEST_F(RelationsStructuresPRV, DisciplineRefuseeParLaStructureVersCelleDeLaCle) {
  const uint32_t R = Nouvelle(MEF);
  const uint32_t R2 = Nouvelle(MEF2, Discipline);
  const uint32_t T = StructureDe(R), U = StructureDe(R2);
  ASSERT_NE(T, U);
  SR()->ModifierDiscipline(R, Discipline);
  EXPECT_EQ(StructureDe(R), U);
  EXPECT_EQ(StructureDe(R2), U);
  EXPECT_FALSE(B()->XiStructurePRV()->ArticleExiste(T));
  EXPECT_EQ(B()->XiStructurePRV()->NbArticles(), 1);
}

TEST_F(RelationsStructuresPRV, LesTableauxNeComptentAucunSucces) {
  const uint32_t R = Nouvelle(MEF), R2 = Nouvelle(MEF2);
  const std::vector<uint32_t> l = {Liens(R).front(), Liens(R2).front()};
  IPtr<IResultat> r = SL()->SupprimerTableau(l, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  IPtr<IResultatOperationTableau> t = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_TRUE(Liens(R).empty());
  EXPECT_TRUE(Liens(R2).empty());
  const std::vector<uint32_t> LDeux = {R, R2};
  r = SR()->GererActivationTableau(LDeux, false, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  t = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_TRUE(B()->XiRelationMatiereMEF()->Article(R2).Desactivee);
}

}  // namespace essai_relations_structures_prv
}  // namespace tessaron
