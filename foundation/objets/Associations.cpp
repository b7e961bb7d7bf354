/*
 * Frees owned objects for text-keyed associations, and walks the keys holding a given value
 * through a cursor that the first call sets and later calls advance.
 */
#include "foundation/objets/Associations.h"

namespace tessaron {

void TAssociationStringObject::LibererValeurAssociee(TObjetInterfacable*& AValeur) {
  if (!AValeur) return;
  AValeur->Detruire();
  AValeur = nullptr;
}

bool TAssociationCardinalCardinal_BASE::PremiereCleDeValeur(uint32_t AValeur, uint32_t& ACle) {
  int32_t p;
  if (!FAvecIndexInverse || !ChercherValeur(AValeur, p)) return Fin(FCurseurCleDeValeur);
  FCurseurCleDeValeur = p;
  ACle = Cle(FIndexValeurs, p);
  return true;
}

bool TAssociationCardinalCardinal_BASE::CleSuivanteDeValeur(uint32_t AValeur, uint32_t& ACle) {
  if (!FAvecIndexInverse || !EnCours(FCurseurCleDeValeur, FIndexValeurs))
    return Fin(FCurseurCleDeValeur);
  int32_t c = FCurseurCleDeValeur + 1;
  // The index is sorted by value first, so equal values are adjacent and the first different one
  // ends the walk.
  if (c >= int32_t(FIndexValeurs.size()) || Valeur(FIndexValeurs, c) != AValeur)
    return Fin(FCurseurCleDeValeur);
  FCurseurCleDeValeur = c;
  ACle = Cle(FIndexValeurs, c);
  return true;
}

}  // namespace tessaron
