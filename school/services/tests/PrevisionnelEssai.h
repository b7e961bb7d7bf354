// The test kit of the forecast services: a small school of one level, one
// MEF of 25 pupils and a forecast class holding it, subjects, the real
// father-son and class-structure link services, and doubles of the others
// that write their tables and note each call.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureServiceClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/services/ImplServiceSco_ServicePrevisionnelDurees.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_previsions {

using essai_structure::TDouble;

// Hours.
inline TypeDuree H(double AHeures) {
  return TypeDuree::DepuisUnites(24, AHeures);
}

// Only creation and deletion by table are written here. The rest of the interface comes from the
// TNonApplicable_ base, so a service under test that begins to use another method needs an
// override here.
class TLiensMEFEssai : public TDouble,
                       public TNonApplicable_IServiceRelationServicePrevisionnelMatiereMEF {
 public:
  TS_CLASSE(TLiensMEFEssai, TDouble)
  TS_INTERFACES(IServiceRelationServicePrevisionnelMatiereMEF)
  using TDouble::TDouble;
  void Creer(uint32_t s, uint32_t r, uint32_t& ANumeroCree) override {
    // Noted before the write, with the service first and the relation second. Tests that compare
    // the journal depend on this text and order.
    J->Noter("LienMEF.Creer " + N(s) + " " + N(r));
    TypeRelationServicePrevisionnelMatiereMEF x;
    x.NumeroServicePrev = s;
    x.NumeroRelationMatiereMEF = r;
    ANumeroCree = B->XiRelationServicePrevisionnelMatiereMEF()->CreerArticle(x);
  }
  // Leaves one note per number rather than one per call, ignores the options and returns a null
  // result, so a caller gets no count of successes or errors from it.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("LienMEF.Supprimer " + N(n));
      B->XiRelationServicePrevisionnelMatiereMEF()->Supprimer(n);
    }
    return nullptr;
  }
};

// The forecast teacher rows (school/people, not in this program): written in
// the table.
class TProfsPrevEssai : public TDouble, public TNonApplicable_IServiceProfesseurPrevisionnel {
 public:
  TS_CLASSE(TProfsPrevEssai, TDouble)
  TS_INTERFACES(IServiceProfesseurPrevisionnel)
  using TDouble::TDouble;
  // The record is the caller's own, passed by reference, so the reset of Ident is visible to the
  // caller after the call.
  void CreerSurModele(TypeProfesseurPrevisionnel& r, uint32_t& ANumeroCree) override {
    J->Noter("ProfPrev.CreerSurModele");
    // A model copied from an existing row carries that row's identifier. Clearing it lets the new
    // row be created as a distinct one.
    r.Ident = 0;
    ANumeroCree = B->XiProfesseurPrevisionnel()->CreerArticle(r);
  }
  void Creer(uint32_t l, uint32_t c, uint32_t p, uint32_t& ANumeroCree) override {
    // The wished teacher p is not part of the note, so a test that cares about it must read the
    // row.
    J->Noter("ProfPrev.Creer " + N(l) + " " + N(c));
    TypeProfesseurPrevisionnel r;
    B->XiProfesseurPrevisionnel()->ValeursParDefaut(r);
    r.NumeroAlignementMatiere = l;
    r.NumeroProfSouhaite = p;
    // The duration is not a parameter: it is queried from the number c, so that service must
    // already be in the table with its durations.
    r.Duree = B->RequetesPrevisionnels()->GetDureeCoursPrevisionnel(c, false);
    ANumeroCree = B->XiProfesseurPrevisionnel()->CreerArticle(r);
  }
  // Reads each row into a local copy, changes the duration alone and writes it back, so the other
  // fields are kept. Unlike the two creations, it leaves no note in the journal.
  IPtr<IResultat> InitialiserDureeTableau(std::span<const uint32_t> t, const TypeDuree& d,
                                          const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      TypeProfesseurPrevisionnel r = B->XiProfesseurPrevisionnel()->Article(n);
      r.Duree = d;
      B->XiProfesseurPrevisionnel()->Modifier(n, r);
    }
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // No note is left here either, so tests check these deletions through the table's rows.
    for (uint32_t n : t) B->XiProfesseurPrevisionnel()->Supprimer(n);
    return nullptr;
  }
};

