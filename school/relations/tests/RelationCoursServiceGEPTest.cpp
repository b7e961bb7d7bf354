// The links of the courses to the national services, over doubles of the
// structure, national and course-resource services (above this folder) that
// write their tables and note each call: a small staging set of a national
// group "LATIN" with its group service, a division service, two teachers, a
// class and a group of the base. What each case holds: the group name a
// deletion clears, the correspondences a resource drops or keeps, and the
// links of its courses that go or stay with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"

namespace tessaron {
namespace relation_cours_service_gep_test {
namespace {

using essai::Refus;
using TGenre = TypeGenreRessource;

// The calls the doubles heard, in order.
std::vector<std::string> GAppels;
// Article numbers as decimal text, shared by the doubles and the expected lines so that both spell
// a number alike.
std::string N(uint32_t n) {
  return std::to_string(n);
}

// The TNonApplicable_ base fills in the rest of the interface, so the double defines just the one
// method these cases reach. It also writes the table.
class TServicesGEPEssai : public TObjetInterfacable, public TNonApplicable_IServiceServiceGEP {
 public:
  TS_CLASSE(TServicesGEPEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceServiceGEP)
  explicit TServicesGEPEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void ModifierTraite(uint32_t n, bool t) override {
    // The flag is part of the noted line, which lets a case tell a service marked as processed
    // from one to be processed again.
    GAppels.push_back("ServiceGEP.ModifierTraite " + N(n) + (t ? " oui" : " non"));
    // The article is read, changed in one field and written back whole, so the other fields keep
    // their values.
    TypeServiceGEP s = B->XiServiceGEP()->Article(n);
    s.Traite = t;
    B->XiServiceGEP()->Modifier(n, s);
  }
  TBaseXiSco* B;
};

// Notes the call and leaves the table alone: a case can check that the national group was marked,
// not what its row then holds.
class TGroupesGEPEssai : public TObjetInterfacable, public TNonApplicable_IServiceGroupeGEP {
 public:
  TS_CLASSE(TGroupesGEPEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGroupeGEP)
  explicit TGroupesGEPEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void ModifierTraite(uint32_t n, bool) override {
    GAppels.push_back("GroupeGEP.ModifierTraite " + N(n));
  }
  TBaseXiSco* B;
};

// Refuses the division named in Refusee.
class TDivisionsGEPEssai : public TObjetInterfacable, public TNonApplicable_IServiceDivisionGEP {
 public:
  TS_CLASSE(TDivisionsGEPEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceDivisionGEP)
  explicit TDivisionsGEPEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The refusal comes before the note, so a refused call leaves no line in GAppels. The flag is
  // ignored and does not appear in the line.
  void ModifierTraite(uint32_t n, bool) override {
    if (n == Refusee) throw EArgumentInvalide(u"refusé par le double");
    GAppels.push_back("DivisionGEP.ModifierTraite " + N(n));
  }
  TBaseXiSco* B;
  // Static because the cases never hold the double itself, which is made during registration. It
  // outlives a test, so the fixture puts it back to 0. At 0 it matches no created division, but a
  // call for number 0 would be refused.
  static inline uint32_t Refusee = 0;
};

class TGroupesEssai : public TObjetInterfacable, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGroupe)
  explicit TGroupesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // Writes the group's row for real, since the cases read NumeroGroupeGEP back from the table; 0
  // means that the group has no national group any more.
  void ModifierGroupeGEP(uint32_t g, uint32_t n) override {
    GAppels.push_back("Groupe.ModifierGroupeGEP " + N(g) + " " + N(n));
    TypeGroupe r = B->XiGroupe()->Article(g);
    r.NumeroGroupeGEP = n;
    B->XiGroupe()->Modifier(g, r);
  }
  TBaseXiSco* B;
};

class TClassesEssai : public TObjetInterfacable, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TClassesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceClasse)
  explicit TClassesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // Same principle for the class and its national division. The last argument is neither noted nor
  // used.
  void ModifierDivisionGEP(uint32_t k, uint32_t n, bool) override {
    GAppels.push_back("Classe.ModifierDivisionGEP " + N(k) + " " + N(n));
    TypeClasse r = B->XiClasse()->Article(k);
    r.NumeroDivisionGEP = n;
    B->XiClasse()->Modifier(k, r);
  }
  TBaseXiSco* B;
};

