/*
 * Supplies the do-nothing defaults that a derived compressor inherits unless it overrides them.
 */
#include "foundation/systeme/CompresseurZip.h"

namespace tessaron {

void TCompresseurZip::SetNomFichierZip(const UString&, bool) {}

bool TCompresseurZip::AjouterFichierDepuisStream(const UString&, TStream&, bool) {
  return false;
}

}  // namespace tessaron
