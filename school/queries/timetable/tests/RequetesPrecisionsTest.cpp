// The query objects over the precisions: whether two courses carry the same
// rights precisions, the group numbers of a relation and the entry
// precisions of a course on some weeks.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/tests/BaseProfsPrecisionsEssai.h"
#include "school/queries/timetable/RequetesPrecisionDroit.h"
#include "school/queries/timetable/RequetesSaisiePrecision.h"

namespace tessaron {

namespace requetes_precisions_test {

using namespace base_profs_precisions_essai;
using base_cours_essai::CreerArticlesInitiauxCoursEssai;
using base_cours_essai::LigneEssai;
using base_cours_essai::TArticlesInitiauxCoursEssai;
using base_sco_essai::SemainesEssai;

// Members are initialised in declaration order: the base and its initial articles come first,
// because the query objects and the rows below are built on its tables. The constructor body then
// hands both query objects to the base.
class RequetesPrecisionsTest : public ::testing::Test {
 protected:
  RequetesPrecisionsTest() {
    Base->AjouterRequetes(Droits);
    Base->AjouterRequetes(Saisies);
  }

  TBasePossedeeEssai<TBasePrecisionsEssai> Base;
  TArticlesInitiauxCoursEssai I = CreerArticlesInitiauxCoursEssai(Base.get());
  // Freed with the base.
  TRequetesPrecisionDroit* Droits = CreerNonCompte<TRequetesPrecisionDroit>(
      Base->PrecisionsDroit, Base->CopiesUtilisateur, Base->CopiesGroupeUtilisateur,
      Base->Professeurs, Base->Autorisations, Base->Cours, Base->Salles);
  TRequetesSaisiePrecision* Saisies =
      CreerNonCompte<TRequetesSaisiePrecision>(Base->SaisiesPrecision, Base->RelationsCours);
  uint32_t Cours1 = CoursPrecisionEssai(Base.get());
  uint32_t Cours2 = CoursPrecisionEssai(Base.get());
  uint32_t Prof1 = LigneEssai(Base->Professeurs, u"DUPONT");
  uint32_t Prof2 = LigneEssai(Base->Professeurs, u"MARTIN");
  uint32_t Utilisateur = LigneEssai(Base->CopiesUtilisateur, u"cpe");

