// The national staging tables' relation rules over a small school.
#include <gtest/gtest.h>

#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

class StagingGEP : public PrevisionVerifiee {
 public:
  uint32_t Division(const char16_t* ANom, bool APartie) {
    TypeDivisionGEP d;
    B()->XiDivisionGEP()->ValeursParDefaut(d);
    d.Nom = ANom;
    d.Partie = APartie;
    return E.Refs.Creer(B()->XiDivisionGEP(), d);
  }
  uint32_t Lien(TypeGenreRelationRessourceGEP g, uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionGEP r;
    r.GenreRelationRessourceGEP = g;
    r.NumeroGroupe = AGroupe;
    r.NumeroDivision = ADivision;
    return B()->XiRelationGroupeDivisionGEP()->CreerArticle(r);
  }
};

// A class-part link whose group is a staging group and no division goes;
// a component link to that group and a class-part link to a division stay.
// A part left without division then goes with its verifier.
TEST_F(StagingGEP, LiensEtPartiesDeDivisions) {
  const uint32_t k = Division(u"3A", false), p = Division(u"3A1", true), q = Division(u"3A2", true);
  TypeGroupeGEP g;
  B()->XiGroupeGEP()->ValeursParDefaut(g);
  uint32_t LGroupe = 0;
  // Past the divisions' numbers: a group that is no division.
  for (const char16_t* n : {u"G1", u"G2", u"G3", u"G4"}) {
    g.Nom = n;
    LGroupe = E.Refs.Creer(B()->XiGroupeGEP(), g);
  }
  ASSERT_FALSE(B()->XiDivisionGEP()->ArticleExiste(LGroupe));
  const uint32_t LBon = Lien(tgr_ClassePartie, k, p);
  const uint32_t LComposante = Lien(tgr_GroupeComposante, LGroupe, k);
  const uint32_t LFaux = Lien(tgr_GroupeComposante, LGroupe, q);
  ASSERT_NE(LFaux, 0u);
  TypeRelationGroupeDivisionGEP x = B()->XiRelationGroupeDivisionGEP()->Article(LFaux);
  x.GenreRelationRessourceGEP = tgr_ClassePartie;
  ASSERT_TRUE(B()->XiRelationGroupeDivisionGEP()->DoModifier(LFaux, &x));
  const UString r = Passe(u"TVerificateurRelationGroupeDivisionGEP");
  EXPECT_TRUE(
      Contient(r, u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + Nu(LFaux)))
      << VersUtf8(r);
  TXiRelationGroupeDivisionGEP* t = B()->XiRelationGroupeDivisionGEP();
  EXPECT_FALSE(t->ArticleExiste(LFaux));
  EXPECT_TRUE(t->ArticleExiste(LBon));
  EXPECT_TRUE(t->ArticleExiste(LComposante));
  const UString d = Passe(u"TVerificateurDivisionGEP");
  EXPECT_TRUE(Contient(d, u"Partie de DivisionGEP sans divisionGEP numéro " + Nu(q)))
      << VersUtf8(d);
  EXPECT_FALSE(Contient(d, u"numéro " + Nu(p))) << VersUtf8(d);
  EXPECT_FALSE(B()->XiDivisionGEP()->ArticleExiste(q));
  EXPECT_TRUE(B()->XiDivisionGEP()->ArticleExiste(p));
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
