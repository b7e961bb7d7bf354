// The signatures' service: the cap on a logo's bytes (an option of the
// service, 1 MiB until changed). Main thread only.
#pragma once

#include <cstddef>

namespace tessaron {

inline constexpr size_t KTailleMaxLogoSignatureParDefaut = 1024 * 1024;

size_t TailleMaxLogoSignature();
// At least 1 byte.
void DefinirTailleMaxLogoSignature(size_t ATaille);

}  // namespace tessaron
