// The complex-course service over a small base: lessons generated as son
// courses with their resources and final groups, the root placed again or
// only split, partitions and parts created in the same call, automatic
// partitions, the final group of a lesson, and every refusal leaving the
// base, the locked weeks and the compaction lock as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/InfosCorvalis.h"
#include "school/base/NommageParties.h"
#include "school/courses/tests/BaseCoursComplexeEssai.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"

namespace tessaron {
namespace essai_cours_complexe_service {
namespace {

using essai_cours_complexe::TBaseCoursComplexeEssai;

// The arguments of one CreerSeancesCours, with what it gave back.
struct TAppel {
  uint32_t Racine = 0;
  // The default spans the same weeks 1 to 40 that a root holds in these tests, so a call that
  // leaves it alone covers the whole root and nothing has to be split off.
  TypeDomaine Domaine = SemainesDe(1, 40);
  TypeModeRepartitionCours Mode = rModeRepartitionStd;
  std::vector<TypeInfoPartition> Partitions;
  std::vector<TypeInfoPartie> PartiesMat, PartiesSaufMat;
  TypeRecNumerosRessourcesParGenre Ress;
  std::vector<TypePrecisionProf> Profs;
  std::vector<TypePrecisionGroupe> Groupes;
  std::vector<uint32_t> GroupesSeances, Fils;
  // Receives the number of the course that keeps the root's remaining weeks when Domaine covers
  // only part of them. It stays 0 when the call changes nothing or is refused.
  uint32_t Frac = 0;
};

class CoursComplexe : public ::testing::Test, public TBaseCoursComplexeEssai {
 protected:
  // Every field is handed over in the order the service expects. GroupesSeances, Fils and Frac
  // come back filled in the same TAppel, so a test reads its results there after the call. The
  // return value tells whether a distribution was made, while a refusal arrives as an exception.
  bool Generer(TAppel& a) {
    return Complexe->CreerSeancesCours({}, a.Racine, a.Domaine, a.Mode, a.Partitions, a.PartiesMat,
                                       a.PartiesSaufMat, a.Ress, a.Profs, a.Groupes,
                                       a.GroupesSeances, a.Fils, a.Frac);
  }
  // The message raised, empty when none.
  std::string Refus(TAppel& a) {
    try {
      // The boolean is dropped here, so an empty text means only that nothing was raised. A call
      // that returns false without raising, as the mode rModeRepartitionQuelconque does, also
      // gives an empty text.
      Generer(a);
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return {};
  }
  // N teacher precisions, each with its own teacher.
  std::vector<TypePrecisionProf> Profs(int32_t N) {
    std::vector<TypePrecisionProf> r;
    for (int32_t i = 0; i < N; ++i) r.push_back({Prof(), 0, 0, 0, {}});
    return r;
  }
  // N group precisions, group i taking the pupil resource i when there is one.
  static std::vector<TypePrecisionGroupe> Groupes(int32_t N, int32_t ANbRess = 0) {
    std::vector<TypePrecisionGroupe> r(static_cast<size_t>(N));
    // In a pair of LstEleves, true points into the resources of the call (Ress) and false into the
    // parts it creates; the number is a zero-based index. Both bounds apply: Groupes(2, 1) gives
    // the first group {true, 0} and leaves the second without pupils, and Groupes(3) leaves all
    // three empty.
    for (int32_t i = 0; i < N && i < ANbRess; ++i) r[size_t(i)].LstEleves = {{true, i}};
    return r;
  }
  // The resources of the course of a kind.
  std::vector<uint32_t> RessourcesDe(uint32_t ACours, TypeGenreRessource AGenre) {
    std::vector<uint32_t> r;
    for (uint32_t x :
         Base->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(ACours, AGenre))
      r.push_back(Base->XiRelationCoursRessource()->Article(x).NumeroRessource);
    // Sorting frees the comparisons from the order in which the relations are listed, so an
    // expected list of several numbers has to be written in ascending order.
    std::sort(r.begin(), r.end());
    return r;
  }
  TypeDomaine VerrouSemaines() {
    return Base->ParametresConfiguration()->GetDomaineVerrouSemaines();
  }
};

// This mode is neither a success nor a refusal: the service returns false, raises nothing, and
// must not touch the base or call another service on the way.
TEST_F(CoursComplexe, QuelconqueNeChangeRien) {
  TAppel a;
  a.Racine = Racine(2);
  a.Mode = rModeRepartitionQuelconque;
  a.Profs = Profs(2);
  a.Groupes = Groupes(2);
  // The counts are taken after the root and the teachers exist, and the journal is emptied just
  // before the call, so that only what Generer itself does can show up in the checks.
  const auto LAvant = Comptes();
  Journal.Appels.clear();
  EXPECT_FALSE(Generer(a));
  EXPECT_EQ(Comptes(), LAvant);
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_TRUE(a.Fils.empty());
  EXPECT_EQ(a.Frac, 0u);
}

// Three places shared between two groups do not divide evenly. Each slice gets 3 / 2 = 1 place and
// the last one takes the remainder, hence a son at place 0 lasting 1 and another at place 1
// lasting 2.
TEST_F(CoursComplexe, AlternanceUnProfDureeTrois) {
  const uint32_t k1 = Classe(), k2 = Classe();
  TAppel a;
  a.Racine = Racine(3);
  a.Mode = rModeRepartitionAlternance;
  a.Ress.NumerosClasse = {k1, k2};
  a.Profs = Profs(1);
  a.Groupes = Groupes(2, 2);
  ASSERT_TRUE(Generer(a));
  ASSERT_EQ(a.Fils.size(), 2u);
  EXPECT_EQ(Lire(a.Fils[0]).Place, 0u);
  EXPECT_EQ(Lire(a.Fils[0]).Duree, 1u);
  EXPECT_EQ(Lire(a.Fils[1]).Place, 1u);
  EXPECT_EQ(Lire(a.Fils[1]).Duree, 2u);
  EXPECT_EQ(Lire(a.Racine).Parente, TypeParenteCours::CoursPere);
  EXPECT_EQ(Lire(a.Racine).ModeRepartitionReel, TypeModeRepartition::Alterne);
  // One class each: the class serves, no group is needed.
  EXPECT_EQ(RessourcesDe(a.Fils[0], TypeGenreRessource::Classe), std::vector<uint32_t>{k1});
  EXPECT_EQ(RessourcesDe(a.Fils[1], TypeGenreRessource::Classe), std::vector<uint32_t>{k2});
  // A zero stands for a lesson without a final group; the list still has one entry per lesson, so
  // its positions keep matching those of Fils.
  EXPECT_EQ(a.GroupesSeances, (std::vector<uint32_t>{0, 0}));
}

// Three teachers times three slices give nine sons. Seven places cut in three give slices of 2, 2
// and 3, the last again taking the remainder, so they start at places 0, 2 and 4.
TEST_F(CoursComplexe, AlternanceTroisProfsTroisGroupesSurSept) {
  const std::vector<uint32_t> k = {Classe(), Classe(), Classe()};
  TAppel a;
  a.Racine = Racine(7);
  a.Mode = rModeRepartitionAlternance;
  a.Ress.NumerosClasse = k;
  a.Profs = Profs(3);
  a.Groupes = Groupes(3, 3);
  ASSERT_TRUE(Generer(a));
  ASSERT_EQ(a.Fils.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    // Sons come out teacher by teacher, then slice by slice: i / 3 is the teacher and i % 3 the
    // slice. For i = 5 that is teacher 1 in slice 2, so place 4, duration 3 and class (1 + 2) % 3
    // = 0.
    const TypeCours f = Lire(a.Fils[i]);
    const uint32_t LPlaces[] = {0, 2, 4}, LDurees[] = {2, 2, 3};
    EXPECT_EQ(f.Place, LPlaces[i % 3]);
    EXPECT_EQ(f.Duree, LDurees[i % 3]);
    EXPECT_EQ(RessourcesDe(a.Fils[i], TypeGenreRessource::Professeur),
              std::vector<uint32_t>{a.Profs[i / 3].NoProf});
    // Teacher t meets group (t + slice) mod 3.
    EXPECT_EQ(RessourcesDe(a.Fils[i], TypeGenreRessource::Classe),
              std::vector<uint32_t>{k[(i / 3 + i % 3) % 3]});
  }
}

// Two roots show the two roads. One that already has a place is taken off the grid, put back at
// the same place and locked again; one that was never placed is only split by weeks, with no
// placing call at all.
TEST_F(CoursComplexe, RacineImposeeReplaceeEtVerrouilleeNonPlaceeSeulementFractionnee) {
  {
    SCOPED_TRACE("imposée");
    TAppel a;
    a.Racine = Racine(2, TypeEtatCours::Impose, 5);
    a.Profs = Profs(2);
    a.Groupes = Groupes(2);
    Journal.Appels.clear();
    ASSERT_TRUE(Generer(a));
    const TypeCours r = Lire(a.Racine);
    EXPECT_EQ(r.Etat, TypeEtatCours::Impose);
    EXPECT_EQ(r.Place, 5u);
    const auto& j = Journal.Appels;
    // These searches prove that each call was made with the right course and place, but not the
    // order in which they came. The final state and place read from the root complete the proof.
    EXPECT_NE(std::find(j.begin(), j.end(), "DeposerCours " + std::to_string(a.Racine)), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "Placer " + std::to_string(a.Racine) + " 5"), j.end());
    EXPECT_NE(
        std::find(j.begin(), j.end(), "ModifierVerrouCours " + std::to_string(a.Racine) + " 1"),
        j.end());
  }
  {
    SCOPED_TRACE("non placée, sur une partie de ses semaines");
    TAppel a;
    a.Racine = Racine(2);
    a.Domaine = SemainesDe(1, 20);
    a.Profs = Profs(2);
    a.Groupes = Groupes(2);
    Journal.Appels.clear();
    ASSERT_TRUE(Generer(a));
    // The call covers weeks 1 to 20 of a root that has 1 to 40. The root keeps the weeks asked
    // for, and the course numbered by Frac receives the other half, 21 to 40.
    EXPECT_NE(a.Frac, 0u);
    EXPECT_EQ(Lire(a.Racine).Etat, TypeEtatCours::APoser);
    EXPECT_EQ(Lire(a.Racine).DomainePotentiel, SemainesDe(1, 20));
    EXPECT_EQ(Lire(a.Frac).DomainePotentiel, SemainesDe(21, 40));
    for (const std::string& x : Journal.Appels) {
      // rfind with a start position of 0 can only match at the very beginning, so a result other
      // than 0 means that the entry does not start with that word.
      EXPECT_NE(x.rfind("Placer", 0), 0u) << x;
      EXPECT_NE(x.rfind("DeposerCours", 0), 0u) << x;
    }
  }
}

TEST_F(CoursComplexe, PartieEnPartitionZeroVaDansLaPartitionCreeePourSaClasse) {
  const uint32_t k = Classe();
  TAppel a;
  a.Racine = Racine(2);
  a.Partitions = {{k, GAPDedoublement, u"DED", false}};
  // The third field is the partition number. Zero asks for the partition that this same call
  // creates for the class k, which has no number yet when the arguments are written; the service
  // has to fill in the real one once it exists.
  a.PartiesSaufMat = {{u"G1", k, 0, GAPDedoublement, 1}};
  a.Profs = Profs(2);
  // The first group points with {false, 0} at the part described just above, the second one has no
  // pupils at all. That makes the first son the one that must carry the part.
  a.Groupes = {{u"", 0, {{false, 0}}}, {u"", 0, {}}};
  ASSERT_TRUE(Generer(a));
  const std::vector<uint32_t> LPartitions = Base->XiPartition()->GetNumerosArticles();
  ASSERT_EQ(LPartitions.size(), 1u);
  const std::vector<uint32_t> LParties =
      Base->XiPartieDeClasse()->ListerPartiesDePartition(LPartitions[0]);
  // The part asked for, and the second half the halving partition gets.
  ASSERT_EQ(LParties.size(), 2u);
  const std::vector<uint32_t> LDuFils = RessourcesDe(a.Fils[0], TypeGenreRessource::PartieDivision);
  ASSERT_EQ(LDuFils.size(), 1u);
  // The son's part must belong to the new partition and be its first half. A part still attached
  // to partition 0, or the automatically added second half, would fail one of these two checks.
  EXPECT_EQ(Base->XiPartieDeClasse()->Article(LDuFils[0]).NumeroPartition, LPartitions[0]);
  EXPECT_EQ(Base->XiPartieDeClasse()->Article(LDuFils[0]).ValeurGeneration, 1u);
}

// Two classes in a lesson: a group is found or created with both, and it
// replaces the groups the lesson was given.
TEST_F(CoursComplexe, GroupeFinalCreePourDeuxClasses) {
  const uint32_t k1 = Classe(), k2 = Classe();
  TAppel a;
  a.Racine = Racine(2);
  a.Ress.NumerosClasse = {k1, k2};
  a.Profs = Profs(1);
  a.Groupes = {{u"LV2", 0, {{true, 0}, {true, 1}}}};
  ASSERT_TRUE(Generer(a));
  ASSERT_EQ(a.GroupesSeances.size(), 1u);
  const uint32_t g = a.GroupesSeances[0];
  ASSERT_NE(g, 0u);
  // The flag marks a group made by the distribution itself, as opposed to one that a user already
  // had.
  EXPECT_TRUE(Base->XiGroupe()->Article(g).CreeParRepartition);
  EXPECT_EQ(Base->XiRelationGroupeComposante()->ListerClassesDuGroupe(g),
            (std::vector<uint32_t>{k1, k2}));
  EXPECT_EQ(RessourcesDe(a.Fils[0], TypeGenreRessource::Groupe), std::vector<uint32_t>{g});
  // An existing group with exactly these classes is taken next time.
  TAppel b = a;
  // The second call needs a root of its own, since the first has become the father of the sons
  // just made. The classes, the teacher and the group precision are the same, so the search meets
  // the group created by the first call.
  b.Racine = Racine(2);
  ASSERT_TRUE(Generer(b));
  EXPECT_EQ(b.GroupesSeances, a.GroupesSeances);
}

// A lesson with one whole class is already described by that class, so there is no final group to
// find. The answer is 0 and the search must not create a group as a side effect.
TEST_F(CoursComplexe, ChercherGroupeFinalUneClasseSansPartieNiGroupe) {
  const uint32_t k = Classe();
  const uint32_t c = Racine(2);
  TAppel a;
  a.Racine = c;
  a.Ress.NumerosClasse = {k};
  a.Profs = Profs(1);
  a.Groupes = {{u"", 0, {{true, 0}}}};
  ASSERT_TRUE(Generer(a));
  // Generer has just written the son that is searched here, so the counts have to be taken after
  // it; taken earlier, they would differ for a reason unrelated to ChercherGroupeFinalCours.
  const auto LAvant = Comptes();
  EXPECT_EQ(Complexe->ChercherGroupeFinalCours({}, a.Fils[0], u"", 0), 0u);
  EXPECT_EQ(Comptes(), LAvant);
}

// Two groups hold exactly the two classes of the lesson and a third holds only one. The prefix has
// to decide between the first two, and \"esp\" must match ESPAGNOL in spite of the case. ESPAGNOL
// is created second, so taking the first suitable group would not be enough to pass.
TEST_F(CoursComplexe, ChercherGroupeFinalPrefereLePrefixeEtLeGroupeNonReparti) {
  const uint32_t k1 = Classe(), k2 = Classe();
  const std::vector<TypeGenreRessourceEtNumero> LDeux = {
      CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, k1),
      CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, k2)};
  Groupe(LDeux, u"ANGLAIS");
  const uint32_t LEsp = Groupe(LDeux, u"ESPAGNOL");
  Groupe({CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, k1)}, u"SEUL");
  TAppel a;
  a.Racine = Racine(2);
  a.Ress.NumerosClasse = {k1, k2};
  a.Profs = Profs(1);
  a.Groupes = {{u"esp", 0, {{true, 0}, {true, 1}}}};
  ASSERT_TRUE(Generer(a));
  EXPECT_EQ(a.GroupesSeances, std::vector<uint32_t>{LEsp});
}

