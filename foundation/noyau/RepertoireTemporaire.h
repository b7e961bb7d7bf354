// The program's private temporary folder: "$TMPDIR/tessaron-<uid>" (or under
// /tmp), created with mode 0700 and checked to be a real folder owned by the
// user, never a predictable shared path.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Full path of the private temporary folder, created on first call. Raises
// EOSError when the folder cannot be created or is not safe (a link, another
// owner, or open to other users).
UString RepertoireTemporairePrive();

}  // namespace tessaron
