// The lunch-break occupation cache: which relations occupy which lunch
// places, the free services of a class, the head counts with a course left
// out, the recount after changes and rollbacks, and a randomised run of
// placements, lookups, counts and nested transactions checked against caches
// built fresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/tests/BaseCachesOccupationEssai.h"

namespace tessaron {
namespace {

using base_caches_occupation_essai::TEssaiCachesOccupation;
using base_requetes_essai::SemainesEssai;

// Compares one long-lived lunch occupation cache with hand-worked values and with caches built
// fresh from the same tables. Tests write courses and relations, move them with Deplacer or
// ChangerCours, sometimes inside levels opened by Debuter and closed by Valider or Annuler, then
// ask Occupation again. A direct Cours().Modifier goes past the cache, so stored answers stand
// until it is told or emptied. Counts are read as [service][week - 1][day], and a class counts for
// a service when that is its one free service.
TypeGenreRessourceEtNumero RessourceOcc(TypeGenreRessource AGenre, uint32_t ANumero) {
  return CreerGenreRessourceEtNumero(AGenre, ANumero);
}

class RequetesCacheOccupationTest : public TEssaiCachesOccupation {
 protected:
  // Asks the shared cache, so the call also leaves counts stored there, and a later call may be
  // answered from them. An AExclu of 0 leaves no course out.
  TypeEffectifsDemiPension Effectifs(const TypeDomaine& AW, uint32_t AExclu = 0) {
    TypeEffectifsDemiPension n;
    Occupation->EffectifsDemiPension(AW, AExclu, n);
    return n;
  }
  // Uses a cache made for this one call, so nothing stored or marked earlier can influence the
  // reference counts.
  TypeEffectifsDemiPension EffectifsNeufs(const TypeDomaine& AW, uint32_t AExclu = 0) const {
    TPossede<TRequetesCacheOccupation> c = NouveauCache();
    TypeEffectifsDemiPension n;
    c->EffectifsDemiPension(AW, AExclu, n);
    return n;
  }
  // Empty when both counts agree over the weeks of AW.
  static std::string EcartEffectifs(const TypeEffectifsDemiPension& A,
                                    const TypeEffectifsDemiPension& B, const TypeDomaine& AW) {
    // Weeks are numbered from 1 and stored from index 0: week 15 is read at [s][14]. A holds the
    // counts under test, B the expected ones, and the search stops at the first difference.
    for (size_t s = 0; s < A.size(); ++s)
      for (int32_t w : AW.ToDynArray())
        for (size_t d = 0; d < A[s][size_t(w - 1)].size(); ++d)
          if (A[s][size_t(w - 1)][d] != B[s][size_t(w - 1)][d])
            return "service " + std::to_string(s) + " week " + std::to_string(w) + " day " +
                   std::to_string(d) + ": " + std::to_string(A[s][size_t(w - 1)][d]) +
                   " instead of " + std::to_string(B[s][size_t(w - 1)][d]);
    return {};
  }