  void Droit(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour APourGenre, uint32_t APour,
             uint32_t ACours) {
    // The target is always a course here; what varies is the right, the kind of holder and the
    // holder.
    TypePrecisionDroit r = PrecisionDroitEssai(AGenre, APourGenre, APour, GPDS_Cours, ACours);
    Base->PrecisionsDroit->CreerArticle(r);
  }
};

TEST_F(RequetesPrecisionsTest, MemesPrecisionsDeDeuxCours) {
  // Two courses without any precision count as the same.
  EXPECT_TRUE(Droits->MemesPrecisionsCours(Cours1, Cours2));

  Droit(GPD_SuppressionCours, GPDP_Professeur, Prof1, Cours1);
  EXPECT_FALSE(Droits->MemesPrecisionsCours(Cours1, Cours2));
  // Checked both ways round, since a comparison that walked the precisions of one course only
  // would miss the extra one from the empty side.
  EXPECT_FALSE(Droits->MemesPrecisionsCours(Cours2, Cours1));

  // Equal counts, another holder.
  Droit(GPD_SuppressionCours, GPDP_Professeur, Prof2, Cours2);
  EXPECT_FALSE(Droits->MemesPrecisionsCours(Cours1, Cours2));
  // Equal counts, the same holder with another right.
  Droit(GPD_ReservationSalleHebdo, GPDP_Utilisateur, Utilisateur, Cours1);
  Droit(GPD_SuppressionCours, GPDP_Utilisateur, Utilisateur, Cours2);
  EXPECT_FALSE(Droits->MemesPrecisionsCours(Cours1, Cours2));

  // The same precisions, made in another order.
  const uint32_t c3 = CoursPrecisionEssai(Base.get());
  // Both courses get the same two rows in opposite orders, so the comparison cannot depend on
  // creation order.
  const uint32_t c4 = CoursPrecisionEssai(Base.get());
  Droit(GPD_ReservationSalleHebdo, GPDP_Utilisateur, Utilisateur, c3);
  Droit(GPD_SuppressionCours, GPDP_Professeur, Prof1, c3);
  Droit(GPD_SuppressionCours, GPDP_Professeur, Prof1, c4);
  Droit(GPD_ReservationSalleHebdo, GPDP_Utilisateur, Utilisateur, c4);
  EXPECT_TRUE(Droits->MemesPrecisionsCours(c3, c4));
}

TEST_F(RequetesPrecisionsTest, IndicesDeGroupesDUneRelation) {
  // The group numbers go in as 5, 2, 9 and come out ascending, 2, 5, 9. A relation without entries
  // gives an empty list.
  const uint32_t r = RelationPrecisionEssai(Base.get(), Cours1, TypeGenreRessource::Professeur,
                                            Prof1, SemainesEssai(1, 52));
  EXPECT_EQ(Saisies->ListerIndicesGroupes(r), std::vector<int32_t>{});
  for (int32_t g : {5, 2, 9}) SaisiePrecisionEssai(Base->SaisiesPrecision, r, g);
  EXPECT_EQ(Saisies->ListerIndicesGroupes(r), (std::vector<int32_t>{2, 5, 9}));
}

// An entry belongs to a course through its relation, and the weeks tested are those of the
// relation.
TEST_F(RequetesPrecisionsTest, PrecisionsDuCoursSurDesSemaines) {
  TXiSaisiePrecision* t = Base->SaisiesPrecision;
  // Weeks 1-10 and 30-40 of course 1, the whole year of course 2.
  const uint32_t r1 = RelationPrecisionEssai(Base.get(), Cours1, TypeGenreRessource::Professeur,
                                             Prof1, SemainesEssai(1, 10));
  const uint32_t r2 = RelationPrecisionEssai(Base.get(), Cours1, TypeGenreRessource::Professeur,
                                             Prof2, SemainesEssai(30, 40));
  // Covers all the weeks asked for below but belongs to the other course, so its entry must stay
  // out of the results.
  const uint32_t r3 = RelationPrecisionEssai(Base.get(), Cours2, TypeGenreRessource::Professeur,
                                             Prof1, SemainesEssai(1, 52));
  // Made before the entries of r1 on purpose: the expected list p2, p1a, p1b follows the entries,
  // not the relations, where r1 precedes r2.
  const uint32_t p2 = SaisiePrecisionEssai(t, r2, 1);
  const uint32_t p1a = SaisiePrecisionEssai(t, r1, 1);
  const uint32_t p1b = SaisiePrecisionEssai(t, r1, 2);
  SaisiePrecisionEssai(t, r3, 1);

  using V = std::vector<uint32_t>;
  EXPECT_EQ(Saisies->ListerPrecisionsDuCours(Cours1, SemainesEssai(1, 52)), (V{p2, p1a, p1b}));
  // Weeks 5-6 lie inside 1-10, so both entries of r1 come back and the one of r2, on 30-40, does
  // not. A partial overlap of the relation's weeks is enough.
  EXPECT_EQ(Saisies->ListerPrecisionsDuCours(Cours1, SemainesEssai(5, 6)), (V{p1a, p1b}));
  // Weeks 20-25 fall in the gap between the two relations, after 10 and before 30.
  EXPECT_EQ(Saisies->ListerPrecisionsDuCours(Cours1, SemainesEssai(20, 25)), V{});
  // A new course has no relation at all, which gives an empty list as well.
  EXPECT_EQ(Saisies->ListerPrecisionsDuCours(CoursPrecisionEssai(Base.get()), SemainesEssai(1, 52)),
            V{});
}

}  // namespace requetes_precisions_test

}  // namespace tessaron
