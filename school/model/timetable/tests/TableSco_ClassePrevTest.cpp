// The forecast classes (unique names, the protected initial class) and the
// pupils of each MEF in them.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BasePrevisionnelEssai.h"

namespace tessaron {

namespace table_sco_classe_prev_test {

using namespace base_previsionnel_essai;

// The initial articles are created with the fixture, so each test starts with an initial forecast
// class already present, under the empty name. Base comes first because the other members are
// initialised from it.
class ClassePrevTest : public ::testing::Test {
 protected:
  TBasePrevisionnelEssaiPossedee Base;
  TArticlesInitiauxPrevEssai I = CreerArticlesInitiauxPrevEssai(Base.get());
  TXiClassePrev* Classes = Base->ClassesPrev;
  TXiRelationClassePrevMEF* Relations = Base->RelationsClassePrevMEF;

  // Starts from the table's defaults and sets only the code; returns the new row's number.
  uint32_t UnMEF(UStringView ACode) {
    TypeMEF r;
    Base->MEF->InitialiserArticle(&r);
    r.Code = UString(ACode);
    return Base->MEF->CreerArticle(r);
  }
  // Returns the relation's number. The creation errors pass through, which the tests rely on for
  // duplicates and missing references.
  uint32_t Effectif(uint32_t AClasse, uint32_t AMEF, uint32_t AEffectif) {
    TypeRelationClassePrevMEF r;
    r.NumeroClassePrev = AClasse;
    r.NumeroMEF = AMEF;
    r.Effectif = AEffectif;
    return Relations->CreerArticle(r);
  }
};

TEST_F(ClassePrevTest, NamesAreUniqueAndLevelsListed) {
  const uint32_t LSixieme = I.Niveaux[OCN_Pre_6EME];
  const uint32_t a = ClassePrevEssai(Classes, u"6A", LSixieme);
  const uint32_t b = ClassePrevEssai(Classes, u"6B", LSixieme);
  const uint32_t c = ClassePrevEssai(Classes, u"5A", I.Niveaux[OCN_Pre_5EME]);
  EXPECT_THROW(ClassePrevEssai(Classes, u"6A"), EExceptionCreationImpossible);
  // 999 names no level, so the name being free is not enough.
  EXPECT_THROW(ClassePrevEssai(Classes, u"6C", 999), EExceptionReferencementInvalide);

  EXPECT_EQ(Classes->ChercherParNom(u"6B"), b);
  EXPECT_EQ(Classes->ChercherParNom(u""), I.ClassePrevInitiale);
  // An unknown name gives 0, whereas asking for the level of an unknown class, below, throws.
  EXPECT_EQ(Classes->ChercherParNom(u"6Z"), 0u);
  EXPECT_EQ(Classes->ListerParNiveau(LSixieme), (std::vector<uint32_t>{a, b}));
  // Level 0 selects the classes without a level; the initial class is one of them.
  EXPECT_EQ(Classes->ListerParNiveau(0), (std::vector<uint32_t>{I.ClassePrevInitiale}));
  EXPECT_EQ(Classes->GetNumeroNiveau(c), I.Niveaux[OCN_Pre_5EME]);
  EXPECT_THROW(Classes->GetNumeroNiveau(999), EExceptionArticleInexistant);
}

TEST_F(ClassePrevTest, InitialClassProtectedUntilEmptied) {
  const uint32_t a = ClassePrevEssai(Classes, u"6A");
  EXPECT_FALSE(Classes->PeutModifier(I.ClassePrevInitiale));
  EXPECT_FALSE(Classes->PeutSupprimer(I.ClassePrevInitiale));
  EXPECT_TRUE(Classes->PeutModifier(a));
  EXPECT_TRUE(Classes->PeutSupprimer(a));

  // A rollback gives the number back.
  Classes->DebutTransaction();
  Classes->SetNumeroClassePrevInitiale(a);
  // The protection follows the recorded number, not the empty name: once a is the initial class,
  // the former one can be deleted.
  EXPECT_TRUE(Classes->PeutSupprimer(I.ClassePrevInitiale));
  Classes->Rollback();
  EXPECT_EQ(Classes->NumeroClassePrevInitiale(), I.ClassePrevInitiale);

  Classes->Vider();
  // Emptying the table also forgets the initial number. A class created afterwards with the empty
  // name is then an ordinary one, open to change and deletion.
  EXPECT_EQ(Classes->NumeroClassePrevInitiale(), 0u);
  const uint32_t v = ClassePrevEssai(Classes, u"");
  EXPECT_TRUE(Classes->PeutModifier(v));
  EXPECT_TRUE(Classes->PeutSupprimer(v));
}

TEST_F(ClassePrevTest, PupilsPerMEF) {
  const uint32_t a = ClassePrevEssai(Classes, u"6A");
  const uint32_t b = ClassePrevEssai(Classes, u"6B");
  const uint32_t m1 = UnMEF(u"M1"), m2 = UnMEF(u"M2");
  // M2 is recorded before M1 for this class so that the list checked below, M1 then M2, cannot
  // simply follow the order of creation.
  const uint32_t r1 = Effectif(a, m2, 12);
  Effectif(a, m1, 14);
  Effectif(b, m2, 20);
  // The pair is already there; a different number of pupils does not make it a new row.
  EXPECT_THROW(Effectif(a, m2, 3), EExceptionCreationImpossible);
  EXPECT_THROW(Effectif(a, 0, 3), EExceptionReferencementInvalide);
  EXPECT_THROW(Effectif(0, m1, 3), EExceptionReferencementInvalide);

  EXPECT_EQ(Relations->ListerMEF(a), (std::vector<uint32_t>{m1, m2}));
  EXPECT_EQ(Relations->ListerClassesPrev(m2), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Relations->ListerParMEF(m1).size(), 1u);
  EXPECT_EQ(Relations->ChercherRelation(a, m2), r1);
  EXPECT_EQ(Relations->GetEffectif(a, m2), 12u);
  // No relation links this pair, and the answer is 0 instead of an error.
  EXPECT_EQ(Relations->GetEffectif(b, m1), 0u);
  // 12 for M2 and 14 for M1 make 26; the 20 of the other class stay out.
  EXPECT_EQ(Relations->EffectifTotal(a), 26);
  EXPECT_EQ(Relations->EffectifTotal(I.ClassePrevInitiale), 0);
  // An unknown class gives 0 just like a class without pupils, so the total cannot serve to test
  // existence.
  EXPECT_EQ(Relations->EffectifTotal(999), 0);
}

}  // namespace table_sco_classe_prev_test

}  // namespace tessaron
