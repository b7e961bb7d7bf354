// The rights that methods of services declare, and the kind of caller each
// is granted to: the list of invocation/droits.txt, compiled in. The
// dispatch refuses a method whose right is not in the list to every caller;
// the channel's authorisation grants the others by their kind. Any thread.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

enum class TypeGenreDroit : uint8_t {
  Inconnu,           // no right of that name: refused to every caller
  Tous,              // every caller, before its login too
  Logue,             // a logged user
  Modification,      // a connection logged to modify the base, an administrator, the super-user
  Administrateur,    // an administrator of the data server, the super-user
  SuperUtilisateur,  // the super-user alone
};

// The kind of the right ADroit (names compare exactly); Inconnu for a name
// the list does not hold, and for an empty one.
TypeGenreDroit GenreDuDroit(UStringView ADroit);

}  // namespace tessaron
