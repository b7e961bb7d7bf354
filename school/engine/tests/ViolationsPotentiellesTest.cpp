/*
 * Checks which violation class each diagnostic yields, what a course contributes to a violation
 * (weeks, a quantity, master or slave role) and when two violations may merge. The class registry
 * is global to the process, so tests that go through InstancierViolation declare the standard
 * classes themselves, while the others construct the class they need directly. Fixture tests
 * follow one path: create courses and their resources in the engine base, build a pre-violation,
 * make a violation from it, then question it course by course. The last two tests compare objects
 * with each other instead of with fixed values: a reused violation with a new one, and a merge
 * asked of a pre-violation with one asked of a violation.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "school/engine/ViolationsPotentielles.h"
#include "school/engine/tests/ViolationsEssai.h"

namespace tessaron {
namespace violations_potentielles_test {

using essai::Semaines;
using G = TypeGenreRessource;

TEST(RegistreViolations, UneClasseParDiagnostic) {
  DeclarerClassesViolationStandard();
  struct Cas {
    TypeDiagnostic d;
    std::type_index classe;
  };
  // Neighbouring diagnostics may lead to different classes: among the site diagnostics, the
  // travel-time one gives TViolationSite while the number of transitions per day stays on the base
  // class. The table therefore lists diagnostics one by one rather than by family.
  const Cas cas[] = {
      {DiagMaximumHoraireRessourceMatinAB, typeid(TViolationPotentielle)},
      {DiagOccupe, typeid(TViolationPotentielle)},
      {DiagMaximumHoraireMatiereJourneeAB, typeid(TViolationCumulMatiereSymetrique)},
      {DiagMaximumHoraireMatiereMatinOuSoirQ, typeid(TViolationCumulMatiereSymetrique)},
      {DiagPoidsPedagogiquesSoir, typeid(TViolationPoidsPedagogiques)},
      {DiagSuccessionMatiere, typeid(TViolationSuccessionMatiere)},
      {DiagMatieresIncompatiblesDeuxJours, typeid(TViolationIncompatibiliteMatieres)},
      {DiagRecreation, typeid(TViolationPotentielle)},
      {DiagSitesIncompatiblesDureeTrajet, typeid(TViolationSite)},
      {DiagSitesIncompatiblesNbTransitionsJour, typeid(TViolationPotentielle)},
      {DiagPlageHoraireGarantie, typeid(TViolationRepartitionDemiJournees)},
      {DiagDemiJourneeTravaillee, typeid(TViolationRepartitionDemiJournees)},
      {DiagJoursEcourtesGarantis, typeid(TViolationJoursEcourtesGarantis)},
      {DiagDemiPensionPasDeService, typeid(TViolationDemiPension)},
      {DiagPicOccupation, typeid(TViolationPicOccurrences)},
      {DiagEnchainementImposeDemiJournee, typeid(TViolationSuccessionImposee)},
      {DiagOrdreHebdo, typeid(TViolationOrdreHebdo)},
  };
  for (const Cas& c : cas) {
    TypePreViolation pv;
    pv.FIdentite.FDiagnostic = c.d;
    // A null base and a pre-violation holding nothing but its diagnostic are enough here, as the
    // choice of class rests on the diagnostic.
    const auto v = TViolationPotentielle::InstancierViolation(nullptr, pv);
    // typeid gives the dynamic class when applied to an object of a polymorphic type; applied to
    // the pointer, it would give the same static type for every case.
    const TViolationPotentielle& r = *v;
    EXPECT_EQ(std::type_index(typeid(r)), c.classe) << int(c.d);
  }
  EXPECT_NE(ClasseViolationNommee(u"TViolationSite"), nullptr);
  EXPECT_EQ(ClasseViolationNommee(u"TViolationInconnue"), nullptr);

  // Resetting the registry drops the specialised classes: DiagOrdreHebdo, which gave
  // TViolationOrdreHebdo in the table above, now falls back to the base class.
  TViolationPotentielle::InitialiserClassesViolation();
  TypePreViolation pv;
  pv.FIdentite.FDiagnostic = DiagOrdreHebdo;
  const auto v = TViolationPotentielle::InstancierViolation(nullptr, pv);
  const TViolationPotentielle& r = *v;
  EXPECT_EQ(std::type_index(typeid(r)), std::type_index(typeid(TViolationPotentielle)));
  // The registry outlives this test, so the standard classes are declared again; otherwise a later
  // test in the same process could start from the emptied registry.
  DeclarerClassesViolationStandard();
}

// googletest builds a new fixture for each test, so courses, teachers and grid settings made in
// one test are not seen by the next.
class Contributions : public ::testing::Test {
 protected:
  void SetUp() override {
    Pps = B.B()->ParametresGrille()->GetPlacesParSemaine();
    Ppj = B.B()->ParametresGrille()->GetPlacesParJour();
    // The tests use literal places up to 20 and day slots up to 5, so a smaller grid would make
    // their expected values meaningless. A fatal assertion in SetUp keeps the test body from
    // running.
    ASSERT_GE(Pps, 30u);
    ASSERT_GE(Ppj, 6u);
  }
  // A course of that duration at APlace over weeks 1 to 4.
  uint32_t CoursPlace(uint32_t ADuree, uint32_t APlace, uint32_t AMatiere = 0) {
    const uint32_t c = B.Cours(ADuree, Semaines({1, 2, 3, 4}), AMatiere);
    // The record is read back whole before its place is changed, so that Modifier writes the other
    // fields as B.Cours left them.
    TypeCours r;
    B.B()->XiCours()->LireExistant(c, r);
    r.Place = APlace;
    B.B()->XiCours()->Modifier(c, r);
    return c;
  }
  TypePreViolation Pre(G AGenre, uint32_t ANumero, TypeDiagnostic ADiagnostic,
                       TypePlageViolation APlage, uint32_t ADebut, uint32_t ADuree) {
    TypePreViolation p;
    p.FIdentite.FGenreRessource = AGenre;
    p.FIdentite.FNumeroRessource = ANumero;
    p.FIdentite.FDiagnostic = ADiagnostic;
    p.FIdentite.FPlage = APlage;
    // These weeks overlap the courses' weeks 1 to 4 without matching them: a resource present in
    // weeks 1 to 4 contributes {2, 3, 4}. Week 1 shows a missing intersection, and week 5 shows
    // weeks taken from the violation alone.
    p.FDomaine = Semaines({2, 3, 4, 5});
    // Places run from 0 to Pps - 1, so a lunch window starting at Pps meets no course. A test that
    // wants one must set both FDebutDP and FDureeDP.
    p.FDebutDP = Pps;
    p.FDebutComplicite = ADebut;
    p.FDureeComplicite = ADuree;
    return p;
  }
  // ContributionCoursCourant works on the current course of the course table, so the table must be
  // moved to ACours before the call. Without AInfos or AMaitre, locals take what the call writes
  // and are dropped; pass them to check those outputs or, for AInfos, to supply the tested place.
  TypeContributionViolation Contribution(TViolationPotentielle& AViolation, uint32_t ACours,
                                         bool AEvalue = false, uint32_t* AMaitre = nullptr,
                                         TypeInfosPoseViolation* AInfos = nullptr) {
    B.B()->XiCours()->Courant()->Acceder(ACours);
    TypeInfosPoseViolation i;
    uint32_t m = 77;
    const TypeContributionViolation r =
        AViolation.ContributionCoursCourant(AInfos ? *AInfos : i, AEvalue, AMaitre ? *AMaitre : m);
    return r;
  }
  essai::TBaseViolationsEssai B;
  uint32_t Pps = 0, Ppj = 0;
};

TEST_F(Contributions, PlacesPartageesAvecLaFenetreDeComplicite) {
  struct Cas {
    uint32_t place, duree, debut, longueur;
    TypePlageViolation plage;
    uint32_t debutDP, dureeDP;  // debutDP 0: no lunch window
    int32_t places;             // -1: no contribution
  };
  // The quantity is the overlap of course and window, in places: a course on 10 to 12 with a
  // window on 8 to 10 shares place 10, hence 1. With pvMatinOuSoir, lunch places can weigh more: a
  // course on 10 and 11 with lunch from 11 gives 2 + 1 = 3. A one-place course lying wholly in the
  // lunch window still gives 1, not 2.
  const Cas cas[] = {
      {10, 2, 10, 4, pvMatin, 0, 0, 2},
      {10, 3, 11, 5, pvMatin, 0, 0, 2},   // course before the window
      {10, 3, 11, 1, pvMatin, 0, 0, 1},   // window inside the course
      {10, 3, 8, 3, pvMatin, 0, 0, 1},    // course after the window's start
      {10, 2, 12, 3, pvMatin, 0, 0, -1},  // window after the course
      {10, 2, 7, 3, pvMatin, 0, 0, -1},   // course after the window
      {10, 2, 10, 0, pvMatin, 0, 0, -1},  // empty window
      {10, 1, 10, 4, pvMatinOuSoir, 10, 1, 1},
      {10, 2, 10, 4, pvMatinOuSoir, 11, 2, 3},
      {10, 2, 10, 4, pvMatinOuSoir, 13, 2, 2},  // the lunch window is not touched
      {10, 2, 10, 4, pvMatin, 11, 2, 2},        // only the joker range doubles
  };
  const uint32_t p = B.Professeur();
  for (const Cas& c : cas) {
    // Courses pile up on the same teacher from case to case. The expected values stay those of one
    // course, because a contribution concerns the current course and not the teacher's total.
    const uint32_t cours = CoursPlace(c.duree, c.place);
    B.Ressource(cours, G::Professeur, p, Semaines({1, 2, 3}));
    TypePreViolation pv =
        Pre(G::Professeur, p, DiagMaximumHoraireRessourceMatinAB, c.plage, c.debut, c.longueur);
    if (c.debutDP) {
      pv.FDebutDP = c.debutDP;
      pv.FDureeDP = c.dureeDP;
    }
    TViolationPotentielle v(B.B(), pv);
    TypeInfosPoseViolation i;
    // Starts at a non-zero value so that the 0 expected below proves that the call wrote it.
    uint32_t m = 5;
    const TypeContributionViolation r = Contribution(v, cours, false, &m, &i);
    EXPECT_EQ(i.PlaceTestee, c.place);
    EXPECT_EQ(m, 0u);
    EXPECT_EQ(r.FNumeroCompliceEsclave, 0u);
    if (c.places < 0) {
      EXPECT_TRUE(r.FDomaineContribue.EstVide()) << c.debut << " " << c.longueur;
      EXPECT_EQ(r.FQuantiteContribuee.Places(), 0);
      continue;
    }
    // The teacher is on the course in weeks {1, 2, 3} and the violation covers {2, 3, 4, 5}, which
    // leaves {2, 3}.
    EXPECT_EQ(r.FDomaineContribue, Semaines({2, 3})) << c.debut << " " << c.longueur;
    EXPECT_EQ(r.FQuantiteContribuee.Places(), c.places)
        << c.debut << " " << c.longueur << " " << c.debutDP;
  }
}

TEST_F(Contributions, SemainesDeLaRessourceEtDuPereDepose) {
  const uint32_t p = B.Professeur(), autre = B.Professeur();
  const uint32_t cours = CoursPlace(2, 10);
  B.Ressource(cours, G::Professeur, autre, Semaines({1, 2, 3, 4}));
  TViolationPotentielle v(
      B.B(), Pre(G::Professeur, p, DiagMaximumHoraireRessourceJourneeAB, pvJournee, 0, Pps));
  EXPECT_TRUE(Contribution(v, cours).FDomaineContribue.EstVide());  // not the violation's teacher

  // The same violation has already answered for this course without the teacher. It must now see
  // the added relation, so that first empty answer must not be kept.
  B.Ressource(cours, G::Professeur, p, Semaines({1, 4}));
  EXPECT_EQ(Contribution(v, cours).FDomaineContribue, Semaines({4}));
  // The father is tested: the place given stands, the weeks are the potential ones.
  TypeInfosPoseViolation i;
  // With the father placed, PlaceTestee becomes an input: 20 must survive although the course is
  // recorded at place 10. In the other case, the call fills it with the course's own place.
  i.PereEstDepose = true;
  i.PlaceTestee = 20;
  i.FrequenceTestee = TypeGenrePeriode::SemaineAB;
  const TypeContributionViolation r = Contribution(v, cours, false, nullptr, &i);
  EXPECT_EQ(i.PlaceTestee, 20u);
  EXPECT_EQ(r.FDomaineContribue, Semaines({4}));
  EXPECT_EQ(r.FQuantiteContribuee.Places(), 2);
}

TEST_F(Contributions, MaitreEtEsclave) {
  const uint32_t p = B.Professeur();
  // The third course has the master's place, duration, teacher and weeks, so its number is the one
  // thing that can exclude it from the pair.
  const uint32_t maitre = CoursPlace(1, 10), esclave = CoursPlace(1, 12), autre = CoursPlace(1, 10);
  for (uint32_t c : {maitre, esclave, autre})
    B.Ressource(c, G::Professeur, p, Semaines({1, 2, 3, 4}));
  TypePreViolation pv =
      Pre(G::Professeur, p, DiagSitesIncompatiblesHeureTransition, pvJournee, 10, 3);
  pv.FCoursMaitre = maitre;
  pv.FCoursEsclave = esclave;
  TViolationSite v(B.B(), pv);
  uint32_t m = 9;
  TypeContributionViolation r = Contribution(v, maitre, false, &m);
  EXPECT_EQ(m, 0u);
  EXPECT_EQ(r.FNumeroCompliceEsclave, esclave);
  EXPECT_EQ(r.FQuantiteContribuee.Places(), 1);
  EXPECT_EQ(r.FDomaineContribue, Semaines({2, 3, 4}));

  // The roles answer differently. The master names its slave in the result and its weeks are cut
  // to the violation's; the slave gives its master through the output parameter and keeps week 1,
  // which lies outside the violation.
  r = Contribution(v, esclave, false, &m);
  EXPECT_EQ(m, maitre);
  EXPECT_EQ(r.FQuantiteContribuee.Places(), 1);
  EXPECT_EQ(r.FDomaineContribue, Semaines({1, 2, 3, 4}));  // the slave's own weeks

  r = Contribution(v, autre, false, &m);
  // m still held the master's number from the call before, so a course outside the pair must reset
  // it.
  EXPECT_EQ(m, 0u);
  EXPECT_TRUE(r.FDomaineContribue.EstVide());

  TViolationSite w(B.B(), pv);
  EXPECT_TRUE(v.EstFusionnableAvec(w));
  // Changing the slave alone is enough to prevent the merge. pv keeps this change for the next
  // check, where the class differs as well.
  pv.FCoursEsclave = autre;
  EXPECT_FALSE(v.EstFusionnableAvec(TViolationSite(B.B(), pv)));
  EXPECT_FALSE(v.EstFusionnableAvec(TViolationPotentielle(B.B(), pv)));
}

TEST_F(Contributions, OrdreHebdoUnComplicesNeContribueQueDuMauvaisCote) {
  const uint32_t k = B.Classe(), m1 = B.Matiere(), m2 = B.Matiere();
  TypeContrainteMatiereClasse c;
  B.B()->XiContrainteMatiereClasse()->ValeursParDefaut(c);
  c.NumeroClasse = k;
  c.NumeroMatiere1 = m1;
  c.NumeroMatiere2 = m2;
  c.Incompatibilite = OrdreHebdo;
  const uint32_t nc = B.B()->XiContrainteMatiereClasse()->CreerArticle(c);
  const uint32_t evalue = CoursPlace(1, 10, m2);
  B.Ressource(evalue, G::Classe, k, Semaines({1, 2, 3, 4}));
  TypePreViolation pv = Pre(G::Classe, k, DiagOrdreHebdo, pvSemaine, 0, Pps);
  pv.FIdentite.FNumeroContrainteMatiere = nc;
  // Accomplices are courses of the first subject, so the evaluated course has to be of the second,
  // m2.
  pv.SetComplicesSontMat1(true);
  TViolationOrdreHebdo v(B.B(), pv);
  EXPECT_EQ(v.PlaceCoursEvalue(), 0xFFFFFFFFu);
  // The call with AEvalue set records the evaluated course's place, unset (0xFFFFFFFF) until then.
  // It has to come before the accomplices, which are judged against that place.
  TypeContributionViolation r = Contribution(v, evalue, true);
  EXPECT_EQ(v.PlaceCoursEvalue(), 10u);
  EXPECT_EQ(r.FDomaineContribue, Semaines({2, 3, 4}));
  EXPECT_EQ(r.FQuantiteContribuee.Places(), 1);

  struct Cas {
    uint32_t place;
    bool contribue;
  };
  // The evaluated course is at 10. An accomplice of the first subject contributes when placed
  // after it, at 12; one before it, at 8, or at the same place does not.
  for (const Cas& x : {Cas{10, false}, Cas{8, false}, Cas{12, true}}) {
    const uint32_t complice = CoursPlace(2, x.place, m1);
    B.Ressource(complice, G::Classe, k, Semaines({1, 2, 3, 4}));
    r = Contribution(v, complice, false);
    EXPECT_EQ(r.FDomaineContribue.EstVide(), !x.contribue) << x.place;
    if (x.contribue) {
      EXPECT_EQ(r.FQuantiteContribuee.Places(), 1);  // 2 places count once
    }
  }
  // An accomplice of the other subject does not contribute either.
  const uint32_t autre = CoursPlace(1, 14, m2);
  B.Ressource(autre, G::Classe, k, Semaines({1, 2, 3, 4}));
  EXPECT_TRUE(Contribution(v, autre, false).FDomaineContribue.EstVide());
  EXPECT_NE(v.FormatViolation().find(u" cmat "), UString::npos);
}

TEST_F(Contributions, DemiPensionHorsDesServicesActifs) {
  TParametresGrille& g = *B.B()->ParametresGrille();
  // Every service is switched off first, so that service 1 is the sole one able to appear in the
  // results.
  for (int32_t s = 0; s < 4; ++s) g.SetServiceDemiPensionActif(s, false);
  g.SetServiceDemiPensionActif(1, true);
  g.SetDebutServiceDemiPension(1, 3);
  g.SetFinServiceDemiPension(1, 5);
  const uint32_t p = B.Professeur();
  struct Cas {
    uint32_t creneau;
    uint32_t services;
  };
  // The end of a service is exclusive: with bounds 3 and 5, slots 3 and 4 are hit and slot 5 is
  // not. The expected 2 is a mask with bit 1 set, for service 1.
  for (const Cas& x : {Cas{2, 0}, Cas{3, 2}, Cas{4, 2}, Cas{5, 0}}) {
    const uint32_t cours = CoursPlace(1, Ppj + x.creneau);
    B.Ressource(cours, G::Professeur, p, Semaines({1, 2, 3, 4}));
    TViolationDemiPension v(
        B.B(), Pre(G::Professeur, p, DiagDemiPensionPasDeService, pvJournee, Ppj, Ppj));
    const TypeContributionViolation r = Contribution(v, cours);
    EXPECT_EQ(r.FQuantiteContribuee.ServicesOqp(), x.services) << x.creneau;
    EXPECT_EQ(r.FDomaineContribue.EstVide(), x.services == 0) << x.creneau;
  }
}

TEST_F(Contributions, RepartitionEtPicsDOccupation) {
  TParametresGrille& g = *B.B()->ParametresGrille();
  g.SetDebutDemiPension(4);
  g.SetFinDemiPension(5);
  const uint32_t p = B.Professeur();
  struct Cas {
    uint32_t creneau, duree;
    int32_t matin, midi, soir;
  };
  // Half-days touched are counted, not places: two places in the morning give 1. Lunch is slot 4
  // alone, as its end, 5, is exclusive, so a course on slots 3 and 4 counts once for morning and
  // once for midday. The courses are on day 2, and day 1 must stay at 0.
  for (const Cas& x :
       {Cas{0, 2, 1, 0, 0}, Cas{3, 2, 1, 1, 0}, Cas{4, 2, 0, 1, 1}, Cas{5, 1, 0, 0, 1}}) {
    const uint32_t cours = CoursPlace(x.duree, 2 * Ppj + x.creneau);
    B.Ressource(cours, G::Professeur, p, Semaines({1, 2, 3, 4}));
    TViolationRepartitionDemiJournees v(
        B.B(), Pre(G::Professeur, p, DiagDemiJourneeTravaillee, pvSemaine, 0, Pps));
    const TypeQuantiteViolation q = Contribution(v, cours).FQuantiteContribuee;
    EXPECT_EQ(q.DemiJour(2, tdjMatin), x.matin) << x.creneau;
    EXPECT_EQ(q.DemiJour(2, tdjMidi), x.midi) << x.creneau;
    EXPECT_EQ(q.DemiJour(2, tdjSoir), x.soir) << x.creneau;
    EXPECT_EQ(q.DemiJour(1, tdjMatin), 0);
  }

  const uint32_t s = B.Salle();
  const uint32_t cours = CoursPlace(3, 10);
  // Three separate relations link the same room to the course. {1, 2} and {3} meet the violation's
  // weeks, {1} does not, hence 2; counting shared places would give 1, since the window is place
  // 11 alone.
  B.Ressource(cours, G::Salle, s, Semaines({1, 2}));
  B.Ressource(cours, G::Salle, s, Semaines({3}));
  B.Ressource(cours, G::Salle, s, Semaines({1}));
  TViolationPicOccurrences v(B.B(), Pre(G::Salle, s, DiagPicOccupation, pvJournee, 11, 1));
  // Relations meeting the violation's weeks {2..5}, whatever the places shared.
  EXPECT_EQ(Contribution(v, cours).FQuantiteContribuee.Places(), 2);
}

// A violation made again from another pre-violation answers as a new one:
// nothing of its first life (linked resources read, the evaluated course's
// place, the subjects' weeks, the master and slave) leaks into the second.
TEST_F(Contributions, ViolationRepriseCommeNeuve) {
  DeclarerClassesViolationStandard();
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur();
  const uint32_t k = B.Classe(), m1 = B.Matiere(), m2 = B.Matiere();
  TypeContrainteMatiereClasse c;
  B.B()->XiContrainteMatiereClasse()->ValeursParDefaut(c);
  c.NumeroClasse = k;
  c.NumeroMatiere1 = m1;
  c.NumeroMatiere2 = m2;
  c.Incompatibilite = OrdreHebdo;
  const uint32_t nc = B.B()->XiContrainteMatiereClasse()->CreerArticle(c);
  // Courses of both teachers and of the class, at places on both sides.
  std::vector<uint32_t> cours;
  // The list alternates subjects: even indexes hold m1 courses of p1, odd indexes m2 courses of
  // p2, at places 8, 8, 10, 10, 12, 12. The site cases and the choice of evaluated course below
  // depend on this order.
  for (uint32_t place : {8u, 10u, 12u}) {
    const uint32_t a = CoursPlace(1, place, m1), b = CoursPlace(2, place, m2);
    B.Ressource(a, G::Professeur, p1, Semaines({1, 2, 3}));
    B.Ressource(b, G::Professeur, p2, Semaines({2, 3, 4}));
    B.Ressource(a, G::Classe, k, Semaines({1, 2, 3, 4}));
    B.Ressource(b, G::Classe, k, Semaines({1, 2, 3, 4}));
    cours.insert(cours.end(), {a, b});
  }
  auto ordre = [&](bool AComplicesSontMat1) {
    TypePreViolation pv = Pre(G::Classe, k, DiagOrdreHebdo, pvSemaine, 0, Pps);
    pv.FIdentite.FNumeroContrainteMatiere = nc;
    pv.SetComplicesSontMat1(AComplicesSontMat1);
    return pv;
  };
  auto site = [&](uint32_t AMaitre, uint32_t AEsclave) {
    TypePreViolation pv =
        Pre(G::Professeur, p2, DiagSitesIncompatiblesHeureTransition, pvJournee, 8, 6);
    pv.FCoursMaitre = AMaitre;
    pv.FCoursEsclave = AEsclave;
    return pv;
  };
  struct Cas {
    const char* nom;
    TypePreViolation premiere, seconde;
  };
  // Each pair changes what the first life could leave behind: the teacher, range and window; the
  // subject of the accomplices; or the roles, as cours[1] goes from master to slave. All the site
  // courses have odd indexes, since that violation concerns p2.
  const Cas cas[] = {
      {"max horaire",
       Pre(G::Professeur, p1, DiagMaximumHoraireRessourceJourneeAB, pvJournee, 0, 12),
       Pre(G::Professeur, p2, DiagMaximumHoraireRessourceJourneeAB, pvMatin, 9, 4)},
      {"ordre hebdo", ordre(false), ordre(true)},
      {"site", site(cours[1], cours[3]), site(cours[5], cours[1])},
  };
  for (const Cas& x : cas) {
    std::unique_ptr<TViolationPotentielle> reprise =
        TViolationPotentielle::InstancierViolation(B.B(), x.premiere);
    // The first life is fully used before Reprendre, evaluated course included, so that whatever
    // the object keeps between calls is filled and has to be cleared.
    Contribution(*reprise, cours[0], true);
    for (uint32_t k2 : cours) Contribution(*reprise, k2);
    reprise->Reprendre(B.B(), x.seconde);
    const std::unique_ptr<TViolationPotentielle> neuve =
        TViolationPotentielle::InstancierViolation(B.B(), x.seconde);
    EXPECT_EQ(reprise->FormatViolation(), neuve->FormatViolation()) << x.nom;
    EXPECT_TRUE(reprise->EstFusionnableAvec(*neuve)) << x.nom;
    EXPECT_TRUE(reprise->EstFusionnableAvec(x.seconde)) << x.nom;
    // Either answer is accepted towards the first pre-violation, provided the reused object and
    // the new one agree.
    EXPECT_EQ(reprise->EstFusionnableAvec(x.premiere), neuve->EstFusionnableAvec(x.premiere))
        << x.nom;
    // The evaluated course first, then every course, on both.
    for (size_t i = 0; i <= cours.size(); ++i) {
      // Index 1 comes first because the second weekly-order case evaluates an m2 course. It is
      // questioned again at i = 2, this time as a plain accomplice.
      const uint32_t k2 = cours[i == 0 ? 1 : i - 1];
      uint32_t ma = 0, mb = 0;
      const TypeContributionViolation a = Contribution(*reprise, k2, i == 0, &ma);
      const TypeContributionViolation b = Contribution(*neuve, k2, i == 0, &mb);
      EXPECT_EQ(a.FDomaineContribue, b.FDomaineContribue) << x.nom << " " << k2;
      EXPECT_EQ(a.FQuantiteContribuee.Places(), b.FQuantiteContribuee.Places())
          << x.nom << " " << k2;
      EXPECT_EQ(a.FNumeroCompliceEsclave, b.FNumeroCompliceEsclave) << x.nom << " " << k2;
      EXPECT_EQ(ma, mb) << x.nom << " " << k2;
    }
  }
}

// The merge asked of a pre-violation answers as the merge of the violation
// it would make.
TEST_F(Contributions, FusionDemandeeAvantDeFaire) {
  DeclarerClassesViolationStandard();
  const uint32_t p = B.Professeur();
  TypePreViolation site =
      Pre(G::Professeur, p, DiagSitesIncompatiblesHeureTransition, pvJournee, 10, 3);
  // No course is created in this test; the numbers serve to tell the pre-violations apart.
  site.FCoursMaitre = 4;
  site.FCoursEsclave = 5;
  // Each copy then departs from site in a single field. The other diagnostic also maps to
  // TViolationSite, so that pair differs by diagnostic and not by class.
  TypePreViolation autreEsclave = site, autrePlage = site, autreDiag = site, autresSemaines = site;
  autreEsclave.FCoursEsclave = 6;
  autrePlage.FIdentite.FPlage = pvMatin;
  autreDiag.FIdentite.FDiagnostic = DiagSitesIncompatiblesDureeTrajet;
  autresSemaines.FDomaine = Semaines({9});  // weeks are no part of the identity
  const TypePreViolation max =
      Pre(G::Professeur, p, DiagMaximumHoraireRessourceJourneeAB, pvJournee, 0, 12);
  TypePreViolation maxAutreRessource = max;
  maxAutreRessource.FIdentite.FNumeroRessource = p + 1;
  // Both overloads must agree on all 14 pairs, which include each pre-violation with itself and
  // pairs of different classes. No fixed answer is expected here, so a change in the merge rule
  // has to reach both overloads.
  for (const TypePreViolation& a : {site, max})
    for (const TypePreViolation& b :
         {site, autreEsclave, autrePlage, autreDiag, autresSemaines, max, maxAutreRessource}) {
      const auto va = TViolationPotentielle::InstancierViolation(B.B(), a);
      const auto vb = TViolationPotentielle::InstancierViolation(B.B(), b);
      EXPECT_EQ(va->EstFusionnableAvec(b), va->EstFusionnableAvec(*vb))
          << VersUtf8(va->FormatViolation()) << " / " << VersUtf8(vb->FormatViolation());
    }
}

}  // namespace violations_potentielles_test
}  // namespace tessaron
