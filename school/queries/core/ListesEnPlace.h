// Lists of record numbers without allocation, for the queries the engine
// asks at every evaluation: buffers and maps lent for one scope by the
// calling thread's pools, and index lookups that fill a caller's buffer in
// place of the tables' vector-returning ones (same numbers, same order).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "school/model/core/Type_Cours.h"
#include "school/queries/core/DomainePar.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TIndexComparaison_;
class TXiCours_Base;
class TXiRelationGroupeComposante;
class TXiRelationCoursRessource_Base;

// An object lent by the calling thread's pool of objects of its type: its
// capacity stays in the pool, so that once warm a lease allocates nothing.
// Leases nest (a query that calls another takes one of its own) and never
// cross threads. T is a container emptied by clear() or Clear().
template <class T>
class TTampon {
 public:
  // Takes an empty object from the thread's pool (a new one when all are lent).
  TTampon() : FObjet(Pool().Preter()) {}
  // Gives the object back, emptied, its capacity kept.
  ~TTampon() { Pool().Rendre(FObjet); }
  TTampon(const TTampon&) = delete;
  TTampon& operator=(const TTampon&) = delete;

  T& operator*() { return *FObjet; }
  const T& operator*() const { return *FObjet; }
  T* operator->() { return FObjet; }
  const T* operator->() const { return FObjet; }

 private:
  // The objects not lent; each lent one is owned by its lease until it comes
  // back. Libres has room for every object made, so that giving one back
  // never allocates. The pool frees them with the thread.
  struct TPool {
    std::vector<std::unique_ptr<T>> Libres;
    size_t Nombre = 0;

    T* Preter() {
      if (Libres.empty()) {
        Libres.reserve(Nombre + 1);
        ++Nombre;
        return new T();
      }
      T* r = Libres.back().release();
      Libres.pop_back();
      return r;
    }
    void Rendre(T* AObjet) {
      if constexpr (requires { AObjet->clear(); })
        AObjet->clear();
      else
        AObjet->Clear();
      Libres.emplace_back(AObjet);
    }
  };
  static TPool& Pool() {
    thread_local TPool LPool;
    return LPool;
  }

  T* FObjet;
};

// A buffer of record numbers lent by the thread's pool.
using TTamponNumeros = TTampon<std::vector<uint32_t>>;

// A map of keys to values whose entries and hash slots are buffers lent by
// the thread's pools: once warm, filling one allocates nothing. The entries
// are walked in the order their keys were first met (TDomainePar's order
// when only added to). C gives the keys' equality (two arguments) and hash
// (one).
template <class K, class V, class C>
class TDictionnaireEnPlace {
 public:
  using TypeEntree = std::pair<K, V>;

  // The key's value, a value-initialised one added at the end when absent.
  V& Entree(const K& ACle) {
    if ((FEntrees->size() + 1) * 2 > FCases->size()) Agrandir();
    uint32_t& LCase = (*FCases)[Case(ACle)];
    if (LCase == 0) {
      FEntrees->emplace_back(ACle, V());
      LCase = uint32_t(FEntrees->size());
    }
    return (*FEntrees)[LCase - 1].second;
  }
  // The key's value; nullptr when absent.
  const V* Trouver(const K& ACle) const {
    if (FCases->empty()) return nullptr;
    const uint32_t LCase = (*FCases)[Case(ACle)];
    return LCase == 0 ? nullptr : &(*FEntrees)[LCase - 1].second;
  }
  int32_t Count() const { return int32_t(FEntrees->size()); }
  typename std::vector<TypeEntree>::const_iterator begin() const { return FEntrees->begin(); }
  typename std::vector<TypeEntree>::const_iterator end() const { return FEntrees->end(); }

 private:
  // The slot holding the key, or the empty one where it would go (linear
  // probing; the table is never more than half full).
  size_t Case(const K& ACle) const {
    const size_t LMasque = FCases->size() - 1;
    size_t i = size_t((uint64_t(FComparateur(ACle)) * 0x9E3779B97F4A7C15ull) >> 32) & LMasque;
    for (;; i = (i + 1) & LMasque) {
      const uint32_t c = (*FCases)[i];
      if (c == 0 || FComparateur((*FEntrees)[c - 1].first, ACle)) return i;
    }
  }
  void Agrandir() {
    FCases->assign(std::max<size_t>(16, FCases->size() * 2), 0);
    for (size_t e = 0; e < FEntrees->size(); ++e)
      (*FCases)[Case((*FEntrees)[e].first)] = uint32_t(e + 1);
  }

