#include "database/StringReprXMLCompresse.h"

namespace tessaron {

void TStringReprXMLCompresse::ToStringRepr(const void* AContenu, UString& ATexte) const {
  ATexte = static_cast<const TypeXMLCompresse*>(AContenu)->VersDocument().Xml();
}

}  // namespace tessaron
