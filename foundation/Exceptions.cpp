#include "foundation/Exceptions.h"

namespace tessaron {

const char* Exception::what() const noexcept {
  try {
    if (FUtf8.empty()) FUtf8 = VersUtf8(FMessage);
    return FUtf8.c_str();
  } catch (...) {
    return "Exception";
  }
}

}  // namespace tessaron