// Every number the helpers use by default is set once by the constructor. The tests add fathers,
// classes and relations on top, writing through the real tables and reading them back.
class TPrevisions : public ::testing::Test {
 public:
  TPrevisions() {
    TBaseXiSco* b = B();
    // The two doubles are registered before any row is created, with the same base and journal, so
    // what they write and note is seen by the tests.
    essai_structure::InscrireDouble<IServiceRelationServicePrevisionnelMatiereMEF, TLiensMEFEssai>(
        &E.Proxies, b, &E.Journal);
    essai_structure::InscrireDouble<IServiceProfesseurPrevisionnel, TProfsPrevEssai>(&E.Proxies, b,
                                                                                     &E.Journal);
    // The level comes first because NouveauMEF and the class below store its number. The relation
    // comes last, as it needs both the class and the MEF.
    Niveau = E.Niveau(OCN_Pre_6EME);
    TypeMatiere m;
    b->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Français";
    Matiere = E.Refs.Creer(b->XiMatiere(), m);
    TypeDiscipline d;
    b->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = u"Lettres";
    Discipline = E.Refs.Creer(b->XiDiscipline(), d);
    MEF = NouveauMEF(u"6G");
    TypeClassePrev k;
    b->XiClassePrev()->ValeursParDefaut(k);
    k.Nom = u"6A";
    k.NumeroNiveau = Niveau;
    Classe = E.Refs.Creer(b->XiClassePrev(), k);
    RelationClasse = RelationClassePrev(Classe, MEF);
  }
  // The test base class is abstract without this. The empty body lets the kit be instantiated by
  // itself, and TEST_F overrides it in the fixtures.
  void TestBody() override {}

  TBaseXiSco* B() { return &*E.Base; }
  IPtr<IServiceServicePrevisionnel> S() { return E.Service<IServiceServicePrevisionnel>(); }
  IPtr<IServiceStructureClassePrev> SB() { return E.Service<IServiceStructureClassePrev>(); }
  // Returned by value, so what a test holds is a snapshot: it must call again to see a later
  // change.
  TypeServicePrevisionnel L(uint32_t n) { return B()->XiServicePrevisionnel()->Article(n); }

