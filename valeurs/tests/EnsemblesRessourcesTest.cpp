// Sets of resources of several kinds: the walk in kind then number order,
// with and without its own copy, and the operations over the five sets.
#include <gtest/gtest.h>

#include <vector>

#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

namespace ensembles_ressources_test {

using G = TypeGenreRessource;

// Builds per-kind sets from short lists of references, then checks that two walks give the same
// sequence and that counting, adding, removing and clearing work kind by kind.
// TypeEnumEnsembleRessources takes its own copy in Init, while TParcoursEnsemblesRessources reads
// the caller's sets, which must therefore outlive it. Both follow the same protocol, MoveNext
// before each GetCurrent, so one template can drain either of them.
TypeEnsemblesRessources EnsemblesEssai(
    std::initializer_list<TypeGenreRessourceEtNumero> AElements) {
  TypeEnsemblesRessources r;
  for (const TypeGenreRessourceEtNumero& e : AElements) r[e.Genre].Add(e.Numero);
  return r;
}

TypeGenreRessourceEtNumero R(G AGenre, uint32_t ANumero) {
  return CreerGenreRessourceEtNumero(AGenre, ANumero);
}

// Both walks over the sets, each to its end, checked to stay at its end.
template <class TParcours>
std::vector<TypeGenreRessourceEtNumero> Parcourir(TParcours AParcours) {
  std::vector<TypeGenreRessourceEtNumero> r;
  while (AParcours.MoveNext()) r.push_back(AParcours.GetCurrent());
  EXPECT_FALSE(AParcours.MoveNext());
  return r;
}

std::vector<TypeGenreRessourceEtNumero> ParcourirCopie(const TypeEnsemblesRessources& AEnsembles) {
  TypeEnumEnsembleRessources e;
  e.Init(AEnsembles);
  // The walk is drained before e goes out of scope; only the collected references leave the
  // function.
  return Parcourir(e.GetEnumerator());
}

std::vector<TypeGenreRessourceEtNumero> ParcourirSansCopie(
    const TypeEnsemblesRessources& AEnsembles) {
  return Parcourir(TParcoursEnsemblesRessources(AEnsembles));
}

TEST(EnsemblesRessources, LeParcoursSuitLesGenresPuisLesNumeros) {
  struct TCas {
    const char* Nom;
    TypeEnsemblesRessources Ensembles;
    std::vector<TypeGenreRessourceEtNumero> Attendus;
  };
  // The elements are given out of order on purpose. In the last case PartieDivision 1 is added
  // first but comes out last, after Professeur and Classe, because kind outranks number; the empty
  // Groupe between them is stepped over.
  const TCas LCas[] = {
      {"vides", EnsemblesEssai({}), {}},
      {"salles seules",
       EnsemblesEssai({R(G::Salle, 9), R(G::Salle, 2), R(G::Salle, 5)}),
       {R(G::Salle, 2), R(G::Salle, 5), R(G::Salle, 9)}},
      {"professeur seul", EnsemblesEssai({R(G::Professeur, 4)}), {R(G::Professeur, 4)}},
      {"genres vides sautes",
       EnsemblesEssai(
           {R(G::PartieDivision, 1), R(G::Professeur, 8), R(G::Professeur, 3), R(G::Classe, 7)}),
       {R(G::Professeur, 3), R(G::Professeur, 8), R(G::Classe, 7), R(G::PartieDivision, 1)}},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_EQ(ParcourirCopie(k.Ensembles), k.Attendus);
    EXPECT_EQ(ParcourirSansCopie(k.Ensembles), k.Attendus);
  }
  // The walk without sets has nothing to give.
  EXPECT_TRUE(Parcourir(TParcoursEnsemblesRessources()).empty());
}

TEST(EnsemblesRessources, LEnumerateurParcourtSaCopie) {
  TypeEnsemblesRessources e = EnsemblesEssai({R(G::Groupe, 1), R(G::Salle, 2)});
  TypeEnumEnsembleRessources x;
  x.Init(e);
  // Clearing the source after Init proves the copy: a walk that still read e would find nothing.
  ViderEnsemblesParGenreRessource(e);
  ASSERT_TRUE(x.MoveNext());
  EXPECT_EQ(x.GetCurrent(), R(G::Groupe, 1));
  ASSERT_TRUE(x.MoveNext());
  EXPECT_EQ(x.GetCurrent(), R(G::Salle, 2));
  EXPECT_FALSE(x.MoveNext());
  // At the end the enumerator rests on the last kind, so a further MoveNext has no kind left to
  // move to.
  EXPECT_EQ(x.FGenre, G::Salle);
  // Init starts over.
  x.Init(EnsemblesEssai({R(G::Professeur, 6)}));
  // Index -1 means before the first element, hence the MoveNext needed before GetCurrent. The sets
  // given to Init were a temporary that is already gone, so the next steps again depend on the
  // copy.
  EXPECT_EQ(x.FIdx, -1);
  ASSERT_TRUE(x.MoveNext());
  EXPECT_EQ(x.GetCurrent(), R(G::Professeur, 6));
}

TEST(EnsemblesRessources, CompterAjouterRetirerParGenre) {
  const TypeEnsemblesRessources b =
      EnsemblesEssai({R(G::Professeur, 1), R(G::Classe, 2), R(G::Classe, 3),
                      R(G::PartieDivision, 4), R(G::Salle, 5)});
  // Two classes and one division part: 2 + 1 = 3. Kinds left out of the argument are not counted,
  // so no kinds gives 0.
  EXPECT_EQ(CompterEnsemblesParGenreRessource(b, {G::Classe, G::PartieDivision}), 3);
  EXPECT_EQ(CompterEnsemblesParGenreRessource(b, {}), 0);
  EXPECT_EQ(CompterEnsemblesParGenreRessource(
                b, {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}),
            5);

  TypeEnsemblesRessources a =
      EnsemblesEssai({R(G::Professeur, 9), R(G::Classe, 3), R(G::Groupe, 7)});
  // Classe 3 is in both operands and appears once in the union.
  AjouterEnsemblesParGenreRessource(a, b);
  EXPECT_EQ(
      a, EnsemblesEssai({R(G::Professeur, 1), R(G::Professeur, 9), R(G::Groupe, 7), R(G::Classe, 2),
                         R(G::Classe, 3), R(G::PartieDivision, 4), R(G::Salle, 5)}));
  // B has no group: A keeps its group.
  RetirerEnsemblesParGenreRessource(a, b);
  // Removing b does not undo the addition: a had Classe 3 from the start and loses it too, since b
  // contains it.
  EXPECT_EQ(a, EnsemblesEssai({R(G::Professeur, 9), R(G::Groupe, 7)}));

  ViderEnsemblesParGenreRessource(a);
  EXPECT_EQ(a, TypeEnsemblesRessources());
  TypeListesRessources l;
  l[G::Salle].Append(3);
  l[G::Salle].Append(3);
  l[G::Professeur].Append(1);
  ViderListesParGenreRessource(l);
  // The loop visits the list of each kind, so those never filled are checked along with Salle and
  // Professeur.
  for (const TypeListeCardinal& x : l) EXPECT_EQ(x.Count(), 0);
}

}  // namespace ensembles_ressources_test

}  // namespace tessaron
