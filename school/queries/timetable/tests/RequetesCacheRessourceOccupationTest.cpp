// The resource occupation cache: lookups computed once and kept, deleted
// resources, the kinds each set of informations concerns, the
// invalidations, and what a rollback invalidates at nested levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/tests/BaseCachesOccupationEssai.h"

namespace tessaron {
namespace {

using base_caches_occupation_essai::TEssaiCachesOccupation;
using base_requetes_essai::SemainesEssai;
using G = TypeGenreRessource;
using TInfos = TypeInfosRessourceOccupationCalcule;

// Checks a cache that keeps, for each resource, the set of results already computed. Tests look a
// result up, change the tables, then invalidate or roll back, and read InfosCalculees to see what
// remains. Sources holds the room groups and absences the tests set, and its counters tell a
// stored answer from a new computation. A table change alone leaves a stored result as it is, so
// an invalidation has to come before the next lookup.
TypeGenreRessourceEtNumero RessourceROC(G AGenre, uint32_t ANumero) {
  return CreerGenreRessourceEtNumero(AGenre, ANumero);
}

class RequetesCacheRessourceOccupationTest : public TEssaiCachesOccupation {
 protected:
  TRequetesCacheRessourceOccupation& Cache() const { return *CacheRessources; }
  // Hides the inherited Occupation, the lunch cache, so inside this fixture the name means this
  // function. FValeur is a fraction of a day: one hour is 1/24 and comes back as 1.0.
  double Occupation(G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeDuree d;
    Cache().OccupationRessource(AGenre, ANumero, d, ADomaine);
    return d.FValeur * 24;  // in hours
  }
  // A teacher with two placed one-hour courses (weeks 1-10 and 5-40), a
  // father of three hours and a class council, each of one class.
  void CreerProfesseurCharge() {
    Prof = Professeur();
    K = Classe();
    P = Partie(K);
    const uint32_t a = CoursA(0, 1, TypeEtatCours::Pose, SemainesEssai(1, 10));
    // Left to place, with a duration of 2: it counts in the occupation but not in the placed
    // duration. Weeks 1 to 40 thus give 1 + 2 = 3 hours of occupation, while week 6 has a placed
    // duration of 1.
    const uint32_t b = CoursA(8, 2, TypeEtatCours::APoser, SemainesEssai(5, 40));
    const uint32_t LPere = CreerCours([](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursPere;
      c.Duree = 3;
      c.Etat = TypeEtatCours::Pose;
    });
    const uint32_t LConseil = CreerCours([](TypeCours& c) {
      c.StatutCours = TypeStatutCours::ConseilDeClasse;
      c.Etat = TypeEtatCours::Pose;
    });
    for (uint32_t c : {a, b, LPere, LConseil}) {
      Relier(c, G::Professeur, Prof, Cours().Article(c).DomaineCours);
      Relier(c, G::Classe, K, Cours().Article(c).DomaineCours);
    }
    Relier(a, G::PartieDivision, P);
    A = a;
    B = b;
  }

