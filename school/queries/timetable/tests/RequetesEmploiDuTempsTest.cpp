// Timetable lessons: which courses are lessons in a week for each usage,
// the weeks a resource's courses take place, the weekly volume of a
// grading service and the next lesson of the same teaching.
#include <gtest/gtest.h>

#include <functional>

#include "database/XiObj.h"
#include "school/queries/timetable/tests/BaseCoursEleveEssai.h"

namespace tessaron {
namespace requetes_emploi_du_temps_test {

using base_cours_eleve_essai::SemainesEssai;
using base_cours_eleve_essai::TEssaiCoursEleve;

// The fixture adds a settable grid and a conversion to minutes to the helpers inherited from
// TEssaiCoursEleve. A test creates teachers, classes and courses, ties them together with Relier,
// over given weeks or without any, and then questions Edt() or Base->Services, comparing course
// numbers, week sets or whole minutes. Courses take shape in a lambda handed to CreerCours, which
// changes just the fields the case depends on. The number 9999 stands for a row that was not
// created; the expected answer for it is false, zero or empty.
class RequetesEmploiDuTempsTest : public TEssaiCoursEleve {
 protected:
  // The wider of the two status masks used below: replacement courses pass it, whereas
  // KStatutsNormalHistorique drops them.
  static constexpr TypeStatutsCours KMasque61 = KStatutsHorsConseil;

  // A place of APlaces minutes each (the grid's eight places a day).
  void DureePlace(int32_t AMinutes) {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = base_requetes_essai::CLundiAVendredi;
    n.PremierJourSemaine = base_requetes_essai::CLundi;
    // With one place per sequence a place lasts exactly one sequence, so AMinutes sets both. Eight
    // places a day put place 8 first on Tuesday, 16 first on Wednesday and 24 first on Thursday.
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    // Durations are fractions of a day: 55 minutes is stored as 55 / 1440, about 0.038.
    n.DureeSequence = TypeDuree(AMinutes / 1440.0);
    Grille().InitialiserDepuisGrille(n);
    // The year's derived values are computed after the new grid is in place; the other order would
    // leave them based on the previous grid.
    Annee().CalculerValeursDerivees();
  }
  // The inverse of the division by 1440 above. Comparing whole minutes keeps the tests clear of
  // floating-point noise in the day fractions.
  int32_t Minutes(TypeDuree ADuree) { return TypeDuree::EnUnitesArrondies(ADuree, 1440); }
};

// Runs one table of courses through the four usages. In this table usage 2 differs from usage 1
// just for the permanence without teacher, usage 3 also accepts a class without teacher or with
// two undistributed teachers, and usage 4 follows usage 2 but refuses the reservation and unnamed
// subjects.
TEST_F(RequetesEmploiDuTempsTest, EstSeanceDeCoursSelonUsage) {
  const uint32_t T1 = Professeur(), T2 = Professeur();
  const uint32_t C1 = Classe(), C2 = Classe();
  const uint32_t GC1 = Groupe({CreerGenreRessourceEtNumero(G::Classe, C1)});
  const uint32_t MVide = Base->Matieres->NumeroMatiereVide();
  const uint32_t MReservation = AutreMatiere(OCMa_Util_ReservationSalle);
  const uint32_t MNonDesignee = AutreMatiere(OCMa_Util_NonDesignee);
  // A father for the "son" case below. It is created first because the son stores its number.
  const uint32_t LPere = CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });

