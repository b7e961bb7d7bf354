/*
 * Turns a call to an operation that does not apply into an exception naming that operation.
 */
#include "school/interfaces/ServiceSco_CoursTypes.h"

#include "foundation/noyau/Format.h"
#include "school/interfaces/Ressources.h"

namespace tessaron {

void LeverOperationNonApplicable(const char16_t* AOperation) {
  throw EOperationNonApplicable(Format(RS_OperationNonApplicable, {UString(AOperation)}));
}

}  // namespace tessaron
