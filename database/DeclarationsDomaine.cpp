// The declaration classes of week sets, and their registration for
// TypeDomaine at start-up.
#include "database/DeclarationsDomaine.h"

#include <cstring>

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

namespace {
int ComparerValeursDomaine(const void* A, const void* B) {
  return ComparerDomaines(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
}

const TStringReprDomaine GStringReprDomaine;
}  // namespace

void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                       IFormatterTypesSimples* AFormateur) {
  int64_t LValeur = 0;
  switch (AMode) {
    case mSerialise:
      std::memcpy(&LValeur, AContenu, sizeof LValeur);
      AFormateur->EcrireInt64(LValeur);
      return;
    case mDeserialise:
      // A failed read in lenient mode leaves the set empty, not half-read.
      if (AFormateur->LireInt64(LValeur) < 0) LValeur = 0;
      std::memcpy(AContenu, &LValeur, sizeof LValeur);
      return;
  }
}

TComparateurValeur TComparerDomaine::GetComparateur() {
  return &ComparerValeursDomaine;
}

void TStringReprDomaine::ToStringRepr(const void* AContenu, UString& ATexte) const {
  ATexte = static_cast<const TypeDomaine*>(AContenu)->ToString();
}

TS_DEFAULT_COMPARER(TypeDomaine, TComparerDomaine::GetComparateur());
TS_DEFAULT_SERIALIZER(TypeDomaine, TSerializerDomaine::GetSerialiseur());
TS_DEFAULT_STRINGREPR(TypeDomaine, &GStringReprDomaine);

}  // namespace tessaron
