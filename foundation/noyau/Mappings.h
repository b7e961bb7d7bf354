// Mapping records: sorted key-to-value maps with unique keys held as value
// records, with an optional index by value, copy-on-write storage and
// iterators over keys or values in key or value order, forward or reverse.
//
// Pairs live in a pair array and keep their slot until they are removed; the
// slots of removed pairs are reused last freed first. IndexParCle holds the
// slots of the live pairs by key, IndexParValeur (kept with
// AvecLookupInverse) by (value, key). Copying a mapping shares its four
// arrays; an operation makes an array its own before writing into it, so
// copies and iterators keep what they saw.
//
// MappingCardinalEnsembleCardinal maps unsigned 32-bit keys to sets of record
// numbers and adds element-level operations on those sets.
// MappingStringObjet maps texts (ordinal order) to object references whose
// order answers that the first is always the smaller: its value order is the
// order of insertion and a search by value finds nothing.
#pragma once

#include <cassert>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TableauDyn.h"

namespace tessaron {

// Order of mapping values: that of the element type; sets compare by their
// number of elements first, then by their first differing element.
template <class V>
struct TOrdreValeurMapping : TOrdreDefaut<V> {};
template <class T, class O>
struct TOrdreValeurMapping<TypeEnsemble<T, O>> {
  using E = TypeEnsemble<T, O>;
  static bool Inferieur(const E& a, const E& b) { return E::CompareTotal(a, b) < 0; }
  static int32_t Comparer(const E& a, const E& b) {
    int32_t c = E::CompareTotal(a, b);
    return (c > 0) - (c < 0);
  }
};

// The order of object references in a mapping: the first is always the
// smaller.
struct TOrdreObjetMapping {
  template <class T>
  static bool Inferieur(const T&, const T&) {
    return true;
  }
  template <class T>
  static int32_t Comparer(const T&, const T&) {
    return -1;
  }
};

template <class K, class V, class OK = TOrdreDefaut<K>, class OV = TOrdreValeurMapping<V>>
struct _TEMPLATE_MAPPING {
  struct TAssoc {
    K Cle;
    V Valeur;
  };
  using _TAB_ASSOCS = TTableauDyn<TAssoc>;

  // Iterator over the live pairs along one index, as they were when it was
  // created.
  class TIterateurMapping {
   public:
    TIterateurMapping(const _TEMPLATE_MAPPING& AMapping, bool ATriParValeur, bool AReverse)
        : FAssocs(AMapping.Assocs),
          FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur
                                                             : AMapping.IndexParCle),
          FReverse(AReverse),
          FIndexCourant(AReverse ? AMapping.NbAssocsIndexees : -1),
          FLimIndex(AReverse ? 0 : AMapping.NbAssocsIndexees - 1) {}
    bool MoveNext() {
      if (FIndexCourant == FLimIndex) return false;
      FIndexCourant += FReverse ? -1 : 1;
      return true;
    }

   protected:
    const TAssoc& Paire() const { return FAssocs[FIndex[FIndexCourant]]; }

   private:
    _TAB_ASSOCS FAssocs;
    TTableauDyn<int32_t> FIndex;
    bool FReverse;
    int32_t FIndexCourant;
    int32_t FLimIndex;
  };

  // C++ iteration (range for) over an iterator of the mapping.
  template <class TIt>
  struct TBoucle {
    TIt* FIt;
    bool FValide;
    bool operator!=(detail::TFinIteration) const { return FValide; }
    decltype(auto) operator*() const { return FIt->Current(); }
    TBoucle& operator++() {
      FValide = FIt->MoveNext();
      return *this;
    }
  };

