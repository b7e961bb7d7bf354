// The letter and SMS template setters of a nature's service (the one and
// the array forms): the field set without the default-article check, the
// template 0 or an existing one.
#pragma once

#include <vector>

#include "school/frame/ServiceDeclare.h"

namespace tessaron {

std::vector<TOperationDeclaree> OperationsModelesMessages();
std::vector<TLienDeclare> LiensModelesMessages();

}  // namespace tessaron