  using FCours = std::function<void(TypeCours&)>;
  const FCours Rien = [](TypeCours&) {};
  // The status is captured by value, since the returned function is stored in the table and called
  // long after Statut has returned.
  const auto Statut = [](TypeStatutCours s) {
    return FCours([s](TypeCours& c) { c.StatutCours = s; });
  };
  // One row describes a course by its difference from the default one, the resources to attach to
  // it and the four expected answers.
  struct TCas {
    const char* Nom;
    FCours Modifier;
    std::vector<TypeGenreRessourceEtNumero> Ressources;
    // Expected for usages 1, 2, 3 and 4.
    bool Usages[4];
  };
  const auto P = [](uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Professeur, n);
  };
  const auto K = [](uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, n);
  };
  const auto Gr = [](uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Groupe, n);
  };
  // Two undistributed teachers are refused by usages 1, 2 and 4 and accepted by usage 3 as long as
  // the public comes down to one class; a group made of that same class does not change this, a
  // second class does. Replacement, cancellation, co-teaching or being a son lifts the restriction
  // even with two classes.
  const TCas LCas[] = {
      {"one teacher, one class", Rien, {P(T1), K(C1)}, {true, true, true, true}},
      {"no teacher", Rien, {K(C1)}, {false, false, true, false}},
      {"no public", Rien, {P(T1)}, {false, false, false, false}},
      {"two teachers, no distribution", Rien, {P(T1), P(T2), K(C1)}, {false, false, true, false}},
      {"two teachers, distributed",
       [](TypeCours& c) { c.ModeRepartition = TypeModeRepartition::Simple; },
       {P(T1), P(T2), K(C1)},
       {true, true, true, true}},
      {"two teachers, a class within a group",
       Rien,
       {P(T1), P(T2), K(C1), Gr(GC1)},
       {false, false, true, false}},
      {"two teachers, two classes",
       Rien,
       {P(T1), P(T2), K(C1), K(C2)},
       {false, false, false, false}},
      {"substitute, two teachers",
       Statut(TypeStatutCours::EnseignementRemplacement),
       {P(T1), P(T2), K(C1), K(C2)},
       {true, true, true, true}},
      {"cancelled, two teachers",
       Statut(TypeStatutCours::EnseignementAnnule),
       {P(T1), P(T2), K(C1), K(C2)},
       {true, true, true, true}},
      {"permanence without teacher",
       Statut(TypeStatutCours::EnseignementPermanence),
       {K(C1)},
       {true, false, true, false}},
      {"co-teaching",
       [](TypeCours& c) { c.CoEnseignement = true; },
       {P(T1), P(T2), K(C1), K(C2)},
       {true, true, true, true}},
      {"son, two teachers",
       [&](TypeCours& c) {
         // Being a son is what makes two teachers with two classes acceptable here; the same
         // resources on an ordinary course give false for the four usages.
         c.Parente = TypeParenteCours::CoursFils;
         c.NumeroCoursPere = LPere;
       },
       {P(T1), P(T2), K(C1), K(C2)},
       {true, true, true, true}},
      {"father",
       [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; },
       {P(T1), K(C1)},
       {false, false, false, false}},
      {"unplaced",
       [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; },
       {P(T1), K(C1)},
       {false, false, false, false}},
      {"class council",
       Statut(TypeStatutCours::ConseilDeClasse),
       {P(T1), K(C1)},
       {false, false, false, false}},
      {"empty subject",
       [&](TypeCours& c) { c.NumeroMatiere = MVide; },
       {P(T1), K(C1)},
       {false, false, false, false}},
      {"room reservation",
       [&](TypeCours& c) { c.NumeroMatiere = MReservation; },
       {P(T1), K(C1)},
       {true, true, true, false}},
      {"unnamed subject",
       [&](TypeCours& c) { c.NumeroMatiere = MNonDesignee; },
       {P(T1), K(C1)},
       {true, true, true, false}},
  };
  for (const TCas& c : LCas) {
    // The courses of earlier rows stay in the base on the same teachers and classes. That does not
    // disturb the row, as the query is asked about one course number.
    const uint32_t k = CreerCours(c.Modifier);
    for (const TypeGenreRessourceEtNumero& r : c.Ressources)
      Relier(k, r.Genre, r.Numero, SemainesEssai(5, 5));
    // Usages are numbered from 1 and the array from 0, hence u - 1.
    for (int32_t u = 1; u <= 4; ++u) {
      EXPECT_EQ(Edt().EstSeanceDeCours(k, 5, false, u), c.Usages[u - 1])
          << c.Nom << ", usage " << u;
      // The resources are there in week 5 only.
      EXPECT_FALSE(Edt().EstSeanceDeCours(k, 6, false, u)) << c.Nom << ", usage " << u;
    }
  }
  EXPECT_FALSE(Edt().EstSeanceDeCours(9999, 5, false, KUsageSeanceCahierDeTextes));
}

