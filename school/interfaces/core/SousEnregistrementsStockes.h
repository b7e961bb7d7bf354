// The sub-records that the stored records of many school tables share, as
// the record serialiser stores them (database/CustomNetTable.h):
//   TypeDomaine            7-byte set of weeks 1..52 (bit n = week n), FEmpty
//   TypeDomaineMensuel     set of months 1..13, 2 bytes
//   TypeDuree              FValeur, a Double
//   TGUID                  16 raw bytes
//   TypeMotDePasseChiffre  Int32 count and enciphered bytes, then the mode
//                          (Cardinal); shown masked in traces and dumps
//   TypeProduitsMessage    set of products 1..4, 1 byte (bit n = product n)
//   TypeXMLCompresse       Int32 count and the compressed bytes
//   TypeDatesParSemaine    52 TDateTime, one per week of the school year
//   TypeQuantiteViolation  84 raw bytes
// A stored record names them as fields of its TS_DECRIRE_RECORD; none is
// ever copied whole into a file.
#pragma once

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Guid.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/systeme/TypeXMLCompresse.h"
#include "school/model/timetable/Type_QuantiteViolation.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"

namespace tessaron {

// The products a message is meant for: PCV_NEBRIX to PCV_QT.
using TypeProduitMessage = TypeProduitCorvalis;
using TypeProduitsMessage = TEnsemble<TypeProduitMessage, PCV_NEBRIX, PCV_QT>;
static_assert(sizeof(TypeProduitsMessage) == 1);

TS_DECRIRE_RECORD(TypeDatesParSemaine, (Elements))
static_assert(sizeof(TypeDatesParSemaine) == 52 * sizeof(TDateTime));

// Whether AProduit is one of the products a message may be meant for.
constexpr bool EstProduitMessage(TypeProduitCorvalis AProduit) {
  return AProduit >= PCV_NEBRIX && AProduit <= PCV_QT;
}

}  // namespace tessaron
