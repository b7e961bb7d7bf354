// Look-ups over the base's genre map for the kinds of the web publics and
// of the authors of school-life records.
#pragma once

#include <vector>

#include "school/model/core/Type_GenreInternetPublic.h"

namespace tessaron {

class TAssocParGenreValeurEtTable;
class TXiClientServeur_;

// The table of a public kind's members; nil when the map gives none.
TXiClientServeur_* TableDuGenreInternetPublic(const TAssocParGenreValeurEtTable& AGenres,
                                              TypeGenreInternetPublic AGenre);
// The tables of the public kinds, in kind order (nil where none).
std::vector<TXiClientServeur_*> TablesDuGenreInternetPublic(
    const TAssocParGenreValeurEtTable& AGenres);
// The tables of the author kinds (TypeGenreIndividuAuteur), in value order.
std::vector<TXiClientServeur_*> TablesDuGenreIndividuAuteur(
    const TAssocParGenreValeurEtTable& AGenres);

}  // namespace tessaron
