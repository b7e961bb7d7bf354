// The internship offers' and contracts' services: one place at creation,
// the subject passed on to the internships, the internships kept without
// their offer, the contract's users falling back to the default contract.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "database/XiCS.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/structure/ServiceSco_Contrat.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Groupe.h"

namespace tessaron {
namespace test_offres_contrats {

using essai_entreprises::TEntreprisesEssai;

// Runs the offers' service and the contracts' service on a ready-made set of articles and checks
// the tables after each call. For offers, the point is how a change travels: the offers' service
// calls the internships' service, and TStagesFiges takes that service's place to show what happens
// when it refuses. For contracts, groups are written straight into their table so that a deletion
// has users to move.
class OffresDeStage : public ::testing::Test {
 protected:
  TEntreprisesEssai E;
  IPtr<IServiceOffreDeStage> S() { return E.Offres(); }
  // Reads the table at each call, so a check made after a service call sees the new state. The
  // offer must still exist; after a deletion the tests use ArticleExiste instead.
  const TypeOffreDeStage& Offre() { return E.Base->XiOffreDeStage()->Article(E.Offre); }
  const TypeStage& Stage(uint32_t n) { return E.Base->XiStage()->Article(n); }
};

// The number of places is stored as given, with no lower bound: 0 and -3 are accepted like 12.
TEST_F(OffresDeStage, NombreDePlaces) {
  EXPECT_EQ(Offre().Nombre, 1);
  for (int32_t n : {0, -3, 12}) {
    S()->ModifierNombre(E.Offre, n);
    EXPECT_EQ(Offre().Nombre, n);
  }
}

// Both failures leave the table's count as it was: the references are 0 in one call and an unused
// number, 999999, in the other.
TEST_F(OffresDeStage, CreationRefuseeSansArticle) {
  const int LAvant = E.Base->XiOffreDeStage()->NbArticles();
  uint32_t n = 0;
  EXPECT_THROW(S()->Creer(0, E.TypeDeStage, E.Sujet, n), EExceptionArticleInexistant);
  EXPECT_THROW(S()->Creer(E.Garage, E.TypeDeStage, 999999, n), EExceptionArticleInexistant);
  EXPECT_EQ(E.Base->XiOffreDeStage()->NbArticles(), LAvant);
}

TEST_F(OffresDeStage, SujetPasseAuxStages) {
  // The third internship has no offer (0) and serves as the witness: it must keep its first
  // subject.
  const uint32_t s1 = E.CreerStage(E.Offre), s2 = E.CreerStage(E.Offre), s3 = E.CreerStage(0);
  const uint32_t LCarrosserie = E.CreerSujet(u"Carrosserie");
  S()->ModifierSujetDeStage(E.Offre, LCarrosserie);
  EXPECT_EQ(Offre().NumeroSujetDeStage, LCarrosserie);
  EXPECT_EQ(Stage(s1).NumeroSujetDeStage, LCarrosserie);
  EXPECT_EQ(Stage(s2).NumeroSujetDeStage, LCarrosserie);
  EXPECT_EQ(Stage(s3).NumeroSujetDeStage, E.Sujet);
  // Subject 0 is refused rather than taken as "none", and the offer keeps the subject set before.
  EXPECT_THROW(S()->ModifierSujetDeStage(E.Offre, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Offre().NumeroSujetDeStage, LCarrosserie);
}

TEST_F(OffresDeStage, SuppressionGardeLesStages) {
  const uint32_t s = E.CreerStage(E.Offre);
  S()->Supprimer(E.Offre);
  EXPECT_FALSE(E.Base->XiOffreDeStage()->ArticleExiste(E.Offre));
  ASSERT_TRUE(E.Base->XiStage()->ArticleExiste(s));
  // The link is set to 0, so the internship does not point to a deleted offer.
  EXPECT_EQ(Stage(s).NumeroOffreDeStage, 0u);
}

// An internships' service that refuses every change an offer passes on.
class TStagesFiges : public TObjetInterfacable, public TNonApplicable_IServiceStage {
 public:
  // TNonApplicable_IServiceStage stands in for the rest of the interface; only the two calls that
  // an offer passes on are overridden.
  TS_CLASSE(TStagesFiges, TObjetInterfacable)
  TS_INTERFACES(IServiceStage)
  TStagesFiges(TBaseXiSco*, essai_structure::TJournal*) : TObjetInterfacable(true) {}
  // Refuses by throwing, on the path taken when an offer is deleted.
  void ModifierOffreDeStage(uint32_t, uint32_t) override { throw Exception(u"stage verrouillé"); }
  // Refuses by returning an error instead of throwing. The offers' service has to look at this
  // result: if it ignored it, the offer would change while its internships did not.
  IPtr<IResultat> ModifierSujetDeStageTableau(std::span<const uint32_t>, uint32_t,
                                              const TypeOptionOperationTableau&) override {
    return Nouveau<TErreur>(u"stage verrouillé");
  }
};

// The offer's changes reach its internships through their service: its
// refusal refuses the whole call, the offer unchanged.
TEST_F(OffresDeStage, LeServiceDesStagesRefuseToutLAppel) {
  // Made before the double is put in place, and needed: without an internship the offer would have
  // nothing to pass on.
  const uint32_t s = E.CreerStage(E.Offre);
  const uint32_t LCarrosserie = E.CreerSujet(u"Carrosserie");
  essai_structure::SubstituerDouble<IServiceStage, TStagesFiges>(&E.Proxies, &*E.Base, nullptr);
  // The returned error comes out as an exception, and the offer keeps its old subject.
  EXPECT_ANY_THROW(S()->ModifierSujetDeStage(E.Offre, LCarrosserie));
  EXPECT_EQ(Offre().NumeroSujetDeStage, E.Sujet);
  EXPECT_ANY_THROW(S()->Supprimer(E.Offre));
  ASSERT_TRUE(E.Base->XiOffreDeStage()->ArticleExiste(E.Offre));
  EXPECT_EQ(Stage(s).NumeroOffreDeStage, E.Offre);
  uint32_t LSansStage = 0;
  // The counterpart: an offer without internships is deleted although the double is still in
  // place, so the refusals above come from the internships and not from the deletion itself.
  S()->Creer(E.Garage, E.TypeDeStage, E.Sujet, LSansStage);
  S()->Supprimer(LSansStage);
  EXPECT_FALSE(E.Base->XiOffreDeStage()->ArticleExiste(LSansStage));
}

class Contrats : public ::testing::Test {
 protected:
  TEntreprisesEssai E;
  IPtr<IServiceContrat> S() { return E.Service<IServiceContrat>(); }
  // Written through the table, not through a service, so the group is tied to the given contract
  // directly. Both names receive the same text.
  uint32_t Groupe(const UString& ANom, uint32_t AContrat) {
    TypeGroupe g;
    E.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    g.NumeroContrat = AContrat;
    return E.Refs.Creer(E.Base->XiGroupe(), g);
  }
};

TEST_F(Contrats, RepliSurLeContratParDefaut) {
  const uint32_t LDefaut = E.Base->XiContrat()->NumeroContratParDefaut();
  // Without a default contract the fallback would have no target, and comparing with 0 would prove
  // nothing.
  ASSERT_NE(LDefaut, 0u);
  uint32_t c = 0, d = 0;
  S()->Creer(u"ALT", c);
  S()->Creer(u"APP", d);
  // One group on the contract to be deleted, one on a contract that stays: only the first may
  // move.
  const uint32_t g1 = Groupe(u"G1", c), g2 = Groupe(u"G2", d);
  S()->Supprimer(c);
  EXPECT_FALSE(E.Base->XiContrat()->ArticleExiste(c));
  EXPECT_EQ(E.Base->XiGroupe()->Article(g1).NumeroContrat, LDefaut);
  EXPECT_EQ(E.Base->XiGroupe()->Article(g2).NumeroContrat, d);
  // A try block rather than EXPECT_THROW, because the message is checked too; ADD_FAILURE catches
  // the case where nothing is thrown.
  try {
    S()->Supprimer(LDefaut);
    ADD_FAILURE();
  } catch (const EResultat& x) {
    EXPECT_EQ(x.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
  }
  // The name is still held by contract d, so a second "APP" is refused.
  EXPECT_THROW(S()->Creer(u"APP", c), EExceptionCreationImpossible);
}

}  // namespace test_offres_contrats
}  // namespace tessaron