TEST_F(CoursComplexe, CreerPartitionAutomatiqueSelonLeGenre) {
  struct TCas {
    TypeGenreGenerationAutomatiquePartie Genre;
    // The expected parts, each as its own genre and its generation value. The genre is listed per
    // part because it may differ from the partition's: under GAPUnTiersDeuxTiers the second part
    // carries GAPFillesGarcons.
    std::vector<std::pair<TypeGenreGenerationAutomatiquePartie, uint32_t>> Parties;
  };
  const std::vector<TCas> LCas = {
      {GAPDedoublement, {{GAPDedoublement, 1}, {GAPDedoublement, 2}}},
      {GAPUnTiersDeuxTiers, {{GAPUnTiersDeuxTiers, 1}, {GAPFillesGarcons, 2}}},
      {GAPFillesGarcons, {{GAPFillesGarcons, 1}, {GAPFillesGarcons, 2}}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    // Each genre gets a new class, so the partition and part names made for one case cannot weigh
    // on the next.
    const uint32_t k = Classe();
    const uint32_t p = Complexe->CreerPartitionAutomatique(k, c.Genre);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(Base->XiPartition()->Article(p).NumeroClasse, k);
    EXPECT_EQ(Base->XiPartition()->Article(p).GenerationAutomatique, c.Genre);
    EXPECT_FALSE(Base->XiPartition()->Article(p).Gaev);
    std::vector<std::pair<TypeGenreGenerationAutomatiquePartie, uint32_t>> LParties;
    std::vector<UString> LNoms;
    for (uint32_t n : Base->XiPartieDeClasse()->ListerPartiesDePartition(p)) {
      const TypePartieDeClasse x = Base->XiPartieDeClasse()->Article(n);
      LParties.emplace_back(x.GenerationAutomatique, x.ValeurGeneration);
      LNoms.push_back(x.Nom);
    }
    // Ordering by generation value makes the comparison independent of the listing order. The
    // names are not reordered with the parts, which is harmless as they are only compared with
    // each other.
    std::sort(LParties.begin(), LParties.end(),
              [](auto& x, auto& y) { return x.second < y.second; });
    EXPECT_EQ(LParties, c.Parties);
    ASSERT_EQ(LNoms.size(), 2u);
    EXPECT_NE(LNoms[0], LNoms[1]);
  }
  // These four genres have no automatic partition: the service answers 0 instead of raising.
  // Classe() runs inside the loop, after the counts were taken, so the final equality also relies
  // on Comptes leaving classes out.
  const auto LAvant = Comptes();
  for (TypeGenreGenerationAutomatiquePartie g :
       {GAPAucun, GAPMatiere, GAPAutre, GAPDedoublementManuel})
    EXPECT_EQ(Complexe->CreerPartitionAutomatique(Classe(), g), 0u) << int(g);
  EXPECT_EQ(Comptes(), LAvant);
}

// Every inconsistent description is refused before anything is written.
TEST_F(CoursComplexe, DescriptionsIncoherentesRefuseesSansRienChanger) {
  const char* LIncoherent = "Les précisions de ce cours sont incohérentes.";
  const uint32_t k = Classe();
  struct TCas {
    const char* Nom;
    // Spoils one aspect of an otherwise valid call. It runs before the counts are taken, so it may
    // write to the base itself, as the cases that create a partition or another root do.
    std::function<void(TAppel&)> Preparer;
    std::string Texte;
  };
  const std::vector<TCas> LCas = {
      {"aucune précision de prof", [&](TAppel& a) { a.Profs.clear(); }, LIncoherent},
      {"aucune précision de groupe", [&](TAppel& a) { a.Groupes.clear(); }, LIncoherent},
      {"cours absent", [&](TAppel& a) { a.Racine = 999; }, "Le cours à répartir n'existe plus."},
      {"mode hors limites", [&](TAppel& a) { a.Mode = TypeModeRepartitionCours(9); },
       "Mode de répartition incohérent"},
      {"quinzaines à trois profs",
       [&](TAppel& a) {
         // The mode is valid here and the number of teachers is what makes the description
         // inconsistent. The opposite bound is tried further down, where alternating fortnights
         // are refused for a single teacher.
         a.Mode = rModeRepartitionQuinzaines;
         a.Profs = Profs(3);
       },
       LIncoherent},
      {"std à plus de groupes que de profs", [&](TAppel& a) { a.Groupes = Groupes(3); },
       LIncoherent},
      {"alternance quinzaines à un prof",
       [&](TAppel& a) {
         a.Mode = rModeRepartitionAlternanceQuinzaines;
         a.Profs = Profs(1);
       },
       LIncoherent},
      {"Ref après les ressources",
       [&](TAppel& a) {
         // The call gives a single class, so 0 is the only valid index into the resources; 1 is
         // the first index past the end.
         a.Groupes[1].LstEleves = {{true, 1}};
       },
       LIncoherent},
      {"Ref après les parties créées",
       [&](TAppel& a) {
         // No part is described in this call, so even index 0 is already past the end of the
         // created parts.
         a.Groupes[1].LstEleves = {{false, 0}};
       },
       LIncoherent},
      {"partition 0 sans partition créée",
       [&](TAppel& a) {
         // Partition 0 means one created by the same call, and the list of partitions is empty
         // here, which leaves the part with nowhere to go.
         a.PartiesMat = {{u"G", k, 0, GAPMatiere, 0}};
       },
       LIncoherent},
      {"prof inexistant", [&](TAppel& a) { a.Profs[0].NoProf = 999; }, LIncoherent},
      {"salle inexistante", [&](TAppel& a) { a.Profs[0].Salles = {999}; }, LIncoherent},
      {"ressource inexistante", [&](TAppel& a) { a.Ress.NumerosGroupe = {999}; }, LIncoherent},
      {"partition d'une autre classe",
       [&](TAppel& a) {
         // The partition really exists and its number is valid, but it belongs to another class
         // than the part, k. Checking only that the partition exists would let this case through.
         TypePartition p;
         Base->XiPartition()->ValeursParDefaut(p);
         p.Nom = u"AUTRE";
         p.NumeroClasse = Classe();
         a.PartiesMat = {{u"G", k, Base->XiPartition()->CreerArticle(p), GAPMatiere, 0}};
       },
       LIncoherent},
      {"quinzaines sur un cours en semaine A",
       [&](TAppel& a) {
         a.Mode = rModeRepartitionQuinzaines;
         a.Racine = Racine(2, TypeEtatCours::APoser, 0, TypeGenrePeriode::SemaineA);
       },
       "Le mode de répartition \"standard quinzaine\" ne peut pas être affecté à un cours en "
       "quinzaine."},
  };
  // A lock that is not empty is needed: with an empty one, a service that cleared the locked weeks
  // and forgot them would look the same as one that put them back.
  const TypeDomaine LVerrou = SemainesDe(3, 4);
  Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TAppel a;
    // The starting point is a consistent call, two teachers for two groups with one class used by
    // the first group. A refusal can then only come from what the case has changed.
    a.Racine = Racine(2);
    a.Ress.NumerosClasse = {k};
    a.Profs = Profs(2);
    a.Groupes = Groupes(2, 1);
    c.Preparer(a);
    const auto LAvant = Comptes();
    // The case of the absent course gives a number that matches no article, so the root is read
    // only when it exists and its weeks are compared afterwards under the same condition.
    const TypeCours LRacine =
        Base->XiCours()->ArticleExiste(a.Racine) ? Lire(a.Racine) : TypeCours{};
    EXPECT_EQ(Refus(a), c.Texte);
    EXPECT_EQ(Comptes(), LAvant);
    if (Base->XiCours()->ArticleExiste(a.Racine)) {
      EXPECT_EQ(Lire(a.Racine).DomainePotentiel, LRacine.DomainePotentiel);
    }
    EXPECT_EQ(VerrouSemaines(), LVerrou);
    // Zero means that no compaction lock is still held after the refusal.
    EXPECT_EQ(Compteur(), 0);
    EXPECT_EQ(a.Frac, 0u);
  }
}

