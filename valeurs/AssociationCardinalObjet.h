// Unsigned 32-bit keys to objects, one (TAssociationCardinalObjet) or several
// (TMultiAssociationCardinalObjet) per key; nil stands for an absent key.
//
// Objects order by their full address. An owning association frees an object
// when the last pair holding it goes, when it is emptied or freed, and when
// the object is replaced under a key by another and no other pair holds it.
#pragma once

#include <cstdint>

#include "foundation/objets/Associations.h"

namespace tessaron {

class TAssociationCardinalObjet_BASE : public TAssociationGenerique<uint32_t, TObjetInterfacable*> {
 public:
  TS_CLASSE(TAssociationCardinalObjet_BASE, TObjetInterfacable)
  TAssociationCardinalObjet_BASE(TObjetInterfacable* AValeurNulle, bool AAvecIndexInverse,
                                 bool APossedeValeurs, bool AUneValeurParCle,
                                 bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(AValeurNulle, AUneValeurParCle, APossedeValeurs, AAvecIndexInverse,
                              ALibererSurDerniereReference) {}

  // As the generic SetValeur; an owned value replaced by another is freed
  // when no pair holds it any more.
  void SetValeur(uint32_t ACle, TObjetInterfacable* AValeur);

  // Removes every pair of the key; answers how many.
  int32_t SupprimerCle(uint32_t ACle) {
    int32_t p, n = 0;
    for (; ChercherCle(ACle, p); ++n) RetirerPaire(p);
    return n;
  }
  bool ContientCle(uint32_t ACle) const {
    int32_t p;
    return ChercherCle(ACle, p);
  }
  // The values of one key in key-index order.
  bool PremiereValeurDeCle(uint32_t ACle, TObjetInterfacable*& AValeur);
  bool ValeurSuivanteDeCle(uint32_t ACle, TObjetInterfacable*& AValeur);
  // Value cursor and key-values cursor back to -1.
  void ReinitialiserParcours() { FCurseurValeur = FCurseurCleDeValeur = -1; }

 protected:
  ~TAssociationCardinalObjet_BASE() override = default;
};

class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
 public:
  TS_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
  TAssociationCardinalObjet(bool APossedeValeurs, bool AAvecIndexInverse,
                            bool ALibererSurDerniereReference = false)
      : TAssociationCardinalObjet_BASE(nullptr, AAvecIndexInverse, APossedeValeurs, true,
                                       ALibererSurDerniereReference) {}

 protected:
  ~TAssociationCardinalObjet() override = default;
  // Frees the object and sets the reference to nil.
  void LibererValeurAssociee(TObjetInterfacable*& AValeur) override;
};

class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
 public:
  TS_CLASSE(TMultiAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
  TMultiAssociationCardinalObjet(bool APossedeValeurs, bool AAvecIndexInverse,
                                 bool ALibererSurDerniereReference = false)
      : TAssociationCardinalObjet_BASE(nullptr, AAvecIndexInverse, APossedeValeurs, false,
                                       ALibererSurDerniereReference) {}

 protected:
  ~TMultiAssociationCardinalObjet() override = default;
  void LibererValeurAssociee(TObjetInterfacable*& AValeur) override;
};

}  // namespace tessaron