// The first half checks the holiday flag of EstSeanceDeCours, the second subtracts cancelled weeks
// from the weeks of the same course.
TEST_F(RequetesEmploiDuTempsTest, JoursFeriesEtSemainesEffectives) {
  const uint32_t T = Professeur(), C = Classe();
  const uint32_t LNormal = CoursA(8);  // Tuesday
  const uint32_t LRemplacement = CreerCours([](TypeCours& c) {
    // Same Tuesday place as the normal course, so both fall on the holiday and the status alone
    // explains their different answers.
    c.Place = 8;
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
  });
  for (uint32_t k : {LNormal, LRemplacement}) {
    Relier(k, G::Professeur, T);
    Relier(k, G::Classe, C);
  }
  // Monday of week 5 plus one day: a holiday lasting just that Tuesday.
  AjouterJourFerie(TDateTime(Lundi(5).Valeur + 1), TDateTime(Lundi(5).Valeur + 1));
  // The third argument decides whether holidays count: the normal course is lost in week 5 with it
  // and kept without it. Week 6 has no holiday, and the replacement course is kept on the holiday
  // itself.
  EXPECT_FALSE(Edt().EstSeanceDeCours(LNormal, 5, true, KUsageSeanceCahierDeTextes));
  EXPECT_TRUE(Edt().EstSeanceDeCours(LNormal, 5, false, KUsageSeanceCahierDeTextes));
  EXPECT_TRUE(Edt().EstSeanceDeCours(LNormal, 6, true, KUsageSeanceCahierDeTextes));
  EXPECT_TRUE(Edt().EstSeanceDeCours(LRemplacement, 5, true, KUsageSeanceCahierDeTextes));

  // A manual cancellation in week 3 next to the holiday in week 5 lets the two sets of causes give
  // different results.
  Annuler(LNormal, cacManuelle, SemainesEssai(3, 3));
  TypeDomaine D;
  // Holiday causes alone remove week 5 and leave week 3 in place, although it is cancelled by
  // hand.
  Edt().DomaineEffectifHorsAnnulations(LNormal, SemainesEssai(1, 10), D, KCausesJoursFeries);
  EXPECT_EQ(D, SemainesEssai(1, 4) + SemainesEssai(6, 10));
  // With all causes both weeks go: 1 to 10 without 3 and 5 leaves 1-2, 4 and 6-10.
  Edt().DomaineEffectifHorsAnnulations(LNormal, SemainesEssai(1, 10), D, KToutesCausesAnnulation);
  EXPECT_EQ(D, SemainesEssai(1, 2) + SemainesEssai(4, 4) + SemainesEssai(6, 10));
  // The course was attached without weeks, which in this base reaches week 40, so weeks 41 to 52
  // give nothing. D still holds the previous result before the call, so an empty set also shows
  // that the call replaces it.
  Edt().DomaineEffectifHorsAnnulations(LNormal, SemainesEssai(41, 52), D, KToutesCausesAnnulation);
  EXPECT_TRUE(D.EstVide());
  Edt().DomaineEffectifHorsAnnulations(9999, SemainesEssai(1, 10), D, KToutesCausesAnnulation);
  EXPECT_TRUE(D.EstVide());
}

