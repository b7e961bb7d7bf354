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

// Paths recorded in the settings are relative to the data root when they lie
// under it, so that a copied or moved root keeps naming its own files.
// AChemin relative to the data root ("Corvalis/.../Bases/x.kiv") when it
// lies under it (letter case included); otherwise AChemin unchanged.
UString CheminRelatifRacineDonnees(const UString& AChemin);
// A recorded path read back: a relative one joined to the data root, an
// absolute one kept (older settings); "." and ".." parts resolved. Empty
// stays empty.
UString CheminDepuisRacineDonnees(const UString& AChemin);
// Whether the absolute path AChemin ("." and ".." parts resolved) is the
// data root or lies under it.
bool EstDansRacineDonnees(const UString& AChemin);

// The user's configuration folder: $XDG_CONFIG_HOME/tessaron, else
// $HOME/.config/tessaron. No trailing "/". Not created here.
UString RepertoireConfigurationUtilisateur();

// The user's home folder ($HOME, else the password database).
UString RepertoireUtilisateur();

}  // namespace tessaron