  TTampon<std::vector<TypeEntree>> FEntrees;
  TTamponNumeros FCases;  // 0: empty; otherwise the entry's index plus one
  C FComparateur;
};

// A TDomainePar<K> (record numbers, pairs of resources) in lent buffers:
// the weeks per key, gaining weeks only.
template <class K>
class TDomaineParEnPlace {
 public:
  // The key's weeks gain ADomaine; nothing for an empty ADomaine.
  void AddDomaine(const K& ACle, const TypeDomaine& ADomaine) {
    if (!ADomaine.EstVide()) FDomaines.Entree(ACle).AjouterDomaine(ADomaine);
  }
  // The key's weeks; none for an absent key.
  TypeDomaine GetDomaine(const K& ACle) const {
    const TypeDomaine* d = FDomaines.Trouver(ACle);
    return d ? *d : TypeDomaine();
  }
  int32_t Count() const { return FDomaines.Count(); }
  auto begin() const { return FDomaines.begin(); }
  auto end() const { return FDomaines.end(); }

 private:
  TDictionnaireEnPlace<K, TypeDomaine, TComparateurDomainePar<K>> FDomaines;
};

// TIndexComparaison_::ChercherNumeros into ANumeros (emptied first).
void ChercherNumerosEnPlace(TIndexComparaison_& AIndex, const void* ACle, int ANiveau,
                            std::vector<uint32_t>& ANumeros);

// The course's relations in the order of the course index (those of
// ListerRelationsDuCours...), into ARelations (emptied first): all of them,
// of one kind, or of one resource; with a week set, only those meeting it.
void RelationsDuCoursEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                             std::vector<uint32_t>& ARelations);
void RelationsDuCoursSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                       const TypeDomaine& ADomaine,
                                       std::vector<uint32_t>& ARelations);
void RelationsDuCoursDeGenreSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable,
                                              uint32_t ACours, TypeGenreRessource AGenre,
                                              const TypeDomaine& ADomaine,
                                              std::vector<uint32_t>& ARelations);
void RelationsDuCoursEtRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable,
                                                  uint32_t ACours, TypeGenreRessource AGenre,
                                                  uint32_t ARessource, const TypeDomaine& ADomaine,
                                                  std::vector<uint32_t>& ARelations);
// The resource's relations (ListerRelationsParRessource), into ARelations;
// with a week set, only those meeting it (ListerRelationsDeRessourceSurDomaine).
void RelationsParRessourceEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ARessource,
                                  TypeGenreRessource AGenre, std::vector<uint32_t>& ARelations);
void RelationsDeRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable,
                                           TypeGenreRessource AGenre, uint32_t ARessource,
                                           const TypeDomaine& ADomaine,
                                           std::vector<uint32_t>& ARelations);
// The relations of (AGenre, ARessource) meeting ADomaine whose course has a
// status of AStatuts (ListerRelationsDeRessource without ATouteSemaine);
// raises EExceptionArticleInexistant when such a relation's course is absent.
void RelationsDeRessourceDeStatutsEnPlace(TXiRelationCoursRessource_Base& ATable,
                                          TXiCours_Base& ACours, TypeGenreRessource AGenre,
                                          uint32_t ARessource, const TypeDomaine& ADomaine,
                                          TypeStatutsCours AStatuts,
                                          std::vector<uint32_t>& ARelations);
// The father's sons of status EnseignementNormal (ListerCoursFils).
void CoursFilsEnPlace(TXiCours_Base& ACours, uint32_t APere, std::vector<uint32_t>& AFils);

// The group's membership relations (ListerRelationsDuGroupe), into ARelations.
void RelationsDuGroupeEnPlace(TXiRelationGroupeComposante& ATable, uint32_t AGroupe,
                              std::vector<uint32_t>& ARelations);
// Appends to AGroupes the groups that have the member (AGenre,
// AComposante), as ListerGroupesDeComposante lists them.
void AjouterGroupesDeComposante(TXiRelationGroupeComposante& ATable, TypeGenreRessource AGenre,
                                uint32_t AComposante, std::vector<uint32_t>& AGroupes);

}  // namespace tessaron
