// Text keys (ordinal, case-sensitive) to unsigned 32-bit values, one value
// per key, with a null value that stands for an absent key.
#pragma once

#include <cstdint>

#include "foundation/objets/Associations.h"

namespace tessaron {

class TAssociationStringCardinal_BASE : public TAssociationGenerique<UString, uint32_t> {
 public:
  TS_CLASSE(TAssociationStringCardinal_BASE, TObjetInterfacable)
  TAssociationStringCardinal_BASE(uint32_t AValeurNulle, bool AAvecIndexInverse,
                                  bool APossedeValeurs, bool AUneValeurParCle,
                                  bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(AValeurNulle, AUneValeurParCle, APossedeValeurs, AAvecIndexInverse,
                              ALibererSurDerniereReference) {}

  // Removes every pair of the key; answers how many.
  int32_t SupprimerCle(const UString& ACle) {
    int32_t p, n = 0;
    for (; ChercherCle(ACle, p); ++n) RetirerPaire(p);
    return n;
  }

 protected:
  ~TAssociationStringCardinal_BASE() override = default;
};

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
 public:
  TS_CLASSE(TAssociationStringCardinal, TAssociationStringCardinal_BASE)
  TAssociationStringCardinal(uint32_t AValeurNulle, bool AAvecIndexInverse,
                             bool ALibererSurDerniereReference = false)
      : TAssociationStringCardinal_BASE(AValeurNulle, AAvecIndexInverse, false, true,
                                        ALibererSurDerniereReference) {}

 protected:
  ~TAssociationStringCardinal() override = default;
};

}  // namespace tessaron
