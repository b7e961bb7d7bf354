// The protected form of a web resource's CRC-32, written by the build that
// packs the console's files into the `CRC` attributes of their declarations
// and checked by the catalogue before a resource is served: the upper-case
// hexadecimal SHA-256 of the UTF-8 of the CRC-32 in decimal followed by a
// fixed text. The fixed text marks integrity against accidental change (a
// damaged or hand-edited file); it is no secret and no key. The packer
// (tools/empaqueter_web.py) reads it from this header.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Shared with the packer, which finds it by this name; 36 characters.
inline constexpr const char16_t* KTexteFixeCRCRessource = u"7c1f4e2a-95b3-4d08-a6e1-3f0b9d2c5e87";

class TProtectionCRCFichierRessource {
 public:
  // The 64 upper-case hexadecimal digits.
  static UString CalculerCRC32Protege(uint32_t ACRC32);
  // ACRC32HEXA decodes to the same 32 bytes as the protected form of
  // ACRC32; false for any text that is not 64 upper-case digits.
  static bool ComparerCRC32Protege(UStringView ACRC32HEXA, uint32_t ACRC32);
};

}  // namespace tessaron
