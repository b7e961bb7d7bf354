// The school model's sorted mappings: unsigned 32-bit keys to unsigned or
// signed 32-bit numbers, to week sets and to lists of record numbers.
//
// Week sets have no order: their mapping refuses the index by value. Lists
// order by length first, then item by item as unsigned numbers.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "foundation/noyau/Mappings.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Lists of record numbers: the shorter first, then the first differing item.
struct TOrdreListeCardinalMapping {
  static int32_t Comparer(const TypeListeCardinal& a, const TypeListeCardinal& b) {
    if (a.Count() != b.Count()) return a.Count() < b.Count() ? -1 : 1;
    for (int32_t i = 0; i < a.Count(); ++i)
      if (a.GetVal(i) != b.GetVal(i)) return a.GetVal(i) < b.GetVal(i) ? -1 : 1;
    return 0;
  }
  static bool Inferieur(const TypeListeCardinal& a, const TypeListeCardinal& b) {
    return Comparer(a, b) < 0;
  }
};

// Week sets have no value order (the mapping never keeps one).
struct TOrdreDomaineMapping {
  static int32_t Comparer(const TypeDomaine&, const TypeDomaine&) { return -1; }
  static bool Inferieur(const TypeDomaine&, const TypeDomaine&) { return true; }
};

using MappingCardinalCardinal = _TEMPLATE_MAPPING<uint32_t, uint32_t>;
using MappingCardinalInteger = _TEMPLATE_MAPPING<uint32_t, int32_t>;

struct MappingCardinalDomaine
    : _TEMPLATE_MAPPING<uint32_t, TypeDomaine, TOrdreDefaut<uint32_t>, TOrdreDomaineMapping> {
  // Raises EInvalidOperation for AAvecLookupInverse: week sets have no order.
  void Init(bool AAvecLookupInverse);
};

struct MappingCardinalListeCardinal
    : _TEMPLATE_MAPPING<uint32_t, TypeListeCardinal, TOrdreDefaut<uint32_t>,
                        TOrdreListeCardinalMapping> {
  // Appends AValeur to the key's list (duplicates kept); an absent key gets
  // the one-item list.
  void AddTo(uint32_t ACle, uint32_t AValeur) {
    int32_t p;
    if (!ChercherCle(ACle, p)) {
      TypeListeCardinal l;
      l.Append(AValeur);
      AjouterPaire(p, ACle, l);
      return;
    }
    ModifierValeur(p, [&](TypeListeCardinal& l) { l.Append(AValeur); });
  }
  // Removes every occurrence of AValeur from the key's list; the key stays,
  // an absent key stays absent.
  void RemoveOf(uint32_t ACle, uint32_t AValeur) {
    int32_t p;
    if (!ChercherCle(ACle, p) || !ValeurA(p).Contains(AValeur)) return;
    ModifierValeur(p, [&](TypeListeCardinal& l) { l.RemoveAll(AValeur); });
  }
  // The items of the key's list; empty when the key is absent.
  TCardinalDynArray GetItems(uint32_t ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? ValeurA(p).Items() : TCardinalDynArray();
  }
  bool Contains(uint32_t ACle, uint32_t AValeur) const {
    int32_t p;
    return ChercherCle(ACle, p) && ValeurA(p).Contains(AValeur);
  }
};

}  // namespace tessaron