// A failure while the lessons are written rolls everything back and puts
// the locked weeks and the compaction lock back.
TEST_F(CoursComplexe, EchecsPendantLEcritureRemettentTout) {
  const uint32_t k = Classe();
  struct TCas {
    const char* Nom;
    // Arms one failure in the doubles, either a refusal code returned by the facade or an
    // exception raised when the journal meets the named call.
    std::function<void()> Preparer;
    std::string Texte;
  };
  const std::vector<TCas> LCas = {
      {"superposition", [&] { FacadeComplexe->RefusSimples = CODE_REFUS_SUPERPOSITION; },
       "La dépersonnalisation de ce cours engendre une superposition.\r\nVous devez dépositionner "
       "le cours avant "
       "de le dépersonnaliser."},
      {"GAEV seul", [&] { FacadeComplexe->RefusRessources = CODE_REFUS_GAEV_INCOMPATIBLE; },
       "Les précisions ne sont pas compatibles avec l'accompagnement personnalisé."},
      {"autre refus", [&] { FacadeComplexe->RefusRessources = CODE_REFUS_MULTIPLICITE; },
       "Ce mode de répartition n'est pas possible pour ce cours"},
      {"exception d'un service", [&] { Journal.Echecs = {"CreerFils"}; }, "échec demandé"},
  };
  const TypeDomaine LVerrou = SemainesDe(3, 4);
  Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The facade and the journal serve all the cases, so what the previous case armed must be
    // cleared before the next one sets its own failure.
    FacadeComplexe->RefusSimples = FacadeComplexe->RefusRessources = CODE_REFUS_OK;
    Journal.Echecs.clear();
    TAppel a;
    // A placed root, taken on half of its weeks and with a partition and a part to create, gives
    // the rollback as much as possible to undo: placing, split, new articles and locked weeks.
    a.Racine = Racine(2, TypeEtatCours::Pose, 3);
    a.Domaine = SemainesDe(1, 20);
    a.Partitions = {{k, GAPDedoublement, u"DED", false}};
    a.PartiesSaufMat = {{u"G1", k, 0, GAPDedoublement, 1}};
    a.Profs = Profs(2);
    a.Groupes = {{u"", 0, {{false, 0}}}, {u"", 0, {}}};
    c.Preparer();
    const auto LAvant = Comptes();
    Journal.Appels.clear();
    EXPECT_EQ(Refus(a), c.Texte);
    EXPECT_EQ(Comptes(), LAvant);
    // The root must be back in its placed state with weeks 1 to 40, although the call asked to
    // keep only 1 to 20 of them.
    EXPECT_EQ(Lire(a.Racine).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(a.Racine).DomainePotentiel, SemainesDe(1, 40));
    EXPECT_EQ(VerrouSemaines(), LVerrou);
    EXPECT_EQ(Compteur(), 0);
    // The locked weeks were emptied while writing.
    EXPECT_NE(std::find(Journal.Appels.begin(), Journal.Appels.end(), "VerrouSemaines []"),
              Journal.Appels.end());
  }
}

