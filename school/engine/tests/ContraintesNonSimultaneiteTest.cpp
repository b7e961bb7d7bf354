/*
 * Checks the constraints that keep a course off the places where another course, its cousin,
 * already holds the same class, teacher or room. A test adds one constraint to a set, puts cousins
 * in the base, evaluates a course to prepare the context and the place values, then applies the
 * cousins' relations and reads which starts became impossible and why. The evaluation has to come
 * before the application, because the needed number of occurrences and the relaxed place values
 * are put in place between the two. Single resources and room groups have separate constraints:
 * the first forbids on one overlap, the second counts how many occurrences remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "school/engine/Assouplissements.h"
#include "school/engine/ContraintesNonSimultaneite.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/engine/tests/RequetesViolationsEssai.h"

namespace tessaron {
namespace contraintes_non_simultaneite_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;
// The causes each constraint is built with. The group one also has DiagPicOccupation, which the
// tests below expect beside the occupation cause whenever a group is full.
constexpr TypeDiagnostics KDiagsRessource{DiagOccupe, DiagOccupeVerrouilleDure};
constexpr TypeDiagnostics KDiagsGroupe{DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure};

// Googletest builds a new fixture for each test, so the base, the constraint set and Cousins start
// afresh every time. Within one test they accumulate, which is why the table loops create a new
// room or teacher for each case.
class NonSimultaneite : public ::testing::Test {
 protected:
  // A cousin of the resource at APlace over ASemaines, its relation number.
  uint32_t Cousin(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                  const TypeDomaine& ASemaines, TypeEtatCours AEtat = TypeEtatCours::Pose,
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    const uint32_t n = E.Cours(ADuree, ASemaines);
    E.Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = AEtat;
      c.Periode = APeriode;
    });
    E.Base.Ressource(n, AGenre, ARessource, ASemaines);
    // The course number is kept here while the relation number is returned: applying a constraint
    // takes relations, but the courses standing in the way are reported by course number.
    Cousins.push_back(n);
    return E.B()->XiRelationCoursRessource()->ChercherRelation(n, AGenre, ARessource);
  }
  uint32_t Salle(int32_t AOccurrences) {
    const uint32_t s = E.Base.Salle();
    // Article fills a local copy, so the new count reaches the base only through Modifier. A count
    // of 1 makes a single room, a larger one a group.
    TypeSalle r = E.B()->XiSalle()->Article(s);
    r.NombreDOccurences = AOccurrences;
    E.B()->XiSalle()->Modifier(s, r);
    return s;
  }
  uint32_t Professeur(int32_t AOccurrences) {
    const uint32_t p = E.Base.Professeur();
    TypeProfesseur r = E.B()->XiProfesseur()->Article(p);
    r.NombreDOccurences = AOccurrences;
    E.B()->XiProfesseur()->Modifier(p, r);
    return p;
  }
  // A course of two places evaluated over weeks 1..4.
  uint32_t Evalue(TypeOptionsEvaluation AOptions = {},
                  TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    // The two places matter to every expected string: such a course is hindered from one start
    // before the occupied place. A one-place cousin at 10 therefore rules out the starts 9 and 10.
    const uint32_t c = E.Cours(2);
    E.Modifier(c, [&](TypeCours& x) { x.Parente = AParente; });
    E.Evaluer(c, D, AOptions);
    return c;
  }

  essai::TJeuContraintesEssai E;
  // The evaluated weeks. Expected domains stop at week 4 even when the cousin is there all year.
  TypeDomaine D = Semaines({1, 2, 3, 4});
  std::vector<uint32_t> Cousins;
};

// The two constraints share out the resources without overlap: a room with several occurrences
// goes to the group one, a single resource to the other. A teacher of two occurrences and a
// resource of genre Groupe are handled by neither.
TEST_F(NonSimultaneite, RessourcesConcernees) {
  auto* r = E.Ajouter<TContrainteNonSimultaneiteRessource>(ncContrainteDeCousin, KDiagsRessource);
  auto* g = E.Ajouter<TContrainteNonSimultaneiteGroupeDeSalles>(ncContrainteDeCousin, KDiagsGroupe);
  ASSERT_TRUE(r && g);
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    bool Ressource, Groupe;
  };
  // Created ahead of the table because the part in it needs its class.
  const uint32_t classe = E.Base.Classe();
  const Cas cas[] = {
      {"classe", G::Classe, classe, true, false},
      {"partie", G::PartieDivision, E.Base.Partie(classe), true, false},
      {"professeur seul", G::Professeur, Professeur(1), true, false},
      {"professeur de deux occurrences", G::Professeur, Professeur(2), false, false},
      {"salle seule", G::Salle, Salle(1), true, false},
      {"groupe de trois salles", G::Salle, Salle(3), false, true},
      {"groupe", G::Groupe, E.Base.Groupe(), false, false},
  };
  Evalue();
  for (const Cas& c : cas) {
    // Applicable reads the resource from the context, so it is set by hand here and nothing is
    // applied.
    E.Contexte->RessourceAEvaluer = {c.Genre, c.Numero};
    EXPECT_EQ(r->Applicable(D), c.Ressource) << c.Nom;
    EXPECT_EQ(g->Applicable(D), c.Groupe) << c.Nom;
  }
}

// A cousin at 10..11 forbids the starts 9..11 of a course of two places,
// in its weeks, with its own cause, and stands in the way.
TEST_F(NonSimultaneite, LeCousinInterditLesDebutsQuiLeChevauchent) {
  E.Ajouter<TContrainteNonSimultaneiteRessource>(ncContrainteDeCousin, KDiagsRessource);
  struct Cas {
    const char* Nom;
    TypeEtatCours Etat;
    TypeGenrePeriode Periode;
    TypeDomaine Interdites;
    TypeDiagnostic Cause;
  };
  const Cas cas[] = {
      {"pose", TypeEtatCours::Pose, TypeGenrePeriode::SemaineAB, D, DiagOccupe},
      {"impose", TypeEtatCours::Impose, TypeGenrePeriode::SemaineAB, D, DiagOccupeVerrouilleDure},
      {"semaine A", TypeEtatCours::Pose, TypeGenrePeriode::SemaineA, Semaines({1, 3}), DiagOccupe},
      {"semaine B", TypeEtatCours::Pose, TypeGenrePeriode::SemaineB, Semaines({2, 4}), DiagOccupe},
  };
  for (const Cas& c : cas) {
    // A new teacher for each case, with only this case's relation applied, keeps the earlier
    // cousins out of the result.
    const uint32_t prof = Professeur(1);
    const uint32_t r = Cousin(G::Professeur, prof, 10, 2, Annee(), c.Etat, c.Periode);
    const uint32_t evalue = Evalue();
    E.Base.Ressource(evalue, G::Professeur, prof, Annee());
    E.AppliquerRessource(G::Professeur, prof, {r});
    const TypeDomaine i = c.Interdites;
    // A course starting at s covers s and s+1, and the cousin covers 10 and 11, so s = 9, 10 and
    // 11 collide while 8 and 12 only touch it. The query spans the whole year, so it also shows
    // that a week A cousin leaves weeks 2 and 4 free.
    EXPECT_EQ(E.Interdites(8, 13, Annee()), (std::vector<TypeDomaine>{{}, i, i, i, {}, {}}))
        << c.Nom;
    EXPECT_EQ(E.VP->DiagnosticsALaPlace(9, D), TypeDiagnostics{c.Cause}) << c.Nom;
    // GetUnique fits because a single cousin was applied; the number expected is that of the
    // course, not of the relation.
    EXPECT_EQ(E.VP->GenantsParPlace().GetGenantsDirects(9, i).GetUnique(), Cousins.back()) << c.Nom;
  }
}

// In the permutations mode, a permutable cousin only marks its range.
TEST_F(NonSimultaneite, CousinPermutableObstaclePermutable) {
  // Answers yes for one course number only, which lets the test change the permutable course
  // between two applications without rebuilding the set.
  struct TPermutables : ICoursPermutables {
    uint32_t Cours = 0;
    bool EstCoursNumeroPermutable(uint32_t ACours) const override { return ACours == Cours; }
  } permutables;
  const uint32_t prof = Professeur(1);
  Cousin(G::Professeur, prof, 10, 2, D);
  const uint32_t permutable = Cousins.back();
  Cousin(G::Professeur, prof, 20, 1, D);
  const uint32_t evalue = E.Cours(2, D);
  E.Base.Ressource(evalue, G::Professeur, prof, D);
  permutables.Cours = permutable;
  // A separate set with its own context: this entry point is given the course, the weeks and the
  // place values as arguments, and no relations are passed to it.
  TJeuDeContraintesCours jeu(E.B(), nullptr,
                             std::make_unique<TContexteContraintesCours>(E.B(), false), {});
  jeu.AjouterContrainte(ncContrainteDeCousin, std::make_unique<TContrainteNonSimultaneiteRessource>(
                                                  E.B(), KDiagsRessource));
  TValeursPlaces vp(E.Grille());
  jeu.AppliquerContraintesCoursPermutables(TypeDateEffet(), evalue, D, nullptr, {}, vp,
                                           &permutables);
  // Holds vp by reference, so each call reads the values left by the latest application.
  auto jour = [&](uint32_t ADebut, uint32_t AFin) {
    std::string r;
    for (uint32_t p = ADebut; p <= AFin; ++p) r += vp.Possible(D, p) ? '.' : 'x';
    return r;
  };
  // The starts 9 and 11 marked, the permutable's own start left.
  EXPECT_EQ(jour(8, 13), ".x.x..");
  // The other cousin forbids as usual (23: past the day's end).
  EXPECT_EQ(jour(16, 23), "...xx..x");
  // Without the permutable set, 9..11.
  permutables.Cours = 0;
  // The same place values are used again, and start 10 turns from possible to forbidden once the
  // cousin at 10 is an ordinary one.
  jeu.AppliquerContraintesCoursPermutables(TypeDateEffet(), evalue, D, nullptr, {}, vp,
                                           &permutables);
  EXPECT_EQ(jour(8, 13), ".xxx..");
}

// --- Room groups.

class GroupeDeSalles : public NonSimultaneite {
 protected:
  // The resource and cousin levels for the room over those cousins.
  void Appliquer(uint32_t ASalle, const std::vector<uint32_t>& ARelations) {
    E.AppliquerRessource(G::Salle, ASalle, ARelations);
  }
};

// A group of n occurrences with k simultaneous cousins has n - k left, and the place is forbidden
// when that is below the need. With 4 occurrences and a need of 3, one cousin leaves 3 and passes,
// two leave 2 and forbid.
TEST_F(GroupeDeSalles, LeNiemeCousinSimultaneInterdit) {
  E.Ajouter<TContrainteNonSimultaneiteGroupeDeSalles>(ncContrainteDeCousin, KDiagsGroupe);
  struct Cas {
    int32_t Occurrences, Besoin, Cousins;
    bool Interdit;
  };
  // n - need + 1 simultaneous cousins fill the group.
  const Cas cas[] = {
      {3, 1, 2, false}, {3, 1, 3, true},  {3, 2, 1, false}, {3, 2, 2, true},
      {4, 2, 3, true},  {4, 3, 1, false}, {4, 3, 2, true},
  };
  for (const Cas& c : cas) {
    const uint32_t salle = Salle(c.Occurrences);
    std::vector<uint32_t> relations;
    for (int32_t k = 0; k < c.Cousins; ++k) relations.push_back(Cousin(G::Salle, salle, 10, 1, D));
    Evalue();
    // Set after Evalue and before Appliquer, since the constraint compares the free occurrences
    // with this need while it is applied.
    E.Contexte->NbOccurrencesRessourceNecessaires = c.Besoin;
    Appliquer(salle, relations);
    const std::string nom = std::to_string(c.Occurrences) + "/" + std::to_string(c.Besoin) + "/" +
                            std::to_string(c.Cousins);
    EXPECT_EQ(E.Jour(1, 8, 13), c.Interdit ? ".xx..." : "......") << nom;
    if (c.Interdit) {
      EXPECT_EQ(E.VP->DiagnosticsALaPlace(10, D), (TypeDiagnostics{DiagOccupe, DiagPicOccupation}))
          << nom;
    }
  }
}

// The limit of the same count: 2 - 3 + 1 = 0, so no cousin is needed to fill the group. Every
// place of the week is forbidden in the evaluated weeks, with an empty relation list.
TEST_F(GroupeDeSalles, MoinsDOccurrencesQueNecessaireToutInterdit) {
  E.Ajouter<TContrainteNonSimultaneiteGroupeDeSalles>(ncContrainteDeCousin, KDiagsGroupe);
  const uint32_t salle = Salle(2);
  Evalue();
  E.Contexte->NbOccurrencesRessourceNecessaires = 3;
  Appliquer(salle, {});
  for (uint32_t p = 0; p < E.Grille().PlacesParSemaine; ++p) {
    EXPECT_EQ(E.VP->DomaineImpossible(p) * Annee(), D) << p;
    EXPECT_TRUE(E.VP->DiagnosticsALaPlace(p, D).Contient(DiagOccupe)) << p;
  }
}

// With relaxed values, violations managed and the occupation peaks relaxed,
// a double booking is still forbidden.
TEST_F(GroupeDeSalles, OccupationJamaisAssouplieMemeAvecPicAssoupli) {
  E.Ajouter<TContrainteNonSimultaneiteGroupeDeSalles>(ncContrainteDeCousin, KDiagsGroupe);
  std::vector<std::unique_ptr<TAssouplissement>> a;
  auto pic = std::make_unique<TPseudoAssouplissementPicOccupation>(
      E.B(), DiagPicOccupation, TypeGenresRessource{G::Salle}, Annee());
  // The relaxation is set up through pic before the move below, which leaves that pointer null.
  pic->SetActif(true);
  pic->SetNbViolations(5);
  a.push_back(std::move(pic));
  TJeuDAssouplissements jeu(std::move(a));
  new essai::TRequetesViolationsEssai(E.B());  // active; the base frees it
  const uint32_t salle = Salle(2), pleine = Salle(2);
  const std::vector<uint32_t> relations{Cousin(G::Salle, pleine, 10, 1, D),
                                        Cousin(G::Salle, pleine, 10, 1, D)};
  Evalue();
  // Replaces the plain place values after Evalue, because Initialiser needs the context prepared
  // for the evaluated course.
  auto vp = std::make_unique<TValeursPlacesAssouplies>(E.B(), E.Grille(), &jeu);
  vp->Initialiser(E.Contexte, nullptr, nullptr, D, false);
  E.VP = std::move(vp);
  // The cast holds because E.VP was assigned this very type just above; it gives access to the
  // recorded violations, and stays valid as long as E.VP is not replaced.
  auto& relaxees = static_cast<TValeursPlacesAssouplies&>(*E.VP);
  // Too few occurrences for the course.
  E.Contexte->NbOccurrencesRessourceNecessaires = 3;
  Appliquer(salle, {});
  EXPECT_EQ(E.VP->NombrePlacesPossibles(D), 0);
  EXPECT_EQ(E.VP->DomaineImpossible(10) * Annee(), D);
  // A full group: the peak is recorded, the occupation forbids.
  E.VP->Initialiser(E.Contexte, nullptr, nullptr, D, false);
  // The values were initialised again first: the previous case had forbidden every place, which
  // would hide that only the starts 9 and 10 fall here.
  E.Contexte->NbOccurrencesRessourceNecessaires = 1;
  Appliquer(pleine, relations);
  EXPECT_EQ(E.Jour(1, 8, 13), ".xx...");
  EXPECT_EQ(relaxees.StrNumerosViolations(D, 10), u":45");
  EXPECT_EQ(E.VP->DomaineImpossible(10) * Annee(), D);
}

// For a father course the verdict depends on what all the cousins leave together. Two cousins in a
// group of two leave 0 for a need of 1, and one locked cousin among them is enough to make the
// cause the locked one.
TEST_F(GroupeDeSalles, PereVerifieEnFinDeCousins) {
  E.Ajouter<TContrainteNonSimultaneiteGroupeDeSalles>(ncContrainteDeCousin, KDiagsGroupe);
  struct Cas {
    const char* Nom;
    TypeEtatCours Premier, Second;
    TypeDiagnostic Cause;
  };
  const Cas cas[] = {
      {"places", TypeEtatCours::Pose, TypeEtatCours::Pose, DiagOccupe},
      {"verrouilles", TypeEtatCours::Impose, TypeEtatCours::Impose, DiagOccupeVerrouilleDure},
      {"un verrouille", TypeEtatCours::Pose, TypeEtatCours::Impose, DiagOccupeVerrouilleDure},
  };
  for (const Cas& c : cas) {
    const uint32_t salle = Salle(2);
    const std::vector<uint32_t> relations{Cousin(G::Salle, salle, 10, 1, D, c.Premier),
                                          Cousin(G::Salle, salle, 10, 1, D, c.Second)};
    Evalue({}, TypeParenteCours::CoursPere);
    E.Contexte->NbOccurrencesRessourceNecessaires = 1;
    Appliquer(salle, relations);
    // Nothing left at 10: the starts 9 and 10 of two places.
    EXPECT_EQ(E.Jour(1, 8, 13), ".xx...") << c.Nom;
    EXPECT_EQ(E.VP->DiagnosticsALaPlace(9, D), (TypeDiagnostics{c.Cause, DiagPicOccupation}))
        << c.Nom;
  }
  // One free occurrence is enough for a father needing one.
  const uint32_t salle = Salle(2);
  Evalue({}, TypeParenteCours::CoursPere);
  E.Contexte->NbOccurrencesRessourceNecessaires = 1;
  // 2 - 1 = 1 occurrence remains, equal to the need, so no start is lost.
  Appliquer(salle, {Cousin(G::Salle, salle, 10, 1, D)});
  EXPECT_EQ(E.Jour(1, 8, 13), "......");
}

}  // namespace contraintes_non_simultaneite_test
}  // namespace tessaron