// Stands for the service that changes the details of a link between a course and a resource. Here
// the group name is the one detail carried over to the table.
class TPrecisionsEssai : public TObjetInterfacable,
                         public TNonApplicable_IServiceRessourceCoursDirect {
 public:
  TS_CLASSE(TPrecisionsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRessourceCoursDirect)
  explicit TPrecisionsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void ModifierPrecisionDeRelation(uint32_t t, const TypePrecisionsRelation& p, uint32_t, uint32_t,
                                   uint32_t, const UString& ANom) override {
    // Thrown before the note and the write, so the double itself has changed nothing when it
    // refuses. Whatever the caller did earlier is for the caller to undo.
    if (Refuser) throw EArgumentInvalide(u"refusé par le double");
    GAppels.push_back("Precision " + N(t));
    // A failed ASSERT returns from this method at once: the name is then not written and the test
    // is marked as failed. It compiles here because the method returns void.
    ASSERT_TRUE(p.Contient(cccNomGroupeRelation));
    TypeRelationCoursRessource r = B->XiRelationCoursRessource()->Article(t);
    r.NomGroupe = ANom;
    B->XiRelationCoursRessource()->Modifier(t, r);
  }
  TBaseXiSco* B;
  static inline bool Refuser = false;
};

// Sets up the doubles, the declared services and the staging rows, then offers small builders. The
// builders for courses, resources, classes and groups write the tables directly; Lien alone passes
// through the service under test.
class RelationCoursServiceGEP : public ::testing::Test {
 protected:
  RelationCoursServiceGEP() {
    // The call list and the two refusal switches are shared by the whole program, so a test that
    // left one set would disturb the next without these three resets.
    GAppels.clear();
    TDivisionsGEPEssai::Refusee = 0;
    TPrecisionsEssai::Refuser = false;
    TListeProxiesServicesInvocables* l = &Proxies;
    TBaseXiSco* b = &*Base;
    essai_competences::InscrireDouble<IServiceServiceGEP, TServicesGEPEssai>(l, b);
    essai_competences::InscrireDouble<IServiceGroupeGEP, TGroupesGEPEssai>(l, b);
    essai_competences::InscrireDouble<IServiceDivisionGEP, TDivisionsGEPEssai>(l, b);
    essai_competences::InscrireDouble<IServiceGroupe, TGroupesEssai>(l, b);
    essai_competences::InscrireDouble<IServiceClasse, TClassesEssai>(l, b);
    essai_competences::InscrireDouble<IServiceRessourceCoursDirect, TPrecisionsEssai>(l, b);
    CreerServicesDeclares(&Proxies, nullptr, b);
    TSetupBaseXi::SetListeProxies(b, &Proxies);
    TypeGroupeGEP g;
    Base->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = u"LATIN";
    GroupeGEP = Refs.Creer(Base->XiGroupeGEP(), g);
    TypeServiceGEP s;
    Base->XiServiceGEP()->ValeursParDefaut(s);
    s.GenreGroupe = EstUnGroupeGEP;
    s.NumeroGroupe = GroupeGEP;
    // Both services start as processed, because the same record is reused for the second one. A
    // later change to false is therefore a real change.
    s.Traite = true;
    ServiceGroupe = Refs.Creer(Base->XiServiceGEP(), s);
    s.GenreGroupe = EstUneDivisionGEP;
    // The division service names no group: the number left by the first service has to be cleared
    // before the record is reused.
    s.NumeroGroupe = 0;
    s.Matricule = u"D";
    ServiceDivision = Refs.Creer(Base->XiServiceGEP(), s);
    for (uint32_t* p : {&Prof1, &Prof2}) {
      TypeProfesseur r;
      Base->XiProfesseur()->ValeursParDefaut(r);
      r.Nom = u"P" + U(N(Base->XiProfesseur()->NbArticles()));
      *p = Refs.Creer(Base->XiProfesseur(), r);
    }
    TypeDivisionGEP v;
    Base->XiDivisionGEP()->ValeursParDefaut(v);
    v.Nom = u"2NDE1";
    Division = Refs.Creer(Base->XiDivisionGEP(), v);
  }
  ~RelationCoursServiceGEP() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // Fetched at each call instead of being kept in a member, so the destructor has no service
  // pointer to release before it empties the list.
  IPtr<IServiceRelationCoursServiceGEP> S() {
    return Proxies.GetService<IServiceRelationCoursServiceGEP>();
  }

