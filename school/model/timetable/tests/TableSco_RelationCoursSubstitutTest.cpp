// The substitute relations: one per pair of courses, the lookups from
// either side and by weeks, orphan substitutes and the weeks in which a
// normal course is replaced by a historical one.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/tests/BaseAnnulationsEssai.h"

namespace tessaron {

namespace table_sco_relation_cours_substitut_test {

using namespace base_annulations_essai;
using base_sco_essai::SemainesEssai;
using TNumeros = std::vector<uint32_t>;

class RelationCoursSubstitutTest : public ::testing::Test {
 protected:
  TBaseAnnulationsEssaiPossedee Base;
  base_cours_essai::TArticlesInitiauxCoursEssai I =
      base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
  TXiRelationCoursSubstitut* Table = Base->Substituts;

  uint32_t Cours(TypeStatutCours AStatut) { return CoursDeStatutEssai(Base->Cours, AStatut); }
  // Gives back the number of the new relation. A refusal by CreerArticle passes straight through
  // as an exception, which lets tests wrap the whole call in EXPECT_THROW.
  uint32_t Relier(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
    TypeRelationCoursSubstitut r;
    Table->InitialiserArticle(&r);
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ASemaines;
    return Table->CreerArticle(r);
  }
};

TEST_F(RelationCoursSubstitutTest, UneRelationParPaireEtSesLectures) {
  const uint32_t n1 = Cours(TypeStatutCours::EnseignementNormal);
  const uint32_t n2 = Cours(TypeStatutCours::EnseignementNormal);
  const uint32_t s1 = Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t s2 = Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t r11 = Relier(n1, s1, SemainesEssai(1, 3));
  // Weeks 5 to 6 do not overlap the existing 1 to 3, yet the pair is still refused: uniqueness
  // depends on the two courses alone.
  EXPECT_THROW(Relier(n1, s1, SemainesEssai(5, 6)), EExceptionCreationImpossible);
  EXPECT_THROW(Relier(n1, 999, SemainesEssai(5, 6)), EExceptionReferencementInvalide);
  const uint32_t r12 = Relier(n1, s2, SemainesEssai(10, 12));
  const uint32_t r21 = Relier(n2, s1, SemainesEssai(7, 7));
  EXPECT_EQ(Table->ChercherRelationSubstitut(n1, s2), r12);
  // Both courses exist but are not linked to each other, and 0 stands for no relation.
  EXPECT_EQ(Table->ChercherRelationSubstitut(n2, s2), 0u);
  EXPECT_EQ(Table->SubstitutsDuCours(n1), TNumeros({s1, s2}));
  EXPECT_EQ(Table->CoursNormauxDuSubstitut(s1), TNumeros({n1, n2}));
  // s1 replaces both n1 and n2; the single-result lookup gives the first of them.
  EXPECT_EQ(Table->CoursNormalDuSubstitut(s1), n1);
  EXPECT_EQ(Table->CoursNormalDuSubstitut(n1), 0u);
  EXPECT_EQ(Table->ListerRelationsDuCoursSubstitut(s1), TNumeros({r11, r21}));
  // A partial overlap is enough: r12 covers 10 to 12 and shares weeks 11 and 12 with the range,
  // while r11 ends at week 3.
  EXPECT_EQ(Table->ListerRelationsDuCoursNormalSurDomaine(n1, SemainesEssai(11, 20)),
            TNumeros({r12}));
  // Both bounds count: week 3 is the last of r11 and week 10 the first of r12.
  EXPECT_EQ(Table->SubstitutsDuCoursSurDomaine(n1, SemainesEssai(3, 10)), TNumeros({s1, s2}));
  // The weeks are joined over both normal courses, giving 1, 2, 3 and 7, whereas
  // DomaineSubstitution keeps to one pair.
  EXPECT_EQ(Table->DomaineDuSubstitut(s1), SemainesEssai(1, 3) + SemainesEssai(7, 7));
  EXPECT_EQ(Table->DomaineSubstitution(n2, s1), SemainesEssai(7, 7));
  EXPECT_TRUE(Table->DomaineSubstitution(n2, s2).EstVide());
  // s1 is in two relations but is listed once.
  EXPECT_EQ(Table->TousLesSubstituts(), TNumeros({s1, s2}));
  // A course in a relation cannot be deleted.
  EXPECT_THROW(Base->Cours->Supprimer(s2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationCoursSubstitutTest, SubstitutOrphelin) {
  const uint32_t n = Cours(TypeStatutCours::EnseignementNormal);
  const uint32_t s = Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t orphelin = Cours(TypeStatutCours::EnseignementRemplacement);
  Relier(n, s, SemainesEssai(1, 2));
  EXPECT_FALSE(Table->EstSubstitutOrphelin(s));
  EXPECT_TRUE(Table->EstSubstitutOrphelin(orphelin));
  // A normal course is no orphan, since the question only applies to substitutes.
  EXPECT_FALSE(Table->EstSubstitutOrphelin(n));
  EXPECT_THROW(Table->EstSubstitutOrphelin(999), EExceptionArticleInexistant);
}

TEST_F(RelationCoursSubstitutTest, RemplaceParHistoriqueEnSemaine) {
  const uint32_t n = Cours(TypeStatutCours::EnseignementNormal);
  const uint32_t h = Cours(TypeStatutCours::EnseignementHistorique);
  const uint32_t s = Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t autre = Cours(TypeStatutCours::ConseilDeClasse);
  Relier(n, h, SemainesEssai(5, 6));
  Relier(n, s, SemainesEssai(8, 8));
  // Same historical course and same weeks as for n, so only the status of autre can explain the
  // different answer.
  Relier(autre, h, SemainesEssai(5, 6));
  EXPECT_TRUE(Table->EstRemplaceParHistoriqueEnSemaine(n, 6));
  EXPECT_FALSE(Table->EstRemplaceParHistoriqueEnSemaine(n, 7));
  EXPECT_FALSE(Table->EstRemplaceParHistoriqueEnSemaine(n, 8));      // a substitute, not historical
  EXPECT_FALSE(Table->EstRemplaceParHistoriqueEnSemaine(autre, 5));  // not a normal course
  // An unknown course gives false here, while EstSubstitutOrphelin throws for one.
  EXPECT_FALSE(Table->EstRemplaceParHistoriqueEnSemaine(999, 5));
}

}  // namespace table_sco_relation_cours_substitut_test

}  // namespace tessaron
