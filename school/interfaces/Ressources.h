// Resource strings of the school services' declarations.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ServiceSco_CoursTypes: a declared operation that the service does not carry out.
TS_RESOURCESTRING(RS_OperationNonApplicable, u"Opération non applicable : %s");

}  // namespace tessaron
