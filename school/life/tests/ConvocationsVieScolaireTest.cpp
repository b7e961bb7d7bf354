// The school-life convocations: a deletion takes the convocation's events
// and the dossier elements that show it, and nothing else; an array
// deletion goes on past an unknown number when told to, and leaves
// everything as it was at the first failure otherwise.
#include <gtest/gtest.h>

#include <vector>

#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/life/tests/DossiersEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_convocations_vs {

using essai_dossiers::TEcoleDossiers;

// Deletes convocations through their service and checks in the tables which rows are left. The
// fixture creates convocations through the service and their events straight in the event table,
// while the dossier elements that point at a convocation come from the school double. The first
// test deletes one of two convocations shown in the same dossier; the second deletes an array
// holding an unknown number, once under each error option.
class ConvocationsVS : public ::testing::Test {
 protected:
  ConvocationsVS() : S(E.Service<IServiceConvocationVieScolaire>()) {}
  ~ConvocationsVS() override { S = nullptr; }
  TXiConvocationVieScolaire* Tc() { return E.B()->XiConvocationVieScolaire(); }
  TXiConvocationVieScolaireEvenement* Tev() { return E.B()->XiConvocationVieScolaireEvenement(); }
  uint32_t Convocation() {
    TypeConvocationVieScolaire c;
    c.NumeroEleve = E.Eleve();
    uint32_t n = 0;
    S->CreerVSSurModele(c, n);
    return n;
  }
  // Written through E.Refs and not through S, so the service under test meets the event only when
  // it deletes.
  uint32_t Evenement(uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre) {
    TypeConvocationVieScolaireEvenement e;
    e.NumeroConvocationVS = AConvocation;
    e.GenreConvocationVS = AGenre;
    return E.Refs.Creer(Tev(), e);
  }

  // E stays declared before S: members are initialised in declaration order, and the constructor
  // asks E for the service.
  TEcoleDossiers E;
  IPtr<IServiceConvocationVieScolaire> S;
};

TEST_F(ConvocationsVS, LaSuppressionPrendSesEvenementsEtSesElements) {
  const uint32_t c = Convocation(), LAutre = Convocation();
  const uint32_t e1 = Evenement(c, CVS_Comportement), e2 = Evenement(c, CVS_Punition);
  const uint32_t LEvenementAutre = Evenement(LAutre, CVS_Comportement);
  const uint32_t d = E.Dossier(E.Objet(u"Convoqué"));
  const uint32_t LElement = E.Element(d, GE_ConvocationVS, c);
  const uint32_t LElementAutre = E.Element(d, GE_ConvocationVS, LAutre);
  // An element of another kind in the same dossier, naming no convocation: it shows that the
  // dossier is not emptied as a whole.
  const uint32_t LAbsence = E.Element(d, GE_Absence, 0);
  S->SupprimerVS(c);
  EXPECT_FALSE(Tc()->ArticleExiste(c));
  EXPECT_FALSE(Tev()->ArticleExiste(e1));
  EXPECT_FALSE(Tev()->ArticleExiste(e2));
  EXPECT_FALSE(E.B()->XiElementDossier()->ArticleExiste(LElement));
  EXPECT_TRUE(Tc()->ArticleExiste(LAutre));
  EXPECT_TRUE(Tev()->ArticleExiste(LEvenementAutre));
  EXPECT_TRUE(E.B()->XiElementDossier()->ArticleExiste(LElementAutre));
  EXPECT_TRUE(E.B()->XiElementDossier()->ArticleExiste(LAbsence));
  EXPECT_TRUE(E.B()->XiDossier()->ArticleExiste(d));
}

TEST_F(ConvocationsVS, TableauAvecUnNumeroInconnu) {
  // Both turns share one base, so each creates its own convocations; those of the first turn are
  // already deleted when the second starts.
  for (TypeOptionOperationTableau LOption : {OOT_ContinuerSiErreur, OOT_AnnulerSiErreur}) {
    SCOPED_TRACE(int(LOption));
    const uint32_t c1 = Convocation(), c2 = Convocation();
    const uint32_t e1 = Evenement(c1, CVS_Retard);
    const uint32_t LInconnu = c2 + 1000;
    // The unknown number sits between two valid ones: c1 shows what becomes of work done before
    // the failure, c2 whether the loop goes on after it.
    const std::vector<uint32_t> LTableau{c1, LInconnu, c2};
    if (LOption == OOT_AnnulerSiErreur) {
      // The loop raises: the convocation done before the failure comes back.
      EXPECT_ANY_THROW(S->SupprimerTableauVS(LTableau, LOption));
      EXPECT_TRUE(Tc()->ArticleExiste(c1));
      EXPECT_TRUE(Tev()->ArticleExiste(e1));
      EXPECT_TRUE(Tc()->ArticleExiste(c2));
      continue;
    }
    IPtr<IResultat> r = S->SupprimerTableauVS(LTableau, LOption);
    EXPECT_FALSE(Tc()->ArticleExiste(c1));
    EXPECT_FALSE(Tev()->ArticleExiste(e1));
    EXPECT_FALSE(Tc()->ArticleExiste(c2));
    auto t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    std::vector<uint32_t> LEchecs;
    t->GetNumerosEnErreur(LEchecs);
    // Exactly one failure is listed; c1 or c2 appearing here would mean that a successful deletion
    // was reported as an error.
    EXPECT_EQ(LEchecs, std::vector<uint32_t>{LInconnu});
  }
}

}  // namespace essai_convocations_vs
}  // namespace tessaron
