// Tests of the substitutes query: lost weeks by cause, historised weeks,
// the comparison and classification of substitutes, the substitutes of a
// course, the nominal courses behind a course (with a cycle of damaged
// data), and the weeks of courses and cancellations between dates.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "school/queries/timetable/tests/BaseSubstitutsEssai.h"

namespace tessaron {
namespace {

using base_requetes_essai::DateEssai;
using base_substituts_essai::SemainesEssai;
using base_substituts_essai::TEssaiSubstituts;
using G = TypeGenreRessource;
using S = TypeStatutCours;

// Starts from an empty domain and adds the weeks one by one, so a sparse set such as {12, 30} can
// be written in place. SemainesEssai serves for unbroken ranges.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.AjouterSemaine(w);
  return d;
}

// Council weeks given by the test.
class TConseilsEssai : public ISemainesConseils {
 public:
  // Ignores the course and returns its weeks uncut, since this call receives no domain. The query
  // has to cut them itself: asked for weeks 11..40, it must drop week 10.
  void SemainesSessionsConseil(uint32_t, TypeDomaine& ASemaines) override { ASemaines = Sessions; }
  void SemainesConseilsDeClasse(uint32_t, const TypeDomaine& ADomaine,
                                TypeDomaine& ASemaines) override {
    // Here the domain is given, so the cut is made on this side: over weeks 1..20, {12, 30}
    // becomes {12}.
    ASemaines = Conseils * ADomaine;
  }
  TypeDomaine Sessions = Semaines({10});
  TypeDomaine Conseils = Semaines({12, 30});
};

// GoogleTest builds a new fixture for each test, so the numbers below start at 0 every time.
// CreerNominal is not part of the set-up: a test must call it before Remplacement or
// RelierCommeNominal, which read the fields it fills.
class RequetesSubstitutsTest : public TEssaiSubstituts {
 protected:
  // A nominal course at places 8..9 (Tuesday) over weeks 1..40 with a
  // teacher, a class and a room.
  void CreerNominal() {
    Nominal = Normal(8, 2);
    Prof = Professeur();
    Classe1 = Classe();
    Salle1 = Salle();
    // The list type is deduced from the first element, the only one that names std::pair; the two
    // braced ones are converted to it. Removing that name would stop the loop compiling.
    for (auto [g, r] : {std::pair{G::Professeur, Prof}, {G::Classe, Classe1}, {G::Salle, Salle1}})
      Relier(Nominal, g, r);
  }
  // A replacement of the nominal course over ASemaines with the same
  // resources unless said.
  uint32_t Remplacement(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                        S AStatut = S::EnseignementRemplacement) {
    // The same weeks go to the course and to its link with the nominal. Tests that need them to
    // differ call Cours and Substituer themselves. No resource is attached here, so a bare
    // replacement shares none with the nominal until RelierCommeNominal or Relier is called.
    const uint32_t s = Cours(AStatut, APlace, ADuree, ASemaines);
    // The nominal comes first and the substitute second; swapping them would reverse the relation.
    Substituer(Nominal, s, ASemaines);
    return s;
  }
  // Attaches the nominal's class and room, and either its teacher or another one, so that the
  // teacher alone can differ.
  void RelierCommeNominal(uint32_t ACours, bool AAutreProf = false) {
    Relier(ACours, G::Professeur, AAutreProf ? Professeur() : Prof);
    Relier(ACours, G::Classe, Classe1);
    Relier(ACours, G::Salle, Salle1);
  }
  // Returns the result by value from a fresh domain, so it can stand directly in an expectation
  // and nothing is carried over from an earlier call.
  TypeDomaine Annulees(uint32_t ACours, const TypeDomaine& ADomaine,
                       TypeCausesAnnulationCours ACauses) {
    TypeDomaine r;
    Requetes().DomaineAnnulationsCours(ACours, ADomaine, r, ACauses);
    return r;
  }

