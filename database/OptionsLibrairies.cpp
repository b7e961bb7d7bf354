// The live library options, with their defaults.
#include "database/OptionsLibrairies.h"

namespace tessaron {

TypeOptionsLibrairies& OptionsLibrairies() {
  static TypeOptionsLibrairies LOptions;
  return LOptions;
}

}  // namespace tessaron
