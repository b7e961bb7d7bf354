// The national pupil copies' plain service: a copy's contact details belong
// to it alone, and its deletion takes it from the school's pupils and its
// relations first.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {
namespace test_eleve_gep {

using essai_vie_scolaire::TVieScolaireEssai;

class EleveGEP : public ::testing::Test {
 protected:
  TVieScolaireEssai E;
  IPtr<IServiceEleveGEPDirect> S() { return E.Service<IServiceEleveGEPDirect>(); }
  TypeEleveGEP Modele(uint32_t ACoordonnees) {
    TypeEleveGEP g;
    E.Base->XiEleveGEP()->ValeursParDefaut(g);
    E.Refs.Completer(E.Base->XiEleveGEP(), &g);
    g.NumeroCoordonneesMemoire = ACoordonnees;
    g.Nom = u"GEP" + U(std::to_string(++FRang));  // the copies' names are unique
    return g;
  }
  int FRang = 0;
  uint32_t Memoire() {
    TypeCoordonnees c;
    E.Base->XiCoordonneesMemoire()->ValeursParDefaut(c);
    return E.Base->XiCoordonneesMemoire()->CreerArticle(c);
  }
};

TEST_F(EleveGEP, LesCoordonneesDUneCopieNeSontQuAElle) {
  const uint32_t c1 = Memoire(), c2 = Memoire();
  TypeEleveGEP g1 = Modele(c1);
  uint32_t n1 = 0, n2 = 0;
  S()->CreerSurModele(g1, n1);
  TypeEleveGEP g2 = Modele(c1);
  const UString LNom2 = g2.Nom;
  try {
    S()->CreerSurModele(g2, n2);
    ADD_FAILURE() << "accepté";
  } catch (const EArgumentInvalide& x) {
    EXPECT_EQ(x.Message(), u"Modification impossible : adresse déjà référencée");
  }
  g2.NumeroCoordonneesMemoire = c2;
  S()->CreerSurModele(g2, n2);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(n2).Nom, LNom2);
  g2.NumeroCoordonneesMemoire = c1;
  EXPECT_THROW(S()->ModifierSurModele(n2, g2), EArgumentInvalide);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(n2).NumeroCoordonneesMemoire, c2);
  // Its own stay its own.
  g1 = E.Base->XiEleveGEP()->Article(n1);
  S()->ModifierSurModele(n1, g1);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(n1).NumeroCoordonneesMemoire, c1);
}

// The pupil pointing to the copy loses it, the copy's grant, group and
// subject relations go with it, another copy's stay.
TEST_F(EleveGEP, LaSuppressionDetacheLesElevesEtPrendSesRelations) {
  uint32_t n = 0, LAutre = 0;
  TypeEleveGEP g = Modele(0);
  S()->CreerSurModele(g, n);
  g = Modele(0);
  S()->CreerSurModele(g, LAutre);
  const uint32_t e = E.Creer(u"Copie");
  E.Eleves()->ModifierEleveGEP(e, n);
  auto Relations = [&](uint32_t ACopie) {
    TypeRelationBourseEleveGEP b;
    b.NumeroEleveGEP = ACopie;
    TypeRelationGroupeEleveGEP r;
    r.NumeroEleveGEP = ACopie;
    TypeRelationMatiereEleveGEP m;
    E.Base->XiRelationMatiereEleveGEP()->ValeursParDefaut(m);
    m.NumeroEleveGEP = ACopie;
    return std::array<uint32_t, 3>{E.Refs.Creer(E.Base->XiRelationBourseEleveGEP(), b),
                                   E.Refs.Creer(E.Base->XiRelationGroupeEleveGEP(), r),
                                   E.Refs.Creer(E.Base->XiRelationMatiereEleveGEP(), m)};
  };
  const auto LSiennes = Relations(n);
  const auto LAutres = Relations(LAutre);

  S()->Supprimer(n);
  EXPECT_FALSE(E.Base->XiEleveGEP()->ArticleExiste(n));
  EXPECT_EQ(E.Eleve(e).NumeroEleveGEP, 0u);
  EXPECT_FALSE(E.Base->XiRelationBourseEleveGEP()->ArticleExiste(LSiennes[0]));
  EXPECT_FALSE(E.Base->XiRelationGroupeEleveGEP()->ArticleExiste(LSiennes[1]));
  EXPECT_FALSE(E.Base->XiRelationMatiereEleveGEP()->ArticleExiste(LSiennes[2]));
  EXPECT_TRUE(E.Base->XiRelationBourseEleveGEP()->ArticleExiste(LAutres[0]));
  EXPECT_TRUE(E.Base->XiRelationGroupeEleveGEP()->ArticleExiste(LAutres[1]));
  EXPECT_TRUE(E.Base->XiRelationMatiereEleveGEP()->ArticleExiste(LAutres[2]));
}

}  // namespace test_eleve_gep
}  // namespace tessaron
