// The calculator parameters' service of a base, declared over the parameter
// services' frame: the calculation options, the bounds of multiple
// calculations, the relaxations (switched on with no violation allowed, one
// is allowed first; no violation allowed switches the relaxation off), the
// optimisation priorities and the spreading of courses from the country's
// defaults. The set refuses an index past its arrays (ERangeError) with
// nothing changed; the coupled writes run in one level. Main thread only.
#pragma once

#include "school/base/ServiceParametres.h"

namespace tessaron {

const TDeclarationServiceParametres& DeclarationServiceParametresCalculateur();
using TServiceParametresCalculateur =
    TServiceParametresDe<&DeclarationServiceParametresCalculateur>;

}  // namespace tessaron
