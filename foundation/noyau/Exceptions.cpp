/*
 * Turns failures into text: the system's exceptions give their own UTF-16 message, other standard
 * exceptions their what() decoded from UTF-8, and error numbers the platform's wording.
 */
#include "foundation/noyau/Exceptions.h"

#include <cstring>

namespace tessaron {

const char* Exception::what() const noexcept {
  try {
    // Converted at the first call and kept, so the pointer returned outlives this call; SetMessage
    // clears the copy.
    if (FUtf8.empty()) FUtf8 = VersUtf8(FMessage);
    return FUtf8.c_str();
  } catch (...) {
    // Nothing may leave a noexcept function, so a failed conversion falls back on a literal.
    return "Exception";
  }
}

UString MessageDe(const std::exception& AException) {
  if (auto x = dynamic_cast<const Exception*>(&AException)) return x->Message();
  return DepuisUtf8(AException.what());
}

UString MessageDe(std::exception_ptr AException, UStringView AInconnue) {
  if (!AException) return UString(AInconnue);
  // A held exception shows its type only when thrown again, hence the rethrow caught on the spot.
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    return MessageDe(e);
  } catch (...) {
    return UString(AInconnue);
  }
}

UString TexteErreurSysteme(int AErreur) {
  char LTampon[256];
  // GNU strerror_r: returns the text, in the buffer or not.
  return DepuisUtf8(strerror_r(AErreur, LTampon, sizeof LTampon));
}

}  // namespace tessaron
