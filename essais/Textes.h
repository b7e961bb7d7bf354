// Texts of the tests: UTF-16 texts shown as UTF-8 in expectations and messages.
#pragma once

#include <string>

#include "foundation/noyau/Chaine.h"

namespace tessaron::essai {

inline std::string S(const UString& ATexte) {
  return VersUtf8(ATexte);
}

}  // namespace tessaron::essai
