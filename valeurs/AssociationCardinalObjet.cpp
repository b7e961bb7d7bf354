/*
 * Replaces owned objects and walks the values of one key. The generic association stores the
 * pairs; the code here frees what a replacement leaves without a holder, through the override of
 * the concrete class. PremiereValeurDeCle must place the cursor before ValeurSuivanteDeCle moves
 * it.
 */
#include "valeurs/AssociationCardinalObjet.h"

namespace tessaron {

void TAssociationCardinalObjet_BASE::SetValeur(uint32_t ACle, TObjetInterfacable* AValeur) {
  int32_t p;
  // Must be fetched before the generic call, which overwrites the pair.
  TObjetInterfacable* LAncienne = ChercherCle(ACle, p) ? Valeur(FIndexCles, p) : nullptr;
  TAssociationGenerique::SetValeur(ACle, AValeur);
  // A removal frees through the generic removal; only a replacement is left.
  if (FPossedeValeurs && LAncienne && AValeur != FDefaut && AValeur != LAncienne &&
      !EstTenue(LAncienne))
    LibererValeurAssociee(LAncienne);
}

bool TAssociationCardinalObjet_BASE::PremiereValeurDeCle(uint32_t ACle,
                                                         TObjetInterfacable*& AValeur) {
  int32_t p;
  if (!ChercherCle(ACle, p)) return Fin(FCurseurCleDeValeur);
  FCurseurCleDeValeur = p;
  AValeur = Valeur(FIndexCles, p);
  return true;
}

bool TAssociationCardinalObjet_BASE::ValeurSuivanteDeCle(uint32_t ACle,
                                                         TObjetInterfacable*& AValeur) {
  if (!EnCours(FCurseurCleDeValeur, FIndexCles)) return Fin(FCurseurCleDeValeur);
  int32_t c = FCurseurCleDeValeur + 1;
  // Pairs of one key are adjacent in the index, so the first different key ends the walk.
  if (c >= int32_t(FIndexCles.size()) || Cle(FIndexCles, c) != ACle)
    return Fin(FCurseurCleDeValeur);
  FCurseurCleDeValeur = c;
  AValeur = Valeur(FIndexCles, c);
  return true;
}

void TAssociationCardinalObjet::LibererValeurAssociee(TObjetInterfacable*& AValeur) {
  if (!AValeur) return;
  AValeur->Detruire();
  AValeur = nullptr;
}

void TMultiAssociationCardinalObjet::LibererValeurAssociee(TObjetInterfacable*& AValeur) {
  if (!AValeur) return;
  AValeur->Detruire();
  AValeur = nullptr;
}

}  // namespace tessaron
