// TCvFactoryGUID: new GUIDs in binary and text forms, from the system's
// secure random generator.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TCvFactoryGUID : public TClasseNonInstanciable {
 public:
  // A new random GUID; raises EOSError when the generator fails.
  static TGUID CreateTGUID();
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case (38 characters).
  static UString CreateGUID();
  // The 16 bytes in memory order as 32 upper-case hexadecimal digits.
  static UString CreateGUIDHexa();
};

}  // namespace tessaron