// One class gets courses by different routes: directly, through a part, through a group, unplaced,
// as a replacement and as a son. Each query must then pick the right ones and cut their weeks to
// the weeks asked for.
TEST_F(RequetesEmploiDuTempsTest, DomainesCoursDeRessource) {
  const uint32_t C = Classe(), P = Partie(C, Partition(C));
  const uint32_t GC = Groupe({CreerGenreRessourceEtNumero(G::Classe, C)});
  const uint32_t LDeClasse = CreerCours(), LDePartie = CreerCours(), LDuGroupe = CreerCours();
  const uint32_t LAPoser = CreerCours([](TypeCours& c) { c.Etat = TypeEtatCours::APoser; });
  const uint32_t LRemplacement =
      CreerCours([](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementRemplacement; });
  const uint32_t LPere = CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  // A son takes its father's placement state.
  const uint32_t LFils = CreerCours([&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = LPere;
    // Marked unplaced on purpose: the son is still expected in the results because its father is
    // placed, while LAPoser, with the same state but no father, is expected in none.
    c.Etat = TypeEtatCours::APoser;
  });
  Relier(LDeClasse, G::Classe, C, SemainesEssai(1, 20));
  Relier(LDePartie, G::PartieDivision, P);
  Relier(LDuGroupe, G::Groupe, GC);
  Relier(LAPoser, G::Classe, C);
  Relier(LRemplacement, G::Classe, C, SemainesEssai(7, 7));
  Relier(LFils, G::Classe, C, SemainesEssai(30, 52));
  // Week 2 lies inside the weeks 1 to 20 of the class course, so it shows whether a query takes
  // cancellations into account.
  Annuler(LDeClasse, cacManuelle, SemainesEssai(2, 2));

  const TypeDomaine LAnnee = SemainesEssai(1, 52);
  TypeCoursEtDomaines r;
  // Without the parts flag the part's course is absent, and with no cancellation cause week 2
  // stays in 1 to 20. The son is attached for 30 to 52 but ends at 40 with the courses' year. The
  // group's course is not reported for the class.
  Edt().DomainesCoursDeRessource(G::Classe, C, r, false, false, {}, LAnnee, KMasque61);
  EXPECT_EQ(r, (TypeCoursEtDomaines{{LDeClasse, SemainesEssai(1, 20)},
                                    {LRemplacement, SemainesEssai(7, 7)},
                                    {LFils, SemainesEssai(30, 40)}}));
  // Three settings change at once. The parts flag brings in LDePartie, the causes take week 2 out,
  // and the narrower mask drops the replacement although its week 7 is within 1 to 10. The son
  // drops out because it starts in week 30.
  Edt().DomainesCoursDeRessource(G::Classe, C, r, true, false, KToutesCausesAnnulation,
                                 SemainesEssai(1, 10), KStatutsNormalHistorique);
  EXPECT_EQ(r, (TypeCoursEtDomaines{{LDeClasse, SemainesEssai(1, 1) + SemainesEssai(3, 10)},
                                    {LDePartie, SemainesEssai(1, 10)}}));
  // Asked about the group, the query returns the group's own course and not those of the class it
  // contains.
  Edt().DomainesCoursDeRessource(G::Groupe, GC, r, true, false, {}, LAnnee, KMasque61);
  EXPECT_EQ(r, (TypeCoursEtDomaines{{LDuGroupe, SemainesEssai(1, 40)}}));

  std::vector<uint32_t> LCours;
  // The same selection reduced to course numbers. With the parts flag and the wide mask four
  // courses remain, in the order they were created.
  Edt().CoursDeRessourceSurDomaine(G::Classe, C, LCours, true, false, {}, LAnnee, KMasque61);
  EXPECT_EQ(LCours, (std::vector<uint32_t>{LDeClasse, LDePartie, LRemplacement, LFils}));
}

// A course held every other week counts for half its length. Two places of 60 minutes give 120
// every week and 60 in week A; one place of 55 gives 55 every week and 27 in week B or Q, where
// the exact half would be 27.5.
TEST_F(RequetesEmploiDuTempsTest, VolumeDesCoursDeQuinzaine) {
  struct TCas {
    TypeGenrePeriode Periode;
    uint32_t Places;
    int32_t MinutesParPlace;
    int32_t Volume;
  };
  for (const TCas& c :
       {TCas{TypeGenrePeriode::SemaineAB, 2, 60, 120}, TCas{TypeGenrePeriode::SemaineA, 2, 60, 60},
        TCas{TypeGenrePeriode::SemaineB, 1, 55, 27}, TCas{TypeGenrePeriode::SemaineQ, 1, 55, 27},
        TCas{TypeGenrePeriode::SemaineAB, 1, 55, 55}}) {
    // A course's length is given in places, so the length of a place has to be set before the
    // volume means anything.
    DureePlace(c.MinutesParPlace);
    // A new teacher and class on each turn keep the courses of the previous turns out of the new
    // service.
    const uint32_t T = Professeur(), C = Classe();
    const uint32_t k = CreerCours([&](TypeCours& x) {
      x.Periode = c.Periode;
      x.Duree = c.Places;
    });
    Relier(k, G::Professeur, T);
    Relier(k, G::Classe, C);
    TypeDuree v;
    Edt().VolumeHoraireService(Service(C, 0, T), v);
    EXPECT_EQ(Minutes(v), c.Volume)
        << int(c.Periode) << " " << c.Places << " x " << c.MinutesParPlace;
  }
}

