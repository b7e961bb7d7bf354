// Where the application commits the changes of its persistent objects. The
// application registers its mode in the service locator; the transactional
// stored bases read it to decide whether changes become commands.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

enum class TypeModeCommit : uint8_t { cCommitLocal, cCommitDistant, cCommitInterdit };

struct IModeCommit : public virtual IInterface {
  TS_INTERFACE(IModeCommit, "{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}");
  virtual TypeModeCommit GetModeCommit() = 0;
};

}  // namespace tessaron