  uint32_t Prof = 0, K = 0, P = 0, A = 0, B = 0;
};

TEST_F(RequetesCacheRessourceOccupationTest, OccupationKeptPerDomainAndRecomputedForAnother) {
  CreerProfesseurCharge();
  EXPECT_DOUBLE_EQ(Occupation(G::Professeur, Prof, SemainesEssai(1, 40)),
                   3.0);  // father and council left out
  // An unchanged counter after the second lookup shows that it was answered from the store; an
  // equal result alone would not.
  const int32_t LCalculs = Sources.NbDurees;
  EXPECT_DOUBLE_EQ(Occupation(G::Professeur, Prof, SemainesEssai(1, 40)), 3.0);
  EXPECT_EQ(Sources.NbDurees, LCalculs);
  // Only course b's relation meets weeks 20-30.
  EXPECT_DOUBLE_EQ(Occupation(G::Professeur, Prof, SemainesEssai(20, 30)), 2.0);
  EXPECT_GT(Sources.NbDurees, LCalculs);
  // A room sums the rooms linked to it.
  const uint32_t s1 = Salle(), s2 = Salle();
  Relier(A, G::Salle, s2);
  Sources.SallesLiees[s1] = {s2};
  EXPECT_DOUBLE_EQ(Occupation(G::Salle, s1, SemainesEssai(1, 40)), 1.0);
}

// A room sums the rooms of its group: a change of a course of one of them,
// invalidated through the course's resources, reaches the other's sum.
TEST_F(RequetesCacheRessourceOccupationTest, ACourseOfALinkedRoomInvalidatesTheRoomsSum) {
  const uint32_t s1 = Salle(), s2 = Salle(), s3 = Salle();
  Sources.SallesLiees[s1] = {s2};
  Sources.SallesLiees[s2] = {s1};
  const uint32_t c = CoursA(0, 1);
  Relier(c, G::Salle, s2);
  const TypeDomaine W = SemainesEssai(1, 40);
  EXPECT_DOUBLE_EQ(Occupation(G::Salle, s1, W), 1.0);
  // Gives s3 an entry; without it the last check would have nothing to find kept.
  EXPECT_DOUBLE_EQ(Occupation(G::Salle, s3, W), 0.0);
  ChangerCours(c, [](TypeCours& x) { x.Duree = 2; });
  // The course is linked to s2 and not to s1, so the invalidation has to pass on to the rooms
  // whose sums include s2. Otherwise s1 would go on answering 1 hour.
  Cache().InvaliderRessourcesDuCours(c, TInfos{eIROC_Occupation});
  EXPECT_DOUBLE_EQ(Occupation(G::Salle, s1, W), 2.0);
  // A room outside the group keeps its entry.
  EXPECT_TRUE(Cache().InfosCalculees(RessourceROC(G::Salle, s3)).Contient(eIROC_Occupation));
}

TEST_F(RequetesCacheRessourceOccupationTest, PlacedDurationPerWeekOfPlacedCoursesOnly) {
  CreerProfesseurCharge();
  struct TCas {
    int32_t Semaine;
    uint32_t Attendue;
  };
  // Course a ends in week 10 and b is not placed, so week 11 gives 0. Weeks 0, 53 and -1 lie
  // outside the year and answer 0 as well.
  for (const TCas x : {TCas{1, 1}, TCas{10, 1}, TCas{11, 0}, TCas{0, 0}, TCas{53, 0}, TCas{-1, 0}})
    EXPECT_EQ(Cache().DureePlaceeRessource(G::Professeur, Prof, x.Semaine), x.Attendue)
        << x.Semaine;
  EXPECT_EQ(Cache().DureePlaceeRessource(G::Classe, K, 6), 1u);
  Deplacer(B, 8);  // course b placed: two places in weeks 5-40
  EXPECT_EQ(Cache().DureePlaceeRessource(G::Classe, K, 6), 1u);  // kept until invalidated
  // Computed again, week 6 of the class gives 1 for a plus 2 for b. The teacher's value, stored by
  // the loop above, stays at 1.
  Cache().InvaliderRessourcesDuCours(B, {eIROC_DureePlacee});
  EXPECT_EQ(Cache().DureePlaceeRessource(G::Classe, K, 6), 3u);
  EXPECT_EQ(Cache().DureePlaceeRessource(G::Professeur, Prof, 6),
            1u);  // teachers untouched by that set
}

TEST_F(RequetesCacheRessourceOccupationTest, MissingResourcesAnswerZeroAndMakeNoEntry) {
  const uint32_t t = Professeur();
  // An answer of 3, or a raised NbAbsences, would show that the source was asked about a teacher
  // who is gone.
  Sources.DemiJournees[t] = 3;
  Base->Professeurs->Supprimer(t);
  EXPECT_DOUBLE_EQ(Occupation(G::Professeur, t, SemainesEssai(1, 40)), 0.0);
  EXPECT_EQ(Cache().DureePlaceeRessource(G::Professeur, t, 1), 0u);
  EXPECT_EQ(Cache().NbDemiJourneesAbsenceProfesseur(t), 0);
  EXPECT_EQ(Cache().NbDemiJourneesAbsenceProfesseur(0), 0);
  EXPECT_DOUBLE_EQ(Occupation(G::Salle, 999, SemainesEssai(1, 40)), 0.0);
  EXPECT_TRUE(Cache().EstVide());
  EXPECT_EQ(Sources.NbAbsences, 0);
  // An invalidation of a resource never looked up makes no entry either.
  const uint32_t u = Professeur();
  Cache().InvaliderRessource(G::Professeur, u, {});
  Cache().InvaliderSiNonVide(RessourceROC(G::Professeur, u), {});
  EXPECT_TRUE(Cache().EstVide());
  Sources.DemiJournees[u] = 4;
  EXPECT_EQ(Cache().NbDemiJourneesAbsenceProfesseur(u), 4);
  EXPECT_EQ(Cache().NbDemiJourneesAbsenceProfesseur(u), 4);
  EXPECT_EQ(Sources.NbAbsences, 1);
}

TEST_F(RequetesCacheRessourceOccupationTest, KindsConcernedBySets) {
  struct TCas {
    TInfos Infos;
    TypeGenresRessource Genres;
  };
  // The kinds of a set are the union over its members: eIROC_Occupation brings all five,
  // eIROC_DureePlacee classes and parts, the other two teachers. An empty set gives the same kinds
  // as the full one.
  const TypeGenresRessource Tous{G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle};
  const TCas LCas[] = {
      {{}, Tous},
      {KToutesInfosROC, Tous},
      {{eIROC_Occupation}, Tous},
      {{eIROC_Occupation, eIROC_DureePlacee}, Tous},
      {{eIROC_NbDemiJourneesAbsence}, {G::Professeur}},
      {{eIROC_OccupationPonderee, eIROC_NbDemiJourneesAbsence}, {G::Professeur}},
      {{eIROC_DureePlacee, eIROC_OccupationPonderee},
       {G::Professeur, G::Classe, G::PartieDivision}},
      {{eIROC_DureePlacee, eIROC_NbDemiJourneesAbsence},
       {G::Professeur, G::Classe, G::PartieDivision}},
      {{eIROC_DureePlacee}, {G::Classe, G::PartieDivision}},
  };
  for (size_t i = 0; i < std::size(LCas); ++i)
    EXPECT_EQ(TRequetesCacheRessourceOccupation::GenresConcernes(LCas[i].Infos), LCas[i].Genres)
        << i;
}

TEST_F(RequetesCacheRessourceOccupationTest,
       InvalidatingEverythingDropsDeletedResourcesOnlyForEmptyOrFullSets) {
  struct TCas {
    const char* Nom;
    TInfos Infos;
    bool EntreeSupprimeeGardee;
    TInfos ResteVivant;
  };
  // The partial row clears the placed duration of a teacher, which InvaliderRessourcesDuCours with
  // the same set leaves alone: InvaliderToutes does not filter by kind.
  const TCas LCas[] = {
      {"partial", {eIROC_DureePlacee}, true, {eIROC_NbDemiJourneesAbsence}},
      {"empty", {}, false, {}},
      {"full", KToutesInfosROC, false, {}},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    CacheRessources->InvaliderToutes({});
    const uint32_t LVivant = Professeur(), LSupprime = Professeur();
    for (uint32_t t : {LVivant, LSupprime}) {
      Cache().DureePlaceeRessource(G::Professeur, t, 1);
      Cache().NbDemiJourneesAbsenceProfesseur(t);
    }
    Base->Professeurs->Supprimer(LSupprime);
    Cache().InvaliderToutes(x.Infos);
    EXPECT_EQ(Cache().ContientRessource(RessourceROC(G::Professeur, LSupprime)),
              x.EntreeSupprimeeGardee);
    EXPECT_EQ(Cache().InfosCalculees(RessourceROC(G::Professeur, LVivant)), x.ResteVivant);
    // A single invalidation removes a deleted resource's entry whatever the set.
    Cache().InvaliderRessource(G::Professeur, LSupprime, {eIROC_Occupation});
    EXPECT_FALSE(Cache().ContientRessource(RessourceROC(G::Professeur, LSupprime)));
  }
}

TEST_F(RequetesCacheRessourceOccupationTest, RollbackInvalidatesWhatTheLevelComputed) {
  CreerProfesseurCharge();
  struct TCas {
    const char* Nom;
    bool ValiderInterieur;
  };
  for (const TCas x :
       {TCas{"rolled back", false}, TCas{"inner committed, outer rolled back", true}}) {
    SCOPED_TRACE(x.Nom);
    Cache().InvaliderToutes({});
    Cache().DureePlaceeRessource(G::Classe, K, 1);  // computed outside: kept
    Debuter();
    Debuter();
    // Computed at the inner level, so the record of it must be undone there or pass to the outer
    // level on Valider.
    Occupation(G::Professeur, Prof, SemainesEssai(1, 40));
    EXPECT_EQ(Cache().InfosCalculees(RessourceROC(G::Professeur, Prof)), TInfos{eIROC_Occupation});
    if (x.ValiderInterieur) Valider();
    // Closes the inner level in the first case and the outer one in the second, where Valider has
    // already closed the inner.
    Annuler();
    if (!x.ValiderInterieur) {
      EXPECT_TRUE(Cache().InfosCalculees(RessourceROC(G::Professeur, Prof)).EstVide());
      Annuler();
    }
    EXPECT_TRUE(Cache().InfosCalculees(RessourceROC(G::Professeur, Prof)).EstVide());
    EXPECT_EQ(Cache().InfosCalculees(RessourceROC(G::Classe, K)), TInfos{eIROC_DureePlacee});
    // The counter must rise, showing that the 3 hours were worked out again and not left over from
    // the rolled back level.
    const int32_t LCalculs = Sources.NbDurees;
    EXPECT_DOUBLE_EQ(Occupation(G::Professeur, Prof, SemainesEssai(1, 40)), 3.0);
    EXPECT_GT(Sources.NbDurees, LCalculs);
  }
}

}  // namespace
}  // namespace tessaron
