// The cache of linked class parts: whether two class parts share a pupil at
// overlapping times inside a date of effect. The constraint engine and the
// resource queries ask it for many pairs again and again, so the answers are
// kept by pair, in a cache for the current date of effect and one for the
// dates of effect that cover the whole school year. The membership answers
// come from TRequetesEleve.
//
// The cache takes part in the base's transactions: a
// TInfosRollbackCachePartiesLiees attached to a transaction takes a snapshot
// at its start (one reference per collection: the collections are shared
// copy-on-write) and, on rollback, gives back the collections that were
// emptied or re-dated since; the answers learnt by a transaction that changed
// nothing stay. What happened since the snapshot is told by a change counter
// of the cache, never by clock times, so a clock stepped back cannot make a
// change look older than the snapshot.
//
// The collections in use are chosen by the engineering option
// evaluateur.avec_cache_parties_liees, read at every call: cCacheEnsemble the
// sorted sets, cCacheArbre the ordered trees (both: both filled, the sets
// consulted), none: no cache.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "database/I_TransactionBase.h"
#include "foundation/noyau/EnsembleInt64.h"
#include "school/model/settings/DateEffet.h"
#include "school/queries/core/RedBlackTree.h"

namespace tessaron {

class TRequetesEleve;

// The date of effect of an empty cache: both dates 0, AvecOubli set.
inline constexpr TypeDateEffet DateEffetVide{TDateTime{0.0}, TDateTime{0.0}, true, false, false};

// The key of the unordered pair of parts: (smaller x 2^32) + larger, both
// compared unsigned, as a signed 64-bit number (wrapped from 2^63 on).
inline int64_t ClePartiesLiees(uint32_t AP1, uint32_t AP2) {
  const uint64_t LPetite = AP1 < AP2 ? AP1 : AP2;
  const uint64_t LGrande = AP1 < AP2 ? AP2 : AP1;
  return static_cast<int64_t>((LPetite << 32) + LGrande);
}

class TCachePartiesLiees {
 public:
  // ARequetes answers the membership questions and gives the membership
  // table and the year parameters; it outlives the cache. Starts empty.
  explicit TCachePartiesLiees(TRequetesEleve* ARequetes);

  // A pupil belongs to both parts at overlapping times inside the date of
  // effect; the answer is cached per pair unless the option set is empty.
  bool SontPartiesLiees(const TypeDateEffet& ADateEffet, uint32_t AP1, uint32_t AP2);
  // Empties both caches; to be called before every change of a membership of
  // a class part and of a link between two class parts.
  void ViderCachePartiesLiees();

  const TypeDateEffet& CachePourDateEffet() const { return FCachePourDateEffet; }

 private:
  friend class TInfosRollbackCachePartiesLiees;

  bool CalculerPartiesLiees(const TypeDateEffet& ADateEffet, uint32_t AP1, uint32_t AP2) const;

  TRequetesEleve* FRequetes;
  TypeDateEffet FCachePourDateEffet = DateEffetVide;
  TypeEnsembleInt64 FCachePartiesLiees;
  TypeEnsembleInt64 FCachePartiesNonLiees;
  TypeEnsembleInt64 FCachePartiesLiees_Annuel;
  TypeEnsembleInt64 FCachePartiesNonLiees_Annuel;
  TypeRedBlackTree FCache2PartiesLiees;
  TypeRedBlackTree FCache2PartiesNonLiees;
  TypeRedBlackTree FCache2PartiesLiees_Annuel;
  TypeRedBlackTree FCache2PartiesNonLiees_Annuel;
  // Change counter: the dated cache was last emptied or re-dated at
  // FChangementDate, both caches last emptied at FChangementComplet.
  uint64_t FCompteurChangements = 0;
  uint64_t FChangementDate = 0;
  uint64_t FChangementComplet = 0;
};

// The snapshot of a cache taken at the start of a transaction; the
// transaction owns it and calls Rollback or Commit (which does nothing).
class TInfosRollbackCachePartiesLiees : public TInfosTransactionSupplementaire {
 public:
  // ACache outlives the transaction.
  explicit TInfosRollbackCachePartiesLiees(TCachePartiesLiees* ACache);
  // Attaches a snapshot of ACache to ATransaction.
  static void Attacher(ITransactionBase& ATransaction, TCachePartiesLiees* ACache);
  // A record kept by its owner for a new level: a new snapshot of ACache.
  void Reprendre(TCachePartiesLiees* ACache);

  // Gives back to the cache the collections emptied or re-dated since the
  // snapshot; AEtaitSimulation is not used.
  void Rollback(bool AEtaitSimulation) override;

 private:
  TCachePartiesLiees* FCache;
  TypeDateEffet FCachePourDateEffet;
  TypeEnsembleInt64 FCachePartiesLiees;
  TypeEnsembleInt64 FCachePartiesNonLiees;
  TypeEnsembleInt64 FCachePartiesLiees_Annuel;
  TypeEnsembleInt64 FCachePartiesNonLiees_Annuel;
  // The cache's change counter when the snapshot was taken.
  uint64_t FCacheMarque;
  TypeRedBlackTree FCache2PartiesLiees;
  TypeRedBlackTree FCache2PartiesNonLiees;
  TypeRedBlackTree FCache2PartiesLiees_Annuel;
  TypeRedBlackTree FCache2PartiesNonLiees_Annuel;
};

}  // namespace tessaron