  // A course of that status and kinship.
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c;
    Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = AStatut;
    c.Parente = AParente;
    return Refs.Creer(Base->XiCours(), c);
  }
  // Without a name the link belongs to the whole resource record given and carries an empty group
  // name. Being written straight to the table, it adds nothing to GAppels.
  uint32_t Ressource(uint32_t ACours, TGenre AGenre, uint32_t ANumero, const UString& ANom = {}) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    r.NomGroupe = ANom;
    return Refs.Creer(Base->XiRelationCoursRessource(), r);
  }
  // Returns the number that Creer writes into n. Creating a link is expected to call no double:
  // cases that clear GAppels before this call still count zero calls afterwards.
  uint32_t Lien(uint32_t ACours, uint32_t AService) {
    uint32_t n = 0;
    S()->Creer(ACours, AService, n);
    return n;
  }
  uint32_t Classe(const char16_t* ANom, uint32_t ADivision) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    k.NumeroDivisionGEP = ADivision;
    return Refs.Creer(Base->XiClasse(), k);
  }
  // The classes become components of the group, one row each. An empty list gives a group that
  // holds no class.
  uint32_t Groupe(const char16_t* ANom, uint32_t AGroupeGEP, std::vector<uint32_t> AClasses) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    g.NumeroGroupeGEP = AGroupeGEP;
    const uint32_t n = Refs.Creer(Base->XiGroupe(), g);
    for (uint32_t k : AClasses) {
      TypeRelationGroupeComposante c;
      c.NumeroGroupe = n;
      c.GenreComposante = TGenre::Classe;
      c.NumeroComposante = k;
      Base->XiRelationGroupeComposante()->CreerArticle(c);
    }
    return n;
  }
  bool Existe(uint32_t ALien) { return Base->XiRelationCoursServiceGEP()->ArticleExiste(ALien); }
  UString Nom(uint32_t T) { return Base->XiRelationCoursRessource()->Article(T).NomGroupe; }

  // Declared first, hence destroyed last: the list and the references below are gone before the
  // base they were used with.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  uint32_t GroupeGEP = 0, ServiceGroupe = 0, ServiceDivision = 0, Prof1 = 0, Prof2 = 0;
  uint32_t Division = 0;
};

// The name goes only from a normal course, not a son, whose one teacher link
// carries the national group's name, and only for a group service.
TEST_F(RelationCoursServiceGEP, SupprimerEffaceLeNomDuGroupeNational) {
  struct TCas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    bool DeuxProfesseurs;
    const char16_t* NomDuLien;
    bool ServiceDeGroupe;
    bool Efface;
  };
  using enum TypeStatutCours;
  using enum TypeParenteCours;
  // The first case clears the name; the others mostly differ from it by one fact, so a wrong
  // result points to the condition concerned. The father course clears too, while the son does
  // not.
  for (const TCas& c : {
           TCas{"un professeur, le nom du groupe", EnseignementNormal, CoursSimple, false, u"LATIN",
                true, true},
           TCas{"un cours père", EnseignementNormal, CoursPere, false, u"LATIN", true, true},
           TCas{"deux professeurs", EnseignementNormal, CoursSimple, true, u"LATIN", true, false},
           TCas{"un autre nom", EnseignementNormal, CoursSimple, false, u"GREC", true, false},
           TCas{"un service de division", EnseignementNormal, CoursSimple, false, u"LATIN", false,
                false},
           TCas{"un cours fils", EnseignementNormal, CoursFils, false, u"LATIN", true, false},
           TCas{"un cours annulé", EnseignementAnnule, CoursSimple, false, u"LATIN", true, false},
       }) {
    SCOPED_TRACE(c.Nom);
    // Emptied for each case, since the number of calls is checked at the end of the pass.
    GAppels.clear();
    const uint32_t C = Cours(c.Statut, c.Parente);
    const uint32_t T = Ressource(C, TGenre::Professeur, Prof1, c.NomDuLien);
    // The second teacher's link carries the same name as the first, so the case turns on there
    // being two teachers and not on a name that fails to match.
    if (c.DeuxProfesseurs) Ressource(C, TGenre::Professeur, Prof2, c.NomDuLien);
    const uint32_t L = Lien(C, c.ServiceDeGroupe ? ServiceGroupe : ServiceDivision);
    S()->Supprimer(L);
    EXPECT_FALSE(Existe(L));
    EXPECT_EQ(Nom(T), c.Efface ? UString() : UString(c.NomDuLien));
    // One call at most, the one that clears the name. Deleting a single link does not mark the
    // national service as to be processed again, unlike the removal of all the links of a course.
    EXPECT_EQ(GAppels.size(), c.Efface ? 1u : 0u);
  }
}

