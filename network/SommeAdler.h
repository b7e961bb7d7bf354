// The Adler-32 checksum of the zlib format (RFC 1950) that the frames' stored
// blocks carry: the same value as zlib's adler32 from its initial value, 16
// bytes at a time where the processor has SSE2, which every x86-64 has.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaron {

// The Adler-32 of ATaille bytes at AOctets (1 for none).
uint32_t SommeAdler32(const uint8_t* AOctets, size_t ATaille);

}  // namespace tessaron
