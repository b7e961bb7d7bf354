// Whether a course can be cancelled over some weeks, as the verifiers of
// the cancellations and of the substitutes' relations judge it: it exists,
// is normal or historic, placed, not a father, and the weeks lie within
// its own together with those already substituted.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

bool CoursAnnulableSurDomaine(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine);
// The reasons it cannot, each after two blanks, in a fixed order (statut
// invalide, non placé, cours père, domaine incompatible); " cours
// inexistant" for an absent course. Empty when it can. The weeks of the
// cancellation AAnnulationJugee (0: none) do not count as substituted: a
// cancellation is judged against the course without it.
UString RaisonsCoursNonAnnulable(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                 uint32_t AAnnulationJugee = 0);

}  // namespace tessaron
