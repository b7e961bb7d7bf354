// Temporary Idents: an article that exists for one computation only carries
// a negative Ident (-1, -2, ... held in the Cardinal field as its two's
// complement, -1 being 4294967295); a local article's Ident, its local
// number, reads as negative too. None is ever stored in a file: the stored
// tables leave such articles out, and never give a stored article an Ident
// that would read so.
#pragma once

#include <cstdint>

namespace tessaron {

// The Cardinal form of the temporary Ident -AProfondeur (AProfondeur >= 1).
constexpr uint32_t IdentTemporaire(int32_t AProfondeur) {
  return uint32_t(0) - uint32_t(AProfondeur);
}
// The Ident read as a signed number is negative.
constexpr bool EstIdentTemporaire(uint32_t AIdent) {
  return int32_t(AIdent) < 0;
}

}  // namespace tessaron
