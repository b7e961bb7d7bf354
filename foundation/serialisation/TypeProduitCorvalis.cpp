// Product names.
#include "foundation/serialisation/TypeProduitCorvalis.h"

namespace tessaron {

// Converts products to names and back; the reverse search compares with the names given here, so
// the two directions cannot disagree.
UString NomDuProduit(TypeProduitCorvalis AProduit) {
  switch (AProduit) {
    case PCV_KIV:
      return u"KIV";
    case PCV_MALVERO:
      return u"MALVERO";
    case PCV_QT:
      return u"QUARTELSYNTH";
    default:
      return UString();
  }
}

TypeProduitCorvalis ProduitDuNom(UStringView ANom) {
  // PCV_NONASSIGNE is tried first, so an empty ANom stops there and not at PCV_NEBRIX, whose name
  // is empty too.
  for (TypeProduitCorvalis p : {PCV_NONASSIGNE, PCV_NEBRIX, PCV_KIV, PCV_MALVERO, PCV_QT,
                                PCV_BASEUTILISATEUR, PCV_CSTEST, PCV_OUTIL})
    if (NomDuProduit(p) == ANom) return p;
  return PCV_NONASSIGNE;
}

}  // namespace tessaron
