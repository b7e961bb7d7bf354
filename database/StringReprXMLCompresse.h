// The text form of a compressed XML field (foundation/systeme/TypeXMLCompresse.h)
// in dumps and traces: the document's XML text. It is the type's default text
// form: fields of records print through it.
#pragma once

#include "database/InfosChamps.h"
#include "foundation/systeme/TypeXMLCompresse.h"

namespace tessaron {

class TStringReprXMLCompresse : public TStringReprDecl {
 public:
  // The XML text of the document the buffer holds (the declaration alone for
  // an empty buffer); EXMLDocError for a buffer that holds none. Reading back
  // is not offered.
  void ToStringRepr(const void* AContenu, UString& ATexte) const override;
};

}  // namespace tessaron