// Courses are added in stages and the same service is read again, so each expected volume shows
// which of the new courses count. Places last 60 minutes here: 5 places make 300.
TEST_F(RequetesEmploiDuTempsTest, VolumeSelonServiceEtCours) {
  const uint32_t T1 = Professeur(), T2 = Professeur(), LAutreProf = Professeur();
  const uint32_t C = Classe(), GC = Groupe({CreerGenreRessourceEtNumero(G::Classe, C)});
  const uint32_t LAutreMatiere = AutreMatiere();
  // Zero for the subject keeps the default one, and zero for the public means class C, so a call
  // names just what sets the course apart.
  const auto Cours = [&](uint32_t ADuree, std::initializer_list<uint32_t> AProfs,
                         TypeStatutCours AStatut, uint32_t AMatiere = 0,
                         TypeGenreRessource AGenre = TypeGenreRessource::Classe,
                         uint32_t APublic = 0) {
    const uint32_t k = CreerCours([&](TypeCours& x) {
      x.Duree = ADuree;
      x.StatutCours = AStatut;
      if (AMatiere != 0) x.NumeroMatiere = AMatiere;
      // Distribution is set on all these courses, so it cannot be what separates a counted course
      // from an ignored one.
      x.ModeRepartition = TypeModeRepartition::Simple;
    });
    for (uint32_t t : AProfs) Relier(k, G::Professeur, t);
    Relier(k, AGenre, APublic != 0 ? APublic : C);
    return k;
  };
  const TypeStatutCours N = TypeStatutCours::EnseignementNormal,
                        H = TypeStatutCours::EnseignementHistorique;
  // With no normal course yet, the historical ones are counted: 1 + 4 places, 300 minutes.
  Cours(1, {T1}, H);
  Cours(4, {T1}, H);
  TypeDuree v;
  const uint32_t S = Service(C, 0, T1);
  Edt().VolumeHoraireService(S, v);
  EXPECT_EQ(Minutes(v), 300) << "historical courses only";

  // From here a normal course exists and the historical 300 minutes no longer count. The four
  // courses of 8 places each miss on one point: subject, teacher, a second teacher, or status.
  // Their length would make a wrong inclusion obvious.
  Cours(2, {T1}, N);
  Cours(8, {T1}, N, LAutreMatiere);
  Cours(8, {LAutreProf}, N);
  Cours(8, {T1, LAutreProf}, N);
  Cours(8, {T1}, TypeStatutCours::EnseignementRemplacement);
  // Taught to the group that holds the class, this course goes to the group's service (3 places,
  // 180 minutes) and not to the class's, which stays at 120.
  Cours(3, {T1}, N, 0, G::Groupe, GC);
  Edt().VolumeHoraireService(S, v);
  EXPECT_EQ(Minutes(v), 120) << "the normal course of the subject, the class and the teacher";
  Edt().VolumeHoraireService(Service(0, GC, T1), v);
  EXPECT_EQ(Minutes(v), 180) << "a group's service";

  // A co-teaching service counts the courses of at least two of its
  // teachers; its sub-service's teacher is one of them.
  Cours(5, {T1, T2}, N);
  // The parent must exist before its sub-service, which stores its number; together they supply
  // the two teachers T1 and T2.
  const uint32_t LCo = Service(C, 0, T1, true, LAutreMatiere);
  Service(C, 0, T2, false, LAutreMatiere, true, LCo);
  // Counted: right subject and both teachers, 6 places or 360 minutes. The 5 places above are in
  // the default subject, and the 7 below, like the earlier 8, have T1 alone.
  Cours(6, {T1, T2}, N, LAutreMatiere);
  Cours(7, {T1}, N, LAutreMatiere);
  Edt().VolumeHoraireService(LCo, v);
  EXPECT_EQ(Minutes(v), 360);

  // A service with both a class and a group, a sub-service and an unknown number all yield zero. v
  // still holds 360 from the previous call, so the zero has to be written by the query.
  for (const uint32_t LZero :
       {Service(C, GC, T1), Service(C, 0, T2, false, 0, true, S), uint32_t(9999)}) {
    Edt().VolumeHoraireService(LZero, v);
    EXPECT_EQ(Minutes(v), 0) << LZero;
  }
}

