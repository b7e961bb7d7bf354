// A pupil's courses: the courses he attends between dates and places, his
// course at a place, sessions between dates, the pupils of a course, the
// resources through which he follows a course, and GAEV courses. The fast
// CoursDEleve is checked against the literal week-by-week rule on a random
// school.
#include <gtest/gtest.h>

#include <random>

#include "database/XiObj.h"
#include "school/queries/timetable/tests/BaseCoursEleveEssai.h"

namespace tessaron {
namespace requetes_cours_eleve_test {

using base_cours_eleve_essai::SemainesEssai;
using base_cours_eleve_essai::TEssaiCoursEleve;

// The hand-written cases ask for normal teaching only; the comparison on the random school adds
// the historical status itself.
constexpr TypeStatutsCours KNormal{TypeStatutCours::EnseignementNormal};
// A course in one of these states can be found with or without a session: the failed and unplaced
// ones are kept without any look at their weeks, while the imposed and placed ones need a session
// with the pupil in it.
constexpr TypeEtatsCours KTousEtats{TypeEtatCours::EnEchec, TypeEtatCours::Impose,
                                    TypeEtatCours::Pose, TypeEtatCours::APoser};
constexpr TypeModeGAEV KTous = TypeModeGAEV::mgTous;

// Fixture of the hand-written cases. Each test builds its own small school with the inherited
// helpers and then puts its questions through Cde() for pupils and Gaev() for GAEV courses.
class RequetesCoursDEleveTest : public TEssaiCoursEleve {
 protected:
  // Asks in whole weeks, both ends included: the last date is the Monday of AFin plus 6 days.
  // CoursDe(e, 1, 10) thus runs from the Monday of week 1 to the Sunday of week 10.
  std::vector<uint32_t> CoursDe(uint32_t AEleve, int32_t ADebut, int32_t AFin,
                                TypeEtatsCours AEtats = KTousEtats) {
    std::vector<uint32_t> r;
    Cde().CoursDEleve(AEleve, KNormal, Lundi(ADebut), TDateTime(Lundi(AFin).Valeur + 6),
                      TypeParentesCours{}, AEtats, KTous, r);
    return r;
  }
};

// The answers are compared as vectors, so the order counts as well as the content: LAPoser is
// created first and must come first.
TEST_F(RequetesCoursDEleveTest, CoursDEleveSelonEtatEtAppartenance) {
  const uint32_t C = Classe();
  const uint32_t LDepuisLeDebut = Eleve(), LArriveApres = Eleve();
  Membre(G::Classe, C, LDepuisLeDebut);
  // In the class from week 4 on, so one week too late for the only session of LUneSeance.
  Membre(G::Classe, C, LArriveApres, 4);
  // An unplaced course whose weeks lie outside the dates, and a placed one
  // whose only session falls in week 3.
  const uint32_t LAPoser = CreerCours([](TypeCours& c) {
    c.Etat = TypeEtatCours::APoser;
    c.DomaineCours = SemainesEssai(30, 40);
  });
  const uint32_t LUneSeance =
      CreerCours([](TypeCours& c) { c.DomaineCours = SemainesEssai(3, 3); });
  Relier(LAPoser, G::Classe, C);
  Relier(LUneSeance, G::Classe, C);

  EXPECT_EQ(CoursDe(LDepuisLeDebut, 1, 10), (std::vector<uint32_t>{LAPoser, LUneSeance}));
  // The late pupil keeps the unplaced course, for which no session is looked up, and loses the
  // placed one, held in week 3 before he came.
  EXPECT_EQ(CoursDe(LArriveApres, 1, 10), (std::vector<uint32_t>{LAPoser}));
  EXPECT_EQ(CoursDe(LDepuisLeDebut, 1, 10, TypeEtatsCours{TypeEtatCours::Pose}),
            (std::vector<uint32_t>{LUneSeance}));
  // The pupil has been there all along, but the dates now start after week 3. Only the course that
  // needs no session is left.
  EXPECT_EQ(CoursDe(LDepuisLeDebut, 4, 10), (std::vector<uint32_t>{LAPoser}));
}

TEST_F(RequetesCoursDEleveTest, PresenceParGroupeClasseOuPartie) {
  const uint32_t C = Classe(), P = Partie(C, Partition(C));
  // The group is made of the whole class and the pupil is never entered in it directly, so he can
  // reach the group's course only through his class.
  const uint32_t GC = Groupe({CreerGenreRessourceEtNumero(G::Classe, C)});
  const uint32_t LEleve = Eleve();
  Membre(G::Classe, C, LEleve, 1, 10);
  // The part membership is much shorter than the class one, which lets the cases tell through
  // which of the two the pupil is present.
  Membre(G::PartieDivision, P, LEleve, 5, 6);
  const uint32_t LDuGroupe = CreerCours(), LDeLaPartie = CreerCours();
  // The relation runs on to week 20, ten weeks past the pupil's stay in the class. His absence in
  // week 11 therefore comes from the membership and not from the course.
  Relier(LDuGroupe, G::Groupe, GC, SemainesEssai(1, 20));
  Relier(LDeLaPartie, G::PartieDivision, P);
  struct TCas {
    uint32_t Cours;
    int32_t Semaine;
    bool Present;
  };
  // The weeks sit on the edges of the memberships: 10 is the last week in the class and 11 the
  // first one out of it; 4 and 7 lie just outside the part's weeks 5 to 6.
  for (const TCas& c :
       {TCas{LDuGroupe, 1, true}, TCas{LDuGroupe, 10, true}, TCas{LDuGroupe, 11, false},
        TCas{LDeLaPartie, 4, false}, TCas{LDeLaPartie, 5, true}, TCas{LDeLaPartie, 7, false}}) {
    EXPECT_EQ(Cde().EstEleveDansCoursSemaine(LEleve, c.Cours, c.Semaine, KTous), c.Present)
        << c.Cours << " semaine " << c.Semaine;
  }
  // A week outside the course's weeks has no session.
  EXPECT_FALSE(Cde().EstEleveDansCoursSemaine(LEleve, LDuGroupe, 41, KTous));
}

TEST_F(RequetesCoursDEleveTest, SemainesEtCoursEntrePlaces) {
  const uint32_t C = Classe();
  const uint32_t LEleve = Eleve();
  Membre(G::Classe, C, LEleve, 1, 4);
  const uint32_t k = CoursA(10);  // Tuesday, third slot
  Relier(k, G::Classe, C);
  // From Wednesday of week 3 to Tuesday's second slot of week 5: only week
  // 4 holds the whole Tuesday.
  const int32_t P1 = Absolue(3, 16), P2 = Absolue(5, 9);
  TypeDomaine W;
  EXPECT_TRUE(Cde().SemainesDuCoursEntrePlaces(LEleve, k, P1, P2, {}, false, KTous, W));
  EXPECT_EQ(W, SemainesEssai(4, 4));
  // With the end moved to place 10, week 5 now counts for the course, as the last place is
  // included. The flag set to true then cuts the weeks down to those of the pupil's membership, 1
  // to 4, and week 5 goes again.
  EXPECT_TRUE(Cde().SemainesDuCoursEntrePlaces(LEleve, k, P1, Absolue(5, 10), {}, true, KTous, W));
  EXPECT_EQ(W, SemainesEssai(4, 4)) << "the pupil left the class after week 4";
  // The same places with the flag off give the weeks of the course itself, whether or not the
  // pupil is still in the class.
  EXPECT_TRUE(Cde().SemainesDuCoursEntrePlaces(LEleve, k, P1, Absolue(5, 10), {}, false, KTous, W));
  EXPECT_EQ(W, SemainesEssai(4, 5));

  // Week 4 is the only week between P1 and P2, so cancelling it leaves nothing for a call that
  // names this cause. Such a call returns false and hands back an empty W.
  Annuler(k, cacManuelle, SemainesEssai(4, 4));
  EXPECT_FALSE(Cde().SemainesDuCoursEntrePlaces(LEleve, k, P1, P2, {cacManuelle}, false, KTous, W));
  EXPECT_TRUE(W.EstVide());
  // Only the causes passed in remove weeks: a manual cancellation is ignored when public holidays
  // alone are asked for.
  EXPECT_TRUE(Cde().SemainesDuCoursEntrePlaces(LEleve, k, P1, P2, {cacJourFerie}, false, KTous, W));

  TypeCoursEtDomaines LCours;
  // No flag is needed here for the membership. Of weeks 1 to 10 the pupil's stay leaves 1 to 4,
  // and the manual cancellation takes week 4 away, hence 1 to 3.
  Cde().CoursDEleveEntrePlaces(LEleve, Absolue(1, 0), Absolue(10, 39), KNormal, {cacManuelle},
                               KTous, LCours);
  // Stops the test here if the course is missing, before it is looked up by its number.
  ASSERT_EQ(LCours.size(), 1u);
  EXPECT_EQ(LCours.at(k), SemainesEssai(1, 3));

  // An unplaced course has no session.
  ModifierCours(k, [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; });
  EXPECT_FALSE(Cde().SemainesDuCoursEntrePlaces(LEleve, k, P1, P2, {}, false, KTous, W));
}

TEST_F(RequetesCoursDEleveTest, CoursDEleveAPlace) {
  const uint32_t C = Classe();
  const uint32_t LEleve = Eleve();
  Membre(G::Classe, C, LEleve);
  // A and B share one place on purpose: the query returns a single number, and the expectations
  // below fix which of the two wins.
  const uint32_t A = CoursA(10), B = CoursA(10), LAutre = CoursA(11);
  for (uint32_t k : {A, B, LAutre}) Relier(k, G::Classe, C);
  Annuler(A, cacManuelle, SemainesEssai(5, 5));

  // The query takes no causes; a cancelled course is passed over by itself and the next one at the
  // place answers.
  EXPECT_EQ(Cde().CoursDEleveAPlace(LEleve, Absolue(5, 10)), B) << "A is cancelled that week";
  // In week 6 both courses are held, and A, created first, is returned.
  EXPECT_EQ(Cde().CoursDEleveAPlace(LEleve, Absolue(6, 10)), A);
  EXPECT_EQ(Cde().CoursDEleveAPlace(LEleve, Absolue(5, 11)), LAutre);
  // Nothing stands at this place, and 0 is the answer for no course.
  EXPECT_EQ(Cde().CoursDEleveAPlace(LEleve, Absolue(5, 12)), 0u);
  // Cancelled by a public holiday, it is no longer the pupil's course there.
  Annuler(LAutre, cacJourFerie, SemainesEssai(5, 5));
  EXPECT_EQ(Cde().CoursDEleveAPlace(LEleve, Absolue(5, 11)), 0u);
  // Saturday is not worked.
  const int32_t LSamedi =
      Base->Places->PremierePlaceAbsolueDeDate(TDateTime(Lundi(5).Valeur + 5)) + 2;
  // Checked first, so that the 0 below is known to be asked of a place that is not worked.
  ASSERT_FALSE(Base->Places->EstPlaceTravaillee(LSamedi, false));
  EXPECT_EQ(Cde().CoursDEleveAPlace(LEleve, LSamedi), 0u);
}

// Filters a given list of courses by the real hours of their sessions. No pupil takes part: only
// the place, weeks, state and cancellations of the course matter.
TEST_F(RequetesCoursDEleveTest, CoursAvecSeanceEntreDates) {
  DefinirHorairesReguliers(8, 60);  // slot s from (8 + s) o'clock
  // ASemaine is a school week, AJour counts from Monday as 0 and AHeure is a full hour. A(5, 1, 9)
  // is Tuesday of week 5 at nine.
  const auto A = [](int32_t ASemaine, int32_t AJour, int32_t AHeure) {
    return base_requetes_essai::DateHeureEssai(TDateTime(Lundi(ASemaine).Valeur + AJour), AHeure,
                                               0);
  };
  // One period and one course per case. The names say where the session's week lies in the period:
  // the first week is checked against the start, the last against the end, a single week against
  // both, and a middle week needs no check of hours.
  struct TCas {
    const char* Nom;
    // The two ends differ for a session from 10 to 11. A period that starts at 11 misses it, while
    // one that ends at 10, the hour it begins, still keeps it.
    TDateTime Debut, Fin;
    // The weeks of the course, chosen to leave only the wanted weeks in play. With weeks 5 to 6
    // and a period from Tuesday of week 5 at 11 to Monday of week 6 at 9, the first session is too
    // early and the second too late, so the course is dropped.
    TypeDomaine Semaines;
    // The cancellation causes that take a session away; when empty, a cancelled session still
    // counts.
    TypeCausesAnnulationCours Causes;
    bool Garde;
  };
  // The course stands on Tuesdays from 10 to 11 (week place 10); it is
  // cancelled by hand in week 5.
  const TCas LCas[] = {
      {"single week, slot within", A(5, 1, 9), A(5, 1, 12), SemainesEssai(1, 40), {}, true},
      {"single week, slot before", A(5, 1, 11), A(5, 1, 15), SemainesEssai(1, 40), {}, false},
      {"single week, cancelled",
       A(5, 1, 9),
       A(5, 1, 12),
       SemainesEssai(1, 40),
       {cacManuelle},
       false},
      {"first week, after the start", A(5, 1, 9), A(6, 0, 9), SemainesEssai(5, 5), {}, true},
      {"first week, before the start", A(5, 1, 11), A(6, 0, 9), SemainesEssai(5, 6), {}, false},
      {"last week, before the end", A(5, 2, 9), A(6, 1, 10), SemainesEssai(6, 6), {}, true},
      {"last week, after the end", A(5, 2, 9), A(6, 1, 9), SemainesEssai(5, 6), {}, false},
      {"middle week", A(4, 2, 9), A(6, 0, 9), SemainesEssai(5, 5), {}, true},
      {"middle week, cancelled", A(4, 2, 9), A(6, 0, 9), SemainesEssai(5, 5), {cacManuelle}, false},
      {"middle week, cancelled, no cause asked",
       A(4, 2, 9),
       A(6, 0, 9),
       SemainesEssai(5, 5),
       {},
       true},
      {"no week of the course", A(4, 2, 9), A(6, 0, 9), SemainesEssai(10, 40), {}, false},
  };
  for (const TCas& c : LCas) {
    // A new course for each case, since the weeks differ and a cancellation left by one case must
    // not reach the next.
    const uint32_t k = CreerCours([&](TypeCours& x) {
      x.Place = 10;
      x.DomaineCours = c.Semaines;
    });
    // Week 5 is cancelled in every case, even where no cause is asked, so the cases with an empty
    // cause set also prove that the cancellation is ignored there.
    Annuler(k, cacManuelle, SemainesEssai(5, 5));
    std::vector<uint32_t> r;
    Cde().CoursAvecSeanceEntreDates({k}, c.Debut, c.Fin, c.Causes, r);
    EXPECT_EQ(r, c.Garde ? std::vector<uint32_t>{k} : std::vector<uint32_t>{}) << c.Nom;
  }
  // An unplaced course has no session.
  const uint32_t LAPoser = CreerCours([](TypeCours& x) {
    // The course gets the same place as the others, so that only its state can keep it out.
    x.Place = 10;
    x.Etat = TypeEtatCours::APoser;
  });
  std::vector<uint32_t> r;
  Cde().CoursAvecSeanceEntreDates({LAPoser}, A(5, 1, 9), A(5, 1, 12), {}, r);
  EXPECT_TRUE(r.empty());
}

// A pupil belongs to the course when his membership, the relation of the course with his class or
// part, and the dates asked all meet in some week.
TEST_F(RequetesCoursDEleveTest, ElevesDuCours) {
  const uint32_t C = Classe(), P = Partie(C, Partition(C));
  const uint32_t LToutLAn = Eleve(), LPartieTot = Eleve(), LPartieTard = Eleve(),
                 LAilleurs = Eleve();
  Membre(G::Classe, C, LToutLAn);
  Membre(G::PartieDivision, P, LPartieTot, 1, 20);
  // In the part from week 15, but the course takes the part in weeks 1 to 10 only. The two never
  // meet, and this pupil is in neither answer.
  Membre(G::PartieDivision, P, LPartieTard, 15, 40);
  // In a class of his own that has no link with the course.
  Membre(G::Classe, Classe(), LAilleurs);
  const uint32_t k = CreerCours();
  Relier(k, G::Classe, C);
  Relier(k, G::PartieDivision, P, SemainesEssai(1, 10));
  TypeTableauNumeros r;
  Cde().ElevesDuCours(k, KTous, Lundi(1), Lundi(40), r);
  EXPECT_EQ(r, (TypeTableauNumeros{LToutLAn, LPartieTot}));
  // From week 12 the part's relation is over, so LPartieTot drops out although he stays in the
  // part until week 20. The list is replaced: the two pupils found before do not remain.
  Cde().ElevesDuCours(k, KTous, Lundi(12), Lundi(40), r);
  EXPECT_EQ(r, (TypeTableauNumeros{LToutLAn}));
}

TEST_F(RequetesCoursDEleveTest, RessourcesDeLEleveDansLeCours) {
  const uint32_t C = Classe(), PN = Partition(C);
  const uint32_t P1 = Partie(C, PN), P2 = Partie(C, PN);
  // The first pupil is in both parts of one partition during the same weeks, which makes an
  // overlap; the second changes from one part to the other after week 10, which does not.
  const uint32_t LDeuxALaFois = Eleve(), LLunePuisLAutre = Eleve();
  Membre(G::PartieDivision, P1, LDeuxALaFois);
  Membre(G::PartieDivision, P2, LDeuxALaFois);
  Membre(G::PartieDivision, P1, LLunePuisLAutre, 1, 10);
  Membre(G::PartieDivision, P2, LLunePuisLAutre, 11, 20);
  const uint32_t k = CreerCours();
  Relier(k, G::PartieDivision, P1);
  Relier(k, G::PartieDivision, P2);
  const TypeDomaine D = SemainesEssai(1, 40);

  TypeRessourcesEleveDansCours r;
  bool LChevauchement = false;
  // The strict form refuses an overlap as a whole: it returns false, gives no resource at all and
  // reports the reason through LChevauchement.
  EXPECT_FALSE(
      Cde().RessourcesDeLEleveDansLeCoursStrict(k, LDeuxALaFois, D, KTous, r, LChevauchement));
  EXPECT_TRUE(r.empty());
  EXPECT_TRUE(LChevauchement);
  // The tolerant form returns both parts and still raises the overlap flag, so a caller has to
  // read the flag and not only the result.
  EXPECT_TRUE(Cde().RessourcesDeLEleveDansLeCours({}, k, LDeuxALaFois, D, r, KTous, false, false,
                                                  LChevauchement));
  EXPECT_EQ(r.size(), 2u);
  EXPECT_TRUE(LChevauchement);
  // With the first flag after the mode set to true, this form refuses the overlap just as the
  // strict one does, and r is emptied of the two parts found before.
  EXPECT_FALSE(Cde().RessourcesDeLEleveDansLeCours({}, k, LDeuxALaFois, D, r, KTous, true, false,
                                                   LChevauchement));
  EXPECT_TRUE(r.empty());

  ASSERT_TRUE(
      Cde().RessourcesDeLEleveDansLeCoursStrict(k, LLunePuisLAutre, D, KTous, r, LChevauchement));
  EXPECT_FALSE(LChevauchement);
  // The entries are read by index below, so the test must stop here if there are fewer than two.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Numero, P1);
  // The weeks of an entry are cut to the membership: weeks 1 to 40 were asked and the course takes
  // P1 throughout, but the pupil is in it during weeks 1 to 10 only.
  EXPECT_EQ(r[0].Semaines, SemainesEssai(1, 10));
  EXPECT_EQ(r[1].Numero, P2);
  EXPECT_EQ(r[1].Semaines, SemainesEssai(11, 20));

  TypeEnsemblesRessources LParGenre;
  // The same answer as sets by kind, without the weeks. The class set stays empty because this
  // pupil was entered in the parts only, even though they belong to the class.
  Cde().RessourcesDeLEleveDansLeCoursParGenre({}, k, LLunePuisLAutre, D, LParGenre, KTous);
  EXPECT_TRUE(LParGenre[G::PartieDivision].IsEqual({P1, P2}));
  EXPECT_EQ(LParGenre[G::Classe].Count(), 0);

  EXPECT_EQ(Cde().MatiereDeLEleveDansLeCours(k, LLunePuisLAutre, D, KTous), Matiere);
  // A new pupil without any membership does not follow the course, so no subject is found and the
  // answer is 0.
  EXPECT_EQ(Cde().MatiereDeLEleveDansLeCours(k, Eleve(), D, KTous), 0u);
}

// Finds the teachers whom a pupil really meets: those whose weeks in the course share a week with
// his own weeks in it.
TEST_F(RequetesCoursDEleveTest, RessourcesDuCoursViaLEleve) {
  const uint32_t C = Classe();
  const uint32_t T1 = Professeur(), T2 = Professeur();
  const uint32_t LAuDebut = Eleve(), ALaFin = Eleve();
  // Weeks 1 to 10 lie within T1's weeks 1 to 20, and weeks 25 to 40 of the other pupil within T2's
  // 21 to 40. Each pupil thus meets one teacher, although the whole year is asked.
  Membre(G::Classe, C, LAuDebut, 1, 10);
  Membre(G::Classe, C, ALaFin, 25, 40);
  const uint32_t k = CreerCours();
  Relier(k, G::Classe, C);
  Relier(k, G::Professeur, T1, SemainesEssai(1, 20));
  Relier(k, G::Professeur, T2, SemainesEssai(21, 40));
  TypeEnsemblesRessources r;
  Cde().RessourcesDuCoursViaLEleve(G::Professeur, false, k, LAuDebut, SemainesEssai(1, 40), false,
                                   KTous, r);
  EXPECT_TRUE(r[G::Professeur].IsEqual({T1}));
  // The sets are kept with AGarder.
  Cde().RessourcesDuCoursViaLEleve(G::Professeur, false, k, ALaFin, SemainesEssai(1, 40), true,
                                   KTous, r);
  EXPECT_TRUE(r[G::Professeur].IsEqual({T1, T2}));
  // The flag before the mode is false again, so T1 and T2 from the last call are cleared first and
  // only T2 is found anew.
  Cde().RessourcesDuCoursViaLEleve(G::Professeur, false, k, ALaFin, SemainesEssai(1, 40), false,
                                   KTous, r);
  EXPECT_TRUE(r[G::Professeur].IsEqual({T2}));
}

TEST_F(RequetesCoursDEleveTest, CoursDEleveAvecSeanceEntreDatesEtPlaces) {
  const uint32_t C = Classe();
  const uint32_t LEleve = Eleve();
  Membre(G::Classe, C, LEleve, 1, 4);
  const uint32_t k = CoursA(10);
  Relier(k, G::Classe, C);
  std::vector<uint32_t> r;
  // The sessions fall on Tuesdays of weeks 3 and 4 while the pupil is still in the class, and one
  // of them is enough.
  Cde().CoursDEleveAvecSeanceEntreDates(LEleve, {}, Lundi(3), Lundi(7), KNormal, {}, KTous, r);
  EXPECT_EQ(r, std::vector<uint32_t>{k});
  Cde().CoursDEleveAvecSeanceEntreDates(LEleve, {}, Lundi(5), Lundi(7), KNormal, {}, KTous, r);
  EXPECT_TRUE(r.empty()) << "the pupil left the class after week 4";
  Cde().CoursDEleveAvecSeanceEntrePlaces(LEleve, Absolue(4, 0), Absolue(4, 9), {}, KNormal, {},
                                         KTous, r);
  EXPECT_TRUE(r.empty()) << "Tuesday's third slot is after the places";
  // The end moves by one place, from 9 to 10, and takes in the session: the last place is
  // included.
  Cde().CoursDEleveAvecSeanceEntrePlaces(LEleve, Absolue(4, 0), Absolue(4, 10), {}, KNormal, {},
                                         KTous, r);
  EXPECT_EQ(r, std::vector<uint32_t>{k});
  Annuler(k, cacManuelle, SemainesEssai(4, 4));
  // The causes go into the set before the statuses. Week 4 holds the only session between these
  // places, so its cancellation empties the answer.
  Cde().CoursDEleveAvecSeanceEntrePlaces(LEleve, Absolue(4, 0), Absolue(4, 10), {cacManuelle},
                                         KNormal, {}, KTous, r);
  EXPECT_TRUE(r.empty());
}

// --- GAEV courses

TEST(CombinerEtatsGAEVTest, TableDesPaires) {
  // State 2 is neutral and gives way to the other one, equal states stay as they are, 0 with 1
  // gives 3, and 3 stays 3 whatever is added. Pairs such as 0+1 and 1+0 stand in both orders
  // because the order must not matter.
  struct TCas {
    TypeEtatGAEV A, B, Resultat;
  };
  for (const TCas& c :
       {TCas{2, 0, 0}, TCas{2, 1, 1}, TCas{2, 3, 3}, TCas{0, 2, 0}, TCas{1, 2, 1}, TCas{2, 2, 2},
        TCas{0, 0, 0}, TCas{1, 1, 1}, TCas{0, 1, 3}, TCas{1, 0, 3}, TCas{3, 0, 3}, TCas{1, 3, 3}})
    EXPECT_EQ(CombinerEtatsGAEV(c.A, c.B), c.Resultat) << int(c.A) << "+" << int(c.B);
}

TEST_F(RequetesCoursDEleveTest, EtatGAEVDuCours) {
  const uint32_t C = Classe();
  const uint32_t PNGaev = Partition(C, true), PNOrdinaire = Partition(C);
  const uint32_t PG = Partie(C, PNGaev), PO = Partie(C, PNOrdinaire);
  // A group takes its GAEV nature from what it is made of: this one holds a part of the GAEV
  // partition, the next one the plain class.
  const uint32_t GGaev = Groupe({CreerGenreRessourceEtNumero(G::PartieDivision, PG)});
  const uint32_t GOrdinaire = Groupe({CreerGenreRessourceEtNumero(G::Classe, C)});
  // The cases below rest on these two answers, so the test stops if they are wrong.
  ASSERT_TRUE(Gaev().EstRessourceGAEV(G::PartieDivision, PG));
  ASSERT_TRUE(Gaev().EstRessourceGAEV(G::Groupe, GGaev));
  EXPECT_FALSE(Gaev().EstRessourceGAEV(G::Groupe, GOrdinaire));
  EXPECT_FALSE(Gaev().EstRessourceGAEV(G::Classe, C));

  struct TCas {
    const char* Nom;
    std::vector<TypeGenreRessourceEtNumero> Ressources;
    TypeEtatGAEV Etat;
    // Whether the GAEV partition must be among those gathered along with the state. It is expected
    // in the mixed case too, since one GAEV part is enough to bring it in.
    bool AvecPartitionGaev;
  };
  const TCas LCas[] = {
      {"neither part nor group",
       {CreerGenreRessourceEtNumero(G::Classe, C)},
       KEtatGAEVIndetermine,
       false},
      {"a GAEV part", {CreerGenreRessourceEtNumero(G::PartieDivision, PG)}, KEtatGAEVTous, true},
      {"an ordinary part",
       {CreerGenreRessourceEtNumero(G::PartieDivision, PO)},
       KEtatGAEVAucun,
       false},
      {"a GAEV part and an ordinary group",
       {CreerGenreRessourceEtNumero(G::PartieDivision, PG),
        CreerGenreRessourceEtNumero(G::Groupe, GOrdinaire)},
       KEtatGAEVMixte,
       true},
      {"a GAEV part and a GAEV group",
       {CreerGenreRessourceEtNumero(G::PartieDivision, PG),
        CreerGenreRessourceEtNumero(G::Groupe, GGaev)},
       KEtatGAEVTous,
       true},
  };
  for (const TCas& c : LCas) {
    const uint32_t k = CreerCours();
    // The relations cover week 30 only. The state is asked without dates, so a single week gives
    // the same state as a whole year would.
    for (const TypeGenreRessourceEtNumero& r : c.Ressources)
      Relier(k, r.Genre, r.Numero, SemainesEssai(30, 30));
    // A new set for each case, so that no partition of an earlier course can be taken for one of
    // this course.
    TypeEnsembleCardinal LPartitions;
    EXPECT_EQ(Gaev().EtatGAEVDuCours(k, KChoixGAEVPere, LPartitions), c.Etat) << c.Nom;
    EXPECT_EQ(LPartitions.Contains(PNGaev), c.AvecPartitionGaev) << c.Nom;
    // A mixed course is not a GAEV course: only the state in which all parts and groups are GAEV
    // counts as one.
    EXPECT_EQ(Gaev().EstCoursGAEV(k, false), c.Etat == KEtatGAEVTous) << c.Nom;
  }
  TypeEnsembleCardinal LPartitions;
  // An absent course gives the undetermined state and raises no exception.
  EXPECT_EQ(Gaev().EtatGAEVDuCours(9999, KChoixGAEVPere, LPartitions), KEtatGAEVIndetermine);

  // A father answers its own state or its sons' by the choice.
  const uint32_t LPere = CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // The father holds the GAEV part and the son below the ordinary one, so the two choices must
  // give opposite answers.
  Relier(LPere, G::PartieDivision, PG);
  const uint32_t LFils = CreerCours([&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = LPere;
  });
  Relier(LFils, G::PartieDivision, PO);
  EXPECT_TRUE(Gaev().EstCoursGAEV(LPere, true));
  EXPECT_FALSE(Gaev().EstCoursGAEV(LPere, false));
  // With a choice of 0 neither the father nor the sons are read, and the state stays undetermined.
  EXPECT_EQ(Gaev().EtatGAEVDuCours(LPere, 0, LPartitions), KEtatGAEVIndetermine);
}

// --- The fast CoursDEleve against the literal rule

class CoursDEleveDifferentielTest : public TEssaiCoursEleve {
 protected:
  // Each gathered course kept as the rule says it: its session dates, one
  // week after the other, tested by EstEleveDansCoursALaDate.
  std::vector<uint32_t> CoursDEleveLitteral(uint32_t AEleve, TypeStatutsCours AStatuts,
                                            TDateTime ADebut, TDateTime AFin,
                                            TypeParentesCours AParentes, TypeEtatsCours AEtats,
                                            TypeModeGAEV AMode, int32_t& AEcartes) {
    // A set, because one course can be reached through the class and through a part and must be
    // listed once. Its order becomes the order of the result, which is compared item by item with
    // the fast one.
    TypeEnsembleCardinal LCandidats, LDeRessource;
    TypeTableauNumeros LRessources;
    // Groups are not walked, as the pupils of the random school are entered in classes and parts
    // only.
    for (G g : {G::Classe, G::PartieDivision}) {
      Base->RequetesEleve->RessourcesDEleve(g, AEleve, ADebut, AFin, AMode, LRessources);
      for (uint32_t r : LRessources) {
        TypeDomaine W;
        // Courses are gathered by the weeks of the membership, which is coarser than its days: a
        // stay that begins on a Thursday still brings in the Tuesday courses of that week. The
        // test by date further down settles these.
        Base->RequetesEleve->DomaineAppartenance(AEleve, g, r, ADebut, AFin, true, AMode, W);
        Base->RelationsCours->EnsembleCoursDeRessource(g, r, false, AParentes, W, AStatuts,
                                                       LDeRessource);
        LCandidats.Add(LDeRessource);
      }
    }
    std::vector<uint32_t> r;
    for (uint32_t c : LCandidats) {
      const TypeCours& x = Base->Cours->Article(c);
      if (!AEtats.Contient(x.Etat)) continue;
      // Failed and unplaced courses have no session to test, so being gathered is enough.
      if (x.Etat == TypeEtatCours::EnEchec || x.Etat == TypeEtatCours::APoser) {
        r.push_back(c);
        continue;
      }
      // The product keeps the weeks common to the course and to the dates.
      const TypeDomaine X = x.DomaineCours * Annee().DomaineDepuisDates(ADebut, AFin);
      bool LGarde = false;
      for (int32_t w : X.ToDynArray()) {
        // The session's own date is not compared with ADebut and AFin: a week touched by the dates
        // counts whole.
        const TDateTime d = Base->RequetesCours->DateDeCoursDansSemaine(c, w, false, false);
        // AMode has already done its work in the gathering. The presence test takes all modes, so
        // any resource of the pupil may put him in the session.
        if (Cde().EstEleveDansCoursALaDate(AEleve, c, d, TypeModeGAEV::mgTous)) {
          LGarde = true;
          break;
        }
      }
      // A dropped course is counted only if it had weeks within the dates, that is, if it was the
      // pupil who was missing and not the weeks.
      if (LGarde)
        r.push_back(c);
      else
        AEcartes += !X.EstVide();
    }
    return r;
  }
};

TEST_F(CoursDEleveDifferentielTest, EgalALaRegleLitterale) {
  // The fixed seed gives the same school at each run with a given standard library. All draws
  // share this generator, so one draw added or moved changes everything drawn after it.
  std::mt19937 LAlea(20261214);
  // Both bounds can be drawn.
  const auto Tirer = [&](int32_t ABas, int32_t AHaut) {
    return std::uniform_int_distribution<int32_t>(ABas, AHaut)(LAlea);
  };
  const auto Jour = [&](int32_t AJour) { return TDateTime(Lundi(1).Valeur + AJour); };
  const auto Semaines = [&] {
    // The first week is drawn in a statement of its own because it is used twice. With 35 drawn
    // first and then 15, the end would be 50 and is held at week 40.
    const int32_t a = Tirer(1, 40);
    return SemainesEssai(a, std::min(40, a + Tirer(0, 15)));
  };

  std::vector<TypeGenreRessourceEtNumero> LRessources;
  std::vector<uint32_t> LClasses;
  // Each class brings itself and two partitions of two parts, one ordinary and one GAEV: 5
  // resources, and 20 for the four classes.
  for (int32_t i = 0; i < 4; ++i) {
    const uint32_t c = Classe();
    LClasses.push_back(c);
    LRessources.push_back(CreerGenreRessourceEtNumero(G::Classe, c));
    for (bool LGaev : {false, true}) {
      const uint32_t pn = Partition(c, LGaev);
      for (int32_t j = 0; j < 2; ++j)
        LRessources.push_back(CreerGenreRessourceEtNumero(G::PartieDivision, Partie(c, pn)));
    }
  }
  // Taken before the groups are added, so that an index below it is always a class or a part.
  // Group contents and memberships are drawn under this limit.
  const size_t LSansGroupes = LRessources.size();
  for (int32_t i = 0; i < 5; ++i) {
    // The same resource can be drawn twice, so a group may have only one real source.
    const TypeGenreRessourceEtNumero a = LRessources[size_t(Tirer(0, int32_t(LSansGroupes) - 1))];
    const TypeGenreRessourceEtNumero b = LRessources[size_t(Tirer(0, int32_t(LSansGroupes) - 1))];
    LRessources.push_back(CreerGenreRessourceEtNumero(G::Groupe, Groupe({a, b})));
  }

  // Memberships that start and end on any day, some in two spells.
  std::vector<uint32_t> LEleves;
  for (int32_t i = 0; i < 25; ++i) {
    const uint32_t e = Eleve();
    LEleves.push_back(e);
    for (int32_t n = Tirer(2, 5); n > 0; --n) {
      const TypeGenreRessourceEtNumero r = LRessources[size_t(Tirer(0, int32_t(LSansGroupes) - 1))];
      // Days count from the Monday of week 1. Most stays therefore begin or end in the middle of a
      // week, where a rule by weeks and a rule by dates can disagree.
      const int32_t LDebut = Tirer(0, 250);
      MembreDates(r.Genre, r.Numero, e, Jour(LDebut), Jour(LDebut + Tirer(10, 200)));
    }
  }

  // Pose stands twice to be drawn twice as often: three draws in five give a course whose sessions
  // must be tested.
  const TypeEtatCours LEtats[] = {TypeEtatCours::EnEchec, TypeEtatCours::Impose,
                                  TypeEtatCours::Pose, TypeEtatCours::Pose, TypeEtatCours::APoser};
  for (int32_t i = 0; i < 120; ++i) {
    const uint32_t k = CreerCours([&](TypeCours& c) {
      // Five days of eight slots; sessions on all weekdays are needed to meet memberships that
      // change during a week.
      c.Place = uint32_t(Tirer(0, 39));
      c.Etat = LEtats[Tirer(0, 4)];
      c.DomaineCours = Semaines();
      c.StatutCours = Tirer(0, 5) == 0 ? TypeStatutCours::EnseignementHistorique
                                       : TypeStatutCours::EnseignementNormal;
    });
    for (int32_t n = Tirer(1, 3); n > 0; --n) {
      const TypeGenreRessourceEtNumero r =
          LRessources[size_t(Tirer(0, int32_t(LRessources.size()) - 1))];
      // The relation draws its own weeks, independent of the course's, so the two may overlap in
      // part or not at all. Here the groups can be drawn as well.
      Relier(k, r.Genre, r.Numero, Semaines());
    }
  }

  const TypeStatutsCours LStatuts{TypeStatutCours::EnseignementNormal,
                                  TypeStatutCours::EnseignementHistorique};
  const TypeEtatsCours LPlaces{TypeEtatCours::Impose, TypeEtatCours::Pose};
  // How many placed courses each form keeps, and drops for want of the
  // pupil at a session.
  int32_t LPlacesGardes = 0, LPlacesEcartes = 0;
  for (uint32_t e : LEleves) {
    for (int32_t n = 0; n < 6; ++n) {
      // Periods may start up to three days before week 1 and run past week 40, which tries both
      // edges of the year. A length of 0 is a single day.
      const int32_t LDebut = Tirer(-3, 270);
      const TDateTime D = Jour(LDebut), F = Jour(LDebut + Tirer(0, 90));
      const TypeModeGAEV LMode = TypeModeGAEV(Tirer(0, 3));
      // Odd rounds take all four states, even rounds only those that need a session.
      const TypeEtatsCours LEtatsGardes = n % 2 ? KTousEtats : LPlaces;
      std::vector<uint32_t> LRapide;
      Cde().CoursDEleve(e, LStatuts, D, F, TypeParentesCours{}, LEtatsGardes, LMode, LRapide);
      // The literal form also adds its dropped courses to LPlacesEcartes. The message gives the
      // pupil, first day and mode needed to find the failing round again.
      EXPECT_EQ(LRapide, CoursDEleveLitteral(e, LStatuts, D, F, TypeParentesCours{}, LEtatsGardes,
                                             LMode, LPlacesEcartes))
          << "pupil " << e << " from day " << LDebut << " mode " << int(LMode);
      for (uint32_t k : LRapide) LPlacesGardes += LPlaces.Contient(Base->Cours->Article(k).Etat);
    }
  }
  // The school must give the comparison placed courses to keep and to drop.
  EXPECT_GT(LPlacesGardes, 50);
  // Without these minimums the two forms could agree on empty answers and the test would prove
  // nothing.
  EXPECT_GT(LPlacesEcartes, 50);
}

}  // namespace requetes_cours_eleve_test
}  // namespace tessaron
