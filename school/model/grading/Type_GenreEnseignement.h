// The kinds of teaching of the national report-book data, with the French
// labels by which an import recognises them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreEnseignement : uint8_t {
  EnsCommun,
  EnsSpecifique,
  EnsSpecifiqueOptionnel,
  EnsSpecialite,
  EnsFacultatif,
  EnsLV,
  EnsLvSpecifique,
  EnsLVFacultative,
  EnsAutres
};
TS_DECRIRE_ENUM(TypeGenreEnseignement, EnsCommun, EnsSpecifique, EnsSpecifiqueOptionnel,
                EnsSpecialite, EnsFacultatif, EnsLV, EnsLvSpecifique, EnsLVFacultative, EnsAutres)

// The label of a kind.
UStringView LibelleGenreEnseignement(TypeGenreEnseignement AGenre);
// The kind whose label equals ALibelle exactly (case and accents included);
// false, AGenre unchanged, when none.
bool GenreEnseignementDeLibelle(UStringView ALibelle, TypeGenreEnseignement& AGenre);

}  // namespace tessaron
