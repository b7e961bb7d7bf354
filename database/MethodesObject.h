// Value methods of objects: the value of the tenth typed parameter. An object
// value is held uncounted; emptying it with ALiberer frees the object,
// without only forgets it. Objects are written as envelopes (their
// meta-information name, "NIL" for none, then their content).
#pragma once

#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

using TypeValeurObjet = TObjetInterfacable*;

// Empty nil, null when nil, ordered by address; "TOBJECT".
TS_METHODES_VALEUR(TMethodesObject, TypeValeurObjet);

}  // namespace tessaron
