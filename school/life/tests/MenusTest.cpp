// The canteen menus: deleting a food or a meal takes its menu lines only;
// the array of foods put on a meal goes on past an absent one; the unique
// keys of the three tables.
#include <gtest/gtest.h>

#include <vector>

#include "database/XiCS.h"
#include "school/interfaces/life/ServiceSco_InternetRepas.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TablesScoInternet.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_menus {

// Puts foods on meals through the three menu services and counts the lines that link them. The
// fixture prepares three meals and two foods; each test then adds lines, deletes or repeats
// something, and compares the total number of lines with the one it can work out. Creations go
// through small helpers that return the new number and let the service's exception pass, which the
// test of the unique keys relies on.
class Menus : public ::testing::Test {
 protected:
  Menus() {
    // The dates are 45000.5, 45001.5 and 45002.5: they must differ, since a second meal on the
    // first date is refused in the last test. The members, E included, are initialised before this
    // body runs, so the services can already be called.
    for (int i = 0; i < 3; ++i) R[i] = Repas(45000.5 + i);
    A = Aliment(u"Frites", TypeGenrePlat::Accompagnement);
    B = Aliment(u"Yaourt", TypeGenrePlat::Dessert);
  }
  essai_vie_scolaire::TVieScolaireEssai E;
  IPtr<IServiceInternetRelationRepasAliment> M() {
    return E.Service<IServiceInternetRelationRepasAliment>();
  }
  uint32_t Repas(TDateTime ADate) {
    uint32_t n = 0;
    E.Service<IServiceInternetRepas>()->Creer(ADate, u"Déjeuner", true, n);
    return n;
  }
  uint32_t Aliment(const UString& ANom, TypeGenrePlat APlat) {
    uint32_t n = 0;
    E.Service<IServiceInternetAliment>()->Creer(ANom, APlat, n);
    return n;
  }
  uint32_t Mettre(uint32_t AAliment, uint32_t ARepas) {
    uint32_t n = 0;
    M()->AjouterRelationAlimentAuRepas(AAliment, ARepas, n);
    return n;
  }
  // Counts the whole table, not one meal, so a line removed or left in the wrong place changes the
  // total.
  int Lignes() { return E.Base->XiInternetRelationRepasAliment()->NbArticles(); }
  uint32_t R[3] = {}, A = 0, B = 0;
};

TEST_F(Menus, SuppressionsRetirentLesLignes) {
  // The frites go on all three meals and the yaourt on the first, which makes 4 lines. Deleting
  // the frites takes 3 and leaves 1; deleting the first meal takes that last one and leaves 0.
  for (uint32_t r : R) Mettre(A, r);
  Mettre(B, R[0]);
  E.Service<IServiceInternetAliment>()->Supprimer(A);
  EXPECT_EQ(Lignes(), 1);
  for (uint32_t r : R) EXPECT_TRUE(E.Base->XiInternetRepas()->ArticleExiste(r));
  E.Service<IServiceInternetRepas>()->Supprimer(R[0]);
  EXPECT_EQ(Lignes(), 0);
  EXPECT_TRUE(E.Base->XiInternetAliment()->ArticleExiste(B));
  // Number 0 designates no meal and is refused with an exception rather than ignored.
  EXPECT_THROW(E.Service<IServiceInternetRepas>()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Menus, TableauContinueApresUnAlimentAbsent) {
  // The absent food stands between two real ones, so reaching 2 lines proves that the loop went on
  // after the error.
  IPtr<IResultat> r = M()->AjouterTableauRelationAlimentAuRepas(std::vector<uint32_t>{A, 999999, B},
                                                                R[1], OOT_ContinuerSiErreur);
  EXPECT_EQ(Lignes(), 2);
  ASSERT_TRUE(r);
  // Going on does not hide the error: the result returned still carries it.
  EXPECT_TRUE(r->EstErreur());
  // With the cancelling option the same error is thrown instead of returned. The absent food comes
  // first, so A must not be put on the third meal and the total stays at 2.
  EXPECT_ANY_THROW(M()->AjouterTableauRelationAlimentAuRepas(std::vector<uint32_t>{999999, A}, R[2],
                                                             OOT_AnnulerSiErreur));
  EXPECT_EQ(Lignes(), 2);
}

TEST_F(Menus, ClesUniques) {
  Mettre(A, R[0]);
  EXPECT_THROW(Mettre(A, R[0]), EExceptionCreationImpossible);
  EXPECT_THROW(Repas(45000.5), EExceptionCreationImpossible);
  // The kind of dish differs from the first "Frites" and the creation is still refused: the name
  // alone must be unique.
  EXPECT_THROW(Aliment(u"Frites", TypeGenrePlat::Entree), EExceptionCreationImpossible);
}

}  // namespace test_menus
}  // namespace tessaron
