// Copies of a few bytes whose count is known only at run time, as the
// formatters and the stored records' plans make them by the million.
#pragma once

#include <cstddef>
#include <cstring>

namespace tessaron {

// std::memcpy(ACible, ASource, ACompte), the sizes of single values copied
// without the library's call.
inline void CopierOctets(void* ACible, const void* ASource, size_t ACompte) {
  switch (ACompte) {
    case 1:
      std::memcpy(ACible, ASource, 1);
      break;
    case 2:
      std::memcpy(ACible, ASource, 2);
      break;
    case 4:
      std::memcpy(ACible, ASource, 4);
      break;
    case 8:
      std::memcpy(ACible, ASource, 8);
      break;
    default:
      std::memcpy(ACible, ASource, ACompte);
  }
}

}  // namespace tessaron