// A refused clearing keeps the link: both in one level.
TEST_F(RelationCoursServiceGEP, UnEffacementRefuseGardeLeLien) {
  const uint32_t C = Cours();
  const uint32_t T = Ressource(C, TGenre::Professeur, Prof1, u"LATIN");
  const uint32_t L = Lien(C, ServiceGroupe);
  // Raised once the rows are in place, so that the deletion alone meets the refusal.
  TPrecisionsEssai::Refuser = true;
  // The double's own message reaches the caller unchanged. The link is still there afterwards, so
  // a link cannot vanish while the name that belonged to it remains.
  EXPECT_EQ(Refus([&] { S()->Supprimer(L); }), "refusé par le double");
  EXPECT_TRUE(Existe(L));
  EXPECT_EQ(Nom(T), u"LATIN");
}

TEST_F(RelationCoursServiceGEP, EnleverLesCorrespondancesDUnCours) {
  // A cancelled course keeps its links and marks nothing.
  const uint32_t A = Cours(TypeStatutCours::EnseignementAnnule);
  // A cancelled course can be given a link; it is the removal below that passes over it.
  const uint32_t LA = Lien(A, ServiceGroupe);
  S()->EnleverCorrespondancesCoursNumero(A);
  EXPECT_TRUE(Existe(LA));
  EXPECT_TRUE(GAppels.empty());
  // A normal son course: each link goes, its service to be processed again,
  // the name cleared once.
  const uint32_t C = Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
  const uint32_t T = Ressource(C, TGenre::Professeur, Prof1, u"LATIN");
  // One link of each kind on the same course: L1 to the group service, L2 to the division service.
  const uint32_t L1 = Lien(C, ServiceGroupe), L2 = Lien(C, ServiceDivision);
  S()->EnleverCorrespondancesCoursNumero(C);
  EXPECT_FALSE(Existe(L1));
  EXPECT_FALSE(Existe(L2));
  // The course is a son, for which deleting one link would have left the name. The removal for a
  // whole course clears it all the same.
  EXPECT_EQ(Nom(T), UString());
  // The order matters: the first service is marked, then the name is cleared, then the second
  // service is marked. Two links thus give three calls, with a single "Precision" line.
  EXPECT_EQ(GAppels,
            (std::vector<std::string>{"ServiceGEP.ModifierTraite " + N(ServiceGroupe) + " non",
                                      "Precision " + N(T),
                                      "ServiceGEP.ModifierTraite " + N(ServiceDivision) + " non"}));
  // The link of the other course is untouched: the removal keeps to the course it was given.
  EXPECT_TRUE(Existe(LA));
  EXPECT_EQ(Refus([&] { S()->EnleverCorrespondancesCoursNumero(C + 100); }), "Article inexistant");
}

