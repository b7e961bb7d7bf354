// The homework's copy into another entry over a small school: its quiz
// run goes along on the copy's placement with its settings and without
// its assessment; a run the quiz-run service refuses again leaves no copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_travail_a_faire {
namespace {

using essai::Refus;
using essai_structure::TEcoleEssai;

class TravauxAFaire : public ::testing::Test {
 protected:
  TravauxAFaire() : S(E.Service<IServiceTravailAFaire>()) {}
  ~TravauxAFaire() override { S = nullptr; }

  TBaseXiSco* B() { return &*E.Base; }
  // An entry of a course of its own, in week 5.
  uint32_t Entree() {
    TypeCours k;
    B()->XiCours()->ValeursParDefaut(k);
    TypeCahierDeTexte c;
    B()->XiCahierDeTexte()->ValeursParDefaut(c);
    c.NumeroCours = E.Refs.Creer(B()->XiCours(), k);
    c.Domaine.Vider();
    c.Domaine.AjouterSemaine(5);
    return E.Refs.Creer(B()->XiCahierDeTexte(), c);
  }
  std::vector<uint32_t> Travaux(uint32_t ACahier) {
    std::vector<uint32_t> r;
    TXiRelationCahierDeTexteElement* t = B()->XiRelationCahierDeTexteElement();
    for (uint32_t x : t->ListerRelationsDuCahierDeTexteEtDuGenre(ACahier, tGECDT_TravailAFaire))
      r.push_back(t->GetNumeroElementCDT(x));
    return r;
  }

  TEcoleEssai E;
  IPtr<IServiceTravailAFaire> S;
};

TEST_F(TravauxAFaire, LaCopieEmporteSonExecution) {
  const uint32_t e = Entree(), f = Entree();
  uint32_t t = 0, r = 0;
  S->CreerDeCahierDeTexte(e, G2_AFaire, u"exercice", TDateTime(45000), t, r);
  TypeQCM q;
  B()->XiQCM()->InitialiserArticle(&q);
  q.Libelle = u"Quiz";
  TypeExecutionQCM x;
  B()->XiExecutionQCM()->InitialiserArticle(&x);
  x.NumeroQCM = E.Refs.Creer(B()->XiQCM(), q);
  x.DateDebutPublication = 45000;
  x.DateFinPublication = 45100;
  x.ModeQuestionnaire = MQZ_NoteInformative;
  x.NumeroDevoir = lignes_devoirs_essai::Devoir(B(), E.Refs);
  x.NumeroRelationCDTElement = r;
  x.AutoriserLaNavigation = true;
  x.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
  x.DureeMaxQCM = TypeDuree(0.01);
  x.MelangerLesQuestions = x.MelangerLesReponses = x.RessentiRepondant = true;
  x.NombreQuestionsSoumises = 3;
  x.PublierCorrige = true;
  const uint32_t a = E.Refs.Creer(B()->XiExecutionQCM(), x);

  uint32_t c = 0;
  S->CopierSurCahierDeTexte(t, f, false, false, c);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Travaux(f), std::vector<uint32_t>{c});
  uint32_t LPlacement = 0;
  const uint32_t k = B()->XiExecutionQCM()->ExecutionDeTravail(c, &LPlacement);
  ASSERT_NE(k, 0u);
  ASSERT_NE(k, a);
  const TypeExecutionQCM &y = B()->XiExecutionQCM()->Article(k),
                         &o = B()->XiExecutionQCM()->Article(a);
  EXPECT_EQ(y.NumeroRelationCDTElement, LPlacement);
  EXPECT_EQ(y.NumeroDevoir, 0u);
  EXPECT_EQ(y.NumeroQCM, o.NumeroQCM);
  EXPECT_EQ(y.DateDebutPublication.Valeur, o.DateDebutPublication.Valeur);
  EXPECT_EQ(y.DateFinPublication.Valeur, o.DateFinPublication.Valeur);
  EXPECT_EQ(y.ModeQuestionnaire, o.ModeQuestionnaire);
  EXPECT_EQ(y.AutoriserLaNavigation, o.AutoriserLaNavigation);
  EXPECT_EQ(y.ModeDiffusionCorrige, o.ModeDiffusionCorrige);
  EXPECT_FALSE(y.DureeMaxQCM != o.DureeMaxQCM);
  EXPECT_EQ(y.MelangerLesQuestions, o.MelangerLesQuestions);
  EXPECT_EQ(y.MelangerLesReponses, o.MelangerLesReponses);
  EXPECT_EQ(y.RessentiRepondant, o.RessentiRepondant);
  EXPECT_EQ(y.NombreQuestionsSoumises, o.NombreQuestionsSoumises);
  EXPECT_EQ(y.PublierCorrige, o.PublierCorrige);
  EXPECT_EQ(B()->XiExecutionQCM()->Article(a).NumeroRelationCDTElement, r);

  // Graded, the run wants an assessment the copy does not give it.
  TypeExecutionQCM LNotee = B()->XiExecutionQCM()->Article(a);
  LNotee.ModeQuestionnaire = MQZ_NoteDevoir;
  B()->XiExecutionQCM()->Modifier(a, LNotee);
  const uint32_t g = Entree();
  EXPECT_EQ(Refus([&] { S->CopierSurCahierDeTexte(t, g, false, false, c); }), "Article inexistant");
  EXPECT_EQ(c, 0u);
  EXPECT_TRUE(Travaux(g).empty());
}

}  // namespace
}  // namespace essai_travail_a_faire
}  // namespace tessaron