  // The level is taken from the member, so this may only be called once Niveau is set. The 25
  // pupils are repeated in the class relation and the subject relation, and the three should be
  // changed together.
  uint32_t NouveauMEF(const char16_t* ACode) {
    TypeMEF x;
    B()->XiMEF()->ValeursParDefaut(x);
    x.Code = ACode;
    x.NumeroNiveau = Niveau;
    x.EffectifParClasse = 30;
    x.EffectifMEF = 25;
    return E.Refs.Creer(B()->XiMEF(), x);
  }
  uint32_t RelationClassePrev(uint32_t AClasse, uint32_t AMEF) {
    TypeRelationClassePrevMEF r;
    r.NumeroClassePrev = AClasse;
    r.NumeroMEF = AMEF;
    r.Effectif = 25;
    return E.Refs.Creer(B()->XiRelationClassePrevMEF(), r);
  }
  // A MEF of the class besides the first.
  uint32_t AutreMEF() {
    // The code differs from the first MEF's "6G", and the level is the same. Only the MEF's number
    // is returned, not that of the relation added to the class.
    const uint32_t m = NouveauMEF(u"6B");
    RelationClassePrev(Classe, m);
    return m;
  }
  // A new forecast class of the level holding the MEF.
  uint32_t NouvelleClasse(const char16_t* ANom) {
    TypeClassePrev k;
    B()->XiClassePrev()->ValeursParDefaut(k);
    k.Nom = ANom;
    k.NumeroNiveau = Niveau;
    const uint32_t n = E.Refs.Creer(B()->XiClassePrev(), k);
    // The new class holds the same MEF as the first one, so a relation made for that MEF can serve
    // fathers in either class.
    RelationClassePrev(n, MEF);
    return n;
  }
  // The class-per-MEF relation of a new forecast class.
  uint32_t AutreClasse() {
    const uint32_t k = NouvelleClasse(u"6B");
    // NouvelleClasse returns the class and drops the number of the relation it made, so the
    // relation is looked up again by its class and MEF.
    return B()->XiRelationClassePrevMEF()->ChercherRelation(k, MEF);
  }
  // A subject-per-MEF relation, establishment durations in hours.
  uint32_t Relation(double AClasse, double ADedoublee, double AReduite, double ADedoubleeMEF = 0,
                    uint32_t AMEF = 0) {
    TypeRelationMatiereMEF r;
    B()->XiRelationMatiereMEF()->ValeursParDefaut(r);
    r.NumeroMatiere = Matiere;
    // Zero stands for the kit's own MEF, so most callers can leave the argument out.
    r.NumeroMEF = AMEF != 0 ? AMEF : MEF;
    r.NumeroDiscipline = Discipline;
    r.NumeroPonderation = B()->XiPonderation()->NumeroPonderationParDefaut();
    r.Effectif = 25;
    r.DureeClasseEtablissement = H(AClasse);
    r.DureeDedoubleeEtablissement = H(ADedoublee);
    r.DureeReduiteEtablissement = H(AReduite);
    // This is a separate field from the establishment's split duration above. Relation(2, 0, 0, 1)
    // gives 2 class hours for the establishment and 1 split hour here, with the establishment's
    // split duration left at zero.
    r.DureeDedoublee = H(ADedoubleeMEF);
    return E.Refs.Creer(B()->XiRelationMatiereMEF(), r);
  }
  // A top father of the class from a new relation.
  uint32_t Pere(double AClasse, double ADedoublee, double AReduite, uint32_t AClassePrev = 0) {
    uint32_t p = 0;
    // Each call makes a new subject relation, so two fathers do not share one even with equal
    // durations. A class number of zero means the kit's class.
    S()->CreerSelonRelationMatiereMEFPourClassePrev(
        Relation(AClasse, ADedoublee, AReduite), AClassePrev != 0 ? AClassePrev : Classe, false, p);
    return p;
  }
  std::vector<uint32_t> FilsDe(uint32_t p) {
    std::vector<uint32_t> r;
    // The father itself is filtered out, so that only its children are returned. The order is that
    // of the set, and a father without children gives an empty list.
    for (uint32_t f : B()->XiRelationServicesPrevisionnels()->EnsembleFils(p, false))
      if (f != p) r.push_back(f);
    return r;
  }
  // Every top father, ascending.
  std::vector<uint32_t> Peres() {
    std::vector<uint32_t> r;
    TXiServicePrevisionnel* t = B()->XiServicePrevisionnel();
    // Ranks run from 1 to NbArticles inclusive, and each is turned into an article number before
    // reading.
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t k = t->NumeroDeRang(i);
      // Being marked as a father is not enough: a top father also names itself as its own father,
      // which leaves out the fathers placed under another.
      if (t->Article(k).EstPere && t->Article(k).NumeroServicePere == k) r.push_back(k);
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<int32_t> Minutes(const TypeServicePrevisionnel& s) {
    // In the order class, split, reduced. Whole minutes can be compared exactly: 2 hours, none and
    // 1 hour give {120, 0, 60}.
    return {durees_prev::EnMinutes(s.DureeClasse), durees_prev::EnMinutes(s.DureeDedoublee),
            durees_prev::EnMinutes(s.DureeReduite)};
  }
  // The service's needs: kind and number of structures, by number.
  std::vector<std::pair<int, uint32_t>> Besoins(uint32_t s) {
    std::vector<std::pair<int, uint32_t>> r;
    std::vector<uint32_t> l = B()->XiRelationStructureServiceClassePrev()->ListerStructures(s);
    // Sorting by need number gives a stable order to compare with. A service with a single reduced
    // need of 5 structures yields {gdpReduite, 5}, and one without needs an empty list.
    std::sort(l.begin(), l.end());
    for (uint32_t b : l) {
      const TypeStructureClassePrev& x = B()->XiStructureClassePrev()->Article(b);
      r.push_back({int(x.GenreDuree), x.NombreStructures});
    }
    return r;
  }

  // Holds the base, the proxies and the journal used by the helpers. It is public like the rest,
  // so tests can also make a noted call fail through its journal.
  essai_structure::TEcoleEssai E;
  uint32_t Niveau = 0, Matiere = 0, Discipline = 0, MEF = 0, Classe = 0, RelationClasse = 0;
};

}  // namespace tessaron::essai_previsions
