// What the stored path of a photo (an external file of kind 10) says of its
// person: the folder word of the person's kind and the person's Ident. Text
// only: no file is opened from the path.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The kind of external file of a person's photo.
inline constexpr uint32_t KGenreFichierExternePhoto = 10;

// The kinds whose folder word the path contains, the case of its ASCII
// letters ignored, in this order: "ELEVES" GI_Eleve, "ENSEIGNANTS"
// GI_Professeur, "PERSONNELS" GI_Personnel.
std::vector<TypeGenreIndividu> GenresPersonneDePhoto(UStringView ACheminRelatif);
// The first of them; none when the path holds no folder word.
std::optional<TypeGenreIndividu> GenrePersonneDePhoto(UStringView ACheminRelatif);

// The Ident written in the path: the text after the first backslash (from
// the start without one) up to the first full stop (the end without one).
// 0, "no person", when that text is not a decimal number of 32 bits, or when
// the full stop comes before the backslash.
uint32_t IdentPersonneDePhoto(UStringView ACheminRelatif);

}  // namespace tessaron
