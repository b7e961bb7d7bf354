// The cancellations: one per course and cause, the references of the cause
// by its kind, the lookups by course, cause and weeks, and the absences
// that cancel a course, filtered by resource kind and cut by the weeks asked.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/tests/BaseAnnulationsEssai.h"

namespace tessaron {

namespace table_sco_annulation_cours_test {

using namespace base_annulations_essai;
using base_sco_essai::SemainesEssai;
using TNumeros = std::vector<uint32_t>;

// Follows cancellations from their creation to the questions asked of them: which rows hit a
// course, over which weeks, and which absences lie behind them. The fixture's Annuler writes a row
// from a course, a cause and a set of weeks, and the tests then read the table by each of these.
// The cause is a kind plus a number, and the number leads to an absence only when the kind is
// cacAbsence. Lookups taking a set of weeks keep the rows that share at least one week with it,
// and some also cut the weeks returned to that set.
constexpr TypeGenreRessource KProf = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource KSalle = TypeGenreRessource::Salle;

class AnnulationCoursTest : public ::testing::Test {
 protected:
  TBaseAnnulationsEssaiPossedee Base;
  // Initialised after Base and before the course, teacher and room, following the order of
  // declaration; each initialiser can rely just on the members above it.
  base_cours_essai::TArticlesInitiauxCoursEssai I =
      base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
  TXiAnnulationCours* Table = Base->Annulations;
  uint32_t Cours = CoursDeStatutEssai(Base->Cours);
  uint32_t Prof = base_cours_essai::LigneEssai(Base->Professeurs, u"P");
  uint32_t Salle = base_cours_essai::LigneEssai(Base->Salles, u"S");

