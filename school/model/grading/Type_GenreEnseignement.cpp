// The kinds of teaching and their labels.
#include "school/model/grading/Type_GenreEnseignement.h"

#include <array>

namespace tessaron {

namespace {
// Maps a kind of teaching to its French label and back through one array indexed by the enum's
// ordinal, so the labels must keep the order in which the values are declared. A value past the
// ninth label gives an empty view, and the reverse search returns the first exact match.
constexpr std::array<UStringView, 9> KLibellesGenreEnseignement{
    u"Commun", u"Spécifique commun", u"Spécifique optionnel", u"Spécialité",          u"Facultatif",
    u"LV",     u"LV spécifique",     u"LV facultative",       u"Autres enseignements"};
}

UStringView LibelleGenreEnseignement(TypeGenreEnseignement AGenre) {
  const size_t i = static_cast<size_t>(AGenre);
  return i < KLibellesGenreEnseignement.size() ? KLibellesGenreEnseignement[i] : UStringView();
}

bool GenreEnseignementDeLibelle(UStringView ALibelle, TypeGenreEnseignement& AGenre) {
  for (size_t i = 0; i < KLibellesGenreEnseignement.size(); ++i)
    if (KLibellesGenreEnseignement[i] == ALibelle) {
      AGenre = static_cast<TypeGenreEnseignement>(i);
      return true;
    }
  return false;
}

}  // namespace tessaron