  class TIterateurMappingClef : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;
    TIterateurMappingClef& GetEnumerator() { return *this; }
    const K& Current() const { return this->Paire().Cle; }
    TBoucle<TIterateurMappingClef> begin() { return {this, this->MoveNext()}; }
    detail::TFinIteration end() const { return {}; }
  };
  class TITerateurMappingValeur : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;
    TITerateurMappingValeur& GetEnumerator() { return *this; }
    const V& Current() const { return this->Paire().Valeur; }
    TBoucle<TITerateurMappingValeur> begin() { return {this, this->MoveNext()}; }
    detail::TFinIteration end() const { return {}; }
  };

  _TAB_ASSOCS Assocs;                   // pair store
  TTableauDyn<int32_t> Trous;           // slots of removed pairs, reused from the end
  TTableauDyn<int32_t> IndexParCle;     // live slots by key
  TTableauDyn<int32_t> IndexParValeur;  // live slots by (value, key), with AvecLookupInverse
  int32_t NbAssocs = 0;                 // slots ever used
  int32_t NbAssocsIndexees = 0;         // live pairs
  bool AvecLookupInverse = false;

  void Init(bool AAvecLookupInverse) {
    AvecLookupInverse = AAvecLookupInverse;
    Clear();
  }
  // Removed pairs forgotten, both counts 0; the other arrays keep their
  // storage.
  void Clear() {
    Trous.Liberer();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
  }
  // The flag, full copies of the four arrays and both counts.
  void Assign(const _TEMPLATE_MAPPING& ASource) {
    if (&ASource == this) return;
    *this = ASource;
    Assocs.RendreUnique(NbAssocs);
    Trous.RendreUnique(NbAssocs - NbAssocsIndexees);
    IndexParCle.RendreUnique(NbAssocsIndexees);
    IndexParValeur.RendreUnique(AvecLookupInverse ? NbAssocsIndexees : 0);
  }

  // Replaces the value of a present key, else adds the pair.
  void SetValue(const K& ACle, const V& AValeur) {
    int32_t p;
    if (!ChercherCle(ACle, p)) {
      AjouterPaire(p, ACle, AValeur);
      return;
    }
    ModifierValeur(p, [&](V& v) { v = AValeur; });
  }
  // The value, or the empty value when the key is absent.
  V GetValue(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? ValeurA(p) : V();
  }
  bool TryGetValue(const K& ACle, V& AValeur) const {
    int32_t p;
    bool r = ChercherCle(ACle, p);
    AValeur = r ? ValeurA(p) : V();
    return r;
  }
  // Removes the key's pair; nothing when absent.
  void DelKey(const K& ACle) {
    int32_t p;
    if (ChercherCle(ACle, p)) RetirerPaire(p);
  }
  bool HasKey(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p);
  }
  // Position of the key in key order, -1 when absent.
  int32_t IndexOf(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? p : -1;
  }
  // Some pair holds the value; ACle is the key of the first in (value, key)
  // order. Needs AvecLookupInverse (false without it).
  bool HasValue(const V& AValeur, K& ACle) const {
    if (!AvecLookupInverse) return false;
    int32_t p = BorneValeur(AValeur, nullptr, NbAssocsIndexees);
    if (p >= NbAssocsIndexees || OV::Comparer(Assocs[IndexParValeur[p]].Valeur, AValeur) != 0)
      return false;
    ACle = Assocs[IndexParValeur[p]].Cle;
    return true;
  }
  bool HasValue(const V& AValeur) const {
    K LCle;
    return HasValue(AValeur, LCle);
  }
  int32_t Count() const { return NbAssocsIndexees; }
  // The pair at position AIndice of the value order (AParValeur, when the
  // mapping keeps it) or of the key order; unchecked.
  const K& KeyOfIndex(int32_t AIndice, bool AParValeur) const {
    return Assocs[Index(AParValeur)[AIndice]].Cle;
  }
  const V& ValueOfIndex(int32_t AIndice, bool AParValeur) const {
    return Assocs[Index(AParValeur)[AIndice]].Valeur;
  }
  // Iterators over keys or values; value order on a mapping without the value
  // index gives key order.
  TIterateurMappingClef Keys(bool ATriParValeur, bool AReverse) const {
    return TIterateurMappingClef(*this, ATriParValeur, AReverse);
  }
  TITerateurMappingValeur Values(bool ATriParValeur, bool AReverse) const {
    return TITerateurMappingValeur(*this, ATriParValeur, AReverse);
  }

 protected:
  const V& ValeurA(int32_t APosCle) const { return Assocs[IndexParCle[APosCle]].Valeur; }
  const TTableauDyn<int32_t>& Index(bool AParValeur) const {
    return AParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
  }

  // First key-order position whose key is not below ACle; true when equal.
  bool ChercherCle(const K& ACle, int32_t& APos) const {
    const int32_t* d = IndexParCle.Donnees();
    const int32_t* it =
        std::lower_bound(d, d + NbAssocsIndexees, ACle,
                         [this](int32_t s, const K& k) { return OK::Inferieur(Assocs[s].Cle, k); });
    APos = int32_t(it - d);
    return APos < NbAssocsIndexees && !OK::Inferieur(ACle, Assocs[*it].Cle);
  }
  // First position of the value order (its first ACount entries) not below
  // AValeur (and ACle when given).
  int32_t BorneValeur(const V& AValeur, const K* ACle, int32_t ACount) const {
    const int32_t* d = IndexParValeur.Donnees();
    const int32_t* it = std::lower_bound(d, d + ACount, 0, [&](int32_t s, int) {
      int32_t c = OV::Comparer(Assocs[s].Valeur, AValeur);
      if (c != 0 || !ACle) return c < 0;
      return OK::Inferieur(Assocs[s].Cle, *ACle);
    });
    return int32_t(it - d);
  }

  // Position of slot S in the value order. The search finds it under an order
  // that is consistent; under one that is not (TOrdreObjetMapping answers
  // "smaller" both ways) it lands past the end, and the slot is looked for
  // one by one.
  int32_t PositionValeur(int32_t S, int32_t ACount) const {
    int32_t p = BorneValeur(Assocs[S].Valeur, &Assocs[S].Cle, ACount);
    if (p < ACount && IndexParValeur[p] == S) return p;
    for (int32_t i = 0; i < ACount; ++i)
      if (IndexParValeur[i] == S) return i;
    assert(false && "a live slot is always in the value order");
    return ACount - 1;
  }

  // Makes ATableau its own with room for ALongueur entries, keeping AGarder.
  static void Garantir(TTableauDyn<int32_t>& ATableau, int32_t ALongueur, int32_t AGarder) {
    if (ATableau.Longueur() < ALongueur)
      ATableau.Redimensionner(
          std::max(ALongueur, ATableau.Longueur() + std::max(10, ATableau.Longueur() / 2)),
          AGarder);
    else
      ATableau.RendreUnique(AGarder);
  }
  static void InsererDans(TTableauDyn<int32_t>& ATableau, int32_t ACount, int32_t APos,
                          int32_t AValeur) {
    Garantir(ATableau, ACount + 1, ACount);
    int32_t* d = ATableau.Ecriture();
    std::memmove(d + APos + 1, d + APos, size_t(ACount - APos) * sizeof(int32_t));
    d[APos] = AValeur;
  }
  static void RetirerDe(TTableauDyn<int32_t>& ATableau, int32_t ACount, int32_t APos) {
    ATableau.RendreUnique(ACount);
    int32_t* d = ATableau.Ecriture();
    std::memmove(d + APos, d + APos + 1, size_t(ACount - APos - 1) * sizeof(int32_t));
  }

  // Adds the pair at key position P, in a freed slot when there is one.
  // The key and value are taken by value: they may come from this mapping.
  void AjouterPaire(int32_t P, K ACle, V AValeur) {
    int32_t LLibres = NbAssocs - NbAssocsIndexees;
    int32_t s;
    if (LLibres > 0) {
      s = Trous[LLibres - 1];
      Assocs.RendreUnique(NbAssocs);
    } else {
      s = NbAssocs;
      if (Assocs.Longueur() <= NbAssocs)
        Assocs.Redimensionner(NbAssocs + std::max(10, NbAssocs / 2), NbAssocs);
      else
        Assocs.RendreUnique(NbAssocs);
      ++NbAssocs;
    }
    TAssoc& a = Assocs.Ecriture()[s];
    a.Cle = std::move(ACle);
    a.Valeur = std::move(AValeur);
    if (AvecLookupInverse)
      InsererDans(IndexParValeur, NbAssocsIndexees, BorneValeur(a.Valeur, &a.Cle, NbAssocsIndexees),
                  s);
    InsererDans(IndexParCle, NbAssocsIndexees, P, s);
    ++NbAssocsIndexees;
  }

  // Removes the pair at key position P; its slot is emptied and listed in
  // Trous.
  void RetirerPaire(int32_t P) {
    int32_t s = IndexParCle[P];
    if (AvecLookupInverse)
      RetirerDe(IndexParValeur, NbAssocsIndexees, PositionValeur(s, NbAssocsIndexees));
    RetirerDe(IndexParCle, NbAssocsIndexees, P);
    --NbAssocsIndexees;
    Assocs.RendreUnique(NbAssocs);
    TAssoc& a = Assocs.Ecriture()[s];
    a.Valeur = V();
    a.Cle = K();
    int32_t e = NbAssocs - NbAssocsIndexees - 1;
    if (Trous.Longueur() <= e)
      Trous.Redimensionner(NbAssocs - NbAssocsIndexees + 9, e);
    else
      Trous.RendreUnique(e);
    Trous.Ecriture()[e] = s;
  }

  // Changes the value of the pair at key position P in place, moving it in
  // the value order.
  template <class FChanger>
  void ModifierValeur(int32_t P, const FChanger& AChanger) {
    int32_t s = IndexParCle[P];
    Assocs.RendreUnique(NbAssocs);
    TAssoc& a = Assocs.Ecriture()[s];
    if (AvecLookupInverse) {
      RetirerDe(IndexParValeur, NbAssocsIndexees, PositionValeur(s, NbAssocsIndexees));
      AChanger(a.Valeur);
      InsererDans(IndexParValeur, NbAssocsIndexees - 1,
                  BorneValeur(a.Valeur, &a.Cle, NbAssocsIndexees - 1), s);
      return;
    }
    AChanger(a.Valeur);
  }
};