// Per resource: whether its national counterpart goes, and its courses'
// links with it.
TEST_F(RelationCoursServiceGEP, SupprimerCorrespondancesRessource) {
  // ClasseDansG and ClasseDansH say which groups hold the class; Reference is the group passed to
  // the service; Dereference is whether the counterpart and the course link are expected to go.
  struct TCas {
    const char* Nom;
    TGenre Genre;
    int Reference;  // 0: none, 1: the group G, 2: the group H
    bool ClasseDansG, ClasseDansH;
    bool Dereference;
  };
  using enum TypeGenreRessource;
  int LRang = 0;
  for (const TCas& c : {
           TCas{"classe sans référence", Classe, 0, true, true, true},
           TCas{"classe du seul groupe de référence", Classe, 1, true, false, true},
           TCas{"classe aussi dans un autre groupe", Classe, 1, true, true, false},
           TCas{"classe d'un seul autre groupe", Classe, 1, false, true, false},
           TCas{"classe d'aucun groupe", Classe, 1, false, false, false},
           TCas{"groupe en correspondance", Groupe, 0, false, false, true},
           TCas{"professeur", Professeur, 0, false, false, true},
       }) {
    SCOPED_TRACE(c.Nom);
    // The rank gives each pass its own names, such as K1, G1 and H1, since the rows of earlier
    // passes stay in the base.
    const UString r = U(N(++LRang));
    // Needs this-> because the using enum above brings in enumerators called Classe and Groupe,
    // which hide the methods of the same names inside this body.
    const uint32_t K = this->Classe((u"K" + r).c_str(), Division);
    std::vector<uint32_t> dansG, dansH;
    if (c.ClasseDansG) dansG.push_back(K);
    if (c.ClasseDansH) dansH.push_back(K);
    // G has the national group and H has none, so the group case works on G.
    const uint32_t G = this->Groupe((u"G" + r).c_str(), GroupeGEP, dansG);
    const uint32_t H = this->Groupe((u"H" + r).c_str(), 0, dansH);
    // The resource under test: the class, the group in correspondence, or the first teacher.
    const uint32_t R = c.Genre == Classe ? K : c.Genre == Groupe ? G : Prof1;
    const uint32_t C = Cours();
    Ressource(C, c.Genre, R);
    // The course has this one resource, so the presence of its link afterwards shows whether the
    // resource's courses were treated.
    const uint32_t L = Lien(C, ServiceDivision);
    // Emptied after the rows and the link are made, so that what follows holds the calls of the
    // tested operation alone.
    GAppels.clear();
    // With a reference group, the class loses its counterpart only if that group is the one group
    // holding it. Held by G and H with reference G, it keeps it because of H; held by H alone or
    // by none, it keeps it too. With reference 0 it loses it even when both groups hold it.
    S()->SupprimerCorrespondancesRessource(c.Genre, R,
                                           c.Reference == 1   ? G
                                           : c.Reference == 2 ? H
                                                              : 0);
    EXPECT_EQ(Existe(L), !c.Dereference);
    if (c.Genre == Classe) {
      // The class was created with Division, so a kept counterpart reads Division and a dropped
      // one reads 0.
      EXPECT_EQ(Base->XiClasse()->Article(K).NumeroDivisionGEP, c.Dereference ? 0u : Division);
    }
    if (c.Genre == Groupe) {
      // The national group is marked first, before any other call; the base's group then ends with
      // number 0.
      EXPECT_EQ(GAppels.front(), "GroupeGEP.ModifierTraite " + N(GroupeGEP));
      EXPECT_EQ(Base->XiGroupe()->Article(G).NumeroGroupeGEP, 0u);
    }
    // A resource that keeps its counterpart causes no call at all, not even to mark a service
    // again.
    if (!c.Dereference) {
      EXPECT_TRUE(GAppels.empty());
    }
  }
  // A group without national group changes nothing, not even its courses.
  const uint32_t G = this->Groupe(u"SANS", 0, {});
  const uint32_t C = Cours();
  Ressource(C, TGenre::Groupe, G);
  const uint32_t L = Lien(C, ServiceDivision);
  GAppels.clear();
  S()->SupprimerCorrespondancesRessource(TGenre::Groupe, G, 0);
  EXPECT_TRUE(Existe(L));
  EXPECT_TRUE(GAppels.empty());
}

// From a group: its classes only when asked; all in one level, undone whole
// when one resource's step is refused.
TEST_F(RelationCoursServiceGEP, RessourcesLieesAUnGroupe) {
  // Class K has the national division and is the one component of G, so the class step applies
  // when G is the reference.
  const uint32_t K = Classe(u"2A", Division);
  const uint32_t G = Groupe(u"LAT", GroupeGEP, {K});
  const uint32_t CK = Cours(), CG = Cours();
  Ressource(CK, TGenre::Classe, K);
  Ressource(CG, TGenre::Groupe, G);
  // Both links point to the same national service: what separates them is the resource of their
  // course, K for LK and G for LG.
  const uint32_t LK = Lien(CK, ServiceDivision), LG = Lien(CG, ServiceDivision);

  // Makes the class step fail when it marks Division.
  TDivisionsGEPEssai::Refusee = Division;
  EXPECT_EQ(Refus([&] {
              S()->SupprimerCorrespondancesRessourcesLieesA(TGenre::Groupe, G, G, false, true);
            }),
            "refusé par le double");
  EXPECT_TRUE(Existe(LG));
  // The group's own step is undone with the failed one: its national number is back as it was, and
  // its course link too.
  EXPECT_EQ(Base->XiGroupe()->Article(G).NumeroGroupeGEP, GroupeGEP);
  // Lifted, or the last call of this test would be refused at the class as well.
  TDivisionsGEPEssai::Refusee = 0;

  // With the last argument false, the group and its course are treated, and the class keeps both
  // its division and its link.
  S()->SupprimerCorrespondancesRessourcesLieesA(TGenre::Groupe, G, G, false, false);
  EXPECT_FALSE(Existe(LG));
  EXPECT_TRUE(Existe(LK));
  EXPECT_EQ(Base->XiClasse()->Article(K).NumeroDivisionGEP, Division);

  // The group was already treated by the previous call, yet its class is still reached: asking for
  // the classes does not depend on the group having something left to remove.
  S()->SupprimerCorrespondancesRessourcesLieesA(TGenre::Groupe, G, G, false, true);
  EXPECT_FALSE(Existe(LK));
  EXPECT_EQ(Base->XiClasse()->Article(K).NumeroDivisionGEP, 0u);
}

}  // namespace
}  // namespace relation_cours_service_gep_test
}  // namespace tessaron
