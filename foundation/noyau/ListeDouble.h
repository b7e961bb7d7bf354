// The list of reals: the member over 64-bit reals of the list family
// (growth, copy on write, searches), items compared by exact equality.
#pragma once

#include "foundation/noyau/Listes.h"

namespace tessaron {

using TypeListeDouble = TypeListe<double>;

}  // namespace tessaron
