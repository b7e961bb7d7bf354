#include "school/settings/ComposantNomFichier.h"

namespace tessaron {

bool EstComposantNomFichier(UStringView ANom) {
  if (ANom.empty() || ANom == u"." || ANom == u"..") return false;
  for (char16_t c : ANom)
    if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') return false;
  return true;
}

}  // namespace tessaron
