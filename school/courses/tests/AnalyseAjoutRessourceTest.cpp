// The course facade's analysis of a resource joining a course, on a small
// school base (weeks 1..10): a teacher put into a placed course, what
// stands in the way by status and options, room that cannot be made among
// substitutes, the courses it does not analyse, the base left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/courses/APICoursNormal.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/OptionsAnalyseRessource.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron {
namespace analyse_ajout_ressource_test {
namespace {

using O = TypeObstacleSuperposition;
using G = TypeGenreRessource;
using S = TypeStatutCours;

// Both bounds are included: De(3, 3) is week 3 alone and De(1, 10) is ten weeks.
TypeDomaine De(int32_t AP, int32_t AD) {
  TypeDomaine d;
  d.AjouterIntervalle(AP, AD);
  return d;
}
// The weeks of the base's courses here. De(11, 12) shares none of them, which is how the tests
// below ask for "no common week".
const TypeDomaine KAnnee = De(1, 10);

// The correction path: records written straight into the tables.
class TCorrectionEssai : public TServiceInvocable,
                         public TNonApplicable_IServiceCorrectionCoursDirect {
 public:
  TS_CLASSE(TCorrectionEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCorrectionCoursDirect)
  TCorrectionEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  // Writes the row with no check in between and returns what the table's CreerArticle gives back,
  // so a course made during the analysis ends up in the same tables the tests count.
  uint32_t DoCreerCours_Corr(TypeCours& c) override { return FBase->XiCours()->CreerArticle(c); }
  uint32_t DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource& r) override {
    return FBase->XiRelationCoursRessource()->CreerArticle(r);
  }

 protected:
  // Registers this object under the interface's IID, so that code holding only the proxy list can
  // reach it.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceCorrectionCoursDirect::IID));
  }

 private:
  // Not owned. The fixture declares its base before the service, so the base is destroyed after
  // it.
  TBaseXiSco* FBase;
};

// Holds one placed course C with class K, and a teacher P who is not in C. The tests give P other
// courses and then ask what adding him to C would meet.
class AnalyseAjoutRessource : public ::testing::Test {
 protected:
  // The base gets its transactions and its proxy list before the correction service and the facade
  // are built on them.
  AnalyseAjoutRessource() {
    TSetupBaseXi::SetBaseTrans(Base.B(), Transactions.get());
    TSetupBaseXi::SetListeProxies(Base.B(), &Proxies);
    Correction = Nouveau<TCorrectionEssai>(&Proxies, Base.B());
    Api = Nouveau<TAPICoursNormal>(&Proxies, nullptr, Base.B());
    K = Base.Classe();
    P = Base.Professeur();
    // Two places from 10, so C covers 10 and 11. A course of one teacher at 11 meets it, one at 20
    // does not.
    C = Place(Base.Cours(2, KAnnee), 10);
    Base.Ressource(C, G::Classe, K, KAnnee);
  }
  // The facade goes first, then the base drops its pointers to the list and the transactions, and
  // the list is emptied last. These members die before Base, which would otherwise keep pointers
  // to destroyed objects.
  ~AnalyseAjoutRessource() override {
    Api = nullptr;
    TSetupBaseXi::SetListeProxies(Base.B(), nullptr);
    TSetupBaseXi::SetBaseTrans(Base.B(), nullptr);
    Proxies.Vider();
  }
  // Edits a copy of the row and writes it back. It returns the course it was given so that a
  // creation can be wrapped in the call, as in Place(Base.Cours(2, AW), 10).
  uint32_t Place(uint32_t ACours, uint32_t APlace, S AStatut = S::EnseignementNormal) {
    TypeCours x = Base->XiCours()->Article(ACours);
    x.Periode = TypeGenrePeriode::SemaineAB;
    x.Place = APlace;
    // Without this state the analysis finds nothing in the way, as CoursNonAnalyses checks on a
    // course left unplaced.
    x.Etat = TypeEtatCours::Pose;
    x.StatutCours = AStatut;
    Base->XiCours()->Modifier(ACours, x);
    return ACours;
  }
  // A course of the teacher at APlace over AW.
  uint32_t DuProfesseur(uint32_t APlace, S AStatut, const TypeDomaine& AW = KAnnee) {
    const uint32_t c = Place(Base.Cours(2, AW), APlace, AStatut);
    Base.Ressource(c, G::Professeur, P, AW);
    return c;
  }
  // Fixes the teacher and the weeks 1..10. A test that needs other weeks has to call the facade
  // itself.
  TypeObstaclesSuperposition Analyser(uint32_t ACours, uint32_t AOptions) {
    return Api->AnalyserAjoutRessource(TypeDateEffet::MakeAnnuel(), ACours, G::Professeur, P,
                                       KAnnee, AOptions);
  }