  // Zero until CreerNominal runs, and replaced by new numbers if it runs again.
  uint32_t Nominal = 0, Prof = 0, Classe1 = 0, Salle1 = 0;
};

TEST_F(RequetesSubstitutsTest, CausesRecordedAsRecordsAreTheLowBitsAndTheTwoHigh) {
  static_assert(sizeof(TypeCausesAnnulationCours) == 2);
  uint16_t LBits;
  // The cause set is not an integer, so its bytes are copied to be read as one. The size assertion
  // above keeps the copy from reading past the set. 0x030F is 0x000F, bits 0 to 3, plus 0x0300,
  // bits 8 and 9.
  std::memcpy(&LBits, &KCausesAnnulationEnregistrees, sizeof LBits);
  EXPECT_EQ(LBits, 0x030F);
}

TEST_F(RequetesSubstitutsTest, ComparisonAndClassificationOfASubstitute) {
  struct Cas {
    const char* Nom;
    uint32_t Place, Duree;
    TypeDomaine Domaine;
    bool AutreMatiere, AutreProf;
    TypeComparaisonSubstitut Comparaison;
    TypeClassementSubstitut Classement;
  };
  // Each mask is best read against the identical case, 0xFB3F. Moving the course clears 0x0001 and
  // 0x0002; shortening it clears 0x0001 and 0x0004; weeks 40 and 41 clear 0x0008; another subject
  // clears 0x0200. Another teacher clears 0x1000, 0x0100 and 0x0010 and sets 0x0040. A change in
  // the bit layout therefore shows up here as well as in the classes.
  const Cas LCas[] = {
      {"identical", 8, 2, Semaines({5}), false, false, 0xFB3F, 0},
      {"moved to a slot of the same length", 16, 2, Semaines({5}), false, false, 0xFB3C, 2},
      {"shortened within the slot", 9, 1, Semaines({5}), false, false, 0xFB3A, 1},
      {"weeks outside the nominal's", 8, 2, Semaines({40, 41}), false, false, 0xFB37, 2},
      {"other subject", 8, 2, Semaines({5}), true, false, 0xF93F, 7},
      {"one teacher changed", 8, 2, Semaines({5}), false, true, 0xEA6F, 4},
      // place + Duree - 1 wraps to the highest place: the slot covers.
      {"no length at place 0", 0, 0, Semaines({5}), false, false, 0xFF38, 3},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case gets its own nominal, so the substitutes of earlier cases hang on other courses
    // and cannot affect this one.
    CreerNominal();
    const uint32_t s = Remplacement(c.Place, c.Duree, c.Domaine);
    RelierCommeNominal(s, c.AutreProf);
    if (c.AutreMatiere) ModifierCours(s, [&](TypeCours& x) { x.NumeroMatiere = AutreMatiere; });
    // The domain runs to week 52, beyond the nominal's last week 40, so week 41 of the fourth case
    // lies inside the weeks compared.
    const TypeComparaisonSubstitut r =
        Requetes().ComparerSubstitutAuNominal(s, SemainesEssai(1, 52));
    EXPECT_EQ(r, c.Comparaison) << std::hex << r;
    EXPECT_EQ(TRequetesSubstituts::ClassementSubstitut(r), c.Classement);
    // Reads as an implication: if the inclusion bit is set, the substitute's weeks lie within
    // 1..40. The & binds tighter than &&, so the bit is tested first. Only {40, 41} breaks the
    // inclusion, so that is the case where this check can fail.
    EXPECT_FALSE(r & CSub_DomaineInclus && !(c.Domaine <= SemainesEssai(1, 40)));
  }
}

TEST_F(RequetesSubstitutsTest, ASubstituteWithoutNominalHasOnlyThatBit) {
  const uint32_t s = Cours(S::EnseignementRemplacement, 8, 2, Semaines({5}));
  // Equality, not a bit test: no other bit may be set when there is nothing to compare with. A
  // missing course gives the same mask, and only EstRemplacementSansNominal below tells the two
  // apart.
  EXPECT_EQ(Requetes().ComparerSubstitutAuNominal(s, SemainesEssai(1, 52)), CSub_SansNominal);
  EXPECT_EQ(Requetes().ComparerSubstitutAuNominal(999, SemainesEssai(1, 52)), CSub_SansNominal);
  EXPECT_TRUE(Requetes().EstRemplacementSansNominal(s));
  EXPECT_FALSE(Requetes().EstRemplacementSansNominal(999));
}

TEST_F(RequetesSubstitutsTest, ClassificationTakesTheFirstRuleThatMatches) {
  // The full set of bits that gives class 7. Without 0x0100 the rule no longer applies: the
  // changed teacher above, 0xEA6F, lacks that bit and falls through to 4.
  constexpr TypeComparaisonSubstitut LRestriction =
      0x0001 | 0x0002 | 0x0004 | 0x0008 | 0x0100 | 0x0800 | 0x4000;
  // The masks are built by hand to reach rules that real courses would seldom isolate. 0x0080 wins
  // over everything, as 0xFFFF shows. With 0x0010 and 0x0200 both set, classes 0 to 3 are tried
  // before 7. Next comes 0x0800, giving 4 with 0x0001 and 5 without it. What matches no rule is 8,
  // the empty mask included.
  const std::pair<TypeComparaisonSubstitut, TypeClassementSubstitut> LCas[] = {
      {0xFFFF, 6},
      {0x0080, 6},
      {0x0001 | 0x0002 | 0x0008 | 0x0010 | 0x0200, 0},
      {0x0002 | 0x0008 | 0x0010 | 0x0200, 1},
      {0x0004 | 0x0010 | 0x0200, 2},
      {0x0010 | 0x0200, 3},
      {LRestriction | 0x0010 | 0x0200, 0},  // 0 before 7
      {LRestriction, 7},
      {LRestriction | 0x0010, 7},
      {0x0800 | 0x0001, 4},
      {0x0800, 5},
      {0x0010 | 0x0001, 8},
      {0x8000, 8},
      {0x0000, 8},
  };
  for (const auto& [c, k] : LCas)
    EXPECT_EQ(TRequetesSubstituts::ClassementSubstitut(c), k) << std::hex << c;
}

TEST_F(RequetesSubstitutsTest, LostWeeksByCause) {
  CreerNominal();
  // Each source of loss has its own week, so a week in a result points to exactly one cause.
  Annuler(Nominal, cacManuelle, Semaines({2}));
  Annuler(Nominal, cacHistorique, Semaines({4}));
  Annuler(Nominal, cacAbsence, Semaines({3}), 7);
  Remplacement(8, 2, Semaines({6}));
  Remplacement(8, 2, Semaines({8}), S::EnseignementHistorique);
  const TypeDomaine D = SemainesEssai(1, 40);
  struct Cas {
    TypeCausesAnnulationCours Causes;
    TypeDomaine Attendu;
  };
  // cacHistorique gathers two sources: the cancellation of week 4 and the historical copy of week
  // 8. That copy is also linked as a substitute, yet cacSubstitut gives week 6 alone. The council
  // causes give nothing because no councils are wired here.
  const Cas LCas[] = {
      {{}, {}},
      {{cacManuelle}, Semaines({2})},
      {{cacAbsence, cacManuelle}, Semaines({2, 3})},
      {{cacHistorique}, Semaines({4, 8})},
      {{cacSubstitut}, Semaines({6})},
      {{cacSubstitut, cacTemporaire}, Semaines({6})},
      {{cacSessionConseil, cacConseilDeClasse, cacJourFerie}, {}},
  };
  for (const Cas& c : LCas) EXPECT_EQ(Annulees(Nominal, D, c.Causes), c.Attendu);
  // Only the weeks of the domain.
  EXPECT_EQ(Annulees(Nominal, SemainesEssai(3, 6),
                     {cacManuelle, cacAbsence, cacSubstitut, cacHistorique}),
            Semaines({3, 4, 6}));
  EXPECT_TRUE(Requetes().AAnnulationSurDomaine(Nominal, Semaines({6}), {cacSubstitut}));
  EXPECT_FALSE(Requetes().AAnnulationSurDomaine(Nominal, Semaines({7}), {cacSubstitut}));
}

TEST_F(RequetesSubstitutsTest, ACourseWithoutRelationsLosesOnlyTheHolidaysOnItsPlace) {
  AjouterJourFerie(DateEssai(2025, 9, 15), DateEssai(2025, 9, 15));  // Monday of week 3
  // Places 2 and 10 are the same hour on Monday and Tuesday, with eight places to a day. Only the
  // first can meet the holiday.
  const uint32_t LLundi = Normal(2, 1);
  const uint32_t LMardi = Normal(10, 1);
  const TypeCausesAnnulationCours LToutes{cacAbsence,         cacManuelle,
                                          cacPourFairePlace,  cacTemporaire,
                                          cacSubstitut,       cacSessionConseil,
                                          cacConseilDeClasse, cacJourFerie,
                                          cacHistorique,      cacMalveroSuperposition};
  // Asks for each cause alone, relying on the enumerators being consecutive from cacAbsence to
  // cacMalveroSuperposition. A cause that wrongly picked up the holiday would be hidden in the
  // combined request below.
  for (int32_t k = cacAbsence; k <= cacMalveroSuperposition; ++k) {
    const TypeCausesAnnulationCours LCause{static_cast<TypeCauseAnnulationCours>(k)};
    EXPECT_EQ(Annulees(LLundi, SemainesEssai(1, 40), LCause),
              k == cacJourFerie ? Semaines({3}) : TypeDomaine())
        << k;
  }
  EXPECT_EQ(Annulees(LLundi, SemainesEssai(1, 40), LToutes), Semaines({3}));
  EXPECT_EQ(Annulees(LMardi, SemainesEssai(1, 40), LToutes), TypeDomaine());
  EXPECT_EQ(Annulees(999, SemainesEssai(1, 40), LToutes), TypeDomaine());
  // A replacement does not lose holidays.
  const uint32_t LRemplacement = Cours(S::EnseignementRemplacement, 2, 1, SemainesEssai(1, 40));
  EXPECT_EQ(Annulees(LRemplacement, SemainesEssai(1, 40), LToutes), TypeDomaine());
}

TEST_F(RequetesSubstitutsTest, CouncilWeeksComeFromTheWiredCouncils) {
  CreerNominal();
  const TypeCausesAnnulationCours LConseils{cacSessionConseil, cacConseilDeClasse};
  // Without councils the causes are accepted and give no weeks; wiring is optional.
  EXPECT_EQ(Annulees(Nominal, SemainesEssai(1, 20), LConseils), TypeDomaine());
  TConseilsEssai LTest;
  Requetes().SetConseils(&LTest);
  EXPECT_EQ(Annulees(Nominal, SemainesEssai(1, 20), {cacSessionConseil}), Semaines({10}));
  EXPECT_EQ(Annulees(Nominal, SemainesEssai(1, 20), {cacConseilDeClasse}), Semaines({12}));
  EXPECT_EQ(Annulees(Nominal, SemainesEssai(11, 40), LConseils), Semaines({12, 30}));
  // LTest is destroyed when the test body ends, before the fixture that owns the queries. Unwiring
  // it keeps them from holding a dangling pointer.
  Requetes().SetConseils(nullptr);
}

TEST_F(RequetesSubstitutsTest, HistorisedWeeksAndEffectiveWeeks) {
  CreerNominal();
  Remplacement(8, 2, Semaines({3, 4}), S::EnseignementHistorique);
  Annuler(Nominal, cacHistorique, Semaines({7}));
  const uint32_t LRemplacement = Remplacement(8, 2, Semaines({9}));
  TypeDomaine r;
  // Joins the weeks of the copy, {3, 4}, with those of the historical cancellation, {7}, then cuts
  // to 4..40, which removes week 3.
  Requetes().SemainesHistoriseesDuCours(Nominal, SemainesEssai(4, 40), r);
  EXPECT_EQ(r, Semaines({4, 7}));
  Requetes().DomaineEffectifCours(Nominal, r);
  // This call takes no domain, so week 3 is removed again with 4 and 7. Week 9 stays: a
  // replacement does not reduce the effective weeks, only history does.
  EXPECT_EQ(r, SemainesEssai(1, 40) - Semaines({3, 4, 7}));
  // A replacement keeps its DomaineCours, even with historical copies.
  const uint32_t LCopie = Cours(S::EnseignementHistorique, 8, 2, Semaines({9}));
  Substituer(LRemplacement, LCopie, Semaines({9}));
  Requetes().DomaineEffectifCours(LRemplacement, r);
  EXPECT_EQ(r, Semaines({9}));
  // r still holds {9} from the call above, so an empty result shows that the output is reset even
  // for a missing course.
  Requetes().DomaineEffectifCours(999, r);
  EXPECT_TRUE(r.EstVide());

  // Week 3 is historised but week 5 is not, and one remaining week is enough.
  EXPECT_TRUE(Requetes().EstCoursDeReferenceSurDomaine(Nominal, Semaines({3, 5})));
  EXPECT_FALSE(Requetes().EstCoursDeReferenceSurDomaine(Nominal, Semaines({41})));
  EXPECT_FALSE(Requetes().EstCoursDeReferenceSurDomaine(LRemplacement, Semaines({9})));
  EXPECT_FALSE(Requetes().EstCoursDeReferenceSurDomaine(999, TypeDomaine()));
  const uint32_t LPere =
      Cours(S::EnseignementNormal, 0, 2, SemainesEssai(1, 40), TypeParenteCours::CoursPere);
  // Week 3 is among its weeks and its status is normal, so it is refused for being a father
  // course.
  EXPECT_FALSE(Requetes().EstCoursDeReferenceSurDomaine(LPere, Semaines({3})));
}

TEST_F(RequetesSubstitutsTest, SubstitutesOfACourseAndWhatReplacesIt) {
  CreerNominal();
  const uint32_t LRestriction = Remplacement(9, 1, Semaines({5}));  // classified 1
  RelierCommeNominal(LRestriction);
  const uint32_t LPermanence = Remplacement(8, 2, Semaines({5}), S::EnseignementPermanence);
  Remplacement(8, 2, Semaines({5}), S::EnseignementHistorique);
  // Outside the week asked for, so it must not appear in the lists below.
  Remplacement(8, 2, Semaines({20}));
  struct Cas {
    uint32_t Options;
    std::vector<uint32_t> Attendu;
  };
  // The historical copy of week 5 is absent even with no option set. KSubSansRestrictions removes
  // the course classified 1, and both options together leave nothing.
  const Cas LCas[] = {{0, {LRestriction, LPermanence}},
                      {KSubSansRestrictions, {LPermanence}},
                      {KSubSansPermanences, {LRestriction}},
                      {KSubSansRestrictions | KSubSansPermanences, {}}};
  std::vector<uint32_t> r;
  for (const Cas& c : LCas) {
    Requetes().SubstitutsDuCours(Nominal, Semaines({5}), r, c.Options);
    EXPECT_EQ(r, c.Attendu) << c.Options;
  }
  EXPECT_TRUE(Requetes().EstRemplaceParPermanence(Nominal, Semaines({5}), true, -1));
  // The last argument is a place: 9 is the last one the permanence covers and 10 the first beyond
  // it. With -1 no particular place is required.
  EXPECT_TRUE(Requetes().EstRemplaceParPermanence(Nominal, Semaines({5}), false, 9));
  EXPECT_FALSE(Requetes().EstRemplaceParPermanence(Nominal, Semaines({5}), false, 10));
  EXPECT_FALSE(Requetes().EstRemplaceParPermanence(Nominal, Semaines({6}), false, -1));
  EXPECT_TRUE(Requetes().EstSubstitutRestrictionDuNominal(LRestriction, Semaines({5})));
  EXPECT_FALSE(Requetes().EstSubstitutRestrictionDuNominal(LPermanence, Semaines({5})));
}

TEST_F(RequetesSubstitutsTest, ChangeOfTeacher) {
  CreerNominal();
  const uint32_t LChange = Remplacement(8, 2, Semaines({5}));
  RelierCommeNominal(LChange, true);
  const uint32_t LSansProf = Remplacement(8, 2, Semaines({6}));
  Relier(LSansProf, G::Classe, Classe1);
  // A substitute with the nominal's teacher but not the same resources.
  const uint32_t LSansSalle = Remplacement(8, 2, Semaines({7}));
  Relier(LSansSalle, G::Professeur, Prof);
  Relier(LSansSalle, G::Classe, Classe1);
  EXPECT_FALSE(Requetes().EstRemplaceParChangementDeProfesseur(Nominal, Semaines({5}), false, -1));
  EXPECT_FALSE(Requetes().EstRemplaceParChangementDeProfesseur(Nominal, Semaines({6}), false, -1));
  EXPECT_TRUE(Requetes().EstRemplaceParChangementDeProfesseur(Nominal, Semaines({7}), false, -1));
  // Weeks 5 and 7 gave opposite answers above, so together they show the flag's effect: true needs
  // the whole domain to match, while false is satisfied by week 7.
  EXPECT_FALSE(
      Requetes().EstRemplaceParChangementDeProfesseur(Nominal, Semaines({5, 7}), true, -1));
  EXPECT_TRUE(
      Requetes().EstRemplaceParChangementDeProfesseur(Nominal, Semaines({5, 7}), false, -1));

  TypeEnsembleCardinal LProfs;
  Requetes().ProfesseursRemplacesDuSubstitut(LChange, Semaines({5}), LProfs);
  // Stops the test on a wrong count, since the next line reads element 0.
  ASSERT_EQ(LProfs.Count(), 1);
  EXPECT_EQ(LProfs[0], Prof);
  // LProfs still holds Prof here. This substitute keeps that teacher, so the count of 0 also shows
  // that the list is emptied first.
  Requetes().ProfesseursRemplacesDuSubstitut(LSansSalle, Semaines({7}), LProfs);
  EXPECT_EQ(LProfs.Count(), 0);
}

TEST_F(RequetesSubstitutsTest, NominalCoursesByStatus) {
  CreerNominal();
  const uint32_t LCopie = Remplacement(8, 2, Semaines({3, 4}), S::EnseignementHistorique);
  const uint32_t LRemplacement = Remplacement(8, 2, Semaines({6, 7}));
  // Never linked to a nominal, so the search can only return the course itself.
  const uint32_t LSeul = Cours(S::EnseignementAnnule, 8, 2, Semaines({9, 10}));
  const uint32_t LPere =
      Cours(S::EnseignementNormal, 0, 2, SemainesEssai(1, 40), TypeParenteCours::CoursPere);
  const uint32_t LCopieHors = Cours(S::EnseignementHistorique, 8, 2, Semaines({30}));
  Substituer(Nominal, LCopieHors, Semaines({30}));
  using L = std::vector<TypeCoursEtSemaines>;
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    TypeDomaine Domaine;
    L Attendu;
  };
  // A normal course keeps its weeks less the historised ones: 1..5 without 3 and 4. If none is
  // left, its copies are returned instead. A copy stands for itself while it has weeks in the
  // domain, otherwise the search climbs to its nominal. A replacement gives its nominal with the
  // linked weeks inside the domain, or all of them, {6, 7}, when none is inside. A father course
  // comes back with no weeks.
  const Cas LCas[] = {
      {"normal", Nominal, SemainesEssai(1, 5), {{Nominal, Semaines({1, 2, 5})}}},
      {"normal wholly historised",
       Nominal,
       Semaines({3, 4, 30}),
       {{LCopie, Semaines({3, 4})}, {LCopieHors, Semaines({30})}}},
      {"father", LPere, Semaines({3}), {{LPere, {}}}},
      {"historical with weeks", LCopie, SemainesEssai(4, 8), {{LCopie, Semaines({4})}}},
      {"historical without weeks", LCopie, Semaines({5}), {{Nominal, Semaines({5})}}},
      {"replacement", LRemplacement, SemainesEssai(7, 40), {{Nominal, Semaines({7})}}},
      {"replacement outside the domain",
       LRemplacement,
       Semaines({20}),
       {{Nominal, Semaines({6, 7})}}},
      {"replacement without nominal", LSeul, SemainesEssai(10, 40), {{LSeul, Semaines({10})}}},
      {"missing", 999, SemainesEssai(1, 40), {}},
  };
  // Shared by all cases, so the last one, a missing course, must clear what the case before it
  // left.
  L r;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Requetes().ChercherCoursNominaux(c.Cours, c.Domaine, r);
    EXPECT_EQ(r, c.Attendu);
  }
}

