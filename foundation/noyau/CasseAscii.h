// Case of the ASCII letters only, for texts whose case rules are not the
// locale's: file extensions, codes, hexadecimal digests. Every other
// character is kept as it is, so the length never changes.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

UString MinusculesAscii(UStringView ATexte);
UString MajusculesAscii(UStringView ATexte);
// Equal once both are in ASCII upper case.
bool EgalAsciiSansCasse(UStringView A, UStringView B);
// Equal once both are in the locale's upper case (MajusculesLocale): names
// compared so. Texts of plain ASCII are compared in place, without ICU.
bool EgalMajusculesLocale(UStringView A, UStringView B);

}  // namespace tessaron