// Covers the default values of a new service, the set of teachers of a service and of its
// sub-services, and the links from a service to its parent.
TEST_F(RequetesEmploiDuTempsTest, ProfesseursDuService) {
  const uint32_t T1 = Professeur(), T2 = Professeur(), T3 = Professeur(), C = Classe();
  const uint32_t GC = Groupe({CreerGenreRessourceEtNumero(G::Classe, C)});
  TypeService LDefaut;
  Base->Services->InitialiserArticle(&LDefaut);
  EXPECT_EQ(LDefaut.GenreService, GS_Matiere);
  EXPECT_EQ(LDefaut.OrdreDansReleve, 0xFFFFFFFFu);
  EXPECT_TRUE(LDefaut.Visible && LDefaut.VisibleDansReleve && LDefaut.AfficherProfResponsable);

  const auto Professeurs = [&](uint32_t AService) {
    TypeEnsembleCardinal r;
    Base->Services->EnsembleProfesseursDuService(AService, r);
    return r.GetItems();
  };
  // A co-taught subject service of T1 with sub-services of T2 and T3.
  const uint32_t LCo = Service(C, 0, T1, true);
  const uint32_t LSous2 = Service(C, 0, T2, false, AutreMatiere(), true, LCo);
  Service(C, 0, T3, false, AutreMatiere(), true, LCo);
  EXPECT_EQ(Professeurs(LCo), (std::vector<uint32_t>{T1, T2, T3}));
  EXPECT_EQ(Professeurs(LSous2), (std::vector<uint32_t>{T1, T2, T3}));
  // Without co-teaching, the sub-services' teachers are not the service's.
  const uint32_t LSeul = Service(0, GC, T1);
  const uint32_t LSousSeul = Service(0, GC, T2, false, AutreMatiere(), true, LSeul);
  EXPECT_EQ(Professeurs(LSeul), (std::vector<uint32_t>{T1}));
  // The relation is one-way without co-teaching: the sub-service adds its own T2 to its parent's
  // T1, while the parent keeps T1 alone.
  EXPECT_EQ(Professeurs(LSousSeul), (std::vector<uint32_t>{T1, T2}));
  // A part service of the group, in class C: its whole-group service and
  // that service's root.
  const uint32_t LPartie = Service(C, GC, T1, false, 0, false, LSeul);
  EXPECT_EQ(Base->Services->GetNumeroServiceEnGroupe(LPartie), LSeul);
  EXPECT_EQ(Base->Services->GetNumeroServiceRacine(LPartie), LSeul);
  EXPECT_EQ(Base->Services->GetNumeroServiceRacine(LSousSeul), LSeul);
  // LSousSeul also names LSeul as its parent but is not listed: sub-services are left out and the
  // part service remains.
  EXPECT_EQ(Base->Services->ListerServicesFils(LSeul), std::vector<uint32_t>{LPartie});
  EXPECT_TRUE(Professeurs(9999).empty());
}

// Builds up one week step by step and asks for the lesson that follows LMardi, starting from week
// 5. Each new course or cancellation changes the expected answer.
TEST_F(RequetesEmploiDuTempsTest, ProchainCoursDeMemeEnseignement) {
  const uint32_t T = Professeur(), T2 = Professeur(), C = Classe(), LAutreClasse = Classe();
  const auto Cours = [&](uint32_t APlace, uint32_t AClasse, uint32_t AMatiere = 0) {
    const uint32_t k = CreerCours([&](TypeCours& x) {
      x.Place = APlace;
      if (AMatiere != 0) x.NumeroMatiere = AMatiere;
    });
    Relier(k, G::Professeur, T);
    Relier(k, G::Classe, AClasse);
    return k;
  };
  const uint32_t LMardi = Cours(8, C);  // Tuesday, first slot
  // Near misses on the same Tuesday: one has another class, the other another subject. Neither is
  // the same teaching, so the next lesson is LMardi itself a week later.
  Cours(9, LAutreClasse);
  Cours(10, C, AutreMatiere());

  int32_t w = 0;
  uint32_t k = 0;
  // A first argument of 0 sets no condition on the teacher. The call returns the date and writes
  // the week and the course number to w and k.
  TDateTime d = Edt().ProchainCours(0, 5, w, k, true, false, LMardi);
  EXPECT_EQ(d.Valeur, DateDePlace(6, 8).Valeur);
  EXPECT_EQ(k, LMardi);
  EXPECT_EQ(w, 6);
  EXPECT_EQ(Edt().DateProchainCours(T, 5, true, false, LMardi).Valeur, DateDePlace(6, 8).Valeur);
  // A zero date means that no lesson was found, here because of the teacher and below because of
  // week 0.
  EXPECT_EQ(Edt().DateProchainCours(T2, 5, true, false, LMardi).Valeur, 0.0) << "not T2's course";
  EXPECT_EQ(Edt().DateProchainCours(0, 0, true, false, LMardi).Valeur, 0.0) << "before the year";

  // A later lesson the same day is taken with the same-day flag only; a
  // lesson on Thursday comes before next Tuesday.
  const uint32_t LMardiSuite = Cours(11, C);
  const uint32_t LJeudi = Cours(24, C);
  d = Edt().ProchainCours(0, 5, w, k, true, true, LMardi);
  EXPECT_EQ(k, LMardiSuite);
  EXPECT_EQ(d.Valeur, DateDePlace(5, 11).Valeur);
  // Without the same-day flag place 11 is passed over, and place 24 on Thursday of week 5 comes
  // before place 8 of week 6.
  d = Edt().ProchainCours(0, 5, w, k, true, false, LMardi);
  EXPECT_EQ(k, LJeudi);
  EXPECT_EQ(w, 5);

  // Cancelled by hand on Thursday of week 5: skipped unless only holidays
  // count; then the next lesson is Tuesday of week 6.
  Annuler(LJeudi, cacManuelle, SemainesEssai(5, 5));
  Edt().ProchainCours(0, 5, w, k, true, false, LMardi);
  EXPECT_EQ(k, LJeudi);
  // The Thursday lesson is now skipped. In week 6 both Tuesday lessons are candidates, and place 8
  // comes before place 11.
  Edt().ProchainCours(0, 5, w, k, false, false, LMardi);
  EXPECT_EQ(k, LMardi);
  EXPECT_EQ(w, 6);

  // Two lessons at the very same place: the lower course number.
  const uint32_t LMercredi1 = Cours(16, C), LMercredi2 = Cours(16, C);
  Edt().ProchainCours(0, 5, w, k, true, false, LMardi);
  EXPECT_EQ(k, LMercredi1);
  // Confirms what the tie case rests on: the course created first has the lower number.
  EXPECT_LT(LMercredi1, LMercredi2);
}

