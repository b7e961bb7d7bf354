// A step that hands records to another service's array operation: a
// failing result raises its message, so the enclosing operation rolls back.
#pragma once

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

inline void LeverSiErreur(const IPtr<IResultat>& r) {
  if (r && r->EstErreur()) throw Exception(r->GetMessage());
}

}  // namespace tessaron
