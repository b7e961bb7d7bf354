// The declaration classes of week sets (valeurs/Domaine.h): a
// record field of type TypeDomaine is compared by ComparerDomaines, serialised
// as one 64-bit integer and written as its bracket text. This unit registers
// them for TypeDomaine at start-up; the value library stays below the object
// database.
#pragma once

#include "database/InfosChamps.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// mSerialise writes the 8 bytes of the week set at AContenu as one 64-bit
// integer (binary form: the 8 bytes little-endian, FEmpty last);
// mDeserialise reads one back into them.
void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                       IFormatterTypesSimples* AFormateur);

class TComparerDomaine : public TClasseNonInstanciable {
 public:
  // ComparerDomaines over the values at A and B.
  static TComparateurValeur GetComparateur();
};

class TSerializerDomaine : public TClasseNonInstanciable {
 public:
  static TSerialiseurValeur GetSerialiseur() { return &SerialiserDomaine; }
};

class TStringReprDomaine : public TStringReprDecl {
 public:
  // The bracket text of the week set; reading back is not offered.
  void ToStringRepr(const void* AContenu, UString& ATexte) const override;
};

}  // namespace tessaron
