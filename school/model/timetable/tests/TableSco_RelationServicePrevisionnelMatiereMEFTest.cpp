// The subject-MEF relations covered by forecast services: lookups, the
// correspondence of a service with a relation, and the choice of a class's
// service for a relation.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BasePrevisionnelEssai.h"

namespace tessaron {

namespace table_sco_relation_service_previsionnel_matiere_mef_test {

using namespace base_previsionnel_essai;

// Member order matters: the initialisers of C, S, M1 and M2 create records through Base, so Base
// has to be built before them.
class RelationServicePrevMEFTest : public ::testing::Test {
 protected:
  TBasePrevisionnelEssaiPossedee Base;
  TArticlesInitiauxPrevEssai I = CreerArticlesInitiauxPrevEssai(Base.get());
  TXiServicePrevisionnel* Services = Base->Services;
  TXiRelationServicePrevisionnelMatiereMEF* Liens = Base->RelationsServiceMatiereMEF;
  uint32_t C = ClassePrevEssai(Base->ClassesPrev, u"6A");
  uint32_t S = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t M1 = UnMEF(u"M1");
  uint32_t M2 = UnMEF(u"M2");

  uint32_t UnMEF(UStringView ACode) {
    TypeMEF r;
    Base->MEF->InitialiserArticle(&r);
    r.Code = UString(ACode);
    return Base->MEF->CreerArticle(r);
  }
  // A subject-MEF relation of S with 3 h whole-class and 1 h split.
  uint32_t Relation(uint32_t AMEF, uint32_t AMere = 0) {
    // AMere left at 0 makes a relation without a mother. The durations must stay equal to those of
    // Service, or the tests that expect a match by default would fail.
    TypeRelationMatiereMEF r;
    Base->RelationsMatiereMEF->InitialiserArticle(&r);
    r.NumeroMEF = AMEF;
    r.NumeroMatiere = S;
    r.NumeroRelationMere = AMere;
    r.DureeClasseEtablissement = TypeDuree(3);
    r.DureeDedoubleeEtablissement = TypeDuree(1);
    return Base->RelationsMatiereMEF->CreerArticle(r);
  }
  // A father service of C in S with the durations of Relation.
  uint32_t Service() {
    return ServiceEssai(Services, {.ClassePrev = C, .Matiere = S, .Classe = 3, .Dedoublee = 1});
  }
  uint32_t Lien(uint32_t AService, uint32_t ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF r;
    r.NumeroServicePrev = AService;
    r.NumeroRelationMatiereMEF = ARelation;
    return Liens->CreerArticle(r);
  }
  // Works on a copy and writes it back through Modifier. The parameter is a plain function
  // pointer, so only lambdas without captures can be passed.
  void Changer(uint32_t AService, void (*AChangement)(TypeServicePrevisionnel&)) {
    TypeServicePrevisionnel r = Services->Article(AService);
    AChangement(r);
    Services->Modifier(AService, r);
  }
};

TEST_F(RelationServicePrevMEFTest, LookupsAndMEFOfAService) {
  const uint32_t s = Service(), t = Service();
  const uint32_t r1 = Relation(M2), r2 = Relation(M1), r3 = Relation(M2);
  // The links are made in the order r3, r1, r2, so that the sorted list expected below cannot come
  // from insertion order.
  const uint32_t l = Lien(s, r3);
  Lien(s, r1);
  Lien(s, r2);
  Lien(t, r1);
  EXPECT_THROW(Lien(s, r1), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(s, 999), EExceptionReferencementInvalide);
  EXPECT_EQ(Liens->ChercherRelation(s, r3), l);
  EXPECT_EQ(Liens->ChercherRelation(t, r3), 0u);
  EXPECT_EQ(Liens->ListerRelationsMatiereMEF(s), (std::vector<uint32_t>{r1, r2, r3}));
  EXPECT_EQ(Liens->ListerServices(r1), (std::vector<uint32_t>{s, t}));
  // M2 is reached through both r1 and r3 but appears once, and M1 comes first although r1 leads to
  // M2.
  EXPECT_EQ(Liens->EnsembleMEF(s), (std::vector<uint32_t>{M1, M2}));
  EXPECT_TRUE(Liens->EnsembleMEF(999).empty());
}

TEST_F(RelationServicePrevMEFTest, CorrespondenceOfAServiceWithARelation) {
  const uint32_t r = Relation(M1);
  struct TCas {
    const char* Nom;
    void (*Changement)(TypeServicePrevisionnel&);
    bool Correspond, MemesDurees, Strictement;
  };
  // Strict correspondence is not a narrower form of Correspond: a regroupement fails Correspond
  // yet passes the strict check. A changed election mode or father does the reverse. Only the
  // reduced duration upsets MemesDurees.
  const TCas LCas[] = {
      {"same", [](TypeServicePrevisionnel&) {}, true, true, true},
      {"regroupement", [](TypeServicePrevisionnel& s) { s.EstRegroupement = true; }, false, true,
       true},
      {"other election mode",
       [](TypeServicePrevisionnel& s) { s.ModaliteDElection = TypeModaliteDElection::Facultative; },
       true, true, false},
      {"other weighting", [](TypeServicePrevisionnel& s) { s.NumeroPonderation = 0; }, false, true,
       false},
      {"other reduced duration",
       [](TypeServicePrevisionnel& s) { s.DureeReduite = TypeDuree(0.5); }, false, false, false},
      {"not its own father", [](TypeServicePrevisionnel& s) { s.NumeroServicePere = 0; }, true,
       true, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new service for each case keeps the changes from adding up. It is never linked to r, so
    // the three checks compare the records themselves and need no link.
    const uint32_t s = Service();
    Changer(s, c.Changement);
    EXPECT_EQ(Liens->Correspond(s, r), c.Correspond);
    // The relation comes first here, unlike in the two other calls. Both arguments are uint32_t,
    // so the compiler would not catch a swap.
    EXPECT_EQ(Liens->MemesDurees(r, s), c.MemesDurees);
    EXPECT_EQ(Liens->CorrespondStrictement(s, r), c.Strictement);
  }
  EXPECT_FALSE(Liens->Correspond(999, r));
  EXPECT_FALSE(Liens->MemesDurees(999, Service()));
  EXPECT_FALSE(Liens->CorrespondStrictement(Service(), 999));

  // Only the linked services that correspond.
  const uint32_t a = Service(), b = Service();
  // 2 h whole-class against the 3 h of r, so b is linked but does not correspond.
  Changer(b, [](TypeServicePrevisionnel& s) { s.DureeClasse = TypeDuree(2); });
  Lien(a, r);
  Lien(b, r);
  EXPECT_EQ(Liens->ListerServicesCorrespondants(r), (std::vector<uint32_t>{a}));
}

TEST_F(RelationServicePrevMEFTest, ChoiceOfAClassServiceForARelation) {
  const uint32_t LMere = Relation(M1);
  // r and its mother share the MEF M1, which sets up the conflict between the two selection rules
  // tested below.
  const uint32_t r = Relation(M1, LMere);
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(C, r), 0u);  // no service
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(C, 999), 0u);

  // The first service whose MEF lack the relation's MEF.
  const uint32_t a = Service(), b = Service(), c = Service();
  // This link goes to another relation on M1, not to r. It is enough to rule a out, because the
  // MEF is what counts, and b is then the first of the two services left.
  Lien(a, Relation(M1));
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(C, r), b);
  // One already linked to the mother relation is preferred.
  Lien(c, LMere);
  // Through LMere, c now has M1 as well, which would exclude it under the previous rule. The link
  // to the mother of r takes precedence, even over b, which comes earlier.
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(C, r), c);
  // A service that does not correspond strictly is no candidate.
  Changer(c, [](TypeServicePrevisionnel& s) { s.DureeClasse = TypeDuree(1); });
  // With 1 h instead of 3 h, c drops out although it is still linked to the mother, so the strict
  // check also applies to the preferred service.
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(C, r), b);
  // Every candidate already has the MEF.
  Lien(b, Relation(M1));
  // a and b both have M1 through other relations and c fails on its duration, so the result is 0.
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(C, r), 0u);
  EXPECT_EQ(Liens->ChoisirServicePourClassePrev(I.ClassePrevInitiale, r), 0u);
}

}  // namespace table_sco_relation_service_previsionnel_matiere_mef_test

}  // namespace tessaron
