// The forecast courses and forecast classes services on a small school: the
// compositions cut from a service's three durations, a father service that
// makes no course, the forecast classes made from the classes, their level
// from the name through the real levels service, the level's consequences
// on the forecast courses, the deletion's cascade, and the rights of a
// remote caller.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/forecast/ServiceSco_AlignementMatierePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationClassePrevMEF.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// Drives the real services of forecast courses, classes and alignments on a small school, with
// doubles for forecast services, class links and teacher forecasts. Two of the doubles note their
// calls in the school's journal, and most of their methods also write the tables, so tests can
// check order as well as outcome. The first fixture registers the doubles, sets the grid's
// sequence to one hour and then fetches the services; the second builds on it for alignments.
// Helpers write many rows straight into the tables to avoid the side effects of the services.
const TDeclarationService& DeclarationServiceClassePrev();
const TDeclarationService& DeclarationServiceCoursPrevisionnel();

namespace essai_previsionnel {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TDouble;

// The forecast services: detachments noted, deletions made in the table.
class TServicesPrevEssai : public TDouble, public TNonApplicable_IServiceServicePrevisionnel {
 public:
  TS_CLASSE(TServicesPrevEssai, TDouble)
  TS_INTERFACES(IServiceServicePrevisionnel)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierAlignementMatierePrevisionnelTableau(
      std::span<const uint32_t> t, uint32_t a, const TypeOptionOperationTableau&) override {
    // One journal line for the whole batch: the alignment first, then each service in the order
    // received.
    std::string s = "ServicePrev.ModifierAlignementMatiere " + N(a);
    for (uint32_t n : t) {
      s += " " + N(n);
      TypeServicePrevisionnel r;
      // The full row is read before the change so that durations and the other fields are written
      // back as they were.
      B->XiServicePrevisionnel()->LireExistant(n, r);
      r.NumeroAlignementMatiere = a;
      B->XiServicePrevisionnel()->Modifier(n, r);
    }
    J->Noter(s);
    return nullptr;
  }
  // Only noted: the service's row is left as it is. A test that uses this path can check the call
  // in the journal but not a detached row.
  void DetacherDAlignement(uint32_t n, bool AConserver) override {
    J->Noter("ServicePrev.DetacherDAlignement " + N(n) + (AConserver ? " garder" : ""));
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // The numbers are listed in the order of deletion, so a test can tell which services went, not
    // just how many.
    std::string s = "ServicePrev.SupprimerTableau";
    for (uint32_t n : t) {
      s += " " + N(n);
      B->XiServicePrevisionnel()->Supprimer(n);
    }
    J->Noter(s);
    return nullptr;
  }
};

// Creations and deletions of links reach the table, but a change of head count is only noted.
class TRelationsClassePrevMEFEssai : public TDouble,
                                     public TNonApplicable_IServiceRelationClassePrevMEF {
 public:
  TS_CLASSE(TRelationsClassePrevMEFEssai, TDouble)
  TS_INTERFACES(IServiceRelationClassePrevMEF)
  using TDouble::TDouble;
  void Creer(uint32_t k, uint32_t m, uint32_t e, uint32_t& ANumeroCree) override {
    // The forecast class is left out of the line. What the tests compare is the second and third
    // arguments, the MEF and the head count.
    J->Noter("ClassePrevMEF.Creer " + N(m) + " " + N(e));
    TypeRelationClassePrevMEF r{0, k, m, e};
    ANumeroCree = B->XiRelationClassePrevMEF()->CreerArticle(r);
  }
  void ModifierEffectif(uint32_t n, uint32_t e) override {
    J->Noter("ClassePrevMEF.ModifierEffectif " + N(n) + " " + N(e));
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // The size alone is noted, before the rows are deleted.
    J->Noter("ClassePrevMEF.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiRelationClassePrevMEF()->Supprimer(n);
    return nullptr;
  }
};

// Teacher forecasts made and deleted in the table.
class TProfsPrevEssai : public TDouble, public TNonApplicable_IServiceProfesseurPrevisionnel {
 public:
  TS_CLASSE(TProfsPrevEssai, TDouble)
  TS_INTERFACES(IServiceProfesseurPrevisionnel)
  using TDouble::TDouble;
  // The second argument is ignored and nothing is journalled, so tests on teacher forecasts must
  // read the table.
  void Creer(uint32_t am, uint32_t, uint32_t p, uint32_t& n) override {
    TypeProfesseurPrevisionnel r;
    B->XiProfesseurPrevisionnel()->ValeursParDefaut(r);
    r.NumeroAlignementMatiere = am;
    r.NumeroProfSouhaite = p;
    n = Refs.Creer(B->XiProfesseurPrevisionnel(), r);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) B->XiProfesseurPrevisionnel()->Supprimer(n);
    return nullptr;
  }
  TReferencesRequisesEssai Refs;
};

constexpr double H = 1.0 / 24;  // an hour, the grid's sequence

class Previsionnel : public ::testing::Test {
 protected:
  Previsionnel() {
    // The doubles are registered before the services under test are asked for below.
    essai_structure::InscrireDouble<IServiceServicePrevisionnel, TServicesPrevEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationClassePrevMEF, TRelationsClassePrevMEFEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceProfesseurPrevisionnel, TProfsPrevEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    // Durations are fractions of a day. With a sequence of one hour, the compositions expected in
    // the tests can be read in whole and half hours.
    E.Base->ParametresGrille()->SetDureeSequence(TypeDuree(H));
    Cours = E.Service<IServiceCoursPrevisionnel>();
    Classes = E.Service<IServiceClassePrev>();
  }
  ~Previsionnel() override {
    Cours = nullptr;
    Classes = nullptr;
  }
  // Written straight to the table, so the level is exactly the one given: nothing is worked out
  // from the name, unlike a creation through the service.
  uint32_t ClassePrev(const char16_t* ANom, uint32_t ANiveau) {
    TypeClassePrev r{0, ANom, ANiveau};
    return E.Base->XiClassePrev()->CreerArticle(r);
  }
  // Durations come in hours and are stored as fractions of a day. The row is made in the table
  // alone, so no course comes with it and the tests create the course themselves when they need
  // one.
  uint32_t Service(uint32_t AClassePrev, double AClasse, double ADedoublee = 0, double AReduite = 0,
                   bool APere = false) {
    TypeServicePrevisionnel s;
    E.Base->XiServicePrevisionnel()->ValeursParDefaut(s);
    s.NumeroClassePrev = AClassePrev;
    s.DureeClasse = TypeDuree(AClasse * H);
    s.DureeDedoublee = TypeDuree(ADedoublee * H);
    s.DureeReduite = TypeDuree(AReduite * H);
    s.EstPere = APere;
    return E.Refs.Creer(E.Base->XiServicePrevisionnel(), s);
  }
  // The compositions as (courses, hours, split) triples.
  std::vector<std::string> Compositions(uint32_t ACours) {
    std::vector<std::string> r;
    for (const TypeCompositionCoursPrev& c :
         E.Base->XiCoursPrevisionnel()->Article(ACours).ListeCompositions)
      r.push_back(std::to_string(c.NombreCours) + "x" +
                  std::to_string(double(c.DureeCours) / H).substr(0, 3) +
                  (c.Dedoublement ? "d" : ""));
    return r;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceCoursPrevisionnel> Cours;
  IPtr<IServiceClassePrev> Classes;
};

TEST_F(Previsionnel, CompositionsFromTheThreeDurations) {
  struct TCas {
    double Classe, Dedoublee, Reduite;
    std::vector<std::string> Attendu;
  };
  // The parts add up to the duration: 2.5 hours give 1 + 1.5, and 5 hours give 3 x 1 + 2. In the
  // last case the reduced hour gives 1x1.0, the split 1.5 gives 1x1.5d, and the two class hours
  // join the first item, making 3x1.0 in first place. Split and unsplit items of equal length stay
  // apart because the split flag is part of what is compared.
  const TCas LCas[] = {
      {2, 0, 0, {"2x1.0"}},
      {2.5, 0, 0, {"1x1.0", "1x1.5"}},
      {9, 0, 0, {"3x3.0"}},
      {5, 0, 0, {"3x1.0", "1x2.0"}},
      {1.5, 0, 0, {"1x1.5"}},
      {0, 0, 0, {}},
      // Equal split and class durations: two items, never one.
      {1, 1, 0, {"1x1.0d", "1x1.0"}},
      // Reduced first, then split, then class; same items add up.
      {2, 1.5, 1, {"3x1.0", "1x1.5d"}},
  };
  const uint32_t k = ClassePrev(u"3A", 0);
  uint32_t c = 0;
  // One course serves for all the cases. Its service's own duration of one hour plays no part in
  // the expected values.
  Cours->Creer(0, Service(k, 1), 0, c);
  for (const TCas& x : LCas) {
    // Each call must replace the earlier compositions, not add to them. The case with three zero
    // durations follows others that left items, and must end empty.
    Cours->ReInitialiserSuivantDuree(c, TypeDuree(x.Classe * H), TypeDuree(x.Dedoublee * H),
                                     TypeDuree(x.Reduite * H));
    EXPECT_EQ(Compositions(c), x.Attendu) << x.Classe << " " << x.Dedoublee << " " << x.Reduite;
  }
}

TEST_F(Previsionnel, CreerPourServiceTakesTheClassLevelAndSkipsFathers) {
  const uint32_t LNiveau = E.Niveau(OCN_Pre_3EME);
  const uint32_t k = ClassePrev(u"3A", LNiveau);
  // A marker value: a call that makes no course must leave the caller's number untouched, so 77
  // has to survive both attempts below.
  uint32_t c = 77;
  Cours->CreerPourService(Service(k, 3, 0, 0, true), 0, c);
  EXPECT_EQ(c, 77u);
  // A service without any duration makes no course either, though it is not a father.
  Cours->CreerPourService(Service(k, 0), 0, c);
  EXPECT_EQ(c, 77u);
  // The untouched number is not proof enough: a course could have been made without being
  // reported.
  EXPECT_EQ(E.Base->XiCoursPrevisionnel()->GetNumerosArticles().size(), 0u);
  const uint32_t s = Service(k, 2.5);
  Cours->CreerPourService(s, 0, c);
  const TypeCoursPrevisionnel& r = E.Base->XiCoursPrevisionnel()->Article(c);
  // The level is copied from the service's forecast class, as no level is passed in the call.
  EXPECT_EQ(r.NumeroNiveau, LNiveau);
  EXPECT_EQ(r.NumeroServicePrev, s);
  EXPECT_EQ(r.NumeroAlignementPrev, 0u);
  EXPECT_EQ(Compositions(c), (std::vector<std::string>{"1x1.0", "1x1.5"}));
}

TEST_F(Previsionnel, BadNumbersAreRefusedAndChangeNothing) {
  uint32_t c = 0;
  // A course with no level, service or alignment is accepted: zero means none, while a number that
  // leads to no row is refused.
  Cours->Creer(0, 0, 0, c);
  EXPECT_EQ(Refus([&] { Cours->ModifierNiveau(c, 999); }), "Article inexistant");
  // Here the level is acceptable and the course is missing, the reverse of the call before. Both
  // give the same refusal.
  EXPECT_EQ(Refus([&] { Cours->ModifierNiveau(c + 5, 0); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { Cours->CreerPourService(999, 0, c); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { Classes->ModifierNiveau(999, 0); }), "Article inexistant");
  // Reading through c also depends on the refused creation having left the number alone.
  EXPECT_EQ(E.Base->XiCoursPrevisionnel()->Article(c).NumeroNiveau, 0u);
}

TEST_F(Previsionnel, LevelFromTheNameThroughTheLevelsService) {
  uint32_t a = 0, b = 0, v = 0;
  // The level comes from the name only: the second argument is false and no level is given.
  Classes->Creer(u"2nde A", false, a);
  EXPECT_EQ(E.Base->XiClassePrev()->Article(a).NumeroNiveau, E.Niveau(OCN_Pre_2ND));
  // No level from the name: the undesignated one, created once.
  Classes->Creer(u"Atelier", false, b);
  // Kept for the next creation, which must find this same level again instead of making another.
  const uint32_t LNonDesigne = E.Base->XiClassePrev()->Article(b).NumeroNiveau;
  ASSERT_NE(LNonDesigne, 0u);
  EXPECT_EQ(E.Base->XiNiveau()->Article(LNonDesigne).OrigineCreation, OCN_Util_NonDesigne);
  // b now holds the second class, whose level is compared with the one saved from the first.
  Classes->Creer(u"Atelier 2", false, b);
  EXPECT_EQ(E.Base->XiClassePrev()->Article(b).NumeroNiveau, LNonDesigne);
  // A name of blanks is an empty forecast class: no level.
  TypeClassePrev m{0, u"  \t", 0};
  Classes->CreerSurModele(m, v);
  EXPECT_EQ(E.Base->XiClassePrev()->Article(v).NumeroNiveau, 0u);
  // The name would lead to a level, as "2nde A" did. The true flag takes precedence and leaves the
  // class without one.
  Classes->Creer(u"2nde B", true, v);
  EXPECT_EQ(E.Base->XiClassePrev()->Article(v).NumeroNiveau, 0u);
}

TEST_F(Previsionnel, CreerAPartirDesClassesTwiceCreatesOnce) {
  TXiClasse* tc = E.Base->XiClasse();
  TypeClasse k;
  tc->ValeursParDefaut(k);
  k.Nom = u"";
  // The registered empty class must not become a forecast class: with 4A and 4B also present, the
  // total expected below is two.
  tc->SetNumeroClasseVide(E.Refs.Creer(tc, k));
  k.Nom = u"4A";
  k.NumeroNiveau = E.Niveau(OCN_Pre_4EME);
  k.Effectif = 0xFFFFFFFF;
  const uint32_t LClasse = E.Refs.Creer(tc, k);
  // The same record is reused, so 4B keeps the level of 4A while its name and head count change.
  k.Nom = u"4B";
  k.Effectif = 25;
  E.Refs.Creer(tc, k);
  TypeMEF m;
  E.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"M";
  const uint32_t LMEF = E.Refs.Creer(E.Base->XiMEF(), m);
  // Only 4A is linked to an MEF. 4B has a known head count but no link, so it must add no line to
  // the journal.
  TypeRelationClasseMEF LLien{0, LClasse, LMEF};
  E.Base->XiRelationClasseMEF()->CreerArticle(LLien);
  Classes->CreerAPartirDesClasses();
  // The second run must find the classes by then present and add neither classes nor links: the
  // journal below has one creation for both runs together.
  Classes->CreerAPartirDesClasses();
  TXiClassePrev* tp = E.Base->XiClassePrev();
  EXPECT_EQ(tp->GetNumerosArticles().size(), 2u);
  ASSERT_NE(tp->ChercherParNom(u"4A"), 0u);
  EXPECT_EQ(tp->Article(tp->ChercherParNom(u"4A")).NumeroNiveau, E.Niveau(OCN_Pre_4EME));
  // The unknown head count is 0.
  EXPECT_EQ(E.Journal.De("ClassePrevMEF."),
            (std::vector<std::string>{"ClassePrevMEF.Creer " + std::to_string(LMEF) + " 0"}));
}

TEST_F(Previsionnel, ANewLevelDetachesServicesAndMovesTheirCourses) {
  const uint32_t k = ClassePrev(u"3A", E.Niveau(OCN_Pre_3EME));
  const uint32_t s = Service(k, 2);
  uint32_t c = 0;
  Cours->CreerPourService(s, 0, c);
  // Setting the level the class already has must do nothing, and this is checked at once because
  // the journal keeps growing.
  Classes->ModifierNiveau(k, E.Niveau(OCN_Pre_3EME));
  EXPECT_TRUE(E.Journal.De("ServicePrev.").empty());
  Classes->ModifierNiveau(k, E.Niveau(OCN_Pre_4EME));
  // The line has no "garder", so the service is detached with the flag at false.
  EXPECT_EQ(E.Journal.De("ServicePrev."),
            (std::vector<std::string>{"ServicePrev.DetacherDAlignement " + std::to_string(s)}));
  // The course has followed to the new level, though the double left the service's row unchanged.
  EXPECT_EQ(E.Base->XiCoursPrevisionnel()->Article(c).NumeroNiveau, E.Niveau(OCN_Pre_4EME));
}

TEST_F(Previsionnel, DeletionTakesTheLinksAndServicesFirst) {
  const uint32_t k = ClassePrev(u"3A", 0);
  const uint32_t s = Service(k, 2);
  TypeMEF m;
  E.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"M";
  // The link is put straight in the table, so its creation is not in the journal and the whole
  // journal can be compared.
  TypeRelationClassePrevMEF LLien{0, k, E.Refs.Creer(E.Base->XiMEF(), m), 3};
  E.Base->XiRelationClassePrevMEF()->CreerArticle(LLien);
  Classes->Supprimer(k);
  // The links go first and the services second, and both before the class itself. The order
  // matters because the rows of both refer to the class.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{"ClassePrevMEF.SupprimerTableau 1",
                                      "ServicePrev.SupprimerTableau " + std::to_string(s)}));
  EXPECT_FALSE(E.Base->XiClassePrev()->ArticleExiste(k));
  // The initial forecast class stays.
  const uint32_t v = ClassePrev(u"", 0);
  // What protects the row is being registered as the initial class. The deletion above shows that
  // an ordinary class does go.
  E.Base->XiClassePrev()->SetNumeroClassePrevInitiale(v);
  // "(rien)" stands for no refusal at all, so any message is accepted here.
  EXPECT_NE(Refus([&] { Classes->Supprimer(v); }), "(rien)");
  EXPECT_TRUE(E.Base->XiClassePrev()->ArticleExiste(v));
}

TEST_F(Previsionnel, RemoteCallersNeedTheModifyingRight) {
  const uint32_t k = ClassePrev(u"3A", 0);
  // The remote caller names the class by its identifier, not by the row number that local calls
  // use.
  const uint32_t LIdent = E.Base->XiClassePrev()->GetIdent(k);
  {
    // The braces end this read-only caller before the next one is made with another right.
    essai_structure::TAppelantDistant<IServiceClassePrev> c(E, DeclarationServiceClassePrev(),
                                                            TConnexion::Consultation);
    // Only the word is looked for, so the rest of the message may change freely.
    EXPECT_NE(Refus([&] { c->ModifierNom(LIdent, u"3B"); }).find("refusé"), std::string::npos);
  }
  essai_structure::TAppelantDistant<IServiceClassePrev> c(E, DeclarationServiceClassePrev(),
                                                          TConnexion::Modification);
  // The same call and the same arguments as the refused one: the right of the connection is the
  // only difference.
  c->ModifierNom(LIdent, u"3B");
  EXPECT_EQ(E.Base->XiClassePrev()->Article(k).Nom, u"3B");
}

// The base fixture's constructor runs first, so the doubles are in place before the alignment
// service is fetched.
class Alignements : public Previsionnel {
 protected:
  Alignements() : A(E.Service<IServiceAlignementPrevisionnel>()) {}
  // Runs before the base fixture's destructor, so this service is released ahead of the courses
  // and classes.
  ~Alignements() override { A = nullptr; }
  uint32_t Matiere() {
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    // The counter goes up before use, giving M1, M2 and so on, so each subject of a test has its
    // own code and label.
    m.Code = u"M" + U(std::to_string(++FMatieres));
    m.Libelle = m.Code;
    return E.Refs.Creer(E.Base->XiMatiere(), m);
  }
  uint32_t Prof() {
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P" + U(std::to_string(++FProfs));
    return E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  // An alignment with its course and, for each subject, a subject
  // alignment with a service.
  uint32_t Alignement(const std::vector<uint32_t>& AMatieres) {
    uint32_t n = 0, c = 0;
    A->Creer(AMatieres.empty() ? Matiere() : AMatieres[0], 0xFF, n);
    Cours->Creer(0, 0, n, c);
    for (uint32_t m : AMatieres) {
      uint32_t am = 0;
      E.Service<IServiceAlignementMatierePrevisionnel>()->Creer(m, n, am);
      const uint32_t LService = Service(0, 2);
      // A copy, not a reference, since it is changed before being written back. Writing to the
      // table directly keeps this preparation out of the forecast services' journal.
      TypeServicePrevisionnel s = E.Base->XiServicePrevisionnel()->Article(LService);
      s.NumeroAlignementMatiere = am;
      E.Base->XiServicePrevisionnel()->Modifier(LService, s);
    }
    return n;
  }
  uint32_t SousAlignement(uint32_t AAlignement, uint32_t AMatiere) {
    // The subject comes before the alignment here, the reverse of this helper's own order. Zero
    // means that no such pair exists.
    return E.Base->XiAlignementMatierePrevisionnel()->Chercher(AMatiere, AAlignement);
  }
  void ProfPrev(uint32_t ASousAlignement, uint32_t AProf) {
    uint32_t n = 0;
    E.Service<IServiceProfesseurPrevisionnel>()->Creer(ASousAlignement, 0, AProf, n);
  }
  // A multiset because several forecasts may have no wished teacher and all count as 0. The order
  // in which the table lists them does not matter.
  std::multiset<uint32_t> Souhaites(uint32_t ASousAlignement) {
    std::multiset<uint32_t> r;
    TXiProfesseurPrevisionnel* t = E.Base->XiProfesseurPrevisionnel();
    for (uint32_t p : t->ListerParAlignementMatiere(ASousAlignement))
      r.insert(t->Article(p).NumeroProfSouhaite);
    return r;
  }

  IPtr<IServiceAlignementPrevisionnel> A;

 private:
  int FMatieres = 0, FProfs = 0;
};

TEST_F(Alignements, AMergeGathersSubjectsTeachersAndServices) {
  const uint32_t m1 = Matiere(), m2 = Matiere(), p1 = Prof(), p2 = Prof(), p3 = Prof();
  const uint32_t LSource = Alignement({m1, m2});
  const uint32_t LCible = Alignement({m1});
  // The subject m1 exists on both sides, so its two subject alignments must be merged. m2 exists
  // only on the source.
  const uint32_t s1 = SousAlignement(LSource, m1), c1 = SousAlignement(LCible, m1);
  // Three forecasts without wished teacher and two wished on the source,
  // one of each on the target, p2 on both sides.
  for (uint32_t p : {0u, 0u, 0u, p1, p2}) ProfPrev(s1, p);
  for (uint32_t p : {0u, p2, p3}) ProfPrev(c1, p);
  // Listed before the merge, since afterwards these services should no longer be found under the
  // source's subject alignment.
  const std::vector<uint32_t> LServicesSource =
      E.Base->XiServicePrevisionnel()->ListerParAlignementMatiere(s1);
  // A subject used by neither side, so finding it on the target proves that it came from the call.
  const uint32_t LMatiere = Matiere();
  A->RegrouperAvecCible(LSource, LCible, LMatiere, 0x123);
  EXPECT_FALSE(E.Base->XiAlignementPrevisionnel()->ArticleExiste(LSource));
  EXPECT_EQ(E.Base->XiCoursPrevisionnel()->ChercherDAlignement(LSource), 0u);
  // The missing subject alignment made on the target.
  EXPECT_NE(SousAlignement(LCible, m2), 0u);
  EXPECT_EQ(Souhaites(c1), (std::multiset<uint32_t>{0, 0, 0, p1, p2, p3}));
  // The source's services change hands: they must point to the target's subject alignment for the
  // same subject.
  for (uint32_t s : LServicesSource)
    EXPECT_EQ(E.Base->XiServicePrevisionnel()->Article(s).NumeroAlignementMatiere, c1);
  const TypeAlignementPrevisionnel& r = E.Base->XiAlignementPrevisionnel()->Article(LCible);
  EXPECT_EQ(r.NumeroMatiere, LMatiere);
  EXPECT_EQ(r.Couleur, 0x123);
}

TEST_F(Alignements, MergingIntoItselfIsRefusedBeforeAnyChange) {
  const uint32_t m = Matiere();
  const uint32_t a = Alignement({m});
  const uint32_t LCours = E.Base->XiCoursPrevisionnel()->ChercherDAlignement(a);
  // The preparation may have noted calls. Emptying the journal here means that anything found in
  // it later comes from the refused merge.
  E.Journal.Appels.clear();
  EXPECT_EQ(Refus([&] { A->RegrouperAvecCible(a, a, m, 0); }),
            "Un alignement ne peut être regroupé avec lui-même");
  EXPECT_TRUE(E.Base->XiAlignementPrevisionnel()->ArticleExiste(a));
  // The course is checked too, because a merge that deleted its source before comparing the two
  // numbers would lose it.
  EXPECT_TRUE(E.Base->XiCoursPrevisionnel()->ArticleExiste(LCours));
  EXPECT_TRUE(E.Journal.Appels.empty());
  // An unknown target or a target without course: the missing article.
  EXPECT_EQ(Refus([&] { A->RegrouperAvecCible(a, a + 50, m, 0); }), "Article inexistant");
  uint32_t b = 0;
  // Created through the service alone, not the helper, so this alignment exists but has no course.
  // That is the second way for the target to be refused.
  A->Creer(m, 0, b);
  EXPECT_EQ(Refus([&] { A->RegrouperAvecCible(a, b, m, 0); }), "Article inexistant");
  // After both refusals the source must still be there, so the target has to be checked before the
  // source is touched.
  EXPECT_TRUE(E.Base->XiAlignementPrevisionnel()->ArticleExiste(a));
}

TEST_F(Alignements, ADeletedAlignmentLeavesItsServicesWithout) {
  const uint32_t m = Matiere();
  const uint32_t a = Alignement({m});
  const uint32_t am = SousAlignement(a, m);
  // The number is noted before the deletion, when the service can still be found through its
  // subject alignment.
  const std::vector<uint32_t> LServices =
      E.Base->XiServicePrevisionnel()->ListerParAlignementMatiere(am);
  ASSERT_EQ(LServices.size(), 1u);
  // Gives the deletion a teacher forecast to remove, so the empty list expected below is not empty
  // from the start.
  ProfPrev(am, Prof());
  A->Supprimer(a);
  // The service outlives its alignment with its link set to 0, whereas the subject alignment, the
  // teacher forecast and the course all go.
  EXPECT_EQ(E.Base->XiServicePrevisionnel()->Article(LServices[0]).NumeroAlignementMatiere, 0u);
  EXPECT_FALSE(E.Base->XiAlignementMatierePrevisionnel()->ArticleExiste(am));
  EXPECT_TRUE(E.Base->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(am).empty());
  EXPECT_EQ(E.Base->XiCoursPrevisionnel()->ChercherDAlignement(a), 0u);
}

}  // namespace essai_previsionnel
}  // namespace tessaron
