/*
 * Turns an operation's name into the message of an EOperationNonApplicable and throws it, so no
 * call returns.
 */
#include "school/interfaces/core/ServiceSco_CoursTypes.h"

#include "foundation/noyau/Format.h"
#include "school/interfaces/core/Ressources.h"

namespace tessaron {

void LeverOperationNonApplicable(const char16_t* AOperation) {
  throw EOperationNonApplicable(Format(RS_OperationNonApplicable, {UString(AOperation)}));
}

}  // namespace tessaron