// Compares two publics given as sets of classes, parts and groups. A class and a part of it match
// in both directions, and one of two classes is enough, but the two classes together with a part
// are refused.
TEST_F(RequetesEmploiDuTempsTest, EstMemePublic) {
  const uint32_t C1 = Classe(), C2 = Classe(), P1 = Partie(C1, Partition(C1));
  // Groups 7 and 8 in the table are bare numbers with no row behind them; the comparison needs
  // just the sets.
  const auto Ens = [](std::initializer_list<uint32_t> AClasses,
                      std::initializer_list<uint32_t> AParties,
                      std::initializer_list<uint32_t> AGroupes) {
    TypeEnsemblesRessources r;
    r[G::Classe].Add(AClasses);
    r[G::PartieDivision].Add(AParties);
    r[G::Groupe].Add(AGroupes);
    return r;
  };
  struct TCas {
    const char* Nom;
    TypeEnsemblesRessources S0, S;
    bool Meme;
  };
  const TCas LCas[] = {
      {"no public on either side", Ens({}, {}, {}), Ens({}, {}, {}), true},
      {"one class, a part of it", Ens({C1}, {}, {}), Ens({}, {P1}, {}), true},
      {"one class, another class", Ens({C1}, {}, {}), Ens({C2}, {}, {}), false},
      {"one class, no public", Ens({C1}, {}, {}), Ens({}, {}, {}), false},
      {"two classes, one of them", Ens({C1, C2}, {}, {}), Ens({C2}, {}, {}), true},
      {"a part, its class", Ens({}, {P1}, {}), Ens({C1}, {}, {}), true},
      {"a group, the same group", Ens({}, {}, {7}), Ens({}, {}, {7}), true},
      {"a group, another group", Ens({}, {}, {7}), Ens({}, {}, {8}), false},
      {"two classes, both and a part", Ens({C1, C2}, {}, {}), Ens({C1, C2}, {P1}, {}), false},
  };
  for (const TCas& c : LCas) {
    // The classes touched by the first public are handed over separately. P1 is the one part in
    // the table and belongs to C1, so a public made of P1 gets {C1} here. The set is a copy, which
    // leaves the table row untouched.
    TypeEnsembleCardinal LClasses0 = c.S0[G::Classe];
    if (c.S0[G::PartieDivision].Count() > 0) LClasses0.Add(C1);
    EXPECT_EQ(Edt().EstMemePublic(c.S0, LClasses0, c.S), c.Meme) << c.Nom;
  }
}

}  // namespace requetes_emploi_du_temps_test
}  // namespace tessaron
