// A control that shows a value and lets the console open an in-place input
// over it: where that input goes. No toolkit header.
#pragma once

#include <cstdint>

#include "console/controls/modeles/Geometrie.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IControleFacadeEdition : public virtual IInterface {
  TS_INTERFACE(IControleFacadeEdition, "{331FC059-5A73-43ED-A37E-DB928F064646}");
  // The rectangle of the input, in the control's client coordinates; the
  // first argument is not read.
  virtual void GetRectEdition(int32_t AInutilise, TRect& ARect) = 0;
};

}  // namespace tessaron
