// Record numbers to sets of the values 0 to 255 (TypeByteSet, 32 bytes):
// one set per number, the empty set standing for an absent number. The
// substitute facade keeps one per week and day to gather, per class, the
// lunch services its courses occupy. Used from one thread at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "foundation/objets/Associations.h"
#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

using TypeByteSet = TProprietes::TypeByteSet;

// Element n of a byte set is bit n mod 8 of byte n div 8. Equal sets have
// the same members; otherwise the set holding the smallest element present
// in one of them only is the smaller.
template <>
struct TOrdreDefaut<TypeByteSet> {
  static int32_t Comparer(const TypeByteSet& a, const TypeByteSet& b) {
    for (size_t i = 0; i < a.size(); ++i) {
      const uint8_t x = a[i] ^ b[i];
      if (x) return (a[i] >> std::countr_zero(x)) & 1 ? -1 : 1;
    }
    return 0;
  }
  static bool Inferieur(const TypeByteSet& a, const TypeByteSet& b) { return Comparer(a, b) < 0; }
};

class TAssociationCardinalSet_BASE : public TAssociationGenerique<uint32_t, TypeByteSet> {
 public:
  TS_CLASSE(TAssociationCardinalSet_BASE, TObjetInterfacable)
  TAssociationCardinalSet_BASE(const TypeByteSet& AValeurParDefaut, bool AIndexParValeur,
                               bool AValeursLiberees, bool AClesUniques,
                               bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(AValeurParDefaut, AClesUniques, AValeursLiberees, AIndexParValeur,
                              ALibererSurDerniereReference) {}

  // Removes every entry of the key; answers how many.
  int32_t SupprimerCle(uint32_t ACle) {
    int32_t p, n = 0;
    for (; ChercherCle(ACle, p); ++n) RetirerPaire(p);
    return n;
  }
  // The key's set with AElements added, stored back (SetValeur: nothing is
  // stored while it stays the default value) and returned in AResultat.
  void AjouterElements(uint32_t ACle, std::span<const uint8_t> AElements, TypeByteSet& AResultat) {
    AResultat = GetValeur(ACle);
    for (uint8_t e : AElements) AResultat[e / 8] |= uint8_t(1u << (e % 8));
    SetValeur(ACle, AResultat);
  }
  // Every entry in key order; false when there is none. After Suivant has
  // answered false, the next Suivant starts again from the first entry.
  bool Premier(uint32_t& ACle, TypeByteSet& AValeur) { return PremiereAssociation(ACle, AValeur); }
  bool Suivant(uint32_t& ACle, TypeByteSet& AValeur) {
    const int32_t c = FCurseurAssociation + 1;
    if (c >= int32_t(FIndexCles.size())) return Fin(FCurseurAssociation);
    FCurseurAssociation = c;
    ACle = Cle(FIndexCles, c);
    AValeur = Valeur(FIndexCles, c);
    return true;
  }

 protected:
  ~TAssociationCardinalSet_BASE() override = default;
};

// The default value the empty set, one value per key, values neither
// released nor indexed.
class TAssociationCardinalSet : public TAssociationCardinalSet_BASE {
 public:
  TS_CLASSE(TAssociationCardinalSet, TAssociationCardinalSet_BASE)
  explicit TAssociationCardinalSet(bool ALibererSurDerniereReference = false)
      : TAssociationCardinalSet_BASE(TypeByteSet{}, false, false, true,
                                     ALibererSurDerniereReference) {}

 protected:
  ~TAssociationCardinalSet() override = default;
};

}  // namespace tessaron
