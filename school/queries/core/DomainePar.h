// TDomainePar<K>: the weeks in which something holds, per key (a record
// number, a set of resources, a pair of resources), with union and
// difference in place. A key may stand with no week (only RemoveDomaine
// leaves such entries); SetDomaine never stores an empty set.
//
// Entries are kept in a vector beside a hash index of it, so that the walk
// order depends only on the operations made, never on hash values or
// addresses: a key comes at the end when added, and a removed key's place
// is taken by the last entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

#pragma pack(push, 1)
// A resource of a course (the origin) and one of its cousins; 10 bytes.
struct UTypeDeuxRessources {
  TypeGenreRessource GenreOrg = TypeGenreRessource::Professeur;
  TypeGenreRessource GenreCousine = TypeGenreRessource::Professeur;
  uint32_t NumeroOrg = 0;
  uint32_t NumeroCousine = 0;

  friend bool operator==(const UTypeDeuxRessources& A, const UTypeDeuxRessources& B) {
    return A.GenreOrg == B.GenreOrg && A.GenreCousine == B.GenreCousine &&
           A.NumeroOrg == B.NumeroOrg && A.NumeroCousine == B.NumeroCousine;
  }
};
#pragma pack(pop)
static_assert(sizeof(UTypeDeuxRessources) == 10);

// Equality and hash of the keys of TDomainePar: one object serves as both.
template <class K>
struct TComparateurDomainePar;

template <>
struct TComparateurDomainePar<uint32_t> {
  bool operator()(uint32_t A, uint32_t B) const { return A == B; }
  size_t operator()(uint32_t A) const { return std::hash<uint32_t>()(A); }
};

// Field by field (the packed record has no padding to read, but its fields
// are hashed by value all the same).
template <>
struct TComparateurDomainePar<UTypeDeuxRessources> {
  bool operator()(const UTypeDeuxRessources& A, const UTypeDeuxRessources& B) const {
    return A == B;
  }
  size_t operator()(const UTypeDeuxRessources& A) const {
    const uint64_t LGenres = (uint64_t(A.GenreOrg) << 8) | uint64_t(A.GenreCousine);
    uint64_t h = std::hash<uint64_t>()((uint64_t(A.NumeroOrg) << 32) | A.NumeroCousine);
    h ^= std::hash<uint64_t>()(LGenres) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return size_t(h);
  }
};

// The default comparer of a key type: for sets of resources, the shared
// comparer, whose hash walks the sorted elements, so that two sets built in
// different orders are one key.
template <class K>
struct TComparateurParDefautDomainePar {
  using Type = TComparateurDomainePar<K>;
};
template <>
struct TComparateurParDefautDomainePar<TypeEnsembleGenreRessourceEtNumero> {
  using Type = TComparateurEnsembleRessources;
};

template <class K, class C = typename TComparateurParDefautDomainePar<K>::Type>
class TDomainePar {
 public:
  using TypeEntree = std::pair<K, TypeDomaine>;

  // An empty map with room for ACapacite keys, with the default comparer
  // of keys or the one given.
  explicit TDomainePar(size_t ACapacite = 0, const C& AComparateur = C())
      : FIndex(ACapacite, AComparateur, AComparateur) {
    FEntrees.reserve(ACapacite);
  }

  // An empty ADomaine removes the key; otherwise the key's weeks become it.
  void SetDomaine(const K& AKey, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) {
      Enlever(AKey);
      return;
    }
    Entree(AKey) = ADomaine;
  }
  // The key's weeks gain ADomaine; nothing for an empty ADomaine.
  void AddDomaine(const K& AKey, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    Entree(AKey).AjouterDomaine(ADomaine);
  }
  // The key's weeks lose ADomaine, the entry staying even when empty (an
  // absent key gains an empty entry); nothing for an empty ADomaine.
  void RemoveDomaine(const K& AKey, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    Entree(AKey).EnleverDomaine(ADomaine);
  }
  // The key's weeks; none for an absent key.
  TypeDomaine GetDomaine(const K& AKey) const {
    const auto i = FIndex.find(AKey);
    return i == FIndex.end() ? TypeDomaine() : FEntrees[i->second].second;
  }
  bool Contient(const K& AKey) const { return FIndex.contains(AKey); }
  void Clear() {
    FIndex.clear();
    FEntrees.clear();
  }
  // The number of keys, empty entries included.
  int32_t Count() const { return int32_t(FEntrees.size()); }

  // The (key, weeks) pairs in the map's order.
  typename std::vector<TypeEntree>::const_iterator begin() const { return FEntrees.begin(); }
  typename std::vector<TypeEntree>::const_iterator end() const { return FEntrees.end(); }
  // The stored weeks in the map's order.
  TDomaineDynArray ListeDomaines() const {
    TDomaineDynArray r;
    r.reserve(FEntrees.size());
    for (const TypeEntree& e : FEntrees) r.push_back(e.second);
    return r;
  }

  // Every key of this map is in AModele, with this map's weeks equal to
  // AModele's weeks within AFiltre; every other key of AModele has no week
  // within AFiltre.
  bool SontTousEgaux(const TDomainePar& AModele, const TypeDomaine& AFiltre) const {
    for (const TypeEntree& e : FEntrees) {
      const auto i = AModele.FIndex.find(e.first);
      if (i == AModele.FIndex.end()) return false;
      if (!(e.second == AModele.FEntrees[i->second].second * AFiltre)) return false;
    }
    for (const TypeEntree& e : AModele.FEntrees)
      if (!FIndex.contains(e.first) && !(e.second * AFiltre).EstVide()) return false;
    return true;
  }

 private:
  // The key's weeks, an empty entry added at the end when absent.
  TypeDomaine& Entree(const K& AKey) {
    const auto [i, LAjoutee] = FIndex.try_emplace(AKey, FEntrees.size());
    if (LAjoutee) FEntrees.emplace_back(AKey, TypeDomaine());
    return FEntrees[i->second].second;
  }
  void Enlever(const K& AKey) {
    const auto i = FIndex.find(AKey);
    if (i == FIndex.end()) return;
    const size_t p = i->second;
    FIndex.erase(i);
    if (p + 1 != FEntrees.size()) {
      FEntrees[p] = std::move(FEntrees.back());
      FIndex.find(FEntrees[p].first)->second = p;
    }
    FEntrees.pop_back();
  }

  std::unordered_map<K, size_t, C, C> FIndex;
  std::vector<TypeEntree> FEntrees;
};

}  // namespace tessaron