  const TypeDomaine Annee = SemainesEssai(1, 40);
};

// The first count comes before the level opens, so the cache already holds stored counts when the
// placement changes them. A count kept from inside the level would still give 1 for service 0
// after Annuler.
TEST_F(RequetesCacheOccupationTest, CountAfterRollbackForgetsThePlacementCountedInside) {
  const uint32_t k = Classe();
  const uint32_t c = CoursA(0, 1, TypeEtatCours::APoser);
  Relier(c, TypeGenreRessource::Classe, k);
  const TypeEffectifsDemiPension LAvant = Effectifs(Annee);
  EXPECT_EQ(LAvant[0][0][0], 0);  // both services free: neither counts

  Debuter();
  // Slot 4 belongs to service 1, so the class keeps service 0 as its single free service and the
  // count goes from 0 to 1.
  Deplacer(c, PlaceDejeuner(0, 4));
  const TypeEffectifsDemiPension LDedans = Effectifs(Annee);
  EXPECT_EQ(LDedans[0][0][0], 1);  // service 0 alone is free on Monday
  EXPECT_EQ(LDedans[0][0][1], 0);
  Annuler();

  EXPECT_EQ(EcartEffectifs(Effectifs(Annee), LAvant, Annee), "");
  EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");
}

// The break covers slots 3 and 4, slot 5 being already outside: a course of duration 3 at slot 2
// lies on 2, 3 and 4 and must show at 3 and 4. The rows with no slots each vary one thing: the
// position, the kind of resource, the state, the parentage or the status.
TEST_F(RequetesCacheOccupationTest, OnlyPlacedNormalCoursesOfClassesOccupyTheLunchPlaces) {
  struct TCas {
    const char* Nom;
    TypeGenreRessource Genre;
    TypeEtatCours Etat;
    TypeParenteCours Parente;
    TypeStatutCours Statut;
    uint32_t Slot, Duree;
    TypeDomaine DomaineRelation;
    std::vector<uint32_t> Slots;  // the lunch slots occupied on Tuesday
    TypeDomaine Semaines;         // over these weeks
  };
  using G = TypeGenreRessource;
  using E = TypeEtatCours;
  const auto N = TypeParenteCours::CoursSimple;
  const auto Normal = TypeStatutCours::EnseignementNormal;
  // Lookups span 52 weeks, yet the plain rows expect weeks 1 to 40, so the answer must not widen
  // to the weeks of the query or of the relation.
  const TypeDomaine Tout = SemainesEssai(1, 52);
  const TCas LCas[] = {
      {"three places from one before the break",
       G::Classe,
       E::Pose,
       N,
       Normal,
       2,
       3,
       Tout,
       {3, 4},
       Annee},
      {"imposed, running past the break", G::Classe, E::Impose, N, Normal, 4, 3, Tout, {4}, Annee},
      {"class part", G::PartieDivision, E::Pose, N, Normal, 3, 1, Tout, {3}, Annee},
      {"relation weeks",
       G::Classe,
       E::Pose,
       N,
       Normal,
       3,
       2,
       SemainesEssai(5, 10),
       {3, 4},
       SemainesEssai(5, 10)},
      {"ends before the break", G::Classe, E::Pose, N, Normal, 1, 2, Tout, {}, {}},
      {"starts at the break's end", G::Classe, E::Pose, N, Normal, 5, 2, Tout, {}, {}},
      {"teacher", G::Professeur, E::Pose, N, Normal, 3, 2, Tout, {}, {}},
      {"room", G::Salle, E::Pose, N, Normal, 3, 2, Tout, {}, {}},
      {"to place", G::Classe, E::APoser, N, Normal, 3, 2, Tout, {}, {}},
      {"failed", G::Classe, E::EnEchec, N, Normal, 3, 2, Tout, {}, {}},
      {"father", G::Classe, E::Pose, TypeParenteCours::CoursPere, Normal, 3, 2, Tout, {}, {}},
      {"class council",
       G::Classe,
       E::Pose,
       N,
       TypeStatutCours::ConseilDeClasse,
       3,
       2,
       Tout,
       {},
       {}},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    uint32_t r = 0;
    switch (x.Genre) {
      case G::Classe:
        r = Classe();
        break;
      case G::PartieDivision:
        r = Partie(Classe());
        break;
      case G::Professeur:
        r = Professeur();
        break;
      default:
        r = Salle();
        break;
    }
    const uint32_t c = CreerCours([&](TypeCours& v) {
      v.Place = PlaceDejeuner(1, x.Slot);
      v.Duree = x.Duree;
      v.Etat = x.Etat;
      v.Parente = x.Parente;
      v.StatutCours = x.Statut;
    });
    Relier(c, x.Genre, r, x.DomaineRelation);
    // The cache still holds what the previous row's lookups filled; emptying it makes this row
    // read the course and relation just written.
    Occupation->Invalider();
    // Walks the whole day: in the first row the course covers slot 2, which must still answer
    // empty because it is no lunch place.
    for (uint32_t s = 0; s < Grille().GetPlacesParJour(); ++s) {
      const bool LOccupe = std::find(x.Slots.begin(), x.Slots.end(), s) != x.Slots.end();
      const TypeDomaine LAttendu = LOccupe ? x.Semaines : TypeDomaine();
      EXPECT_EQ(Occupation->OccupationRessourceAPlace(PlaceDejeuner(1, s), RessourceOcc(x.Genre, r),
                                                      Tout),
                LAttendu)
          << "slot " << s;
      EXPECT_TRUE(
          Occupation->OccupationRessourceAPlace(PlaceDejeuner(0, s), RessourceOcc(x.Genre, r), Tout)
              .EstVide());
    }
  }
}

// The class and its part are taken together. Slot 3 is busy in weeks 1 to 10 and slot 4 in weeks 5
// to 20, so weeks 1 to 4 leave service 1, weeks 5 to 10 nothing, weeks 11 to 20 service 0, and
// later weeks both.
TEST_F(RequetesCacheOccupationTest, FreeServicesOfAClassAndItsParts) {
  const uint32_t k = Classe();
  const uint32_t p = Partie(k);
  Relier(CoursA(PlaceDejeuner(0, 3), 1, TypeEtatCours::Pose, SemainesEssai(1, 10)),
         TypeGenreRessource::Classe, k);
  Relier(CoursA(PlaceDejeuner(0, 4), 1, TypeEtatCours::Pose, SemainesEssai(5, 20)),
         TypeGenreRessource::PartieDivision, p);
  // The empty class, busy at service 0's place, would count in service 1.
  const uint32_t LVide = Base->Classes->NumeroClasseVide();
  Relier(CoursA(PlaceDejeuner(0, 3), 1), TypeGenreRessource::Classe, LVide);

  const TypeServicesLibres LLibres =
      Occupation->ServicesLibresDeClasse({RessourceOcc(TypeGenreRessource::Classe, k),
                                          RessourceOcc(TypeGenreRessource::PartieDivision, p)},
                                         0, Annee);
  EXPECT_EQ(LLibres[0], SemainesEssai(11, 20));  // weeks 5-10 none free, 21-40 both free
  EXPECT_EQ(LLibres[1], SemainesEssai(1, 4));
  EXPECT_TRUE(LLibres[2].EstVide());
  EXPECT_TRUE(LLibres[3].EstVide());

  const TypeEffectifsDemiPension n = Effectifs(Annee);
  // The counts must follow the domains above week by week. Weeks 5 to 40, where service 1 expects
  // 0, are the ones that would show the empty class being counted.
  for (int32_t w = 1; w <= 40; ++w) {
    EXPECT_EQ(n[0][size_t(w - 1)][0], w >= 11 && w <= 20 ? 1 : 0) << w;
    EXPECT_EQ(n[1][size_t(w - 1)][0], w <= 4 ? 1 : 0) << w;
    EXPECT_EQ(n[0][size_t(w - 1)][1] + n[1][size_t(w - 1)][1], 0) << w;
  }
}

// One cache answers four counts in a row. A course left out must be put back before the next
// count, or that count would start from a cache short of it; the last row repeats the first to
// show this.
TEST_F(RequetesCacheOccupationTest, ExcludedCourseLeftOutOfTheCountAndPutBack) {
  const uint32_t k = Classe();
  const uint32_t c = CoursA(PlaceDejeuner(0, 4), 1);
  Relier(c, TypeGenreRessource::Classe, k);
  const uint32_t LPere = CoursA(PlaceDejeuner(1, 3), 1);
  {
    TypeCours v = Cours().Article(LPere);
    v.Parente = TypeParenteCours::CoursPere;
    Cours().Modifier(LPere, v);
  }
  // The son is linked to the class, the father is not, and the place occupied is the father's,
  // Tuesday slot 3. Excluding the father's number must therefore reach the son.
  const uint32_t LFils = CreerFils(LPere, TypeGenrePeriode::SemaineAB);
  ChangerCours(LFils, [](TypeCours& v) { v.Etat = TypeEtatCours::Pose; });
  Relier(LFils, TypeGenreRessource::Classe, k);

  struct TCas {
    const char* Nom;
    uint32_t Exclu;
    int32_t Lundi, Mardi;  // service 0 on Monday, service 1 on Tuesday
  };
  // Monday has slot 4 busy, giving service 0; Tuesday has slot 3 busy, giving service 1. Leaving a
  // course out frees its slot, so both services are free and the count falls to 0.
  const TCas LCas[] = {{"none", 0, 1, 1},
                       {"simple course", c, 0, 1},
                       {"father", LPere, 1, 0},
                       {"none again", 0, 1, 1}};
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    const TypeEffectifsDemiPension n = Effectifs(Annee, x.Exclu);
    EXPECT_EQ(n[0][0][0], x.Lundi);
    EXPECT_EQ(n[1][0][1], x.Mardi);
    EXPECT_EQ(EcartEffectifs(n, EffectifsNeufs(Annee, x.Exclu), Annee), "");
    EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");  // the excluded course is back
  }
}

// A son whose father is missing (a damaged base) has no place in the week:
// every path of the cache leaves it out instead of raising, as a cache built
// fresh does, and the other courses are counted.
TEST_F(RequetesCacheOccupationTest, SonWithoutFatherOccupiesNothingAndRaisesNowhere) {
  const uint32_t k = Classe();
  const TypeGenreRessourceEtNumero r = RessourceOcc(TypeGenreRessource::Classe, k);
  const uint32_t c = CoursA(PlaceDejeuner(0, 3), 1);
  Relier(c, TypeGenreRessource::Classe, k);
  const uint32_t LPere = CoursA(PlaceDejeuner(1, 3), 1);
  {
    TypeCours v = Cours().Article(LPere);
    v.Parente = TypeParenteCours::CoursPere;
    Cours().Modifier(LPere, v);
  }
  const uint32_t LFils = CreerFils(LPere, TypeGenrePeriode::SemaineAB);
  ChangerCours(LFils, [](TypeCours& v) { v.Etat = TypeEtatCours::Pose; });
  Relier(LFils, TypeGenreRessource::Classe, k);
  {
    // As a son read from a file without its father relation: no father.
    TypeCours v = Cours().Article(LFils);
    // The son stays placed and linked to the class, so the missing father is the one thing that
    // takes its place away.
    v.NumeroCoursPere = 0;
    ASSERT_TRUE(Cours().Modifier(LFils, v));
  }

  TypeDomaine LOccupe;
  // As the first lookup, this fills the cache with the fatherless son already in the tables; the
  // course on Monday must still be found.
  ASSERT_NO_THROW(LOccupe = Occupation->OccupationRessourceAPlace(PlaceDejeuner(0, 3), r, Annee));
  EXPECT_EQ(LOccupe, Annee);
  EXPECT_TRUE(Occupation->OccupationRessourceAPlace(PlaceDejeuner(1, 3), r, Annee).EstVide());
  // Exercises the single-course changes apart from the full computation. They need the cache
  // filled by the lookup above, since an unfilled one ignores them.
  ASSERT_NO_THROW(Occupation->EnleverCours(LFils, Annee));
  ASSERT_NO_THROW(Occupation->AjouterCours(LFils, Annee));
  TypeEffectifsDemiPension n;
  ASSERT_NO_THROW(n = Effectifs(Annee, LFils));  // the son left out, then put back
  EXPECT_EQ(EcartEffectifs(n, EffectifsNeufs(Annee, LFils), Annee), "");
  ASSERT_NO_THROW(n = Effectifs(Annee));
  EXPECT_EQ(EcartEffectifs(n, EffectifsNeufs(Annee), Annee), "");
  EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");
}

// Course a covers slots 3 and 4 in weeks 1 to 20, course b slot 4 in weeks 10 to 30. Both hold
// slot 4 in weeks 10 to 20, so taking a away cannot simply clear its weeks.
TEST_F(RequetesCacheOccupationTest, RemovingOneOfTwoConflictingCoursesKeepsTheOther) {
  const uint32_t k = Classe();
  const TypeGenreRessourceEtNumero r = RessourceOcc(TypeGenreRessource::Classe, k);
  const uint32_t a = CoursA(PlaceDejeuner(0, 3), 2, TypeEtatCours::Pose, SemainesEssai(1, 20));
  const uint32_t b = CoursA(PlaceDejeuner(0, 4), 1, TypeEtatCours::Impose, SemainesEssai(10, 30));
  Relier(a, TypeGenreRessource::Classe, k);
  Relier(b, TypeGenreRessource::Classe, k);
  EXPECT_EQ(Occupation->OccupationRessourceAPlace(PlaceDejeuner(0, 4), r, Annee),
            SemainesEssai(1, 30));
  // Left out of a count, a is not free where b is.
  const TypeEffectifsDemiPension n = Effectifs(Annee, a);
  EXPECT_EQ(n[1][0][0], 0);   // week 1: both free
  EXPECT_EQ(n[0][14][0], 1);  // week 15: service 0 alone
  EXPECT_EQ(EcartEffectifs(n, EffectifsNeufs(Annee, a), Annee), "");
  // Subtracting a's weeks from the 1 to 30 found above would leave 21 to 30; the expected 10 to 30
  // shows that b's weeks survive.
  Deplacer(a, PlaceDejeuner(1, 3));
  EXPECT_EQ(Occupation->OccupationRessourceAPlace(PlaceDejeuner(0, 4), r, Annee),
            SemainesEssai(10, 30));
  EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");
}

// It is the marking of days and weeks, not a change in the table, that has counts redone. The
// first count must precede the silent change, because it is what gets stored.
TEST_F(RequetesCacheOccupationTest, StoredCountsAnsweredUntilSomethingIsMarked) {
  const uint32_t k = Classe();
  const uint32_t c = CoursA(PlaceDejeuner(2, 4), 1);
  Relier(c, TypeGenreRessource::Classe, k);
  EXPECT_EQ(Effectifs(Annee)[0][0][2], 1);
  // A change the cache is not told of leaves the stored counts.
  TypeCours v = Cours().Article(c);
  v.Etat = TypeEtatCours::APoser;
  Cours().Modifier(c, v);
  EXPECT_EQ(Effectifs(Annee)[0][0][2], 1);
  // Told of it, the course's day and weeks are recounted.
  Occupation->EnleverCours(c, SemainesEssai(1, 52));
  v.Etat = TypeEtatCours::Pose;
  Cours().Modifier(c, v);
  Deplacer(c, PlaceDejeuner(3, 4), TypeEtatCours::Pose);
  const TypeEffectifsDemiPension n = Effectifs(Annee);
  EXPECT_EQ(n[0][0][2], 0);
  EXPECT_EQ(n[0][0][3], 1);
  EXPECT_EQ(EcartEffectifs(n, EffectifsNeufs(Annee), Annee), "");
  // Weeks never asked for are counted when asked.
  EXPECT_EQ(EcartEffectifs(Effectifs(SemainesEssai(1, 52)), EffectifsNeufs(SemainesEssai(1, 52)),
                           SemainesEssai(1, 52)),
            "");
}

// If the cache recorded this one course and took its weeks as computed, later lookups would miss
// the other courses of those weeks. Hence both calls must leave it empty and declare nothing to
// the open level.
TEST_F(RequetesCacheOccupationTest, ChangesOnAnUnfilledCacheAreIgnored) {
  const uint32_t k = Classe();
  const uint32_t c = CoursA(PlaceDejeuner(0, 3), 1);
  Relier(c, TypeGenreRessource::Classe, k);
  Debuter();
  Occupation->AjouterCours(c, Annee);
  Occupation->EnleverCours(c, Annee);
  EXPECT_FALSE(Occupation->EstRempli());
  EXPECT_TRUE(Occupation->DomaineCalcule().EstVide());
  EXPECT_TRUE(InfosCourantes().DomaineModifie().EstVide());
  // The first lookup fills the weeks asked for and declares them.
  EXPECT_EQ(
      Occupation->OccupationRessourceAPlace(
          PlaceDejeuner(0, 3), RessourceOcc(TypeGenreRessource::Classe, k), SemainesEssai(1, 10)),
      SemainesEssai(1, 10));
  EXPECT_EQ(InfosCourantes().DomaineModifie(), SemainesEssai(1, 10));
  // Weeks 1 to 10 were computed inside the level, so its rollback drops them.
  Annuler();
  EXPECT_TRUE(Occupation->DomaineCalcule().EstVide());
}

// Both cases empty the cache, but at different levels. An inner rollback does it while the outer
// level is still open; an inner commit hands the modified weeks to the outer level, whose rollback
// must then drop them.
TEST_F(RequetesCacheOccupationTest, RollbackRefillsWhatTheLevelTouched) {
  const uint32_t k = Classe();
  const uint32_t c = CoursA(PlaceDejeuner(0, 3), 1, TypeEtatCours::Pose, SemainesEssai(1, 10));
  Relier(c, TypeGenreRessource::Classe, k);
  struct TCas {
    const char* Nom;
    bool ValiderInterieur;
  };
  for (const TCas x :
       {TCas{"inner level rolled back", false}, TCas{"inner committed, outer rolled back", true}}) {
    SCOPED_TRACE(x.Nom);
    Occupation->Calculer(Annee);
    Debuter();
    Debuter();
    ChangerCours(c, [](TypeCours& v) {
      // Day 3, slot 4 with 8 places a day, which is place 28. The weeks shrink as well, from 1 to
      // 10 down to 3 to 6, so the old place must be cleared in weeks the new one does not cover.
      v.Place = 3 * 8 + 4;
      v.DomaineCours = SemainesEssai(3, 6);
    });
    EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");
    if (x.ValiderInterieur) {
      Valider();
      // After Valider the current level is the outer one, and it has taken over weeks 1 to 52,
      // well beyond the course's own.
      EXPECT_EQ(InfosCourantes().DomaineModifie(), SemainesEssai(1, 52));
    } else {
      Annuler();
    }
    if (x.ValiderInterieur) Annuler();
    // Weeks 1 to 40 were computed before either level, yet they go too: the change touched them,
    // so after the rollback they may no longer match the tables.
    EXPECT_EQ(Occupation->DomaineCalcule(), TypeDomaine());
    EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");
    if (!x.ValiderInterieur) Annuler();
  }
}

// Uses the last day index, 6, then a place one day past it. Placing a course there and leaving it
// out of a count must neither raise nor alter Sunday's count.
TEST_F(RequetesCacheOccupationTest, SevenDayWeekWithACourseBeyondItsLastDay) {
  DefinirGrille({true, true, true, true, true, true, true}, 8);
  Grille().SetDebutDemiPension(3);
  Grille().SetFinDemiPension(5);
  // Service 0 gets slot 3 and service 1 slot 4. A service 2 would begin at slot 5, where the break
  // ends, so the first two alone are active.
  for (int32_t s = 0; s < KNbServicesDemiPension; ++s) {
    Grille().SetDebutServiceDemiPension(s, 3 + uint32_t(s));
    Grille().SetFinServiceDemiPension(s, 4 + uint32_t(s));
    Grille().SetServiceDemiPensionActif(s, s < 2);
  }
  // Replaced once the grid is redefined, so the shared cache is made with seven days and holds
  // nothing from the earlier grid.
  Occupation = NouveauCache();
  const uint32_t k = Classe();
  const uint32_t LDimanche = CoursA(PlaceDejeuner(6, 4), 1);
  Relier(LDimanche, TypeGenreRessource::Classe, k);
  // Rank 7: past the week, as an unplaced course may stand.
  const uint32_t LHors = CoursA(PlaceDejeuner(7, 3), 1, TypeEtatCours::APoser);
  Relier(LHors, TypeGenreRessource::Classe, k);
  EXPECT_EQ(Effectifs(Annee)[0][0][6], 1);
  Deplacer(LHors, PlaceDejeuner(7, 3), TypeEtatCours::Pose);
  const TypeEffectifsDemiPension n = Effectifs(Annee, LHors);
  EXPECT_EQ(n[0][0][6], 1);
  EXPECT_EQ(EcartEffectifs(n, EffectifsNeufs(Annee, LHors), Annee), "");
  EXPECT_EQ(EcartAvecCacheNeuf(*Occupation, Annee), "");
}

// Placements and removals wrapped as the course services do, lookups, head
// counts, refills, resets and nested levels, each step checked against
// caches built fresh over the tables (both occupation caches).
TEST_F(RequetesCacheOccupationTest, RandomisedRunAnswersAsFreshCaches) {
  // The fixed seed lets the same build reach a failing step again. Adding or moving a draw changes
  // what is drawn after it.
  std::mt19937 LAlea(57106);
  const auto Tirer = [&](uint32_t AMax) { return uint32_t(LAlea() % AMax); };
  std::vector<uint32_t> LClasses;
  TGenreRessourceEtNumeroDynArray LRessources;
  for (int i = 0; i < 4; ++i) {
    LClasses.push_back(Classe());
    LRessources.push_back(RessourceOcc(TypeGenreRessource::Classe, LClasses.back()));
    const uint32_t p = Partie(LClasses.back());
    LRessources.push_back(RessourceOcc(TypeGenreRessource::PartieDivision, p));
  }
  std::vector<uint32_t> LCours;
  for (int i = 0; i < 10; ++i) {
    // Slots 2 to 5 with durations 1 to 3 give courses that miss the break, enter it or cover it:
    // from slot 2, duration 1 misses it and duration 3 fills both lunch slots.
    LCours.push_back(CoursA(PlaceDejeuner(Tirer(5), 2 + Tirer(4)), 1 + Tirer(3)));
    const TypeGenreRessourceEtNumero& r = LRessources[Tirer(uint32_t(LRessources.size()))];
    Relier(LCours.back(), r.Genre, r.Numero, SemainesEssai(1 + Tirer(10), 30 + Tirer(22)));
  }
  // The ranges overlap, so a step can ask for weeks of which a part is already computed.
  const TypeDomaine LDomaines[] = {SemainesEssai(1, 40), SemainesEssai(1, 20),
                                   SemainesEssai(15, 52), SemainesEssai(1, 52)};
  const TypeEtatCours LEtats[] = {TypeEtatCours::Pose, TypeEtatCours::Impose, TypeEtatCours::APoser,
                                  TypeEtatCours::EnEchec};

  for (int LPas = 0; LPas < 3000; ++LPas) {
    SCOPED_TRACE("step " + std::to_string(LPas));
    const TypeDomaine& W = LDomaines[Tirer(4)];
    // Three values in ten change a course. The last one resets both caches one time in four, about
    // once in forty steps, which leaves them time to gather stored answers between resets.
    switch (Tirer(10)) {
      case 0:
      case 1:
      case 2: {
        const uint32_t c = LCours[Tirer(uint32_t(LCours.size()))];
        ChangerCours(c, [&](TypeCours& v) {
          v.Place = PlaceDejeuner(Tirer(5), 1 + Tirer(6));
          v.Duree = 1 + Tirer(3);
          v.Etat = LEtats[Tirer(4)];
          v.DomaineCours = SemainesEssai(1 + Tirer(20), 21 + Tirer(31));
        });
        // ChangerCours keeps the lunch cache informed, but the resource cache has to be
        // invalidated here. The empty set stands for all the informations.
        CacheRessources->InvaliderRessourcesDuCours(c, {});
        break;
      }
      case 3: {
        const uint32_t p = PlaceDejeuner(Tirer(5), 3 + Tirer(2));
        const TypeGenreRessourceEtNumero& r = LRessources[Tirer(uint32_t(LRessources.size()))];
        TPossede<TRequetesCacheOccupation> LNeuf = NouveauCache();
        ASSERT_EQ(Occupation->OccupationRessourceAPlace(p, r, W),
                  LNeuf->OccupationRessourceAPlace(p, r, W));
        // The resource occupation cache as well.
        TPossede<TRequetesCacheRessourceOccupation> LNeufR = NouveauCacheRessources();
        TypeDuree a, b;
        CacheRessources->OccupationRessource(r.Genre, r.Numero, a, W);
        LNeufR->OccupationRessource(r.Genre, r.Numero, b, W);
        ASSERT_EQ(a.FValeur, b.FValeur);
        const int32_t w = int32_t(1 + Tirer(52));
        ASSERT_EQ(CacheRessources->DureePlaceeRessource(r.Genre, r.Numero, w),
                  LNeufR->DureePlaceeRessource(r.Genre, r.Numero, w));
        break;
      }
      case 4: {
        const uint32_t LExclu = Tirer(3) == 0 ? 0 : LCours[Tirer(uint32_t(LCours.size()))];
        ASSERT_EQ(EcartEffectifs(Effectifs(W, LExclu), EffectifsNeufs(W, LExclu), W), "");
        break;
      }
      case 5:
        // This case and the next two keep the depth between 0 and 4, as a commit or a rollback
        // needs an open level to close.
        if (NbNiveaux() < 4) Debuter();
        break;
      case 6:
        if (NbNiveaux() > 0) Valider();
        break;
      case 7:
        if (NbNiveaux() > 0) Annuler();
        break;
      case 8:
        Occupation->Calculer(W);
        break;
      default:
        if (Tirer(4) == 0) {
          Occupation->Invalider();
          CacheRessources->InvaliderToutes({});
        }
        break;
    }
    // Checked after every step, so a difference is reported close to the step that caused it;
    // ASSERT ends the test there.
    ASSERT_EQ(EcartAvecCacheNeuf(*Occupation, W), "");
  }
}

}  // namespace
}  // namespace tessaron
