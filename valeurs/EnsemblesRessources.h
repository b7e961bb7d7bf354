// Resources of several kinds held together: one sorted set (or one list) of
// article numbers per resource kind, with the few operations over the five
// sets at once, and their walk as one sequence of (kind, number) pairs:
// every teacher in increasing number, then every group, class, class part
// and room, empty kinds skipped.
//
// TypeEnumEnsembleRessources walks a copy of the sets; TParcoursEnsemblesRessources
// walks the sets themselves, in the same order, for hot loops (the sets must
// outlive the walk and stay unchanged during it).
#pragma once

#include <cstdint>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// For each kind, the sorted set of the numbers of its resources.
using TypeEnsemblesRessources = TTableauEnum<TypeGenreRessource, TypeEnsembleCardinal>;
// For each kind, a list of numbers in insertion order.
using TypeListesRessources = TTableauEnum<TypeGenreRessource, TypeListeCardinal>;

void ViderEnsemblesParGenreRessource(TypeEnsemblesRessources& AEnsembles);
void ViderListesParGenreRessource(TypeListesRessources& AListes);
// The sum of the sizes of the sets whose kind is in AGenres.
int32_t CompterEnsemblesParGenreRessource(const TypeEnsemblesRessources& AEnsembles,
                                          TypeGenresRessource AGenres);
// For each kind, A's set becomes its union with B's.
void AjouterEnsemblesParGenreRessource(TypeEnsemblesRessources& A,
                                       const TypeEnsemblesRessources& B);
// For each kind, A's set loses B's numbers.
void RetirerEnsemblesParGenreRessource(TypeEnsemblesRessources& A,
                                       const TypeEnsemblesRessources& B);

// The walk over sets held elsewhere. Before the first MoveNext the position
// is before the first element; after the last room MoveNext answers false
// and the walk stays on Salle.
class TParcoursEnsemblesRessources {
 public:
  TParcoursEnsemblesRessources() = default;
  explicit TParcoursEnsemblesRessources(const TypeEnsemblesRessources& AEnsembles)
      : FEnsembles(&AEnsembles) {}

  bool MoveNext();
  // Only after a MoveNext that answered true.
  TypeGenreRessourceEtNumero GetCurrent() const {
    return CreerGenreRessourceEtNumero(FGenre, (*FEnsembles)[FGenre][FIdx]);
  }

 private:
  const TypeEnsemblesRessources* FEnsembles = nullptr;
  TypeGenreRessource FGenre = TypeGenreRessource::Professeur;
  int32_t FIdx = -1;
};

// The walk over its own copy of the sets (FEns).
struct TypeEnumEnsembleRessources {
  TypeEnsemblesRessources FEns;
  TypeGenreRessource FGenre = TypeGenreRessource::Professeur;
  int32_t FIdx = -1;

  // Copies the sets, before the first teacher.
  void Init(const TypeEnsemblesRessources& AEnsembles) {
    FEns = AEnsembles;
    FGenre = TypeGenreRessource::Professeur;
    FIdx = -1;
  }
  TypeEnumEnsembleRessources GetEnumerator() const { return *this; }
  bool MoveNext();
  TypeGenreRessourceEtNumero GetCurrent() const {
    return CreerGenreRessourceEtNumero(FGenre, FEns[FGenre][FIdx]);
  }
};

}  // namespace tessaron