TEST_F(RequetesSubstitutsTest, NominalCoursesOfAClassCouncilRaise) {
  const uint32_t c = Cours(S::ConseilDeClasse, 8, 2, Semaines({5}));
  std::vector<TypeCoursEtSemaines> r;
  try {
    Requetes().ChercherCoursNominaux(c, SemainesEssai(1, 40), r);
    // FAIL returns from the test, so it is reached only if nothing was thrown. The explicit catch
    // is there to compare the message, which EXPECT_THROW would not do.
    FAIL() << "no exception";
  } catch (const EArgumentException& e) {
    EXPECT_EQ(e.Message(), u"ChercherCoursNominaux pour non-cours");
  }
}

TEST_F(RequetesSubstitutsTest, ACycleOfHistoricalCopiesEnds) {
  const uint32_t H1 = Cours(S::EnseignementHistorique, 8, 2, Semaines({30}));
  const uint32_t H2 = Cours(S::EnseignementHistorique, 8, 2, Semaines({31}));
  const uint32_t H3 = Cours(S::EnseignementHistorique, 8, 2, Semaines({32}));
  Substituer(H2, H1, Semaines({30}));  // H2 is H1's nominal, H3 H2's, H1 H3's
  Substituer(H3, H2, Semaines({31}));
  Substituer(H1, H3, Semaines({32}));
  std::vector<TypeCoursEtSemaines> r;
  Requetes().ChercherCoursNominaux(H1, Semaines({5}), r);
  // None of the three copies has week 5, so the search climbs from H1 to H2 to H3 and back to H1.
  // It has to notice the return and end with nothing.
  EXPECT_TRUE(r.empty());
  Requetes().ChercherCoursNominaux(H1, Semaines({5, 32}), r);
  // H1 and H2 have neither week, but H3 has week 32, so the climb stops there before the cycle
  // closes.
  EXPECT_EQ(r, (std::vector<TypeCoursEtSemaines>{{H3, Semaines({32})}}));
}

