// The kinds of product and program that take part in the system. Stored as
// one byte; its ordinal travels on the wire. The value 7 is reserved and
// never produced nor accepted.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeProduitCorvalis : uint8_t {
  PCV_NONASSIGNE = 0,
  PCV_NEBRIX = 1,
  PCV_KIV = 2,
  PCV_MALVERO = 3,
  PCV_QT = 4,
  PCV_BASEUTILISATEUR = 5,
  PCV_CSTEST = 6,
  PCV_OUTIL = 8
};
TS_DECRIRE_ENUM(TypeProduitCorvalis, PCV_NONASSIGNE, PCV_NEBRIX, PCV_KIV, PCV_MALVERO, PCV_QT,
                PCV_BASEUTILISATEUR, PCV_CSTEST, PCV_OUTIL)

using TypeProduitsCorvalis = TEnsemble<TypeProduitCorvalis, PCV_NONASSIGNE, PCV_OUTIL>;

// "KIV", "MALVERO", "QUARTELSYNTH"; empty for the other products.
UString NomDuProduit(TypeProduitCorvalis AProduit);
// The first product whose name is exactly ANom; PCV_NONASSIGNE when none.
TypeProduitCorvalis ProduitDuNom(UStringView ANom);

}  // namespace tessaron
