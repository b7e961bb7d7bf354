// The competence verifiers: a level given for a use it does not allow is
// widened to it, a pupil's item result without level is deleted, and a
// broken author becomes the administration.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_NiveauDAcquisition.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

class TNiveauxAcquisitionEssai : public TDouble, public TNonApplicable_IServiceNiveauDAcquisition {
 public:
  TS_CLASSE(TNiveauxAcquisitionEssai, TDouble)
  TS_INTERFACES(IServiceNiveauDAcquisition)
  using TDouble::TDouble;
  // The set given replaces the old one and is not merged with it, so the caller must pass the uses
  // to keep along with the new one. The other fields are written back as read.
  void ModifierActifPour(uint32_t n, const TypeChoixValidationCompetence& a) override {
    J->Noter("NiveauDAcquisition.ModifierActifPour " + N(n));
    TypeNiveauDAcquisition r = B->XiNiveauDAcquisition()->Article(n);
    r.ActifPour = a;
    B->XiNiveauDAcquisition()->Modifier(n, r);
  }
};

class VerificateursCompetences : public TEcoleNotee {
 protected:
  VerificateursCompetences() {
    Inscrire<IServiceNiveauDAcquisition, TNiveauxAcquisitionEssai>();
    TypeNiveauDAcquisition n;
    B()->XiNiveauDAcquisition()->ValeursParDefaut(n);
    n.Libelle = n.Abreviation = u"A";
    // Open to evaluations only: used for a pupil's item result, this level is the fault that the
    // first test needs.
    n.ActifPour = {tGVC_Evaluation};
    NiveauEvaluation = Refs.Creer(B()->XiNiveauDAcquisition(), n);
  }
  // Creates a result for a new pupil each time, E1 then E2, so no two results share one. A level
  // of 0 stands for a result without level.
  uint32_t Resultat(uint32_t ANiveau) {
    TypeRelationEleveCompetence r;
    B()->XiRelationEleveCompetence()->ValeursParDefaut(r);
    r.NumeroEleve = Eleve(U("E" + std::to_string(++FEleves)));
    r.NumeroNiveauDAcquisition = ANiveau;
    return Refs.Creer(B()->XiRelationEleveCompetence(), r);
  }
  // The reference pass of the declared verifier, correcting.
  UString Referencements(const char16_t* AVerificateur) {
    // Runs the reference pass alone, without the specific checks.
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    return TexteCompletErreur(v->VerifierReferencements(
        CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
        nullptr));
  }
  // Number of the level shared by the tests; its allowed uses may change during a test.
  uint32_t NiveauEvaluation = 0;

 private:
  int FEleves = 0;
};

// The check must come before the correction: the first round leaves the level as it was, so the
// second still finds the fault. In the other order the checking round would have nothing to
// report.
TEST_F(VerificateursCompetences, NiveauActifSeulementPourLesEvaluationsElargiAuxItems) {
  for (const bool LCorriger : {false, true}) {
    SCOPED_TRACE(LCorriger ? "correcting" : "checking");
    // The first round's result is still there, so the correcting round meets two results with the
    // same level.
    const uint32_t r = Resultat(NiveauEvaluation);
    const UString t = Passe(u"TVerificateurRelationEleveCompetence", LCorriger);
    // The first relation tested is reported; once the level is widened the
    // others pass.
    EXPECT_TRUE(Contient(t, u"NiveauDAcquisition (" + U(std::to_string(NiveauEvaluation)) +
                                u") non actif pour un item (RelationEleveCompetence = "))
        << VersUtf8(t);
    const TypeChoixValidationCompetence a =
        B()->XiNiveauDAcquisition()->Article(NiveauEvaluation).ActifPour;
    // Item is in the set only after the correcting round. Evaluation is there in both, since
    // widening adds a use and takes none away.
    EXPECT_EQ(a.Contient(tGVC_Item), LCorriger);
    EXPECT_TRUE(a.Contient(tGVC_Evaluation));
    // The level is corrected, not the result, which stays.
    EXPECT_TRUE(B()->XiRelationEleveCompetence()->ArticleExiste(r));
  }
  // Accepted from then on.
  EXPECT_TRUE(Passe(u"TVerificateurRelationEleveCompetence").empty());
}

TEST_F(VerificateursCompetences, ResultatSansNiveauSupprime) {
  const uint32_t r = Resultat(0);
  const UString t = Passe(u"TVerificateurRelationEleveCompetence");
  EXPECT_TRUE(Contient(t, u"NiveauDAcquisition (0) non renseigné pour un item")) << VersUtf8(t);
  // A missing level gets its own message and isn't also reported as one not open to items.
  EXPECT_FALSE(Contient(t, u"non actif")) << VersUtf8(t);
  EXPECT_FALSE(B()->XiRelationEleveCompetence()->ArticleExiste(r));
  // There is no level to widen, so the service is never called and the result itself goes.
  EXPECT_TRUE(Journal.De("NiveauDAcquisition").empty());
}

TEST_F(VerificateursCompetences, AuteurPerduDevientLAdministration) {
  TypeNiveauDAcquisition n = B()->XiNiveauDAcquisition()->Article(NiveauEvaluation);
  // The level is opened to items beforehand, so that it gives this result no fault of its own.
  n.ActifPour = {tGVC_Evaluation, tGVC_Item};
  B()->XiNiveauDAcquisition()->Modifier(NiveauEvaluation, n);
  const uint32_t r = Resultat(NiveauEvaluation);
  TypeRelationEleveCompetence x = B()->XiRelationEleveCompetence()->Article(r);
  x.GenreIndividu = GIA_Professeur;
  // A number that no teacher of the fixture has, which makes the author a broken reference.
  x.NumeroIndividu = 0x7FFFFF;
  // Without this change the author would not be broken and the rest would prove nothing, hence
  // ASSERT.
  ASSERT_TRUE(B()->XiRelationEleveCompetence()->DoModifier(r, &x));
  const UString t = Referencements(u"TVerificateurRelationEleveCompetence");
  EXPECT_TRUE(Contient(t, u"Modification article effectuée")) << VersUtf8(t);
  const TypeRelationEleveCompetence& y = B()->XiRelationEleveCompetence()->Article(r);
  // Kind and number change together: the administration goes with the number 0, so no trace of the
  // lost teacher remains. The level is left as it was.
  EXPECT_EQ(y.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(y.NumeroIndividu, 0u);
  EXPECT_EQ(y.NumeroNiveauDAcquisition, NiveauEvaluation);
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
