// The course memos and the course relations: one memo per course and week
// set, a course's memos on some weeks; one father per son, and the father
// and kinship of a course.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/tests/BaseAnnulationsEssai.h"

namespace tessaron {

namespace table_sco_memo_cours_test {

using namespace base_annulations_essai;
using base_sco_essai::SemainesEssai;
using TNumeros = std::vector<uint32_t>;

// Checks the memo and father-son relation tables against courses C1 and C2, created after the
// initial rows because members are initialised in declaration order. Memo and Relier start from an
// initialised record, fill in its keys and return the new row's number; a refused row surfaces as
// an exception from CreerArticle.
class MemoEtRelationCoursTest : public ::testing::Test {
 protected:
  TBaseAnnulationsEssaiPossedee Base;
  base_cours_essai::TArticlesInitiauxCoursEssai I =
      base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
  uint32_t C1 = CoursDeStatutEssai(Base->Cours);
  uint32_t C2 = CoursDeStatutEssai(Base->Cours);

  uint32_t Memo(uint32_t ACours, UStringView ATexte, const TypeDomaine& ASemaines) {
    TypeMemoCours r;
    Base->Memos->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.Libelle = UString(ATexte);
    r.Domaine = ASemaines;
    return Base->Memos->CreerArticle(r);
  }
  uint32_t Relier(uint32_t APere, uint32_t AFils) {
    TypeRelationCours r;
    Base->RelationsPereFils->InitialiserArticle(&r);
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    return Base->RelationsPereFils->CreerArticle(r);
  }
};

TEST_F(MemoEtRelationCoursTest, UnMemoParCoursEtSemaines) {
  TXiMemoCours* t = Base->Memos;
  const uint32_t m1 = Memo(C1, u"b", SemainesEssai(1, 4));
  // The text is no part of the key: the same course with the same weeks is refused even with
  // another wording.
  EXPECT_THROW(Memo(C1, u"autre", SemainesEssai(1, 4)), EExceptionCreationImpossible);
  EXPECT_THROW(Memo(999, u"x", SemainesEssai(1, 4)), EExceptionReferencementInvalide);
  const uint32_t m2 = Memo(C1, u"a", SemainesEssai(10, 12));
  Memo(C2, u"a", SemainesEssai(1, 4));
  EXPECT_EQ(t->ListerMemosDuCours(C1), TNumeros({m2, m1}));  // by text
  // Weeks 4 to 10 touch the first memo at its last week and the second at its first, so one shared
  // week is enough. Unlike the list above, this one is not by text.
  EXPECT_EQ(t->ListerMemosDuCoursSurDomaine(C1, SemainesEssai(4, 10)), TNumeros({m1, m2}));
  EXPECT_EQ(t->ListerMemosDuCoursSurDomaine(C1, SemainesEssai(5, 9)), TNumeros());
}

TEST_F(MemoEtRelationCoursTest, PereFilsEtParente) {
  TXiRelationCours* t = Base->RelationsPereFils;
  const uint32_t f1 = CoursDeStatutEssai(Base->Cours);
  const uint32_t f2 = CoursDeStatutEssai(Base->Cours);
  // The relation to f2 is created first, so relation numbers run against creation of the sons. The
  // lists below follow the son's number, hence the expected order chosen on f1 < f2.
  const uint32_t r2 = Relier(C1, f2);
  const uint32_t r1 = Relier(C1, f1);
  EXPECT_THROW(Relier(C2, f1), EExceptionCreationImpossible);  // one father per son
  EXPECT_EQ(t->RelationDuFils(f1), r1);
  EXPECT_EQ(t->RelationDuFils(C1), 0u);
  EXPECT_EQ(t->ListerRelationsDuFils(f2), TNumeros({r2}));
  EXPECT_EQ(t->ListerRelationsDuPere(C1), (f1 < f2 ? TNumeros({r1, r2}) : TNumeros({r2, r1})));
  EXPECT_EQ(t->FilsDuCours(C1), (f1 < f2 ? TNumeros({f1, f2}) : TNumeros({f2, f1})));
  EXPECT_EQ(t->NbFils(C1), 2);
  EXPECT_EQ(t->NbFils(f1), 0);
  struct TCas {
    uint32_t Cours;
    uint32_t Pere;
    TypeParenteCours Parente;
  };
  // A course with no father is its own father, even the absent 999. C2 remains simple because its
  // refused relation left nothing behind.
  const TCas LCas[] = {
      {C1, C1, TypeParenteCours::CoursPere},
      {f1, C1, TypeParenteCours::CoursFils},
      {C2, C2, TypeParenteCours::CoursSimple},
      {999, 999, TypeParenteCours::CoursSimple},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(t->PereDuCours(c.Cours), c.Pere) << c.Cours;
    EXPECT_EQ(t->ParenteDuCours(c.Cours), c.Parente) << c.Cours;
  }
}

}  // namespace table_sco_memo_cours_test

}  // namespace tessaron
