// The text form of compressed XML fields, and its registration for
// TypeXMLCompresse at start-up.
#include "database/StringReprXMLCompresse.h"

namespace tessaron {

namespace {
const TStringReprXMLCompresse GStringReprXMLCompresse;
}  // namespace

void TStringReprXMLCompresse::ToStringRepr(const void* AContenu, UString& ATexte) const {
  ATexte = static_cast<const TypeXMLCompresse*>(AContenu)->VersDocument().Xml();
}

TS_DEFAULT_STRINGREPR(TypeXMLCompresse, &GStringReprXMLCompresse);

}  // namespace tessaron
