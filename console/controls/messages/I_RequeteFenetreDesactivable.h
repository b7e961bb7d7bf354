// Whether a window that disables the others while shown can be interrupted
// by its user.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IRequeteFenetreDesactivable : public virtual IInterface {
  TS_INTERFACE(IRequeteFenetreDesactivable, "{8C0F68B9-CDDA-4BA3-A017-61BD96EA5913}");
  virtual bool EstInterruptible() = 0;
};

}  // namespace tessaron
