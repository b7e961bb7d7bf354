// Types of the service interfaces of the invocation benchmark.
#pragma once

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeCoursBench {
  int32_t Numero = 0;
  int16_t Jour = 0;
  int16_t Heure = 0;
  UString Matiere;
};
TS_DECRIRE_RECORD(TypeCoursBench, (Numero, Jour, Heure, Matiere))

}  // namespace tessaron
