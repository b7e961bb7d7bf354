// Known folders of the program on Linux: the data root, in place of the
// Windows program-data and application-data folders, and the user's
// configuration folder, which holds the per-user hive of the key store.
// Both are read from the environment at every call, so a process (or a test)
// that changes the environment is followed.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The data root: $TESSARON_HOME when set, else $XDG_DATA_HOME/tessaron, else
// $HOME/.local/share/tessaron. No trailing "/". Not created here.
UString RepertoireRacineDonnees();

// The user's configuration folder: $XDG_CONFIG_HOME/tessaron, else
// $HOME/.config/tessaron. No trailing "/". Not created here.
UString RepertoireConfigurationUtilisateur();

// The user's home folder ($HOME, else the password database).
UString RepertoireUtilisateur();

}  // namespace tessaron