TEST_F(CoursComplexe, CreationDePartitionRefuseeBornee) {
  const uint32_t k = Classe();
  Partitions->Refuser = true;
  TAppel a;
  a.Racine = Racine(2);
  a.Partitions = {{k, GAPDedoublement, u"DED", false}};
  a.Profs = Profs(2);
  a.Groupes = Groupes(2);
  const auto LAvant = Comptes();
  EXPECT_EQ(Refus(a), "partition refusée");
  // The service tries again after a refusal, and the refusing double would keep it going forever.
  // The number of attempts must stop exactly at CRangMaxDesambiguisation, after which the last
  // refusal reaches the caller.
  EXPECT_EQ(Partitions->Appels, CRangMaxDesambiguisation);
  EXPECT_EQ(Comptes(), LAvant);
  EXPECT_EQ(Compteur(), 0);
}

TEST_F(CoursComplexe, LienDePartiesRompuDonneLesAnomaliesEtLAdresseDuSupport) {
  const uint32_t k = Classe();
  Partitions->LienRompu = true;
  TAppel a;
  a.Racine = Racine(2);
  a.Partitions = {{k, GAPDedoublement, u"DED", false}};
  a.Profs = Profs(2);
  a.Groupes = Groupes(2);
  // The address is read from the same table as the message uses, so the expected text follows the
  // configuration. The check that it is not empty keeps the comparison from passing on a message
  // that ends without one.
  const std::string LAdresse = VersUtf8(InfosCorvalis().AdresseMailSAV[PCV_KIV]);
  ASSERT_FALSE(LAdresse.empty());
  const auto LAvant = Comptes();
  EXPECT_EQ(
      Refus(a),
      "Des anomalies ont été détectées sur votre base de données.\r\nVeuillez contactez le service "
      "d'assistance d'Corvalis.\r\n" +
          LAdresse);
  EXPECT_EQ(Comptes(), LAvant);
  EXPECT_EQ(Compteur(), 0);
}