  // Returns the new row's number. A refused row leaves as an exception from CreerArticle, which
  // the tests catch around this call.
  uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause,
                   const TypeDomaine& ASemaines) {
    TypeAnnulationCours r;
    Table->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = AGenre;
    r.NumeroCauseAnnulation = ACause;
    r.DomaineAnnulation = ASemaines;
    return Table->CreerArticle(r);
  }
};

TEST_F(AnnulationCoursTest, UneAnnulationParCoursEtCause) {
  const uint32_t a = AbsenceEssai(Base->Absences, KProf, Prof);
  const uint32_t x = Annuler(Cours, cacAbsence, a, SemainesEssai(1, 4));
  // The weeks are not part of the key: 10 to 12 do not meet 1 to 4, yet the row is a duplicate.
  EXPECT_THROW(Annuler(Cours, cacAbsence, a, SemainesEssai(10, 12)), EExceptionCreationImpossible);
  // Same number under another kind, another course: distinct causes.
  const uint32_t y = Annuler(Cours, cacManuelle, a, SemainesEssai(10, 12));
  const uint32_t c2 = CoursDeStatutEssai(Base->Cours);
  const uint32_t z = Annuler(c2, cacAbsence, a, SemainesEssai(1, 2));
  EXPECT_EQ(Table->ChercherAnnulation(Cours, cacAbsence, a), x);
  EXPECT_EQ(Table->ChercherAnnulation(Cours, cacManuelle, a), y);
  // No row has this kind of cause, and the lookup answers 0 without throwing.
  EXPECT_EQ(Table->ChercherAnnulation(Cours, cacJourFerie, a), 0u);
  EXPECT_EQ(Table->ListerAnnulationsDuCours(Cours), TNumeros({x, y}));
  // y carries the same number a but as a manual cause, so it is not among the cancellations by
  // that absence.
  EXPECT_EQ(Table->ListerAnnulationsDAbsence(a), TNumeros({x, z}));
  EXPECT_EQ(Table->CoursAnnulesParAbsence(a), TNumeros({Cours, c2}));
}

TEST_F(AnnulationCoursTest, LaCauseEstVerifieeSeulementPourUnGenreAvecTable) {
  // An absence that does not exist is refused; a holiday's number is not
  // checked (no table for that kind); a missing course is refused.
  EXPECT_THROW(Annuler(Cours, cacAbsence, 999, SemainesEssai(1, 2)),
               EExceptionReferencementInvalide);
  // For this kind, 0 is not a way to say "no cause"; an existing absence is required.
  EXPECT_THROW(Annuler(Cours, cacAbsence, 0, SemainesEssai(1, 2)), EExceptionReferencementInvalide);
  EXPECT_NE(Annuler(Cours, cacJourFerie, 999, SemainesEssai(1, 2)), 0u);
  EXPECT_THROW(Annuler(999, cacManuelle, 1, SemainesEssai(1, 2)), EExceptionReferencementInvalide);
  // An absence that cancels a course cannot be deleted.
  const uint32_t a = AbsenceEssai(Base->Absences, KProf, Prof);
  // Creates the reference that makes the deletion below fail.
  Annuler(Cours, cacAbsence, a, SemainesEssai(1, 2));
  EXPECT_THROW(Base->Absences->Supprimer(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AnnulationCoursTest, CausesEtSemaines) {
  const uint32_t a = AbsenceEssai(Base->Absences, KProf, Prof);
  const uint32_t abs = Annuler(Cours, cacAbsence, a, SemainesEssai(3, 5));
  const uint32_t ferie = Annuler(Cours, cacJourFerie, 1, SemainesEssai(10, 10));
  // A manual cancellation is accepted with cause number 0.
  const uint32_t manuelle = Annuler(Cours, cacManuelle, 0, SemainesEssai(20, 21));
  EXPECT_EQ(Table->DomaineAnnuleDuCours(Cours, {cacAbsence}), SemainesEssai(3, 5));
  // The weeks of the kinds asked are united: 3 to 5 plus week 10, without filling the gap between
  // them.
  EXPECT_EQ(Table->DomaineAnnuleDuCours(Cours, {cacAbsence, cacJourFerie}),
            SemainesEssai(3, 5) + SemainesEssai(10, 10));
  // An empty set of kinds selects nothing; it does not mean every kind.
  EXPECT_TRUE(Table->DomaineAnnuleDuCours(Cours, {}).EstVide());
  // The manual cancellation starts in week 20, one week past this range; the next call shares week
  // 21 and finds it.
  EXPECT_FALSE(Table->EstAnnuleManuellement(Cours, SemainesEssai(1, 19)));
  EXPECT_TRUE(Table->EstAnnuleManuellement(Cours, SemainesEssai(21, 30)));
  EXPECT_FALSE(Table->EstAnnuleParHistorique(Cours, SemainesEssai(1, 52)));
  // Both ends count: the absence is met in its last week, 5, and the holiday in week 10.
  EXPECT_EQ(Table->ListerAnnulationsDuCoursSurDomaine(Cours, SemainesEssai(5, 10)),
            TNumeros({abs, ferie}));
  EXPECT_EQ(Table->ListerAnnulationsDeCause(cacManuelle), TNumeros({manuelle}));
  // Index 1 order: the manual cause (1) before the holiday (7).
  EXPECT_EQ(Table->ListerAnnulationsSurDomaine(SemainesEssai(10, 20)), TNumeros({manuelle, ferie}));
  EXPECT_EQ(Table->DomaineAnnulationDeCause(Cours, cacJourFerie, 1), SemainesEssai(10, 10));
  // The cause number has to match too: the holiday was recorded under 1, not 2.
  EXPECT_TRUE(Table->DomaineAnnulationDeCause(Cours, cacJourFerie, 2).EstVide());
  EXPECT_TRUE(Table->EstAnnulationDAbsence(abs));
  EXPECT_FALSE(Table->EstAnnulationDAbsence(ferie));
  // Unknown numbers are handled in two ways: this call throws, while EstDeCause answers false and
  // GetDomaineAnnulation gives an empty set.
  EXPECT_THROW(Table->EstAnnulationDAbsence(999), EExceptionArticleInexistant);
  EXPECT_TRUE(Table->EstDeCause(ferie, cacJourFerie));
  EXPECT_FALSE(Table->EstDeCause(999, cacJourFerie));
  EXPECT_TRUE(Table->GetDomaineAnnulation(999).EstVide());
}

TEST_F(AnnulationCoursTest, AbsencesAnnulantCoursFiltreLesGenresEtCoupeLesSemaines) {
  const uint32_t prof2 = base_cours_essai::LigneEssai(Base->Professeurs, u"P2");
  const uint32_t aProf = AbsenceEssai(Base->Absences, KProf, Prof);
  const uint32_t aProf2 = AbsenceEssai(Base->Absences, KProf, prof2);
  const uint32_t aSalle = AbsenceEssai(Base->Absences, KSalle, Salle);
  const uint32_t annulProf = Annuler(Cours, cacAbsence, aProf, SemainesEssai(1, 10));
  Annuler(Cours, cacAbsence, aProf2, SemainesEssai(30, 31));  // outside D
  Annuler(Cours, cacAbsence, aSalle, SemainesEssai(8, 12));
  Annuler(Cours, cacManuelle, aProf, SemainesEssai(1, 52));  // not an absence
  const TypeDomaine D = SemainesEssai(5, 20);

  // Both outputs start with unrelated values, so the checks also prove that the call replaces
  // them.
  TNumeros LAbsences{42};
  TypeDomaine LSemaines = SemainesEssai(50, 52);
  Table->AbsencesAnnulantCours(Cours, D, LAbsences, LSemaines, {KProf});
  EXPECT_EQ(LAbsences, TNumeros({aProf}));
  // The teacher's cancellation covers weeks 1 to 10, and cutting it by 5 to 20 leaves 5 to 10.
  EXPECT_EQ(LSemaines, SemainesEssai(5, 10));
  Table->AbsencesAnnulantCours(Cours, D, LAbsences, LSemaines, {KProf, KSalle});
  EXPECT_EQ(LAbsences, TNumeros({aProf, aSalle}));
  // The room adds its weeks 8 to 12, inside the range asked, and the union with 5 to 10 is 5 to
  // 12.
  EXPECT_EQ(LSemaines, SemainesEssai(5, 12));
  // With no kind allowed nothing is kept, and both outputs come back empty instead of holding the
  // previous answer.
  Table->AbsencesAnnulantCours(Cours, D, LAbsences, LSemaines, {});
  EXPECT_TRUE(LAbsences.empty());
  EXPECT_TRUE(LSemaines.EstVide());

  // Asked over weeks 1 to 52, so the second teacher's cancellation in weeks 30 and 31 is within
  // reach this time.
  Table->AbsencesDeRessourceAnnulantCours(Cours, SemainesEssai(1, 52), LAbsences, prof2, KProf);
  EXPECT_EQ(LAbsences, TNumeros({aProf2}));
  // Resource number 0 takes any resource of the kind: both teachers are listed, and the room's
  // absence stays out because of its kind.
  Table->AbsencesDeRessourceAnnulantCours(Cours, SemainesEssai(1, 52), LAbsences, 0, KProf);
  EXPECT_EQ(LAbsences, TNumeros({aProf, aProf2}));
  // This method returns the numbers of the cancellations, not those of the absences behind them.
  EXPECT_EQ(Table->AnnulationsDuCoursParAbsenceDeRessource(D, KProf, Cours, Prof),
            TNumeros({annulProf}));
  // The number is a teacher's but the kind asked is a room, so no absence matches.
  EXPECT_TRUE(Table->AnnulationsDuCoursParAbsenceDeRessource(D, KSalle, Cours, prof2).empty());
  EXPECT_TRUE(
      Table->AnnulationsDuCoursParAbsenceDeRessource(D, KProf, Cours, prof2).empty());  // off D
}

TEST_F(AnnulationCoursTest, UneAbsenceDisparueEstSignalee) {
  // The absence goes below the reference checks, as a damaged base has it.
  const uint32_t a = AbsenceEssai(Base->Absences, KProf, Prof);
  Annuler(Cours, cacAbsence, a, SemainesEssai(1, 4));
  // The ordinary Supprimer would refuse, as the cancellation still refers to the absence;
  // asserted, because the rest of the test needs the dangling reference.
  ASSERT_TRUE(Base->Absences->DoSupprimer(a));
  TNumeros LAbsences;
  TypeDomaine LSemaines;
  EXPECT_THROW(
      Table->AbsencesAnnulantCours(Cours, SemainesEssai(1, 52), LAbsences, LSemaines, {KProf}),
      EExceptionArticleInexistant);
  // Off the weeks asked, the cancellation is not read.
  EXPECT_NO_THROW(
      Table->AbsencesAnnulantCours(Cours, SemainesEssai(10, 52), LAbsences, LSemaines, {KProf}));
  // On the same dangling reference this method finds no match and returns an empty list, where
  // AbsencesAnnulantCours throws.
  EXPECT_TRUE(
      Table->AnnulationsDuCoursParAbsenceDeRessource(SemainesEssai(1, 52), KProf, Cours, Prof)
          .empty());
}

}  // namespace table_sco_annulation_cours_test

}  // namespace tessaron
