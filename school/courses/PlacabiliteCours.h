// Two questions the course services ask the overlap analyser about one
// course: whether its classes share pupils within the course, and whether
// it can stand at a place with nothing in the way. Both read the base and
// never write it.
#pragma once

#include <cstdint>

#include "school/engine/AnalyseurSuperposition.h"

namespace tessaron {

// Two class or class-part relations of the course have common weeks and
// their classes share pupils.
inline bool ClassesSeSuperposentDansCours(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                          uint32_t ACours) {
  return RessourcesLieesDansCours(ABase, ADateEffet, ACours);
}

// For a course of status EnseignementNormal: no course stands in its way
// at the place over ADomaine (red locks, closed weeks, full room groups,
// simple courses, fathers left with an illicit residue, outside the grid).
// False for an absent or non-normal course.
inline bool EstPlacableSansGenant(TBaseXiSco* ABase, const TypeDateEffet& ADateEffet,
                                  uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeGenrePeriode APeriode, uint32_t ADuree, uint32_t APlace) {
  return PlaceLibrePourCours(ABase, ADateEffet, ACours, ADomaine, APeriode, ADuree, APlace);
}

}  // namespace tessaron
