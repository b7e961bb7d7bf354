// Record numbers to sorted sets of record numbers: one set per number, the
// empty set standing for an absent number. The course-resource services use
// it to hold, per resource, the courses that hold it over the weeks
// concerned. Used from one thread at a time.
#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/noyau/Ensembles.h"
#include "foundation/objets/Associations.h"

namespace tessaron {

// Sets of numbers as association values: element by element, then the
// shorter first.
template <>
struct TOrdreDefaut<TypeEnsembleCardinal> {
  static int32_t Comparer(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) {
    const int32_t n = std::min(a.Count(), b.Count());
    for (int32_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return (a.Count() > b.Count()) - (a.Count() < b.Count());
  }
  static bool Inferieur(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) {
    return Comparer(a, b) < 0;
  }
};

class TAssociationCardinalEnsembleCardinal_BASE
    : public TAssociationGenerique<uint32_t, TypeEnsembleCardinal> {
 public:
  TS_CLASSE(TAssociationCardinalEnsembleCardinal_BASE, TObjetInterfacable)
  TAssociationCardinalEnsembleCardinal_BASE(const TypeEnsembleCardinal& AValeurParDefaut,
                                            bool AIndexParValeur, bool AValeursLiberees,
                                            bool AClesUniques,
                                            bool ALibererSurDerniereReference = false)
      : TAssociationGenerique(AValeurParDefaut, AClesUniques, AValeursLiberees, AIndexParValeur,
                              ALibererSurDerniereReference) {}

  // Removes every entry of the key; answers how many.
  int32_t SupprimerCle(uint32_t ACle) {
    int32_t p, n = 0;
    for (; ChercherCle(ACle, p); ++n) RetirerPaire(p);
    return n;
  }
  // Every entry in key order; false when there is none. After Suivant has
  // answered false, the next Suivant starts again from the first entry.
  bool Premier(uint32_t& ACle, TypeEnsembleCardinal& AValeur) {
    return PremiereAssociation(ACle, AValeur);
  }
  bool Suivant(uint32_t& ACle, TypeEnsembleCardinal& AValeur) {
    const int32_t c = FCurseurAssociation + 1;
    if (c >= int32_t(FIndexCles.size())) return Fin(FCurseurAssociation);
    FCurseurAssociation = c;
    ACle = Cle(FIndexCles, c);
    AValeur = Valeur(FIndexCles, c);
    return true;
  }

 protected:
  ~TAssociationCardinalEnsembleCardinal_BASE() override = default;
};

// The default value the empty set, one value per key, values neither
// released nor indexed.
class TAssociationCardinalEnsembleCardinal : public TAssociationCardinalEnsembleCardinal_BASE {
 public:
  TS_CLASSE(TAssociationCardinalEnsembleCardinal, TAssociationCardinalEnsembleCardinal_BASE)
  explicit TAssociationCardinalEnsembleCardinal(bool ALibererSurDerniereReference = false)
      : TAssociationCardinalEnsembleCardinal_BASE(TypeEnsembleCardinal(), false, false, true,
                                                  ALibererSurDerniereReference) {}

 protected:
  ~TAssociationCardinalEnsembleCardinal() override = default;
};

}  // namespace tessaron
