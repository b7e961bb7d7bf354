// Resources of several kinds held together.
#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

namespace {

// One step of the walk: the next position, moving to the next kind while
// the position is past the current kind's set (Salle is never left).
bool AvancerEnsemblesRessources(const TypeEnsemblesRessources& AEnsembles,
                                TypeGenreRessource& AGenre, int32_t& AIdx) {
  // A walk starts with the index at -1, so this first increment lands on element 0 of the first
  // kind.
  ++AIdx;
  // This is a loop and not a single test because several kinds in a row may be empty. With two
  // teachers, no group and one class, a step from teacher index 1 reaches 2, falls through the
  // empty groups and stops at class index 0.
  while (AGenre != TypeGenreRessource::Salle && AIdx >= AEnsembles[AGenre].Count()) {
    AIdx = 0;
    AGenre = TypeGenreRessource(uint8_t(AGenre) + 1);
  }
  // False here means Salle is exhausted or empty. A further call raises the index again and still
  // answers false.
  return AIdx < AEnsembles[AGenre].Count();
}

}  // namespace

void ViderEnsemblesParGenreRessource(TypeEnsemblesRessources& AEnsembles) {
  for (TypeEnsembleCardinal& e : AEnsembles) e.Clear();
}

void ViderListesParGenreRessource(TypeListesRessources& AListes) {
  for (TypeListeCardinal& l : AListes) l.Clear();
}

int32_t CompterEnsemblesParGenreRessource(const TypeEnsemblesRessources& AEnsembles,
                                          TypeGenresRessource AGenres) {
  int32_t n = 0;
  // A kind outside AGenres adds nothing, so an empty AGenres gives 0.
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    if (AGenres.Contient(TypeGenreRessource(g))) n += AEnsembles[TypeGenreRessource(g)].Count();
  return n;
}

void AjouterEnsemblesParGenreRessource(TypeEnsemblesRessources& A,
                                       const TypeEnsemblesRessources& B) {
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    A[TypeGenreRessource(g)].Add(B[TypeGenreRessource(g)]);
}

void RetirerEnsemblesParGenreRessource(TypeEnsemblesRessources& A,
                                       const TypeEnsemblesRessources& B) {
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    A[TypeGenreRessource(g)].Remove(B[TypeGenreRessource(g)]);
}

bool TParcoursEnsemblesRessources::MoveNext() {
  // A default-built walk has no sets, and the short circuit makes it end at once without a
  // dereference.
  return FEnsembles && AvancerEnsemblesRessources(*FEnsembles, FGenre, FIdx);
}

bool TypeEnumEnsembleRessources::MoveNext() {
  return AvancerEnsemblesRessources(FEns, FGenre, FIdx);
}

}  // namespace tessaron
