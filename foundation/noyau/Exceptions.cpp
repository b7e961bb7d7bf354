#include "foundation/noyau/Exceptions.h"

namespace tessaron {

const char* Exception::what() const noexcept {
  try {
    if (FUtf8.empty()) FUtf8 = VersUtf8(FMessage);
    return FUtf8.c_str();
  } catch (...) {
    return "Exception";
  }
}

UString MessageDe(const std::exception& AException) {
  if (auto x = dynamic_cast<const Exception*>(&AException)) return x->Message();
  return DepuisUtf8(AException.what());
}

}  // namespace tessaron