TEST_F(RequetesSubstitutsTest, NominalAndSubstitutes) {
  CreerNominal();
  const uint32_t LDedans = Remplacement(8, 2, Semaines({5}));
  const uint32_t LPermanence = Remplacement(8, 2, Semaines({6}), S::EnseignementPermanence);
  Remplacement(8, 2, Semaines({7}), S::EnseignementHistorique);
  std::vector<uint32_t> r;
  TypeDomaine w;
  Requetes().CoursNominalEtSubstituts(LDedans, SemainesEssai(1, 40), r, w);
  // Starting from a replacement, the search works on that course's own weeks: week 5 only, which
  // leaves out the permanence of week 6.
  EXPECT_EQ(r, (std::vector<uint32_t>{Nominal, LDedans}));
  EXPECT_EQ(w, Semaines({5}));
  Requetes().CoursNominalEtSubstituts(Nominal, SemainesEssai(1, 40), r, w);
  EXPECT_EQ(r, (std::vector<uint32_t>{Nominal, LDedans, LPermanence}));
  // Weeks 5 and 6 remain although they are replaced; only the historised week 7 is removed.
  EXPECT_EQ(w, SemainesEssai(1, 40) - Semaines({7}));
  Requetes().CoursNominalEtSubstituts(999, SemainesEssai(1, 40), r, w);
  EXPECT_TRUE(r.empty() && w.EstVide());

  // A replacement within its nominal over its own weeks is not distinct;
  // one at another place is.
  Requetes().CoursNominalEtSubstitutsDistincts(Nominal, SemainesEssai(1, 40), r);
  // The permanence has the same slot as LDedans and also keeps to its own weeks, yet it counts as
  // distinct, so the slot alone does not decide.
  EXPECT_EQ(r, (std::vector<uint32_t>{Nominal, LPermanence}));
  const uint32_t LAilleurs = Remplacement(20, 2, Semaines({5}));
  Requetes().CoursNominalEtSubstitutsDistincts(Nominal, Semaines({5}), r);
  EXPECT_EQ(r, (std::vector<uint32_t>{Nominal, LAilleurs}));
  Requetes().CoursNominalEtSubstitutsDistincts(Nominal, Semaines({1}), r);
  // With no distinct substitute in the week, the nominal is not listed either.
  EXPECT_TRUE(r.empty());
}

