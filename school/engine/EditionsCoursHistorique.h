// Edits of a history course over a set of weeks D: the course is first
// split so that it keeps D only (FractionnerCoursHistorique), then its
// group changes, a resource leaves it, or a class (or class part) joins it.
// Each returns the number of the course the split created, 0 when none.
//
// Refusals raise: EArgumentInvalide for a kind of resource the edit does
// not take, EOperationNonApplicable (ExigerApplicable) when the groups do
// not fit, EEtapeRefusee when the split is refused. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

// Raises EOperationNonApplicable(AMessage) unless ACondition.
void ExigerApplicable(bool ACondition, const UString& AMessage);

// The split of the course over ADomaine; its refusal raises EEtapeRefusee.
uint32_t FractionnerCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                    const TypeDomaine& ADomaine);

// Nothing when both groups are 0. A new group alone must have all its
// components in the course over the whole of ADomaine; an old and a new
// group must have the same components.
uint32_t ChangerGroupeCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                      const TypeDomaine& ADomaine, uint32_t AAncienGroupe,
                                      uint32_t ANouveauGroupe);

// The resource (not a group) leaves the course over ADomaine, with the
// groups it belongs to; a course left with nothing there loses those weeks.
uint32_t EnleverRessourceCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                         const TypeDomaine& ADomaine, uint32_t ARessource,
                                         TypeGenreRessource AGenre);

// A class or class part joins the course over the weeks of ADomaine it is
// taught, room made for it (forcing locked weeks as the server's options say
// when AForcer); 0 and nothing done when it already takes part in one of
// them. In a transaction of its own, rolled back when anything raises.
uint32_t AjouterRessourceCoursHistorique(TBaseXiSco* ABase, uint32_t ACours,
                                         const TypeDomaine& ADomaine, bool AForcer,
                                         uint32_t ARessource, TypeGenreRessource AGenre);

}  // namespace tessaron
