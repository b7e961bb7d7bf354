// Record numbers to week sets: one set per number, the empty set standing for
// an absent number, with operations that add or remove weeks under a number.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "foundation/objets/Associations.h"
#include "valeurs/Domaine.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

// Week sets as association values: equal sets are equal, otherwise the set
// that holds the lowest week in which they differ comes first.
template <>
struct TOrdreDefaut<TypeDomaine> {
  static int32_t Comparer(const TypeDomaine& a, const TypeDomaine& b) {
    uint64_t x = a.Valeur() ^ b.Valeur();
    if (!x) return 0;
    return (a.Valeur() >> std::countr_zero(x)) & 1 ? -1 : 1;
  }
  static bool Inferieur(const TypeDomaine& a, const TypeDomaine& b) { return Comparer(a, b) < 0; }
};

using TypeCardinalDomaineDynArray = std::vector<TypeCardinalDomaine>;

class TAssociationCardinalDomaine_BASE : public TAssociationGenerique<uint32_t, TypeDomaine> {
 public:
  TS_CLASSE(TAssociationCardinalDomaine_BASE, TObjetInterfacable)
  TAssociationCardinalDomaine_BASE(const TypeDomaine& AValeurNulle, bool AAvecIndexInverse,
                                   bool APossedeValeurs, bool AUneValeurParCle,
                                   bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(AValeurNulle, AUneValeurParCle, APossedeValeurs, AAvecIndexInverse,
                              ALibererSurDerniereReference) {}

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
  // The key's set (the null value when absent) with the week added, stored
  // back and returned.
  void AjouterSemaine(uint32_t ACle, int32_t ASemaine, TypeDomaine& AResultat) {
    AResultat = GetValeur(ACle);
    AResultat.AjouterSemaine(ASemaine);
    SetValeur(ACle, AResultat);
  }
  void AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine, TypeDomaine& AResultat) {
    AResultat = GetValeur(ACle) + ADomaine;
    SetValeur(ACle, AResultat);
  }
  // A set that becomes the null value removes the key.
  void EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine, TypeDomaine& AResultat) {
    AResultat = GetValeur(ACle) - ADomaine;
    SetValeur(ACle, AResultat);
  }
  // Every (key, set) pair in key order.
  TypeCardinalDomaineDynArray Elements() const {
    TypeCardinalDomaineDynArray r;
    r.reserve(FIndexCles.size());
    for (int32_t s : FIndexCles)
      r.push_back(TypeCardinalDomaine::Create(FPaires[size_t(s)].Cle, FPaires[size_t(s)].Valeur));
    return r;
  }

 protected:
  ~TAssociationCardinalDomaine_BASE() override = default;
};

// One set per key, the empty set as null value, not owner, no index by value.
class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
 public:
  TS_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
  explicit TAssociationCardinalDomaine(bool ALibererSurDerniereReference = false)
      : TAssociationCardinalDomaine_BASE(TypeDomaine(), false, false, true,
                                         ALibererSurDerniereReference) {}

 protected:
  ~TAssociationCardinalDomaine() override = default;
};

}  // namespace tessaron