TEST_F(RequetesSubstitutsTest, WeeksBetweenDatesAndTheirCollection) {
  const TDateTime LDebut = DateEssai(2025, 9, 8);  // Monday of week 2
  const TDateTime LFin = DateEssai(2025, 9, 21);   // Sunday of week 3
  const uint32_t N = Normal(0, 1);                 // Mondays
  TypeDomaine r;
  Requetes().SemainesDuCoursEntreDates(N, r, LDebut, LFin);
  EXPECT_EQ(r, Semaines({2, 3}));
  // The same date at both ends still gives week 2, so both bounds are included.
  Requetes().SemainesDuCoursEntreDates(N, r, LDebut, LDebut);
  EXPECT_EQ(r, Semaines({2}));
  Requetes().SemainesDuCoursEntreDates(999, r, LDebut, LFin);
  EXPECT_TRUE(r.EstVide());

  // R1 has weeks 2 and 5 but is linked for week 2 only. R2 has two linked weeks, of which only
  // week 3 falls between the dates. The two differ so that linked weeks and the substitute's own
  // weeks can be told apart.
  const uint32_t R1 = Cours(S::EnseignementRemplacement, 8, 1, Semaines({2, 5}));
  Substituer(N, R1, Semaines({2}));  // one week: the substitute's whole weeks
  const uint32_t R2 = Cours(S::EnseignementRemplacement, 8, 1, Semaines({3, 4}));
  Substituer(N, R2, Semaines({3, 4}));
  const uint32_t H = Cours(S::EnseignementHistorique, 8, 1, Semaines({3}));
  Substituer(N, H, Semaines({3}));
  const uint32_t A = Annuler(N, cacManuelle, Semaines({3, 10}));
  Annuler(N, cacTemporaire, Semaines({2}));
  Requetes().SemainesAnnulationEntreDates(A, r, LDebut, LFin);
  // Week 10 of the cancellation lies after the end date.
  EXPECT_EQ(r, Semaines({3}));

  // Copies the association into plain pairs in iteration order, so the expectations check the
  // order of the courses as well as their weeks.
  auto Contenu = [](TAssociationCardinalDomaine& AAssoc) {
    std::vector<std::pair<uint32_t, TypeDomaine>> v;
    for (const auto& e : AAssoc.Elements()) v.emplace_back(e.Numero, e.Domaine);
    return v;
  };
  auto LRemplacements = Nouveau<TAssociationCardinalDomaine>();
  auto LSubstituts = Nouveau<TAssociationCardinalDomaine>();
  auto LAnnulations = Nouveau<TAssociationCardinalDomaine>();
  Requetes().CollecterSubstitutionsEtAnnulations(LRemplacements.get(), LSubstituts.get(),
                                                 LAnnulations.get(), {cacManuelle}, LDebut, LFin);
  using V = std::vector<std::pair<uint32_t, TypeDomaine>>;
  // Linked weeks cut to the dates: R2 loses week 4. The historical copy H, also linked in week 3,
  // is left out.
  EXPECT_EQ(Contenu(*LRemplacements), (V{{R1, Semaines({2})}, {R2, Semaines({3})}}));
  // The single-week link gives R1 all its weeks, even week 5 outside the dates, while R2, linked
  // for two weeks, is still cut to week 3.
  EXPECT_EQ(Contenu(*LSubstituts), (V{{R1, Semaines({2, 5})}, {R2, Semaines({3})}}));
  // The key is the cancelled course N, not the cancellation A. Week 2 is absent because its cause,
  // cacTemporaire, was not requested.
  EXPECT_EQ(Contenu(*LAnnulations), (V{{N, Semaines({3})}}));
  auto LEntreLesDates = Nouveau<TAssociationCardinalDomaine>();
  Requetes().CoursDeSubstitutionEntreLesDates(LDebut, LFin, LEntreLesDates.get());
  EXPECT_EQ(Contenu(*LEntreLesDates), Contenu(*LRemplacements));
  // Associations left out are skipped.
  Requetes().CollecterSubstitutionsEtAnnulations(nullptr, nullptr, LAnnulations.get(),
                                                 {cacTemporaire}, LDebut, LFin);
  // Associations accumulate, unlike the domain outputs above: week 3 remains from the first
  // collection and the temporary cancellation adds week 2. Use a new association for a separate
  // result.
  EXPECT_EQ(Contenu(*LAnnulations), (V{{N, Semaines({2, 3})}}));
}

}  // namespace
}  // namespace tessaron
