// Resource strings: every text a user reads is declared once, by name, with its
// French default. The translation dictionary can replace it by language; code
// always reads it through Charger().
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TChaineRessource {
  const char* Nom;         // unique name, used by the translation dictionary
  const char16_t* Defaut;  // the system's own French text
};

// Text of a resource string: the installed translation when there is one,
// else the default.
UString Charger(const TChaineRessource& AChaine);

// Translation hook installed by the translation dictionary: returns true and
// fills the text when it has a translation for the name. Main thread only.
using TFonctionTraduction = bool (*)(const char* ANom, UString& ATexte);
void InstallerTraduction(TFonctionTraduction AFonction);

}  // namespace tessaron

// Declares a resource string constant in the current namespace.
#define TS_RESOURCESTRING(ANom, ATexte)                \
  inline constexpr ::tessaron::TChaineRessource ANom { \
#ANom, ATexte                                      \
  }
