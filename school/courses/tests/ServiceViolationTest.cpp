// The violation service: a relation's fathers read from the courses whatever
// the caller sent, an unknown number refused before any write, a violation
// deleted with its relations in one transaction, both tables emptied in one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/XiObj.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/ImplServiceSco_Violation.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {
namespace service_violation_test {
namespace {

// Checks the violation service by calling it on a small base of one class and three courses, then
// reading the tables back directly. The constructor stores a father, its son and a simple course,
// and the helpers add violations and relations through the service. Relation only fills a record
// in memory, which lets a test put wrong values in it before sending it. Where transactions
// matter, the commit and rollback counters are read just before the call and compared just after,
// so every set-up call must come before that reading.
class ServiceViolation : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  ServiceViolation() {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    Classe = Refs.Creer(Base->XiClasse(), c);
    // The father comes first because its number is passed as the son's father.
    Pere = CoursDeParente(TypeParenteCours::CoursPere, 0);
    Fils = CoursDeParente(TypeParenteCours::CoursFils, Pere);
    Simple = CoursDeParente(TypeParenteCours::CoursSimple, 0);
  }
  uint32_t CoursDeParente(TypeParenteCours AParente, uint32_t APere) {
    TypeCours c = Base.CoursValide();
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    // A course that is no son is its own father.
    if (APere == 0) {
      // The number is known only once the course is stored, hence this second write. It starts
      // from the stored record, so the modification changes nothing but the father.
      c = Base->XiCours()->Article(n);
      c.NumeroCoursPere = n;
      Base->XiCours()->Modifier(n, c);
    }
    return n;
  }
  // FPlage is taken from the row count: the first violation gets 1, the second 2. The values stay
  // distinct only while no violation is deleted between two calls, unless the table is emptied
  // altogether.
  uint32_t Violation() {
    TypeViolation v;
    Base->XiViolation()->ValeursParDefaut(v);
    v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
    v.FIdentite.FNumeroRessource = Classe;
    // Each violation its own identity.
    v.FIdentite.FPlage = static_cast<TypePlageViolation>(1 + Base->XiViolation()->NbArticles());
    uint32_t n = 0;
    Service->CreerSurModele(v, n);
    // The service writes the Ident back into the record it was given, so the caller's copy must
    // match the stored row.
    EXPECT_EQ(v.Ident, Base->XiViolation()->Article(n).Ident);
    return n;
  }
  TypeRelationViolationCours Relation(uint32_t AViolation, uint32_t ACours,
                                      uint32_t AComplice = 0) {
    TypeRelationViolationCours r;
    T()->ValeursParDefaut(r);
    r.FNumeroViolation = AViolation;
    r.FNumeroCours = ACours;
    r.FContribution.FNumeroCompliceEsclave = AComplice;
    return r;
  }
  // What the service writes back into the record is dropped with the local copy; a test that
  // checks it must call the service itself.
  uint32_t CreerRelation(uint32_t AViolation, uint32_t ACours, uint32_t AComplice = 0) {
    TypeRelationViolationCours r = Relation(AViolation, ACours, AComplice);
    uint32_t n = 0;
    Service->CreerRelationCoursSurModele(r, n);
    return n;
  }
  TXiRelationViolationCours* T() const { return Base->XiRelationViolationCours(); }