  essai::TBaseAnnee Base;
  // Built from Base in its initialiser, so it must stay declared after it.
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(Base.B());
  TListeProxiesServicesInvocables Proxies;
  IPtr<TCorrectionEssai> Correction;
  IPtr<TAPICoursNormal> Api;
  uint32_t K = 0, P = 0, C = 0;
};

// With these options a substitute in the way is expected to make room, so it is not reported
// unless it cannot move.
constexpr uint32_t KTout = cAnalyseRessourceSubstituts | cAnalyseRessourceFreres;
// The added option keeps substitutes where they are, which turns them back into reported
// obstacles.
constexpr uint32_t KConserves = KTout | cAnalyseRessourceSubstitutsConserves;

TEST_F(AnalyseAjoutRessource, CeQuiGeneSelonStatutEtOptions) {
  struct TCas {
    const char* Nom;
    // Run inside the case's own transaction, so the courses it creates do not reach the next case.
    std::function<void()> Preparer;
    uint32_t Options;
    TypeObstaclesSuperposition Attendu;
  };
  const TCas LCas[] = {
      {"nothing there", [] {}, KConserves, {}},
      {"a normal course elsewhere",
       [&] { DuProfesseur(20, S::EnseignementNormal); },
       KConserves,
       {}},
      {"a normal course in the way",
       [&] { DuProfesseur(11, S::EnseignementNormal); },
       KConserves,
       {O::rasGenantsSimples, O::rasGenantsSimplesDontNormaux}},
      {"a history course in the way",
       [&] { DuProfesseur(10, S::EnseignementHistorique); },
       KConserves,
       {O::rasGenantsSimples, O::rasGenantsSimplesDontHistoriques}},
      {"a substitute kept",
       [&] { DuProfesseur(10, S::EnseignementRemplacement); },
       KConserves,
       {O::rasGenantsSimples, O::rasGenantsSimplesDontSubstituts}},
      {"a substitute room is made for",
       [&] { DuProfesseur(10, S::EnseignementRemplacement); },
       KTout,
       {}},
      {"substitutes not looked at",
       [&] { DuProfesseur(10, S::EnseignementRemplacement); },
       cAnalyseRessourceFreres,
       {}},
      {"a substitute outside the weeks",
       [&] { DuProfesseur(10, S::EnseignementPermanence, De(11, 12)); },
       KConserves,
       {}},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    // Ends with the iteration and takes the case's rows with it. The history case depends on this:
    // it expects no normal course in the way, although the case before put one at place 11.
    TPorteeTransaction LEssai(Base.B(), 0, TypeRepliTransaction::Tables);
    x.Preparer();
    // Counted after the preparation, so a difference can only come from the analysis itself.
    const int32_t LCours = Base->XiCours()->NbArticles();
    const int32_t LRelations = Base->XiRelationCoursRessource()->NbArticles();
    EXPECT_EQ(Analyser(C, x.Options), x.Attendu);
    // The test course and its relation are gone.
    EXPECT_EQ(Base->XiCours()->NbArticles(), LCours);
    EXPECT_EQ(Base->XiRelationCoursRessource()->NbArticles(), LRelations);
  }
}

