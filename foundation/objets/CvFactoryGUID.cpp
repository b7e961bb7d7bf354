#include "foundation/objets/CvFactoryGUID.h"

#include <system_error>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

TGUID TCvFactoryGUID::CreateTGUID() {
  try {
    return NouveauGUID();
  } catch (const std::system_error& e) {
    throw EOSError(DepuisUtf8(e.what()));
  }
}

UString TCvFactoryGUID::CreateGUID() {
  return CreateTGUID().VersTexte();
}

UString TCvFactoryGUID::CreateGUIDHexa() {
  static constexpr char16_t KHexa[] = u"0123456789ABCDEF";
  UString r;
  for (uint8_t b : CreateTGUID().Octets()) {
    r += KHexa[b >> 4];
    r += KHexa[b & 15];
  }
  return r;
}

}  // namespace tessaron