// --- Rights through the dispatch

enum class TAppelant { Consultation, Modification };

// Plays the caller's rights on the server side. The service and method asked for are ignored; only
// the name of the right and the kind of caller count.
class TCanalAppelantEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalAppelantEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalAppelantEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    // A consultation caller is refused whatever the right. A modification caller is granted this
    // single right, so a method declared under another name would be refused to both.
    return ADroit == u"Base.Modifier" && FAppelant == TAppelant::Modification;
  }

 private:
  TAppelant FAppelant;
};

// Replaces the direct call by the full dispatch: the generic proxy hands the call to an invoker on
// Client, which is linked to Serveur, where Distant answers from the list of proxies. Rights are
// therefore examined on the way, which calling Complexe directly would not show.
class DroitsCoursComplexe : public CoursComplexe {
 protected:
  void SetUp() override {
    // Each end receives a raw pointer to the other. The fixture holds both for the whole test, so
    // neither outlives the other during a call.
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Distant = Nouveau<TServiceCoursComplexe>(Serveur->GetListeProxies(), nullptr, &*Base);
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceCoursComplexe>(),
                                                     false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  void TearDown() override {
    // The proxy lets go of its invoker first, then the server drops the rights and its list of
    // services, all while both ends of the link still exist.
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  template <class F>
  static std::string Message(F&& AAppel) {
    // The same idea as Refus, for a call of whatever shape. An empty text means nothing was
    // raised, and the search for the refusal word then fails.
    try {
      AAppel();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return {};
  }
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceCoursComplexe> Distant;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

TEST_F(DroitsCoursComplexe, ConsultationRefuseeAChaqueMethode) {
  IPtr<IServiceCoursComplexe> s = As<IServiceCoursComplexe>(Proxy);
  Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Consultation));
  const uint32_t c = Racine(2), k = Classe();
  const auto LAvant = Comptes();
  std::vector<uint32_t> g, f;
  uint32_t x = 0;
  const std::vector<TypePrecisionProf> p = Profs(2);
  const std::vector<TypePrecisionGroupe> q = Groupes(2);
  // One entry per method of the service used here, so that a method left without a right shows up
  // as an empty or different message.
  const std::vector<std::string> LMessages = {
      Message([&] {
        s->CreerSeancesCours({}, c, SemainesDe(1, 40), rModeRepartitionStd, {}, {}, {}, {}, p, q, g,
                             f, x);
      }),
      Message([&] { s->ChercherGroupeFinalCours({}, c, u"", 0); }),
      Message([&] { s->CreerPartitionAutomatique(k, GAPDedoublement); }),
  };
  for (const std::string& m : LMessages) EXPECT_NE(m.find("refusé"), std::string::npos) << m;
  EXPECT_EQ(Comptes(), LAvant);
  // The right to modify reaches the service.
  Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Modification));
  // The same call through the same link now succeeds, which proves that the earlier messages came
  // from the missing right and not from a broken dispatch.
  EXPECT_NE(s->CreerPartitionAutomatique(k, GAPDedoublement), 0u);
}

}  // namespace
}  // namespace essai_cours_complexe_service
}  // namespace tessaron
