// Wiping secrets before their memory is freed.
#include "foundation/noyau/EffacementSecret.h"

#include <string.h>

namespace tessaron {

void EffacerSecret(UString& ATexte) {
  if (!ATexte.empty()) ::explicit_bzero(ATexte.data(), ATexte.size() * sizeof(char16_t));
  ATexte.clear();
  ATexte.shrink_to_fit();
}

}  // namespace tessaron