// A substitute in locked weeks cannot give way: the analysis raises, naming
// it, when substitutes may go; kept, it is only in the way.
TEST_F(AnalyseAjoutRessource, SubstitutVerrouilleSansPlace) {
  const uint32_t s = DuProfesseur(10, S::EnseignementRemplacement);
  // One locked week out of the substitute's ten is enough to stop it from giving way.
  Base->ParametresConfiguration()->SetDomaineVerrouSemaines(De(3, 3));
  try {
    Analyser(C, KTout);
    // FAIL records the failure and returns from the test without throwing, so the catch below
    // cannot hide it.
    FAIL() << "EErreurPoseSubstitutFairePlace attendue";
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    EXPECT_EQ(e.CoursGenants(), std::vector<uint32_t>{s});
    EXPECT_TRUE(e.ConditionsBloquantes().Contient(O::rasGenantsSimplesDontSubstitutsVerrouilles));
  }
  // Same data and same lock, but nothing has to move, so the answer is a plain obstacle and no
  // exception.
  EXPECT_EQ(Analyser(C, KConserves),
            (TypeObstaclesSuperposition{O::rasGenantsSimples, O::rasGenantsSimplesDontSubstituts}));
}

// The brothers of a son stand in the way only when asked; its father and
// itself never.
TEST_F(AnalyseAjoutRessource, FreresDUnFils) {
  // The father covers places 30 and 31, and both sons start at offset 0 with two places, so the
  // brothers overlap completely.
  const uint32_t LPere = Place(Base.Pere(2, KAnnee, TypeGenrePeriode::SemaineAB), 30);
  // Placed with their father.
  auto Fils = [&] {
    const uint32_t f = Base.Fils(LPere, 0, 2, KAnnee);
    TypeCours x = Base->XiCours()->Article(f);
    x.Etat = TypeEtatCours::Pose;
    Base->XiCours()->Modifier(f, x);
    return f;
  };
  const uint32_t f1 = Fils(), f2 = Fils();
  Base.Ressource(f1, G::Classe, K, KAnnee);
  Base.Ressource(f2, G::Professeur, P, KAnnee);
  // The father holds the teacher too, yet the expected flags name only simple obstacles and
  // brothers, so he is not counted.
  Base.Ressource(LPere, G::Professeur, P, KAnnee);
  EXPECT_EQ(Analyser(f1, KTout),
            (TypeObstaclesSuperposition{O::rasGenantsSimples, O::rasGenantsFreres}));
  EXPECT_EQ(Analyser(f1, cAnalyseRessourceSubstituts), TypeObstaclesSuperposition{});
}

TEST_F(AnalyseAjoutRessource, CoursNonAnalyses) {
  // Not placed, or no common week: nothing in the way.
  DuProfesseur(40, S::EnseignementNormal);
  const uint32_t LLibre = Base.Cours(2, KAnnee);
  EXPECT_EQ(Analyser(LLibre, KConserves), TypeObstaclesSuperposition{});
  // Called directly because Analyser always passes 1..10. The course is placed, so the empty
  // answer comes from the weeks alone.
  EXPECT_EQ(Api->AnalyserAjoutRessource(TypeDateEffet::MakeAnnuel(), C, G::Professeur, P,
                                        De(11, 12), KConserves),
            TypeObstaclesSuperposition{});
  // Placed like C and with the same weeks; its status as a substitute is what makes the analysis
  // refuse it.
  const uint32_t LSubstitut = Place(Base.Cours(2, KAnnee), 10, S::EnseignementRemplacement);
  EXPECT_THROW(Analyser(LSubstitut, KConserves), EArgumentInvalide);
  // Past the last identifier given out, so no course can have this number.
  EXPECT_THROW(Analyser(Base->XiCours()->DernierIdent() + 10, KConserves),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace analyse_ajout_ressource_test
}  // namespace tessaron