  TReferencesRequisesEssai Refs;
  uint32_t Classe = 0, Pere = 0, Fils = 0, Simple = 0;
  // The base class holding Proxies and Base is built before this member, so both can be used in
  // its initializer.
  IPtr<TServiceViolation> Service = Nouveau<TServiceViolation>(&Proxies, nullptr, &*Base);
};

// The fathers stored are the courses', never the caller's: a son's father,
// an accomplice's own father field; by creation and by modification alike.
TEST_F(ServiceViolation, PeresLusDesCoursQuoiQueDiseLAppelant) {
  const uint32_t v = Violation();
  // PereDonne and PereCompliceDonne are what the caller sends; Pere and PereComplice are what must
  // be stored.
  struct Cas {
    const char* Quoi;
    uint32_t Cours, Complice, PereDonne, PereCompliceDonne;
    uint32_t Pere, PereComplice;
  };
  // Simple is its own father, so this is Simple's own number, read from the table like any other
  // father.
  const uint32_t LPereSimple = Base->XiCours()->Article(Simple).NumeroCoursPere;
  // In the second row the caller sends Simple as father and Fils as the accomplice's father. The
  // stored father is Pere, but the accomplice's father comes back as Fils: with no accomplice
  // there is no course to read it from, and the field stays as sent.
  const Cas LCas[] = {
      {"fils sans complice", Fils, 0, 0, 0, Pere, 0},
      {"fils, un mauvais père donné", Fils, 0, Simple, Fils, Pere, Fils},
      {"complice qui n'est pas un fils", Fils, Simple, 0, Pere, Pere, LPereSimple},
      {"complice fils", Simple, Fils, Fils, 0, LPereSimple, Pere},
  };
  for (bool LModification : {false, true}) {
    for (const Cas& c : LCas) {
      SCOPED_TRACE(std::string(c.Quoi) + (LModification ? " (modification)" : ""));
      TypeRelationViolationCours r = Relation(v, c.Cours, c.Complice);
      r.FNumeroCoursPere = c.PereDonne;
      r.FContribution.FNumeroPereDeCompliceEsclave = c.PereCompliceDonne;
      uint32_t n = 0;
      if (LModification) {
        // The relation to modify starts on Pere with no accomplice. No case uses Pere as its
        // course, so each modification really changes the course.
        n = CreerRelation(v, Pere);
        Service->ModifierRelationCoursSurModele(n, r);
      } else {
        Service->CreerRelationCoursSurModele(r, n);
      }
      // A number still at 0 ends the test here, before it is used to read the table.
      ASSERT_NE(n, 0u);
      const TypeRelationViolationCours& s = T()->Article(n);
      EXPECT_EQ(s.FNumeroCours, c.Cours);
      EXPECT_EQ(s.FNumeroCoursPere, c.Pere);
      EXPECT_EQ(s.FContribution.FNumeroPereDeCompliceEsclave, c.PereComplice);
      // The caller's record holds what was stored.
      EXPECT_EQ(r.FNumeroCoursPere, c.Pere);
      EXPECT_EQ(r.FContribution.FNumeroPereDeCompliceEsclave, c.PereComplice);
      EXPECT_EQ(r.Ident, s.Ident);
      // The eight rounds, four cases by two modes, share one violation; deleting the relation
      // gives each of them an empty relation table.
      Service->SupprimerRelationCours(n);
    }
  }
}

// A number that is no article, a course or accomplice that is none: refused
// before anything is written, the created number left at 0.
TEST_F(ServiceViolation, NumerosInconnusRefusesAvantToute) {
  const uint32_t v = Violation(), r = CreerRelation(v, Fils);
  const TypeRelationViolationCours LAvant = T()->Article(r);
  struct Cas {
    const char* Quoi;
    std::function<void()> Appel;
  };
  // 77 marks a number the service has not touched: creations must bring it to 0, the other calls
  // must leave it.
  uint32_t LCree = 77;
  // The titles are also data: the loop expects 0 for a title starting with "création" and 77 for
  // the others, so a new creation case must keep that prefix.
  const Cas LCas[] = {
      {"création, cours inconnu",
       [&] {
         TypeRelationViolationCours x = Relation(v, 999);
         Service->CreerRelationCoursSurModele(x, LCree);
       }},
      {"création, cours 0",
       [&] {
         TypeRelationViolationCours x = Relation(v, 0);
         Service->CreerRelationCoursSurModele(x, LCree);
       }},
      {"création, complice inconnu",
       [&] {
         TypeRelationViolationCours x = Relation(v, Fils, 999);
         Service->CreerRelationCoursSurModele(x, LCree);
       }},
      {"modification, cours inconnu",
       [&] {
         TypeRelationViolationCours x = Relation(v, 999);
         Service->ModifierRelationCoursSurModele(r, x);
       }},
      {"modification, relation inconnue",
       [&] {
         TypeRelationViolationCours x = Relation(v, Fils);
         Service->ModifierRelationCoursSurModele(999, x);
       }},
      {"modification, violation inconnue",
       [&] {
         TypeViolation x = Base->XiViolation()->Article(v);
         Service->ModifierSurModele(999, x);
       }},
      {"suppression de relation inconnue", [&] { Service->SupprimerRelationCours(999); }},
      {"suppression de violation inconnue", [&] { Service->Supprimer(999); }},
      {"suppression de violation 0", [&] { Service->Supprimer(0); }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Quoi);
    LCree = 77;
    // Read again for each case, after the set-up's own writes, so that a single commit by the
    // refused call would show.
    const int32_t LValidations = Transactions->Validations;
    EXPECT_THROW(c.Appel(), EExceptionArticleInexistant);
    // A creation's number is cleared on entry.
    EXPECT_EQ(LCree, std::string(c.Quoi).starts_with("création") ? 0u : 77u);
    EXPECT_EQ(T()->NbArticles(), 1);
    EXPECT_EQ(Base->XiViolation()->NbArticles(), 1);
    EXPECT_EQ(T()->Article(r).FNumeroCours, LAvant.FNumeroCours);
    EXPECT_EQ(Transactions->Validations, LValidations);
  }
}

// A violation goes with its three relations, in one transaction; another
// violation's relation stays.
TEST_F(ServiceViolation, SupprimerPrendLesRelationsDAbordEnUneTransaction) {
  const uint32_t v = Violation(), w = Violation();
  const std::vector<uint32_t> LRelations = {CreerRelation(v, Fils), CreerRelation(v, Simple),
                                            CreerRelation(v, Pere, Fils)};
  const uint32_t LAutre = CreerRelation(w, Fils);
  const int32_t LValidations = Transactions->Validations;
  Service->Supprimer(v);
  // One commit covers four rows, the violation and its three relations; a commit for each row
  // would give 4 here.
  EXPECT_EQ(Transactions->Validations, LValidations + 1);
  EXPECT_FALSE(Base->XiViolation()->ArticleExiste(v));
  for (uint32_t r : LRelations) EXPECT_FALSE(T()->ArticleExiste(r)) << r;
  EXPECT_TRUE(T()->ArticleExiste(LAutre));
  EXPECT_TRUE(Base->XiViolation()->ArticleExiste(w));
}

// Both tables emptied in one transaction, committed when already empty.
TEST_F(ServiceViolation, ToutSupprimerEnUneTransaction) {
  // The empty round must come first: the fixture creates no violation, and the second round fills
  // the tables.
  for (bool LVides : {true, false}) {
    SCOPED_TRACE(LVides ? "tables vides" : "tables remplies");
    if (!LVides) {
      const uint32_t v = Violation();
      CreerRelation(v, Fils);
      CreerRelation(Violation(), Simple, Fils);
    }
    // Taken after the filling, so that the commits of the creations are not counted with the
    // deletion's.
    const int32_t LValidations = Transactions->Validations,
                  LAnnulations = Transactions->Annulations;
    Service->ToutSupprimer();
    EXPECT_EQ(Transactions->Validations, LValidations + 1);
    EXPECT_EQ(Transactions->Annulations, LAnnulations);
    EXPECT_EQ(T()->NbArticles(), 0);
    EXPECT_EQ(Base->XiViolation()->NbArticles(), 0);
  }
}

}  // namespace
}  // namespace service_violation_test
}  // namespace tessaron