// Unsigned 32-bit keys to sets of record numbers.
struct MappingCardinalEnsembleCardinal : _TEMPLATE_MAPPING<uint32_t, TypeEnsembleCardinal> {
  // The key's set gains the element; an absent key gets the set of that
  // element alone.
  void AddTo(uint32_t ACle, uint32_t AValeur) {
    int32_t p;
    if (!ChercherCle(ACle, p)) {
      TypeEnsembleCardinal e;
      e.Add(AValeur);
      AjouterPaire(p, ACle, e);
      return;
    }
    if (ValeurA(p).Contains(AValeur)) return;
    ModifierValeur(p, [&](TypeEnsembleCardinal& e) { e.Add(AValeur); });
  }
  // The key's set loses the element; the key stays even when its set is
  // emptied.
  void RemoveOf(uint32_t ACle, uint32_t AValeur) {
    int32_t p;
    if (!ChercherCle(ACle, p) || !ValeurA(p).Contains(AValeur)) return;
    ModifierValeur(p, [&](TypeEnsembleCardinal& e) { e.Remove(AValeur); });
  }
  // The elements of the key's set; empty when the key is absent.
  TCardinalDynArray GetItems(uint32_t ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? ValeurA(p).Items() : TCardinalDynArray();
  }
  // The key is present and its set holds the element.
  bool Contains(uint32_t ACle, uint32_t AValeur) const {
    int32_t p;
    return ChercherCle(ACle, p) && ValeurA(p).Contains(AValeur);
  }
};

// Texts to object references (not owned).
template <class T>
using MappingStringObjet =
    _TEMPLATE_MAPPING<UString, T*, TOrdreDefaut<UString>, TOrdreObjetMapping>;

}  // namespace tessaron
