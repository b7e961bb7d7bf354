// How a father's new duration of one kind is met by its children, in whole
// minutes (the forecast's unit): the difference from the children's sum
// goes to the first child of the kind that has some (deleted when nothing
// is left of it), else to a new child when the father is active.
#pragma once

#include <cstdint>
#include <span>

#include "valeurs/Duree.h"

namespace tessaron::durees_prev {

inline int32_t EnMinutes(TypeDuree ADuree) {
  return TypeDuree::EnUnitesArrondies(ADuree, KMinutesParJour);
}
inline TypeDuree DepuisMinutes(int32_t AMinutes) {
  return TypeDuree::DepuisUnitesEntieres(KMinutesParJour, AMinutes);
}

// A direct child, in ascending number: its minutes of the kind.
struct TFilsDuree {
  uint32_t Numero = 0;
  bool EstPere = false;
  int32_t Minutes = 0;
};

enum class TypeRepartition : uint8_t { Rien, Ajuster, Supprimer, Creer };

struct TRepartition {
  TypeRepartition Genre = TypeRepartition::Rien;
  uint32_t Fils = 0;    // Ajuster, Supprimer
  int32_t Minutes = 0;  // Ajuster: the child's new minutes; Creer: the new child's
  bool operator==(const TRepartition&) const = default;
};

// AVoulue: the father's new minutes; APereActif: the father, holding them,
// is an active father with a duration.
inline TRepartition RepartirDureeDuGenre(std::span<const TFilsDuree> AFils, int32_t AVoulue,
                                         bool APereActif) {
  int32_t LSomme = 0;
  for (const TFilsDuree& f : AFils)
    if (!f.EstPere) LSomme += f.Minutes;
  const int32_t d = AVoulue - LSomme;
  if (d == 0) return {};
  for (const TFilsDuree& f : AFils) {
    if (f.EstPere || f.Minutes <= 0) continue;
    const int32_t n = f.Minutes + d;
    if (n > 0) return {TypeRepartition::Ajuster, f.Numero, n};
    return {TypeRepartition::Supprimer, f.Numero, 0};
  }
  if (APereActif && d > 0) return {TypeRepartition::Creer, 0, d};
  return {};
}

}  // namespace tessaron::durees_prev
